#include "project/InteraccionQt.h"

#include <QMessageBox>
#include <QPushButton>

#include "methods/Form17.h"
#include "project/Form4.h"
#include "project/Mensajes.h"
#include "project/NuevoProyecto.h"
#include "variational/Form13.h"
#include "variational/form9.h"

namespace pendix {

namespace {
QString Título(const std::string& título) {
    return QString::fromStdString(título.empty() ? std::string(mensajes::proyecto::TítuloAplicación) : título);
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

RespuestaIteración InteracciónQt::MostrarResultadosIteraciones(const ResumenIteración& r) {
    if (form9_.isNull()) form9_ = new form9(padre_);
    return form9_->Mostrar(r, *this);
}

std::optional<std::vector<double>> InteracciónQt::MostrarChequeoEsfuerzos(const ResumenChequeo& r) {
    Form13 diálogo(r, *this, padre_);
    return diálogo.Mostrar();
}

RespuestaAlturasEmpuje InteracciónQt::MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) {
    Form17 diálogo(r, *this, padre_);
    return diálogo.Mostrar();
}

}  // namespace pendix
