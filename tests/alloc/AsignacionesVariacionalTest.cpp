// The variational soil iteration dimensions its matrices and work arrays once per command:
// one iteration after another allocates nothing. The counting allocation functions of this
// executable count the calls between two showings of the progress window, which is one whole
// iteration (Jacobian, solve, sums, the entry of the histories and the window's summary).

#include <gtest/gtest.h>

#include <vector>

#include "DovelasDeMano.h"
#include "ContadorAsignaciones.h"
#include "InteraccionFija.h"
#include "variational/SueloVariacional.h"

namespace pendix {
namespace {

class Contar : public prueba::InteracciónFija {
public:
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración&) override {
        marcas.push_back(prueba::AsignacionesHechas());
        return RespuestaIteración::Continuar;
    }
    std::vector<long> marcas;
};

TEST(SueloVariacional, SinAsignacionesEntreIteraciones) {
    Module1 m;
    EstadoForm1 f;
    prueba::DovelasDeMano(m, f, prueba::CírculoBajoTalud(60, 2.0, 0.3));
    m.MultiplicadorLagrange1 = 12, m.MultiplicadorLagrange2 = 18, m.FSInicial = 1.5, m.EsfuerzoInicialCresta = 0;
    Contar ui;
    ui.marcas.reserve(200);
    CorridaVariacional corrida;
    const FinIteraciones r = prueba::ResolverSuelo(m, f, ui, corrida);
    ASSERT_EQ(r.tipo, FinIterativo::Convergido) << r.mensaje;
    ASSERT_GE(ui.marcas.size(), 3u);
    for (std::size_t i = 1; i < ui.marcas.size(); ++i)
        EXPECT_EQ(ui.marcas[i] - ui.marcas[i - 1], 0) << "iteración " << i + 2;
}

}  // namespace
}  // namespace pendix
