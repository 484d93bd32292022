/*
 * Runs the opening checks and questions of a calculation command and prepares its slices,
 * including the instantaneous-parameter path. Each function returns an empty Fin to go on,
 * Desenlace::Rechazado after a message, or Desenlace::Abandonado when the user answers No.
 * PrepararCálculo copies the per-slice friction and cohesion before the preparation overwrites
 * them and writes them back afterwards when the slice count still matches.
 * GuardarResultadosAnteriores places the previous shear strength and effective stress in
 * DeLaCorrida, which later steps such as PasoInstantáneo read.
 */
#include "methods/MarcoCalculo.h"

#include <cmath>

#include "methods/Mensajes.h"
#include "project/Grieta.h"
#include "project/Mensajes.h"
#include "slices/Mensajes.h"
#include "methods/ParametrosInstantaneos.h"
#include "slices/Preparacion.h"

namespace pendix {

namespace {

// True only when the array is dimensioned and its upper bound reaches n; an upper bound of 5 fails
// for n = 6.
bool Alcanza(const Arreglo<double>& a, int n) { return a.Dimensionado() && a.UBound() >= n; }

// The per-slice strength goes back by slice index. The pore pressures stay the preparation's:
// it asked whether to keep those the project holds or to estimate them from the water table,
// and the answer holds.
void Devolver(Module1& m, const CopiaParámetrosDovelas& copia) {
    // Slices lie between consecutive slice lines, so 11 lines give 10 slices.
    const int n = m.NúmeroLíneasDovelas - 1;
    // A copy taken for a different slice count is not written back, and neither is anything when
    // there are no slices.
    if (copia.dovelas != n || n < 1) return;
    // Arrays that are too short are grown with their existing entries kept, so indices 1..n exist
    // before the loop writes them.
    for (Arreglo<double>* a : {&m.FricciónDovela, &m.CohesiónDovela})
        if (!Alcanza(*a, n)) a->ReDimPreserve(n);
    for (int i = 1; i <= n; ++i) {
        m.FricciónDovela(i) = copia.fricción[static_cast<std::size_t>(i)];
        m.CohesiónDovela(i) = copia.cohesión[static_cast<std::size_t>(i)];
    }
}

// Returns nothing when there are no slices or either array lacks indices 1..n; the vectors get n+1
// entries with index 0 unused, matching the project arrays.
std::optional<CopiaParámetrosDovelas> Copiar(const Module1& m) {
    const int n = m.NúmeroLíneasDovelas - 1;
    if (n < 1 || !Alcanza(m.FricciónDovela, n) || !Alcanza(m.CohesiónDovela, n)) return std::nullopt;
    CopiaParámetrosDovelas c;
    c.dovelas = n;
    c.fricción.assign(static_cast<std::size_t>(n) + 1, 0.0);
    c.cohesión = c.fricción;
    for (int i = 1; i <= n; ++i) {
        c.fricción[static_cast<std::size_t>(i)] = m.FricciónDovela(i);
        c.cohesión[static_cast<std::size_t>(i)] = m.CohesiónDovela(i);
    }
    return c;
}

}  // namespace

void PreguntarDesembalseRápido(DeLaCorrida& corrida, Interacción& ui) {
    // Enter through the questions must not start a drawdown analysis by accident.
    corrida.DesembalseRápido =
        ABandera(ui.Pregunta(mensajes::métodos::PreguntaDesembalseRápido, "", BotónPredeterminado::No));
}

Fin PreguntarRecalcular(const Module1& m, Interacción& ui) {
    // Asks only when a calculation is already done; No ends the command as left by the user, not
    // as refused.
    if (m.CálculoRealizado && !ui.Pregunta(mensajes::métodos::PreguntaRecalcular)) return Desenlace::Abandonado;
    return std::nullopt;
}

Fin ComprobarMétodo(const Module1& m, Interacción& ui, Entero métodoPropio) {
    const Entero c = m.MétodoDeCálculo;
    // Only codes in the method range are checked, so a code outside it, such as no method chosen
    // yet, passes.
    if (c >= MétodoVariacional && c <= MétodoDeJanbu && c != métodoPropio) {
        ui.Mensaje(mensajes::métodos::MensajeMétodoNoSeleccionado, mensajes::métodos::TítuloNoEsElMétodo);
        return Desenlace::Rechazado;
    }
    return std::nullopt;
}

Fin ComprobarMaterial(const Module1& m, Interacción& ui, ComprobaciónMaterial variante) {
    // Only the code "R" counts as rock here, while the Roca variant refuses only "S", so any other
    // code passes every variant.
    const bool roca = m.SueloRoca == "R";
    switch (variante) {
        case ComprobaciónMaterial::SueloSalvoInstantáneos:
            if (roca && !m.ParámetrosInstantáneos) {
                ui.Mensaje(mensajes::métodos::MensajeRocaSalvoInstantáneos, mensajes::métodos::TítuloNoEsSuelo);
                return Desenlace::Rechazado;
            }
            break;
        case ComprobaciónMaterial::Suelo:
            if (roca && !m.ParámetrosInstantáneos) {
                ui.Mensaje(mensajes::métodos::MensajeRoca, mensajes::métodos::TítuloNoEsSuelo);
                return Desenlace::Rechazado;
            }
            break;
        case ComprobaciónMaterial::SueloSiempre:
            if (roca) {
                ui.Mensaje(mensajes::métodos::MensajeRoca, mensajes::métodos::TítuloNoEsSuelo);
                return Desenlace::Rechazado;
            }
            break;
        case ComprobaciónMaterial::Roca:
            if (m.SueloRoca == "S") {
                ui.Mensaje(mensajes::métodos::MensajeSuelo, mensajes::métodos::TítuloNoEsRoca);
                return Desenlace::Rechazado;
            }
            break;
    }
    return std::nullopt;
}

Fin ComprobarGrieta(const Module1& m, Interacción& ui) {
    // Only a crack whose second point lies below its first is checked, and that point must match
    // the first failure point exactly, in both coordinates.
    if (m.OrdenadaSegundoPuntoGrieta < m.OrdenadaPrimerPuntoGrieta) {
        const bool enLaFalla = m.NúmeroPuntosFalla >= 1 && Alcanza(m.XFalla, 1) && Alcanza(m.YFalla, 1) &&
                               m.OrdenadaSegundoPuntoGrieta == m.YFalla(1) &&
                               m.AbscisaSegundoPuntoGrieta == m.XFalla(1);
        if (!enLaFalla) {
            ui.Mensaje(mensajes::métodos::MensajeGrietaFalla, mensajes::dovelas::TítuloGrieta);
            return Desenlace::Rechazado;
        }
    }
    // A water level standing above the crack's upper point is refused before the water-table
    // check.
    if (NivelSobreLaGrieta(m.OrdenadaNivelFreáticoGrieta, m.OrdenadaPrimerPuntoGrieta)) {
        ui.Mensaje(mensajes::proyecto::AguaSobreGrieta, mensajes::proyecto::TítuloComparaciónOrdenadas);
        return Desenlace::Rechazado;
    }
    if (HayAguaEnGrieta(m.OrdenadaNivelFreáticoGrieta, m.OrdenadaSegundoPuntoGrieta)) {
        // Water in the crack must start at the first water-table point; exact equality of both
        // coordinates is required.
        const bool enElFreático = m.NúmeroPuntosFreático >= 1 && Alcanza(m.XFreático, 1) &&
                                  Alcanza(m.YFreático, 1) && m.OrdenadaNivelFreáticoGrieta == m.YFreático(1) &&
                                  m.AbscisaNivelFreáticoGrieta == m.XFreático(1);
        if (!enElFreático) {
            ui.Mensaje(mensajes::métodos::MensajeGrietaFreático, mensajes::dovelas::TítuloGrieta);
            return Desenlace::Rechazado;
        }
    }
    return std::nullopt;
}

Fin ComprobarModoInstantáneo(const Module1& m, const DeLaCorrida& corrida, Interacción& ui,
                             ComprobaciónInstantáneos variante) {
    // Order for the instantaneous mode: rock methods are refused outright, soil methods are
    // refused unless the instantaneous command started them, and otherwise the user is asked; No
    // ends the command as left.
    if (m.ParámetrosInstantáneosSN != "S") return std::nullopt;
    if (variante == ComprobaciónInstantáneos::Rechazar) {
        ui.Mensaje(mensajes::métodos::MensajeCalculandoInstantáneos, mensajes::métodos::TítuloNoEsElMétodo);
        return Desenlace::Rechazado;
    }
    if (!corrida.CálculoPorParámetrosInstantáneos) {
        ui.Mensaje(mensajes::métodos::MensajeNoEsElCamino, mensajes::métodos::TítuloNoEsElCamino);
        return Desenlace::Rechazado;
    }
    if (!ui.Pregunta(mensajes::métodos::PreguntaContinuarInstantáneos)) return Desenlace::Abandonado;
    return std::nullopt;
}

Fin PrepararCálculo(Module1& m, EstadoDovelas& f, Interacción& ui, bool caminoInstantáneo, Entero iteraciónAnterior,
                    DeLaCorrida& corrida, std::optional<CopiaParámetrosDovelas>& copia) {
    namespace msj = mensajes::métodos;
    // Slices prepared for the other answer carry the other water: they are not this run's.
    if (f.DesembalseRápido != corrida.DesembalseRápido) OlvidarPreparación(f);
    // The flag records this run's answer, so the next run compares against it.
    f.DesembalseRápido = corrida.DesembalseRápido;

    const bool instantáneos = caminoInstantáneo && m.ParámetrosInstantáneos;
    const Entero opción = m.DefiniciónDeParámetrosInstantáneos;
    // Options 1 and 2 estimate the parameters from stresses; option 3 has them given on screen.
    const bool porEsfuerzos = opción == 1 || opción == 2;
    const bool todosHechos = DovelasAlDía(m, f);
    // With every slice up to date and option 3, nothing needs preparing or copying, and the
    // on-screen step comes later in PasoInstantáneo.
    if (todosHechos && instantáneos && opción == 3) return std::nullopt;

    // What the preparation replaces is taken before it runs: the per-slice strength the project
    // holds, for a run that reuses the parameters read with it, or that has them given on screen
    // starting from those of its last calculation in instantaneous mode; and the last
    // calculation's results, for a run that estimates from them.
    const bool elegidos = instantáneos && (porEsfuerzos || opción == 3) && m.ParámetrosInstantáneosDisponibles &&
                          corrida.ReutilizarParámetrosInstantáneos;
    const bool reutiliza = elegidos && porEsfuerzos;
    // The copy must be taken now, because the preparation below replaces the per-slice strength;
    // tenidas keeps the old count for the message.
    if (elegidos || (instantáneos && opción == 3 && corrida.ParámetrosInstantáneosTenidos)) copia = Copiar(m);
    const int tenidas = m.NúmeroLíneasDovelas - 1;
    const bool estima = instantáneos && porEsfuerzos;
    // Estimating needs the previous results unless the held parameters are reused; this first
    // refusal reports counts of 0 and 0.
    if (estima && !GuardarResultadosAnteriores(m, corrida, iteraciónAnterior) && !reutiliza) {
        ui.Mensaje(msj::SinResultadosAnteriores(0, 0));
        return Desenlace::Rechazado;
    }

    // Slices that are all current only get the preparation step; otherwise the whole preparation
    // chain runs.
    if (todosHechos) {
        if (PrepararDovelas(m, f, ui) == Preparación::Fallida) return Desenlace::Rechazado;
    } else if (!EjecutarCadenaPreparación(m, f, ui)) {
        return Desenlace::Rechazado;
    }
    const int dovelas = m.NúmeroLíneasDovelas - 1;
    // A copy for a different count is dropped, so 10 slices held against 12 now counts as none
    // held.
    if (copia && copia->dovelas != dovelas) copia.reset();
    if (elegidos && !copia) {
        // Held for other slices, they count as none held: the run goes on as without them.
        ui.Mensaje(msj::ParámetrosDeOtrasDovelas(tenidas, dovelas, opción == 3), msj::TítuloParámetrosDeOtrasDovelas);
        corrida.ReutilizarParámetrosInstantáneos = Falso;
    }
    if (copia) Devolver(m, *copia);
    const Arreglo<double>& τ = corrida.ResistenciaCorteAnteriorDovela;
    // Previous results must cover exactly these slices: 10 held against 12 now refuses an
    // estimating run that does not reuse parameters.
    const int anteriores = τ.Dimensionado() ? τ.UBound() : 0;
    if (estima && !corrida.ReutilizarParámetrosInstantáneos && anteriores != dovelas) {
        ui.Mensaje(msj::SinResultadosAnteriores(anteriores, dovelas));
        return Desenlace::Rechazado;
    }
    return std::nullopt;
}

bool GuardarResultadosAnteriores(const Module1& m, DeLaCorrida& corrida, Entero iteraciónAnterior) {
    // The slices of the last calculation are those its results were written for.
    const Arreglo<double>& τ = m.EsfuerzoTangencialMovilizado;
    const Arreglo<double>& σ = m.EsfuerzoNormalEfectivo;
    const int n = τ.Dimensionado() ? τ.UBound() : 0;
    // Requires matching τ and σ' arrays of at least one slice and a factor-of-safety history
    // reaching iteraciónAnterior.
    const bool hay = n >= 1 && σ.Dimensionado() && σ.UBound() == n && iteraciónAnterior >= 1 &&
                     m.FactorDeSeguridad.Dimensionado() && m.FactorDeSeguridad.UBound() >= iteraciónAnterior;
    if (!hay) return false;
    const double F = m.FactorDeSeguridad(iteraciónAnterior);
    corrida.ResistenciaCorteAnteriorDovela.ReDim(n);
    corrida.EsfuerzoEfectivoAnteriorDovela.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        // The stored tangential stress is scaled by the factor of safety: F = 1.5 and τ = 20 give
        // a shear strength of 30.
        corrida.ResistenciaCorteAnteriorDovela(i) = F * τ(i);
        corrida.EsfuerzoEfectivoAnteriorDovela(i) = σ(i);
    }
    return true;
}

Fin PasoInstantáneo(Module1& m, EstadoDovelas& f, const DeLaCorrida& corrida, Interacción& ui,
                    const std::optional<CopiaParámetrosDovelas>& copia) {
    if (!m.ParámetrosInstantáneos) return std::nullopt;
    // For option 3 the message depends on whether held parameters were kept across the
    // preparation; without them the user is told to change the values on screen.
    if (m.DefiniciónDeParámetrosInstantáneos == 3) {
        if (m.ParámetrosInstantáneosDisponibles && copia)
            ui.Mensaje(mensajes::métodos::MensajeParámetrosTomados, mensajes::métodos::TítuloParámetrosResistencia);
        else
            ui.Mensaje(mensajes::métodos::MensajePantallaCambioParámetros, mensajes::métodos::TítuloCambieValores);
    }
    if (!EstimaciónParámetrosInstantáneos(m, f, corrida, ui)) return Desenlace::Rechazado;
    return std::nullopt;
}

Fin RecalcularTangentesFricción(Module1& m, Interacción& ui) {
    if (m.ParámetrosInstantáneosSN != "S") return std::nullopt;
    const int n = m.NúmeroLíneasDovelas - 1;
    // Every slice is checked for a friction value before anything is written, so a missing slice
    // leaves the old tangents untouched.
    if (n < 1) {
        ui.Mensaje(mensajes::dovelas::SinDovelas);
        return Desenlace::Rechazado;
    }
    for (int i = 1; i <= n; ++i) {
        if (!Alcanza(m.FricciónDovela, i)) {
            ui.Mensaje(mensajes::dovelas::FaltanDatos(i));
            return Desenlace::Rechazado;
        }
    }
    // Converts degrees to radians with π = 4·atan(1); 30° gives tan(0.5236) ≈ 0.577.
    const double pi = 4 * std::atan(1.0);
    m.TangenteFricciónDovela.ReDim(n);
    for (int i = 1; i <= n; ++i) m.TangenteFricciónDovela(i) = std::tan(pi * m.FricciónDovela(i) / 180);
    return std::nullopt;
}

}  // namespace pendix
