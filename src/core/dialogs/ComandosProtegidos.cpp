/*
 * The checks each menu command runs before its dialog opens. Each one returns true, or shows a
 * single message and returns false. Where several tests apply, they run in a fixed order, so only
 * the first failing test is reported.
 */
#include "dialogs/ComandosProtegidos.h"

#include "dialogs/Mensajes.h"

namespace pendix {

namespace msj = mensajes::diálogos;

namespace {

// The per-slice windows have nothing to show before a preparation cut the mass into slices.
bool HayDovelas(const Module1& m, Interacción& ui) {
    // Two slice lines bound at least one slice.
    if (m.NúmeroLíneasDovelas >= 2) return true;
    ui.Mensaje(msj::SinDovelas);
    return false;
}

bool EstratosYParámetros(const Module1& m, Interacción& ui) {
    if (m.NúmeroEstratos > 0 && m.ParámetrosInicialesDados) return true;
    ui.Mensaje(msj::SinEstratosNiParámetros, msj::TítuloMenúCaracterísticas);
    return false;
}

// The material tests compare one letter: a project whose material was never chosen passes.
bool NoEsSuelo(const Module1& m, Interacción& ui) {
    if (m.SueloRoca != "S") return true;
    ui.Mensaje(msj::SeleccionóSuelos, msj::TítuloSóloRocas);
    return false;
}

}  // namespace

bool PuedeCambiarParámetrosResistencia(const Module1& m, Interacción& ui) {
    const Entero opción = m.DefiniciónDeParámetrosInstantáneos;
    // Only options 1 to 3 define instantaneous parameters; any other value stops the command
    // before the slices are checked.
    if (opción < 1 || opción > 3) {
        ui.Mensaje(msj::SinParámetrosInstantáneos, msj::TítuloSinParámetrosInstantáneos);
        return false;
    }
    return HayDovelas(m, ui);
}

bool PuedeControlarPresionesDePoros(const Module1& m, Interacción& ui) {
    if (!m.CálculoRealizado) {
        ui.Mensaje(msj::SinCálculoPresiones);
        return false;
    }
    return HayDovelas(m, ui);
}

bool PuedeDefinirUnionesFalla(const Module1& m, Interacción& ui) {
    if (m.NúmeroPuntosFalla > 0) return true;
    ui.Mensaje(msj::SinPuntosFalla, msj::TítuloSinFallaNiUniones);
    return false;
}

bool PuedeCaracterizarSuelos(const Module1& m, Interacción& ui) {
    // Only "R" is refused, so a material that was never chosen goes on to the strata test.
    if (m.SueloRoca == "R") {
        ui.Mensaje(msj::SeleccionóRocas, msj::TítuloSóloSuelos);
        return false;
    }
    return EstratosYParámetros(m, ui);
}

bool PuedeCaracterizarRocasSinLaboratorio(const Module1& m, Interacción& ui) {
    return NoEsSuelo(m, ui) && EstratosYParámetros(m, ui);
}

bool PuedeCaracterizarRocasConLaboratorio(const Module1& m, Interacción& ui) {
    // The material is tested first, then the strata characteristics, then the strata and
    // parameters.
    if (!NoEsSuelo(m, ui)) return false;
    if (!m.CaracterísticasEstratosDadas) {
        ui.Mensaje(msj::SinCompresiónSimple, msj::TítuloCompresiónSimple);
        return false;
    }
    return EstratosYParámetros(m, ui);
}

}  // namespace pendix
