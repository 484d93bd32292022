// The variational soil computation as the user meets it: the progress window, the stress
// check, the hand-back of corrected stresses, the refusals and the limits.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "variational/Mensajes.h"
#include "DovelasDeMano.h"
#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "project/Numeros.h"
#include "variational/ChequeoEsfuerzos.h"
#include "variational/GaussJordan.h"
#include "variational/SueloVariacional.h"

namespace pendix {
namespace {

using prueba::CírculoBajoTalud;
using prueba::DovelasDeMano;
using prueba::InteracciónGuionada;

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
    ui.EsperarMensaje(mensajes::variacional::MensajeFinalVariacionalSuelos);
    EXPECT_EQ(ProcesoIterativoEnSuelosCálculo(m, f, ui).tipo, FinIterativo::Convergido);
    const int k = m.NúmeroDeIteración;
    return {m.PrimerMultiplicador(k), m.SegundoMultiplicador(k), m.FactorDeSeguridad(k)};
}

struct CasoVentana {
    std::string nombre;
    RespuestaIteración respuesta;
    FinIterativo desenlace;
    bool resultados;     // results stored and the project marked as calculated
    bool mensajeFinal;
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
    ui.EsperarResultadosIteraciones(c.respuesta, [&](const ResumenIteración& r) {
        // The first window shows entry 2, the one just added.
        EXPECT_EQ(r.material, MaterialVariacional::Suelo);
        EXPECT_EQ(r.NúmeroDeIteración, 2);
        EXPECT_EQ(r.FactorDeSeguridad, m.FactorDeSeguridad(2));
        EXPECT_EQ(r.PrimerMultiplicador, m.PrimerMultiplicador(2));
        EXPECT_EQ(r.SegundoMultiplicador, m.SegundoMultiplicador(2));
        EXPECT_NEAR(r.FactorDeSeguridad, s.FS, 1e-6);
        EXPECT_LE(std::fabs(r.SumaMomentos), 0.009);
        EXPECT_EQ(r.SumaFuerzasHorizontales, m.SumaFuerzasHorizontales);
        EXPECT_EQ(r.SumaFuerzasVerticales, m.SumaFuerzasVerticales);
    });
    if (c.mensajeFinal) ui.EsperarMensaje(mensajes::variacional::MensajeFinalVariacionalSuelos);
    const FinIteraciones r = ProcesoIterativoEnSuelosCálculo(m, f, ui);
    EXPECT_EQ(r.tipo, c.desenlace);
    EXPECT_EQ(m.NúmeroDeIteración, 2);
    EXPECT_EQ(m.CálculoRealizado, ABandera(c.resultados));
    EXPECT_EQ(m.EsLaSolución, ABandera(c.respuesta == RespuestaIteración::EsLaSolución));
    EXPECT_EQ(m.SalirDelCálculo, ABandera(c.respuesta == RespuestaIteración::Salir));
    // Every ending frees the stress history; the factor-of-safety history keeps entry 2.
    EXPECT_FALSE(m.SigmaPorIteración.Dimensionado());
    EXPECT_EQ(m.FactorDeSeguridad.UBound(), 100);
    double sumaσ = 0, sumaτ = 0, sumaσe = 0;
    for (int i = 1; i <= 20; ++i) {
        if (!c.resultados) {
            EXPECT_EQ(m.EsfuerzoNormalTotal(i), 0.0);
            continue;
        }
        const double σ = m.EsfuerzoNormalTotal(i), u = m.PresiónPorosDovela(i);
        EXPECT_EQ(m.EsfuerzoNormalEfectivo(i), σ - u);
        EXPECT_DOUBLE_EQ(m.EsfuerzoTangencialMovilizado(i), ((σ - u) * 0.5 + 2.0) / m.FactorDeSeguridad(2));
        sumaσ += σ, sumaτ += m.EsfuerzoTangencialMovilizado(i), sumaσe += m.EsfuerzoNormalEfectivo(i);
    }
    EXPECT_EQ(m.SumaEsfuerzosNormalesTotales, sumaσ);
    EXPECT_EQ(m.SumaEsfuerzosTangenciales, sumaτ);
    EXPECT_EQ(m.SumaEsfuerzosNormalesEfectivos, sumaσe);
}

INSTANTIATE_TEST_SUITE_P(
    Respuestas, VentanaDeProgreso,
    ::testing::Values(CasoVentana{"es_la_solucion", RespuestaIteración::EsLaSolución, FinIterativo::Aceptado, true, false},
                      CasoVentana{"salir", RespuestaIteración::Salir, FinIterativo::Abandonado, false, false},
                      CasoVentana{"no_y_no_converge", RespuestaIteración::Continuar, FinIterativo::Convergido, true, true}),
    [](const auto& info) { return info.param.nombre; });

TEST(ProcesoIterativoEnSuelos, SinConvergenciaTerminaEnLaEntrada100) {
    // A window that always reports a moment sum out of tolerance: 99 passes fill entries
    // 2..100, then the calculation ends as if the user had left, with a message.
    // The window is read-only; the test reaches the data under it to keep the sum open.
    class MomentoSinCerrar : public SiempreContinuar {
    public:
        explicit MomentoSinCerrar(Module1& datos) : m(datos) {}
        RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) override {
            m.SumaMomentos = 1.0;
            return SiempreContinuar::MostrarResultadosIteraciones(r);
        }
        Module1& m;
    };
    Module1 m;
    EstadoForm1 f;
    Círculo(m, f);
    MomentoSinCerrar ui(m);
    ui.EsperarMensaje(mensajes::variacional::MensajeSinConvergencia, mensajes::variacional::TítuloEnCálculo);
    const FinIteraciones r = ProcesoIterativoEnSuelosCálculo(m, f, ui);
    EXPECT_EQ(r.tipo, FinIterativo::Fallido);
    EXPECT_EQ(r.mensaje, mensajes::variacional::MensajeSinConvergencia);
    EXPECT_EQ(ui.ventanas, 99);
    EXPECT_EQ(m.NúmeroDeIteración, 100);
    EXPECT_EQ(m.FactorDeSeguridad.UBound(), 100);
    EXPECT_FALSE(m.SigmaPorIteración.Dimensionado());
    EXPECT_EQ(m.CálculoRealizado, Falso);
}

TEST(ProcesoIterativoEnSuelos, FactorNoPositivoNoGuardaResultados) {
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
    class AnotarMensajes : public SiempreContinuar {
    public:
        void Mensaje(const std::string& texto, const std::string& título) override {
            mensajes.push_back({"Mensaje", texto, título});
        }
        std::vector<prueba::Llamada> mensajes;
    } ui;
    const FinIteraciones r = ProcesoIterativoEnSuelosCálculo(m, f, ui);
    ASSERT_EQ(r.tipo, FinIterativo::Fallido);
    EXPECT_NE(r.mensaje.find("no es positivo (-0.6"), std::string::npos) << r.mensaje;
    ASSERT_EQ(ui.mensajes.size(), 1u);
    EXPECT_EQ(ui.mensajes[0].texto, r.mensaje);
    EXPECT_EQ(ui.mensajes[0].título, mensajes::variacional::TítuloEnCálculo);
    EXPECT_EQ(m.CálculoRealizado, Falso);
    EXPECT_EQ(m.EsfuerzoNormalTotal(1), 0.0);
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
    EXPECT_EQ(ProcesoIterativoEnSuelosCálculo(m, f, ui).tipo, FinIterativo::Fallido);
    EXPECT_FALSE(m.FactorDeSeguridad.Dimensionado());
    EXPECT_FALSE(m.SigmaPorIteración.Dimensionado());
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
        EXPECT_EQ(ProcesoIterativoEnSuelosCálculo(m, f, ui).tipo, FinIterativo::Fallido);
        EXPECT_FALSE(m.SigmaPorIteración.Dimensionado());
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
    EXPECT_EQ(ProcesoIterativoEnSuelosCálculo(m, f, ui).tipo, FinIterativo::Fallido);
    EXPECT_EQ(m.NúmeroDeIteración, 1);
    EXPECT_EQ(m.CálculoRealizado, Falso);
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
    InteracciónGuionada ui;
    ui.EsperarMensaje(mensajes::variacional::MensajeChequeoIteración, mensajes::variacional::TítuloChequeoIteración);
    ui.EsperarChequeoEsfuerzos([&](const ResumenChequeo& resumen) -> std::optional<std::vector<double>> {
        // The first failing slice in slice order, by slice number.
        EXPECT_EQ(resumen.modo, ModoChequeo::Suelo);
        EXPECT_EQ(resumen.DovelaQueNoChequea, 1);
        EXPECT_FALSE(resumen.SigmaUsuarioAceptado);
        EXPECT_EQ(m.NúmeroDeIteración, 2);
        EXPECT_LT(m.SigmaPorIteración(2, 2), 0.0);
        if (resumen.filas.size() != 20u) {
            ADD_FAILURE() << resumen.filas.size() << " filas";
            return std::nullopt;
        }
        EXPECT_EQ(resumen.filas[0].actual, m.SigmaPorIteración(2, 2));
        EXPECT_EQ(resumen.filas[0].anterior, m.SigmaPorIteración(2, 1));
        EXPECT_EQ(resumen.filas[0].mínimo, std::optional<double>(0.0));  // dry, c = 0
        ChequeoEsfuerzos d(resumen, ui);
        d.Activar();  // slices 1 and 20 do not pass: the dialog says so
        EXPECT_EQ(d.TextoDelNúmeroDeDovela, "1");
        d.SeleccionarFila(1);
        d.TextoSigma3Actual = "0.5";
        d.Modificar();
        d.SeleccionarFila(20);
        d.TextoSigma3Actual = "0";  // exactly on the limit passes
        d.Modificar();
        EXPECT_TRUE(d.Aceptar());
        // Nothing reaches the project data before the dialog returns.
        EXPECT_EQ(m.SigmaUsuarioAceptado, Falso);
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
    const FinIteraciones r = ProcesoIterativoEnSuelosCálculo(m, f, ui);
    EXPECT_EQ(r.tipo, FinIterativo::Fallido);
    EXPECT_EQ(m.SigmaUsuarioAceptado, Verdadero);
    ASSERT_EQ(corregidos.size(), 20u);
    EXPECT_EQ(corregidos[0], 0.5);
    EXPECT_EQ(corregidos[19], 0.0);
    // The histories keep the failing entry; nothing else changed.
    EXPECT_TRUE(m.SigmaPorIteración.Dimensionado());
    EXPECT_EQ(m.CálculoRealizado, Falso);

    // The next run starts from the stresses handed back and clears the flag.
    InteracciónGuionada ui2;
    ui2.EsperarResultadosIteraciones(RespuestaIteración::Salir, [&](const ResumenIteración&) {
        EXPECT_EQ(m.SigmaPorIteración(1, 1), 0.0);  // the crest stress is always the given one
        for (int p = 2; p <= 21; ++p)
            EXPECT_EQ(m.SigmaPorIteración(p, 1), corregidos[static_cast<std::size_t>(p - 2)]) << p;
        EXPECT_EQ(m.SigmaUsuarioAceptado, Falso);
    });
    EXPECT_EQ(ProcesoIterativoEnSuelosCálculo(m, f, ui2).tipo, FinIterativo::Abandonado);
}

struct CasoDevolución {
    std::string nombre;
    std::string tipo;
    int líneas;      // slice boundaries of the run that handed the stresses back
    double valor;    // the stress handed back at every point
    bool usada;
    bool chequeoInicialFalla;
    friend void PrintTo(const CasoDevolución& c, std::ostream* os) { *os << c.nombre; }
};

class Devolución : public ::testing::TestWithParam<CasoDevolución> {};

TEST_P(Devolución, SoloDelMismoMetodoYDovelas) {
    const CasoDevolución& c = GetParam();
    // The start stresses of the fixture without any hand-back, for comparison.
    std::vector<double> propios;
    {
        Module1 m;
        EstadoForm1 f;
        Círculo(m, f);
        InteracciónGuionada ui;
        ui.EsperarResultadosIteraciones(RespuestaIteración::Salir, [&](const ResumenIteración&) {
            for (int p = 2; p <= 21; ++p) propios.push_back(m.SigmaPorIteración(p, 1));
        });
        ProcesoIterativoEnSuelosCálculo(m, f, ui);
    }
    Module1 m;
    EstadoForm1 f;
    Círculo(m, f);
    m.SigmaUsuario.ReDim(c.tipo == "R" ? 20 : 21, 100);
    for (int p = 1; p <= m.SigmaUsuario.UBound(1); ++p) m.SigmaUsuario(p, 1) = c.valor;
    m.SigmaUsuarioAceptado = Verdadero;
    m.SigmaUsuarioTipo = c.tipo;
    m.SigmaUsuarioLíneasDovelas = static_cast<Entero>(c.líneas);
    InteracciónGuionada ui;
    if (c.chequeoInicialFalla) {
        ui.EsperarMensaje(mensajes::variacional::MensajeChequeoInicial, mensajes::variacional::TítuloChequeoInicial);
    } else {
        ui.EsperarResultadosIteraciones(RespuestaIteración::Salir, [&](const ResumenIteración&) {
            for (int p = 2; p <= 21; ++p)
                EXPECT_EQ(m.SigmaPorIteración(p, 1), c.usada ? c.valor : propios[static_cast<std::size_t>(p - 2)]);
        });
    }
    ProcesoIterativoEnSuelosCálculo(m, f, ui);
    // Whatever happened, the hand-back has had its run.
    EXPECT_EQ(m.SigmaUsuarioAceptado, Falso);
}

// Limits of the fixture: u − c/tanφ = u − 4 ≤ 2 − 4 = −2 at every slice (u at most 6 − 4).
INSTANTIATE_TEST_SUITE_P(
    Casos, Devolución,
    ::testing::Values(CasoDevolución{"mismo_metodo_y_dovelas", "S", 21, 7.25, true, false},
                      CasoDevolución{"de_la_roca", "R", 21, 7.25, false, false},
                      CasoDevolución{"otro_numero_de_dovelas", "S", 25, 7.25, false, false},
                      // −20 is below every limit: the start check refuses and the flag is cleared.
                      CasoDevolución{"bajo_el_minimo", "S", 21, -20, true, true}),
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
    ui.EsperarResultadosIteraciones(RespuestaIteración::Salir);
    ProcesoIterativoEnSuelosCálculo(m, f, ui);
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
        const FinIteraciones r = ProcesoIterativoEnSuelosCálculo(m, f, ui);
        EXPECT_EQ(r.tipo, FinIterativo::Convergido) << unidad << ": " << r.mensaje;
        iteraciones = m.NúmeroDeIteración;
        return m.FactorDeSeguridad(m.NúmeroDeIteración);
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
        const FinIteraciones r = ProcesoIterativoEnSuelosCálculo(m, f, ui);
        EXPECT_EQ(r.tipo, FinIterativo::Convergido) << dovelas << " dovelas: " << r.mensaje;
        return r.tipo == FinIterativo::Convergido ? m.FactorDeSeguridad(m.NúmeroDeIteración) : NAN;
    };
    const double fs40 = fs(40);
    ASSERT_TRUE(std::isfinite(fs40));
    for (const int n : {160, 500, 1000}) EXPECT_NEAR(fs(n), fs40, 0.01 * fs40) << n << " dovelas";
}

}  // namespace
}  // namespace pendix
