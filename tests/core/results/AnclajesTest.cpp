#include "results/Anclajes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FixturasResultados.h"
#include "InteraccionGuionada.h"
#include "results/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = pendix::mensajes::resultados;

namespace {

// (FS)a = 1.5, i = 10°, D = 1", σr = 4200 kg/cm2, one bar.
TextosAnclaje Entradas() { return {"1.5", "10", "1", "4200", "1"}; }

ValoresVentanaResultados Valores(const Module1& m, MaterialResultados material = MaterialResultados::Suelo) {
    ValoresVentanaResultados v;
    CalcularValoresVentana(m, material, v);
    return v;
}

// A calculated circle through (x1, y1) and the toe, centre (0, 10), radius 10, with n equal
// slices and τ varying along the surface, for the slice-count invariance.
Module1 CírculoConDovelas(int n) {
    Module1 m = TaludCircularCalculado();
    const double x1 = 10 * std::cos(0.35), y1 = 10 - 10 * std::sin(0.35);
    const double xn = 10 * std::cos(1.75), yn = 10 - 10 * std::sin(1.75);
    Poligonal(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, {{20, y1}, {x1, y1}, {xn, yn}, {-10, yn}});
    Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{x1, y1}, {xn, yn}});
    std::vector<double> ancho, xo, yo, tau, fi;
    const double dx = (x1 - xn) / n;
    for (int i = 0; i < n; ++i) {
        double x = x1 - (i + 0.5) * dx;
        ancho.push_back(dx);
        xo.push_back(x);
        yo.push_back(10 - std::sqrt(100 - x * x));
        tau.push_back(1 + 0.3 * x + 0.05 * x * x);
        fi.push_back(30);
    }
    Llenar(m.FricciónDovela, fi);
    m.NúmeroLíneasDovelas = static_cast<Entero>(n + 1);
    Llenar(m.AnchoDovela, ancho);
    Llenar(m.AbscisaCentroDovela, xo);
    Llenar(m.OrdenadaCentroDovela, yo);
    Llenar(m.EsfuerzoTangencialMovilizado, tau);
    return m;
}

// The plane slide with n equal slices and τ = x²/40 along it.
Module1 PlanoConDovelas(int n) {
    Module1 m = TaludPlanoCalculado();
    std::vector<double> ancho, xo, yo, tau, fi;
    for (int i = 0; i < n; ++i) {
        double x = 20 - (i + 0.5) * 20.0 / n;
        fi.push_back(30);
        ancho.push_back(20.0 / n);
        xo.push_back(x);
        yo.push_back(x / 2);
        tau.push_back(x * x / 40);
    }
    Llenar(m.FricciónDovela, fi);
    m.NúmeroLíneasDovelas = static_cast<Entero>(n + 1);
    Llenar(m.AnchoDovela, ancho);
    Llenar(m.AbscisaCentroDovela, xo);
    Llenar(m.OrdenadaCentroDovela, yo);
    Llenar(m.EsfuerzoTangencialMovilizado, tau);
    return m;
}

}  // namespace

TEST(Anclajes, CapacidadDeUnAnclaje) {
    // (2.54·1)² = 6.4516 cm2; × 3.141592/4 = 5.067074; × 4200 = 21281.71; × 0.5 / 1000
    // = 10.640855 t for one bar.
    EXPECT_NEAR(CapacidadAnclaje(1, 4200, 1), 10.640855, 1e-6);
    // Three cables of 0.5" at 18000: 1.6129 · 0.785398 = 1.266769; × 18000 = 22801.83;
    // × 0.5 / 1000 = 11.400916; × 3 = 34.202748 t.
    EXPECT_NEAR(CapacidadAnclaje(0.5, 18000, 3), 34.202748, 1e-6);
}

TEST(Anclajes, EsfuerzoTangencialMedioPonderadoPorLaLongitudDeLaBase) {
    // Plane y = x/2: four equal bases, τ = 2, 4, 4, 2 → 3 (the sum would be 12).
    EXPECT_NEAR(*EsfuerzoTangencialMedio(TaludPlanoCalculado()), 3, 1e-12);

    struct Caso {
        const char* nombre;
        std::vector<std::pair<double, double>> falla;
        std::vector<std::string> uniones;
        std::vector<double> yo;
        double esperado;
    };
    const Caso casos[] = {
        // Straight joints with a kink at x = 10: bases (20,20)-(10,10) = 14.1421 and
        // (10,10)-(0,10) = 10; τ = 1, 4 → (14.1421 + 40) / 24.1421 = 2.242641.
        {"recta", {{20, 20}, {10, 10}, {0, 10}}, {"L", "L"}, {15, 10}, 2.242641},
        // A polynomial joint: the ordinate at x = 10 is interpolated between the centres
        // (15, 15) and (5, 10): 12.5. Bases hypot(10, 7.5) = 12.5 and hypot(10, 2.5) =
        // 10.3078 → (12.5 + 41.2311) / 22.8078 = 2.355823.
        {"polinomio", {{20, 20}, {0, 10}}, {"P"}, {15, 10}, 2.355823},
    };
    for (const Caso& c : casos) {
        Module1 m = TaludPlanoCalculado();
        Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, c.falla);
        Uniones(m, c.uniones);
        m.NúmeroLíneasDovelas = 3;
        Llenar(m.AnchoDovela, {10, 10});
        Llenar(m.AbscisaCentroDovela, {15, 5});
        Llenar(m.OrdenadaCentroDovela, c.yo);
        Llenar(m.EsfuerzoTangencialMovilizado, {1, 4});
        EXPECT_NEAR(*EsfuerzoTangencialMedio(m), c.esperado, 1e-6) << c.nombre;
    }

    // Circle of radius 10 centred at (0, 10), two slices between x = 10 and 0: chords
    // (10,10)-(5, 1.3397) = 10 and (5, 1.3397)-(0,0) = 5.17638; τ = 1, 4 →
    // (10 + 20.7055) / 15.1764 = 2.023244.
    Module1 m = TaludCircularCalculado();
    m.NúmeroLíneasDovelas = 3;
    Llenar(m.AnchoDovela, {5, 5});
    Llenar(m.AbscisaCentroDovela, {7.5, 2.5});
    Llenar(m.OrdenadaCentroDovela, {10 - std::sqrt(43.75), 10 - std::sqrt(93.75)});
    Llenar(m.EsfuerzoTangencialMovilizado, {1, 4});
    EXPECT_NEAR(*EsfuerzoTangencialMedio(m), 2.023244, 1e-6);
}

TEST(Anclajes, SeparacionesActivaYPasivaCalculadasAMano) {
    // Common: C = 10.640855 t, ΔF = 1.5 - 1.2 = 0.3, τ̄ = 3, tφ = tan 30° = 0.577350,
    // i = 10° = 0.174533 rad, β = 45°, H = 10.
    struct Caso {
        const char* nombre;
        Module1 m;
        double activos, pasivos;
    };
    const Caso casos[] = {
        // Plane, α = atan 0.5 = 26.565°: θ = 36.565°, cos 0.803208, sin 0.595699.
        // Active: den = 1.5·0.803208 + 0.577350·0.595699 = 1.548719; T = 0.9/den = 0.581125;
        // F = T·10/sin α = 12.99436; Q = sin 45°·F/10 = 0.918840; S = √(C/Q) = 3.403050.
        // Passive: den = 1.147129; T = 0.784568; F = 17.54346; Q = 1.240510; S = 2.928789.
        {"plano", TaludPlanoCalculado(), 3.403050, 2.928789},
        // Circle θ1 = 0, θ2 = π/2: L = 15.70796; N = (π/2)·0.9 = 1.413717; a = -0.174533,
        // b = 1.396263; cos a - cos b = 0.811160, sin b - sin a = 1.158456.
        // Active: Da = 0.811160·1.5 + 1.158456·0.577350 = 1.885574; T = 0.749754;
        // Q = sin 45°·T·L/10 = 0.832767; S = 3.574592.
        // Passive: Dp = 1.479994; T = 0.955218; Q = 1.060980; S = 3.166902.
        {"círculo", TaludCircularCalculado(), 3.574592, 3.166902},
    };
    for (const Caso& c : casos) {
        Module1 m = c.m;
        InteracciónGuionada ui;
        auto textos = DiseñarAnclajes(m, Entradas(), Valores(m), ui);
        ASSERT_TRUE(textos) << c.nombre;
        EXPECT_NEAR(m.SeparaciónAnclajesActivos, c.activos, 1e-5) << c.nombre;
        EXPECT_NEAR(m.SeparaciónAnclajesPasivos, c.pasivos, 1e-5) << c.nombre;
        EXPECT_EQ(m.FactorSeguridadConAnclaje, 1.5);
        EXPECT_EQ(m.InclinaciónAnclajes, 10);
        EXPECT_EQ(m.DiámetroAnclajes, 1);
        EXPECT_EQ(m.EsfuerzoRoturaAnclaje, 4200);
        EXPECT_EQ(m.NúmeroGuayasObarras, 1);
        EXPECT_EQ(m.DatosGuardados, Falso);  // the inputs and spacings go into the file
    }
    Module1 m = TaludPlanoCalculado();
    InteracciónGuionada ui;
    auto textos = DiseñarAnclajes(m, Entradas(), Valores(m), ui);
    EXPECT_EQ(textos->Activos, "3.403");
    EXPECT_EQ(textos->Pasivos, "2.929");
}

TEST(Anclajes, ValidaEnOrdenYNoGuardaNadaAlRehusar) {
    struct Caso {
        TextosAnclaje textos;
        const char* mensaje;
    };
    const Caso casos[] = {
        {{"1.2", "10", "1", "4200", "1"}, msj::FactorConAnclajeInválido},  // equal to FS = 1.2
        {{"1.1", "10", "1", "4200", "1"}, msj::FactorConAnclajeInválido},
        {{"0", "10", "1", "4200", "1"}, msj::FactorConAnclajeInválido},
        {{"uno", "x", "x", "x", "x"}, msj::FactorConAnclajeInválido},
        {{"1.5", "x", "x", "4200", "1"}, msj::DiámetroInválido},  // bad D and bad i: D first
        {{"1.5", "10", "2,5", "4200", "1"}, msj::DiámetroInválido},
        {{"1.5", "10", "-1", "4200", "1"}, msj::DiámetroInválido},
        {{"1.5", "0", "1", "4200", "1"}, msj::InclinaciónInválida},
        {{"1.5", "", "1", "4200", "1"}, msj::InclinaciónInválida},
        {{"1.5", "10", "1", "0", "1"}, msj::EsfuerzoRoturaInválido},
        {{"1.5", "10", "1", "-4200", "1"}, msj::EsfuerzoRoturaInválido},
        {{"1.5", "10", "1", "4200", "0"}, msj::NúmeroBarrasInválido},
        {{"1.5", "10", "1", "4200", "-2"}, msj::NúmeroBarrasInválido},
    };
    for (const Caso& c : casos) {
        Module1 m = TaludPlanoCalculado();
        m.SeparaciónAnclajesActivos = 9;
        InteracciónGuionada ui;
        ui.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(DiseñarAnclajes(m, c.textos, Valores(m), ui)) << c.mensaje;
        EXPECT_EQ(m.FactorSeguridadConAnclaje, 0);
        EXPECT_EQ(m.DiámetroAnclajes, 0);
        EXPECT_EQ(m.SeparaciónAnclajesActivos, 9);
        EXPECT_EQ(m.DatosGuardados, Verdadero);
    }
}

TEST(Anclajes, SinSumaDeEsfuerzosPideCalcularDeNuevo) {
    Module1 m = TaludPlanoCalculado();
    m.SumaEsfuerzosNormalesTotales = 0;
    InteracciónGuionada ui;
    ui.EsperarMensaje("Debe hacer el cálculo de nuevo para poder obtener la suma de los esfuerzos normales, "
                      "tangenciales ó principoales");
    EXPECT_FALSE(DiseñarAnclajes(m, {"x", "x", "x", "x", "x"}, Valores(m), ui));
}

TEST(Anclajes, InclinaciónNegativaAceptada) {
    // Anchors pointing 5° above the horizontal: θ = -5° + 26.565° = 21.565°, cos 0.930001,
    // sin 0.367557; active den = 1.5·0.930001 + 0.577350·0.367557 = 1.607211;
    // T = 0.9/den = 0.559976; F = T·10/0.447214 = 12.52145; Q = 0.707107·F/10 = 0.885400;
    // S = √(10.640855/0.885400) = 3.466717.
    Module1 m = TaludPlanoCalculado();
    InteracciónGuionada ui;
    ASSERT_TRUE(DiseñarAnclajes(m, {"1.5", "-5", "1", "4200", "1"}, Valores(m), ui));
    EXPECT_EQ(m.InclinaciónAnclajes, -5);
    EXPECT_NEAR(m.SeparaciónAnclajesActivos, 3.466717, 1e-5);
}

TEST(Anclajes, SinUnionesGuardaLasEntradasYConservaLasSeparaciones) {
    Module1 m = TaludPlanoCalculado();
    m.NúmeroUniones = 0;
    m.SeparaciónAnclajesActivos = 1.5;
    m.SeparaciónAnclajesPasivos = 1.25;
    InteracciónGuionada ui;
    auto textos = DiseñarAnclajes(m, Entradas(), Valores(m), ui);
    ASSERT_TRUE(textos);
    EXPECT_EQ(textos->Activos, "1.500");
    EXPECT_EQ(textos->Pasivos, "1.250");
    EXPECT_EQ(m.FactorSeguridadConAnclaje, 1.5);
    EXPECT_EQ(m.DatosGuardados, Falso);
}

TEST(Anclajes, SinValorFinitoRehúsaConMensajeYNoGuardaNada) {
    struct Caso {
        const char* nombre;
        Module1 m;
        TextosAnclaje textos;
        const char* mensaje;
    };
    Module1 nivelado = TaludPlanoCalculado();  // failure ends at the same level: H = 0
    nivelado.YFalla(2) = 10;
    Module1 arcoInvertido = TaludCircularCalculado();  // crest end past the toe end: θ2 < θ1
    arcoInvertido.AbscisaCentroCírculo = 20;
    Module1 caraVertical = TaludPlanoCalculado();
    Poligonal(caraVertical.XTalud, caraVertical.YTalud, caraVertical.NúmeroPuntosTalud,
           {{30, 10}, {10, 10}, {10, 0}, {-10, 0}});
    Module1 rocaSinFricción = TaludPlanoRoca();  // σ̄n = σ̄3
    Llenar(rocaSinFricción.EsfuerzoNormalTotal, {1, 1, 1, 1});
    Module1 sinDovelas = TaludPlanoCalculado();
    sinDovelas.NúmeroLíneasDovelas = 1;
    const Caso casos[] = {
        {"H = 0", nivelado, Entradas(), msj::AlturaNula},
        {"θ2 < θ1", arcoInvertido, Entradas(), msj::SinArco},
        {"cara vertical", caraVertical, Entradas(), msj::SinInclinaciónTalud},
        {"φ̄", rocaSinFricción, Entradas(), msj::SinFricciónMedia},
        {"τ̄", sinDovelas, Entradas(), msj::SinEsfuerzoTangencialMedio},
        // i = 100°: θ = 126.6°, active den = 1.5·(-0.5956) + 0.5774·0.8033 < 0.
        {"activo", TaludPlanoCalculado(), {"1.5", "100", "1", "4200", "1"}, msj::FuerzaActivaNoPositiva},
        // i = -91.565°: θ = -65°, active den = 1.5·0.4226 - 0.5774·0.9063 = 0.11 > 0,
        // passive den = 0.4226 - 0.5233 < 0.
        {"pasivo", TaludPlanoCalculado(), {"1.5", "-91.565", "1", "4200", "1"}, msj::FuerzaPasivaNoPositiva},
    };
    for (const Caso& c : casos) {
        Module1 m = c.m;
        MaterialResultados material = m.SueloRoca == "R" ? MaterialResultados::Roca : MaterialResultados::Suelo;
        InteracciónGuionada ui;
        ui.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(DiseñarAnclajes(m, c.textos, Valores(m, material), ui)) << c.nombre;
        EXPECT_EQ(m.FactorSeguridadConAnclaje, 0) << c.nombre;
        EXPECT_EQ(m.SeparaciónAnclajesActivos, 0) << c.nombre;
        EXPECT_EQ(m.DatosGuardados, Verdadero) << c.nombre;
    }
}

TEST(Anclajes, DuplicarLasDovelasNoCambiaLasSeparaciones) {
    for (bool círculo : {false, true}) {
        Module1 pocas = círculo ? CírculoConDovelas(6) : PlanoConDovelas(4);
        Module1 muchas = círculo ? CírculoConDovelas(12) : PlanoConDovelas(8);
        InteracciónGuionada ui;
        ASSERT_TRUE(DiseñarAnclajes(pocas, Entradas(), Valores(pocas), ui));
        ASSERT_TRUE(DiseñarAnclajes(muchas, Entradas(), Valores(muchas), ui));
        EXPECT_NEAR(muchas.SeparaciónAnclajesActivos / pocas.SeparaciónAnclajesActivos, 1, 0.01) << círculo;
        EXPECT_NEAR(muchas.SeparaciónAnclajesPasivos / pocas.SeparaciónAnclajesPasivos, 1, 0.01) << círculo;
    }
}
