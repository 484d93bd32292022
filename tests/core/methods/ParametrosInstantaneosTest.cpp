// Instantaneous cohesion and friction per slice, and the command that switches a project into
// instantaneous mode. Every expected line is worked out by hand from the stresses given.

#include "methods/ParametrosInstantaneos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "ComandosPorNombre.h"
#include "methods/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

const double pi = 4 * std::atan(1.0);
double Grados(double tangente) { return std::atan(tangente) * 180 / pi; }

// Slices with their own strength and the previous calculation's shear strength τ and
// effective stress σ′.
struct Dovelas {
    Module1 m;
    EstadoForm1 f;
    DeLaCorrida corrida;
    Dovelas(std::vector<double> τ, std::vector<double> σ, std::vector<double> c, std::vector<double> φ, int estratos,
            int opción = 2, const char* material = "S") {
        m.NúmeroLíneasDovelas = static_cast<Entero>(τ.size() + 1);
        m.NúmeroEstratos = static_cast<Entero>(estratos);
        m.DefiniciónDeParámetrosInstantáneos = static_cast<Entero>(opción);
        m.SueloRoca = material;
        m.ParámetrosInstantáneos = Verdadero;
        Llenar(corrida.ResistenciaCorteAnteriorDovela, τ);
        Llenar(corrida.EsfuerzoEfectivoAnteriorDovela, σ);
        Llenar(m.CohesiónDovela, c);
        Llenar(m.FricciónDovela, φ);
        std::vector<double> t;
        for (double g : φ) t.push_back(std::tan(g * pi / 180));
        Llenar(m.TangenteFricciónDovela, t);
    }
};

struct Esperado {
    double c, tanφ;
};

void Comprobar(const Module1& m, const std::vector<Esperado>& e, const char* caso) {
    for (std::size_t j = 0; j < e.size(); ++j) {
        const int i = static_cast<int>(j) + 1;
        EXPECT_NEAR(m.CohesiónDovela(i), e[j].c, 1e-12) << caso << ", dovela " << i;
        EXPECT_NEAR(m.TangenteFricciónDovela(i), e[j].tanφ, 1e-12) << caso << ", dovela " << i;
    }
}

}  // namespace

TEST(EstimaciónInstantáneos, EntrePuntosConUnEstrato) {
    {
        // One slice: no pair of slices, no line.
        Dovelas d({3}, {4}, {1}, {30}, 1);
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        Comprobar(d.m, {{0, 0}}, "una dovela");
        EXPECT_EQ(d.m.FricciónDovela(1), 0);
    }
    {
        // A strength that falls as the stress rises: slopes −1/2 taken as +1/2, each line through
        // its second slice's point: pair 1 C = 4 − 0.5·12 = −2, pair 2 C = 3 − 0.5·14 = −4. No
        // slice takes a negative cohesion: 0 for all three (the middle one's mean is −3).
        Dovelas d({5, 4, 3}, {10, 12, 14}, {1, 1, 1}, {30, 30, 30}, 1);
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        Comprobar(d.m, {{0, 0.5}, {0, 0.5}, {0, 0.5}}, "resistencia decreciente");
        EXPECT_NEAR(d.m.FricciónDovela(2), Grados(0.5), 1e-12);
    }
    {
        // The middle slice takes the mean of two different lines: pair 1 through (2, 2) and
        // (4, 3): T = 1/2, C = 1; pair 2 through (4, 3) and (5, 3.875): T = 7/8, C = −1/2. The
        // mean cohesion (1 − 1/2)/2 is positive and stands; slice 3's −1/2 is taken as 0.
        Dovelas d({2, 3, 3.875}, {2, 4, 5}, {1, 1, 1}, {30, 30, 30}, 1);
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        Comprobar(d.m, {{1, 0.5}, {0.25, 0.6875}, {0, 0.875}}, "media de dos rectas");
        EXPECT_NEAR(d.m.FricciónDovela(2), (Grados(0.5) + Grados(0.875)) / 2, 1e-12);
    }
    {
        // Slices 1 and 2 have the same effective stress: they keep their own c and tan φ;
        // slice 3 takes the line through (5, 3) and (8, 5): T = 2/3, C = 5 − 16/3 < 0, taken as 0.
        Dovelas d({2, 3, 5}, {5, 5, 8}, {1.5, 2.5, 9}, {20, 25, 30}, 1);
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        Comprobar(d.m, {{1.5, std::tan(20 * pi / 180)}, {2.5, std::tan(25 * pi / 180)}, {0, 2.0 / 3}},
                  "esfuerzos iguales");
        EXPECT_NEAR(d.m.FricciónDovela(1), 20, 1e-12);
    }
}

TEST(EstimaciónInstantáneos, EntrePuntosPorEstratos) {
    {
        // Slices 1..3 on τ = 2 + σ/4 exactly; slices 4..6 scattered: Σσ = 6, Στ = 7, Στσ = 15,
        // Σσ² = 14, so T = (15 − 14)/(14 − 12) = 1/2 and C = 7/3 − 1 = 4/3.
        Dovelas d({3, 4, 5, 1, 4, 2}, {4, 8, 12, 1, 2, 3}, {1, 1, 1, 3, 3, 3}, {30, 30, 30, 20, 20, 20}, 2);
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        Comprobar(d.m, {{2, 0.25}, {2, 0.25}, {2, 0.25}, {4.0 / 3, 0.5}, {4.0 / 3, 0.5}, {4.0 / 3, 0.5}}, "dos estratos");
    }
    {
        // Lines that would give a strength the calculation refuses. Slices 1..3 fall: Σσ = 12,
        // Στ = 7.5, Στσ = 28, Σσ² = 56, so T = (28 − 30)/(56 − 48) = −1/4, taken as +1/4, and
        // C = 2.5 + 1 = 3.5. Slices 4..6 lie on τ = σ/2 − 1: C = −1, taken as 0.
        Dovelas d({3, 2.5, 2, 1, 2, 3}, {2, 4, 6, 4, 6, 8}, {1, 1, 1, 3, 3, 3}, {30, 30, 30, 20, 20, 20}, 2);
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        Comprobar(d.m, {{3.5, 0.25}, {3.5, 0.25}, {3.5, 0.25}, {0, 0.5}, {0, 0.5}, {0, 0.5}}, "rectas inadmisibles");
        EXPECT_NEAR(d.m.FricciónDovela(1), Grados(0.25), 1e-12);
    }
    {
        // A run of two slices takes the line through its two points, (2, 3) and (6, 5); the lone
        // slice 3 keeps its own values, its angle recomputed from its tangent.
        Dovelas d({3, 5, 1}, {2, 6, 9}, {1, 1, 7}, {30, 30, 25}, 2);
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        Comprobar(d.m, {{2, 0.5}, {2, 0.5}, {7, std::tan(25 * pi / 180)}}, "tramo de dos");
        EXPECT_NEAR(d.m.FricciónDovela(3), 25, 1e-12);
    }
    {
        // A run whose stresses are all equal has no line: its slices keep their own values.
        Dovelas d({3, 5, 1}, {4, 4, 9}, {1, 1, 7}, {30, 30, 25}, 2);
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        Comprobar(d.m, {{1, std::tan(30 * pi / 180)}, {1, std::tan(30 * pi / 180)}, {7, std::tan(25 * pi / 180)}},
                  "tramo sin recta");
    }
    {
        // Rock runs are told by (m, s): slices 1, 2 share them although their c and φ differ.
        Dovelas d({3, 5, 1}, {2, 6, 9}, {1, 4, 7}, {30, 35, 25}, 2, 2, "R");
        Llenar(d.m.Parámetro_mDovela, {2, 2, 5});
        Llenar(d.m.Parámetro_sDovela, {0.1, 0.1, 0.1});
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        Comprobar(d.m, {{2, 0.5}, {2, 0.5}, {7, std::tan(25 * pi / 180)}}, "roca");
    }
}

// On a straight envelope of angle φ, σ1 = σ3·N + 2c·√N with N = (1 + sin φ)/(1 − sin φ), and its
// slope dσ1/dσ3 is N everywhere. Hoek-Brown with a = 1/2 has slope 1 + m·σc/(2(σ1 − σ3)); with m
// chosen so that this is N at the slice's stresses, the tangent must be the straight line
// itself: angle φ and, through its point (σ′, c + σ′·tan φ), cohesion c.
TEST(EstimaciónInstantáneos, EnLaEnvolventeDevuelveUnaRectaDeMohrCoulomb) {
    for (double φ : {20.0, 30.0, 40.0}) {
        const double sen = std::sin(φ * pi / 180), N = (1 + sen) / (1 - sen), c = 5, σ3 = 10, σc = 100;
        const double σ1 = σ3 * N + 2 * c * std::sqrt(N);
        const double σ = 20;
        Dovelas d({c + σ * std::tan(φ * pi / 180)}, {σ}, {0}, {0}, 1, 1, "R");
        Llenar(d.m.EsfuerzoPrincipalMayor, {σ1});
        Llenar(d.m.EsfuerzoPrincipalMenor, {σ3});
        Llenar(d.m.Parámetro_mDovela, {2 * (N - 1) * (σ1 - σ3) / σc});
        Llenar(d.m.Parámetro_sDovela, {1});
        Llenar(d.m.Parámetro_aDovela, {0.5});
        Llenar(d.m.CompresiónSimpleDovela, {σc});
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        EXPECT_NEAR(d.m.FricciónDovela(1), φ, 1e-9) << φ;
        EXPECT_NEAR(d.m.CohesiónDovela(1), c, 1e-9) << φ;
    }
}

TEST(EstimaciónInstantáneos, PendienteDeHoekBrownGeneralizado) {
    // σ1(σ3) = σ3 + σc·(m·σ3/σc + s)^a, differentiated numerically at σ3 = 10.
    const double m = 3, s = 0.01, σc = 500, a = 0.55, σ3 = 10, h = 1e-4;
    auto σ1 = [&](double x) { return x + σc * std::pow(m * x / σc + s, a); };
    const double numérica = (σ1(σ3 + h) - σ1(σ3 - h)) / (2 * h);
    const std::optional<double> k = PendienteHoekBrown(σ1(σ3), σ3, m, σc, a);
    ASSERT_TRUE(k);
    EXPECT_NEAR(*k, numérica, 1e-7);
    EXPECT_NEAR(*FricciónDeLaPendiente(*k), std::asin((numérica - 1) / (numérica + 1)), 1e-7);
    // a = 1/2: the familiar 1 + m·σc/(2(σ1 − σ3)).
    EXPECT_NEAR(*PendienteHoekBrown(30, 10, 4, 50, 0.5), 1 + 4 * 50 / (2 * 20.0), 1e-12);
    EXPECT_FALSE(PendienteHoekBrown(10, 10, 4, 50, 0.5));
    EXPECT_FALSE(FricciónDeLaPendiente(0.5));
}

TEST(EstimaciónInstantáneos, EnLaEnvolventeNuncaDaCohesiónNegativaYRechazaPrincipalesInvertidos) {
    auto roca = [](double σ1, double σ3) {
        Dovelas d({0.1, 0.1}, {20, 20}, {0, 0}, {0, 0}, 1, 1, "R");
        Llenar(d.m.EsfuerzoPrincipalMayor, {30, σ1});
        Llenar(d.m.EsfuerzoPrincipalMenor, {10, σ3});
        Llenar(d.m.Parámetro_mDovela, {4, 4});
        Llenar(d.m.Parámetro_sDovela, {1, 1});
        Llenar(d.m.CompresiónSimpleDovela, {50, 50});
        return d;
    };
    {
        // Without the exponent per slice the envelope is taken with a = 1/2.
        Dovelas d = roca(30, 10);
        InteracciónGuionada ui;
        ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        EXPECT_EQ(d.m.CohesiónDovela(1), 0);  // 0.1 − 20·tan φ < 0
        EXPECT_NEAR(d.m.FricciónDovela(2), std::asin(5.0 / 7) * 180 / pi, 1e-12);  // k = 6
    }
    {
        Dovelas d = roca(10, 10);
        const Module1 antes = d.m;
        InteracciónGuionada ui;
        ui.EsperarMensaje(mensajes::métodos::PrincipalesInvertidos(2));
        EXPECT_FALSE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
        EXPECT_EQ(d.m, antes);
    }
}

TEST(EstimaciónInstantáneos, ParámetrosLeídosDelArchivoSeReutilizanUnaVez) {
    Dovelas d({5, 4, 3}, {10, 12, 14}, {1, 1, 1}, {30, 30, 30}, 1);
    d.m.ParámetrosInstantáneosDisponibles = Verdadero;
    d.corrida.ReutilizarParámetrosInstantáneos = Verdadero;
    const Module1 antes = d.m;
    InteracciónGuionada ui;
    ui.EsperarMensaje(mensajes::métodos::ParámetrosYaObtenidos, mensajes::métodos::TítuloNoHayCálculoDeParámetros);
    ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
    EXPECT_EQ(d.m.CohesiónDovela, antes.CohesiónDovela);
    EXPECT_EQ(d.m.ParámetrosInstantáneosDisponibles, Falso);
    // Soil with option 1 changes nothing.
    d.m.DefiniciónDeParámetrosInstantáneos = 1;
    ASSERT_TRUE(EstimaciónParámetrosInstantáneos(d.m, d.f, d.corrida, ui));
    EXPECT_EQ(d.m.CohesiónDovela, antes.CohesiónDovela);
}

// The command's checks and questions, in order; the first refusal or No ends it.
TEST(ComandoInstantáneos, ComprobacionesYPreguntas) {
    namespace msj = mensajes::métodos;
    struct Paso {
        bool pregunta;
        std::string texto, título;
        bool respuesta = false;
    };
    struct Caso {
        const char* nombre;
        bool calculado;
        int opción, método;
        const char* material;
        bool yaInstantáneo;  // mode on with parameters read from a file
        std::vector<Paso> guion;
        Desenlace desenlace;
    };
    const Caso casos[] = {
        {"sin cálculo", false, 2, 2, "S", false, {{false, msj::HagaElCálculo, msj::TítuloHagaElCálculo}}, Desenlace::Rechazado},
        {"opción 0", true, 0, 2, "S", false, {{false, msj::DefinaLaForma, msj::TítuloDefinaLaForma}}, Desenlace::Rechazado},
        {"puntual en suelos", true, 1, 2, "S", true, {{false, msj::PuntualesEnSuelos, ""}}, Desenlace::Rechazado},
        {"Fellenius", true, 2, 3, "S", false, {{false, msj::FelleniusSinInstantáneos, msj::TítuloNoSeHaceElCálculo}}, Desenlace::Rechazado},
        {"método 0", true, 2, 0, "S", false, {{false, msj::SinMétodoDeCálculo, msj::TítuloSinMétodoDeCálculo}},
         Desenlace::Rechazado},
        {"No a Bishop", true, 2, 2, "S", false, {{true, msj::ContinuarBishop, "", false}}, Desenlace::Abandonado},
        {"No a Leshchinsky", true, 1, 1, "R", false, {{true, msj::ContinuarLeshchinsky, "", false}}, Desenlace::Abandonado},
        {"ya calculado, No", true, 2, 0, "S", true, {{true, msj::PreguntaYaCalculóInstantáneos, "", false}}, Desenlace::Abandonado},
        {"reutilizar", true, 2, 0, "S", true,
         {{true, msj::PreguntaYaCalculóInstantáneos, "", true}, {true, msj::PreguntaReutilizarInstantáneos, "", true},
          {false, msj::SinMétodoDeCálculo, msj::TítuloSinMétodoDeCálculo}},
         Desenlace::Rechazado},
        {"nuevos parámetros", true, 2, 0, "S", true,
         {{true, msj::PreguntaYaCalculóInstantáneos, "", true}, {true, msj::PreguntaReutilizarInstantáneos, "", false},
          {false, msj::NuevosParámetrosInstantáneos, msj::TítuloOjo},
          {false, msj::SinMétodoDeCálculo, msj::TítuloSinMétodoDeCálculo}},
         Desenlace::Rechazado},
        // A code no method has, as a hand-edited file may hold.
        {"método 7", true, 2, 7, "S", false, {{false, msj::SinMétodoDeCálculo, msj::TítuloSinMétodoDeCálculo}},
         Desenlace::Rechazado},
        {"No al continuar", true, 2, 2, "S", false,
         {{true, msj::ContinuarBishop, "", true}, {false, msj::EstimaráParámetros, ""},
          {true, msj::PreguntaDesembalseRápido, "", false}, {true, msj::PreguntaRecalcular, "", true},
          {true, msj::PreguntaContinuarInstantáneos, "", false}},
         Desenlace::Abandonado},
        {"opción 3 sin recálculo", true, 3, 2, "S", true,
         {{true, msj::PreguntaYaCalculóInstantáneos, "", true}, {true, msj::PreguntaReutilizarInstantáneos, "", false},
          {false, msj::OpciónTresSinRecálculo, ""}},
         Desenlace::Abandonado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        m.CálculoRealizado = ABandera(c.calculado);
        m.DefiniciónDeParámetrosInstantáneos = static_cast<Entero>(c.opción);
        m.MétodoDeCálculo = static_cast<Entero>(c.método);
        m.SueloRoca = c.material;
        if (c.yaInstantáneo) {
            m.ParámetrosInstantáneos = Verdadero;
            m.ParámetrosInstantáneosSN = "S";
            m.ParámetrosInstantáneosDisponibles = Verdadero;
        }
        InteracciónGuionada ui;
        for (const Paso& p : c.guion) {
            if (p.pregunta) ui.EsperarPregunta(p.texto, p.respuesta, p.título);
            else ui.EsperarMensaje(p.texto, p.título);
        }
        EXPECT_EQ(CálculoParámetrosInstantáneos(m, f, ui), c.desenlace);
        // Without a result the mode is as it was.
        EXPECT_EQ(m.ParámetrosInstantáneosSN == "S", c.yaInstantáneo);
        EXPECT_EQ(m.ParámetrosInstantáneos != Falso, c.yaInstantáneo);
        // The mark of the run and the answer to reuse the parameters held served that run: the
        // slice state is as it was.
        EXPECT_TRUE(f == EstadoForm1{});
    }
}
