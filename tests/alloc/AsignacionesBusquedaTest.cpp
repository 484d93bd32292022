// The radius search repeats the preparation and the Bishop iteration for every trial radius:
// after the first trial surface it must reuse what it allocated. The counting allocation
// functions of this executable count the calls, so the test sees every allocation made
// between the start and the end of each trial.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContadorAsignaciones.h"
#include "InteraccionFija.h"
#include "ComandosPorNombre.h"
#include "methods/Bishop.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "commands/NuevoProyecto.h"

namespace pendix {
using namespace prueba;
namespace {

// The zeros below mean something only if the counter sees the allocations.
TEST(ContadorAsignaciones, CuentaCadaAsignación) {
    const long antes = prueba::AsignacionesHechas();
    std::vector<double> v(100);
    std::string texto(100, 'x');
    EXPECT_EQ(prueba::AsignacionesHechas() - antes, 2);
    EXPECT_EQ(v.size() + texto.size(), 200u);
}

TEST(BúsquedaRadio, SinAsignacionesTrasLaPrimeraSuperficie) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    prueba::InteracciónFija ui;
    ui.responder = [](const std::string& texto, const std::string&) {
        return texto != mensajes::métodos::PreguntaDesembalseRápido;
    };
    ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui));
    m.MétodoDeCálculo = 2;
    m.VaríaElRadio = Verdadero;
    m.VaríaElRadioSN = "S";
    std::vector<long> porSuperficie;
    porSuperficie.reserve(1000);
    const EvaluarRadio contar = [&](Module1& mm, EstadoDovelas& ff, Interacción& cadena, Interacción& u, TablaDovelas& t,
                                    ResultadoDovelas& r) {
        const long antes = prueba::AsignacionesHechas();
        const Fin fin = EvaluarRadioConCadena(mm, ff, cadena, u, t, r);
        porSuperficie.push_back(prueba::AsignacionesHechas() - antes);
        return fin;
    };
    ASSERT_EQ(MétodoBishop(m, f, ui, contar), Desenlace::Resultado);
    ASSERT_GE(porSuperficie.size(), 3u);
    for (std::size_t i = 1; i < porSuperficie.size(); ++i)
        EXPECT_EQ(porSuperficie[i], 0) << "superficie " << i + 1 << " de " << porSuperficie.size();
}

}  // namespace
}  // namespace pendix
