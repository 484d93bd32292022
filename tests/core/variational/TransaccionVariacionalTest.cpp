// The variational soil command leaves the project and the slice state as they were whenever
// it ends without a result, by return or by an exception from inside the calculation.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "InteraccionFija.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "commands/EstadoForm1.h"
#include "ComandosPorNombre.h"

namespace pendix {
using namespace prueba;
namespace {

// No rapid drawdown, Yes to everything else; the progress window of the given iteration
// throws as an internal fault would, or answers "leave".
struct Usuario : prueba::InteracciónFija {
    int ventana = 0;
    int ventanaQueFalla = 0;
    bool lanzar = true;
    Usuario() {
        responder = [](const std::string& texto, const std::string&) {
            return texto != mensajes::métodos::PreguntaDesembalseRápido;
        };
    }
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) override {
        if (++ventana < ventanaQueFalla) return InteracciónFija::MostrarResultadosIteraciones(r);
        if (lanzar) throw std::logic_error("fallo interno");
        return RespuestaIteración::Salir;
    }
};

struct CasoTransacción {
    std::string nombre;
    int ventanaQueFalla;
    bool lanzar;
};

class TransacciónVariacional : public ::testing::TestWithParam<CasoTransacción> {};

TEST_P(TransacciónVariacional, SinResultadoElProyectoYLasDovelasQuedanComoEstaban) {
    const CasoTransacción& c = GetParam();
    Module1 m;
    EstadoForm1 f;
    {
        prueba::InteracciónFija lector;
        ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", lector));
    }
    const Module1 antes = m;
    const EstadoDovelas dovelasAntes = f;
    Usuario ui;
    ui.ventanaQueFalla = c.ventanaQueFalla;
    ui.lanzar = c.lanzar;
    if (c.lanzar) EXPECT_THROW(ProcesoIterativoEnSuelos(m, f, ui), std::logic_error);
    else EXPECT_EQ(ProcesoIterativoEnSuelos(m, f, ui), Desenlace::Abandonado);
    EXPECT_EQ(ui.ventana, c.ventanaQueFalla);  // the calculation had begun
    EXPECT_TRUE(m == antes);
    EXPECT_TRUE(static_cast<const EstadoDovelas&>(f) == dovelasAntes);
}

INSTANTIATE_TEST_SUITE_P(Casos, TransacciónVariacional,
                         ::testing::Values(CasoTransacción{"excepcion_en_la_primera_ventana", 1, true},
                                           CasoTransacción{"excepcion_en_la_tercera_ventana", 3, true},
                                           CasoTransacción{"salir_en_la_segunda_ventana", 2, false}),
                         [](const auto& info) { return info.param.nombre; });

}  // namespace
}  // namespace pendix
