// Janbu's generalised procedure for soil and rock, from a project through the slice preparation
// to the factor of safety, checked against published results and closed forms.
//
// Fredlund and Krahn (1977), Can. Geotech. J. 14:429, example 1, in metres and tonnes: a 2:1
// slope 12.192 m high, c' = 2.929457 t/m2 (600 psf), φ' = 20°, γ = 1.922216 t/m3 (120 pcf),
// dry, circle of centre (18.288, 27.432) and radius 24.384 m; the section is the mirror image of
// the published one. Published: Spencer 2.073, Bishop 2.080 (and 2.04 by Janbu's generalised
// procedure on the authors' own slices).

#include "methods/Janbu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "TransformarSeccion.h"
#include "ComandosPorNombre.h"
#include "methods/AlturasEmpuje.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "commands/NuevoProyecto.h"
#include "variational/ChequeoEsfuerzos.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = mensajes::métodos;

namespace {

// The unattended user: no rapid drawdown, Yes to everything else, the program's heights.
struct Usuario : InteracciónFija {
    int ventanas = 0;
    std::vector<std::string> mensajes;
    Usuario() {
        responder = [](const std::string& texto, const std::string&) { return texto != msj::PreguntaDesembalseRápido; };
        anotar = [this](const std::string& texto, const std::string&) { mensajes.push_back(texto); };
    }
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
        ++ventanas;
        return InteracciónFija::MostrarAlturasEmpuje(r);
    }
};

// The Fredlund and Krahn circle in metres and tonnes, from the project file in feet.
Module1 FredlundKrahn(double dovelas, double fsInicial = 1.5) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    Usuario ui;
    EXPECT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui));
    const double pie = 0.3048;
    auto escalar = [pie](Arreglo<double>& x, Arreglo<double>& y, int n) {
        for (int i = 1; i <= n; ++i) x(i) *= pie, y(i) *= pie;
    };
    escalar(m.XTalud, m.YTalud, m.NúmeroPuntosTalud);
    escalar(m.XFalla, m.YFalla, m.NúmeroPuntosFalla);
    for (int k = 1; k <= m.NúmeroEstratos; ++k)
        for (int i = 1; i <= m.NúmeroPuntosEstrato(k); ++i) m.XEstrato(k, i) *= pie, m.YEstrato(k, i) *= pie;
    for (double* v : {&m.RadioCírculoFalla, &m.AbscisaCentroCírculo, &m.OrdenadaCentroCírculo,
                      &m.AbscisaCentroReferencia, &m.OrdenadaCentroReferencia, &m.CuerdaArco})
        *v *= pie;
    m.Cohesión(1) = 2.929457;
    m.PesoUnitarioHúmedo(1) = m.PesoUnitarioSaturado(1) = 1.922216;
    m.NúmeroDovelas = dovelas;
    m.FSInicial = fsInicial;
    m.MétodoDeCálculo = 4;
    return m;
}

struct Corrida {
    Desenlace desenlace = Desenlace::Fallido;
    double fs = 0, simplificado = 0;
    int pasadas = 0;
    Module1 m;
    std::vector<std::string> mensajes;
};

Corrida Correr(Module1 m, Desenlace (*comando)(Module1&, EstadoForm1&, Interacción&) = &MétodoJanbu) {
    EstadoForm1 f;
    Usuario ui;
    Corrida c;
    c.desenlace = comando(m, f, ui);
    c.pasadas = ui.ventanas;
    c.mensajes = ui.mensajes;
    if (c.desenlace == Desenlace::Resultado) {
        c.fs = m.FactorDeSeguridad(m.NúmeroDeIteración);
        c.simplificado = m.FactorDeSeguridad(m.NúmeroDeIteración - c.pasadas);
    }
    c.m = std::move(m);
    return c;
}


// A project of one stratum of soil over the whole section, dry, to be cut into slices.
Module1 Proyecto(const Puntos& talud, const Puntos& falla, const std::vector<Unión>& uniones, double c, double fi,
                 double gamma, double dovelas) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    const double xMáx = talud.front().first + 10, xMín = talud.back().first - 10;
    SecciónDePrueba(m)
        .Talud(talud)
        .Falla(falla, uniones)
        .Estratos({{{xMáx, -50}, {xMín, -50}}})
        .Suelos({{c, fi, gamma, gamma, 2, 0, 0, 0}});
    m.NúmeroDovelas = dovelas;
    m.FSInicial = 1.5;
    m.MétodoDeCálculo = 4;
    m.SueloRoca = "S";
    return m;
}

// The rock-mass data of every stratum; the stratum strength follows from them.
void Roca(Module1& m, double σc, double gsi, double mi) {
    const int NE = m.NúmeroEstratos;
    m.SueloRoca = "R";
    Llenar(m.CompresiónSimple, std::vector<double>(static_cast<std::size_t>(NE), σc));
    Llenar(m.Parámetro_GSI, std::vector<double>(static_cast<std::size_t>(NE), gsi));
    Llenar(m.Parámetro_m_intacto, std::vector<double>(static_cast<std::size_t>(NE), mi));
    Llenar(m.Parámetro_m, std::vector<double>(static_cast<std::size_t>(NE), 1.0));
    Llenar(m.Parámetro_s, std::vector<double>(static_cast<std::size_t>(NE), 0.01));
}

void PonerCargaPuntual(Module1& m, double x, double y, double px, double py) {
    m.NúmeroCargasPuntuales = 1;
    Llenar(m.CargaPuntualX, {x});
    Llenar(m.CargaPuntualY, {y});
    Llenar(m.CargaPuntualPx, {px});
    Llenar(m.CargaPuntualPy, {py});
}

void PonerCargaUniforme(Module1& m, double xo, double xf, double qx, double qy) {
    m.NúmeroCargasUniformes = 1;
    Llenar(m.CargaUniformeXo, {xo});
    Llenar(m.CargaUniformeXf, {xf});
    Llenar(m.CargaUniformeQx, {qx});
    Llenar(m.CargaUniformeQy, {qy});
}

// A planar wedge: ground (30,10), (10,10), (0,0), (-10,0), failure plane from (20,10) to (0,0);
// c 1, φ 30°, γ 2, dry. Weight W = 2 · 50 = 100 t, L = √500, tanα = 1/2.
Module1 Cuña(double dovelas) {
    return Proyecto({{30, 10}, {10, 10}, {0, 0}, {-10, 0}}, {{20, 10}, {0, 0}}, {{1, 2, "L"}}, 1, 30, 2, dovelas);
}

// Force equilibrium along the plane of the whole wedge, with the vertical load V, the
// horizontal point load Px and the seismic force kh·W.
double CuñaFormaCerrada(double V, double Px, double kh) {
    const double W = 100, L = std::sqrt(500.0), a = std::atan(0.5), tf = std::tan(std::atan(1.0) * 4 / 6);
    return (1 * L + (V * std::cos(a) + (Px - kh * W) * std::sin(a)) * tf) / (V * std::sin(a) + (kh * W - Px) * std::cos(a));
}

// A φ = 0 circle: ground (40,10), (10,10), (0,0), (-20,0), centre (4,14), R² = 216.25; it meets
// the crest at x = 4 + √200.25 and the toe flat at x = -0.5. c 4, γ 2.
Module1 CírculoSinFricción(double dovelas) {
    const double R = std::sqrt(216.25);
    Module1 m = Proyecto({{40, 10}, {10, 10}, {0, 0}, {-20, 0}}, {{4 + std::sqrt(200.25), 10}, {-0.5, 0}},
                         {{1, 2, "C"}}, 4, 0, 2, dovelas);
    m.RadioCírculoFalla = R;
    m.AbscisaCentroReferencia = m.AbscisaCentroCírculo = 4;
    m.OrdenadaCentroReferencia = m.OrdenadaCentroCírculo = 14;
    return m;
}

// A project file as read, to be calculated by the method `método` at that many slices.
Module1 Archivo(const std::string& ruta, int método, double dovelas) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    Usuario ui;
    EXPECT_TRUE(LeerArchivoProyecto(m, f, ruta, ui)) << ruta;
    m.MétodoDeCálculo = static_cast<Entero>(método);
    m.NúmeroDovelas = dovelas;
    return m;
}

// The stratified example: a 12 m slope over two strata with a water table, its failure surface
// three straight joints that bend at (24, 9) and (14, 4) and cross the boundary between the
// strata at y = 6.
Module1 Estratificado(double dovelas, int método = 4) {
    return Archivo(std::string(PENDIX_EXAMPLES) + "/talud_estratificado_freatico.cod", método, dovelas);
}

// The same section dry and of one stratum (c 2.5, φ 28°, γ 1.9 / 2.05): no boundary of the
// slices but the ends is fixed, and the bends fall anywhere within the slices.
Module1 EstratificadoSecoDeUnEstrato(double dovelas, int método = 4) {
    Module1 m = Estratificado(dovelas, método);
    m.NúmeroPuntosFreático = 0;
    SecciónDePrueba(m).Estratos({{{50, -5}, {0, -5}}}).Suelos({{2.5, 28, 1.9, 2.05, 2, 0, 0, 0}});
    return m;
}

// The Fredlund and Krahn slope (in feet) raised by 20 ft, with a vertical face 20 ft high at
// x = 28 between the raised toe and the old one, which the circle crosses: the ground steps
// inside the sliding mass.
Module1 FredlundKrahnConCaraVertical(double dovelas, int método) {
    Module1 m = Archivo(std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", método, dovelas);
    SecciónDePrueba(m).Talud({{180, 80}, {120, 80}, {40, 40}, {28, 40}, {28, 20}, {0, 20}});
    return m;
}

using Punto = std::pair<double, double>;

// A circular arc between the failure surface's two ends, of radius `veces` half its chord,
// its centre above the chord.
struct Arco {
    double xc, yc, R;
};
Arco ArcoEntre(Punto a, Punto b, double veces) {
    const double dx = b.first - a.first, dy = b.second - a.second, cuerda = std::hypot(dx, dy);
    const double R = veces * cuerda / 2, flecha = std::sqrt(R * R - cuerda * cuerda / 4);
    double nx = -dy / cuerda, ny = dx / cuerda;
    if (ny < 0) nx = -nx, ny = -ny;
    return {(a.first + b.first) / 2 + flecha * nx, (a.second + b.second) / 2 + flecha * ny, R};
}

// The ground's ordinate at x, inside a vertical step the upper one.
double Cota(const Puntos& talud, double x) {
    for (std::size_t k = 0; k + 1 < talud.size(); ++k) {
        const auto [xa, ya] = talud[k];
        const auto [xb, yb] = talud[k + 1];
        if (xa > x && x >= xb) return ya + (yb - ya) * (x - xa) / (xb - xa);
    }
    return talud.back().second;
}

// The factor of safety of the arc from a, at the crest, to b, worked apart from the program:
// the mass between ground and arc in 20 000 vertical strips, dry, of unit weight γ. With φ = 0
// the moment equilibrium about the centre (the arc's length times c over the weight's moment
// arm sum), otherwise the simplified method of Bishop.
double FactorDelArco(const Puntos& talud, Punto a, Punto b, const Arco& k, double c, double fi, double γ) {
    const int n = 20000;
    const double ancho = (a.first - b.first) / n, tanφ = std::tan(fi * std::atan(1.0) / 45);
    std::vector<double> peso(n), seno(n);
    double motor = 0;
    for (int i = 0; i < n; ++i) {
        const double x = a.first - (i + 0.5) * ancho;
        const double base = k.yc - std::sqrt(k.R * k.R - (x - k.xc) * (x - k.xc));
        peso[static_cast<std::size_t>(i)] = γ * std::max(0.0, Cota(talud, x) - base) * ancho;
        seno[static_cast<std::size_t>(i)] = (x - k.xc) / k.R;
        motor += peso[static_cast<std::size_t>(i)] * seno[static_cast<std::size_t>(i)];
    }
    if (fi == 0) {
        const double ángulo = std::abs(std::atan2(a.second - k.yc, a.first - k.xc) - std::atan2(b.second - k.yc, b.first - k.xc));
        return c * k.R * ángulo / motor;
    }
    double F = 1;
    for (int iteración = 0; iteración < 200; ++iteración) {
        double resistencia = 0;
        for (std::size_t i = 0; i < peso.size(); ++i) {
            const double coseno = std::sqrt(1 - seno[i] * seno[i]);
            resistencia += (c * ancho + peso[i] * tanφ) / (coseno + seno[i] * tanφ / F);
        }
        F = resistencia / motor;
    }
    return F;
}

// The project of that arc, one dry stratum of unit weight 2.
Module1 ProyectoDelArco(const Puntos& talud, Punto a, Punto b, const Arco& k, double c, double fi, double dovelas) {
    Module1 m = Proyecto(talud, {a, b}, {{1, 2, "C"}}, c, fi, 2, dovelas);
    m.RadioCírculoFalla = k.R;
    m.AbscisaCentroReferencia = m.AbscisaCentroCírculo = k.xc;
    m.OrdenadaCentroReferencia = m.OrdenadaCentroCírculo = k.yc;
    return m;
}

}  // namespace

TEST(JanbuFredlundKrahn, SimplificadoYGeneralizadoPorNúmeroDeDovelas) {
    // The generalised procedure rises towards the rigorous result as the slices get thinner, by
    // less at every doubling, and is within 1 % of it from 40 slices on.
    struct Caso {
        double dovelas, simplificado;
    };
    for (double fs0 : {1.0, 1.5, 3.0}) {
        double anterior = 0, cambio = 0;
        for (const Caso& caso : {Caso{10, 1.8240}, Caso{20, 1.8602}, Caso{40, 1.8734}}) {
            SCOPED_TRACE(::testing::Message() << caso.dovelas << " dovelas, FSInicial " << fs0);
            const Corrida c = Correr(FredlundKrahn(caso.dovelas, fs0));
            ASSERT_EQ(c.desenlace, Desenlace::Resultado);
            EXPECT_NEAR(c.simplificado, caso.simplificado, 0.001);
            EXPECT_LE(c.pasadas, 6);
            EXPECT_GT(c.fs, anterior);
            if (cambio != 0) {
                EXPECT_LT(c.fs - anterior, 0.6 * cambio);
            }
            if (anterior != 0) cambio = c.fs - anterior;
            anterior = c.fs;
        }
        // Every slice in force and moment equilibrium: Spencer's published 2.073.
        EXPECT_NEAR(anterior, 2.073, 0.01 * 2.073);
    }
}

TEST(JanbuCuña, FormaCerradaConSismoYCargas) {
    // On a plane every base has the same α and φ, so the shear forces cancel in the sums and
    // Janbu's factor is the wedge's own force equilibrium along the plane.
    struct Caso {
        const char* nombre;
        double kh;
        bool cargas;
        double esperado;
    };
    const Caso casos[] = {{"seco", 0, false, 1.65470},
                          {"sismo", 0.15, false, 1.20623},
                          {"cargas", 0, true, 1.73000}};
    for (const Caso& caso : casos) {
        const double V = caso.cargas ? 100 + 10 + 2 * 6 : 100, Px = caso.cargas ? 5 : 0;
        EXPECT_NEAR(CuñaFormaCerrada(V, Px, caso.kh), caso.esperado, 5e-6) << caso.nombre;
        for (double dovelas : {10.0, 20.0, 40.0}) {
            for (bool roca : {false, true}) {
                SCOPED_TRACE(::testing::Message() << caso.nombre << " " << dovelas << (roca ? " roca" : " suelo"));
                Module1 m = Cuña(dovelas);
                m.CoeficienteSísmicoHorizontal = caso.kh;
                if (caso.cargas) {
                    PonerCargaPuntual(m, 15, 10, 5, 10);
                    PonerCargaUniforme(m, 12, 18, 0, 2);
                }
                // c = 1 and φ = 30° from the rock-mass data: GSI 50, mi = e^0.8.
                if (roca) Roca(m, 1 / (0.013 * std::exp(1.3)), 50, std::exp(0.8));
                const Corrida c = Correr(m, roca ? &MétodoJanbuEnRocas : &MétodoJanbu);
                ASSERT_EQ(c.desenlace, Desenlace::Resultado);
                EXPECT_NEAR(c.fs, CuñaFormaCerrada(V, Px, caso.kh), 2e-4);
            }
        }
    }
}

TEST(JanbuCuña, SinFuerzaMotoraTerminaConMensajeYNoGuardaNada) {
    Module1 m = Cuña(20);
    m.CoeficienteSísmicoHorizontal = -0.8;
    const Module1 antes = m;
    const Corrida c = Correr(m);
    EXPECT_EQ(c.desenlace, Desenlace::Fallido);
    EXPECT_EQ(c.m, antes);
    EXPECT_EQ(c.pasadas, 0);
    EXPECT_NE(std::find(c.mensajes.begin(), c.mensajes.end(), std::string(msj::JanbuSinFuerzaMotora)), c.mensajes.end());
}

TEST(JanbuCírculoSinFricción, TiendeAlValorDeMomentosYLasCargasEntranConSuSigno) {
    // With φ = 0, n = cos²α and A = c·dx: the factor is set by the driving sum, which the
    // shear forces and the load terms of their formula change. On a circle it tends to the
    // moment equilibrium about the centre, which Bishop's method gives exactly when φ = 0
    // (Fellenius's too), loads included: the gap shrinks by a quarter or more at every doubling
    // of the slices.
    for (bool cargas : {false, true}) {
        SCOPED_TRACE(cargas ? "con cargas" : "sin cargas");
        double brecha = 1;
        for (double dovelas : {10.0, 20.0, 40.0}) {
            SCOPED_TRACE(::testing::Message() << dovelas << " dovelas");
            Module1 m = CírculoSinFricción(dovelas);
            if (cargas) {
                PonerCargaPuntual(m, 15.3, 10, 5, 20);
                PonerCargaUniforme(m, 11.2, 14.2, 0, 3);
            }
            const Corrida janbu = Correr(m);
            ASSERT_EQ(janbu.desenlace, Desenlace::Resultado);
            m.MétodoDeCálculo = 2;
            const Corrida momentos = Correr(m, &MétodoBishop);
            ASSERT_EQ(momentos.desenlace, Desenlace::Resultado);
            const double ahora = std::abs(janbu.fs - momentos.fs);
            EXPECT_LT(ahora, dovelas == 10 ? 0.015 : 0.75 * brecha);
            brecha = ahora;
            if (dovelas == 40) {
                // Within 0.5 % of the moment equilibrium of the whole circle (400 slices).
                Module1 fino = m;
                fino.NúmeroDovelas = 400;
                const Corrida límite = Correr(fino, &MétodoBishop);
                ASSERT_EQ(límite.desenlace, Desenlace::Resultado);
                EXPECT_NEAR(janbu.fs, límite.fs, 0.005 * límite.fs);
            }
        }
    }
}

TEST(JanbuRocas, ParámetrosDeLosEstratosDesdeLosDatosDelMacizo) {
    // σc 100, GSI 35, mi 10: c = 100·0.013·e^0.91 = 1.3·2.4843220 = 3.2296186;
    // φ = 0.424·35 − 0.0016·35² + 16·ln 10 = 14.84 − 1.96 + 36.8413615 = 49.7213615.
    Module1 m = FredlundKrahn(10);
    Roca(m, 100, 35, 10);
    InteracciónGuionada ui;
    ASSERT_FALSE(ParámetrosRocaJanbu(m, ui).has_value());
    EXPECT_NEAR(m.Cohesión(1), 3.2296186, 1e-6);
    EXPECT_NEAR(m.Fricción(1), 49.7213615, 1e-6);

    // Data the formulas cannot take are refused before anything changes.
    struct Caso {
        double σc, gsi, mi;
        std::string mensaje;
    };
    const Caso casos[] = {{100, 35, 0, msj::RocaMiNoPositivo(1)},
                          {100, 35, -2, msj::RocaMiNoPositivo(1)},
                          {100, 100, 100, msj::RocaFricciónFueraDeRango(1, 42.4 - 16 + 16 * std::log(100.0))},
                          {100, 0, 0.5, msj::RocaFricciónFueraDeRango(1, 16 * std::log(0.5))},
                          {-1, 35, 10, msj::RocaDatoInválido(1)}};
    for (const Caso& c : casos) {
        Module1 r = FredlundKrahn(10);
        Roca(r, c.σc, c.gsi, c.mi);
        const Module1 antes = r;
        InteracciónGuionada guion;
        guion.EsperarMensaje(c.mensaje, msj::TítuloJanbu);
        EXPECT_EQ(ParámetrosRocaJanbu(r, guion), Desenlace::Rechazado) << c.mensaje;
        EXPECT_EQ(r, antes);
    }
}

TEST(JanbuRocas, CírculoDeMohrTangenteALaRectaDeResistencia) {
    // σ' = 10, τf = 5, φ = 30°: centre 10 + 5·tan 30° = 12.886751, radius 5/cos 30° = 5.773503.
    const EsfuerzosPrincipales e = CírculoDeMohr(10, 5, std::tan(std::atan(1.0) * 4 / 6));
    EXPECT_NEAR(e.mayor, 18.660254, 1e-6);
    EXPECT_NEAR(e.menor, 7.113249, 1e-6);
    // (σ', τf) lies on the circle, and the radius there is normal to the line of slope tan φ.
    const double centro = (e.mayor + e.menor) / 2, radio = (e.mayor - e.menor) / 2;
    EXPECT_NEAR(std::hypot(10 - centro, 5), radio, 1e-9);
    EXPECT_NEAR((10 - centro) * 1 + 5 * std::tan(std::atan(1.0) * 4 / 6), 0, 1e-9);
}

TEST(JanbuRocas, FredlundKrahnEnRocaConvergeAlRefinarLasDovelas) {
    double anterior = 0, cambio = 0;
    for (double dovelas : {10.0, 20.0, 40.0, 80.0}) {
        SCOPED_TRACE(::testing::Message() << dovelas << " dovelas");
        Module1 m = FredlundKrahn(dovelas);
        Roca(m, 100, 35, 10);
        m.PesoUnitarioHúmedo(1) = m.PesoUnitarioSaturado(1) = 2.5;
        const Corrida c = Correr(m, &MétodoJanbuEnRocas);
        ASSERT_EQ(c.desenlace, Desenlace::Resultado);
        EXPECT_LE(c.pasadas, 6);
        // The rock method is the soil method on the strata's derived strength.
        Module1 suelo = m;
        suelo.SueloRoca = "S";
        suelo.Cohesión = c.m.Cohesión;
        suelo.Fricción = c.m.Fricción;
        const Corrida comoSuelo = Correr(suelo);
        ASSERT_EQ(comoSuelo.desenlace, Desenlace::Resultado);
        EXPECT_NEAR(c.fs, comoSuelo.fs, 1e-9 * c.fs);
        // The change from the previous number of slices shrinks as the slices get thinner.
        if (anterior != 0) {
            EXPECT_GT(c.fs, anterior);
            if (cambio != 0) {
                EXPECT_LT(c.fs - anterior, 0.6 * cambio);
            }
            cambio = c.fs - anterior;
        }
        anterior = c.fs;
        // Every slice's principal stresses are those of its tangent circle.
        const Module1& r = c.m;
        for (int i = 1; i < r.NúmeroLíneasDovelas; ++i) {
            const EsfuerzosPrincipales e = CírculoDeMohr(
                r.EsfuerzoNormalEfectivo(i), c.fs * r.EsfuerzoTangencialMovilizado(i), r.TangenteFricciónDovela(i));
            EXPECT_DOUBLE_EQ(r.EsfuerzoPrincipalMayor(i), e.mayor);
            EXPECT_DOUBLE_EQ(r.EsfuerzoPrincipalMenor(i), e.menor);
        }
    }
}

TEST(Janbu, MoverYReflejarLaSecciónNoCambianElFactorDeSeguridad) {
    struct Caso {
        const char* nombre;
        Module1 m;
        Desenlace (*comando)(Module1&, EstadoForm1&, Interacción&);
    };
    Module1 cuña = Cuña(20);
    cuña.CoeficienteSísmicoHorizontal = 0.1;
    PonerCargaPuntual(cuña, 15, 10, 5, 10);
    PonerCargaUniforme(cuña, 12, 18, 1, 2);
    Module1 círculo = CírculoSinFricción(20);
    PonerCargaPuntual(círculo, 15.3, 10, 5, 20);
    PonerCargaUniforme(círculo, 11.2, 14.2, 1, 3);
    Module1 roca = FredlundKrahn(20);
    Roca(roca, 100, 35, 10);
    const Caso casos[] = {{"Fredlund y Krahn", FredlundKrahn(20), &MétodoJanbu},
                          {"cuña con cargas", cuña, &MétodoJanbu},
                          {"círculo con cargas", círculo, &MétodoJanbu},
                          {"roca", roca, &MétodoJanbuEnRocas},
                          {"tramos rectos con nivel freático", Estratificado(35), &MétodoJanbu}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Corrida original = Correr(caso.m, caso.comando);
        ASSERT_EQ(original.desenlace, Desenlace::Resultado);
        for (const Module1& otro : {Mover(caso.m, 100, -30), Reflejar(caso.m), Mover(Reflejar(caso.m), -7, 50)}) {
            const Corrida c = Correr(otro, caso.comando);
            ASSERT_EQ(c.desenlace, Desenlace::Resultado);
            EXPECT_NEAR(c.fs, original.fs, 1e-6 * original.fs);
        }
    }
}

namespace {

// A user who plays the thrust-height dialog from a list of answers, one per pass (the last
// one again once the list is used up), and may answer No to the heights question.
struct UsuarioDelDiálogo : Usuario {
    std::vector<std::function<RespuestaAlturasEmpuje(const ResumenAlturasEmpuje&)>> pasos;
    std::vector<ResumenAlturasEmpuje> vistos;
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
        vistos.push_back(r);
        const std::size_t i = std::min(vistos.size(), pasos.size()) - 1;
        return pasos[i](r);
    }
};

RespuestaAlturasEmpuje Seguir(const ResumenAlturasEmpuje& r) { return {RespuestaIteración::Continuar, r.alturas}; }

}  // namespace

TEST(JanbuDiálogo, SeLeeEsLaSoluciónAntesQueSalirYAntesQueLaConvergencia) {
    // The solution at the first pass ends there with results, converged or not.
    Module1 m = FredlundKrahn(20);
    EstadoForm1 f;
    UsuarioDelDiálogo ui;
    ui.pasos = {[](const ResumenAlturasEmpuje& r) { return RespuestaAlturasEmpuje{RespuestaIteración::EsLaSolución, r.alturas}; }};
    ASSERT_EQ(MétodoJanbu(m, f, ui), Desenlace::Resultado);
    ASSERT_EQ(ui.vistos.size(), 1u);
    EXPECT_EQ(m.FactorDeSeguridad(m.NúmeroDeIteración), ui.vistos[0].FsActual);
    EXPECT_EQ(m.FactorDeSeguridad(m.NúmeroDeIteración - 1), ui.vistos[0].FsAnterior);
    EXPECT_NE(m.CálculoRealizado, Falso);
    EXPECT_EQ(ui.mensajes.back(), msj::FinalJanbuSuelos);

    // After a calculation, a run left at its second pass keeps the factors of safety of the
    // passes made, the last one the window showed, and changes nothing else.
    m.DatosGuardados = Verdadero;
    const Module1 calculado = m;
    UsuarioDelDiálogo sale;
    sale.pasos = {Seguir, [](const ResumenAlturasEmpuje& r) { return RespuestaAlturasEmpuje{RespuestaIteración::Salir, r.alturas}; }};
    EXPECT_EQ(MétodoJanbu(m, f, sale), Desenlace::Abandonado);
    ASSERT_EQ(sale.vistos.size(), 2u);
    EXPECT_EQ(m.NúmeroDeIteración, sale.vistos[1].NúmeroDeIteración);
    EXPECT_EQ(m.FactorDeSeguridad(m.NúmeroDeIteración), sale.vistos[1].FsActual);
    EXPECT_EQ(m.FactorDeSeguridad(m.NúmeroDeIteración - 1), sale.vistos[1].FsAnterior);
    Module1 esperado = calculado;
    esperado.NúmeroDeIteración = m.NúmeroDeIteración;
    esperado.FactorDeSeguridad = m.FactorDeSeguridad;
    esperado.DatosGuardados = Falso;
    EXPECT_EQ(m, esperado);
    EXPECT_EQ(std::count(sale.mensajes.begin(), sale.mensajes.end(), std::string(msj::FinalJanbuSuelos)), 0);
}

TEST(JanbuDiálogo, LasAlturasEditadasSonLasDeLaPasadaSiguienteYSeGuardan) {
    // The rows of a mirrored section are the same slices numbered from the other end; the
    // heights typed for them land on the same boundaries.
    for (bool reflejada : {false, true}) {
        SCOPED_TRACE(reflejada ? "reflejada" : "derecha");
        Module1 m = reflejada ? Reflejar(FredlundKrahn(10)) : FredlundKrahn(10);
        EstadoForm1 f;
        UsuarioDelDiálogo ui;
        std::vector<double> editadas;
        ui.pasos = {[&](const ResumenAlturasEmpuje& r) {
                        editadas = r.alturas;
                        for (double& h : editadas) h = std::round(100 * h * 1.2) / 100;
                        return RespuestaAlturasEmpuje{RespuestaIteración::Continuar, editadas};
                    },
                    Seguir};
        ASSERT_EQ(MétodoJanbu(m, f, ui), Desenlace::Resultado);
        ASSERT_GE(ui.vistos.size(), 2u);
        EXPECT_EQ(ui.vistos[1].alturas, editadas);
        ASSERT_EQ(m.AlturaAplicaciónEmpuje.UBound(), 10);
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.AlturaAplicaciónEmpuje(i), editadas[static_cast<std::size_t>(i - 1)]);
        // The program's heights: a third of the mass's height on each slice's toe-side
        // boundary, which is 0 at the toe.
        const std::vector<double>& programa = ui.vistos[0].alturas;
        EXPECT_EQ(programa[reflejada ? 0 : 9], 0.0);
        EXPECT_GT(programa[reflejada ? 9 : 0], 0.0);
    }
}

TEST(JanbuDiálogo, LasAlturasGuardadasSeOfrecenSóloSiHayUnaPorDovela) {
    Module1 m = FredlundKrahn(10);
    EstadoForm1 f;
    Usuario primero;
    ASSERT_EQ(MétodoJanbu(m, f, primero), Desenlace::Resultado);
    EXPECT_EQ(std::count(primero.mensajes.begin(), primero.mensajes.end(), std::string(msj::PreguntaAlturasDelPrograma)), 0);

    // Same slices: asked; No keeps the heights the user left.
    for (int i = 1; i <= 10; ++i) m.AlturaAplicaciónEmpuje(i) = 0.5 + 0.1 * i;
    const Arreglo<double> guardadas = m.AlturaAplicaciónEmpuje;
    UsuarioDelDiálogo segundo;
    segundo.responder = [](const std::string& texto, const std::string&) {
        return texto != msj::PreguntaDesembalseRápido && texto != msj::PreguntaAlturasDelPrograma;
    };
    segundo.pasos = {Seguir};
    ASSERT_EQ(MétodoJanbu(m, f, segundo), Desenlace::Resultado);
    EXPECT_EQ(std::count(segundo.mensajes.begin(), segundo.mensajes.end(), std::string(msj::PreguntaAlturasDelPrograma)), 1);
    EXPECT_EQ(m.AlturaAplicaciónEmpuje, guardadas);

    // Another number of slices: the program sets them without asking.
    m.NúmeroDovelas = 20;
    Usuario tercero;
    ASSERT_EQ(MétodoJanbu(m, f, tercero), Desenlace::Resultado);
    EXPECT_EQ(std::count(tercero.mensajes.begin(), tercero.mensajes.end(), std::string(msj::PreguntaAlturasDelPrograma)), 0);
    EXPECT_EQ(m.AlturaAplicaciónEmpuje.UBound(), 20);
}

TEST(JanbuDiálogo, UnaPasadaQueNecesitaríaLaEntrada101TerminaConMensajeYSinResultado) {
    // Heights that change at every pass keep the shear forces moving, so the passes never
    // converge; the history has room for entry 100 and no more.
    Module1 m = FredlundKrahn(10);
    const Module1 antes = m;
    EstadoForm1 f;
    UsuarioDelDiálogo ui;
    ui.pasos = {[&ui](const ResumenAlturasEmpuje&) {
        std::vector<double> h = ui.vistos.front().alturas;  // the program's heights
        const double factor = ui.vistos.size() % 2 == 0 ? 1.3 : 0.7;
        for (double& x : h) x *= factor;
        return RespuestaAlturasEmpuje{RespuestaIteración::Continuar, h};
    }};
    EXPECT_EQ(MétodoJanbu(m, f, ui), Desenlace::Fallido);
    ASSERT_FALSE(ui.vistos.empty());
    EXPECT_EQ(ui.vistos.back().NúmeroDeIteración, MáximaEntradaJanbu);
    EXPECT_EQ(ui.mensajes.back(), msj::JanbuSinConvergencia);
    EXPECT_EQ(m, antes);
}

namespace {

// The user of the stratified example who plays the variational stress check and the thrust
// heights by the rules of their dialogs: No to the rapid drawdown and to the dialog's questions
// unless `seguirEditando` says Yes to "use the new heights", Yes to every other question.
struct UsuarioDeLosDiálogos : Usuario {
    bool seguirEditando = false;
    std::function<std::optional<std::vector<double>>(const ResumenChequeo&)> chequeo;
    std::function<RespuestaAlturasEmpuje(const ResumenAlturasEmpuje&)> alturas;
    std::vector<ResumenAlturasEmpuje> vistos;
    UsuarioDeLosDiálogos() {
        responder = [this](const std::string& texto, const std::string&) {
            if (texto == msj::PreguntaUsarNuevasAlturas) return seguirEditando;
            return texto != msj::PreguntaDesembalseRápido && texto != msj::PreguntaEsLaSolución &&
                   texto != msj::PreguntaSalirDelCálculo;
        };
    }
    std::optional<std::vector<double>> MostrarChequeoEsfuerzos(const ResumenChequeo& r) override { return chequeo(r); }
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
        vistos.push_back(r);
        return alturas(r);
    }
    long Veces(const std::string& texto) const { return std::count(mensajes.begin(), mensajes.end(), texto); }
};

}  // namespace

// Stresses a variational stress check accepted wait for the next variational run; they have
// nothing to do with Janbu's thrust heights, whose Salir asks before it drops a typed height
// all the same. Yes keeps the dialog for Aceptar, whose heights the next pass takes; No drops
// them and the next pass shows the heights as they were.
TEST(JanbuDiálogo, TrasUnChequeoDeEsfuerzosSalirPreguntaAntesDeSoltarLasAlturas) {
    for (bool sí : {false, true}) {
        SCOPED_TRACE(sí ? "Sí, y Aceptar" : "No");
        Module1 m = Estratificado(30, 1);  // the example as it is stored
        EstadoForm1 f;
        UsuarioDeLosDiálogos ui;
        ui.seguirEditando = sí;
        // The variational method from FS 0.5 fails its first check; slice 1 is set to 5.
        m.FSInicial = 0.5;
        ui.chequeo = [&ui](const ResumenChequeo& r) {
            ChequeoEsfuerzos d(r, ui);
            d.Llenar();
            d.Comprobar();
            d.SeleccionarFila(1);
            d.TextoSigma3Actual = "5";
            d.Modificar();
            EXPECT_TRUE(d.Aceptar());
            return d.Respuesta();
        };
        ASSERT_EQ(ProcesoIterativoEnSuelos(m, f, ui), Desenlace::Fallido);
        ASSERT_TRUE(f.EsfuerzosUsuario.has_value());

        m.MétodoDeCálculo = 4;
        m.FSInicial = 1.5;
        ui.alturas = [&](const ResumenAlturasEmpuje& r) {
            if (ui.vistos.size() > 1) return RespuestaAlturasEmpuje{RespuestaIteración::Salir, r.alturas};
            AlturasEmpuje d(r, ui);
            d.Llenar();
            EXPECT_FALSE(d.Preguntar());
            if (d.Filas.size() < 3) {
                ADD_FAILURE() << d.Filas.size() << " filas";
                return RespuestaAlturasEmpuje{RespuestaIteración::Salir, r.alturas};
            }
            EXPECT_EQ(d.Filas[2].Altura, "0.98");
            d.SeleccionarFila(3);
            d.TextoNuevoValorDeht = "1.7";
            d.Modificar();
            EXPECT_EQ(d.Salir(), !sí);
            EXPECT_EQ(ui.Veces(msj::PreguntaUsarNuevasAlturas), 1);
            if (sí) {
                EXPECT_TRUE(d.Aceptar());
            }
            return d.Respuesta();
        };
        EXPECT_EQ(MétodoJanbu(m, f, ui), Desenlace::Abandonado);
        ASSERT_EQ(ui.vistos.size(), 2u);
        EXPECT_EQ(ui.vistos[1].alturas[2], sí ? 1.7 : ui.vistos[0].alturas[2]);
    }
}

namespace {

// Aceptar in the thrust-height window, after the user's edits of its rows.
RespuestaAlturasEmpuje AceptarEnLaVentana(const ResumenAlturasEmpuje& r, Interacción& ui,
                                         const std::function<void(AlturasEmpuje&)>& editar = {}) {
    AlturasEmpuje d(r, ui);
    d.Llenar();
    EXPECT_FALSE(d.Preguntar());
    if (editar) editar(d);
    EXPECT_TRUE(d.Aceptar());
    return d.Respuesta();
}

// The user's answer on pass p (1-based) of the thrust heights.
using Respuesta = std::function<RespuestaAlturasEmpuje(const ResumenAlturasEmpuje&, std::size_t p, Interacción&)>;

}  // namespace

// The results keep the heights of the pass that gave them: heights changed in the window on the
// pass that converged get one more pass, and the factor of safety and the heights stored are
// those of the last pass, which used them. A run answered as before up to the pass that
// converged and changed only there shows whether one more pass came. Aceptar without edits
// hands the heights back rounded as shown: a change where the program's heights had more
// decimals, none once they are rounded.
TEST(JanbuDiálogo, LasAlturasCambiadasEnLaPasadaQueConvergeTienenSuPasada) {
    const Respuesta seguir = [](const ResumenAlturasEmpuje& r, std::size_t, Interacción&) { return Seguir(r); };
    const Respuesta aceptar = [](const ResumenAlturasEmpuje& r, std::size_t, Interacción& ui) {
        return AceptarEnLaVentana(r, ui);
    };
    const Respuesta teclear = [](const ResumenAlturasEmpuje& r, std::size_t, Interacción& ui) {
        return AceptarEnLaVentana(r, ui, [](AlturasEmpuje& d) {
            d.SeleccionarFila(2);
            d.TextoNuevoValorDeht = "2.5";
            d.Modificar();
        });
    };
    const Respuesta aceptarLaPrimera = [&](const ResumenAlturasEmpuje& r, std::size_t p, Interacción& ui) {
        return p == 1 ? aceptar(r, p, ui) : Seguir(r);
    };
    Module1 roca = FredlundKrahn(10);
    Roca(roca, 100, 35, 10);
    struct Caso {
        const char* nombre;
        Module1 m;
        Desenlace (*comando)(Module1&, EstadoForm1&, Interacción&);
        Respuesta antes;  // on every pass before the one that converges
        Respuesta alFinal;
        bool otraPasada;
    };
    const Caso casos[] = {
        {"tecleadas, suelo", FredlundKrahn(10), &MétodoJanbu, seguir, teclear, true},
        {"tecleadas, roca", roca, &MétodoJanbuEnRocas, seguir, teclear, true},
        {"tecleadas, tramos rectos", Estratificado(35), &MétodoJanbu, seguir, teclear, true},
        {"Aceptar redondea las del programa", FredlundKrahn(10), &MétodoJanbu, seguir, aceptar, true},
        {"Aceptar sobre alturas ya redondeadas", FredlundKrahn(10), &MétodoJanbu, aceptarLaPrimera, aceptar, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // As before: the pass that converges is the last.
        Module1 m = caso.m;
        EstadoForm1 f;
        UsuarioDeLosDiálogos antes;
        antes.alturas = [&](const ResumenAlturasEmpuje& r) { return caso.antes(r, antes.vistos.size(), antes); };
        ASSERT_EQ(caso.comando(m, f, antes), Desenlace::Resultado);
        const std::size_t n = antes.vistos.size();
        ASSERT_GE(n, 2u);
        const double fs = m.FactorDeSeguridad(m.NúmeroDeIteración);

        m = caso.m;
        f = EstadoForm1{};
        UsuarioDeLosDiálogos ui;
        RespuestaAlturasEmpuje alFinal;
        ui.alturas = [&](const ResumenAlturasEmpuje& r) {
            const std::size_t p = ui.vistos.size();
            if (p < n) return caso.antes(r, p, ui);
            if (p > n) return Seguir(r);
            alFinal = caso.alFinal(r, p, ui);
            return alFinal;
        };
        ASSERT_EQ(caso.comando(m, f, ui), Desenlace::Resultado);
        ASSERT_GE(ui.vistos.size(), n);
        const ResumenAlturasEmpuje& última = ui.vistos.back();
        if (caso.otraPasada) {
            EXPECT_NE(alFinal.alturas, ui.vistos[n - 1].alturas);
            EXPECT_GT(ui.vistos.size(), n);
            if (ui.vistos.size() > n) {
                EXPECT_EQ(ui.vistos[n].alturas, alFinal.alturas);  // the pass after used them
            }
            EXPECT_EQ(última.alturas, alFinal.alturas);
        } else {
            EXPECT_EQ(alFinal.alturas, ui.vistos[n - 1].alturas);
            EXPECT_EQ(ui.vistos.size(), n);
            EXPECT_EQ(m.FactorDeSeguridad(m.NúmeroDeIteración), fs);
        }
        // What is stored is the last pass: its factor of safety and the heights it used.
        EXPECT_EQ(m.NúmeroDeIteración, última.NúmeroDeIteración);
        EXPECT_EQ(m.FactorDeSeguridad(m.NúmeroDeIteración), última.FsActual);
        std::vector<double> guardadas;
        for (int i = 1; i <= m.AlturaAplicaciónEmpuje.UBound(); ++i) guardadas.push_back(m.AlturaAplicaciónEmpuje(i));
        EXPECT_EQ(guardadas, última.alturas);
    }
}

TEST(JanbuPoligonal, SeAsientaAlAgregarDovelasYQuedaCercaDelVariacional) {
    // On a surface of straight joints the bends and the change of stratum fall anywhere within
    // the slices, and every slicing from 30 to 60 gives the factor of 60 slices within 1 %.
    struct Caso {
        const char* nombre;
        std::function<Module1(double)> proyecto;
    };
    const Caso casos[] = {{"ejemplo", [](double n) { return Estratificado(n); }},
                          {"seco de un estrato", [](double n) { return EstratificadoSecoDeUnEstrato(n); }}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Corrida referencia = Correr(caso.proyecto(60));
        ASSERT_EQ(referencia.desenlace, Desenlace::Resultado);
        for (int dovelas = 30; dovelas < 60; ++dovelas) {
            SCOPED_TRACE(::testing::Message() << dovelas << " dovelas");
            const Corrida c = Correr(caso.proyecto(dovelas));
            ASSERT_EQ(c.desenlace, Desenlace::Resultado);
            EXPECT_NEAR(c.fs, referencia.fs, 0.01 * referencia.fs);
        }
    }
    // The example's factor agrees with the variational method's within 5 %.
    const Corrida janbu = Correr(Estratificado(40));
    const Corrida variacional = Correr(Estratificado(40, 1), &ProcesoIterativoEnSuelos);
    ASSERT_EQ(janbu.desenlace, Desenlace::Resultado);
    ASSERT_EQ(variacional.desenlace, Desenlace::Resultado);
    EXPECT_NEAR(janbu.fs, variacional.fs, 0.05 * variacional.fs);
}

TEST(JanbuPoligonal, CaraVerticalDelTerrenoDentroDeLaMasaDeslizante) {
    // Where the ground steps, the line of thrust at a third of the height jumps across one
    // slice; from 30 to 50 slices Janbu stays within 10 % of the variational method, and
    // refuses at most two slicings.
    int rechazos = 0;
    for (int dovelas = 30; dovelas <= 50; ++dovelas) {
        SCOPED_TRACE(::testing::Message() << dovelas << " dovelas");
        const Corrida variacional = Correr(FredlundKrahnConCaraVertical(dovelas, 1), &ProcesoIterativoEnSuelos);
        ASSERT_EQ(variacional.desenlace, Desenlace::Resultado);
        const Corrida janbu = Correr(FredlundKrahnConCaraVertical(dovelas, 4));
        if (janbu.desenlace != Desenlace::Resultado) {
            ++rechazos;
            continue;
        }
        EXPECT_NEAR(janbu.fs, variacional.fs, 0.10 * variacional.fs);
    }
    EXPECT_LE(rechazos, 2);
}

TEST(JanbuPoligonal, LasAlturasDelProgramaGuardadasDanElMismoResultado) {
    // At 35 slices both bends fall inside slices; the heights there follow the ones shown for
    // the slices' boundaries, so the program's heights kept and offered again change nothing.
    Module1 m = Estratificado(35);
    EstadoForm1 f;
    Usuario primero;
    ASSERT_EQ(MétodoJanbu(m, f, primero), Desenlace::Resultado);
    const double fs = m.FactorDeSeguridad(m.NúmeroDeIteración);
    UsuarioDelDiálogo segundo;
    segundo.responder = [](const std::string& texto, const std::string&) {
        return texto != msj::PreguntaDesembalseRápido && texto != msj::PreguntaAlturasDelPrograma;
    };
    segundo.pasos = {Seguir};
    ASSERT_EQ(MétodoJanbu(m, f, segundo), Desenlace::Resultado);
    EXPECT_EQ(std::count(segundo.mensajes.begin(), segundo.mensajes.end(), std::string(msj::PreguntaAlturasDelPrograma)), 1);
    EXPECT_EQ(m.FactorDeSeguridad(m.NúmeroDeIteración), fs);
}

TEST(JanbuArcoProfundo, LlegaAlEquilibrioDelCírculoConExtremosEmpinados) {
    // Deep arcs whose ends rise steeply: a block between two vertical faces 10 m high, whose
    // arc runs from the foot of one to the foot of the other, and the undrained failure of an
    // embankment from its slope to beyond its far toe. With φ = 0 the moment equilibrium about
    // the centre alone fixes the factor of safety, whatever the forces between the slices, so
    // Janbu's, which holds every slice in force and moment equilibrium, must come to it.
    const Puntos bloque{{70, 1}, {50, 1}, {50, 11}, {0, 10}, {0, 0}, {-20, 0}};
    const Puntos terraplén{{120, 0}, {70, 0}, {50, 10}, {20, 10}, {0, 0}, {-50, 0}};
    struct Caso {
        const char* nombre;
        const Puntos& talud;
        Punto a, b;
        double veces, c, fi, tolerancia;
        std::vector<double> dovelas;
    };
    const Caso casos[] = {
        {"bloque, φ = 0", bloque, {50, 1}, {0, 0}, 1.2, 0.5, 0, 0.02, {30, 40, 60}},
        {"terraplén, radio 1.05", terraplén, {60, 5}, {-10, 0}, 1.05, 2, 0, 0.02, {30, 40, 60}},
        {"terraplén, radio 1.2", terraplén, {60, 5}, {-10, 0}, 1.2, 2, 0, 0.02, {30, 40, 60}},
        {"terraplén, radio 2", terraplén, {60, 5}, {-10, 0}, 2, 2, 0, 0.02, {30, 40, 60}},
        // With friction against Bishop's method, which is within 0.01 % of Spencer's here.
        {"bloque, c = 10, φ = 30°", bloque, {50, 1}, {0, 0.5}, 1.2, 10, 30, 0.03, {40}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Arco arco = ArcoEntre(caso.a, caso.b, caso.veces);
        const double esperado = FactorDelArco(caso.talud, caso.a, caso.b, arco, caso.c, caso.fi, 2);
        for (double dovelas : caso.dovelas) {
            SCOPED_TRACE(::testing::Message() << dovelas << " dovelas");
            const Corrida c = Correr(ProyectoDelArco(caso.talud, caso.a, caso.b, arco, caso.c, caso.fi, dovelas));
            ASSERT_EQ(c.desenlace, Desenlace::Resultado);
            EXPECT_NEAR(c.fs, esperado, caso.tolerancia * esperado);
        }
    }
}

TEST(JanbuArcoProfundo, LaLíneaDeEmpujeDelProgramaNaceEnLosExtremos) {
    // The normal force between slices vanishes at the ends of the surface, and so must its
    // moment arm: at a face the program's line of thrust rises from the face's foot no steeper
    // than 1:1, and a third of the mass's height stands wherever that is lower.
    const Puntos bloque{{70, 1}, {50, 1}, {50, 11}, {0, 10}, {0, 0}, {-20, 0}};
    const Arco arco = ArcoEntre({50, 1}, {0, 0}, 1.2);
    Module1 m = ProyectoDelArco(bloque, {50, 1}, {0, 0}, arco, 0.5, 0, 40);
    EstadoForm1 f;
    UsuarioDelDiálogo ui;
    ui.pasos = {Seguir};
    ASSERT_EQ(MétodoJanbu(m, f, ui), Desenlace::Resultado);
    const std::vector<double>& alturas = ui.vistos.front().alturas;  // at the toe-side boundary of each slice
    ASSERT_EQ(alturas.size(), 40u);
    for (std::size_t i = 0; i < alturas.size(); ++i) {
        const double x = 50 - 1.25 * static_cast<double>(i + 1);
        const double altura = i + 1 == alturas.size() ? 0 : Cota(bloque, x) - (arco.yc - std::sqrt(arco.R * arco.R - (x - arco.xc) * (x - arco.xc)));
        EXPECT_NEAR(alturas[i], std::min({altura / 3, 50 - x, x}), 1e-9) << "borde en x = " << x;
    }
    EXPECT_DOUBLE_EQ(alturas[0], 1.25);
    EXPECT_DOUBLE_EQ(alturas[38], 1.25);
    EXPECT_LT(alturas[38], alturas[20] / 3);
}
