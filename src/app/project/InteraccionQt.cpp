#include "project/InteraccionQt.h"

#include <QMessageBox>
#include <QPushButton>

#include "project/Form4.h"
#include "project/NuevoProyecto.h"

namespace pendix {

namespace {
QString Título(const std::string& título) {
    return QString::fromStdString(título.empty() ? std::string(TítuloAplicación) : título);
}
}  // namespace

void InteracciónQt::Mensaje(const std::string& texto, const std::string& título) {
    QMessageBox caja(QMessageBox::NoIcon, Título(título), QString::fromStdString(texto), QMessageBox::NoButton, padre_);
    caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.exec();
}

bool InteracciónQt::Pregunta(const std::string& texto, const std::string& título) {
    QMessageBox caja(QMessageBox::NoIcon, Título(título), QString::fromStdString(texto), QMessageBox::NoButton, padre_);
    QPushButton* sí = caja.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    caja.setDefaultButton(sí);
    caja.exec();
    return caja.clickedButton() == sí;
}

void InteracciónQt::MostrarParámetrosDeCálculo() {
    if (ventanaParámetros_) ventanaParámetros_();
}

}  // namespace pendix

namespace pendix {

std::optional<int> InteracciónQt::MostrarInsertarEstrato(int númeroEstratos) {
    Form4 diálogo(padre_);
    return diálogo.Elegir(númeroEstratos);
}

}  // namespace pendix
