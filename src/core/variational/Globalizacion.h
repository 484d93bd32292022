#pragma once
// How far a Newton iteration goes along its correction.
//
// Every unknown moves along the Newton correction in proportion to the step length t. An
// unknown with a lower limit that the step would carry past it is reflected back inside, by
// as much as the straight step would have passed it: its distance to the limit becomes
// |g + t·d|. Up to the limit the step is the straight Newton step, and near a solution inside
// the limits it is that step whole, so the convergence stays quadratic. Shortening the whole
// step instead until such an unknown stays a share of its distance away from the limit
// stalls: the next correction asks for the same crossing, the step shrinks again, and every
// other unknown stops with it. Bending the crossing unknown alone to a share of its distance
// turns the step away from the Newton direction even for the shortest steps.
//
// The step is halved until the residual norm passes the sufficient-decrease test (Armijo's)
// against the largest norm of the last few iterations rather than the last one alone, so that
// the iteration may cross a ridge of the residuals on its way to the solution instead of
// creeping along it.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace pendix {

// An unknown of the state (its index) that must stay above a value.
struct CotaInferior {
    int variable = 0;
    double límite = 0;
};

struct PasoAceptado {
    double paso = 0;   // the step length t, in (0, 1]
    double norma = 0;  // the residual norm at the new state
};

// The largest residual norm of the last iterations, the reference of the decrease test.
class NormasRecientes {
public:
    void Añadir(double norma);
    double Máxima() const;

private:
    static constexpr std::size_t Memoria = 10;  // iterations the test looks back
    std::array<double, Memoria> normas_{};
    std::size_t cuántas_ = 0;
};

// The new state of a step of length t from z along d (both numbered from 1).
void EstadoEnElPaso(const std::vector<double>& z, const std::vector<double>& d, double t,
                    std::span<const CotaInferior> cotas, std::vector<double>& nuevo);

// The step from z along the Newton correction d and the new state in `nuevo`, or nothing when
// no step length, down to a negligible one, passes the test. `norma` is the residual norm at z,
// `referencia` the largest recent one (NormasRecientes, z's included), `normaEn` the norm at any
// state (not finite where the equations have no value there); the norm must be a weighted
// Euclidean norm of the residuals, whose square the Newton correction makes fall at twice the
// rate of the square itself. A state whose norm is at most `despreciable` has residuals at the
// level of rounding and is taken, since no step can reduce them further.
std::optional<PasoAceptado> PasoConDescenso(const std::vector<double>& z, const std::vector<double>& d, double norma,
                                            double referencia, std::span<const CotaInferior> cotas,
                                            const std::function<double(const std::vector<double>&)>& normaEn,
                                            double despreciable, std::vector<double>& nuevo);

}  // namespace pendix
