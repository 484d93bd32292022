// Whole calculations, from a project file through the slice preparation to the factor of
// safety, checked against published results and against invariants of the mechanics.
//
// Fredlund and Krahn (1977), Can. Geotech. J. 14:429, example 1: a 2:1 slope 40 ft high,
// c' = 600 psf, φ' = 20°, γ = 120 pcf, dry; circle of centre (120, 90) and radius 80 ft in
// their coordinates, where the slope faces the other way. The file holds it mirrored
// (x → 180 − x): ground (180,60)-(120,60)-(40,20)-(0,20), centre (60, 90); the circle meets
// the crest at x = 60 + √5500 and the toe flat at x = 60 − √1500. Consistent imperial units
// give the same factor of safety as tonnes and metres (dry: no unit weight of water enters).
// Published: ordinary method of slices 1.928, simplified Bishop 2.080, Spencer 2.073,
// Morgenstern-Price 2.076.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "commands/Ejecutor.h"
#include "variational/Mensajes.h"
#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "TransformarSeccion.h"
#include "methods/Bishop.h"
#include "commands/Comandos.h"
#include "methods/Fellenius.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "commands/Editor.h"
#include "slices/Preparacion.h"
#include "ComandosPorNombre.h"
#include "methods/CalculoDovelas.h"
#include "variational/SueloVariacional.h"

using namespace pendix;
using namespace pendix::prueba;
using pendix::prueba::Extender;
using pendix::prueba::InteracciónFija;
using pendix::prueba::Mover;
using pendix::prueba::Reflejar;

namespace {

// The answers of an unattended run: no rapid drawdown, Yes to everything else.
InteracciónFija Usuario() {
    InteracciónFija ui;
    ui.responder = [](const std::string& texto, const std::string&) { return texto != mensajes::métodos::PreguntaDesembalseRápido; };
    return ui;
}

void Leer(const std::string& archivo, Module1& m, EstadoForm1& f) {
    InteracciónFija ui = Usuario();
    ASSERT_TRUE(LeerArchivoProyecto(m, f, archivo, ui)) << archivo;
}

const std::string FredlundKrahn = std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod";
const std::string Estratificado = std::string(PENDIX_EXAMPLES) + "/talud_estratificado_freatico.cod";
const std::string Hammah = std::string(PENDIX_TEST_DATA) + "/hammah_roca.cod";

struct Resultado {
    bool hay = false;
    double fs = 0;
    int ventanasIteración = 0;
    std::vector<double> sigma, tau;  // per slice, slice 1 first
    std::string mensaje;             // the last message box shown
};

Resultado Calcular(const std::string& método, Module1 m) {
    EstadoForm1 f;
    InteracciónFija ui = Usuario();
    Resultado r;
    struct Contador : InteracciónFija {
        int* n;
        RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& d) override {
            ++*n;
            return InteracciónFija::MostrarResultadosIteraciones(d);
        }
    } contador;
    contador.responder = ui.responder;
    contador.anotar = [&r](const std::string& texto, const std::string&) { r.mensaje = texto; };
    contador.n = &r.ventanasIteración;
    r.hay = EjecutarComando(*BuscarComando(método), m, f, contador) == Desenlace::Resultado;
    if (r.hay) {
        r.fs = m.FactorDeSeguridad(m.NúmeroDeIteración);
        for (int i = 1; i < m.NúmeroLíneasDovelas; ++i) {
            r.sigma.push_back(m.EsfuerzoNormalTotal(i));
            r.tau.push_back(m.EsfuerzoTangencialMovilizado(i));
        }
    }
    return r;
}

Resultado Calcular(const std::string& método, const std::string& archivo) {
    Module1 m;
    EstadoForm1 f;
    Leer(archivo, m, f);
    m.MétodoDeCálculo = 0;  // every command accepts a project whose method was not chosen
    return Calcular(método, m);
}

// One point load on the face, at 0.37 of its second ground segment, and one distributed load
// on the crest (pressures `q`).
Module1 ConCargas(Module1 m, double px, double py, double q) {
    const double t = 0.37;
    m.NúmeroCargasPuntuales = 1;
    for (auto* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy}) a->ReDim(1);
    m.CargaPuntualX(1) = m.XTalud(2) + t * (m.XTalud(3) - m.XTalud(2));
    m.CargaPuntualY(1) = m.YTalud(2) + t * (m.YTalud(3) - m.YTalud(2));
    m.CargaPuntualPx(1) = px;
    m.CargaPuntualPy(1) = py;
    m.CargasPuntualesDadas = Verdadero;
    m.NúmeroCargasUniformes = 1;
    for (auto* a : {&m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf, &m.CargaUniformeQx,
                    &m.CargaUniformeQy})
        a->ReDim(1);
    m.CargaUniformeXo(1) = m.XTalud(2) + 1;
    m.CargaUniformeXf(1) = m.XTalud(2) + 9;
    m.CargaUniformeQx(1) = q / 2;
    m.CargaUniformeQy(1) = q;
    m.CargasUniformesDadas = Verdadero;
    return m;
}

}  // namespace

TEST(FredlundKrahn, ResultadosPublicados) {
    struct Caso {
        const char* método;
        double publicado;
        double tolerancia;  // relative
    } casos[] = {
        {"fellenius", 1.928, 0.01},
        {"bishop", 2.080, 0.01},
        {"variacional", 2.073, 0.015},  // Spencer
        {"variacional", 2.076, 0.015},  // Morgenstern-Price
    };
    for (const Caso& c : casos) {
        const Resultado r = Calcular(c.método, FredlundKrahn);
        ASSERT_TRUE(r.hay) << c.método;
        EXPECT_NEAR(r.fs, c.publicado, c.tolerancia * c.publicado) << c.método;
        if (std::string(c.método) == "variacional") {
            EXPECT_LE(r.ventanasIteración, 10);
        }
    }
}

TEST(FredlundKrahn, SinFricciónBishopEsFelleniusYElVariacionalLosIguala) {
    // With φ = 0 the normal force drops out of the strength on a circle: Bishop's m_α
    // correction and Fellenius's normal give the same c·R·arc / driving moment.
    Module1 m;
    EstadoForm1 f;
    Leer(FredlundKrahn, m, f);
    m.MétodoDeCálculo = 0;
    m.Fricción(1) = 0;
    const Resultado fellenius = Calcular("fellenius", m);
    const Resultado bishop = Calcular("bishop", m);
    const Resultado variacional = Calcular("variacional", m);
    ASSERT_TRUE(fellenius.hay && bishop.hay && variacional.hay);
    EXPECT_NEAR(bishop.fs, fellenius.fs, 1e-9);
    EXPECT_NEAR(variacional.fs, bishop.fs, 0.001 * bishop.fs);
}

TEST(SeccionesCompletas, MoverReflejarYExtenderNoCambianElFactorDeSeguridad) {
    // Loads of about a twentieth of the sliding mass's weight (the first file is in pounds).
    const struct {
        std::string archivo;
        double px, py, q;
    } secciones[] = {{FredlundKrahn, 8000, 5000, 200}, {Estratificado, 10, 6, 2}};
    for (const auto& sección : secciones) {
        const std::string& archivo = sección.archivo;
        Module1 base;
        EstadoForm1 f;
        Leer(archivo, base, f);
        base.MétodoDeCálculo = 0;
        base = ConCargas(base, sección.px, sección.py, sección.q);
        for (const char* método : {"fellenius", "bishop", "variacional"}) {
            const Resultado referencia = Calcular(método, base);
            ASSERT_TRUE(referencia.hay) << archivo << " " << método;
            // The variational iteration stops when its sums meet fixed tolerances, and a moment
            // sum about an origin far from the section meets its own an iteration later: the
            // results agree as closely as those tolerances leave them (a load taken with the
            // wrong sign in one frame moves them by percents).
            const double tolerancia = std::string(método) == "variacional" ? 1e-4 : 1e-6;
            struct Transformación {
                const char* nombre;
                Module1 m;
            } casos[] = {
                {"arriba 100", Mover(base, 0, 100)},
                {"abajo 37.5", Mover(base, 0, -37.5)},
                {"derecha 1000", Mover(base, 1000, 0)},
                {"izquierda y arriba", Mover(base, -250.25, 12)},
                {"reflejo", Reflejar(base)},
                {"reflejo movido", Mover(Reflejar(base), 500, -20)},
                {"extendido", Extender(base, 35)},
            };
            for (const Transformación& t : casos) {
                const bool reflejo = std::string(t.nombre).find("reflejo") == 0;
                const Resultado r = Calcular(método, t.m);
                ASSERT_TRUE(r.hay) << archivo << " " << método << " " << t.nombre;
                EXPECT_NEAR(r.fs, referencia.fs, tolerancia * referencia.fs) << archivo << " " << método << " " << t.nombre;
                // The same stresses on the same slices; a mirror numbers them from the other end.
                ASSERT_EQ(r.sigma.size(), referencia.sigma.size()) << t.nombre;
                const std::size_t n = r.sigma.size();
                for (std::size_t i = 0; i < n; ++i) {
                    const std::size_t j = reflejo ? n - 1 - i : i;
                    EXPECT_NEAR(r.sigma[j], referencia.sigma[i], tolerancia * (1 + std::abs(referencia.sigma[i])))
                        << archivo << " " << método << " " << t.nombre << " dovela " << i + 1;
                    EXPECT_NEAR(r.tau[j], referencia.tau[i], tolerancia * (1 + std::abs(referencia.tau[i])))
                        << archivo << " " << método << " " << t.nombre << " dovela " << i + 1;
                }
            }
        }
    }
}

TEST(SeccionesCompletas, UnRellenoQueConsolidaNoDependeDeLaCotaDeLaSección) {
    // The stratified example with its upper stratum a fill that consolidates and the stratum
    // below consolidating too: the construction pore pressures share the construction time out
    // by heights above the base of the fill (y = 6), wherever the section is drawn, the crest
    // below y = 0 included, and whichever way round.
    Module1 base;
    EstadoForm1 f;
    Leer(Estratificado, base, f);
    base.MétodoDeCálculo = 0;
    base.TipoEstrato(1) = 1;
    base.ParámetroPresiónIntersticial(1) = 0.4;
    base.CoeficienteConsolidaciónVertical(1) = 0.002;
    base.TiempoDeConstrucción(1) = 18;
    base.ParámetroPresiónIntersticial(2) = 0.3;
    base.CoeficienteConsolidaciónVertical(2) = 0.001;
    base.TiempoDeConstrucción(2) = 6;
    for (const char* método : {"fellenius", "bishop", "janbu", "variacional"}) {
        const Resultado referencia = Calcular(método, base);
        ASSERT_TRUE(referencia.hay) << método;
        // The excess pore pressures of the fill lower the factor of safety.
        const Resultado natural = [&] {
            Module1 m = base;
            m.TipoEstrato(1) = 2;
            return Calcular(método, m);
        }();
        ASSERT_TRUE(natural.hay) << método;
        EXPECT_LT(referencia.fs, natural.fs * 0.99) << método;
        const double tolerancia = std::string(método) == "variacional" ? 1e-4 : 1e-6;
        const struct {
            const char* nombre;
            Module1 m;
        } casos[] = {
            {"arriba 100", Mover(base, 0, 100)},
            {"abajo 37.5, la cresta bajo y = 0", Mover(base, 0, -37.5)},
            {"izquierda y arriba", Mover(base, -250.25, 12)},
            {"reflejo", Reflejar(base)},
            {"reflejo movido abajo", Mover(Reflejar(base), 500, -37.5)},
        };
        for (const auto& t : casos) {
            const Resultado r = Calcular(método, t.m);
            ASSERT_TRUE(r.hay) << método << " " << t.nombre;
            EXPECT_NEAR(r.fs, referencia.fs, tolerancia * referencia.fs) << método << " " << t.nombre;
        }
    }
}

TEST(SeccionesCompletas, LosVariacionalesCalculanLaSecciónDibujadaAlRevésComoSuReflejo) {
    // The same iterations; the first multiplier, an abscissa, and the horizontal and moment
    // sums change sign with the section.
    const struct {
        const char* método;
        std::string archivo;
    } casos[] = {{"variacional", FredlundKrahn}, {"variacional-roca", Hammah}};
    for (const auto& c : casos) {
        Module1 base;
        EstadoForm1 f0;
        Leer(c.archivo, base, f0);
        base.MétodoDeCálculo = 0;
        Module1 m = base, r = Reflejar(base);
        EstadoForm1 f, fr;
        InteracciónFija ui = Usuario();
        ASSERT_EQ(EjecutarComando(*BuscarComando(c.método), m, f, ui), Desenlace::Resultado) << c.método;
        ASSERT_EQ(EjecutarComando(*BuscarComando(c.método), r, fr, ui), Desenlace::Resultado) << c.método;
        const int k = m.NúmeroDeIteración;
        ASSERT_EQ(r.NúmeroDeIteración, k) << c.método;
        EXPECT_NEAR(r.PrimerMultiplicador(k), -m.PrimerMultiplicador(k), 1e-6) << c.método;
        EXPECT_NEAR(r.SegundoMultiplicador(k), m.SegundoMultiplicador(k), 1e-6) << c.método;
        EXPECT_NEAR(r.SumaFuerzasHorizontales, -m.SumaFuerzasHorizontales, 1e-6) << c.método;
        EXPECT_NEAR(r.SumaFuerzasVerticales, m.SumaFuerzasVerticales, 1e-6) << c.método;
        EXPECT_NEAR(r.SumaMomentos, -m.SumaMomentos, 1e-5) << c.método;
    }
}

TEST(SeccionesCompletas, CadaCentroYBordeQuedaSobreLaSuperficieDeFalla) {
    // On a surface of straight joints every slice ordinate is the ordinate of the polyline at
    // that abscissa, whichever way the section faces (a centre on a rising joint must not be
    // taken by a joint further on).
    Module1 base;
    EstadoForm1 f0;
    Leer(Estratificado, base, f0);
    for (const Module1& m0 : {base, Reflejar(base)}) {
        Module1 m = m0;
        EstadoForm1 f;
        InteracciónFija ui = Usuario();
        ASSERT_EQ(PrepararDovelas(m, f, ui), Preparación::Hecha);
        auto polilínea = [&](double x) {
            for (int i = 1; i < m.NúmeroPuntosFalla; ++i)
                if (m.XFalla(i + 1) <= x && x <= m.XFalla(i))
                    return m.YFalla(i + 1) +
                           (x - m.XFalla(i + 1)) * (m.YFalla(i) - m.YFalla(i + 1)) / (m.XFalla(i) - m.XFalla(i + 1));
            return std::nan("");
        };
        for (int i = 1; i < m.NúmeroLíneasDovelas; ++i)
            EXPECT_NEAR(m.OrdenadaCentroDovela(i), polilínea(m.AbscisaCentroDovela(i)), 1e-9) << i;
        for (int b = 1; b <= m.NúmeroLíneasDovelas; ++b)
            EXPECT_NEAR(f.YFallaBordeDovela(b), polilínea(f.XBordeDovela(b)), 1e-9) << b;
    }
}

TEST(FredlundKrahn, LaBúsquedaDelRadioAcabaEnUnMínimoEntreSusVecinos) {
    Module1 m;
    EstadoForm1 f;
    Leer(FredlundKrahn, m, f);
    m.MétodoDeCálculo = 2;
    m.VaríaElRadio = Verdadero;
    m.VaríaElRadioSN = "S";
    // Every trial radius the search evaluates, with its factor of safety.
    std::map<double, double> evaluados;
    EvaluarRadio evaluar = [&](Module1& d, EstadoDovelas& e, Interacción& cadena, Interacción& ui, TablaDovelas& t,
                               ResultadoDovelas& r) {
        Fin fin = EvaluarRadioConCadena(d, e, cadena, ui, t, r);
        if (!fin) evaluados[e.RadioArco] = r.factor;
        return fin;
    };
    InteracciónFija ui = Usuario();
    ASSERT_EQ(MétodoBishop(m, f, ui, evaluar), Desenlace::Resultado);
    const double radio = m.RadioCírculoFalla;
    const double fs = m.FactorDeSeguridad(m.NúmeroDeIteración);
    ASSERT_TRUE(evaluados.count(radio + 1) && evaluados.count(radio - 1)) << radio;
    EXPECT_LE(fs, evaluados.at(radio + 1));
    EXPECT_LE(fs, evaluados.at(radio - 1));
    EXPECT_LE(fs, 2.080 * 1.01);  // no larger than the given circle's
}

// Hammah, Yacoub and Curran (2005), ARMA 05-810, example 1: a 10 m high 45° slope in a rock
// mass of σci 30 MPa, GSI 5, mi 2, γ 25 kN/m3, dry. The file holds the program's own
// parameters for GSI 5 (m = mi·e^(−95/28), s = 0, a = 0.625, stresses in ton/m2) and the
// circle through the toe of centre (14, 28), the lowest of a grid of trial circles of the
// simplified Bishop method with the nonlinear criterion below. The published 1.15 is for the
// criterion of 2002 (a = 0.619, s = e^(−95/9)): the strength of this program is lower.
namespace {

// Simplified Bishop on the circle of the file with the generalised Hoek-Brown criterion,
// computed apart from the program: its own slices, the strength from σ1 = σ3 + σc·H^a by
// Balmer's relations, the base normal stress of each slice from its vertical equilibrium.
double BishopHoekBrown(int dovelas) {
    const double m = 2 * std::exp(-95.0 / 28), a = 0.625, σc = 30000 / 9.80665, γ = 25 / 9.80665;
    const double xc = 14, yc = 28, R = std::sqrt(360.0), xPie = 20, xCresta = 14 + std::sqrt(296.0);
    auto terreno = [](double x) { return x >= 30 ? 20.0 : x <= 20 ? 10.0 : x - 10; };
    auto mohr = [&](double σ3, double& σn, double& τ) {
        const double H = m * σ3 / σc;
        const double d = 1 + a * m * std::pow(H, a - 1);  // dσ1/dσ3
        const double σ1 = σ3 + σc * std::pow(H, a);
        σn = σ3 + (σ1 - σ3) / (d + 1);
        τ = (σ1 - σ3) * std::sqrt(d) / (d + 1);
    };
    auto resistencia = [&](double σn) {
        if (σn <= 0) return 0.0;
        double lo = 0, hi = σn, sn = 0, t = 0;
        for (int i = 0; i < 80; ++i) {
            const double mid = 0.5 * (lo + hi);
            mohr(mid, sn, t);
            (sn < σn ? lo : hi) = mid;
        }
        mohr(hi, sn, t);
        return t;
    };
    double F = 1;
    for (int it = 0; it < 100; ++it) {
        double resistente = 0, motor = 0;
        const double b = (xCresta - xPie) / dovelas;
        for (int i = 0; i < dovelas; ++i) {
            const double x = xPie + (i + 0.5) * b;
            const double y = yc - std::sqrt(R * R - (x - xc) * (x - xc));
            const double W = γ * (terreno(x) - y) * b;
            const double senα = (x - xc) / R, cosα = std::sqrt(1 - senα * senα);
            double lo = 0, hi = 2 * W / b + 1;
            for (int j = 0; j < 60; ++j) {
                const double mid = 0.5 * (lo + hi);
                (mid + resistencia(mid) * senα / cosα / F < W / b ? lo : hi) = mid;
            }
            resistente += resistencia(0.5 * (lo + hi)) * b / cosα;
            motor += W * senα;
        }
        const double nuevo = resistente / motor;
        if (std::fabs(nuevo - F) < 1e-9) return nuevo;
        F = nuevo;
    }
    return F;
}

Module1 HammahCon(int dovelas) {
    Module1 m;
    EstadoForm1 f;
    Leer(Hammah, m, f);
    m.NúmeroDovelas = dovelas;
    return m;
}

}  // namespace

TEST(Hammah, ConvergeCercaDeBishopNoLinealYElAguaLoBaja) {
    const double bishop = BishopHoekBrown(200);
    EXPECT_NEAR(bishop, 0.897, 0.002);  // the grid search's lowest circle
    for (int dovelas : {8, 10, 20, 40}) {
        const Resultado r = Calcular("variacional-roca", HammahCon(dovelas));
        ASSERT_TRUE(r.hay) << dovelas;
        EXPECT_NEAR(r.fs, bishop, 0.03 * bishop) << dovelas;
        EXPECT_LE(r.ventanasIteración, 20) << dovelas;
    }
    // A water table through the slope: out at the toe, 2 m under the crest, 1 m under the
    // ground far behind.
    Module1 húmedo = HammahCon(20);
    húmedo.NúmeroPuntosFreático = 4;
    for (auto* a : {&húmedo.XFreático, &húmedo.YFreático}) a->ReDim(4);
    húmedo.XFreático(1) = 70, húmedo.YFreático(1) = 19;
    húmedo.XFreático(2) = 30, húmedo.YFreático(2) = 18;
    húmedo.XFreático(3) = 20, húmedo.YFreático(3) = 10;
    húmedo.XFreático(4) = 0, húmedo.YFreático(4) = 10;
    const Resultado seco = Calcular("variacional-roca", HammahCon(20));
    const Resultado mojado = Calcular("variacional-roca", húmedo);
    ASSERT_TRUE(seco.hay && mojado.hay);
    EXPECT_LT(mojado.fs, seco.fs - 0.01);
}

TEST(Hammah, MoverReflejarYExtenderNoCambianElFactorDeSeguridad) {
    const Module1 base = ConCargas(HammahCon(20), 4, 3, 1);
    const Resultado referencia = Calcular("variacional-roca", base);
    ASSERT_TRUE(referencia.hay);
    const struct {
        const char* nombre;
        Module1 m;
        bool reflejo;
    } casos[] = {
        {"arriba 100", Mover(base, 0, 100), false},
        {"izquierda y arriba", Mover(base, -250.25, 12), false},
        {"reflejo", Reflejar(base), true},
        {"reflejo movido", Mover(Reflejar(base), 500, -20), true},
        {"extendido", Extender(base, 35), false},
    };
    for (const auto& t : casos) {
        const Resultado r = Calcular("variacional-roca", t.m);
        ASSERT_TRUE(r.hay) << t.nombre;
        EXPECT_NEAR(r.fs, referencia.fs, 1e-6 * referencia.fs) << t.nombre;
        ASSERT_EQ(r.sigma.size(), referencia.sigma.size()) << t.nombre;
        const std::size_t n = r.sigma.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = t.reflejo ? n - 1 - i : i;
            EXPECT_NEAR(r.sigma[j], referencia.sigma[i], 1e-6 * (1 + std::abs(referencia.sigma[i]))) << t.nombre;
            EXPECT_NEAR(r.tau[j], referencia.tau[i], 1e-6 * (1 + std::abs(referencia.tau[i]))) << t.nombre;
        }
    }
}

// A 6 m embankment on three undrained clays (φ = 0; c 3.058, 2.039 and 15.29 ton/m2 above
// y = 9, 5 and 0), on a surface of four straight joints. With no friction and slices of equal
// width the stress equations weigh their own stress by zero and the first slices' columns of
// the first multiplier and of the factor of safety are proportional: a linear solve that
// divides by what stands on the diagonal returned corrections of no meaning, and the iteration
// went to roots where the multipliers' point lies at the height of the surface (factors of 2.06
// or 20 for one slicing, 4.2 for its neighbours).
namespace {

const std::string Terraplén = std::string(PENDIX_TEST_DATA) + "/terraplen_arcillas.cod";

Module1 TerraplénCon(int dovelas, const std::vector<std::pair<double, double>>& falla = {}) {
    Module1 m;
    EstadoForm1 f;
    Leer(Terraplén, m, f);
    m.MétodoDeCálculo = 0;
    m.NúmeroDovelas = dovelas;
    if (!falla.empty()) {
        m.NúmeroPuntosFalla = static_cast<Entero>(falla.size());
        m.XFalla.ReDim(m.NúmeroPuntosFalla);
        m.YFalla.ReDim(m.NúmeroPuntosFalla);
        for (std::size_t i = 0; i < falla.size(); ++i)
            m.XFalla(static_cast<int>(i) + 1) = falla[i].first, m.YFalla(static_cast<int>(i) + 1) = falla[i].second;
    }
    return m;
}

}  // namespace

TEST(TerraplénSobreArcillas, ElVariacionalNoDependeDeLaDivisiónEnDovelas) {
    const std::vector<std::pair<double, double>> superficies[] = {
        {},  // the file's own
        {{50, 14}, {43, 8}, {36, 4.2}, {28, 4.2}, {18, 8}},
    };
    for (const auto& falla : superficies) {
        SCOPED_TRACE(falla.empty() ? "superficie del archivo" : "superficie más profunda");
        std::vector<double> factores;
        int rechazadas = 0;
        for (int dovelas = 20; dovelas <= 60; dovelas += 2) {
            const Resultado r = Calcular("variacional", TerraplénCon(dovelas, falla));
            if (r.hay) factores.push_back(r.fs);
            else ++rechazadas;
        }
        EXPECT_LE(rechazadas, 1);
        ASSERT_FALSE(factores.empty());
        std::vector<double> orden = factores;
        std::sort(orden.begin(), orden.end());
        const double mediana = orden[orden.size() / 2];
        for (double fs : factores) EXPECT_NEAR(fs, mediana, 0.03 * mediana);
        // Bishop, on the same surface, is the independent measure.
        const Resultado bishop = Calcular("bishop", TerraplénCon(40, falla));
        ASSERT_TRUE(bishop.hay);
        EXPECT_NEAR(mediana, bishop.fs, 0.05 * bishop.fs);
    }
}

TEST(TerraplénSobreArcillas, UnaSoluciónConLaRectaDeLosMultiplicadoresSobreLaSuperficieSeRechaza) {
    // Started with the second multiplier below the crest end of the surface (y = 14), the
    // iteration meets its equations at a point of no meaning (factor of safety about 1.2 with
    // the second multiplier at 10, where Bishop gives 3.4): the calculation refuses it.
    Module1 m = TerraplénCon(40);
    m.MultiplicadorLagrange2 = 10;
    EstadoForm1 f;
    std::vector<std::string> mensajes;
    InteracciónFija ui = Usuario();
    ui.anotar = [&](const std::string& texto, const std::string&) { mensajes.push_back(texto); };
    EXPECT_EQ(EjecutarComando(*BuscarComando("variacional"), m, f, ui), Desenlace::Fallido);
    ASSERT_FALSE(mensajes.empty());
    EXPECT_NE(mensajes.back().find("la recta de los multiplicadores de Lagrange corta la superficie de falla"),
              std::string::npos)
        << mensajes.back();
    EXPECT_EQ(m.CálculoRealizado, Falso);
}

// Spencer's method (every slice in force and moment equilibrium, the side forces parallel)
// gives 3.549 on the file's surface: worked apart from this program with slices split at the
// joints, the ground's breaks and the strata, 3.5490 from 100 to 8000 slices, the side forces
// inclined 0.2176 rad.
constexpr double SpencerTerraplén = 3.549;

// A file's project with the start of the iteration changed.
Module1 ProyectoDesde(const std::string& archivo, double L1, double L2, double FS) {
    Module1 m;
    EstadoForm1 f;
    Leer(archivo, m, f);
    m.MultiplicadorLagrange1 = L1;
    m.MultiplicadorLagrange2 = L2;
    m.FSInicial = FS;
    return m;
}

TEST(TerraplénSobreArcillas, UnaSolaRaízDesdeCualquierInicio) {
    // The file's own start (31.51, 22.033, 1.4) gives the method's root.
    Module1 archivo;
    EstadoForm1 f;
    Leer(Terraplén, archivo, f);
    const double L1 = archivo.MultiplicadorLagrange1, L2 = archivo.MultiplicadorLagrange2;
    const Resultado raíz = Calcular("variacional", archivo);
    ASSERT_TRUE(raíz.hay);
    EXPECT_NEAR(raíz.fs, SpencerTerraplén, 0.015 * SpencerTerraplén);
    // From ten times the second multiplier the iteration passed under the surface and back and
    // ended at 3.33 to 3.47; from half of it, below the crest, it ends where the multipliers'
    // line cuts the surface, which is refused.
    for (const double fs : {1.0, 3.0})
        for (const double a : {0.2, 0.5, 1.0, 2.0, 5.0, 10.0})
            for (const double b : {0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
                SCOPED_TRACE(testing::Message() << "multiplicadores " << a << " y " << b << " veces, FS inicial " << fs);
                const Resultado r = Calcular("variacional", ProyectoDesde(Terraplén, a * L1, b * L2, fs));
                if (r.hay)
                    EXPECT_NEAR(r.fs, raíz.fs, 0.001 * raíz.fs);
                else
                    EXPECT_NE(r.mensaje.find("la recta de los multiplicadores de Lagrange"), std::string::npos) << r.mensaje;
            }
}

TEST(TerraplénSobreArcillas, LasSumasCumplidasAlVolverDeBajoLaSuperficieNoSonUnaSolución) {
    // From the second multiplier at ten times the file's, the first step takes the multipliers'
    // point thousands of metres under the surface, and the step back brings it near the
    // solution's with the factor of safety barely changed: the three sums meet their tolerance
    // while the slice equations are off by more than the stresses themselves. That entry was
    // taken as converged (3.404).
    Module1 m = ProyectoDesde(Terraplén, 31.51, 220.33, 1);
    EstadoForm1 f;
    InteracciónFija usuario = Usuario();
    ASSERT_EQ(PrepararDovelas(m, f, usuario), Preparación::Hecha);
    TablaDovelas tabla;
    ASSERT_TRUE(TablaParaMétodo(m, f, usuario, LecturaDovelas::Variacional, tabla));
    const SistemaSueloVariacional sistema(tabla);
    const MedidaResiduos medida(tabla);
    const int N = tabla.Dovelas();

    // What each progress window shows, with the slice equations of its entry, taken from the
    // histories of the run, which keep every entry as it was shown.
    struct Entrada {
        bool bajo, sobre, sumasCumplidas;
        double residuoDovelas;  // the largest, over the stress of the problem
        double fs;
    };
    struct Observador : InteracciónFija {
        std::vector<ResumenIteración> vistos;
        RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) override {
            vistos.push_back(r);
            return RespuestaIteración::Continuar;
        }
    } ui;
    std::vector<Entrada> entradas;
    const auto ver = [&](const CorridaVariacional& c, const ResumenIteración& r) {
        const int k = r.NúmeroDeIteración;
        std::vector<double> z = {0, sistema.Sentido() * c.PrimerMultiplicador(k), c.SegundoMultiplicador(k),
                                 c.FactorDeSeguridad(k)};
        for (int j = 1; j <= N; ++j) z.push_back(c.SigmaPorIteración(sistema.Dovela(j) + 1, k));
        std::vector<double> F;
        sistema.Evaluar(z, m.EsfuerzoInicialCresta, F, nullptr);
        double residuo = 0;
        for (int j = 1; j <= N; ++j) residuo = std::max(residuo, std::fabs(F[static_cast<std::size_t>(j)]));
        const bool bajo = sistema.RectaBajoLaSuperficie(z);
        entradas.push_back({bajo, !bajo && sistema.CambioDeSigno(z) == 0,
                            medida.Sumas(r.SumaFuerzasHorizontales, r.SumaFuerzasVerticales, r.SumaMomentos) <=
                                ToleranciaEquilibrio,
                            residuo / medida.Escalas().esfuerzo, r.FactorDeSeguridad});
    };
    InicioVariacional inicio;
    inicio.MultiplicadorLagrange1 = m.MultiplicadorLagrange1;
    inicio.MultiplicadorLagrange2 = m.MultiplicadorLagrange2;
    inicio.FSInicial = m.FSInicial;
    inicio.EsfuerzoInicialCresta = m.EsfuerzoInicialCresta;
    const CorridaVariacional corrida = ResolverSueloVariacional(tabla, inicio, ui);
    ASSERT_EQ(corrida.fin.tipo, FinIterativo::Convergido) << corrida.fin.mensaje;
    for (const ResumenIteración& r : ui.vistos) ver(corrida, r);

    // The entry that meets the sums on its way back from under the surface, and the run going on.
    std::size_t vuelta = 0;
    for (std::size_t e = 1; e < entradas.size() && vuelta == 0; ++e)
        if (entradas[e - 1].bajo && entradas[e].sobre) vuelta = e;
    ASSERT_GT(vuelta, 0u);
    EXPECT_TRUE(entradas[vuelta].sumasCumplidas);
    EXPECT_GT(entradas[vuelta].residuoDovelas, 1.0);
    EXPECT_LT(vuelta + 1, entradas.size());
    // The result holds the slice equations and is the root of the file's own start.
    const Resultado raíz = Calcular("variacional", Terraplén);
    ASSERT_TRUE(raíz.hay);
    EXPECT_LT(entradas.back().residuoDovelas, 1e-3);
    EXPECT_NEAR(corrida.Factor(), raíz.fs, 0.001 * raíz.fs);
}

TEST(TerraplénSobreArcillas, DesdeLosMultiplicadoresMuyBajoLaSuperficieLlegaALaRaíz) {
    // Started with the multipliers' point 6 km under the surface, the iteration meets the sums
    // there, with the second multiplier at −365 km, while the slice equations miss by hundreds
    // of thousands of times the problem's stress (a factor of 3.46 was reported): it goes on
    // from there to the root of the file's own start.
    const Resultado raíz = Calcular("variacional", Terraplén);
    ASSERT_TRUE(raíz.hay);
    const Resultado r = Calcular("variacional", ProyectoDesde(Terraplén, 31.51, -6000, 3));
    ASSERT_TRUE(r.hay) << r.mensaje;
    EXPECT_NEAR(r.fs, raíz.fs, 0.001 * raíz.fs);
}

// Starts from which the iteration met the three sums at a state whose slice equations missed
// by more than the problem's own stress, and reported it as converged (the factor shown last):
// from each, the method's root is the one of the file's own start.
TEST(VariacionalSuelos, UnEstadoQueSóloCumpleLasSumasNoEsLaSolución) {
    const struct {
        const std::string& archivo;
        double L1, L2, FS;
        double informado;
    } casos[] = {
        {FredlundKrahn, 54.77, 420.20, 2.224, 2.074647},
        {FredlundKrahn, 12.19, 287.53, 3.581, 2.076543},
        {FredlundKrahn, -12, 450, 3, 2.073474},
        {Terraplén, 259.04, 123.24, 3.973, 3.364464},
        {Terraplén, 35.61, 188.18, 3.893, 3.481990},
        {Terraplén, -315.1, -44.07, 3, 3.519803},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.archivo << " desde " << c.L1 << ", " << c.L2 << ", " << c.FS);
        const Resultado raíz = Calcular("variacional", c.archivo);
        ASSERT_TRUE(raíz.hay);
        // The states that were reported lie 0.17 % to 4.3 % away from the root.
        ASSERT_GT(std::fabs(c.informado - raíz.fs), 0.0015 * raíz.fs);
        const Resultado r = Calcular("variacional", ProyectoDesde(c.archivo, c.L1, c.L2, c.FS));
        ASSERT_TRUE(r.hay) << r.mensaje;
        EXPECT_NEAR(r.fs, raíz.fs, 0.001 * raíz.fs);
        EXPECT_EQ(r.mensaje, mensajes::métodos::FinalVariacionalSuelos);
    }
}

TEST(VariacionalSuelos, CadaInicioDaLaRaízOSeRechazaConUnMensaje) {
    // Starts drawn from a fixed seed: each multiplier of the file's start times a factor from
    // 0.2 to 10, uniform in its logarithm, with its sign kept or flipped at random, and the
    // initial factor of safety uniform from 0.8 to 4.
    std::mt19937_64 azar(38);
    const auto uniforme = [&azar] { return static_cast<double>(azar() >> 11) * 0x1.0p-53; };  // [0, 1)
    const auto factor = [&] {
        const double f = std::exp(std::log(0.2) + uniforme() * std::log(10 / 0.2));
        return uniforme() < 0.5 ? f : -f;
    };
    for (const std::string& archivo : {FredlundKrahn, Terraplén}) {
        Module1 m;
        EstadoForm1 f;
        Leer(archivo, m, f);
        const Resultado raíz = Calcular("variacional", archivo);
        ASSERT_TRUE(raíz.hay) << archivo;
        for (int inicio = 0; inicio < 300; ++inicio) {
            const double L1 = factor() * m.MultiplicadorLagrange1, L2 = factor() * m.MultiplicadorLagrange2;
            const double FS = 0.8 + 3.2 * uniforme();
            SCOPED_TRACE(testing::Message() << archivo << " desde " << L1 << ", " << L2 << ", " << FS);
            const Resultado r = Calcular("variacional", ProyectoDesde(archivo, L1, L2, FS));
            if (r.hay) {
                EXPECT_NEAR(r.fs, raíz.fs, 0.001 * raíz.fs);
            } else {
                // The refusal's own message, after the question the run begins with.
                EXPECT_NE(r.mensaje, mensajes::métodos::PreguntaDesembalseRápido);
                EXPECT_NE(r.mensaje, mensajes::métodos::FinalVariacionalSuelos);
            }
        }
    }
}

// A point load acts as a distributed load of the same total over a span that shrinks to it:
// over the slices j − n .. j + n around the slice j under the load, a horizontal pressure qx
// on the face gives the force qx·(width of the span)·(slope of the face), applied at each
// slice's ground point; over slice j alone it is the point load at that slice's ground point.
// Pushing into the slope (+x here, where the slopes face −x) it raises every method's factor.
TEST(CargaPuntual, ActúaComoUnaCargaRepartidaQueSeEstrechaHastaElla) {
    struct Caso {
        const char* método;
        std::string archivo;
        double total;
    };
    const Caso tabla[] = {{"fellenius", FredlundKrahn, 8000}, {"bishop", FredlundKrahn, 8000},
                          {"janbu", FredlundKrahn, 8000},     {"variacional", FredlundKrahn, 8000},
                          {"variacional-roca", Hammah, 8}};
    for (const Caso& c : tabla) {
        SCOPED_TRACE(c.método);
        Module1 base;
        EstadoForm1 f0;
        Leer(c.archivo, base, f0);
        base.MétodoDeCálculo = 0;
        if (c.archivo == Hammah) base.NúmeroDovelas = 20;
        // The slices, to place the loads.
        Module1 m = base;
        EstadoForm1 f;
        InteracciónFija ui = Usuario();
        ASSERT_EQ(PrepararDovelas(m, f, ui), Preparación::Hecha);
        const double xCara = m.XTalud(2) + 0.4 * (m.XTalud(3) - m.XTalud(2));
        int j = 1;
        for (int i = 1; i < m.NúmeroLíneasDovelas; ++i)
            if (std::abs(m.AbscisaCentroDovela(i) - xCara) < std::abs(m.AbscisaCentroDovela(j) - xCara)) j = i;
        ASSERT_GT(j, 3);
        ASSERT_LT(j, m.NúmeroLíneasDovelas - 4);
        const double pendiente = f.PendienteTerrenoDovela(j);

        const Resultado sinCarga = Calcular(c.método, base);
        Module1 puntual = base;
        puntual.NúmeroCargasPuntuales = 1;
        for (auto* a : {&puntual.CargaPuntualX, &puntual.CargaPuntualY, &puntual.CargaPuntualPx, &puntual.CargaPuntualPy})
            a->ReDim(1);
        puntual.CargaPuntualX(1) = m.AbscisaCentroDovela(j);
        puntual.CargaPuntualY(1) = m.OrdenadaTaludDovela(j);
        puntual.CargaPuntualPx(1) = c.total;
        const Resultado conPuntual = Calcular(c.método, puntual);
        ASSERT_TRUE(sinCarga.hay && conPuntual.hay);
        EXPECT_GT(conPuntual.fs, sinCarga.fs + 0.002);

        double anterior = INFINITY;
        for (int n : {3, 1, 0}) {
            SCOPED_TRACE(n);
            for (int i = j - n; i <= j + n; ++i) ASSERT_EQ(f.PendienteTerrenoDovela(i), pendiente);
            Module1 repartida = base;
            repartida.NúmeroCargasUniformes = 1;
            for (auto* a : {&repartida.CargaUniformeXo, &repartida.CargaUniformeYo, &repartida.CargaUniformeXf,
                            &repartida.CargaUniformeYf, &repartida.CargaUniformeQx, &repartida.CargaUniformeQy})
                a->ReDim(1);
            repartida.CargaUniformeXo(1) = f.XBordeDovela(j + n + 1);
            repartida.CargaUniformeXf(1) = f.XBordeDovela(j - n);
            repartida.CargaUniformeQx(1) = c.total / (pendiente * (f.XBordeDovela(j - n) - f.XBordeDovela(j + n + 1)));
            const Resultado r = Calcular(c.método, repartida);
            ASSERT_TRUE(r.hay);
            // On a straight face a load spread evenly about the point has the same moment about
            // any point as the point load: there the difference is rounding from the start.
            const double diferencia = std::abs(r.fs - conPuntual.fs);
            EXPECT_LE(diferencia, anterior + 1e-12 * conPuntual.fs);
            anterior = diferencia;
        }
        EXPECT_NEAR(anterior, 0, 1e-6 * conPuntual.fs);
    }
}

namespace {

// The Fredlund and Krahn circle given as 40 straight joints between 41 points on it.
Module1 FredlundKrahnPoligonal(double dovelas) {
    Module1 m;
    EstadoForm1 f;
    Leer(FredlundKrahn, m, f);
    m.MétodoDeCálculo = 0;
    m.NúmeroDovelas = dovelas;
    const double x1 = 60 + std::sqrt(5500.0), x2 = 60 - std::sqrt(1500.0);
    prueba::Puntos puntos;
    for (int k = 0; k <= 40; ++k) {
        const double x = x1 + (x2 - x1) * k / 40;
        puntos.push_back({x, 90 - std::sqrt(6400 - (x - 60) * (x - 60))});
    }
    prueba::SecciónDePrueba(m).FallaRecta(puntos);
    return m;
}

// The stratified example dry, its failure surface raised to touch the ground face at (24, 16):
// wherever a slice centre falls on that point the slice has no height.
Module1 EstratificadoTocandoElTerreno(double dovelas) {
    Module1 m;
    EstadoForm1 f;
    Leer(Estratificado, m, f);
    m.MétodoDeCálculo = 0;
    m.NúmeroDovelas = dovelas;
    m.NúmeroPuntosFreático = 0;
    m.XFalla(2) = 24;
    m.YFalla(2) = 16;
    return m;
}

}  // namespace

TEST(FredlundKrahn, FelleniusSobreUnaPoligonalQueSigueElCírculo) {
    // A surface of straight joints takes moments about the centre of the circle through its
    // ends and its lowest point, which for these points is the circle's own centre: Fellenius
    // gives what it gives on the circle (published 1.928), and less than Bishop.
    const Resultado círculo = Calcular("fellenius", FredlundKrahn);
    Module1 m = FredlundKrahnPoligonal(40);
    const Resultado poligonal = Calcular("fellenius", m);
    const Resultado bishop = Calcular("bishop", m);
    ASSERT_TRUE(círculo.hay && poligonal.hay && bishop.hay);
    EXPECT_NEAR(poligonal.fs, círculo.fs, 0.005 * círculo.fs);
    EXPECT_NEAR(poligonal.fs, 1.928, 0.01 * 1.928);
    EXPECT_LT(poligonal.fs, bishop.fs);
}

TEST(Estratificado, LasDovelasDeAlturaNulaSeCalculan) {
    for (double dovelas : {20.0, 28.0, 60.0}) {
        SCOPED_TRACE(::testing::Message() << dovelas << " dovelas");
        Module1 m = EstratificadoTocandoElTerreno(dovelas);
        // The slicing has a slice of no height.
        {
            Module1 preparado = m;
            EstadoForm1 f;
            InteracciónFija ui = Usuario();
            ASSERT_EQ(PrepararDovelas(preparado, f, ui), Preparación::Hecha);
            int nulas = 0;
            for (int i = 1; i < preparado.NúmeroLíneasDovelas; ++i)
                nulas += preparado.OrdenadaTaludDovela(i) == preparado.OrdenadaCentroDovela(i);
            EXPECT_GE(nulas, 1);
        }
        for (const char* método : {"fellenius", "bishop", "janbu"}) {
            const Resultado r = Calcular(método, m);
            EXPECT_TRUE(r.hay) << método;
        }
    }
}


namespace {

const std::string TaludRoca = std::string(PENDIX_EXAMPLES) + "/talud_roca.cod";

// A tension crack at the first failure point, from `alto` above it down to it, with the water
// level (xw, yw) in it and the thrust stored beside that level.
Module1 ConGrieta(Module1 m, double alto, double xw, double yw, double empuje) {
    m.AbscisaPrimerPuntoGrieta = m.AbscisaSegundoPuntoGrieta = m.XFalla(1);
    m.OrdenadaSegundoPuntoGrieta = m.YFalla(1);
    m.OrdenadaPrimerPuntoGrieta = m.YFalla(1) + alto;
    m.AbscisaNivelFreáticoGrieta = xw;
    m.OrdenadaNivelFreáticoGrieta = yw;
    m.EmpujeAguaGrieta = empuje;
    return m;
}

// The project as its file carries it, read back.
Module1 PorArchivo(const Module1& m) {
    Module1 leído;
    EstadoForm1 f;
    EXPECT_TRUE(LeerProyectoDeTexto(ContenidoArchivoProyecto(m, EstadoForm1{}), leído, f));
    return leído;
}

}  // namespace

TEST(SeccionesCompletas, UnEmpujeGuardadoSinAguaEnLaGrietaNoActúaNiDependeDeLaCota) {
    // The stratified example 1000 m to the right with a crack from (1036, 23) down to its first
    // failure point (1036, 20), a stored thrust of 10 t/m and no water level in the crack (0),
    // and the same section raised 500 m: Bishop gave 1.5288 and 0.7574, the missing level taken
    // as the elevation 0. A level that does not stand above the crack's foot, 0 or any other,
    // is no water: every method gives the factor of the section without a crack, from the
    // project in memory and from its file.
    Module1 base;
    EstadoForm1 f;
    Leer(Estratificado, base, f);
    base.MétodoDeCálculo = 0;
    for (const char* método : {"fellenius", "bishop", "janbu", "variacional"}) {
        for (double dy : {0.0, 500.0}) {
            const Module1 sinGrieta = Mover(base, 1000, dy);
            const Resultado referencia = Calcular(método, sinGrieta);
            ASSERT_TRUE(referencia.hay) << método << " " << dy;
            const struct {
                const char* nombre;
                Module1 m;
            } casos[] = {
                {"sin nivel", ConGrieta(sinGrieta, 3, 0, 0, 10)},
                {"nivel 5 m bajo el pie", ConGrieta(sinGrieta, 3, 1036, 15 + dy, 10)},
            };
            for (const auto& c : casos) {
                for (const Module1& m : {c.m, PorArchivo(c.m)}) {
                    const Resultado r = Calcular(método, m);
                    ASSERT_TRUE(r.hay) << método << " " << dy << " " << c.nombre;
                    EXPECT_NEAR(r.fs, referencia.fs, 1e-12 * referencia.fs) << método << " " << dy << " " << c.nombre;
                }
            }
        }
    }
}

TEST(SeccionesCompletas, ElAguaEnLaGrietaEmpujaIgualDondeQuieraQueSeDibujeLaSección) {
    // The stratified example with its failure surface starting 3 m under the crest, at (36, 17),
    // and a crack from the crest down to it holding 2 m of water, level with the first point of
    // the water table (36, 19); the rock example likewise at (42, 37), with water at 39. The
    // water pushes the mass out (a lower factor than with the crack dry), the same wherever the
    // section is drawn: far to the right, raised 500 m, or wholly below the datum.
    Module1 suelo;
    EstadoForm1 f;
    Leer(Estratificado, suelo, f);
    suelo.MétodoDeCálculo = 0;
    suelo.YFalla(1) = 17;
    suelo.XFreático(1) = 36;
    suelo.YFreático(1) = 19;
    Module1 roca;
    Leer(TaludRoca, roca, f);
    roca.MétodoDeCálculo = 0;
    roca.YFalla(1) = 37;
    prueba::SecciónDePrueba(roca).Freático({{42, 39}, {23, 20}, {0, 20}});
    const struct {
        const char* método;
        Module1 conAgua, seca;
    } casos[] = {
        {"fellenius", ConGrieta(suelo, 3, 36, 19, 2), ConGrieta(suelo, 3, 36, 17, 0)},
        {"bishop", ConGrieta(suelo, 3, 36, 19, 2), ConGrieta(suelo, 3, 36, 17, 0)},
        {"janbu", ConGrieta(suelo, 3, 36, 19, 2), ConGrieta(suelo, 3, 36, 17, 0)},
        {"variacional", ConGrieta(suelo, 3, 36, 19, 2), ConGrieta(suelo, 3, 36, 17, 0)},
        {"janbu-roca", ConGrieta(roca, 3, 42, 39, 2), ConGrieta(roca, 3, 42, 37, 0)},
        {"variacional-roca", ConGrieta(roca, 3, 42, 39, 2), ConGrieta(roca, 3, 42, 37, 0)},
    };
    for (const auto& c : casos) {
        const Resultado referencia = Calcular(c.método, c.conAgua);
        const Resultado seca = Calcular(c.método, c.seca);
        ASSERT_TRUE(referencia.hay && seca.hay) << c.método;
        EXPECT_LT(referencia.fs, seca.fs * 0.995) << c.método;
        const double tolerancia = std::string(c.método).starts_with("variacional") ? 1e-4 : 1e-6;
        const struct {
            const char* nombre;
            double dx, dy;
        } movimientos[] = {{"derecha 1000", 1000, 0}, {"derecha 1000 y arriba 500", 1000, 500}, {"bajo la cota 0", 0, -200}};
        for (const auto& t : movimientos) {
            const Resultado r = Calcular(c.método, Mover(c.conAgua, t.dx, t.dy));
            ASSERT_TRUE(r.hay) << c.método << " " << t.nombre;
            EXPECT_NEAR(r.fs, referencia.fs, tolerancia * referencia.fs) << c.método << " " << t.nombre;
        }
    }
}

TEST(SeccionesCompletas, UnaGrietaSinNivelDaLoMismoSobreYBajoLaCotaCero) {
    // The homogeneous example and the rock example with a crack 3 m high at the upper end of
    // the failure surface and the level record the dialog asks for where there is no water,
    // (0, 0); then the same sections moved 100 m down, the record still (0, 0). Fellenius gave
    // 0.5558 down there, 80 m of water in a 3 m crack, and the other methods refused or failed.
    // The slices run between the ends of the failure surface and the crack stands at its upper
    // end, so a dry crack takes nothing from the sliding mass and pushes with nothing: every
    // method must give the factor of the same section without a crack, at both elevations and
    // from the project's file too. The variational soil method starts from multipliers it
    // converges from on this circle.
    Module1 suelo;
    EstadoForm1 f;
    Leer(std::string(PENDIX_EXAMPLES) + "/talud_homogeneo_circulo.cod", suelo, f);
    suelo.MétodoDeCálculo = 0;
    Module1 variacional = suelo;
    variacional.MultiplicadorLagrange1 = 21;
    variacional.MultiplicadorLagrange2 = 30;
    Module1 roca;
    Leer(TaludRoca, roca, f);
    roca.MétodoDeCálculo = 0;
    const struct {
        const char* método;
        const Module1& sección;
    } casos[] = {{"fellenius", suelo},     {"bishop", suelo},         {"janbu", suelo},
                 {"variacional", variacional}, {"janbu-roca", roca}, {"variacional-roca", roca}};
    for (const auto& c : casos) {
        const Resultado sinGrieta = Calcular(c.método, c.sección);
        ASSERT_TRUE(sinGrieta.hay) << c.método << ": " << sinGrieta.mensaje;
        const double tolerancia = std::string(c.método).starts_with("variacional") ? 1e-4 : 1e-9;
        for (double dy : {0.0, -100.0}) {
            const Module1 seca = ConGrieta(Mover(c.sección, 0, dy), 3, 0, 0, 0);
            ASSERT_EQ(seca.OrdenadaNivelFreáticoGrieta, 0);
            ASSERT_EQ(seca.OrdenadaPrimerPuntoGrieta, c.sección.YFalla(1) + dy + 3);
            for (const Module1& m : {seca, PorArchivo(seca)}) {
                const Resultado r = Calcular(c.método, m);
                ASSERT_TRUE(r.hay) << c.método << " " << dy << ": " << r.mensaje;
                EXPECT_NEAR(r.fs, sinGrieta.fs, tolerancia * sinGrieta.fs) << c.método << " " << dy;
            }
        }
    }
}
