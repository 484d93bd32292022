// The main-window commands that commit the editor's working copy before a window or the report
// reads the geometry: each is a transaction of its own.

#include "commands/ComandosVentana.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "InteraccionGuionada.h"
#include "commands/AbrirGuardar.h"
#include "commands/NuevoProyecto.h"
#include "results/Mensajes.h"

namespace pendix {
namespace {

struct Caso {
    const char* nombre;
    std::function<void(Module1&, EstadoForm1&, Interacción&)> comando;
};

// A fault half-way through the commit (a point count the working copy does not hold, which only
// a bug could leave) after the slope was re-dimensioned for it: the project data, the slice
// state and the working copy stay as they were, whichever command committed.
TEST(ComandosVentana, UnFalloAlConfirmarElEditorDejaTodoComoEstaba) {
    const Caso casos[] = {
        {"resultados", [](Module1& m, EstadoForm1& f,
                          Interacción& ui) { PuedeMostrarResultados(m, f, MaterialResultados::Suelo, ui); }},
        {"geometría", [](Module1& m, EstadoForm1& f, Interacción&) { PrepararGráficoGeometría(m, f); }},
        {"informe", [](Module1& m, EstadoForm1& f, Interacción&) { PrepararInforme(m, f); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        NuevoProyecto(m, f);
        prueba::InteracciónGuionada ui;
        ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_EXAMPLES) + "/talud_homogeneo_circulo.cod", ui));
        ASSERT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
        ASSERT_GE(f.NúmeroPuntosEditor, 2);
        f.NúmeroPuntosEditor = static_cast<Entero>(f.XEditor.UBound() + 1);
        const Module1 antes = m;
        const EstadoForm1 estadoAntes = f;

        EXPECT_THROW(c.comando(m, f, ui), ErrorDeArreglo);
        EXPECT_TRUE(m == antes);
        EXPECT_TRUE(f == estadoAntes);
    }
}

// Without a fault the commit stands: the result tables of a calculated soil project open on the
// points the user typed, and those of the other material are refused with their message.
TEST(ComandosVentana, LosResultadosVenLoQueMuestraElEditor) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    prueba::InteracciónGuionada ui;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui));
    ASSERT_EQ(m.SueloRoca, "S");
    ASSERT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
    f.YEditor(1) += 0.5;
    const double y1 = f.YEditor(1);
    EXPECT_TRUE(PuedeMostrarResultados(m, f, MaterialResultados::Suelo, ui));
    EXPECT_EQ(m.YTalud(1), y1);

    ui.EsperarMensaje(mensajes::resultados::SeleccionóSuelos, mensajes::resultados::TítuloSóloRoca);
    EXPECT_FALSE(PuedeMostrarResultados(m, f, MaterialResultados::Roca, ui));
}

}  // namespace
}  // namespace pendix
