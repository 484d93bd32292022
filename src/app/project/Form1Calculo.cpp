#include <QAction>

#include "methods/Bishop.h"
#include "methods/Fellenius.h"
#include "project/Form1.h"
#include "variational/ProcesoIterativoEnSuelos.h"

namespace pendix {

void Form1::ConectarCálculo() {
    connect(MétodoBishop, &QAction::triggered, this, [this] { MétodoBishop_Click(); });
    connect(MétodoFellenius, &QAction::triggered, this, [this] { MétodoFellenius_Click(); });
    connect(ProcesoIterativoEnSuelos, &QAction::triggered, this, [this] { ProcesoIterativoEnSuelos_Click(); });
    MétodoBishop->setEnabled(true);
    ProcesoIterativoEnSuelos->setEnabled(true);
    MétodoFellenius->setEnabled(true);
}

// The commands ask and tell the user everything themselves; the window shows what they left.
void Form1::MétodoBishop_Click() {
    pendix::MétodoBishop(m_, f_, ui_);
    MostrarEstado();
}

void Form1::MétodoFellenius_Click() {
    pendix::MétodoFellenius(m_, f_, ui_);
    MostrarEstado();
}

void Form1::ProcesoIterativoEnSuelos_Click() {
    pendix::ProcesoIterativoEnSuelos(m_, f_, ui_);
    MostrarEstado();
}

}  // namespace pendix
