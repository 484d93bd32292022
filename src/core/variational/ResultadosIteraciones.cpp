/*
 * Copies one entry of a variational run into a summary, turns that summary into the seven texts of
 * the progress window, and asks the window's two questions. ResumirIteración reads the histories
 * at the run's current NúmeroDeIteración, so it must come after that entry is stored.
 */
#include "variational/ResultadosIteraciones.h"

#include "methods/Mensajes.h"
#include "project/Numeros.h"

namespace pendix {

// The sums are the run's latest, not indexed by k, so they belong to entry k only if set together
// with it.
ResumenIteración ResumirIteración(const CorridaVariacional& c, MaterialVariacional material) {
    const int k = c.NúmeroDeIteración;
    ResumenIteración r;
    r.material = material;
    r.NúmeroDeIteración = k;
    r.PrimerMultiplicador = c.PrimerMultiplicador(k);
    r.SegundoMultiplicador = c.SegundoMultiplicador(k);
    r.FactorDeSeguridad = c.FactorDeSeguridad(k);
    r.SumaFuerzasHorizontales = c.SumaFuerzasHorizontales;
    r.SumaFuerzasVerticales = c.SumaFuerzasVerticales;
    r.SumaMomentos = c.SumaMomentos;
    return r;
}

TextosResultadosIteraciones LlenarResultadosIteraciones(const ResumenIteración& r) {
    TextosResultadosIteraciones t;
    // Uses the same two-decimal pattern as the multipliers, while the factor of safety keeps nine
    // decimals.
    t.NúmeroDeIteración = Formato(r.NúmeroDeIteración, "#0.00");
    t.PrimerMultiplicador = Formato(r.PrimerMultiplicador, "#0.00");
    t.SegundoMultiplicador = Formato(r.SegundoMultiplicador, "#0.00");
    t.FactorDeSeguridad = Formato(r.FactorDeSeguridad, "#0.000000000");
    t.SumaFuerzasHorizontales = Formato(r.SumaFuerzasHorizontales, "#0.00 ton");
    t.SumaFuerzasVerticales = Formato(r.SumaFuerzasVerticales, "#0.00 ton");
    t.SumaMomentos = Formato(r.SumaMomentos, "#0.00 ton.m");
    return t;
}

// Yes to the first question ends at once and the second is never asked; No to both continues the
// iteration.
RespuestaIteración PreguntarResultadosIteraciones(Interacción& ui) {
    if (ui.Pregunta(mensajes::métodos::PreguntaEsLaSolución)) return RespuestaIteración::EsLaSolución;
    if (ui.Pregunta(mensajes::métodos::PreguntaSalirDelCálculo)) return RespuestaIteración::Salir;
    return RespuestaIteración::Continuar;
}

}  // namespace pendix
