// The rules of the thrust-height dialog, played with the scripted user.
#include "methods/AlturasEmpuje.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InteraccionGuionada.h"
#include "methods/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = mensajes::métodos;

namespace {

ResumenAlturasEmpuje Resumen(std::vector<double> alturas, std::string material = "S") {
    ResumenAlturasEmpuje r;
    r.SueloRoca = std::move(material);
    r.NúmeroDeIteración = 7;
    r.FsAnterior = 1.23456;
    r.FsActual = 1.2;
    r.alturas = alturas;
    r.inclinación.assign(alturas.size(), 0.1234567);
    r.inclinación.back() = 0;
    return r;
}

// The two questions on showing, answered No: the dialog stays open for editing.
void SeQueda(InteracciónGuionada& ui) {
    ui.EsperarPregunta(msj::PreguntaEsLaSolución, false).EsperarPregunta(msj::PreguntaSalirDelCálculo, false);
}

}  // namespace

TEST(AlturasEmpuje, FilasYTextosAlMostrarse) {
    InteracciónGuionada ui;
    SeQueda(ui);
    AlturasEmpuje d(Resumen({1.234, 0.5, 0}), ui);
    d.Llenar();
    EXPECT_FALSE(d.Preguntar());
    ASSERT_EQ(d.Filas.size(), 3u);
    EXPECT_EQ(d.Filas[2].Dovela, " 3");
    EXPECT_EQ(d.Filas[0].Inclinación, "0.1235");
    EXPECT_EQ(d.Filas[2].Inclinación, "0.0000");
    EXPECT_EQ(d.Filas[0].Altura, "1.23");
    EXPECT_EQ(d.Filas[0].NuevaAltura, "1.23");
    EXPECT_EQ(d.TextoNúmeroIteración, "7.00");
    EXPECT_EQ(d.TextoFsAnterior, "1.2346");
    EXPECT_EQ(d.TextoFsActual, "1.2000");
    EXPECT_EQ(d.TextoNuevoValorDeht, "");
}

// Each road through the dialog: the answer it hands back and the heights of the next pass.
struct Camino {
    const char* nombre;
    std::string material;
    std::vector<double> alturas;
    std::function<void(InteracciónGuionada&)> guion;     // the user's part in the boxes
    std::function<bool(AlturasEmpuje&)> acciones;       // the user's part in the dialog; true: hidden
    RespuestaIteración respuesta;
    std::vector<double> siguientes;
};

class CaminosAlturasEmpuje : public ::testing::TestWithParam<Camino> {};

TEST_P(CaminosAlturasEmpuje, RespuestaYAlturas) {
    const Camino& c = GetParam();
    InteracciónGuionada ui;
    c.guion(ui);
    AlturasEmpuje d(Resumen(c.alturas, c.material), ui);
    d.Llenar();
    const bool cerradoAlMostrarse = d.Preguntar();
    const bool oculto = cerradoAlMostrarse || c.acciones(d);
    EXPECT_TRUE(oculto);
    EXPECT_EQ(d.Respuesta().respuesta, c.respuesta);
    EXPECT_EQ(d.Respuesta().alturas, c.siguientes);
}

const auto Nada = [](AlturasEmpuje&) { return false; };

INSTANTIATE_TEST_SUITE_P(
    Casos, CaminosAlturasEmpuje,
    ::testing::Values(
        Camino{"EsLaSolucion", "S", {1.234, 0.5},
               [](InteracciónGuionada& ui) { ui.EsperarPregunta(msj::PreguntaEsLaSolución, true); }, Nada,
               RespuestaIteración::EsLaSolución, {1.234, 0.5}},
        Camino{"Salir", "S", {1.234, 0.5},
               [](InteracciónGuionada& ui) {
                   ui.EsperarPregunta(msj::PreguntaEsLaSolución, false).EsperarPregunta(msj::PreguntaSalirDelCálculo, true);
               },
               Nada, RespuestaIteración::Salir, {1.234, 0.5}},
        // Aceptar without edits hands every height back as shown, to two decimals.
        Camino{"AceptarRedondea", "R", {1.234, 0.505, 0.0049}, SeQueda,
               [](AlturasEmpuje& d) { return d.Aceptar(); }, RespuestaIteración::Continuar, {1.23, 0.51, 0.0}},
        Camino{"ModificarYAceptar", "S", {1.234, 0.5, 0}, SeQueda,
               [](AlturasEmpuje& d) {
                   d.SeleccionarFila(2);
                   d.TextoNuevoValorDeht = "2.345";
                   d.Modificar();
                   return d.Aceptar();
               },
               RespuestaIteración::Continuar, {1.23, 2.35, 0.0}},
        Camino{"NoNumericoSeRechaza", "S", {1.2, 0.5},
               [](InteracciónGuionada& ui) {
                   SeQueda(ui);
                   ui.EsperarMensaje(msj::AlturaNoNumérica);
               },
               [](AlturasEmpuje& d) {
                   d.SeleccionarFila(1);
                   d.TextoNuevoValorDeht = "1,5";
                   d.Modificar();
                   return d.Aceptar();
               },
               RespuestaIteración::Continuar, {1.2, 0.5}},
        // Two neighbouring zeros are refused and the dialog stays; one zero alone is accepted.
        Camino{"DosCerosVecinos", "S", {1.2, 0.5, 0},
               [](InteracciónGuionada& ui) {
                   SeQueda(ui);
                   ui.EsperarMensaje(msj::AlturasNulasVecinas, msj::TítuloValoresDeht);
               },
               [](AlturasEmpuje& d) {
                   d.SeleccionarFila(2);
                   d.TextoNuevoValorDeht = "0.004";
                   d.Modificar();
                   if (d.Aceptar()) return true;
                   d.TextoNuevoValorDeht = "0.3";
                   d.Modificar();
                   return d.Aceptar();
               },
               RespuestaIteración::Continuar, {1.2, 0.3, 0.0}},
        // Salir: Yes keeps the dialog open for Aceptar, No hides it with the heights as they were.
        Camino{"SalirSiYLuegoNo", "S", {1.234, 0.5},
               [](InteracciónGuionada& ui) {
                   SeQueda(ui);
                   ui.EsperarPregunta(msj::PreguntaUsarNuevasAlturas, true)
                       .EsperarPregunta(msj::PreguntaUsarNuevasAlturas, false);
               },
               [](AlturasEmpuje& d) {
                   d.SeleccionarFila(1);
                   d.TextoNuevoValorDeht = "3";
                   d.Modificar();
                   return d.Salir() || d.Salir();
               },
               RespuestaIteración::Continuar, {1.234, 0.5}},
        // Without a material code the list is empty and Aceptar hands the heights back unchanged.
        Camino{"SinMaterial", "", {1.234, 0.5}, SeQueda, [](AlturasEmpuje& d) { return d.Aceptar(); },
               RespuestaIteración::Continuar, {1.234, 0.5}}),
    [](const ::testing::TestParamInfo<Camino>& i) { return std::string(i.param.nombre); });
