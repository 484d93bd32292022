#pragma once
// What the variational methods for soil and for rock share around their own equations: how a
// calculation ends, its start values and what a run found, the external loads in the frame of the system,
// the progress window's answer and the stress check's hand-over.

#include <optional>
#include <string>
#include <vector>

#include "methods/CalculoDovelas.h"
#include "methods/Desenlace.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/TablaDovelas.h"
#include "variational/SistemaBordeado.h"

namespace pendix {

// How a calculation ended.
enum class FinIterativo {
    Convergido,  // the equilibrium sums met their tolerances; the run holds its result
    Aceptado,    // the user took an iteration as the solution; the run holds its result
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

// The start values of a run: the multipliers, the factor of safety and the normal stress at
// the crest end of the calculation parameters, the stress check's kind, and the stresses the
// stress-check dialog of an earlier run of the same method on the same slices handed back
// (slice i at index i − 1), when there are.
struct InicioVariacional {
    double MultiplicadorLagrange1 = 0;
    double MultiplicadorLagrange2 = 0;
    double FSInicial = 0;
    double EsfuerzoInicialCresta = 0;
    ModoChequeo modo = ModoChequeo::Suelo;
    std::optional<std::vector<double>> esfuerzosUsuario;
};

// What a run found: how it ended, the histories of the multipliers, the factor of safety and the
// stresses up to entry NúmeroDeIteración, the lowest admissible stresses and the equilibrium sums
// of that entry; with a result (converged or accepted), the stresses on the slice bases of that
// entry; and the stresses the stress-check dialog handed back for the next run, if any.
struct CorridaVariacional {
    FinIteraciones fin;
    Entero NúmeroDeIteración = 0;
    Arreglo<double> PrimerMultiplicador{"PrimerMultiplicador"};
    Arreglo<double> SegundoMultiplicador{"SegundoMultiplicador"};
    Arreglo<double> FactorDeSeguridad{"FactorDeSeguridad"};
    Arreglo2<double> SigmaPorIteración{"SigmaPorIteración"};    // soil: (point 0..K, entry 0..100)
    Arreglo2<double> Sigma3PorIteración{"Sigma3PorIteración"};  // rock: (slice 0..K-1, entry 0..100)
    Arreglo<double> SigmaMínimo{"SigmaMínimo"};
    double SumaFuerzasHorizontales = 0;
    double SumaFuerzasVerticales = 0;
    double SumaMomentos = 0;
    EsfuerzosBases esfuerzos;
    PrincipalesBases principales;  // rock
    std::optional<std::vector<double>> esfuerzosUsuario;
    // The run got past its start values: stresses handed back by an earlier run, taken or not,
    // have served.
    bool esfuerzosUsuarioUsados = false;

    double Factor() const { return FactorDeSeguridad(NúmeroDeIteración); }
};

// The histories of a run on N slices, with the start values at entry 1.
void IniciarCorrida(CorridaVariacional& r, const InicioVariacional& inicio);

// The result of a run into the project data: the histories, the equilibrium sums, the
// stresses on the slice bases and, for rock, the principal stresses.
void EscribirVariacional(Module1& m, const CorridaVariacional& r, MaterialVariacional material);

// The load a slice carries, per unit factor of safety, in the frame of the system: its
// horizontal and vertical forces and their moment about the origin.
struct CargaDovela {
    double fx, fy, momento;
};
// The distributed and point loads on each slice of the system (slice j of the system is slice
// j of the table, or slice N + 1 − j of a section computed as its mirror image, whose
// abscissas, slopes and horizontal forces change sign), 1-based, in their stored order.
std::vector<std::vector<CargaDovela>> CargasDelSistema(const TablaDovelas& t);

// An iteration has reached equilibrium when each of the three sums (MedidaResiduos::Sumas) is
// within a millionth of the problem's own force, or force times length for the moments.
inline constexpr double ToleranciaEquilibrio = 1e-6;

// The problem's own units, so that a tolerance in them means the same for a section of any size
// in any units: a force (the weight of the sliding mass and the external loads on it), a length
// (the larger of its height and its width) and a stress (the force over the width).
struct EscalasVariacionales {
    double fuerza = 1, longitud = 1, esfuerzo = 1;
};

// The residuals of a variational system (the N slice equations, then the sums of horizontal
// forces, vertical forces and moments, numbered from 1) measured in the problem's own units:
// a slice equation against the stress, the force sums against the force and the moment sum
// against the force times the length.
class MedidaResiduos {
public:
    explicit MedidaResiduos(const TablaDovelas& t);
    const EscalasVariacionales& Escalas() const { return escalas_; }
    // A weighted Euclidean norm: each slice equation weighted by its slice's share of the
    // width, so that the norm does not grow with the number of slices.
    double Norma(const std::vector<double>& F) const;
    // The largest residual in those units.
    double Máximo(const std::vector<double>& F) const;
    // The largest of the three sums in those units.
    double Sumas(double horizontal, double vertical, double momento) const;

private:
    EscalasVariacionales escalas_;
    std::vector<double> pesos_;  // per slice of the system
};

// The structure of the Newton system of N slices (order N + 3): the two multipliers and the
// factor of safety in every row, each slice row over the stresses of its stencil (the previous
// point, its own and the next; the last four slices for the last row), and the three rows of
// the equilibrium sums in full.
MatrizBordeada MatrizDelSistema(int N);

// Height of the water thrust in the tension crack: a third of the water above the crack's
// second point (the crack's second point itself when it holds no water and the thrust is 0).
double AlturaEmpujeGrieta(const TablaDovelas& t);

// Shows the progress window on the run's entry NúmeroDeIteración; the user's answer.
RespuestaIteración PreguntarIteración(const CorridaVariacional& r, MaterialVariacional material, Interacción& ui);

// The run's entry NúmeroDeIteración fails the strength check at `dovela`: the message, then the
// stress-check dialog, whose corrections the run hands back for the next one.
FinIteraciones EsfuerzosNoChequean(CorridaVariacional& r, const TablaDovelas& t, ModoChequeo modo, int dovela,
                                   const char* mensaje, const char* título, Interacción& ui);

}  // namespace pendix
