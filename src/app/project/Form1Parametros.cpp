#include "commands/ComandosVentana.h"
#include "dialogs/Form2.h"
#include "project/Form1.h"

#include <QAction>

namespace pendix {

void Form1::ConectarParámetros() {
    connect(MenúArchivoConstantes, &QAction::triggered, this, [this] { MenúArchivoConstantes_Click(); });
    MenúArchivoConstantes->setEnabled(true);
    // The slice preparation opens the same dialog when the radius does not span the chord.
    ui_.DefinirVentanaParámetros([this](const Module1& datos) { return EditarParámetrosCálculo(datos); });
}

void Form1::MenúArchivoConstantes_Click() {
    ParámetrosDeCálculoIniciales(m_, f_, ui_);
    MostrarEstado();
}

std::optional<Module1> Form1::EditarParámetrosCálculo(const Module1& datos) {
    if (form2_ == nullptr) form2_ = new Form2(m_, ui_, this);
    return form2_->Editar(datos);
}

}  // namespace pendix
