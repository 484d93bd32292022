#pragma once
// The failure surface as the slices see it: the check that a section can be sliced at all,
// the centre of the single circle, the arcs of a composite surface, and the ordinate of the
// surface at a slice boundary or centre. Every function that returns bool returns false after
// showing a message that names the problem, and leaves the project data as they were.

#include <cmath>
#include <optional>
#include <string>

#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/ReglaSegmento.h"

namespace pendix {

// The largest number of slices accepted, from the calculation-parameters dialog or a file: the
// variational method solves a dense system of order N + 3 at every iteration.
inline constexpr int MáximoNúmeroDovelas = 1000;

// Why a number of slices asked for cannot be sliced.
enum class RechazoNúmeroDovelas {
    NoEsEnteroMayorQueDos,
    MayorQueElMáximo,
};

// The one rule for the number of slices asked for, whoever gives it (the calculation-parameters
// dialog, a project file, the preparation that divides by it): a whole number from 3 to
// MáximoNúmeroDovelas. Empty when the number is acceptable.
std::optional<RechazoNúmeroDovelas> RevisarNúmeroDovelas(double n);

// The preparation's refusal of a number RevisarNúmeroDovelas does not accept, naming it; the
// dialog shows its own words for the same cases.
std::string MensajeNúmeroDovelas(RechazoNúmeroDovelas rechazo, double n);

// Refuses, with its message, a section that cannot be sliced: a number of slices that
// RevisarNúmeroDovelas refuses,
// a failure surface without joints or with joints that do not chain its points, a failure
// surface outside the ground surface's range, no strata or strata that leave part of the
// failure surface uncovered. Run at the start of the first step of the preparation.
bool ValidarGeometríaDovelas(const Module1& m, Interacción& ui);

// Centre of the single circular failure surface (one "C" joint between points 1 and 2).
// Stores CuerdaArco, the centre and, when the construction raised it, RadioCírculoFalla;
// f.RadioArco takes the radius in use. A radius not above half the chord opens the
// calculation-parameters window once and is read again.
bool CentroCírculoFalla(Module1& m, EstadoDovelas& f, Interacción& ui);

struct PuntoPlano {
    double x = 0;
    double y = 0;
};

// The chord of the single circle: the length between failure points 1 and 2, as its preparation
// measures it.
double CuerdaDelCírculo(const Module1& m);
// The centre the preparation places for `radio` above that chord when no centre is stored;
// nothing when it cannot place one or would raise the radius.
std::optional<PuntoPlano> CentroDelRadio(const Module1& m, double radio);

// The circular arc of a composite surface between failure points Pi and Pf = Pi + 1, tangent to
// the straight segment that follows it (the one before it when Pf is the last point). Stores
// f.RadioArco and the centre (AbscisaCentroCírculo, OrdenadaCentroCírculo).
bool ArcoCircularEntrePuntos(Module1& m, EstadoDovelas& f, Interacción& ui, Entero Pi, Entero Pf);
// The same arc as a value: its radius and centre, or why it cannot be fitted.
struct ArcoAjustado {
    std::string rechazo;  // empty when fitted
    double radio = 0, x = 0, y = 0;
};
ArcoAjustado AjustarArcoEntrePuntos(const Module1& m, Entero Pi, Entero Pf);

// The circle centre a project read from a file gets, whose centre slot holds the reference
// centre (`hueco`): for a single circle, the slot when its ordinate is not 0, else the centre
// the radius places above the chord, as a preparation places it; for a surface of joints of
// other kinds, the middle of the slope or, with arcs, the last arc's centre, as a preparation
// leaves it; the slot when none can be placed.
PuntoPlano CentroLeído(const Module1& m, PuntoPlano hueco);
// That centre, and the chord of a single circle, in a project just read.
void RehacerCírculoLeído(Module1& m);

// The moment point of Fellenius on a failure surface that is not a single circle: the midpoint
// of the first and last slope points. Empty without slope points.
std::optional<PuntoPlano> CentroDeReferencia(const Module1& m);

// The moment point of Bishop on a failure surface that is not a single circle, from the surface
// alone: the centre of the circle through its two end points and its lowest point; when these
// are aligned, the point above the middle of the chord at half the chord's length. Where the
// ground is drawn to does not move it. Empty with fewer than two failure points or a chord of
// no length.
std::optional<PuntoPlano> CentroDeMomentos(const Module1& m);

// One joint of type "C" alone: the single circle through failure points 1 and 2.
bool EsCírculoÚnico(const Module1& m);

// The Lagrange polynomial through the failure points pi..pf at x; exact at those points.
double PolinomioUnión(const Module1& m, int pi, int pf, double x);

// The lower half of the circle at x into y; a point up to 0.01 m outside the circle counts as
// on it, one further out gives false. Inline, and without an optional, which goes through
// memory: the slicing asks it for every working point, boundary and centre.
inline bool OrdenadaCírculoInferior(double xc, double yc, double radio, double x, double& y) {
    const double d = x - xc;
    const double r2 = radio * radio - d * d;
    if (r2 >= 0) {
        y = yc - std::sqrt(r2);
        return true;
    }
    y = yc;
    return std::fabs(d) - radio <= 0.01;
}
inline std::optional<double> OrdenadaCírculoInferior(double xc, double yc, double radio, double x) {
    double y;
    if (!OrdenadaCírculoInferior(xc, yc, radio, x, y)) return std::nullopt;
    return y;
}

}  // namespace pendix
