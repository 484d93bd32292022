/*
 * Drives the stress-check dialog through a scripted interaction. CuatroDovelas builds a four-slice
 * run whose stored stresses feed ResumirChequeo, and each ChequeoEsfuerzos is built from that
 * summary. Every test calls Llenar and then Comprobar before it touches rows, and only then
 * Modificar, Aceptar or Salir. Any message or question the dialog must raise is registered on
 * InteracciónGuionada before the dialog is built. The parameterised cases set slice 4's strength
 * so that its lower limit falls on, just under or just over the typed value, in soil, rock and
 * rock-with-instantaneous-parameters modes.
 */
#include "variational/ChequeoEsfuerzos.h"

#include <gtest/gtest.h>

#include <string>

#include "DovelasDeMano.h"
#include "InteraccionGuionada.h"
#include "project/Numeros.h"
#include "variational/SueloVariacional.h"

namespace pendix {
namespace {

using prueba::InteracciónGuionada;

// Titles and refusals are compared character for character with what the dialog shows, so their
// wording and spacing must stay exactly as written.
constexpr const char* TítuloNormal = "Chequeo de los esfuerzo normal (total) a la SPF.";
constexpr const char* TítuloSigma3 = "Chequeo de sigma '3'";
constexpr const char* RechazoSuelo =
    "Observe en la parte inferior en cuál dovela no le chequea el valor del esfuerzo normal total, el cual es "
    "determinante en la resistencia al esfuerzo de tensión del suelo. Ud. puede modificar el valor si lo desea "
    "tomando en consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna, de lo "
    "contrario cancele y modifica los multiplicadores de Lagrange,  el factor de seguridad y el sigma inicial  en la "
    "opción Parámetros Iniciales.";
// Differs from the soil refusal by naming rock and by leaving out the initial sigma from the
// parameters to change.
constexpr const char* RechazoRocaInstantáneos =
    "Observe en la parte inferior en cuál dovela no le chequea el valor del esfuerzo normal total, el cual es "
    "determinante en la resistencia al esfuerzo de tensión del roca. Ud. puede modificar el valor si lo desea "
    "tomando en consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna, de lo "
    "contrario cancele y modifica los multiplicadores de Lagrange y el factor de seguridad en la opción Parámetros "
    "Iniciales.";
// The rock refusal is about the minor principal stress sigma '3', not the total normal stress.
constexpr const char* RechazoRoca =
    "Observe en la parte inferior en cuál dovela no chequeó un valor de esfuerzo principal menor sigma '3', el cual "
    "es determinante en la resistencia al corte de la roca. Ud. puede modificar el valor si lo desea tomando en "
    "consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna,de lo contrario cancele "
    "y modifique los multiplicadores de Lagrange y el factor de seguridad en la opción Parámetros Iniciales.";

// Four slices (K = 5) after iteration k = 3 of a run, every stored stress well above its
// limit, slice 3 the failing one; slice 4 carries the parameters of the case.
struct CuatroDovelas {
    // Material is "S" or "R"; the instantaneous flag only changes the mode for rock.
    CuatroDovelas(const std::string& material, bool instantáneos) {
        prueba::DovelasDeMano(m, f, prueba::CírculoBajoTalud(4, 1.0, 0.5));
        m.SueloRoca = material;
        m.ParámetrosInstantáneos = ABandera(instantáneos);
        // The Hoek-Brown arrays are sized to four slices before the loop writes indices 1 to 4.
        for (auto* a : {&m.Parámetro_mDovela, &m.Parámetro_sDovela, &m.Parámetro_aDovela, &m.CompresiónSimpleDovela})
            a->ReDim(4);
        r.NúmeroDeIteración = 3;
        // Normal stresses are stored with slice i at row i + 1 (K = 5 rows), minor principal
        // stresses with slice i at row i; the column is the iteration.
        r.SigmaPorIteración.ReDim(5, 100);
        r.Sigma3PorIteración.ReDim(4, 100);
        for (int i = 1; i <= 4; ++i) {
            m.PresiónPorosDovela(i) = 0;
            m.Parámetro_mDovela(i) = 5;
            m.Parámetro_sDovela(i) = 0.01;
            m.Parámetro_aDovela(i) = 0.5;
            m.CompresiónSimpleDovela(i) = 1000;
            // Column 2 is shown as the previous value (slice 1: 11.00) and column 3 as the current
            // one (21.00).
            r.SigmaPorIteración(i + 1, 2) = 10 + i;
            r.SigmaPorIteración(i + 1, 3) = 20 + i + 0.004;
            // In rock mode these columns are shown instead, so slice 3 reads back 33.00 and 43.00.
            r.Sigma3PorIteración(i, 2) = 30 + i;
            r.Sigma3PorIteración(i, 3) = 40 + i;
        }
    }
    // The summary is taken at iteration 3, the one the run records as its last.
    ResumenChequeo Resumen() const { return ResumirChequeo(prueba::TablaVariacional(m, f), r, ModoDeChequeo(m), 3); }

    Module1 m;
    EstadoForm1 f;
    CorridaVariacional r;
};

struct CasoChequeo {
    std::string nombre;
    std::string material;
    bool instantáneos;
    double u, c, tanφ;  // slice 4, soil modes
    double s, σci, mm;  // slice 4, rock mode
    std::string mínimo;  // Sig_mín shown
    std::string valor;   // Sig_act typed for slice 4
    bool pasa;
    std::string rechazo, título;
    friend void PrintTo(const CasoChequeo& c, std::ostream* os) { *os << c.nombre; }
};

class ChequeoTabla : public ::testing::TestWithParam<CasoChequeo> {};

// The failing slice stays 3 in every case; only slice 4's limit and typed value vary.
TEST_P(ChequeoTabla, MinimoYAceptar) {
    const CasoChequeo& c = GetParam();
    CuatroDovelas d4(c.material, c.instantáneos);
    Module1& m = d4.m;
    m.PresiónPorosDovela(4) = c.u;
    m.CohesiónDovela(4) = c.c;
    m.TangenteFricciónDovela(4) = c.tanφ;
    m.Parámetro_sDovela(4) = c.s;
    m.CompresiónSimpleDovela(4) = c.σci;
    m.Parámetro_mDovela(4) = c.mm;
    InteracciónGuionada ui;
    // Only failing cases expect a message, and it carries the mode's own refusal and title.
    if (!c.pasa) ui.EsperarMensaje(c.rechazo, c.título);
    const ResumenChequeo resumen = d4.Resumen();
    EXPECT_EQ(resumen.DovelaQueNoChequea, 3);
    EXPECT_FALSE(resumen.SigmaUsuarioAceptado);
    // Rock with instantaneous parameters is checked like soil, on the normal stress, but keeps its
    // own mode.
    const bool roca = c.material == "R" && !c.instantáneos;
    EXPECT_EQ(resumen.modo, roca ? ModoChequeo::Roca : c.material == "R" ? ModoChequeo::RocaInstantáneos : ModoChequeo::Suelo);
    // Without a limit the summary holds nullopt and the row shows an empty minimum; 1e9 is never
    // formatted when a limit is expected.
    if (c.mínimo.empty()) EXPECT_EQ(resumen.filas[3].mínimo, std::nullopt);
    else EXPECT_EQ(Formato(resumen.filas[3].mínimo.value_or(1e9), "#0.00"), c.mínimo);
    ChequeoEsfuerzos d(resumen, ui);
    d.Llenar();
    d.Comprobar();
    EXPECT_EQ(d.Filas[3].SigMín, c.mínimo);
    // Rows are numbered from 1 here, so row 4 is Filas[3], slice 4.
    d.SeleccionarFila(4);
    d.TextoSigma3Actual = c.valor;
    // Modificar writes the typed box text into the selected row before Aceptar reads all rows.
    d.Modificar();
    EXPECT_EQ(d.Aceptar(), c.pasa);
    if (!c.pasa) {
        // On refusal the slice-number box names the offending slice, formatted with two decimals.
        EXPECT_EQ(d.TextoDelNúmeroDeDovela, "4.00");
        EXPECT_EQ(d.Respuesta(), std::nullopt);
        return;
    }
    ASSERT_TRUE(d.Respuesta().has_value());
    ASSERT_EQ(d.Respuesta()->size(), 4u);
    // The accepted slice gets exactly the number typed, parsed again from the text.
    EXPECT_EQ((*d.Respuesta())[3], *LeerNúmero(c.valor));
    // The other rows hand back the value shown, at two decimals: 21.004 → 21.00.
    EXPECT_EQ((*d.Respuesta())[0], roca ? 41.0 : 21.0);
}

// Soil: 1 − 2/0.5 = −3. Rock: 0 − 0.01·1000/5 = −2 (the rock test includes equality); with
// u = 1, −1. A slice without friction has no lower limit.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChequeoTabla,
    ::testing::Values(
        CasoChequeo{"suelo_en_el_minimo", "S", false, 1, 2, 0.5, 0, 0, 0, "-3.00", "-3.00", true, "", ""},
        CasoChequeo{"suelo_bajo_el_minimo", "S", false, 1, 2, 0.5, 0, 0, 0, "-3.00", "-3.01", false, RechazoSuelo,
                    TítuloNormal},
        CasoChequeo{"suelo_sin_friccion", "S", false, 1, 2, 0.0, 0, 0, 0, "", "-500", true, "", ""},
        CasoChequeo{"roca_instantaneos_bajo_el_minimo", "R", true, 1, 2, 0.5, 0, 0, 0, "-3.00", "-3.01", false,
                    RechazoRocaInstantáneos, TítuloNormal},
        CasoChequeo{"roca_en_el_minimo", "R", false, 0, 0, 0, 0.01, 1000, 5, "-2.00", "-2.00", false, RechazoRoca,
                    TítuloSigma3},
        CasoChequeo{"roca_sobre_el_minimo", "R", false, 0, 0, 0, 0.01, 1000, 5, "-2.00", "-1.99", true, "", ""},
        CasoChequeo{"roca_con_presion", "R", false, 1, 0, 0, 0.01, 1000, 5, "-1.00", "-1.50", false, RechazoRoca,
                    TítuloSigma3}),
    [](const auto& info) { return info.param.nombre; });

// In soil mode a failing stress produces the column-comparison warning during Llenar and
// Comprobar.
TEST(ChequeoEsfuerzos, ActivarLlenaLasFilasYAvisa) {
    CuatroDovelas d4("S", false);
    // Limit 0 − 1/0.5 = −2 everywhere. Slice 2 reads back −2.00 and passes; slice 3 reads back
    // −2.01 and does not.
    d4.r.SigmaPorIteración(3, 3) = -2.004;
    d4.r.SigmaPorIteración(4, 3) = -2.006;
    InteracciónGuionada ui;
    ui.EsperarMensaje(
        "Compare la columna '3' con la '4' para observar en cuales dovelas no le chequea el valor del esfuerzo normal "
        "total, el cual es determinante en la resistencia al esfuerzo de tensión del suelo. Modifique los valores de "
        "la columna '3' si lo desea, tomando en consideración que éstos deben ser mayores que los valores de la "
        "columna '4',  de lo contrario cancele y modifique los multiplicadores de Lagrange, el factor de seguridad y "
        "el sigma inicial en la opción Parámetros Iniciales.",
        TítuloNormal);
    ChequeoEsfuerzos d(d4.Resumen(), ui);
    d.TextoSigma3Actual = "7";
    d.Llenar();
    d.Comprobar();
    EXPECT_EQ(d.Título, "Resultados de los sigma normales en el proceso iterativo");
    // Without a selection the slice-number box holds the failing slice from the summary, as an
    // integer.
    EXPECT_EQ(d.TextoDelNúmeroDeDovela, "3");
    ASSERT_EQ(d.Filas.size(), 4u);
    // Slice numbers are padded to a width of two characters.
    EXPECT_EQ(d.Filas[0].Dovela, " 1");
    EXPECT_EQ(d.Filas[0].SigAnt, "11.00");
    EXPECT_EQ(d.Filas[0].SigAct, "21.00");
    EXPECT_EQ(d.Filas[0].SigMín, "-2.00");
    EXPECT_EQ(d.Filas[1].SigAct, "-2.00");
    EXPECT_EQ(d.Filas[2].SigAct, "-2.01");
    EXPECT_EQ(d.TextoSigma3Actual, "7");  // the box keeps its text after the warning
}

// In rock mode no stored sigma3 falls under its limit, so no warning is expected.
TEST(ChequeoEsfuerzos, ActivarRocaSinAvisoVaciaLaCaja) {
    CuatroDovelas d4("R", false);
    InteracciónGuionada ui;
    ChequeoEsfuerzos d(d4.Resumen(), ui);
    d.TextoSigma3Actual = "7";
    d.Llenar();
    d.Comprobar();
    EXPECT_EQ(d.Título, "Resultados de los sigma3 en el proceso iterativo");
    EXPECT_EQ(d.Filas[2].SigAnt, "33.00");
    EXPECT_EQ(d.Filas[2].SigAct, "43.00");
    // The typed text is cleared when no warning is shown, unlike the soil case above.
    EXPECT_EQ(d.TextoSigma3Actual, "");
}

// One empty cell in any row makes Aceptar refuse with the incomplete-data message, whose title
// depends on the material.
TEST(ChequeoEsfuerzos, Completitud) {
    for (const std::string material : {"S", "R"}) {
        CuatroDovelas d4(material, false);
        InteracciónGuionada ui;
        ui.EsperarMensaje("Faltan datos. Debe introducir los valores deseados para todos y cada una de las dovelas",
                          material == "R" ? "Valores de sigma3" : "Valores de esfuerzos normales");
        ChequeoEsfuerzos d(d4.Resumen(), ui);
        d.Llenar();
        d.Comprobar();
        // Clearing only slice 2's previous value is enough for the refusal.
        d.Filas[1].SigAnt.clear();
        EXPECT_FALSE(d.Aceptar());
        EXPECT_EQ(d.Respuesta(), std::nullopt);
    }
}

// Modificar rejects text that does not parse as a number, and does nothing without a selected row.
TEST(ChequeoEsfuerzos, ModificarPideUnNumeroYUnaFila) {
    CuatroDovelas d4("S", false);
    InteracciónGuionada ui;
    ui.EsperarMensaje("Debe introducir un número para los sigma");
    ChequeoEsfuerzos d(d4.Resumen(), ui);
    d.Llenar();
    d.Comprobar();
    // A decimal comma is not read as a number, so this raises the expected message.
    d.TextoSigma3Actual = "12,5";
    d.Modificar();
    d.TextoSigma3Actual = "12.5";
    d.Modificar();  // no row selected: nothing changes
    for (const FilaSigma& f : d.Filas) EXPECT_NE(f.SigAct, "12.50");
    // Selecting a row copies its current value into the box.
    d.SeleccionarFila(2);
    EXPECT_EQ(d.TextoSigma3Actual, "22.00");
    d.TextoSigma3Actual = "12.456";
    // The stored value is rounded to two decimals: 12.456 becomes 12.46.
    d.Modificar();
    EXPECT_EQ(d.Filas[1].SigAct, "12.46");
}

TEST(ChequeoEsfuerzos, Salir) {
    struct Caso {
        // `oculta` is what Salir must return: whether the dialog hides.
        bool aceptado, pregunta, respuesta, oculta;
    };
    // Not yet accepted: the dialog asks first, and answering yes keeps it open while no hides it.
    // Already accepted: it hides without asking.
    for (const Caso& c : {Caso{false, true, true, false}, Caso{false, true, false, true}, Caso{true, false, false, true}}) {
        CuatroDovelas d4("S", false);
        ResumenChequeo resumen = d4.Resumen();
        resumen.SigmaUsuarioAceptado = c.aceptado;
        InteracciónGuionada ui;
        if (c.pregunta) ui.EsperarPregunta("Ud. desea utilizar los valores actuales de sigma para el cálculo?", c.respuesta);
        ChequeoEsfuerzos d(resumen, ui);
        d.Llenar();
        d.Comprobar();
        EXPECT_EQ(d.Salir(), c.oculta);
        EXPECT_EQ(d.Respuesta(), std::nullopt);  // Salir never hands anything back
    }
}

}  // namespace
}  // namespace pendix
