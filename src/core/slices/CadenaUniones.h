#pragma once
// The rule every set of failure-surface joints must keep, whether it comes from the joints
// dialog, a project file or a test: kinds "L", "C" or "P"; whole point numbers with
// 1 ≤ initial < final ≤ n; "L" and "C" between consecutive points, "P" over more than two;
// the first joint starting at point 1, each further one where the one before ends, the last
// ending at point n. The joints dialog checks it before storing and the slice preparation
// before cutting slices, so that both refuse exactly the same chains.

#include <optional>
#include <string>
#include <vector>

#include "project/Module1.h"

namespace pendix {

struct UniónFalla {
    double inicial = 0;
    double final = 0;
    std::string tipo;
    friend bool operator==(const UniónFalla&, const UniónFalla&) = default;
};

// What breaks the chain, at the first joint that breaks it (numbered from 1).
struct FalloCadena {
    enum Tipo {
        SinUniones,     // no joint at all
        TipoInválido,   // a kind other than "L", "C", "P"
        Puntos,         // not whole, below 1, above n, or the initial point not below the final
        NoConsecutiva,  // "L" or "C" over more than one step
        PolinomioCorto, // "P" between two consecutive points
        SinEnlace,      // the first joint not at point 1, or a joint not starting where the one before ends
        FinalDistinto,  // the last joint ends before point n
    };
    Tipo tipo = SinUniones;
    int unión = 0;
};

// The first fault of the joints, in the order of the joints and, within a joint, of the
// list above; nothing when they chain points 1 to n.
std::optional<FalloCadena> RevisarCadenaUniones(int n, const std::vector<UniónFalla>& uniones);
// The same rule on the project's joints, read in place.
std::optional<FalloCadena> RevisarCadenaUniones(int n, const Module1& m);

// The project's joints 1 to NúmeroUniones.
std::vector<UniónFalla> UnionesDelProyecto(const Module1& m);

}  // namespace pendix
