#pragma once
// What Fellenius and Bishop share on the slice table: its building for a method, the base
// angles, the factor of safety from the sums, the results as values, the stresses on the
// slice bases, and the writers that put each kind of result into the project data.

#include <cmath>
#include <optional>
#include <vector>

#include "methods/Desenlace.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/EstadoDovelas.h"
#include "slices/TablaDovelas.h"

namespace pendix {

// The table a method computes on, built in place in `tabla` (a search that builds one for every
// trial surface reuses its storage): the table, or nothing after the message that refuses the
// slices (a surface without joints, then the table's own checks).
const TablaDovelas* TablaParaMétodo(const Module1& m, const EstadoDovelas& d, Interacción& ui, LecturaDovelas lectura,
                                    TablaDovelas& tabla);

// One pass of a method: its factor of safety, and the base angle and normal force of every
// slice (index 0 unused).
struct ResultadoDovelas {
    double factor = 0;
    std::vector<double> ángulo, normal;
};

// Base inclinations: the arc sine of the horizontal distance to the circle centre over the
// radius for a circle, the arc tangent of the base slope otherwise, both in the orientation
// of the section's sense of calculation. Refuses a non-positive radius and a slice whose
// centre is a radius or more away from the circle centre.
Fin CalcularÁngulosBase(const TablaDovelas& t, Interacción& ui, std::vector<double>& ángulo);

// Sine, cosine and tangent of slice i's base inclination, taken from the sine (circle) or the
// slope (otherwise) that CalcularÁngulosBase takes the angle from, after it has accepted them:
// within a few units in the last place of sin, cos and tan of that angle, without calling
// them. A radius search needs them on every trial surface, where the three calls cost as much
// as the rest of a Bishop pass.
struct TrigonometríaBase {
    double seno, coseno, tangente;
};
inline TrigonometríaBase TrigonometríaDeLaBase(const TablaDovelas& t, int i) {
    if (t.superficie == Superficie::Círculo) {
        const double s = t.sentido * (t(i).xo - t.xCentro) / t.radio;
        // (1 − s)(1 + s) keeps its digits near a vertical base, where 1 − s² would lose them.
        const double c = std::sqrt((1 - s) * (1 + s));
        return {s, c, s / c};
    }
    const double p = t.sentido * t(i).pendienteBase;
    const double h = std::hypot(1.0, p);  // no overflow for a near-vertical base
    return {p / h, 1 / h, p};
}

// Whether the driving sum is negligible against the resisting one, both in the method's own
// terms (moments about one point, or forces): no larger than ToleranciaMotor of it. Nothing
// then drives the mass, and their quotient is no factor of safety. Driving terms that cancel,
// as those of a mass under level ground do, leave a sum of rounding errors, some 1e-13 of the
// terms for a thousand slices; a mass a metre high under ground inclined 1 mm in 1 km, the
// least that coordinates describe, is still driven by some 1e-8 of what resists it with a
// cohesion of 100 t/m2.
inline constexpr double ToleranciaMotor = 1e-10;
inline bool MotorDespreciable(double sumaMotora, double sumaResistente) {
    return std::abs(sumaMotora) <= ToleranciaMotor * std::abs(sumaResistente);
}

// The factor of safety from the sums of resisting and driving terms: the resisting sum of a
// circle is of forces, taken about its centre at the radius R. A zero driving sum, one
// negligible against the resisting sum, and a factor that is not a positive number, end the
// method with a message naming it.
Fin FactorDeLasSumas(double sumaResistente, double sumaMotora, bool círculo, double R, const char* método,
                     Interacción& ui, double& factor);

// The factor of safety a method ends with: below FactorSeguridadMínimo it would read as 0.000,
// and ends the method like a factor that is not positive. Passes of an iteration on the way may
// be smaller: from a tiny start value the first passes are.
Fin ComprobarFactorFinal(double factor, const char* método, Interacción& ui);

// Normal, shear and effective stresses of every slice base (index 0 unused) and their sums.
struct EsfuerzosBases {
    EsfuerzosBases() = default;
    explicit EsfuerzosBases(int dovelas);  // slices 1..dovelas, all zero
    // The stresses of slice k, added to the sums.
    void Poner(std::size_t k, double tau, double sigma, double efectivo);
    std::vector<double> tangencial, normalTotal, normalEfectivo;
    double sumaTangencial = 0, sumaNormalTotal = 0, sumaNormalEfectivo = 0;
};
EsfuerzosBases EsfuerzosEnLasBases(const TablaDovelas& t, const ResultadoDovelas& r);
// The same from the total normal stress σ of every slice base (index 0 unused) at factor F.
EsfuerzosBases EsfuerzosConNormales(const TablaDovelas& t, const std::vector<double>& σ, double F);

// Principal stresses of every slice base (index 0 unused) and their sums.
struct PrincipalesBases {
    PrincipalesBases() = default;
    explicit PrincipalesBases(int dovelas);  // slices 1..dovelas, all zero
    // The principal stresses of slice k, added to the sums.
    void Poner(std::size_t k, double mayor, double menor);
    std::vector<double> mayor, menor;
    double sumaMayor = 0, sumaMenor = 0;
};

// Writers of the results into the project data and the slice state.
// Before a calculation writes its results: every result of an earlier one that it might not
// write again (the stresses on the slice bases, the principal stresses, their sums, the
// equilibrium sums, the multiplier histories and the thrust heights) is erased, so that none
// is shown as this calculation's. The factor-of-safety history is each method's own. The
// principal stresses stay the data of the rock calculation that made them: they go to the
// slice state (EstadoDovelas::PrincipalesRoca) until another rock calculation's replace them.
void BorrarResultados(Module1& m, EstadoDovelas& d);
// The principal stresses BorrarResultados set aside, while the project holds none of its own
// and they belong to `dovelas` slices; nullptr otherwise. A rock project's file holds them in its
// principal-stress columns, with the sums of its results' own, which are zero.
const PrincipalesDeRoca* PrincipalesApartados(const Module1& m, const EstadoDovelas& d, int dovelas);
// The same rule read back: in a rock project just read whose results have no principal stresses
// of their own (both sums zero), what the columns hold goes to the slice state when it is not
// all zero, and the results keep none, as in the project that was written.
void ApartarPrincipalesLeídos(Module1& m, EstadoDovelas& d);
// A pass into the slice state: the factor of safety, angles and normal forces.
void EscribirPasada(EstadoDovelas& d, const ResultadoDovelas& r);
// The same, and one more history entry.
void EscribirPasada(Module1& m, EstadoDovelas& d, const ResultadoDovelas& r);
void EscribirEsfuerzos(Module1& m, const EsfuerzosBases& e);
void EscribirPrincipales(Module1& m, const PrincipalesBases& p);

}  // namespace pendix
