/*
 * Holds the table of calculation commands, one row per menu item, and the solver functions its
 * rows point to. Each solver function runs its method on the run's slice table, stores the factor
 * of safety in the Corrida and leaves in c.escribir a lambda that writes the result later. That
 * lambda captures the Corrida by reference and moves the result in, so the runner must call it
 * while the Corrida still lives. The "instantaneos" row has no solver: its elegir function checks
 * the project, switches the instantaneous mode on and returns the soil row of the project's
 * method, found by name in this same table.
 */
#include "commands/Comandos.h"

#include <array>
#include <utility>

#include "commands/Ejecutor.h"
#include "methods/Bishop.h"
#include "methods/CalculoDovelas.h"
#include "methods/Fellenius.h"
#include "methods/Janbu.h"
#include "methods/Mensajes.h"
#include "variational/ChequeoEsfuerzos.h"
#include "variational/RocaVariacional.h"
#include "variational/SueloVariacional.h"
#include "variational/Variacional.h"

namespace pendix {

namespace {

namespace msj = mensajes::métodos;

// The methods of the rows: each runs its solver on the slice table and leaves its factor of
// safety and the writing of its result.

Fin Fellenius(Corrida& c) {
    // When the pass ends the command (hecha.fin set), no factor and no writer are left in the run.
    ResultadoFellenius hecha = PasadaFellenius(c.tabla, c.ui);
    if (hecha.fin) return hecha.fin;
    c.factor = hecha.pasada.factor;
    // The base stresses are read from hecha.pasada, so they must be computed before the next line
    // moves the pass into the lambda.
    EsfuerzosBases esfuerzos = EsfuerzosEnLasBases(c.tabla, hecha.pasada);
    c.escribir = [&c, r = std::move(hecha.pasada), esfuerzos = std::move(esfuerzos)] {
        EscribirFellenius(c.m, c.f, r, esfuerzos);
    };
    return std::nullopt;
}

Fin Bishop(Corrida& c) {
    ResultadoBishop r = CálculoBishop(c.m, c.f, c.tabla, c.ui, c.preparación, c.evaluarRadio);
    // Recorded before the early return, so the search state reaches the run even when Bishop ends
    // without a factor.
    c.buscó = r.buscó;
    if (r.fin) return r.fin;
    c.factor = r.Factor();
    c.escribir = [&c, r = std::move(r)] { EscribirBishop(c.m, c.f, r); };
    return std::nullopt;
}

Fin Janbu(Corrida& c, MaterialJanbu material) {
    // Builds the solver's input from the project for the given material and the table's slice
    // count; soil and rock share this function and differ only in this value.
    const EntradaJanbu e = EntradaJanbuDelProyecto(c.m, material, c.tabla.Dovelas());
    ResultadoJanbu r = CálculoJanbu(c.tabla, e, c.ui);
    if (r.fin) {
        // The user left: the passes made so far stay.
        if (*r.fin == Desenlace::Abandonado)
            c.dejar = [&c, historial = std::move(r.historial)] { EscribirHistorialJanbu(c.m, historial); };
        return r.fin;
    }
    c.factor = r.Factor();
    // True only when the user answered that this iteration is the solution; a plain convergence
    // leaves c.aceptado as it was.
    c.aceptado = r.respuesta == RespuestaIteración::EsLaSolución;
    c.escribir = [&c, r = std::move(r), material] { EscribirJanbu(c.m, c.f, r, material); };
    return std::nullopt;
}
Fin JanbuSuelos(Corrida& c) { return Janbu(c, MaterialJanbu::Suelo); }
Fin JanbuRocas(Corrida& c) { return Janbu(c, MaterialJanbu::Roca); }

// The start values of a variational run; the stresses an earlier run handed back are taken when
// they belong to this method and these slices.
InicioVariacional InicioDelProyecto(const Corrida& c, const char* tipo) {
    // Copies the project's Lagrange multipliers, initial factor and crest stress; the check mode
    // comes from the project as well.
    InicioVariacional inicio;
    inicio.MultiplicadorLagrange1 = c.m.MultiplicadorLagrange1;
    inicio.MultiplicadorLagrange2 = c.m.MultiplicadorLagrange2;
    inicio.FSInicial = c.m.FSInicial;
    inicio.EsfuerzoInicialCresta = c.m.EsfuerzoInicialCresta;
    inicio.modo = ModoDeChequeo(c.m);
    const std::optional<EsfuerzosDelUsuario>& u = c.f.EsfuerzosUsuario;
    // The user's stresses are reused only when they carry this method's tipo, the same number of
    // slice lines and at least one value per slice; for example, 18 values for 20 slices are
    // ignored and the solver starts without them.
    if (u && u->tipo == tipo && u->líneasDovelas == c.m.NúmeroLíneasDovelas &&
        u->sigma.size() >= static_cast<std::size_t>(c.tabla.Dovelas()))
        inicio.esfuerzosUsuario = u->sigma;
    return inicio;
}

using ResolverVariacional = CorridaVariacional (*)(const TablaDovelas&, const InicioVariacional&, Interacción&);

Fin Variacional(Corrida& c, ResolverVariacional resolver, const char* tipo) {
    CorridaVariacional r = resolver(c.tabla, InicioDelProyecto(c, tipo), c.ui);
    // Recorded before the switch, so an abandoned or failed run still hands back the stresses it
    // used and any it produced.
    c.aceptada.esfuerzosUsados = r.esfuerzosUsuarioUsados;
    if (r.esfuerzosUsuario)
        c.aceptada.esfuerzos = EsfuerzosDelUsuario{tipo, c.m.NúmeroLíneasDovelas, std::move(*r.esfuerzosUsuario)};
    // Abandonado and Fallido end the command with no factor and no writer; Aceptado marks the
    // user's acceptance and then goes on, like Convergido, to the factor and the writing.
    switch (r.fin.tipo) {
        case FinIterativo::Abandonado: return Desenlace::Abandonado;
        case FinIterativo::Fallido: return Desenlace::Fallido;
        case FinIterativo::Aceptado: c.aceptado = true; break;
        case FinIterativo::Convergido: break;
    }
    c.factor = r.Factor();
    // Only the first letter of tipo is looked at: "R" gives rock, anything else soil; the two
    // callers below pass "S" and "R".
    const MaterialVariacional material = tipo[0] == 'R' ? MaterialVariacional::Roca : MaterialVariacional::Suelo;
    c.escribir = [&c, r = std::move(r), material] { EscribirVariacional(c.m, r, material); };
    return std::nullopt;
}
Fin VariacionalSuelos(Corrida& c) { return Variacional(c, &ResolverSueloVariacional, "S"); }
Fin VariacionalRocas(Corrida& c) { return Variacional(c, &ResolverRocaVariacional, "R"); }

// "&Suelos o Rocas  (parámetros instantáneos c,fi)": its checks and questions, the
// instantaneous mode switched on, then the soil command of the project's method.
const ComandoCálculo* Instantáneos(Module1& m, DeLaCorrida& corrida, Interacción& ui, Desenlace& d);

using P = Paso;
// The order in which each command runs its checks and questions before the preparation; rock Janbu
// shows its information box first and asks the drawdown question only after the material and
// instantaneous checks.
constexpr Paso pasosVariacional[] = {P::Desembalse, P::Material, P::Método, P::ModoInstantáneo};
constexpr Paso pasosBishop[] = {P::Desembalse, P::Recalcular, P::Método, P::Grieta, P::Material, P::ModoInstantáneo};
constexpr Paso pasosFellenius[] = {P::Desembalse, P::Material, P::Método, P::Recalcular};
constexpr Paso pasosJanbu[] = {P::Desembalse, P::Recalcular, P::Método, P::Grieta, P::Material, P::ModoInstantáneo};
constexpr Paso pasosVariacionalRoca[] = {P::Material, P::Método, P::ModoInstantáneo};
constexpr Paso pasosJanbuRoca[] = {P::Aviso,   P::Material, P::ModoInstantáneo, P::Desembalse,
                                   P::Recalcular, P::Método, P::Grieta};

using Q = Queda;
// What the runner keeps over the restored project when the command ends without a result.
constexpr Queda quedaBishop[] = {Q::CírculoDeLaBúsqueda};
constexpr Queda quedaJanbu[] = {Q::PasadasJanbu};

using CM = ComprobaciónMaterial;
using CI = ComprobaciónInstantáneos;
using L = LecturaDovelas;

// In the order of the menu.
const std::array<ComandoCálculo, 7> comandos{{
    {.nombre = "variacional", .método = MétodoVariacional, .submenú = "&Suelos",
     .menú = "&Dov Leshchinsky and Ching-Chuan Huang ", .control = "ProcesoIterativoEnSuelos",
     .nombreMétodo = "Leshchinsky and Ching-Chuan Huang", .pasos = pasosVariacional, .material = CM::Suelo,
     .instantáneos = CI::PreguntarSiContinuar, .caminoInstantáneo = true, .lectura = L::Variacional,
     .calcular = &VariacionalSuelos, .mensajeFinal = msj::FinalVariacionalSuelos, .mensajeAlAceptar = false},
    {.nombre = "bishop", .método = MétodoDeBishop, .submenú = "&Suelos", .menú = "&Bishop A. W.",
     .control = "MétodoBishop", .nombreMétodo = "Bishop", .pasos = pasosBishop, .material = CM::SueloSalvoInstantáneos,
     .instantáneos = CI::PreguntarSiContinuar, .caminoInstantáneo = true, .lectura = L::Bishop, .calcular = &Bishop,
     .mensajeFinal = msj::FinalBishop, .mensajeAlAceptar = true, .quedan = quedaBishop},
    {.nombre = "fellenius", .método = MétodoDeFellenius, .submenú = "&Suelos", .menú = "&Fellenius W.",
     .control = "MétodoFellenius", .nombreMétodo = "Fellenius", .pasos = pasosFellenius, .material = CM::SueloSiempre,
     .instantáneos = CI::PreguntarSiContinuar, .caminoInstantáneo = false, .lectura = L::Fellenius,
     .calcular = &Fellenius, .mensajeFinal = msj::FinalFellenius, .mensajeAlAceptar = true},
    {.nombre = "janbu", .método = MétodoDeJanbu, .submenú = "&Suelos", .menú = "&Janbu", .control = "MétodoJanbu",
     .nombreMétodo = "Janbu", .pasos = pasosJanbu, .material = CM::Suelo, .instantáneos = CI::PreguntarSiContinuar,
     .caminoInstantáneo = true, .lectura = L::Janbu, .calcular = &JanbuSuelos, .mensajeFinal = msj::FinalJanbuSuelos,
     .mensajeAlAceptar = true, .quedan = quedaJanbu},
    {.nombre = "variacional-roca", .método = MétodoVariacional, .submenú = "&Rocas",
     .menú = "&Dov Leshchinsky - Ching and Hoek - Brow (m,s)", .control = "ProcesoIterativoEnRocas",
     .nombreMétodo = "Leshchinsky and Ching-Chuan Huang para rocas", .pasos = pasosVariacionalRoca,
     .material = CM::Roca, .instantáneos = CI::Rechazar, .caminoInstantáneo = false, .lectura = L::VariacionalRoca,
     .calcular = &VariacionalRocas, .mensajeFinal = msj::FinalVariacionalRocas, .mensajeAlAceptar = false},
    {.nombre = "janbu-roca", .método = MétodoDeJanbu, .submenú = "&Rocas", .menú = "&Método de Janbu aplicado a rocas",
     .control = "MétodoJanbuEnRocas", .nombreMétodo = "Janbu aplicado a rocas", .pasos = pasosJanbuRoca,
     .material = CM::Roca, .instantáneos = CI::Rechazar, .aviso = msj::InformaciónJanbuRocas,
     .caminoInstantáneo = false, .antesDePreparar = &ParámetrosRocaJanbu, .lectura = L::Janbu,
     .calcular = &JanbuRocas, .mensajeFinal = msj::FinalJanbuRocas, .mensajeAlAceptar = true,
     .quedan = quedaJanbu},
    // Recalculates with instantaneous c, φ by the command of the project's method.
    {.nombre = "instantaneos", .método = 0, .submenú = nullptr, .menú = "&Suelos o Rocas  (parámetros instantáneos c,fi)",
     .control = "CálculoParámetrosInstantáneos", .elegir = &Instantáneos},
}};

// Stores the end in the caller's Desenlace and returns nullptr, so the runner sees no row to
// continue with and reads why from d.
const ComandoCálculo* Termina(Desenlace& d, Desenlace fin) {
    d = fin;
    return nullptr;
}

const ComandoCálculo* Instantáneos(Module1& m, DeLaCorrida& corrida, Interacción& ui, Desenlace& d) {
    // Instantaneous parameters are computed from an earlier calculation, so none done means the
    // command is refused.
    if (!m.CálculoRealizado) {
        ui.Mensaje(msj::HagaElCálculo, msj::TítuloHagaElCálculo);
        return Termina(d, Desenlace::Rechazado);
    }
    const Entero opción = m.DefiniciónDeParámetrosInstantáneos;
    // Only the definition options 1, 2 and 3 are accepted; 0 or any other value asks the user to
    // define it.
    if (opción < 1 || opción > 3) {
        ui.Mensaje(msj::DefinaLaForma, msj::TítuloDefinaLaForma);
        return Termina(d, Desenlace::Rechazado);
    }
    // Option 1 is refused for a soil project.
    if (m.SueloRoca == "S" && opción == 1) {
        ui.Mensaje(msj::PuntualesEnSuelos);
        return Termina(d, Desenlace::Rechazado);
    }
    // Only when the project already holds instantaneous parameters: No to the first question
    // abandons; Yes to the second reuses them; otherwise option 3 abandons, and options 1 and 2 go
    // on after a warning that new parameters will be computed.
    if (m.ParámetrosInstantáneosSN == "S" && m.ParámetrosInstantáneosDisponibles) {
        if (!ui.Pregunta(msj::PreguntaYaCalculóInstantáneos)) return Termina(d, Desenlace::Abandonado);
        if (ui.Pregunta(msj::PreguntaReutilizarInstantáneos)) {
            corrida.ReutilizarParámetrosInstantáneos = Verdadero;
        } else if (opción == 3) {
            ui.Mensaje(msj::OpciónTresSinRecálculo);
            return Termina(d, Desenlace::Abandonado);
        } else {
            ui.Mensaje(msj::NuevosParámetrosInstantáneos, msj::TítuloOjo);
        }
    }
    const Entero método = m.MétodoDeCálculo;
    // Fellenius is refused here; its row also has caminoInstantáneo false.
    if (método == MétodoDeFellenius) {
        ui.Mensaje(msj::FelleniusSinInstantáneos, msj::TítuloNoSeHaceElCálculo);
        return Termina(d, Desenlace::Rechazado);
    }
    // The soil command of the method takes the instantaneous path from here.
    const char* nombre = método == MétodoVariacional ? "variacional"
                         : método == MétodoDeBishop  ? "bishop"
                         : método == MétodoDeJanbu   ? "janbu"
                                                     : nullptr;
    // Only a result switches the mode on: without a method there is nothing to compute, and
    // saying so is better than ending without a word.
    if (nombre == nullptr) {
        ui.Mensaje(msj::SinMétodoDeCálculo, msj::TítuloSinMétodoDeCálculo);
        return Termina(d, Desenlace::Rechazado);
    }
    // Any method other than variational or Bishop gets the Janbu text; by this point the method is
    // one of those three.
    const char* confirmación = método == MétodoVariacional ? msj::ContinuarLeshchinsky
                               : método == MétodoDeBishop  ? msj::ContinuarBishop
                                                           : msj::ContinuarJanbu;
    if (!ui.Pregunta(confirmación)) return Termina(d, Desenlace::Abandonado);
    // The estimation notice is shown only for options 1 and 2, and only when the earlier
    // parameters are not being reused.
    if ((opción == 1 || opción == 2) && !corrida.ReutilizarParámetrosInstantáneos) ui.Mensaje(msj::EstimaráParámetros);

    // The command runs in instantaneous mode, which only its result keeps. A project already
    // in it holds the instantaneous parameters of its last calculation.
    corrida.ParámetrosInstantáneosTenidos = m.ParámetrosInstantáneosSN == "S";
    m.ParámetrosInstantáneos = Verdadero;
    m.ParámetrosInstantáneosSN = "S";
    corrida.CálculoPorParámetrosInstantáneos = Verdadero;

    // The row is looked up by name in this same table; when none is found the mode set above stays
    // as the transaction leaves it, and the command is refused.
    const ComandoCálculo* comando = BuscarComando(nombre);
    if (comando == nullptr) {
        ui.Mensaje(msj::MétodoNoDisponible);
        return Termina(d, Desenlace::Rechazado);
    }
    return comando;
}

}  // namespace

// A span over the static table, valid for the whole run of the program and in menu order.
std::span<const ComandoCálculo> ComandosDeCálculo() { return comandos; }

// Linear search comparing text, not pointers; returns the first row whose name matches, or nullptr
// for an unknown name, including the empty one.
const ComandoCálculo* BuscarComando(std::string_view nombre) {
    for (const ComandoCálculo& c : comandos)
        if (nombre == c.nombre) return &c;
    return nullptr;
}

}  // namespace pendix
