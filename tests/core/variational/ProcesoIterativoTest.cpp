// The variational soil computation as the user meets it: the progress window, the stress
// check, the hand-back of corrected stresses, the refusals and the limits.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DovelasDeMano.h"
#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "ComandosPorNombre.h"
#include "methods/MarcoCalculo.h"
#include "methods/Mensajes.h"
#include "project/Numeros.h"
#include "slices/Preparacion.h"
#include "variational/ChequeoEsfuerzos.h"
#include "variational/GaussJordan.h"
#include "variational/Mensajes.h"
#include "variational/SueloVariacional.h"

namespace pendix {
using namespace prueba;
namespace {

using prueba::CírculoBajoTalud;
using prueba::DovelasDeMano;
using prueba::InteracciónGuionada;
using prueba::ResolverSuelo;

// Twenty slices of the circle of centre (12, 18), R = 20, under the 1:1 slope, c = 2, tanφ = 0.5,
// with a water table at y = 6.
void Círculo(Module1& m, EstadoForm1& f, double L1 = 12, double L2 = 18, double FS = 1.5) {
    DovelasDeMano(m, f, CírculoBajoTalud(20, 2.0, 0.5));
    for (int i = 1; i <= 20; ++i) {
        m.PresiónPorosDovela(i) = std::max(0.0, 6 - m.OrdenadaCentroDovela(i));
        f.YFreáticoDovela(i) = std::max(6.0, m.OrdenadaCentroDovela(i));
    }
    m.MultiplicadorLagrange1 = L1;
    m.MultiplicadorLagrange2 = L2;
    m.FSInicial = FS;
    m.EsfuerzoInicialCresta = 0;
}

// Answers every progress window with "go on".
class SiempreContinuar : public InteracciónGuionada {
public:
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración&) override {
        ++ventanas;
        return RespuestaIteración::Continuar;
    }
    int ventanas = 0;
};

// The converged multipliers and factor of safety of the fixture.
struct Solución {
    double L1, L2, FS;
};
Solución Resolver() {
    Module1 m;
    EstadoForm1 f;
    Círculo(m, f);
    SiempreContinuar ui;
    CorridaVariacional r;
    EXPECT_EQ(ResolverSuelo(m, f, ui, r).tipo, FinIterativo::Convergido);
    const int k = r.NúmeroDeIteración;
    return {r.PrimerMultiplicador(k), r.SegundoMultiplicador(k), r.FactorDeSeguridad(k)};
}

struct CasoVentana {
    std::string nombre;
    RespuestaIteración respuesta;
    FinIterativo desenlace;
    bool resultados;     // the run holds the stresses of its last entry
    friend void PrintTo(const CasoVentana& c, std::ostream* os) { *os << c.nombre; }
};

class VentanaDeProgreso : public ::testing::TestWithParam<CasoVentana> {};

// Started from the converged state, the first pass already meets the tolerances; it still
// goes through the progress window, whose answer takes precedence over convergence.
TEST_P(VentanaDeProgreso, LaRespuestaDecideAntesQueLaConvergencia) {
    const CasoVentana& c = GetParam();
    const Solución s = Resolver();
    Module1 m;
    EstadoForm1 f;
    Círculo(m, f, s.L1, s.L2, s.FS);
    InteracciónGuionada ui;
    CorridaVariacional corrida;
    ui.EsperarResultadosIteraciones(c.respuesta, [&](const ResumenIteración& r) {
        // The first window shows entry 2, the one just added.
        EXPECT_EQ(r.material, MaterialVariacional::Suelo);
        EXPECT_EQ(r.NúmeroDeIteración, 2);
        EXPECT_EQ(r.FactorDeSeguridad, corrida.FactorDeSeguridad(2));
        EXPECT_EQ(r.PrimerMultiplicador, corrida.PrimerMultiplicador(2));
        EXPECT_EQ(r.SegundoMultiplicador, corrida.SegundoMultiplicador(2));
        EXPECT_NEAR(r.FactorDeSeguridad, s.FS, 1e-6);
        EXPECT_LE(std::fabs(r.SumaMomentos), 0.009);
        EXPECT_EQ(r.SumaFuerzasHorizontales, corrida.SumaFuerzasHorizontales);
        EXPECT_EQ(r.SumaFuerzasVerticales, corrida.SumaFuerzasVerticales);
    });
    const FinIteraciones r = ResolverSuelo(m, f, ui, corrida);
    EXPECT_EQ(r.tipo, c.desenlace);
    EXPECT_EQ(corrida.NúmeroDeIteración, 2);
    EXPECT_EQ(corrida.FactorDeSeguridad.UBound(), 100);
    if (!c.resultados) {
        EXPECT_TRUE(corrida.esfuerzos.normalTotal.empty());
        return;
    }
    const EsfuerzosBases& e = corrida.esfuerzos;
    ASSERT_EQ(e.normalTotal.size(), 21u);
    double sumaσ = 0, sumaτ = 0, sumaσe = 0;
    for (std::size_t i = 1; i <= 20; ++i) {
        const double σ = e.normalTotal[i], u = m.PresiónPorosDovela(static_cast<int>(i));
        EXPECT_EQ(σ, corrida.SigmaPorIteración(static_cast<int>(i) + 1, 2));
        EXPECT_EQ(e.normalEfectivo[i], σ - u);
        EXPECT_DOUBLE_EQ(e.tangencial[i], ((σ - u) * 0.5 + 2.0) / corrida.FactorDeSeguridad(2));
        sumaσ += σ, sumaτ += e.tangencial[i], sumaσe += e.normalEfectivo[i];
    }
    EXPECT_EQ(e.sumaNormalTotal, sumaσ);
    EXPECT_EQ(e.sumaTangencial, sumaτ);
    EXPECT_EQ(e.sumaNormalEfectivo, sumaσe);
}

INSTANTIATE_TEST_SUITE_P(
    Respuestas, VentanaDeProgreso,
    ::testing::Values(CasoVentana{"es_la_solucion", RespuestaIteración::EsLaSolución, FinIterativo::Aceptado, true},
                      CasoVentana{"salir", RespuestaIteración::Salir, FinIterativo::Abandonado, false},
                      CasoVentana{"no_y_no_converge", RespuestaIteración::Continuar, FinIterativo::Convergido, true}),
    [](const auto& info) { return info.param.nombre; });

TEST(ProcesoIterativoEnSuelos, SinConvergenciaTerminaEnLaEntrada100) {
    // A window that always reports a moment sum out of tolerance: 99 passes fill entries
    // 2..100, then the calculation ends as if the user had left, with a message.
    // The window is read-only; the test reaches the data under it to keep the sum open.
    class MomentoSinCerrar : public SiempreContinuar {
    public:
        explicit MomentoSinCerrar(CorridaVariacional& r) : corrida(r) {}
        RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) override {
            corrida.SumaMomentos = 1.0;
            return SiempreContinuar::MostrarResultadosIteraciones(r);
        }
        CorridaVariacional& corrida;
    };
    Module1 m;
    EstadoForm1 f;
    Círculo(m, f);
    CorridaVariacional corrida;
    MomentoSinCerrar ui(corrida);
    ui.EsperarMensaje(mensajes::variacional::MensajeSinConvergencia, mensajes::variacional::TítuloEnCálculo);
    const FinIteraciones r = ResolverSuelo(m, f, ui, corrida);
    EXPECT_EQ(r.tipo, FinIterativo::Fallido);
    EXPECT_EQ(r.mensaje, mensajes::variacional::MensajeSinConvergencia);
    EXPECT_EQ(ui.ventanas, 99);
    EXPECT_EQ(corrida.NúmeroDeIteración, 100);
    EXPECT_EQ(corrida.FactorDeSeguridad.UBound(), 100);
    EXPECT_TRUE(corrida.esfuerzos.normalTotal.empty());
}

TEST(ProcesoIterativoEnSuelos, FactorNegativoRechazadoSinTocarElProyecto) {
    // The slope mirrored (ground rising towards the smaller abscissas) with φ = 0: the
    // moment of the weight turns the other way and the equilibrium factor of safety is
    // negative, c·R·L/M with M < 0 (−0.62 here).
    Module1 m;
    EstadoForm1 f;
    prueba::Perfil p = CírculoBajoTalud(20, 2.0, 0.0);
    p.falla = [](double x) { return 18 - std::sqrt(400 - (x - 20) * (x - 20)); };
    p.terreno = [](double x) { return prueba::TerrenoTalud(32 - x); };
    p.xCresta = 20 + std::sqrt(76.0);
    p.xPie = 20 - std::sqrt(336.0);
    DovelasDeMano(m, f, p);
    m.MultiplicadorLagrange1 = 20, m.MultiplicadorLagrange2 = 18, m.FSInicial = 1.5;
    // The method itself converges to the negative root; the command refuses it.
    {
        SiempreContinuar ui;
        CorridaVariacional r;
        ASSERT_EQ(ResolverSuelo(m, f, ui, r).tipo, FinIterativo::Convergido);
        EXPECT_NEAR(r.Factor(), -0.62, 0.01);
    }
    prueba::PreparaciónHecha(m, f);
    const Module1 antes = m;
    const EstadoForm1 estadoAntes = f;
    SiempreContinuar ui;
    ui.EsperarPregunta(mensajes::métodos::PreguntaDesembalseRápido, false);
    ui.EsperarPregunta(PreguntaPrimeraVez, false);
    ui.EsperarMensaje(mensajes::métodos::FactorNoPositivo("Leshchinsky and Ching-Chuan Huang"));
    EXPECT_EQ(ProcesoIterativoEnSuelos(m, f, ui), Desenlace::Fallido);
    EXPECT_TRUE(m == antes);
    EXPECT_TRUE(f == estadoAntes);
}

struct CasoRechazo {
    std::string nombre;
    int dovelas;
    int dovelaSinAncho;  // 0: none
    std::string mensaje;
    friend void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }
};

class Rechazos : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(Rechazos, SinTocarLosDatos) {
    const CasoRechazo& c = GetParam();
    Module1 m;
    EstadoForm1 f;
    DovelasDeMano(m, f, CírculoBajoTalud(c.dovelas, 2.0, 0.5));
    if (c.dovelaSinAncho != 0) m.AnchoDovela(c.dovelaSinAncho) = 0;
    m.FSInicial = 1.5;
    InteracciónGuionada ui;
    ui.EsperarMensaje(c.mensaje);
    CorridaVariacional r;
    EXPECT_EQ(ResolverSuelo(m, f, ui, r).tipo, FinIterativo::Fallido);
    EXPECT_EQ(r.NúmeroDeIteración, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Rechazos,
    ::testing::Values(
        CasoRechazo{"tres_dovelas", 3, 0,
                    "El método variacional necesita al menos 4 dovelas y el problema tiene 3. Aumente el número de "
                    "dovelas."},
        CasoRechazo{"dovela_sin_ancho", 8, 7, "La dovela 7 tiene ancho nulo."}),
    [](const auto& info) { return info.param.nombre; });

TEST(ProcesoIterativoEnSuelos, DatosDeDovelaRechazadosNombrandoLaDovela) {
    // A missing array and a value that is not finite are refused by the slice table; a load
    // that is not finite by the system's own check, which names the slice of the section also
    // when the section is computed as its mirror image (slice 2 is then slice 7 of the system).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto cargaInfinita = [inf](Module1& m) {
        m.NúmeroCargasPuntuales = 1;
        for (auto* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy}) a->ReDim(1);
        m.CargaPuntualX(1) = m.AbscisaCentroDovela(2), m.CargaPuntualY(1) = 5, m.CargaPuntualPx(1) = inf;
    };
    struct {
        const char* nombre;
        std::function<void(Module1&, EstadoForm1&)> estropear;
        std::string mensaje;
    } casos[] = {
        {"sin gradientes", [](Module1&, EstadoForm1& f) { f.GradientePresiónPorosDovela.Borrar(); },
         "Faltan datos de la dovela 1 para el cálculo. Prepare de nuevo las dovelas respondiendo Sí a la pregunta "
         "sobre cambios en el problema."},
        {"presión no finita", [nan](Module1& m, EstadoForm1&) { m.PresiónPorosDovela(5) = nan; },
         "La dovela 5 tiene datos que no permiten el cálculo (valores no finitos)."},
        {"carga no finita", [&](Module1& m, EstadoForm1&) { cargaInfinita(m); },
         "La dovela 2 tiene datos que no permiten el cálculo (valores no finitos)."},
        {"carga no finita, sección invertida",
         [&](Module1& m, EstadoForm1& f) {
             cargaInfinita(m);
             f.OrdenadaPrimerPuntoFalla = 0, f.OrdenadaÚltimoPuntoFalla = 10;
         },
         "La dovela 2 tiene datos que no permiten el cálculo (valores no finitos)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        DovelasDeMano(m, f, CírculoBajoTalud(8, 2.0, 0.5));
        m.FSInicial = 1.5;
        c.estropear(m, f);
        InteracciónGuionada ui;
        ui.EsperarMensaje(c.mensaje);
        CorridaVariacional r;
        EXPECT_EQ(ResolverSuelo(m, f, ui, r).tipo, FinIterativo::Fallido);
        EXPECT_EQ(r.NúmeroDeIteración, 0);
    }
}

TEST(ProcesoIterativoEnSuelos, DeterminanteNuloDelSistemaInicial) {
    // FS = 0 and φ = 0 make D = (yo − L2)·FS + (xo − L1)·tanφ = 0 and 2·tanφ = 0: the start
    // matrix is all zeros and its first pivot stops the solver.
    Module1 m;
    EstadoForm1 f;
    DovelasDeMano(m, f, CírculoBajoTalud(6, 2.0, 0.0));
    m.FSInicial = 0;
    InteracciónGuionada ui;
    ui.EsperarMensaje(mensajes::variacional::MensajeDeterminanteNulo, mensajes::variacional::TítuloEnCálculo);
    CorridaVariacional r;
    EXPECT_EQ(ResolverSuelo(m, f, ui, r).tipo, FinIterativo::Fallido);
    EXPECT_EQ(r.NúmeroDeIteración, 1);
    EXPECT_TRUE(r.esfuerzos.normalTotal.empty());
}

// ---------------------------------------------------------------------------------------------
// The stress check and the hand-back.

// Dry circle, c = 0, tanφ = 0.5, started at L1 = 0, L2 = 18, FS = 1.5: the start stresses pass
// (all at or above 0), the first pass leaves the stress of slice 1 at −9.02 and that of slice
// 20 at −0.54, below their limit u − c/tanφ = 0.
void CírculoQueNoChequea(Module1& m, EstadoForm1& f) {
    DovelasDeMano(m, f, CírculoBajoTalud(20, 0.0, 0.5));
    m.MultiplicadorLagrange1 = 0;
    m.MultiplicadorLagrange2 = 18;
    m.FSInicial = 1.5;
}

TEST(ProcesoIterativoEnSuelos, ChequeoFallidoMuestraElDialogoYLaCorreccionSirveALaSiguiente) {
    Module1 m;
    EstadoForm1 f;
    CírculoQueNoChequea(m, f);
    std::vector<double> corregidos;
    CorridaVariacional corrida;
    InteracciónGuionada ui;
    ui.EsperarMensaje(mensajes::variacional::MensajeChequeoIteración, mensajes::variacional::TítuloChequeoIteración);
    ui.EsperarChequeoEsfuerzos([&](const ResumenChequeo& resumen) -> std::optional<std::vector<double>> {
        // The first failing slice in slice order, by slice number.
        EXPECT_EQ(resumen.modo, ModoChequeo::Suelo);
        EXPECT_EQ(resumen.DovelaQueNoChequea, 1);
        EXPECT_FALSE(resumen.SigmaUsuarioAceptado);
        EXPECT_EQ(corrida.NúmeroDeIteración, 2);
        EXPECT_LT(corrida.SigmaPorIteración(2, 2), 0.0);
        if (resumen.filas.size() != 20u) {
            ADD_FAILURE() << resumen.filas.size() << " filas";
            return std::nullopt;
        }
        EXPECT_EQ(resumen.filas[0].actual, corrida.SigmaPorIteración(2, 2));
        EXPECT_EQ(resumen.filas[0].anterior, corrida.SigmaPorIteración(2, 1));
        EXPECT_EQ(resumen.filas[0].mínimo, std::optional<double>(0.0));  // dry, c = 0
        ChequeoEsfuerzos d(resumen, ui);
        d.Llenar();
        d.Comprobar();  // slices 1 and 20 do not pass: the dialog says so
        EXPECT_EQ(d.TextoDelNúmeroDeDovela, "1");
        d.SeleccionarFila(1);
        d.TextoSigma3Actual = "0.5";
        d.Modificar();
        d.SeleccionarFila(20);
        d.TextoSigma3Actual = "0";  // exactly on the limit passes
        d.Modificar();
        EXPECT_TRUE(d.Aceptar());
        for (const FilaSigma& fila : d.Filas) corregidos.push_back(*LeerNúmero(fila.SigAct));
        return d.Respuesta();
    });
    ui.EsperarMensaje(
        "Compare la columna '3' con la '4' para observar en cuales dovelas no le chequea el valor del esfuerzo normal "
        "total, el cual es determinante en la resistencia al esfuerzo de tensión del suelo. Modifique los valores de "
        "la columna '3' si lo desea, tomando en consideración que éstos deben ser mayores que los valores de la "
        "columna '4',  de lo contrario cancele y modifique los multiplicadores de Lagrange, el factor de seguridad y "
        "el sigma inicial en la opción Parámetros Iniciales.",
        "Chequeo de los esfuerzo normal (total) a la SPF.");
    const FinIteraciones r = ResolverSuelo(m, f, ui, corrida);
    EXPECT_EQ(r.tipo, FinIterativo::Fallido);
    ASSERT_EQ(corregidos.size(), 20u);
    EXPECT_EQ(corregidos[0], 0.5);
    EXPECT_EQ(corregidos[19], 0.0);
    // The run hands the corrections back and keeps the failing entry in its histories.
    EXPECT_EQ(corrida.esfuerzosUsuario, std::optional<std::vector<double>>(corregidos));
    EXPECT_EQ(corrida.NúmeroDeIteración, 2);
    EXPECT_TRUE(corrida.esfuerzos.normalTotal.empty());

    // The next run starts from the stresses handed back.
    InteracciónGuionada ui2;
    CorridaVariacional siguiente;
    ui2.EsperarResultadosIteraciones(RespuestaIteración::Salir, [&](const ResumenIteración&) {
        EXPECT_EQ(siguiente.SigmaPorIteración(1, 1), 0.0);  // the crest stress is always the given one
        for (int p = 2; p <= 21; ++p)
            EXPECT_EQ(siguiente.SigmaPorIteración(p, 1), corregidos[static_cast<std::size_t>(p - 2)]) << p;
    });
    EXPECT_EQ(ResolverSuelo(m, f, ui2, siguiente, corrida.esfuerzosUsuario).tipo, FinIterativo::Abandonado);
    EXPECT_TRUE(siguiente.esfuerzosUsuarioUsados);
}

// The command keeps the stresses handed back for its next run, the project otherwise as it was.
TEST(ProcesoIterativoEnSuelos, ElComandoGuardaLosEsfuerzosDevueltosParaLaSiguienteCorrida) {
    Module1 m;
    EstadoForm1 f;
    CírculoQueNoChequea(m, f);
    prueba::PreparaciónHecha(m, f);
    const Module1 antes = m;
    const std::vector<double> corregidos(20, 0.25);
    InteracciónGuionada ui;
    ui.EsperarPregunta(mensajes::métodos::PreguntaDesembalseRápido, false);
    ui.EsperarPregunta(PreguntaPrimeraVez, false);
    ui.EsperarMensaje(mensajes::variacional::MensajeChequeoIteración, mensajes::variacional::TítuloChequeoIteración);
    ui.EsperarChequeoEsfuerzos([&](const ResumenChequeo&) { return std::optional<std::vector<double>>(corregidos); });
    EXPECT_EQ(ProcesoIterativoEnSuelos(m, f, ui), Desenlace::Fallido);
    EXPECT_TRUE(m == antes);
    EXPECT_EQ(f.EsfuerzosUsuario, std::optional<EsfuerzosDelUsuario>(EsfuerzosDelUsuario{"S", 21, corregidos}));
}

struct CasoDevolución {
    std::string nombre;
    std::string tipo;
    int líneas;  // slice boundaries of the run that handed the stresses back
    bool usada;
    friend void PrintTo(const CasoDevolución& c, std::ostream* os) { *os << c.nombre; }
};

class Devolución : public ::testing::TestWithParam<CasoDevolución> {};

// Stresses of −20 at every slice lie below every limit of the fixture (u − c/tanφ = u − 4 ≥ −4):
// taken as the start stresses they fail the start check, otherwise the iteration begins.
TEST_P(Devolución, SoloDelMismoMetodoYDovelas) {
    const CasoDevolución& c = GetParam();
    Module1 m;
    EstadoForm1 f;
    Círculo(m, f);
    prueba::PreparaciónHecha(m, f);
    f.EsfuerzosUsuario = EsfuerzosDelUsuario{c.tipo, static_cast<Entero>(c.líneas), std::vector<double>(20, -20.0)};
    InteracciónGuionada ui;
    ui.EsperarPregunta(mensajes::métodos::PreguntaDesembalseRápido, false);
    ui.EsperarPregunta(PreguntaPrimeraVez, false);
    if (c.usada)
        ui.EsperarMensaje(mensajes::variacional::MensajeChequeoInicial, mensajes::variacional::TítuloChequeoInicial);
    else
        ui.EsperarResultadosIteraciones(RespuestaIteración::Salir);
    EXPECT_EQ(ProcesoIterativoEnSuelos(m, f, ui), c.usada ? Desenlace::Fallido : Desenlace::Abandonado);
    // Whatever happened, the hand-back has had its run.
    EXPECT_FALSE(f.EsfuerzosUsuario.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Devolución,
    ::testing::Values(CasoDevolución{"mismo_metodo_y_dovelas", "S", 21, true},
                      CasoDevolución{"de_la_roca", "R", 21, false},
                      CasoDevolución{"otro_numero_de_dovelas", "S", 25, false}),
    [](const auto& info) { return info.param.nombre; });

TEST(ProcesoIterativoEnSuelos, ParametrosInstantaneosRecalculanLasTangentes) {
    // In instantaneous mode the tangents come from the friction angles, not from what the
    // arrays held: φ = atan(0.5) in degrees gives back 0.5.
    Module1 m;
    EstadoForm1 f;
    Círculo(m, f);
    m.ParámetrosInstantáneosSN = "S";
    const double π = 4 * std::atan(1.0);
    for (int i = 1; i <= 20; ++i) m.FricciónDovela(i) = std::atan(0.5) * 180 / π, m.TangenteFricciónDovela(i) = 0.4;
    InteracciónGuionada ui;
    EXPECT_FALSE(RecalcularTangentesFricción(m, ui).has_value());
    for (int i = 1; i <= 20; ++i) EXPECT_NEAR(m.TangenteFricciónDovela(i), 0.5, 1e-15);
}

// The dry circle with its stresses in another unit (unit weight and cohesion): the same
// problem, so the same iterations to the same factor of safety. Tolerances in ton and ton.m
// stop it in ten thousand times smaller units at its first small sums, far from the answer,
// and in ten thousand times larger units only past the answer, at other rounding.
TEST(ProcesoIterativoEnSuelos, LaMismaIteraciónEnOtraUnidadDeEsfuerzo) {
    const auto calcular = [](double unidad, int& iteraciones) {
        Module1 m;
        EstadoForm1 f;
        DovelasDeMano(m, f, CírculoBajoTalud(20, 2.0 * unidad, 0.5));
        for (int i = 1; i <= 20; ++i) m.PesoUnitarioDovela(i) *= unidad;
        m.MultiplicadorLagrange1 = 12, m.MultiplicadorLagrange2 = 18, m.FSInicial = 1.5;
        prueba::InteracciónFija ui;
        CorridaVariacional corrida;
        const FinIteraciones r = ResolverSuelo(m, f, ui, corrida);
        EXPECT_EQ(r.tipo, FinIterativo::Convergido) << unidad << ": " << r.mensaje;
        iteraciones = corrida.NúmeroDeIteración;
        return corrida.Factor();
    };
    int referencia = 0;
    const double fs = calcular(1, referencia);
    for (const double unidad : {1e-4, 1e4}) {
        int iteraciones = 0;
        EXPECT_NEAR(calcular(unidad, iteraciones), fs, 1e-9 * fs) << unidad;
        EXPECT_EQ(iteraciones, referencia) << unidad;
    }
}

// The same circle cut finer: the method must still converge, and the factor of safety of a
// finer cut may move from the 40-slice value only by the discretisation (well under 1 %).
TEST(ProcesoIterativoEnSuelos, ConvergeConMuchasDovelas) {
    const auto fs = [](int dovelas) {
        Module1 m;
        EstadoForm1 f;
        DovelasDeMano(m, f, CírculoBajoTalud(dovelas, 2.0, 0.5));
        m.MultiplicadorLagrange1 = 12;
        m.MultiplicadorLagrange2 = 18;
        m.FSInicial = 1.5;
        prueba::InteracciónFija ui;
        CorridaVariacional corrida;
        const FinIteraciones r = ResolverSuelo(m, f, ui, corrida);
        EXPECT_EQ(r.tipo, FinIterativo::Convergido) << dovelas << " dovelas: " << r.mensaje;
        return r.tipo == FinIterativo::Convergido ? corrida.Factor() : NAN;
    };
    const double fs40 = fs(40);
    ASSERT_TRUE(std::isfinite(fs40));
    for (const int n : {160, 500, 1000}) EXPECT_NEAR(fs(n), fs40, 0.01 * fs40) << n << " dovelas";
}

}  // namespace
}  // namespace pendix
