#pragma once
// What the progress window of the variational methods shows after an iteration, and its two
// questions.

#include <string>

#include "project/Interaccion.h"
#include "project/Module1.h"
#include "variational/Variacional.h"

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

// The entry NúmeroDeIteración of the run's histories and its residual sums.
ResumenIteración ResumirIteración(const CorridaVariacional& r, MaterialVariacional material);

// The seven texts of the window.
TextosResultadosIteraciones LlenarResultadosIteraciones(const ResumenIteración& r);

// The activation: "is it the solution?" and, on No, "leave?".
RespuestaIteración PreguntarResultadosIteraciones(Interacción& ui);

}  // namespace pendix
