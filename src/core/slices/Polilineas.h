#pragma once
// The order of the project's polylines. The ground, the failure surface, the water table and
// every stratum boundary run from the largest abscissa to the smallest, point 1 first, as the
// coordinate editor keeps them: every step of the preparation reads them so, and a line listed
// the other way round would be read as a different section without a word. Points of equal
// abscissa (a vertical step) are in order.

#include <optional>
#include <string>
#include <vector>

#include "project/Module1.h"

namespace pendix {

// The message naming the first point, in file order (ground, failure surface, water table,
// strata 1 to n), whose abscissa is larger than that of the point before it; nothing when every
// polyline is in order. Only the points the arrays hold are looked at.
std::optional<std::string> PolilíneaQueRetrocede(const Module1& m);

// The ground with its vertical steps in order, and the working room the ordering uses, which
// keeps its storage from one call to the next.
struct TaludOrdenado {
    Arreglo<double> x{"XTalud"}, y{"YTalud"};
    std::vector<double> escalón, bajando, subiendo;
};

// The project's ground points 1..NúmeroPuntosTalud, which the arrays must hold, into `talud`,
// each vertical step in the order the calculation reads it. That order is the one rule for
// which point of a step the ground before and after it joins: the slice preparation keeps it
// in the project, and the checks before it measure the ground on it, so that a step entered
// either way is the same section to both.
void OrdenarEscalonesDelTalud(const Module1& m, TaludOrdenado& talud);

}  // namespace pendix
