#include "project/InteraccionQt.h"

#include <QMessageBox>
#include <QPushButton>

#include "methods/Form17.h"
#include "dialogs/Form16.h"
#include "dialogs/Form18.h"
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
    if (form4_.isNull()) form4_ = new Form4(padre_);
    return form4_->Elegir(númeroEstratos);
}

RespuestaIteración InteracciónQt::MostrarResultadosIteraciones(const ResumenIteración& r) {
    if (form9_.isNull()) form9_ = new form9(padre_);
    return form9_->Mostrar(r, *this);
}

std::optional<std::vector<double>> InteracciónQt::MostrarChequeoEsfuerzos(const ResumenChequeo& r) {
    if (form13_.isNull()) form13_ = new Form13(r, *this, padre_);
    else form13_->Cargar(r);
    return form13_->Mostrar();
}

}  // namespace pendix

namespace pendix {

Form18* InteracciónQt::Ventana18() const { return form18_.data(); }

std::optional<std::vector<ParámetrosDovela>> InteracciónQt::MostrarCambioParámetros(const ResumenParámetrosDovelas& r) {
    if (form18_.isNull()) form18_ = new Form18(*this, padre_);
    return form18_->Mostrar(r);
}

RespuestaAlturasEmpuje InteracciónQt::MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) {
    Form17 diálogo(r, *this, padre_);
    return diálogo.Mostrar();
}

std::optional<Module1> InteracciónQt::MostrarAjusteLaboratorio(const Module1& candidato) {
    if (form16_.isNull()) form16_ = new Form16(*this, padre_);
    return form16_->Mostrar(candidato);
}

}  // namespace pendix
