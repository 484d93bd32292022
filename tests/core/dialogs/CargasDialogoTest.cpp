#include "dialogs/CargasDialogo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "slices/Preparacion.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

const std::string PreguntaArchivar = "No desea archivar las cargas dadas ?";
const std::string AbscisasMal = "El valor de la abscisa inicial tiene que ser menor la abscisa final";

using Filas = std::vector<std::vector<double>>;

EstadoDovelas Preparadas() {
    EstadoDovelas d;
    d.InterseccionesCalculadas = d.AbscisasCambioEstratoOrdenadas = d.DovelasGeneradas = Verdadero;
    d.CotasTerrenoFreáticoCalculadas = d.PropiedadesBaseAsignadas = d.PresionesPorosEstimadas = Verdadero;
    return d;
}

// A saved project with one distributed load from x = 2 to 4 and one point load at x = 3.
Module1 ConCargas() {
    Module1 m;
    m.NúmeroCargasUniformes = 1;
    prueba::Llenar(m.CargaUniformeXo, {2});
    prueba::Llenar(m.CargaUniformeYo, {1});
    prueba::Llenar(m.CargaUniformeXf, {4});
    prueba::Llenar(m.CargaUniformeYf, {1.5});
    prueba::Llenar(m.CargaUniformeQx, {0});
    prueba::Llenar(m.CargaUniformeQy, {7.125});
    m.CargasUniformesDadas = Verdadero;
    m.NúmeroCargasPuntuales = 1;
    prueba::Llenar(m.CargaPuntualX, {3});
    prueba::Llenar(m.CargaPuntualY, {2});
    prueba::Llenar(m.CargaPuntualPx, {-1});
    prueba::Llenar(m.CargaPuntualPy, {5});
    m.CargasPuntualesDadas = Verdadero;
    m.DatosGuardados = Verdadero;
    return m;
}

void Teclear(EditorCargas& e, std::vector<std::string> textos) { e.Textos = std::move(textos); }

// What Aceptar would store now, read back from the project data row by row in the list's
// order: nothing when it would store nothing, which it does while no change is pending. Run on
// a copy, so that the dialog stays as it is.
std::optional<Filas> Guardaría(const EditorCargas& e) {
    EditorCargas copia = e;
    Module1 m;
    EstadoDovelas d;
    if (!copia.Aceptar_Click(m, d)) return std::nullopt;
    Filas filas;
    for (int k = 1; k <= m.NúmeroCargasUniformes; ++k)
        filas.push_back({m.CargaUniformeXo(k), m.CargaUniformeYo(k), m.CargaUniformeXf(k), m.CargaUniformeYf(k),
                         m.CargaUniformeQx(k), m.CargaUniformeQy(k)});
    for (int k = 1; k <= m.NúmeroCargasPuntuales; ++k)
        filas.push_back({m.CargaPuntualX(k), m.CargaPuntualY(k), m.CargaPuntualPx(k), m.CargaPuntualPy(k)});
    return filas;
}

struct CasoNúmeros {
    const char* nombre;
    bool distribuidas;
    std::vector<std::string> textos;
    std::string mensaje;
};

class CajaSinNúmero : public ::testing::TestWithParam<CasoNúmeros> {};

}  // namespace

// The boxes are checked in column order: the first one that holds no number speaks,
// whatever the boxes after it hold.
TEST_P(CajaSinNúmero, RechazaConElMensajeDeLaPrimera) {
    const CasoNúmeros& c = GetParam();
    CargasDistribuidas distribuidas;
    CargasLineales lineales;
    EditorCargas& e = c.distribuidas ? static_cast<EditorCargas&>(distribuidas) : lineales;
    e.Form_Activate(Module1{});
    EXPECT_EQ(e.Textos, std::vector<std::string>(c.textos.size(), " "));
    Teclear(e, c.textos);
    InteracciónGuionada ui;
    ui.EsperarMensaje(c.mensaje);
    EXPECT_FALSE(e.Agregar_Click(ui));
    EXPECT_TRUE(e.Lista().empty());
    EXPECT_EQ(Guardaría(e), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cargas, CajaSinNúmero,
    ::testing::Values(
        CasoNúmeros{"XoEnBlanco", true, {" ", " ", " ", " ", " ", " "}, "Debe introducir un número para la abscisa inicial"},
        CasoNúmeros{"Yo", true, {"1", "y", "0", "x", "", ""}, "Debe introducir un número para la ordenada inicial"},
        // Even with xf below xo: the numbers are checked before the range.
        CasoNúmeros{"Xf", true, {"1", "2", "3,5", "", "", ""}, "Debe introducir un número para la abscisa final"},
        CasoNúmeros{"Yf", true, {"1", "2", "0", "", "", ""}, "Debe introducir un número para la ordenada final"},
        CasoNúmeros{"Qx", true, {"1", "2", "3", "4", "a", ""},
                    "Debe introducir un número para la carga 'qx'. Si no existe el valor es cero"},
        CasoNúmeros{"Qy", true, {"1", "2", "3", "4", "0", " "},
                    "Debe introducir un número para la carga 'qy'. Si no existe el valor es cero"},
        CasoNúmeros{"X", false, {"", "", "", ""}, "Debe introducir un número para la abscisa de aplicación de la carga puntual"},
        CasoNúmeros{"Y", false, {"1", "1e", "", ""},
                    "Debe introducir un número para la ordenada de aplicación de la carga puntual"},
        CasoNúmeros{"Px", false, {"1", "2", "-", ""},
                    "Debe introducir un número para la carga puntual aplicada en dirección de las abscisas"},
        CasoNúmeros{"Py", false, {"1", "2", "3", "4 4"},
                    "Debe introducir un número para la carga puntual aplicada en dirección de las ordenadas"}),
    [](const ::testing::TestParamInfo<CasoNúmeros>& i) { return std::string(i.param.nombre); });

TEST(Cargas, OrdenDescendenteDeXoYAbscisasCrecientes) {
    CargasDistribuidas e;
    e.Form_Activate(Module1{});
    InteracciónGuionada ui;
    // xo = xf and xo > xf are refused; yo > yf is accepted.
    for (const char* xf : {"5", "4.99"}) {
        Teclear(e, {"5", "0", xf, "0", "0", "1"});
        ui.EsperarMensaje(AbscisasMal);
        EXPECT_FALSE(e.Agregar_Click(ui));
    }
    EXPECT_EQ(Guardaría(e), std::nullopt);
    // Keys 5, 10, 7, 7 (told apart by yo): the later 7 goes before the earlier one.
    for (auto [xo, yo] : {std::pair{"5", "1"}, {"10", "2"}, {"7", "3"}, {"7", "4"}}) {
        Teclear(e, {xo, yo, "20", "0", "0", "1"});
        ASSERT_TRUE(e.Agregar_Click(ui));
    }
    const std::optional<Filas> filas = Guardaría(e);
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->size(), 4u);
    std::vector<std::pair<double, double>> claves;
    for (const auto& f : *filas) claves.push_back({f[0], f[1]});
    EXPECT_EQ(claves, (std::vector<std::pair<double, double>>{{10, 2}, {7, 4}, {7, 3}, {5, 1}}));
}

TEST(Cargas, LaCeldaRedondeaYElClicDevuelveLoTecleado) {
    CargasLineales e;
    e.Form_Activate(Module1{});
    InteracciónGuionada ui;
    Teclear(e, {"1.234", "-0.001", "1.5", "1e-05"});
    ASSERT_TRUE(e.Agregar_Click(ui));
    EXPECT_EQ(e.Lista(), (std::vector<std::vector<std::string>>{{"1.23", "0.00", "1.50", "0.00"}}));
    Teclear(e, {"", "", "", ""});
    e.Lista_Click({});  // no row selected: nothing
    EXPECT_EQ(e.Textos, (std::vector<std::string>{"", "", "", ""}));
    e.Lista_Click({1});
    EXPECT_EQ(e.Textos, (std::vector<std::string>{"1.234", "-0.001", "1.5", "1e-05"}));
    EXPECT_EQ(Guardaría(e), (Filas{{1.234, -0.001, 1.5, 1e-05}}));
}

TEST(Cargas, ModificarRechazadoConservaLaFilaYAceptadoLaReordena) {
    Module1 m = ConCargas();
    CargasDistribuidas e;
    e.Form_Activate(m);
    InteracciónGuionada ui;
    Teclear(e, {"8", "0", "9", "0", "1", "0"});
    ASSERT_TRUE(e.Agregar_Click(ui));
    EXPECT_FALSE(e.Modificar_Click(ui));  // no row clicked yet
    e.Lista_Click({2});                   // the load from 2 to 4
    EXPECT_EQ(e.Textos, (std::vector<std::string>{"2", "1", "4", "1.5", "0", "7.125"}));
    e.Textos[2] = "1";
    ui.EsperarMensaje(AbscisasMal);
    EXPECT_FALSE(e.Modificar_Click(ui));
    EXPECT_EQ(Guardaría(e), (Filas{{8, 0, 9, 0, 1, 0}, {2, 1, 4, 1.5, 0, 7.125}}));
    EXPECT_TRUE(e.ClicEnFila());
    // Moved to x = 12 it goes first.
    e.Textos = {"12", "1", "14", "1.5", "0", "7.125"};
    EXPECT_TRUE(e.Modificar_Click(ui));
    EXPECT_EQ(Guardaría(e), (Filas{{12, 1, 14, 1.5, 0, 7.125}, {8, 0, 9, 0, 1, 0}}));
    EXPECT_FALSE(e.ClicEnFila());
}

TEST(Cargas, AceptarSoloConCambiosYGuardaTambiénCeroCargas) {
    Module1 m = ConCargas();
    EstadoDovelas d = Preparadas();
    const Module1 antes = m;
    CargasLineales e;
    InteracciónGuionada ui;

    // Right after opening OK does nothing, and the dialog stays open.
    e.Form_Activate(m);
    EXPECT_EQ(e.Lista(), (std::vector<std::vector<std::string>>{{"3.00", "2.00", "-1.00", "5.00"}}));
    EXPECT_FALSE(e.Aceptar_Click(m, d));
    EXPECT_TRUE(m == antes);
    EXPECT_EQ(d, Preparadas());

    // Deleting the only load and accepting stores zero loads.
    e.Borrar_Click({1});
    EXPECT_EQ(Guardaría(e), Filas{});
    EXPECT_TRUE(m == antes);  // nothing before OK
    EXPECT_TRUE(e.Aceptar_Click(m, d));
    EXPECT_EQ(m.NúmeroCargasPuntuales, 0);
    EXPECT_EQ(m.CargasPuntualesDadas, Verdadero);
    EXPECT_EQ(m.CargaPuntualPy.UBound(), 0);
    EXPECT_EQ(m.DatosGuardados, Falso);
    EXPECT_EQ(d, EstadoDovelas{});
    EXPECT_EQ(Guardaría(e), std::nullopt);
    // The distributed loads are another dialog's.
    EXPECT_EQ(m.NúmeroCargasUniformes, 1);
    EXPECT_EQ(m.CargaUniformeQy(1), 7.125);

    // Two loads typed and stored at full precision, in the order of the list.
    e.Form_Activate(m);
    for (auto x : {"0.1", "30.123456789"}) {
        Teclear(e, {x, "2", "3", "-4"});
        ASSERT_TRUE(e.Agregar_Click(ui));
    }
    EXPECT_TRUE(e.Aceptar_Click(m, d));
    EXPECT_EQ(m.NúmeroCargasPuntuales, 2);
    EXPECT_EQ(m.CargaPuntualX(1), 30.123456789);
    EXPECT_EQ(m.CargaPuntualX(2), 0.1);
    EXPECT_EQ(m.CargaPuntualPy(2), -4);
}

TEST(Cargas, CancelarConCambiosPregunta) {
    Module1 m = ConCargas();
    const Module1 antes = m;
    CargasDistribuidas e;
    InteracciónGuionada ui;

    // Without changes it closes at once.
    e.Form_Activate(m);
    EXPECT_TRUE(e.Cancelar_Click(ui));

    e.Form_Activate(m);
    e.Borrar_Click({1});
    ui.EsperarPregunta(PreguntaArchivar, true);  // Yes: the dialog stays open as it was
    EXPECT_FALSE(e.Cancelar_Click(ui));
    EXPECT_EQ(Guardaría(e), Filas{});
    ui.EsperarPregunta(PreguntaArchivar, false);  // No: closes, the loads stay as they were
    EXPECT_TRUE(e.Cancelar_Click(ui));
    EXPECT_TRUE(m == antes);

    // The abandoned change is gone: reopened, OK does nothing and Salir does not ask.
    e.Form_Activate(m);
    EXPECT_EQ(e.Lista().size(), 1u);
    EXPECT_EQ(Guardaría(e), std::nullopt);
    EstadoDovelas d = Preparadas();
    EXPECT_FALSE(e.Aceptar_Click(m, d));
    EXPECT_TRUE(e.Cancelar_Click(ui));
    EXPECT_TRUE(m == antes);
}

TEST(Cargas, FavorLeer) {
    InteracciónGuionada ui;
    ui.EsperarMensaje(
          "'qx' es positiva cuando aplique compresión al talud. Esta dirigida en dirección horizontal (eje de las "
          "abscisas).")
        .EsperarMensaje(
            "'qy' es positiva cuando aplique compresión al talud. Esta dirigida en dirección vertical  (eje de las "
            "ordenadas).")
        .EsperarMensaje("'Px' es positiva cuando aplica compresión al talud y esta dirigida en dirección de las abscisas.")
        .EsperarMensaje("'Py' es positiva cuando aplica compresión al talud y está dirigida en la dirección de la "
                        "gravedad (eje de las ordenadas).");
    CargasDistribuidas().FavorLeer_Click(ui);
    CargasLineales().FavorLeer_Click(ui);
}

// The loads as a user gives them: typed in both dialogs on the published circle of Fredlund
// and Krahn (dry, crest at y = 60 from x = 120, the circle reaching it at x ≈ 134.2), saved and
// opened again, and deleted. A surcharge on the crest inside the sliding mass adds driving
// moment, so Bishop's factor of safety falls; without the loads it is what it was.
TEST(Cargas, DelDiálogoAlArchivoYAlFactorDeSeguridad) {
    Module1 m;
    EstadoForm1 f;
    bool preguntóPrimeraVez = false;
    prueba::InteracciónFija ui;
    ui.responder = [&](const std::string& texto, const std::string&) {
        if (texto == PreguntaPrimeraVez) preguntóPrimeraVez = true;
        return texto != mensajes::métodos::PreguntaDesembalseRápido && texto != PreguntaPrimeraVez;
    };
    ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui));
    const ComandoCálculo* bishop = BuscarComando("bishop");
    auto fs = [&] {
        EXPECT_EQ(EjecutarComando(*bishop, m, f, ui), Desenlace::Resultado);
        return m.FactorDeSeguridad(m.NúmeroDeIteración);
    };
    const double sinCargas = fs();

    CargasDistribuidas distribuidas;
    distribuidas.Form_Activate(m);
    Teclear(distribuidas, {"122", "60", "130", "60", "0", "500"});
    ASSERT_TRUE(distribuidas.Agregar_Click(ui));
    ASSERT_TRUE(distribuidas.Aceptar_Click(m, f));
    CargasLineales lineales;
    lineales.Form_Activate(m);
    Teclear(lineales, {"125", "60", "0", "5000"});
    ASSERT_TRUE(lineales.Agregar_Click(ui));
    ASSERT_TRUE(lineales.Aceptar_Click(m, f));

    // A name of this process's own: the test programs of other build trees may run at once.
    const std::string archivo = ::testing::TempDir() + "cargas_dialogo_" + std::to_string(getpid()) + ".cod";
    ASSERT_TRUE(GuardarArchivoProyecto(m, f, archivo).correcto);
    Module1 abierto;
    EstadoForm1 fa;
    ASSERT_TRUE(LeerArchivoProyecto(abierto, fa, archivo, ui));
    distribuidas.Form_Activate(abierto);
    lineales.Form_Activate(abierto);
    EXPECT_EQ(distribuidas.Lista(), (std::vector<std::vector<std::string>>{{"122.00", "60.00", "130.00", "60.00", "0.00", "500.00"}}));
    EXPECT_EQ(lineales.Lista(), (std::vector<std::vector<std::string>>{{"125.00", "60.00", "0.00", "5000.00"}}));
    m = abierto;
    f = fa;

    preguntóPrimeraVez = false;
    const double conCargas = fs();
    EXPECT_LT(conCargas, sinCargas - 0.01);
    EXPECT_FALSE(preguntóPrimeraVez);  // the file opened: the slices are cut again

    // Deleted in their dialogs, the loads no longer act, without being asked about changes.
    lineales.Borrar_Click({1});
    ASSERT_TRUE(lineales.Aceptar_Click(m, f));
    distribuidas.Form_Activate(m);
    distribuidas.Borrar_Click({1});
    ASSERT_TRUE(distribuidas.Aceptar_Click(m, f));
    preguntóPrimeraVez = false;
    EXPECT_NEAR(fs(), sinCargas, 1e-9);
    EXPECT_FALSE(preguntóPrimeraVez);
    std::remove(archivo.c_str());
}
