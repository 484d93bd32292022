#pragma once
// What the variational methods for soil and for rock share around their own equations: how a
// calculation ends, the histories of the run, the external loads in the frame of the system,
// the progress window's answer and the stress check's hand-over.

#include <string>
#include <vector>

#include "methods/Desenlace.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/TablaDovelas.h"
#include "variational/SistemaBordeado.h"

namespace pendix {

// How a calculation ended.
enum class FinIterativo {
    Convergido,  // the equilibrium sums met their tolerances; results stored, final message shown
    Aceptado,    // the user took an iteration as the solution; results stored, no final message
    Abandonado,  // the user left; no results
    Fallido,     // stopped with a message (already shown); no results
};

struct FinIteraciones {
    FinIterativo tipo = FinIterativo::Fallido;
    std::string mensaje;  // the message shown when the calculation stopped, else empty
};

inline constexpr int MáximaEntradaVariacional = 100;  // the histories hold entries 1..100

// Shows the message that stops the calculation and ends it without results.
FinIteraciones FallaVariacional(Interacción& ui, const std::string& texto, const std::string& título = "");

// The arrays of a run on N slices: the histories of the multipliers and the factor of safety,
// with the start values of the parameters dialog at entry 1, and the stresses on the slice
// bases, zero until a result is written.
void IniciarCorrida(Module1& m, int N);

// The stresses the stress-check dialog of an earlier run of the same method (tipo "S" or
// "R") on the same slices handed back, with at least `filas` rows: true when they are there.
bool HayEsfuerzosDelUsuario(const Module1& m, const char* tipo, int filas);

// The load a slice carries, per unit factor of safety, in the frame of the system: its
// horizontal and vertical forces and their moment about the origin.
struct CargaDovela {
    double fx, fy, momento;
};
// The distributed and point loads on each slice of the system (slice j of the system is slice
// j of the table, or slice N + 1 − j of a section computed as its mirror image, whose
// abscissas, slopes and horizontal forces change sign), 1-based, in their stored order.
std::vector<std::vector<CargaDovela>> CargasDelSistema(const TablaDovelas& t);

// The structure of the Newton system of N slices (order N + 3): the two multipliers and the
// factor of safety in every row, each slice row over the stresses of its stencil (the previous
// point, its own and the next; the last four slices for the last row), and the three rows of
// the equilibrium sums in full.
MatrizBordeada MatrizDelSistema(int N);

// Height of the water thrust in the tension crack: a third of the water above the crack's
// second point.
double AlturaEmpujeGrieta(const TablaDovelas& t);

// Shows the progress window on entry NúmeroDeIteración and hands its answer over to the
// project data (EsLaSolución, SalirDelCálculo).
RespuestaIteración PreguntarIteración(Module1& m, MaterialVariacional material, Interacción& ui);

// Entry NúmeroDeIteración fails the strength check at `dovela`: the message, then the
// stress-check dialog, whose corrections are handed over to the next run.
FinIteraciones EsfuerzosNoChequean(Module1& m, int dovela, const char* mensaje, const char* título,
                                   Interacción& ui);

}  // namespace pendix
