#pragma once
// What the progress window of the variational methods shows after an iteration, and its two
// questions.

#include <string>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

inline constexpr const char* TítuloResultadosIteraciones = "Resultados de las iteraciones";
inline constexpr const char* PreguntaEsLaSolución = "¿Considera que es la solución?";
inline constexpr const char* PreguntaSalirDelCálculo = "¿Desea salir del cálculo?";

struct TextosResultadosIteraciones {
    std::string NúmeroDeIteración;
    std::string PrimerMultiplicador;
    std::string SegundoMultiplicador;
    std::string FactorDeSeguridad;
    std::string SumaFuerzasHorizontales;
    std::string SumaFuerzasVerticales;
    std::string SumaMomentos;
};

// The seven values of the entry NúmeroDeIteración of the histories and the residual sums.
TextosResultadosIteraciones LlenarResultadosIteraciones(const Module1& m);

// The activation: both answer flags cleared, then "is it the solution?" and, on No, "leave?";
// the flags are set by the answers, which are also returned.
RespuestaIteración PreguntarResultadosIteraciones(Module1& m, Interacción& ui);

}  // namespace pendix
