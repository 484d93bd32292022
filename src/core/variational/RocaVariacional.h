#pragma once
// The variational limit-equilibrium method for rock masses of the generalised Hoek-Brown
// criterion: two Lagrange multipliers, the factor of safety and the minor principal stress σ3
// at the base of every slice, found by a Newton iteration on the N slice equations and the
// three equilibrium sums, its steps kept inside the criterion (Globalizacion.h).

#include <array>
#include <vector>

#include "project/Arreglo.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/TablaDovelas.h"
#include "variational/SistemaBordeado.h"
#include "variational/SueloVariacional.h"

namespace pendix {

// Strength on a slice base at an effective minor principal stress σ3' (H = m·σ3'/σc + s > 0):
// the effective normal stress and the shear strength on the base (Balmer's relations for the
// generalised criterion) and their derivatives with respect to σ3.
struct HoekBrown {
    double σn = 0, τ = 0;
    double dσn = 0, dτ = 0;
};
HoekBrown ResistenciaHoekBrown(double σ3e, double m, double s, double a, double σc);

// Major principal stress σ1' = σ3' + σc·H^a.
double EsfuerzoPrincipalMayorHB(double σ3e, double m, double s, double a, double σc);

// The start value of σ3 of one slice: the cubic, then the stress at which the slope of the
// criterion reaches the tangent it gives; the lower-bound start u − (s/m)·σc + 0.1 where a
// formula has no value.
double Sigma3Inicial(const Dovela& d, bool desembalseRápido);

// The equations of the method over the slices of a table. The state z holds, 1-based, the
// first multiplier, the second, the factor of safety and σ3 of every slice (z(3 + j) for
// slice j). A section drawn the other way round is taken as its mirror image: slice j of the
// system is slice N + 1 − j of the table, abscissas, slopes and horizontal forces change
// sign, and so does the first multiplier; Dovela() maps back.
class SistemaRocaVariacional {
public:
    // The caller has checked the rock parameters (m > 0, σc > 0, 0 < a < 1, s ≥ 0).
    // esfuerzoCresta: the normal stress at the crest end of the failure surface, fixed.
    SistemaRocaVariacional(const TablaDovelas& t, double esfuerzoCresta);

    double Sentido() const { return sentido_; }
    // The table's slice of system slice j.
    int Dovela(int j) const { return sentido_ > 0 ? j : n_ + 1 - j; }

    // The lowest σ3 of system slice j at which the criterion still has a value (H = 0).
    double Sigma3Límite(int j) const;
    // Every σ3 of the state above its limit and every value finite.
    bool Admisible(const std::vector<double>& z) const;

    // The coefficient of the slope of σ3 in the equation of system slice j at a state,
    // (y − λ2)·F·dσn/dσ3 + (x − λ1)·dτ/dσ3. Where it vanishes the slice equations have a
    // singular point. At a solution it is negative along the whole surface: the multipliers'
    // point stands above the line of slope −(dτ/dσ3)/(F·dσn/dσ3) through each base.
    double CoeficienteDerivada(int j, const std::vector<double>& z) const;
    // The coefficient negative at every slice.
    bool CoeficienteNegativo(const std::vector<double>& z) const;
    // For a positive factor of safety, the second multiplier above which the coefficient is
    // negative at every slice, the other unknowns of z kept: the coefficient falls with λ2 at
    // the rate F·dσn/dσ3 > 0, so it is the largest of y + (x − λ1)·(dτ/dσ3)/(F·dσn/dσ3).
    double SegundoMultiplicadorLímite(const std::vector<double>& z) const;

    // Residuals F(1..N+3) (index 0 unused) and, when J is given, the Jacobian (a matrix of the
    // structure MatrizDelSistema(N), written in full).
    void Evaluar(const std::vector<double>& z, std::vector<double>& F, MatrizBordeada* J) const;

private:
    HoekBrown Resistencia(int j, const std::vector<double>& z) const;

    int n_ = 0;
    double sentido_ = 1;
    double kh_ = 0, kv_ = 0, empujeGrieta_ = 0, alturaEmpuje_ = 0;
    double σnCresta_ = 0, τCresta_ = 0;
    // Per system slice, 1-based.
    std::vector<double> b_, x_, y_, yt_, γ_, u_, m_, s_, a_, σc_, t_, W_;
    // Stencil of slice row j < N: the previous point (slice j − 1, or the crest end for j = 1),
    // its own centre and the next; row N: the cubic through the last four centres.
    std::vector<std::array<double, 3>> c_;
    std::array<double, 4> w_{};
    std::vector<std::vector<CargaDovela>> cargas_;
};

// The method on the slice table of the prepared slices, from the start values: the start σ3
// of every slice, the iteration with its windows through ui, and the results of the last entry
// when it converged or the user accepted it. The run it returns holds how it ended and what it
// found.
CorridaVariacional ResolverRocaVariacional(const TablaDovelas& t, const InicioVariacional& inicio, Interacción& ui);
// The same into the run `corrida` the caller holds, filled as the method goes, for a caller that
// watches the run between iterations; how it ended.
FinIteraciones ResolverRocaVariacionalEn(const TablaDovelas& t, const InicioVariacional& inicio, Interacción& ui,
                                         CorridaVariacional& corrida);

}  // namespace pendix
