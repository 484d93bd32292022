/*
 * Wires the fault-joint geometry menu and the two load menus to their dialogs. Each dialog is
 * created on first use, with this window as its Qt parent, and is then reused. Each handler calls
 * Mostrar on its dialog and then MostrarEstado.
 */
#include <QAction>

#include "commands/ComandosVentana.h"
#include "dialogs/VentanaCargas.h"
#include "dialogs/Form6.h"
#include "dialogs/UnionesFalla.h"
#include "project/Form1.h"

namespace pendix {

void Form1::ConectarEntradas() {
    auto conectar = [this](QAction* acción, void (Form1::*manejador)()) {
        connect(acción, &QAction::triggered, this, [this, manejador] { (this->*manejador)(); });
        acción->setEnabled(true);
    };
    conectar(MénuGeometríaEntrePuntosSuperficieFalla, &Form1::MénuGeometríaEntrePuntosSuperficieFalla_Click);
    conectar(CargasUniformes, &Form1::CargasUniformes_Click);
    conectar(CargasPuntuales, &Form1::CargasPuntuales_Click);
}

void Form1::MénuGeometríaEntrePuntosSuperficieFalla_Click() {
    // The check is made first, and the refresh that follows runs even when it refuses.
    const bool puede = PuedeMostrarUniones(m_, f_, ui_);
    MostrarEstado();  // the editor's working copy was committed
    if (!puede) return;
    // Created once and kept in form6_; later clicks show the same dialog again.
    if (form6_ == nullptr) form6_ = new Form6(m_, f_, ui_, this);
    form6_->Mostrar();
    MostrarEstado();
}

void Form1::CargasUniformes_Click() {
    if (form7_ == nullptr) form7_ = new Form7(m_, f_, ui_, this);
    form7_->Mostrar();
    MostrarEstado();
}

void Form1::CargasPuntuales_Click() {
    if (form8_ == nullptr) form8_ = new Form8(m_, f_, ui_, this);
    form8_->Mostrar();
    MostrarEstado();
}

}  // namespace pendix
