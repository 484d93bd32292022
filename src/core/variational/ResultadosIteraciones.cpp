#include "variational/ResultadosIteraciones.h"

#include "project/Numeros.h"

namespace pendix {

TextosResultadosIteraciones LlenarResultadosIteraciones(const Module1& m) {
    const int k = m.NúmeroDeIteración;
    TextosResultadosIteraciones t;
    t.NúmeroDeIteración = Formato(k, "#0.00");
    t.PrimerMultiplicador = Formato(m.PrimerMultiplicador(k), "#0.00");
    t.SegundoMultiplicador = Formato(m.SegundoMultiplicador(k), "#0.00");
    t.FactorDeSeguridad = Formato(m.FactorDeSeguridad(k), "#0.000000000");
    t.SumaFuerzasHorizontales = Formato(m.SumaFuerzasHorizontales, "#0.00 ton");
    t.SumaFuerzasVerticales = Formato(m.SumaFuerzasVerticales, "#0.00 ton");
    t.SumaMomentos = Formato(m.SumaMomentos, "#0.00 ton.m");
    return t;
}

RespuestaIteración PreguntarResultadosIteraciones(Module1& m, Interacción& ui) {
    m.EsLaSolución = Falso;
    m.SalirDelCálculo = Falso;
    if (ui.Pregunta(PreguntaEsLaSolución)) {
        m.EsLaSolución = Verdadero;
        return RespuestaIteración::EsLaSolución;
    }
    if (ui.Pregunta(PreguntaSalirDelCálculo)) {
        m.SalirDelCálculo = Verdadero;
        return RespuestaIteración::Salir;
    }
    return RespuestaIteración::Continuar;
}

}  // namespace pendix
