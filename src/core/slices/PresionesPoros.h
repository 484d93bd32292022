#pragma once
// Pieces of the pore-pressure step that are worth calling on their own: the construction
// excess pore pressure of fills, the degree of consolidation, and the note of which slices the
// project's pore pressures belong to.

#include <string>

#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// Excess pore pressure that the weight of the fills still causes at the base of one slice at
// the end of construction, with its working values.
struct ExcesoConstrucción {
    double S = 0;     // overburden of fill above the base, ton/m2
    double te = 0;    // effective consolidation time, months
    double Tv = 0;    // time factor
    double U = 0;     // degree of consolidation, percent
    double E = 0;     // excess pore pressure, ton/m2
    int estratoBase = 0;
    std::string error;  // why the excess cannot be worked out (empty when it can)
};

// Slice i of a soil problem, once its ground, water and strata ordinates exist. `cresta` is the
// highest ordinate of the slope and `base` the base of the fills (BaseDeRellenos), from which
// the heights that share out the construction time are measured; `T`, the upper drainage
// ordinate, is carried from slice to slice. A slice without water above its base has no excess.
ExcesoConstrucción CalcularExcesoConstrucción(const Module1& m, const EstadoDovelas& f, int i, double cresta,
                                              double base, double& T);

// The ordinate the fills stand on: the lowest point of the lower boundary of the lowest fill
// stratum; 0 for a section without fills.
double BaseDeRellenos(const Module1& m);

// Terzaghi's average degree of consolidation, in percent, for the time factor Tv (0 for Tv <= 0).
double GradoDeConsolidación(double Tv);

// Notes the project's current slices as those its pore pressures belong to: the preparation
// after its estimate, and reading a project file, whose pressures belong to the slices of its
// results.
void AnotarDovelasDePresiones(const Module1& m, EstadoDovelas& f);

// The base-strength and pore-pressure steps need slices and strata; false after a message.
bool HayDovelasYEstratos(const Module1& m, Interacción& ui);

}  // namespace pendix
