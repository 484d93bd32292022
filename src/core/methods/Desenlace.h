#pragma once
// How a calculation command ends. Every message or question that led to the end has already
// been shown; the caller only refreshes what it displays.

#include <optional>

namespace pendix {

enum class Desenlace {
    Resultado,   // the method ended normally and left its factor of safety and stresses
    Rechazado,   // a check refused the data (its message was shown); the project is as it was
    Abandonado,  // the user answered No to a question that lets the calculation go on, or left it
    Fallido,     // the computation could not go on (message shown); the project is as it was
};

// The smallest factor of safety a method reports: the program shows three decimals, so a
// smaller one would read as 0.000 and says only that the data make no sense.
inline constexpr double FactorSeguridadMínimo = 0.001;

// The answer of one element of a command: empty to go on, or the end of the command.
using Fin = std::optional<Desenlace>;

}  // namespace pendix
