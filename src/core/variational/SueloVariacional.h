#pragma once
// The variational limit-equilibrium method for soil (two Lagrange multipliers): the start
// system for the normal stresses, the Newton-style iteration on the two multipliers, the
// factor of safety and the normal stress of every slice, the Mohr-Coulomb check, the three
// equilibrium sums and the results. It runs on the slice table of the prepared slices.

#include <array>
#include <optional>
#include <vector>

#include "methods/CalculoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/TablaDovelas.h"
#include "variational/Variacional.h"

namespace pendix {

// The method on the slice table of the prepared slices, from the start values: the start
// system, the iteration with the progress window after every iteration and the stress-check
// dialog through ui, and the results of the last entry when it converged or the user accepted
// it. The run it returns holds how it ended and what it found.
CorridaVariacional ResolverSueloVariacional(const TablaDovelas& t, const InicioVariacional& inicio, Interacción& ui);
// The same into the run `corrida` the caller holds, filled as the method goes, for a caller that
// watches the run between iterations; how it ended.
FinIteraciones ResolverSueloVariacionalEn(const TablaDovelas& t, const InicioVariacional& inicio, Interacción& ui,
                                          CorridaVariacional& corrida);

// The lowest admissible normal stress of a slice, u − c/tanφ; a slice without friction has
// no such limit (its strength does not depend on the normal stress) and gives nullopt.
std::optional<double> EsfuerzoMínimoSuelo(double u, double c, double tanφ);
// What SigmaMínimo holds for a slice without a limit: the lowest finite double, never shown.
double SinEsfuerzoMínimo();

// The equations of the method over one set of slices. The state z holds, 1-based, the first
// multiplier, the second multiplier, the factor of safety and the normal stress at the centre
// of every slice base (z(3 + i) for slice i); the stress at the crest end of the failure
// surface is fixed. The residuals are the N slice equations and the sums of horizontal
// forces, vertical forces and moments; the Jacobian holds their partial derivatives.
class SistemaSueloVariacional {
public:
    // Reads the slices of the table.
    explicit SistemaSueloVariacional(const TablaDovelas& t);

    // +1, or −1 for a section drawn the other way round, which is taken as its mirror image:
    // slice j of the system is slice N + 1 − j of the section, abscissas, slopes, horizontal
    // forces and the first multiplier change sign.
    double Sentido() const { return sentido_; }
    int Dovela(int j) const { return sentido_ > 0 ? j : n_ + 1 - j; }
    // A slice of the section (numbered as in the table) whose derived constants (column
    // weights, stencils, loads) are not finite, 0 when none; the table has checked the slices'
    // own values.
    int DovelaNoFinita() const;

    // The coefficient of the stress slope in the equation of system slice j at a state,
    // (yo − L2)·FS + (xo − L1)·tanφ: it vanishes where the line through the multipliers' point
    // meets the failure surface. A state where it takes both signs (or vanishes) has a singular
    // point of the stress equation inside the surface, so its stresses and factor of safety
    // belong to no solution of the method. The first system slice j where the coefficient does
    // not keep the strict sign of slice 1 (comparing j with j + 1), 0 when it keeps it over all.
    int CambioDeSigno(const std::vector<double>& z) const;
    // Whether the multipliers' point stands below every base at a state, measured at each base
    // along the line of slope −tanφ/FS through it, where the coefficient has the sign of the
    // factor of safety: the mirror image of the side of the method's solution (for a circle
    // without friction the point is its centre, above every base), where the stress equations
    // hardly depend on the multipliers when they lie far from the surface.
    bool RectaBajoLaSuperficie(const std::vector<double>& z) const;
    // The three sums at a state.
    std::array<double, 3> Sumas(const std::vector<double>& z, double sigmaCresta) const;
    // Residuals F(1..N+3) (index 0 unused) and, when J is given, the Jacobian (a matrix of the
    // structure MatrizDelSistema(N), written in full).
    void Evaluar(const std::vector<double>& z, double sigmaCresta, std::vector<double>& F,
                 MatrizBordeada* J) const;
    // The start system of order N at fixed multipliers and factor of safety: the matrix in A,
    // of the structure MatrizInicial(), and the right-hand side in b(1..N).
    MatrizBordeada MatrizInicial() const;
    void SistemaInicial(double L1, double L2, double FS, double sigmaCresta, MatrizBordeada& A,
                        std::vector<double>& b) const;

private:
    // The coefficient of the stress slope of system slice j at a state.
    double Coeficiente(int j, const std::vector<double>& z) const {
        const std::size_t k = static_cast<std::size_t>(j);
        return (yo_[k] - z[2]) * z[3] + (xo_[k] - z[1]) * tan_[k];
    }
    double Q(int i, const std::vector<double>& z, double sigmaCresta) const;
    double Sigma(int p, const std::vector<double>& z, double sigmaCresta) const {
        return p == 1 ? sigmaCresta : z[static_cast<std::size_t>(p + 2)];
    }

    int n_ = 0;
    double sentido_ = 1;
    double kh_ = 0, kv_ = 0, empujeGrieta_ = 0, alturaEmpuje_ = 0;
    // Per slice, 1-based.
    std::vector<double> dx_, xo_, yo_, yt_, pu_, u_, c_, tan_, hw_, yfw_, G_, tB_, W_;
    std::vector<double> h_, H_, g_;
    std::array<double, 4> w_{};  // slope weights of the last slice's cubic, slices N−3..N
    std::vector<std::vector<CargaDovela>> cargas_;
};

}  // namespace pendix
