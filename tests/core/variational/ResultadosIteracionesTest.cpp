/*
 * Tests that ResumirIteración copies the current entry of a run into an iteration summary, that
 * LlenarResultadosIteraciones formats that summary as texts with fixed decimals and units, and
 * that PreguntarResultadosIteraciones turns two yes/no answers into a RespuestaIteración.
 */
#include "variational/ResultadosIteraciones.h"

#include <gtest/gtest.h>

#include "InteraccionGuionada.h"

namespace pendix {
namespace {

TEST(ResultadosIteraciones, Textos) {
    CorridaVariacional corrida;
    corrida.NúmeroDeIteración = 3;
    // The arrays are resized to 100 entries so that entry 3, the current iteration, is a valid
    // index.
    for (auto* a : {&corrida.PrimerMultiplicador, &corrida.SegundoMultiplicador, &corrida.FactorDeSeguridad})
        a->ReDim(100);
    corrida.PrimerMultiplicador(3) = 12.345;
    corrida.SegundoMultiplicador(3) = -0.004;
    corrida.FactorDeSeguridad(3) = 1.23456789049;
    corrida.SumaFuerzasHorizontales = -0.0004;
    corrida.SumaFuerzasVerticales = 1234.5;
    corrida.SumaMomentos = 2.5;
    const ResumenIteración r = ResumirIteración(corrida, MaterialVariacional::Suelo);
    EXPECT_EQ(r.NúmeroDeIteración, 3);
    EXPECT_EQ(r.FactorDeSeguridad, 1.23456789049);
    const TextosResultadosIteraciones t = LlenarResultadosIteraciones(r);
    // The iteration number is an integer but is formatted like the other values, with two
    // decimals.
    EXPECT_EQ(t.NúmeroDeIteración, "3.00");
    EXPECT_EQ(t.PrimerMultiplicador, "12.35");      // half away from zero
    EXPECT_EQ(t.SegundoMultiplicador, "0.00");      // never "-0.00"
    EXPECT_EQ(t.FactorDeSeguridad, "1.234567890");  // nine decimals
    // -0.0004 rounds to zero at two decimals and, as with the second multiplier, prints without a
    // minus sign.
    EXPECT_EQ(t.SumaFuerzasHorizontales, "0.00 ton");
    EXPECT_EQ(t.SumaFuerzasVerticales, "1234.50 ton");
    EXPECT_EQ(t.SumaMomentos, "2.50 ton.m");
}

TEST(ResultadosIteraciones, Preguntas) {
    struct Caso {
        bool esLaSolución;
        bool salir;  // answer to the second question, when asked
        RespuestaIteración respuesta;
    };
    for (const Caso& c : {Caso{true, false, RespuestaIteración::EsLaSolución},
                          Caso{false, true, RespuestaIteración::Salir},
                          Caso{false, false, RespuestaIteración::Continuar}}) {
        // Each case scripts its own interaction with only the questions that case should be asked.
        prueba::InteracciónGuionada ui;
        ui.EsperarPregunta("¿Considera que es la solución?", c.esLaSolución);
        // Yes to the first question never asks the second.
        if (!c.esLaSolución) ui.EsperarPregunta("¿Desea salir del cálculo?", c.salir);
        EXPECT_EQ(PreguntarResultadosIteraciones(ui), c.respuesta);
    }
}

}  // namespace
}  // namespace pendix
