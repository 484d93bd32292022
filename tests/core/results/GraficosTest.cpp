// The geometry plot and the stress graphs as scenes, checked against frames, ticks and lines
// worked out by hand from the fixtures' numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "FixturasResultados.h"
#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "methods/EsfuerzosPrincipales.h"
#include "results/Graficos.h"
#include "results/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = pendix::mensajes::resultados;

namespace {

constexpr double Tol = 1e-9;

// ASSERT_TRUE here returns only from this helper, not from the calling test, so a missing frame
// skips the four side checks but later expectations in the test still run; each side is compared
// within Tol.
void EsperarMarco(const Escena& e, double izquierda, double arriba, double derecha, double abajo) {
    ASSERT_TRUE(e.marco.has_value());
    EXPECT_NEAR(e.marco->izquierda, izquierda, Tol);
    EXPECT_NEAR(e.marco->arriba, arriba, Tol);
    EXPECT_NEAR(e.marco->derecha, derecha, Tol);
    EXPECT_NEAR(e.marco->abajo, abajo, Tol);
}

// The sizes must agree before the loop indexes both vectors by the same i; each coordinate
// mismatch is reported with its point index so a failure names the offending vertex.
void EsperarPuntos(const std::vector<PuntoEscena>& reales, const std::vector<PuntoEscena>& esperados) {
    ASSERT_EQ(reales.size(), esperados.size());
    for (std::size_t i = 0; i < reales.size(); ++i) {
        EXPECT_NEAR(reales[i].x, esperados[i].x, 1e-9) << "punto " << i;
        EXPECT_NEAR(reales[i].y, esperados[i].y, 1e-9) << "punto " << i;
    }
}

// The texts of size 8 (tick labels) standing at that ordinate, or at that abscissa.
std::vector<std::string> RótulosEnY(const Escena& e, double y) {
    // The ordinate is compared with exact equality, so this only finds labels placed at exactly
    // the axis value; labels come back in scene order, which the tests compare against
    // left-to-right tick order.
    std::vector<std::string> r;
    for (const TextoEscena& t : e.textos)
        if (t.tamaño == 8 && t.punto.y == y) r.push_back(t.texto);
    return r;
}
// The strict test against sobre drops any label at or below that ordinate, so the label at the
// axis origin row is left out; for example RótulosEnX(e, -10, 0) keeps the left-axis labels 1 to
// 10 but not the 0.
std::vector<std::string> RótulosEnX(const Escena& e, double x, double sobre) {
    std::vector<std::string> r;
    for (const TextoEscena& t : e.textos)
        if (t.tamaño == 8 && t.punto.x == x && t.punto.y > sobre) r.push_back(t.texto);
    return r;
}

// The first text of size 10 is taken as the title; nullptr when none exists, and the pointer
// refers into e.textos, so it is only usable while that scene lives unchanged.
const TextoEscena* TítuloDe(const Escena& e) {
    for (const TextoEscena& t : e.textos)
        if (t.tamaño == 10) return &t;
    return nullptr;
}

// The line from a to b, if the scene holds it.
const Trazo* Buscar(const Escena& e, PuntoEscena a, PuntoEscena b) {
    // Only two-point strokes match, and only in the given direction: a segment stored from b to a
    // is not found, so callers must give endpoints in drawing order.
    for (const Trazo& t : e.trazos)
        if (t.puntos.size() == 2 && std::fabs(t.puntos[0].x - a.x) < 1e-9 && std::fabs(t.puntos[0].y - a.y) < 1e-9 &&
            std::fabs(t.puntos[1].x - b.x) < 1e-9 && std::fabs(t.puntos[1].y - b.y) < 1e-9)
            return &t;
    return nullptr;
}

// The polyline that starts at that point with more than two points.
const Trazo* PolilíneaDesde(const Escena& e, PuntoEscena inicio) {
    // The start point is compared exactly, and strokes of two points are skipped so axes and tick
    // marks that begin at the same point never match; the first qualifying stroke wins.
    for (const Trazo& t : e.trazos)
        if (t.puntos.size() > 2 && t.puntos[0] == inicio) return &t;
    return nullptr;
}

// Expected labels go through the same RótuloMarca formatter as the scene, so the comparison covers
// which values appear rather than their padding, e.g. 0 becomes " 0".
std::vector<std::string> Textos(std::initializer_list<int> valores) {
    std::vector<std::string> r;
    for (int v : valores) r.push_back(RótuloMarca(v));
    return r;
}

// The end is included when the steps land on it, e.g. DeA(-10, 29, 3) gives -10, -7, …, 29; paso
// must be positive or the loop never ends.
std::vector<std::int64_t> DeA(std::int64_t desde, std::int64_t hasta, std::int64_t paso) {
    std::vector<std::int64_t> r;
    for (std::int64_t v = desde; v <= hasta; v += paso) r.push_back(v);
    return r;
}

}  // namespace

// PasoDeEje takes one tenth of its argument, rounds or truncates it as the inline notes show, and
// never goes below 1, as the negative input also shows.
TEST(MarcasEje, ReglaDeLasVentanasYSuAlternativa) {
    EXPECT_EQ(PasoDeEje(3), 1);     // 0.3 rounds to 0, at least 1
    EXPECT_EQ(PasoDeEje(5), 1);     // 0.5 rounds to even 0
    EXPECT_EQ(PasoDeEje(25), 2);    // 2.5 truncated
    EXPECT_EQ(PasoDeEje(39.9), 3);  // 3.99 truncated
    EXPECT_EQ(PasoDeEje(150), 15);
    EXPECT_EQ(PasoDeEje(-50), 1);
    // Non-negative labels carry a leading space in the slot where a negative label has its minus
    // sign.
    EXPECT_EQ(RótuloMarca(-7), "-7");
    EXPECT_EQ(RótuloMarca(0), " 0");
    EXPECT_EQ(RótuloMarca(450000), " 450000");

    // Each case gives the axis ends, the step handed to ValoresMarcasEje and the exact tick values
    // expected back.
    struct Caso {
        const char* nombre;
        double mín, máx, paso;
        std::vector<std::int64_t> esperado;
    } casos[] = {
        // A sane axis keeps the rule's ticks: from −10 (rounded) to 30 by 30/10.
        {"regla", -10, 30, PasoDeEje(30), DeA(-10, 29, 3)},
        {"regla, inicio redondeado a par", 2.5, 9.7, 1, DeA(2, 9, 1)},
        // The rule's step 106 leaves one tick: the range 60 gives 6.
        {"x 1000 a 1060", 1000, 1060, PasoDeEje(1060), DeA(1000, 1060, 6)},
        {"y 500 a 530", 500, 530, PasoDeEje(530), DeA(500, 530, 3)},
        // The rule's step 1 gives 5004 ticks: the range 5003 gives 500.
        {"x -5000 a 3", -5000, 3, PasoDeEje(3), DeA(-5000, 0, 500)},
        // Past the 16-bit range the ticks still count: step 45005 leaves one, the range 60 gives 6.
        {"x cerca de 450 000", 449990, 450050, PasoDeEje(450050), DeA(449990, 450050, 6)},
        {"más allá de 2^53", -1e300, 1e300, PasoDeEje(1e300), {}},
        {"rango vacío", 0.2, 0.7, 1, {0}},
    };
    // The last two cases expect no ticks at all for an axis spanning ±1e300, and the single tick 0
    // for the range 0.2 to 0.7 with step 1.
    for (const Caso& c : casos) EXPECT_EQ(ValoresMarcasEje(c.mín, c.máx, c.paso), c.esperado) << c.nombre;
}

TEST(EsfuerzosPrincipales, CírculoDeMohrTangenteALaRecta) {
    // σ' = 10, τf = 5, φ = 30°: drawn by hand, the circle tangent to τ = σ·tan30° at (10, 5) has
    // its centre where the normal to the line there meets the σ axis, 5·tan30° = 2.887 beyond
    // 10, and radius 5/cos30° = 5.774: σ1 = 10 + 5√3 = 18.660, σ3 = 10 − 5/√3 = 7.113.
    std::optional<EsfuerzosPrincipales> p = EsfuerzosPrincipalesMohr(10, 5, 30);
    ASSERT_TRUE(p);
    // With the centre at σ' + τf·tan φ and the radius τf/cos φ, 10 + 2.887 ± 5.774 gives these two
    // values.
    EXPECT_NEAR(p->mayor, 18.660254037844386, 1e-12);
    EXPECT_NEAR(p->menor, 7.113248654051871, 1e-12);
    // The circle passes through (σ', τf): (σ' − centre)² + τf² = radius².
    const double centro = (p->mayor + p->menor) / 2, radio = (p->mayor - p->menor) / 2;
    EXPECT_NEAR((10 - centro) * (10 - centro) + 25, radio * radio, 1e-9);

    // At φ = 0 the same construction puts the centre at 10 + 5·0 = 10 with radius 5/1 = 5, hence
    // exactly 15 and 5.
    p = EsfuerzosPrincipalesMohr(10, 5, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->mayor, 15);
    EXPECT_EQ(p->menor, 5);
    // At 90° the radius τf/cos φ has no finite value, and the function returns no result.
    EXPECT_FALSE(EsfuerzosPrincipalesMohr(10, 5, 90));
}

// The plane slide of the fixtures: slope (30, 10), (10, 10), (0, 0), (−10, 0); failure plane
// (20, 10) to (0, 0); four slices with centres on y = x/2.
TEST(EscenaGeometría, TaludPlanoConAmbasRespuestas) {
    // Both answers to the modified-surface question are tried; SCOPED_TRACE tags every failure
    // with the answer in force.
    for (bool sí : {false, true}) {
        SCOPED_TRACE(sí ? "Sí" : "No");
        Module1 m = TaludPlanoCalculado();
        m.NúmeroDovelas = 4;
        // The copy taken before drawing lets the test check that building the scene leaves the
        // module untouched whatever the answer.
        const Module1 antes = m;
        InteracciónGuionada ui;
        // The scripted interaction is told to expect the modified-surface question and to answer
        // it with sí.
        ui.EsperarPregunta(msj::PreguntaSuperficieModificada, sí);
        Escena e = EscenaGeometría(m, ui);
        EXPECT_EQ(m, antes);
        EXPECT_EQ(e.títuloVentana, "Geometría del Talud");
        EXPECT_FALSE(e.leyenda);

        // x from −10 to 30 (dx 40), y from 0 to 10 (dy 10); 5 % and 15 % margins.
        EsperarMarco(e, -12, 11.5, 32, -1.5);
        // The first two strokes are fixed in position: a width-3 stroke from (0, 0) to (0, 10),
        // then a black stroke along y = 0 across the whole x range.
        ASSERT_GE(e.trazos.size(), 2u);
        EsperarPuntos(e.trazos[0].puntos, {{0, 0}, {0, 10}});
        EsperarPuntos(e.trazos[1].puntos, {{-10, 0}, {30, 0}});
        EXPECT_EQ(e.trazos[0].ancho, 3);
        EXPECT_EQ(e.trazos[1].color, colores::Negro);

        // Along the bottom: step 30/10 = 3 from −10; ticks 0.05·10 = 0.5 high. Along the left:
        // step 1 from 0, labelled above 0; ticks 0.01·30 = 0.3 long.
        EXPECT_EQ(RótulosEnY(e, 0), Textos({-10, -7, -4, -1, 2, 5, 8, 11, 14, 17, 20, 23, 26, 29}));
        EXPECT_EQ(RótulosEnX(e, -10, 0), Textos({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // A bottom tick at x = 2 rises 0.05·dy = 0.5; the left ticks at y = 0 and y = 10 run 0.3
        // to the right from the axis at −10.
        EXPECT_TRUE(Buscar(e, {2, 0}, {2, 0.5}));
        EXPECT_TRUE(Buscar(e, {-10, 0}, {-9.7, 0}));
        EXPECT_TRUE(Buscar(e, {-10, 10}, {-9.7, 10}));

        ASSERT_EQ(e.marcas.size(), 5u);
        // The expected marker list holds (0, 0) twice, so both order and duplicates are checked,
        // each marker red with radius 0.1.
        const PuntoEscena marcas[] = {{0, 10}, {0, 0}, {0, 0}, {30, 0}, {-10, 0}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(e.marcas[i].centro, marcas[i]);
            EXPECT_EQ(e.marcas[i].radio, 0.1);
            EXPECT_EQ(e.marcas[i].color, colores::Rojo);
        }
        ASSERT_TRUE(TítuloDe(e));
        const TextoEscena& título = *TítuloDe(e);
        EXPECT_EQ(título.texto, "GEOMETRIA DEL TALUD");
        // The title is centred at (−10 + 30)/2 = 10 and hangs from the frame's top edge at 11.5.
        EXPECT_EQ(título.punto, (PuntoEscena{10, 11.5}));
        EXPECT_EQ(título.anclaje, Anclaje::SuperiorCentro);
        EXPECT_EQ(título.tamaño, 10);

        // Slope and failure lines are found by their first vertex, (30, 10) for the slope and (20,
        // 10) for the failure plane.
        const Trazo* talud = PolilíneaDesde(e, {30, 10});
        ASSERT_TRUE(talud);
        EXPECT_EQ(talud->color, colores::Rojo);
        const Trazo* falla = PolilíneaDesde(e, {20, 10});
        ASSERT_TRUE(falla);
        if (sí)  // four samples of 5 m from 17.5; the last one a whole width (5) from the toe
            EsperarPuntos(falla->puntos, {{20, 10}, {17.5, 8.75}, {12.5, 6.25}, {7.5, 3.75}, {5, 2.5}, {0, 0}});
        else  // through the slice centres
            EsperarPuntos(falla->puntos, {{20, 10}, {17.5, 8.75}, {12.5, 6.25}, {7.5, 3.75}, {2.5, 1.25}, {0, 0}});
    }
}

TEST(EscenaGeometría, CírculoDibujadoConElRadioAumentadoSinGuardarlo) {
    // Failure points (10, 10) and (0, 0), radius 7.2: the centre lies on the chord's bisector,
    // at h = √(R² − 50) from (5, 5); it stands at 10 (level with point 1) from R = 10, so the
    // search in steps of 0.5 m stops at R = 10.2, centre (5 − h/√2, 5 + h/√2).
    Module1 m = TaludCircularCalculado();
    m.RadioCírculoFalla = 7.2;
    m.NúmeroDovelas = 4;
    const Module1 antes = m;
    InteracciónGuionada ui;
    ui.EsperarPregunta(msj::PreguntaSuperficieModificada, true);
    Escena e = EscenaGeometría(m, ui);
    // The radius search widens the circle only for drawing: RadioCírculoFalla still reads 7.2
    // afterwards.
    EXPECT_EQ(m, antes);
    // h = √(104.04 − 50) ≈ 7.351, so h/√2 ≈ 5.198 and the centre is about (−0.198, 10.198).
    const double r = 10.2, h = std::sqrt(r * r - 50), xc = 5 - h / std::sqrt(2.0), yc = 5 + h / std::sqrt(2.0);
    std::vector<PuntoEscena> esperados{{10, 10}};
    // The lower branch of the circle is taken at each sample abscissa; at x = 8.75 the offset is
    // about 8.948, the root about 4.896, giving y ≈ 5.302.
    for (double x : {8.75, 6.25, 3.75, 2.5}) esperados.push_back({x, yc - std::sqrt(r * r - (x - xc) * (x - xc))});
    esperados.push_back({0, 0});
    const Trazo* falla = PolilíneaDesde(e, {10, 10});
    ASSERT_TRUE(falla);
    EsperarPuntos(falla->puntos, esperados);
    // An independent numeric check of the first interior vertex, so an error shared by the formula
    // above and the scene still shows.
    EXPECT_NEAR(falla->puntos[1].y, 5.30196, 1e-5);
}

// The chord from (10, 10) to (0, 0) is √200 ≈ 14.14 long, and neither radius 5 nor 0 has a
// diameter that spans it; the radius message is expected and no failure line is drawn, neither as
// an arc nor as a straight chord.
TEST(EscenaGeometría, RadioInsuficienteOmiteSóloLaSuperficie) {
    Module1 m = TaludCircularCalculado();
    // A two-point water table is added so the scene has a blue stroke left to check after the
    // surface is omitted.
    Poligonal(m.XFreático, m.YFreático, m.NúmeroPuntosFreático, {{20, 6}, {-10, 1}});
    for (double radio : {5.0, 0.0}) {
        m.RadioCírculoFalla = radio;
        InteracciónGuionada ui;
        ui.EsperarPregunta(msj::PreguntaSuperficieModificada, true);
        ui.EsperarMensaje(msj::DéElRadio, msj::TítuloValorRadio);
        Escena e = EscenaGeometría(m, ui);
        EXPECT_FALSE(PolilíneaDesde(e, {10, 10}));
        EXPECT_FALSE(Buscar(e, {10, 10}, {0, 0}));
        ASSERT_FALSE(e.trazos.empty());
        EXPECT_EQ(e.trazos.back().color, colores::Azul);  // the water table is still drawn
    }
}

// A default module has no slope points, so only the message is expected and the scene stays with
// no frame and no content.
TEST(EscenaGeometría, SinTaludSóloElMensaje) {
    Module1 m;
    InteracciónGuionada ui;
    ui.EsperarMensaje(msj::SinCoordenadasTalud, msj::TítuloGeometríaTalud);
    Escena e = EscenaGeometría(m, ui);
    EXPECT_FALSE(e.marco);
    EXPECT_TRUE(e.trazos.empty() && e.textos.empty() && e.marcas.empty());
}

TEST(EscenaEsfuerzos, EsfuerzosNormalesEfectivos) {
    // σ' = 4, 7.5, 8, 4 at xo = 17.5, 12.5, 7.5, 2.5; x widened to the failure ends 0 and 20.
    Module1 m = TaludPlanoCalculado();
    InteracciónGuionada ui;
    // Type 1 needs no questions, so the scripted interaction is given nothing to expect.
    std::optional<Escena> e = EscenaEsfuerzos(m, 1, ui);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->títuloVentana, "Esfuerzos en la superficie de falla");
    // dx 20, dy 4, 20 % margins.
    EsperarMarco(*e, -4, 8.8, 24, 3.2);
    ASSERT_EQ(e->marcas.size(), 4u);
    // Four corner markers, with the lower-left corner (0, 4) listed first after (0, 8) and again
    // last.
    const PuntoEscena esquinas[] = {{0, 8}, {0, 4}, {20, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e->marcas[i].centro, esquinas[i]);
        EXPECT_NEAR(e->marcas[i].radio, 0.02, 1e-15);  // 0.005·dy, dy < dx
    }
    ASSERT_TRUE(TítuloDe(*e));
    EXPECT_EQ(TítuloDe(*e)->texto, "Esfuerzos normales efectivos (ton/m2) vs abscisas (m) ");
    EXPECT_EQ(TítuloDe(*e)->punto, (PuntoEscena{10, 8.8}));
    // Bottom: step 20/10 = 2 from 0, ticks 0.01·8 high. Left: step round(0.8) → 1 from 4,
    // ticks 0.01·20 long, labels above 4 only.
    EXPECT_EQ(RótulosEnY(*e, 4), Textos({0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(RótulosEnX(*e, 0, 4), Textos({5, 6, 7, 8}));
    EXPECT_TRUE(Buscar(*e, {0, 4}, {20, 4}));
    EXPECT_TRUE(Buscar(*e, {0, 4}, {0, 8}));
    // The bottom tick at x = 6 rises 0.08; the left ticks at y = 4 and y = 7 run 0.2 from the axis
    // at x = 0.
    EXPECT_TRUE(Buscar(*e, {6, 4}, {6, 4.08}));
    EXPECT_TRUE(Buscar(*e, {0, 4}, {0.2, 4}));
    EXPECT_TRUE(Buscar(*e, {0, 7}, {0.2, 7}));
    // The curve is stored as separate red two-point segments between consecutive slice centres, in
    // order of decreasing abscissa.
    const PuntoEscena curva[] = {{17.5, 4}, {12.5, 7.5}, {7.5, 8}, {2.5, 4}};
    for (int j = 0; j < 3; ++j) {
        const Trazo* t = Buscar(*e, curva[j], curva[j + 1]);
        ASSERT_TRUE(t) << j;
        EXPECT_EQ(t->color, colores::Rojo);
    }
    ASSERT_TRUE(e->leyenda);
    // Every legend label for type 1 is blank.
    for (const EtiquetaLeyenda& l : *e->leyenda) EXPECT_EQ(l.texto, "");
}

TEST(EscenaEsfuerzos, ResistenciaContraEsfuerzoNormalSóloConEsfuerzos) {
    // σ' = 4, 7.5, 8, 4 and τf = τ·FS = 2.4, 4.8, 4.8, 2.4: both axes from 2.4 to 8; the
    // failure ends (abscissas 0 and 20) are no stresses and stay out.
    Module1 m = TaludPlanoCalculado();
    InteracciónGuionada ui;
    std::optional<Escena> e = EscenaEsfuerzos(m, 6, ui);
    ASSERT_TRUE(e);
    // The range 2.4 to 8 is 5.6 on both axes, and 20 % of it is 1.12 on each side.
    EsperarMarco(*e, 2.4 - 1.12, 8 + 1.12, 8 + 1.12, 2.4 - 1.12);
    ASSERT_EQ(e->marcas.size(), 8u);
    // Indices 0 to 3 are the frame corners, the last at the lower-left (2.4, 2.4); from index 4 on
    // come the (σ', τf) points in slice order, with y compared within a tolerance because τ·FS is
    // a computed product.
    EXPECT_EQ(e->marcas[3].centro, (PuntoEscena{2.4, 2.4}));
    EXPECT_EQ(e->marcas[4].centro.x, 4);
    EXPECT_NEAR(e->marcas[4].centro.y, 2.4, 1e-12);
    EXPECT_NEAR(e->marcas[5].centro.y, 4.8, 1e-12);
}

TEST(EscenaEsfuerzos, PrincipalesDeSueloSóloParaDibujar) {
    // φ = 30° in every slice: σ1 = σ' + √3·τf, σ3 = σ' − τf/√3 (the Mohr circle above).
    Module1 m = TaludPlanoCalculado();
    const Module1 antes = m;
    InteracciónGuionada ui;
    std::optional<Escena> e = EscenaEsfuerzos(m, 8, ui);
    ASSERT_TRUE(e);
    // The principal stresses are computed for the drawing only; the module compares equal
    // afterwards.
    EXPECT_EQ(m, antes);
    const double s3 = std::sqrt(3.0);
    // At xo = 17.5, σ' = 4 and τf = 2.4 give σ1 = 4 + 2.4√3 ≈ 8.157 and σ3 = 4 − 2.4/√3 ≈ 2.614.
    const Trazo* mayor = Buscar(*e, {17.5, 4 + 2.4 * s3}, {12.5, 7.5 + 4.8 * s3});
    const Trazo* menor = Buscar(*e, {17.5, 4 - 2.4 / s3}, {12.5, 7.5 - 4.8 / s3});
    ASSERT_TRUE(mayor && menor);
    EXPECT_EQ(mayor->color, colores::Rojo);
    EXPECT_EQ(menor->color, colores::Verde);
    ASSERT_TRUE(e->leyenda);
    // Legend labels are compared verbatim, text and colour together.
    EXPECT_EQ((*e->leyenda)[0], (EtiquetaLeyenda{"Esf. princiapal mayor", colores::Rojo}));
    EXPECT_EQ((*e->leyenda)[1], (EtiquetaLeyenda{"Esf. principal menor", colores::Verde}));
    EXPECT_EQ((*e->leyenda)[2].texto, "");

    // Type 7 reuses the same interaction; its third legend entry is the tangential stress in blue,
    // where type 8 left it blank.
    e = EscenaEsfuerzos(m, 7, ui);
    ASSERT_TRUE(e && e->leyenda);
    EXPECT_EQ((*e->leyenda)[2], (EtiquetaLeyenda{"Esf. tangencial", colores::Azul}));
}

TEST(EscenaEsfuerzos, GeometríaRecortaFreáticoYEstratosALaSuperficie) {
    Module1 m = TaludPlanoCalculado();
    // The water table runs from x = 30 to −10, past both ends of the failure surface at 20 and 0.
    Poligonal(m.XFreático, m.YFreático, m.NúmeroPuntosFreático, {{30, 5}, {10, 3}, {-10, 3}});
    m.NúmeroEstratos = 1;
    m.NúmeroPuntosEstrato.ReDim(1);
    m.NúmeroPuntosEstrato(1) = 2;
    m.XEstrato.ReDim(1, 2);
    m.YEstrato.ReDim(1, 2);
    // The single stratum runs from x = 40 to 25 at y = 2, entirely beyond x = 20.
    m.XEstrato(1, 1) = 40, m.YEstrato(1, 1) = 2, m.XEstrato(1, 2) = 25, m.YEstrato(1, 2) = 2;
    InteracciónGuionada ui;
    std::optional<Escena> e = EscenaEsfuerzos(m, 9, ui);
    ASSERT_TRUE(e);
    // (30, 5)-(10, 3) cut at x = 20, where it stands at 4; (10, 3)-(−10, 3) cut at 0. The
    // stratum lies wholly beyond the surface's ends.
    const Trazo* t = Buscar(*e, {20, 4}, {10, 3});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->color, colores::RGB1);
    EXPECT_TRUE(Buscar(*e, {10, 3}, {0, 3}));
    // No vertex of any stroke may lie right of the surface end at x = 20.
    for (const Trazo& tr : e->trazos)
        for (PuntoEscena p : tr.puntos) EXPECT_LE(p.x, 20);
    // The vertices lie on the slope profile at the slice centres: y = 10 where x ≥ 10, and y = x
    // below.
    EsperarPuntos(PolilíneaDesde(*e, {20, 10})->puntos, {{20, 10}, {17.5, 10}, {12.5, 10}, {7.5, 7.5}, {2.5, 2.5}, {0, 0}});
    // Type 9 draws no title.
    EXPECT_FALSE(TítuloDe(*e));
}

TEST(EscenaEsfuerzos, CondicionesPrevias) {
    // The module is taken by value, so each rejected case starts from its own copy, and the
    // ordering message must appear for each one.
    auto rechazada = [](Module1 m, const char* caso) {
        InteracciónGuionada ui;
        ui.EsperarMensaje(msj::OrdeneElCálculo, msj::TítuloSinCálculo);
        EXPECT_FALSE(EscenaEsfuerzos(m, 1, ui)) << caso;
    };
    Module1 m = TaludPlanoCalculado();
    m.CálculoRealizado = Falso;
    rechazada(m, "sin cálculo");
    m = TaludPlanoCalculado();
    // The fixture has one more slice line than slices, so one line leaves no slice, and six lines
    // ask for five slices from arrays that hold four.
    m.NúmeroLíneasDovelas = 1;
    rechazada(m, "sin dovelas");
    m = TaludPlanoCalculado();
    m.NúmeroLíneasDovelas = 6;
    rechazada(m, "arreglos más cortos que las dovelas");
    m = TaludPlanoCalculado();
    m.EsfuerzoNormalEfectivo.Borrar();
    rechazada(m, "arreglo borrado");

    // One slice: its value is a point of the curve.
    m = TaludPlanoCalculado();
    m.NúmeroLíneasDovelas = 2;
    InteracciónGuionada ui;
    // With a single slice the scene has the four corners plus one data point: (17.5, 4) for type
    // 1, (4, 2.4) for type 6.
    for (int tipo : {1, 6}) {
        std::optional<Escena> e = EscenaEsfuerzos(m, tipo, ui);
        ASSERT_TRUE(e);
        ASSERT_EQ(e->marcas.size(), 5u) << tipo;
        EXPECT_EQ(e->marcas.back().centro, tipo == 1 ? (PuntoEscena{17.5, 4}) : (PuntoEscena{4, 2.4}));
    }
}

TEST(Gráficos, NingunaVentanaCambiaLosDatosDelProyecto) {
    for (Module1 m : {TaludPlanoCalculado(), TaludPlanoRoca(), TaludCircularCalculado()}) {
        m.NúmeroDovelas = 4;
        Poligonal(m.XFreático, m.YFreático, m.NúmeroPuntosFreático, {{30, 5}, {-10, 3}});
        for (int tipo = PrimerTipoDeGráfico; tipo <= ÚltimoTipoDeGráfico; ++tipo) {
            // The chart type is set before the snapshot, so the comparison only sees changes made
            // by the scene builder.
            m.TipoDeGráfico = static_cast<Entero>(tipo);
            const Module1 antes = m;
            InteracciónFija ui;
            // For these computed fixtures every chart type in the range yields a scene.
            EXPECT_TRUE(EscenaEsfuerzos(m, tipo, ui)) << tipo;
            EXPECT_EQ(m, antes) << tipo;
        }
        for (bool sí : {false, true}) {
            const Module1 antes = m;
            InteracciónFija ui;
            // The fixed interaction answers every question with sí.
            ui.responder = [sí](const std::string&, const std::string&) { return sí; };
            EscenaGeometría(m, ui);
            EXPECT_EQ(m, antes);
        }
    }
}

// Input the formulas cannot take: no exception, no coordinate that is not finite.
TEST(Gráficos, EntradasDegeneradas) {
    struct Caso {
        const char* nombre;
        std::function<void(Module1&)> cambio;
    };
    // Each case alters a freshly computed plane fixture in one way.
    const Caso casos[] = {
        {"puntos de falla con la misma abscisa, recta",
         [](Module1& m) { Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{20, 10}, {20, 0}}); }},
        {"puntos de falla con la misma abscisa, círculo",
         [](Module1& m) {
             Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{20, 10}, {20, 0}});
             Uniones(m, {"C"});
             m.RadioCírculoFalla = 10;
         }},
        {"puntos de falla iguales",
         [](Module1& m) { Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{20, 10}, {20, 10}}); }},
        {"primer tramo vertical",
         [](Module1& m) {
             Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{20, 10}, {20, 5}, {0, 0}});
             Uniones(m, {"L", "L"});
         }},
        {"cuerda mayor que el diámetro", [](Module1& m) { Uniones(m, {"C"}), m.RadioCírculoFalla = 3; }},
        {"una dovela pedida", [](Module1& m) { m.NúmeroDovelas = 1; }},
        {"dovelas pedidas bajo 1", [](Module1& m) { m.NúmeroDovelas = 0.3; }},
        {"dovelas negativas", [](Module1& m) { m.NúmeroDovelas = -4; }},
        {"dovelas sin fin", [](Module1& m) { m.NúmeroDovelas = 1e300; }},
        {"un solo punto de falla", [](Module1& m) { Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{20, 10}}); }},
        {"sección al revés",
         [](Module1& m) { Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{0, 0}, {20, 10}}); }},
        {"todo en un punto",
         [](Module1& m) {
             // Slope, failure points and slice centres all collapse onto (5, 5), leaving every
             // range zero.
             Poligonal(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, {{5, 5}});
             Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{5, 5}, {5, 5}});
             Llenar(m.AbscisaCentroDovela, {5, 5, 5, 5});
             Llenar(m.EsfuerzoTangencialMovilizado, {3, 3, 3, 3});
         }},
        {"coordenadas enormes",
         [](Module1& m) {
             // The differences of these coordinates, such as 1e308 − (−1e308), exceed the largest
             // double and become infinite.
             Poligonal(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, {{1e308, 1e308}, {-1e308, -1e308}});
             Llenar(m.EsfuerzoNormalTotal, {1e308, -1e308, 1e308, -1e308});
         }},
        {"fricción de 90 grados", [](Module1& m) { Llenar(m.FricciónDovela, {90, 90, 90, 90}); }},
        {"una dovela", [](Module1& m) { m.NúmeroLíneasDovelas = 2; }},
        {"contadores mayores que los arreglos",
         [](Module1& m) {
             // The counters claim more points and strata than the arrays hold.
             m.NúmeroPuntosTalud = 9;
             m.NúmeroPuntosFalla = 9;
             m.NúmeroPuntosFreático = 3;
             m.NúmeroEstratos = 2;
         }},
        {"índice de iteración fuera del historial", [](Module1& m) { m.NúmeroDeIteración = 7; }},
    };
    // Each case is drawn as geometry with both answers and as every stress type; a stress scene
    // may be refused, and only the scenes actually produced are checked by EscenaFinita.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m = TaludPlanoCalculado();
        c.cambio(m);
        const Module1 antes = m;
        for (bool sí : {false, true}) {
            InteracciónFija ui;
            ui.responder = [sí](const std::string&, const std::string&) { return sí; };
            Escena e;
            ASSERT_NO_THROW(e = EscenaGeometría(m, ui));
            EXPECT_TRUE(EscenaFinita(e));
        }
        for (int tipo = PrimerTipoDeGráfico; tipo <= ÚltimoTipoDeGráfico; ++tipo) {
            InteracciónFija ui;
            std::optional<Escena> e;
            ASSERT_NO_THROW(e = EscenaEsfuerzos(m, tipo, ui)) << tipo;
            if (e) {
                EXPECT_TRUE(EscenaFinita(*e)) << tipo;
            }
        }
        // One snapshot, taken before all the calls, must still equal the module after every scene
        // of the case.
        EXPECT_EQ(m, antes);
    }
}
