/*
 * Connects the three stratum-material menu actions and enables them. Each handler first asks the
 * core whether the action may run and returns at once, without refreshing, when it may not. The
 * soil and rock dialogs are created once, parented to this window, and reused; the laboratory
 * adjustment runs as a core command with no window kept here.
 */
#include "dialogs/AjusteLaboratorio.h"
#include "dialogs/EstratosRoca.h"
#include "dialogs/EstratosSuelo.h"
#include "dialogs/Form10.h"
#include "dialogs/Form5.h"
#include "project/Form1.h"

#include <QAction>

namespace pendix {

void Form1::ConectarEstratos() {
    connect(CaracterísticasGeomecánicasSuelos, &QAction::triggered, this,
            [this] { CaracterísticasGeomecánicasSuelos_Click(); });
    connect(ParámetrosCaracterizaciónRocaSinLaboratorio, &QAction::triggered, this,
            [this] { ParámetrosCaracterizaciónRocaSinLaboratorio_Click(); });
    connect(ParámetrosDeCaracterizaciónRocaConLaboratorio, &QAction::triggered, this,
            [this] { ParámetrosDeCaracterizaciónRocaConLaboratorio_Click(); });
    CaracterísticasGeomecánicasSuelos->setEnabled(true);
    ParámetrosCaracterizaciónRocaSinLaboratorio->setEnabled(true);
    ParámetrosDeCaracterizaciónRocaConLaboratorio->setEnabled(true);
}

void Form1::CaracterísticasGeomecánicasSuelos_Click() {
    // A refusal returns before the dialog is created or the state is refreshed.
    if (!PuedeMostrarEstratosSuelo(m_, ui_)) return;
    if (form5_ == nullptr) form5_ = new Form5(m_, ui_, this);
    form5_->Mostrar();
    MostrarEstado();
}

void Form1::ParámetrosCaracterizaciónRocaSinLaboratorio_Click() {
    if (!PuedeMostrarEstratosRoca(m_, ui_)) return;
    if (form10_ == nullptr) form10_ = new Form10(m_, ui_, this);
    form10_->Mostrar();
    MostrarEstado();
}

void Form1::ParámetrosDeCaracterizaciónRocaConLaboratorio_Click() {
    if (!PuedeMostrarAjusteLaboratorio(m_, ui_)) return;
    // Only this path calls a core command directly rather than a dialog's Mostrar.
    AjustarConLaboratorio(m_, ui_);
    MostrarEstado();
}

}  // namespace pendix
