/*
 * Connects the two instant-parameter menu actions and enables them together. The parameter change
 * runs as a core command; the pore-pressure window is created once after a core check and then
 * reused. Both paths call MostrarEstado afterwards.
 */
#include <QAction>

#include "dialogs/CambioParametros.h"
#include "dialogs/ComandosProtegidos.h"
#include "dialogs/Form19.h"
#include "methods/ParametrosInstantaneos.h"
#include "project/Form1.h"

namespace pendix {

void Form1::ConectarInstantáneos() {
    connect(CambioParámetrosResistenciaPresiónPoros, &QAction::triggered, this,
            [this] { CambioParámetrosResistenciaPresiónPoros_Click(); });
    connect(PresionesDePorosEquilibrioLímite, &QAction::triggered, this,
            [this] { PresionesDePorosEquilibrioLímite_Click(); });
    for (QAction* a : {CambioParámetrosResistenciaPresiónPoros, PresionesDePorosEquilibrioLímite})
        a->setEnabled(true);
}

void Form1::CambioParámetrosResistenciaPresiónPoros_Click() {
    // The namespace qualifier is needed because the member has the same name; without it, this
    // line would call the member itself and recurse.
    pendix::CambioParámetrosResistenciaPresiónPoros(m_, ui_);
    MostrarEstado();
}

void Form1::PresionesDePorosEquilibrioLímite_Click() {
    if (!PuedeControlarPresionesDePoros(m_, ui_)) return;
    if (form19_ == nullptr) form19_ = new Form19(m_, ui_, this);
    form19_->Mostrar();
    MostrarEstado();
}

}  // namespace pendix
