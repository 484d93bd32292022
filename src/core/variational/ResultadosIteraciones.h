#pragma once
// What the progress window of the variational methods shows after an iteration, and its two
// questions.

#include <string>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {


struct TextosResultadosIteraciones {
    std::string NúmeroDeIteración;
    std::string PrimerMultiplicador;
    std::string SegundoMultiplicador;
    std::string FactorDeSeguridad;
    std::string SumaFuerzasHorizontales;
    std::string SumaFuerzasVerticales;
    std::string SumaMomentos;
};

// The entry NúmeroDeIteración of the histories and the residual sums of the project data.
ResumenIteración ResumirIteración(const Module1& m, MaterialVariacional material);

// The seven texts of the window.
TextosResultadosIteraciones LlenarResultadosIteraciones(const ResumenIteración& r);

// The activation: "is it the solution?" and, on No, "leave?".
RespuestaIteración PreguntarResultadosIteraciones(Interacción& ui);

}  // namespace pendix
