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
#include <vector>

#include "InteraccionFija.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "slices/Mensajes.h"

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

// Per-slice strength read from a file and reused with the parameters given on screen (option
// 3) reaches the calculation as the file holds it: a value no stratum could have is refused
// with a message naming the slice, as it is wherever it comes from.
TEST(InstantáneosEnUnaSección, UnaResistenciaImposibleLeídaDeUnArchivoSeRechaza) {
    struct Caso {
        const char* nombre;
        double c, φ;
        std::string mensaje;
    } casos[] = {
        {"cohesión negativa", -1, 20, mensajes::datos::CohesiónNegativaDovela(3)},
        {"fricción negativa", 600, -1, mensajes::datos::FricciónFueraDeRangoDovela(3)},
        {"fricción de 90°", 600, 90, mensajes::datos::FricciónFueraDeRangoDovela(3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::string> mensajes;
        InteracciónFija ui;
        ui.responder = [](const std::string& texto, const std::string&) {
            return texto != mensajes::métodos::PreguntaDesembalseRápido;
        };
        ui.anotar = [&mensajes](const std::string& texto, const std::string&) { mensajes.push_back(texto); };
        Module1 m;
        EstadoForm1 f;
        ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui));
        m.MétodoDeCálculo = 1;
        ASSERT_EQ(EjecutarComando(*BuscarComando("variacional"), m, f, ui), Desenlace::Resultado);
        // Saved in instantaneous mode with option 3 and the third slice's strength changed.
        m.ParámetrosInstantáneos = Verdadero;
        m.ParámetrosInstantáneosSN = "S";
        m.DefiniciónDeParámetrosInstantáneos = 3;
        m.CohesiónDovela(3) = c.c;
        m.FricciónDovela(3) = c.φ;
        const std::string archivo = ContenidoArchivoProyecto(m, f);
        Module1 leído;
        EstadoForm1 fLeído;
        ASSERT_TRUE(LeerProyectoDeTexto(archivo, leído, fLeído));
        ASSERT_EQ(leído.CohesiónDovela(3), c.c);
        ASSERT_EQ(leído.FricciónDovela(3), c.φ);

        const Module1 antes = leído;
        mensajes.clear();
        EXPECT_EQ(EjecutarComando(*BuscarComando("instantaneos"), leído, fLeído, ui), Desenlace::Fallido);
        ASSERT_FALSE(mensajes.empty());
        EXPECT_EQ(mensajes.back(), c.mensaje);
        EXPECT_TRUE(leído == antes);
    }
}
