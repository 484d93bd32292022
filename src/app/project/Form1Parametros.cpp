#include "dialogs/Form2.h"
#include "dialogs/ParametrosCalculo.h"
#include "project/Form1.h"

#include <QAction>

namespace pendix {

void Form1::ConectarParámetros() {
    connect(MenúArchivoConstantes, &QAction::triggered, this, [this] { MenúArchivoConstantes_Click(); });
    MenúArchivoConstantes->setEnabled(true);
    // The slice preparation opens the same dialog when the radius does not span the chord.
    ui_.DefinirVentanaParámetros([this] { MostrarParámetrosCálculo(); });
}

void Form1::MenúArchivoConstantes_Click() {
    if (!PuedeMostrarParámetrosCálculo(m_, ui_)) return;
    MostrarParámetrosCálculo();
    MostrarEstado();
}

void Form1::MostrarParámetrosCálculo() {
    if (form2_ == nullptr) form2_ = new Form2(m_, ui_, this);
    form2_->Mostrar();
}

}  // namespace pendix
