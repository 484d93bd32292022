#pragma once
// The main-window commands that open a dialog only when the project allows it. Each checks
// its conditions in order, shows the message of the first that fails and returns false; true
// lets the window open its dialog. (The calculation-parameters command is
// PuedeMostrarParámetrosCálculo, the result tables' PermitirResultados.)

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// "Cambio de parámetros de &Resistencia.... ": an instantaneous-parameter option 1 to 3, and
// slices to edit.
bool PuedeCambiarParámetrosResistencia(const Module1& m, Interacción& ui);
// "&Presiones de poros controladas por el usuario": a finished calculation, and its slices.
bool PuedeControlarPresionesDePoros(const Module1& m, Interacción& ui);
// "&Geometría entre puntos de la superficie de falla": failure points.
bool PuedeDefinirUnionesFalla(const Module1& m, Interacción& ui);
// "&Suelos" of the strata characteristics: not a rock project, strata and calculation
// parameters given.
bool PuedeCaracterizarSuelos(const Module1& m, Interacción& ui);
// "&Sin datos de pruebas de laboratorio": not a soil project, strata and parameters given.
bool PuedeCaracterizarRocasSinLaboratorio(const Module1& m, Interacción& ui);
// "&Con datos de pruebas de laboratorio": not a soil project, the rock characteristics given
// first, strata and parameters given.
bool PuedeCaracterizarRocasConLaboratorio(const Module1& m, Interacción& ui);

}  // namespace pendix
