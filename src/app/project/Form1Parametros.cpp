#include "dialogs/Form2.h"
#include "dialogs/ParametrosCalculo.h"
#include "commands/Editor.h"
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
    ConfirmarCopiaDeTrabajo(m_, f_);
    if (!PuedeMostrarParámetrosCálculo(m_, ui_)) return;
    MostrarParámetrosCálculo();
    // Accepted parameters are read by the slice preparation: it must run again.
    if (form2_->result() == QDialog::Accepted) OlvidarPreparación(f_);
    MostrarEstado();
}

void Form1::MostrarParámetrosCálculo() {
    if (form2_ == nullptr) form2_ = new Form2(m_, ui_, this);
    form2_->Mostrar();
}

}  // namespace pendix
