// The instantaneous-parameter command on a whole section, as the calculation driver runs it:
// the command-table rows with fixed answers (Yes to every question but rapid drawdown).
//
// Fredlund and Krahn (1977), example 1 (c' = 600, φ' = 20°, dry). Bishop leaves on every slice
// τ·F = c' + σ'·tan φ'; the lines through neighbouring slices' points are then that same
// strength line, so the instantaneous run must give back c' and φ' on every slice and the
// Bishop factor of safety.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "InteraccionFija.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"

using namespace pendix;
using pendix::prueba::InteracciónFija;

TEST(InstantáneosEnUnaSección, EntrePuntosReproduceLaRectaDeResistencia) {
    InteracciónFija ui;
    ui.responder = [](const std::string& texto, const std::string&) {
        return texto != mensajes::métodos::PreguntaDesembalseRápido;
    };
    Module1 m;
    EstadoForm1 f;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui));
    m.MétodoDeCálculo = 2;
    m.DefiniciónDeParámetrosInstantáneos = 2;

    ASSERT_EQ(EjecutarComando(*BuscarComando("bishop"), m, f, ui), Desenlace::Resultado);
    const double bishop = m.FactorDeSeguridad(m.NúmeroDeIteración);

    ASSERT_EQ(EjecutarComando(*BuscarComando("instantaneos"), m, f, ui), Desenlace::Resultado);
    EXPECT_EQ(m.ParámetrosInstantáneosSN, "S");
    const double instantáneo = m.FactorDeSeguridad(m.NúmeroDeIteración);
    EXPECT_NEAR(instantáneo, bishop, 0.02 * bishop);
    for (int i = 1; i < m.NúmeroLíneasDovelas; ++i) {
        EXPECT_NEAR(m.CohesiónDovela(i), 600, 1e-6) << i;
        EXPECT_NEAR(m.FricciónDovela(i), 20, 1e-9) << i;
    }
}
