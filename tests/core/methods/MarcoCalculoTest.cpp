/*
 * Tests the calculation commands' frame: the Bishop and Fellenius commands and the helpers they
 * share. Each test builds a project (Module1) and a slice state (EstadoForm1), scripts the
 * questions and messages it expects in order on an InteracciónGuionada, and runs the command. It
 * then checks the outcome and what the command left behind. The parameterized refusal and
 * exception suites compare whole snapshots taken before the call, so any field a failed command
 * touches shows up. The remaining tests cover the radius-search stop, tangent recomputation,
 * keeping previous results, on-screen instantaneous parameters, remembered answers and the
 * rapid-drawdown default.
 */
#include "methods/MarcoCalculo.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DovelasManuales.h"
#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "ComandosPorNombre.h"
#include "methods/Bishop.h"
#include "methods/Fellenius.h"
#include "methods/Mensajes.h"
#include "slices/Mensajes.h"
#include "methods/RespuestasRecordadas.h"
#include "project/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

// Picks the command a refusal case runs; the test maps it to MétodoBishop or MétodoFellenius.
enum class Comando { Bishop, Fellenius };

// One expected step of the dialogue: a question answered with respuesta when pregunta is true,
// otherwise a message; título is matched against the shown title.
struct Paso {
    bool pregunta;
    std::string texto;
    std::string título;
    // Defaults to false so message steps built by Rechazo need not give an answer that is never
    // read.
    bool respuesta = false;
};

// preparar changes the common base project for this case, guion is the dialogue expected in order,
// and desenlace is the outcome the command must return.
struct CasoRechazo {
    const char* nombre;
    Comando comando;
    std::function<void(Module1&, EstadoForm1&)> preparar;
    std::vector<Paso> guion;
    Desenlace desenlace;
    // Lets gtest print a failing parameter by its name instead of dumping the bytes of the
    // std::function member.
    friend void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }
};

// The rapid-drawdown question is the first step of every case; these two steps answer it No or
// Yes.
const Paso DesembalseNo{true, mensajes::métodos::PreguntaDesembalseRápido, "", false};
const Paso DesembalseSí{true, mensajes::métodos::PreguntaDesembalseRápido, "", true};

class RechazosDelMarco : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazosDelMarco, MensajeYTítuloSinTocarElHistorial) {
    const CasoRechazo& caso = GetParam();
    Module1 m;
    EstadoForm1 f;
    // Common base: method 0, a failure line whose first point is (30, 12), a water table starting
    // at (30, 11) and two previous safety factors; arrays are indexed from 1, so ReDim(2) holds
    // entries 1 and 2.
    m.MétodoDeCálculo = 0;
    m.NúmeroPuntosFalla = 2;
    m.XFalla.ReDim(2);
    m.YFalla.ReDim(2);
    m.XFalla(1) = 30;
    m.YFalla(1) = 12;
    m.NúmeroPuntosFreático = 2;
    m.XFreático.ReDim(2);
    m.YFreático.ReDim(2);
    m.XFreático(1) = 30;
    m.YFreático(1) = 11;
    m.NúmeroDeIteración = 2;
    m.FactorDeSeguridad.ReDim(2);
    m.FactorDeSeguridad(1) = 1.4;
    m.FactorDeSeguridad(2) = 1.3;
    // The snapshots are taken after the case's own preparation, so the comparison sees only what
    // the command changed.
    caso.preparar(m, f);
    const Module1 antes = m;
    const EstadoForm1 estadoAntes = f;

    InteracciónGuionada ui;
    // Steps are registered in script order; a question takes its scripted answer, a message only
    // its text and title.
    for (const Paso& p : caso.guion) {
        if (p.pregunta)
            ui.EsperarPregunta(p.texto, p.respuesta, p.título);
        else
            ui.EsperarMensaje(p.texto, p.título);
    }
    const Desenlace d = caso.comando == Comando::Bishop ? MétodoBishop(m, f, ui) : MétodoFellenius(m, f, ui);
    EXPECT_EQ(d, caso.desenlace);
    // Everything as it was, the slice state included: the answer to the rapid-drawdown
    // question, asked first, served the command alone.
    EXPECT_TRUE(m == antes);
    EXPECT_TRUE(f == estadoAntes);
}

// Builds a message step with the refusal's text and title; respuesta keeps its default.
auto Rechazo(const char* texto, const char* título) { return Paso{false, texto, título}; }

INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosDelMarco,
    ::testing::Values(
        CasoRechazo{"BishopNoRecalcula", Comando::Bishop, [](Module1& m, EstadoForm1&) { m.CálculoRealizado = Verdadero; },
                    {DesembalseSí, {true, mensajes::métodos::PreguntaRecalcular, "", false}}, Desenlace::Abandonado},
        CasoRechazo{"BishopMétodoFellenius", Comando::Bishop, [](Module1& m, EstadoForm1&) { m.MétodoDeCálculo = 3; },
                    {DesembalseNo, Rechazo(mensajes::métodos::MensajeMétodoNoSeleccionado, mensajes::métodos::TítuloNoEsElMétodo)},
                    Desenlace::Rechazado},
        CasoRechazo{"BishopMétodoVariacional", Comando::Bishop, [](Module1& m, EstadoForm1&) { m.MétodoDeCálculo = 1; },
                    {DesembalseNo, Rechazo(mensajes::métodos::MensajeMétodoNoSeleccionado, mensajes::métodos::TítuloNoEsElMétodo)},
                    Desenlace::Rechazado},
        CasoRechazo{"BishopMétodoJanbuAntesQueLaGrieta", Comando::Bishop,
                    [](Module1& m, EstadoForm1&) {
                        // Method 4 plus a crack is still refused as the wrong method, so the
                        // method check comes before any crack check.
                        m.MétodoDeCálculo = 4;
                        m.OrdenadaPrimerPuntoGrieta = 15;
                        m.OrdenadaSegundoPuntoGrieta = 14;
                    },
                    {DesembalseNo, Rechazo(mensajes::métodos::MensajeMétodoNoSeleccionado, mensajes::métodos::TítuloNoEsElMétodo)},
                    Desenlace::Rechazado},
        // The crack's second point (30, 12.000001) misses the first failure point (30, 12).
        CasoRechazo{"BishopGrietaFueraDeLaFalla", Comando::Bishop,
                    [](Module1& m, EstadoForm1&) {
                        // The rock material here would, on its own, give the rock refusal (see
                        // BishopRoca); the crack message shows instead, so the crack is checked
                        // first.
                        m.SueloRoca = "R";
                        m.OrdenadaPrimerPuntoGrieta = 15;
                        m.AbscisaSegundoPuntoGrieta = 30;
                        m.OrdenadaSegundoPuntoGrieta = 12.000001;
                    },
                    {DesembalseNo, Rechazo(mensajes::métodos::MensajeGrietaFalla, mensajes::dovelas::TítuloGrieta)},
                    Desenlace::Rechazado},
        // Water 2 m deep in the crack from (30, 15) down to the first failure point, level with
        // the first water-table point but at another abscissa.
        CasoRechazo{"BishopAguaEnLaGrietaFueraDelFreático", Comando::Bishop,
                    [](Module1& m, EstadoForm1&) {
                        // Level ordinate 14 matches the moved first water-table point, but
                        // abscissa 31 differs from its 30.
                        m.AbscisaPrimerPuntoGrieta = m.AbscisaSegundoPuntoGrieta = 30;
                        m.OrdenadaPrimerPuntoGrieta = 15;
                        m.OrdenadaSegundoPuntoGrieta = 12;
                        m.YFreático(1) = 14;
                        m.OrdenadaNivelFreáticoGrieta = 14;
                        m.AbscisaNivelFreáticoGrieta = 31;
                    },
                    {DesembalseNo, Rechazo(mensajes::métodos::MensajeGrietaFreático, mensajes::dovelas::TítuloGrieta)},
                    Desenlace::Rechazado},
        // The same below the datum, at the right abscissa and not at the water table's height.
        CasoRechazo{"BishopAguaEnLaGrietaBajoLaCotaCeroFueraDelFreático", Comando::Bishop,
                    [](Module1& m, EstadoForm1&) {
                        // Moving the first failure point to −20 makes the crack's lower point (30,
                        // −20) lie on it; the level −18 sits inside the crack at abscissa 30, yet
                        // the water table there is at 11.
                        m.YFalla(1) = -20;
                        m.AbscisaPrimerPuntoGrieta = m.AbscisaSegundoPuntoGrieta = 30;
                        m.OrdenadaPrimerPuntoGrieta = -17;
                        m.OrdenadaSegundoPuntoGrieta = -20;
                        m.OrdenadaNivelFreáticoGrieta = -18;
                        m.AbscisaNivelFreáticoGrieta = 30;
                    },
                    {DesembalseNo, Rechazo(mensajes::métodos::MensajeGrietaFreático, mensajes::dovelas::TítuloGrieta)},
                    Desenlace::Rechazado},
        // A level above the crack's upper point, below the datum: the cause is named before the
        // water table is looked at.
        CasoRechazo{"BishopNivelSobreLaGrietaBajoLaCotaCero", Comando::Bishop,
                    [](Module1& m, EstadoForm1&) {
                        // −16 is above the crack's upper point −17, so the refusal is about the
                        // ordinates, not the water table.
                        m.YFalla(1) = -20;
                        m.AbscisaPrimerPuntoGrieta = m.AbscisaSegundoPuntoGrieta = 30;
                        m.OrdenadaPrimerPuntoGrieta = -17;
                        m.OrdenadaSegundoPuntoGrieta = -20;
                        m.OrdenadaNivelFreáticoGrieta = -16;
                        m.AbscisaNivelFreáticoGrieta = 30;
                    },
                    {DesembalseNo, Rechazo(mensajes::proyecto::AguaSobreGrieta, mensajes::proyecto::TítuloComparaciónOrdenadas)},
                    Desenlace::Rechazado},
        // No crack (y2 = y1) holds no water: a level above it, at the water table, is refused.
        CasoRechazo{"BishopNivelSinGrieta", Comando::Bishop,
                    [](Module1& m, EstadoForm1&) {
                        // Both crack ordinates are 10, so the crack has zero depth; a level of 11
                        // is above it.
                        m.OrdenadaPrimerPuntoGrieta = 10;
                        m.OrdenadaSegundoPuntoGrieta = 10;
                        m.OrdenadaNivelFreáticoGrieta = 11;
                        m.AbscisaNivelFreáticoGrieta = 30;
                    },
                    {DesembalseNo, Rechazo(mensajes::proyecto::AguaSobreGrieta, mensajes::proyecto::TítuloComparaciónOrdenadas)},
                    Desenlace::Rechazado},
        CasoRechazo{"BishopRoca", Comando::Bishop, [](Module1& m, EstadoForm1&) { m.SueloRoca = "R"; },
                    {DesembalseNo, Rechazo(mensajes::métodos::MensajeRocaSalvoInstantáneos, mensajes::métodos::TítuloNoEsSuelo)},
                    Desenlace::Rechazado},
        CasoRechazo{"BishopInstantáneosFueraDeSuCamino", Comando::Bishop,
                    [](Module1& m, EstadoForm1&) { m.ParámetrosInstantáneosSN = "S"; },
                    {DesembalseNo, Rechazo(mensajes::métodos::MensajeNoEsElCamino, mensajes::métodos::TítuloNoEsElCamino)},
                    Desenlace::Rechazado},
        CasoRechazo{"FelleniusRocaAunConInstantáneos", Comando::Fellenius,
                    [](Module1& m, EstadoForm1&) {
                        // Even with instantaneous parameters on, Fellenius refuses rock, while
                        // Bishop's rock message makes an exception for them.
                        m.SueloRoca = "R";
                        m.ParámetrosInstantáneos = Verdadero;
                        m.MétodoDeCálculo = 2;
                    },
                    {DesembalseNo, Rechazo(mensajes::métodos::MensajeRoca, mensajes::métodos::TítuloNoEsSuelo)}, Desenlace::Rechazado},
        CasoRechazo{"FelleniusMétodoBishop", Comando::Fellenius,
                    [](Module1& m, EstadoForm1&) {
                        // Method 2 is refused by Fellenius before any recalculation question,
                        // although a calculation was done and drawdown was answered Yes.
                        m.MétodoDeCálculo = 2;
                        m.CálculoRealizado = Verdadero;
                    },
                    {DesembalseSí, Rechazo(mensajes::métodos::MensajeMétodoNoSeleccionado, mensajes::métodos::TítuloNoEsElMétodo)},
                    Desenlace::Rechazado},
        CasoRechazo{"FelleniusNoRecalcula", Comando::Fellenius,
                    [](Module1& m, EstadoForm1&) {
                        // Method 3 is Fellenius's own (Bishop refuses it above), so with a
                        // calculation done the command asks whether to recalculate, and No
                        // abandons it.
                        m.MétodoDeCálculo = 3;
                        m.CálculoRealizado = Verdadero;
                    },
                    {DesembalseNo, {true, mensajes::métodos::PreguntaRecalcular, "", false}}, Desenlace::Abandonado}),
    [](const ::testing::TestParamInfo<CasoRechazo>& i) { return NombreDeCaso(i.param.nombre); });

}  // namespace

TEST(MétodoBishop, SinVariarElRadioUnaSolaEntradaYSusEsfuerzos) {
    Module1 m;
    EstadoForm1 f;
    SecciónManual s = Círculo();
    s.cohesión = 3;
    s.fricción = 0;
    Preparar(s, m, f);
    InteracciónGuionada ui;
    // No to the first-time question keeps the prepared slices; the run ends with Bishop's closing
    // message.
    ui.EsperarPregunta(mensajes::métodos::PreguntaDesembalseRápido, false)
        .EsperarPregunta(PreguntaPrimeraVez, false)
        .EsperarMensaje(mensajes::métodos::FinalBishop);
    EXPECT_EQ(MétodoBishop(m, f, ui), Desenlace::Resultado);
    // φ = 0: FS = 475/336 (hand value of this circle) and τ = c/F on every base.
    EXPECT_EQ(m.NúmeroDeIteración, 1);
    EXPECT_NEAR(m.FactorDeSeguridad(1), 475.0 / 336.0, 1e-12);
    // The expected sum is three times c/F, with c = 3 and F = 475/336.
    EXPECT_NEAR(m.SumaEsfuerzosTangenciales, 3 * 3 * 336.0 / 475.0, 1e-12);
    EXPECT_TRUE(m.CálculoRealizado);
}

// A stop answer in the middle of the radius search ends the command without results: the
// previous calculation's results stay, and the circle is the last trial's, the stored
// reference centre with it. The slices are those of the first circle, so they must be
// prepared again; the project is unsaved.
TEST(MétodoBishop, PararEnMedioDeLaBúsquedaDejaSuÚltimoCírculo) {
    Module1 m;
    EstadoForm1 f;
    Preparar(Círculo(), m, f);
    m.VaríaElRadio = Verdadero;
    m.AbscisaCentroReferencia = m.AbscisaCentroCírculo;
    m.OrdenadaCentroReferencia = m.OrdenadaCentroCírculo;
    // Marked saved so the test can check that the interrupted command marks the project unsaved.
    m.DatosGuardados = Verdadero;
    // A previous calculation with its results.
    m.CálculoRealizado = Verdadero;
    m.NúmeroDeIteración = 1;
    m.FactorDeSeguridad.ReDim(1);
    m.FactorDeSeguridad(1) = 1.8;
    // Fills the three result arrays with 6, 7, 8 so an emptied or overwritten array would fail the
    // final comparison.
    for (Arreglo<double>* a : {&m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo, &m.EsfuerzoTangencialMovilizado}) {
        a->ReDim(3);
        for (int i = 1; i <= 3; ++i) (*a)(i) = 5.0 + i;
    }
    const Module1 antes = m;

    int llamadas = 0;
    CírculoBishop último;  // the circle of the last trial
    // Replaces the per-radius evaluation: it records each trial circle, empties the results as
    // preparation does, asks the pore-pressure question through the chain it is given, and stops
    // on the third call.
    const EvaluarRadio evaluar = [&](Module1& mm, EstadoDovelas& ff, Interacción& cadena, Interacción&, TablaDovelas&,
                                     ResultadoDovelas& r) -> Fin {
        último = {ff.RadioArco, mm.AbscisaCentroCírculo, mm.OrdenadaCentroCírculo};
        // As the preparation does for every trial radius: results emptied, pore pressures
        // estimated again after asking.
        mm.EsfuerzoNormalTotal.ReDim(3);
        mm.EsfuerzoNormalEfectivo.ReDim(3);
        mm.EsfuerzoTangencialMovilizado.ReDim(3);
        cadena.Pregunta("Ya existen presión de poros. ¿Desea estimarlas a partir de las coordenadas del nivel freático?");
        if (++llamadas == 3) return Desenlace::Abandonado;
        // The first two trials report factors 1.9 and 1.8; the third never gets one.
        r.factor = 2.0 - 0.1 * llamadas;
        return std::nullopt;
    };
    InteracciónGuionada ui;
    // Recalculation is answered Yes so the search starts; No to the first-time question keeps the
    // slices.
    ui.EsperarPregunta(mensajes::métodos::PreguntaDesembalseRápido, false)
        .EsperarPregunta(mensajes::métodos::PreguntaRecalcular, true)
        .EsperarPregunta(PreguntaPrimeraVez, false)
        // Asked once for the whole search, not once per trial radius.
        .EsperarPregunta("Ya existen presión de poros. ¿Desea estimarlas a partir de las coordenadas del nivel freático?",
                         true);
    EXPECT_EQ(MétodoBishop(m, f, ui, evaluar), Desenlace::Abandonado);
    EXPECT_EQ(llamadas, 3);
    // Trial radii 11, 12, 13 of a circle of radius 10.
    EXPECT_EQ(último.radio, antes.RadioCírculoFalla + 3);
    // Expected state: the previous results untouched, but radius, circle centre and reference
    // centre moved to the last trial and the project unsaved.
    Module1 esperado = antes;
    esperado.RadioCírculoFalla = último.radio;
    esperado.AbscisaCentroCírculo = esperado.AbscisaCentroReferencia = último.x;
    esperado.OrdenadaCentroCírculo = esperado.OrdenadaCentroReferencia = último.y;
    esperado.DatosGuardados = Falso;
    EXPECT_TRUE(m == esperado);
    EXPECT_EQ(f.RadioArco, último.radio);
    // The slices were generated for the first circle, so they no longer count as generated.
    EXPECT_FALSE(f.DovelasGeneradas);
}

// A fault inside a command (here thrown by the user's side once the work is well under way)
// leaves the project data and the slice state exactly as they were before the command.
struct CasoExcepción {
    // The command under test, taking project, slice state and dialogue.
    const char* nombre;
    std::function<Desenlace(Module1&, EstadoForm1&, Interacción&)> comando;
    const char* mensajeQueFalla;  // a message shown after the preparation; nullptr: the search fails
    // When true, the project varies the radius, so Bishop runs its radius search.
    bool variarRadio;
};

class ComandoInterrumpido : public ::testing::TestWithParam<CasoExcepción> {};

TEST_P(ComandoInterrumpido, DejaElProyectoYLasDovelasComoEstaban) {
    const CasoExcepción& caso = GetParam();
    Module1 m;
    EstadoForm1 f;
    Preparar(Círculo(), m, f);
    m.VaríaElRadio = caso.variarRadio ? Verdadero : Falso;
    m.NúmeroDeIteración = 1;
    m.FactorDeSeguridad.ReDim(1);
    m.FactorDeSeguridad(1) = 1.8;
    const Module1 antesM = m;
    // Keeps only the EstadoDovelas part of the slice state for comparison.
    const EstadoDovelas antesD = f;

    InteracciónFija ui;
    // Keep the slices (No to the first-time question) and no rapid drawdown.
    ui.responder = [](const std::string& texto, const std::string&) {
        return texto != mensajes::métodos::PreguntaDesembalseRápido && texto != PreguntaPrimeraVez;
    };
    // Throws when the case's failing message is shown, after the preparation has already run; with
    // nullptr nothing throws here.
    ui.anotar = [&caso](const std::string& texto, const std::string&) {
        if (caso.mensajeQueFalla && texto == caso.mensajeQueFalla) throw std::runtime_error("fallo interno");
    };
    EXPECT_THROW(caso.comando(m, f, ui), std::runtime_error);
    EXPECT_TRUE(m == antesM);
    // Checked on its own as well, because the radius search moves it.
    EXPECT_EQ(m.RadioCírculoFalla, antesM.RadioCírculoFalla);
    // Compares only the EstadoDovelas part, the state the slices hold.
    EXPECT_TRUE(static_cast<const EstadoDovelas&>(f) == antesD);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ComandoInterrumpido,
    ::testing::Values(
        CasoExcepción{"FelleniusAlTerminar", &MétodoFellenius, mensajes::métodos::FinalFellenius, false},
        CasoExcepción{"BishopAlTerminar",
                      [](Module1& m, EstadoForm1& f, Interacción& ui) { return MétodoBishop(m, f, ui); },
                      mensajes::métodos::FinalBishop, false},
        // The search has moved the radius and the circle centre and computed its first trial
        // radius when the second one fails.
        CasoExcepción{"BishopEnLaBúsquedaDelRadio",
                      [](Module1& m, EstadoForm1& f, Interacción& ui) {
                          // The first trial radius runs the real Bishop iteration; the second
                          // throws.
                          int llamadas = 0;
                          return MétodoBishop(m, f, ui, [&](Module1& mm, EstadoDovelas& d, Interacción&, Interacción& u,
                                                            TablaDovelas& t, ResultadoDovelas& r) -> Fin {
                              if (++llamadas == 2) throw std::runtime_error("fallo interno");
                              return IteraciónBishop(mm, d, u, t, r);
                          });
                      },
                      nullptr, true}),
    [](const ::testing::TestParamInfo<CasoExcepción>& i) { return NombreDeCaso(i.param.nombre); });

TEST(MarcoCalculo, TangentesDeLaFricciónDeCadaDovela) {
    Module1 m;
    // Three slice lines make two slices, hence the arrays of two entries.
    m.ParámetrosInstantáneosSN = "S";
    m.NúmeroLíneasDovelas = 3;
    m.FricciónDovela.ReDim(2);
    m.FricciónDovela(1) = 45;  // tan 45° = 1
    m.FricciónDovela(2) = 0;
    InteracciónGuionada ui;
    // An empty result means the step did not stop the command.
    EXPECT_FALSE(RecalcularTangentesFricción(m, ui).has_value());
    EXPECT_NEAR(m.TangenteFricciónDovela(1), 1.0, 1e-15);
    EXPECT_EQ(m.TangenteFricciónDovela(2), 0.0);
}

TEST(MarcoCalculo, ResultadosAnterioresConElFactorDeSuÚltimaEntrada) {
    Module1 m;
    DeLaCorrida corrida;
    m.NúmeroLíneasDovelas = 3;
    // Index 3 chooses the factor 1.5 of the fourth-sized array; entries 1, 2, 4 stay 0.
    m.FactorDeSeguridad.ReDim(4);
    m.FactorDeSeguridad(3) = 1.5;
    m.EsfuerzoTangencialMovilizado.ReDim(2);
    m.EsfuerzoTangencialMovilizado(1) = 2;
    m.EsfuerzoTangencialMovilizado(2) = 4;
    m.EsfuerzoNormalEfectivo.ReDim(2);
    m.EsfuerzoNormalEfectivo(2) = 7;
    // Index 3 is within the four stored factors; 5 is beyond them.
    EXPECT_TRUE(GuardarResultadosAnteriores(m, corrida, 3));
    // Shear strength = F·τ: 1.5·2 and 1.5·4.
    EXPECT_EQ(corrida.ResistenciaCorteAnteriorDovela(1), 3.0);
    EXPECT_EQ(corrida.ResistenciaCorteAnteriorDovela(2), 6.0);
    EXPECT_EQ(corrida.EsfuerzoEfectivoAnteriorDovela(2), 7.0);
    // Without a previous result at that index there is nothing to keep.
    EXPECT_FALSE(GuardarResultadosAnteriores(m, corrida, 5));
}

TEST(MarcoCalculo, ParámetrosPorPantallaMuestranLaTablaDeDovelasYSigue) {
    Module1 m;
    EstadoForm1 f;
    m.ParámetrosInstantáneos = Verdadero;
    // Option 3 lets the user edit each slice's parameters on screen; two lines give one slice.
    m.DefiniciónDeParámetrosInstantáneos = 3;
    m.NúmeroLíneasDovelas = 2;
    for (Arreglo<double>* a : {&m.CohesiónDovela, &m.FricciónDovela, &m.TangenteFricciónDovela, &m.PresiónPorosDovela})
        a->ReDim(1);
    InteracciónGuionada ui;
    ui.EsperarMensaje(mensajes::métodos::MensajePantallaCambioParámetros, mensajes::métodos::TítuloCambieValores)
        .EsperarMensaje(mensajes::métodos::ParámetrosPorPantalla, mensajes::métodos::TítuloParámetrosPorPantalla)
        .EsperarCambioParámetros([](const ResumenParámetrosDovelas& r) {
            // The summary holds one row per slice; the returned values replace cohesion, friction
            // and pore pressure.
            EXPECT_EQ(r.filas.size(), 1u);
            return std::vector<ParámetrosDovela>{{2.0, 45.0, 0.5}};
        });
    // PasoInstantáneo returns no end, so the command would go on; the tangent follows from the new
    // 45°.
    EXPECT_EQ(PasoInstantáneo(m, f, DeLaCorrida{}, ui, std::nullopt), std::nullopt);
    EXPECT_EQ(m.CohesiónDovela(1), 2.0);
    EXPECT_EQ(m.FricciónDovela(1), 45.0);
    EXPECT_DOUBLE_EQ(m.TangenteFricciónDovela(1), 1.0);
    EXPECT_EQ(m.PresiónPorosDovela(1), 0.5);
}

TEST(RespuestasRecordadas, CadaPreguntaUnaVez) {
    InteracciónGuionada ui;
    // Each question is scripted once; the repeated calls below must be answered from memory.
    ui.EsperarPregunta("¿A?", true).EsperarPregunta("¿B?", false, "T").EsperarMensaje("m");
    RespuestasRecordadas r(ui);
    EXPECT_TRUE(r.Pregunta("¿A?"));
    EXPECT_FALSE(r.Pregunta("¿B?", "T"));
    EXPECT_TRUE(r.Pregunta("¿A?"));
    EXPECT_FALSE(r.Pregunta("¿B?", "T"));
    r.Mensaje("m");
}

// Enter through the questions of a calculation never starts a rapid-drawdown analysis: its
// question has No as the button Enter presses, and only Yes sets the run's answer.
TEST(MarcoCálculo, DesembalseRápidoSóloConUnSíExpreso) {
    // The run starts with Yes already set, so a No answer must clear it, not just leave it alone.
    for (const bool respuesta : {false, true}) {
        DeLaCorrida corrida;
        corrida.DesembalseRápido = Verdadero;
        InteracciónGuionada ui;
        ui.EsperarPregunta(mensajes::métodos::PreguntaDesembalseRápido, respuesta);
        PreguntarDesembalseRápido(corrida, ui);
        EXPECT_EQ(corrida.DesembalseRápido, respuesta ? Verdadero : Falso);
        // Enter presses No on this question for both answers.
        EXPECT_EQ(ui.PredeterminadoDe(mensajes::métodos::PreguntaDesembalseRápido), BotónPredeterminado::No);
    }
}
