#include "variational/Mensajes.h"
#include "variational/SueloVariacional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DovelasDeMano.h"
#include "InteraccionGuionada.h"

namespace pendix {
namespace {

using prueba::CírculoBajoTalud;
using prueba::DovelasDeMano;

// Six slices of the circle under the slope with everything the equations take: pore
// pressures with a gradient, free water over the ground (so the unit weight of the column
// includes it), seismic coefficients, a distributed load, two point loads (one exactly on a
// slice boundary) and water in a tension crack.
void SeisDovelasCargadas(Module1& m, EstadoForm1& f) {
    DovelasDeMano(m, f, CírculoBajoTalud(6, 1.5, 0.6));
    for (int i = 1; i <= 6; ++i) {
        m.PresiónPorosDovela(i) = 0.4 * i;
        f.GradientePresiónPorosDovela(i) = 0.05 * i - 0.1;
        m.PesoUnitarioDovela(i) = 1.8 + 0.05 * i;
    }
    // Slice 5 lies under the slope face: water 1.2 m above its ground.
    f.YFreáticoDovela(5) = m.OrdenadaTaludDovela(5) + 1.2;
    m.AlturaAguaSobreTalud(5) = 1.2;
    m.CoeficienteSísmicoHorizontal = 0.15;
    m.CoeficienteSísmicoVertical = 0.1;
    m.NúmeroCargasUniformes = 1;
    for (auto* a : {&m.CargaUniformeXo, &m.CargaUniformeXf, &m.CargaUniformeQx, &m.CargaUniformeQy}) a->ReDim(1);
    m.CargaUniformeXo(1) = 14;
    m.CargaUniformeXf(1) = 27;
    m.CargaUniformeQx(1) = 0.5;
    m.CargaUniformeQy(1) = 3;
    m.NúmeroCargasPuntuales = 2;
    for (auto* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy}) a->ReDim(2);
    m.CargaPuntualX(1) = 26, m.CargaPuntualY(1) = 10, m.CargaPuntualPx(1) = 1.5, m.CargaPuntualPy(1) = 4;
    m.CargaPuntualX(2) = f.XBordeDovela(4), m.CargaPuntualY(2) = 8, m.CargaPuntualPx(2) = -0.7, m.CargaPuntualPy(2) = 2;
    m.OrdenadaSegundoPuntoGrieta = 10;
    m.OrdenadaNivelFreáticoGrieta = 12;
    m.EmpujeAguaGrieta = 0.5 * 2 * 2;
}

TEST(SueloVariacional, JacobianoIgualADiferenciasFinitas) {
    Module1 m;
    EstadoForm1 f;
    SeisDovelasCargadas(m, f);
    const TablaDovelas t = prueba::TablaVariacional(m, f);
    const SistemaSueloVariacional s(t);
    ASSERT_EQ(t.Dovelas(), 6);
    const int n = 9;
    std::vector<double> z = {0, 14.0, 19.0, 1.7, 3.1, 5.2, 6.0, 7.9, 6.4, 2.2};
    const double crest = 0.5;
    MatrizBordeada J = MatrizDelSistema(t.Dovelas());
    std::vector<double> F, Fmás, Fmenos;
    s.Evaluar(z, crest, F, &J);
    // Each residual is linear in each unknown taken alone (products are only of a multiplier
    // or the factor of safety with a stress or a geometric term), so the central difference
    // is exact but for rounding.
    for (int j = 1; j <= n; ++j) {
        const double δ = 1e-3 * std::max(1.0, std::fabs(z[static_cast<std::size_t>(j)]));
        std::vector<double> zp = z, zm = z;
        zp[static_cast<std::size_t>(j)] += δ;
        zm[static_cast<std::size_t>(j)] -= δ;
        s.Evaluar(zp, crest, Fmás, nullptr);
        s.Evaluar(zm, crest, Fmenos, nullptr);
        for (int i = 1; i <= n; ++i) {
            const double dif = (Fmás[static_cast<std::size_t>(i)] - Fmenos[static_cast<std::size_t>(i)]) / (2 * δ);
            EXPECT_NEAR(J.Valor(i, j), dif, 1e-7 * std::max(1.0, std::fabs(dif))) << "fila " << i << ", columna " << j;
        }
    }
}

TEST(SueloVariacional, SumasSinCargasNiSismo) {
    // Without loads, crack water or seismic coefficients the vertical sum reduces to
    // Σ[τf·tB − (W − σ)·FS]·dx, worked here slice by slice from the arrays.
    Module1 m;
    EstadoForm1 f;
    DovelasDeMano(m, f, CírculoBajoTalud(5, 2.0, 0.4));
    const SistemaSueloVariacional s(prueba::TablaVariacional(m, f));
    std::vector<double> z = {0, 12, 18, 1.3, 4, 6, 8, 7, 3};
    double esperada = 0;
    for (int i = 1; i <= 5; ++i) {
        const double σ = z[static_cast<std::size_t>(3 + i)];
        const double τf = σ * 0.4 + 2.0;
        const double W = (m.OrdenadaTaludDovela(i) - m.OrdenadaCentroDovela(i)) * 2.0;
        esperada += (τf * f.PendienteBaseDovela(i) - (W - σ) * 1.3) * m.AnchoDovela(i);
    }
    EXPECT_NEAR(s.Sumas(z, 0)[1], esperada, 1e-9 * std::fabs(esperada));
}

TEST(SueloVariacional, LadoDeLaSuperficieDelPuntoDeLosMultiplicadores) {
    // Eight slices of the circle of centre (12, 18) and radius 20 under the slope: the bases
    // lie between y = −2 (x = 12) and y ≈ 6.9 (the crest slice, x ≈ 28.6). The coefficient of
    // the stress slope of a base (xo, yo) is (yo − L2)·FS + (xo − L1)·tanφ.
    struct Caso {
        const char* nombre;
        double tanφ, L1, L2, FS;
        bool sobre, bajo, corta;
    };
    const Caso casos[] = {
        {"centro del círculo", 0, 12, 18, 1.5, true, false, false},
        // The coefficient turns positive with the factor: the point is still above.
        {"centro con factor negativo", 0, 12, 18, -0.6, true, false, false},
        {"bajo toda la superficie", 0, 12, -30, 1.5, false, true, false},
        {"a la altura de la superficie", 0, 12, 5, 1.5, false, false, true},
        {"centro con fricción", 0.4, 12, 18, 1.5, true, false, false},
        // Above every base, but the line of slope −0.4/1.5 through each base passes above the
        // point 112 m away: at the lowest base (xo − L1)·tanφ = 44.8 outweighs (yo − L2)·FS = −30.
        {"lejos a un lado con fricción", 0.4, -100, 18, 1.5, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        DovelasDeMano(m, f, CírculoBajoTalud(8, 2.0, c.tanφ));
        const SistemaSueloVariacional s(prueba::TablaVariacional(m, f));
        std::vector<double> z = {0, c.L1, c.L2, c.FS};
        z.resize(12, 1.0);
        // Above every base is neither below every one nor cut.
        EXPECT_EQ(!s.RectaBajoLaSuperficie(z) && s.CambioDeSigno(z) == 0, c.sobre);
        EXPECT_EQ(s.RectaBajoLaSuperficie(z), c.bajo);
        EXPECT_EQ(s.CambioDeSigno(z) != 0, c.corta);
    }
}

// Answers every progress window with "go on", counts them and keeps the state of the
// iteration last shown (read from the run it watches).
class SiempreContinuar : public prueba::InteracciónGuionada {
public:
    explicit SiempreContinuar(const CorridaVariacional& c) : corrida(c) {}
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración&) override {
        ++ventanas;
        const int k = corrida.NúmeroDeIteración;
        const int N = corrida.SigmaPorIteración.UBound(1) - 1;
        estado = {0, corrida.PrimerMultiplicador(k), corrida.SegundoMultiplicador(k), corrida.FactorDeSeguridad(k)};
        for (int i = 1; i <= N; ++i) estado.push_back(corrida.SigmaPorIteración(i + 1, k));
        return RespuestaIteración::Continuar;
    }
    const CorridaVariacional& corrida;
    int ventanas = 0;
    std::vector<double> estado;
};

void ValoresIniciales(Module1& m, double L1, double L2, double FS) {
    m.MultiplicadorLagrange1 = L1;
    m.MultiplicadorLagrange2 = L2;
    m.FSInicial = FS;
    m.EsfuerzoInicialCresta = 0;
}

TEST(SueloVariacional, CirculoSinFriccionIgualAlMomentoResistenteSobreElMotor) {
    // φ = 0 on the circle of centre (12, 18), R = 20, under the 1:1 slope 10 m high;
    // c = 2 t/m², γ = 2 t/m³.
    // Arc between the crest end (12 + √336, 10) and the toe end (12 − √76, 0):
    //   θ = atan2(−8, √336) − atan2(−18, −√76) = 1.6103062925 rad, arc length Rθ.
    // Driving moment about the centre, γ∫(yt − ycírculo)(x − 12)dx, in closed form with
    //   ∫√(R² − t²)·t dt = −(R² − t²)^{3/2}/3 and the three straight pieces of the ground:
    //   2053.3333 t·m.
    // FS = c·R·(Rθ)/M = 2·400·1.6103062925/2053.3333 = 0.627392062.
    const double θ = std::atan2(-8.0, std::sqrt(336.0)) - std::atan2(-18.0, -std::sqrt(76.0));
    const double esperado = 2 * 400 * θ / 2053.3333333333;
    Module1 m;
    EstadoForm1 f;
    DovelasDeMano(m, f, CírculoBajoTalud(60, 2.0, 0.0));
    ValoresIniciales(m, 12, 18, 1.5);
    CorridaVariacional corrida;
    SiempreContinuar ui(corrida);
    const FinIteraciones r = prueba::ResolverSuelo(m, f, ui, corrida);
    ASSERT_EQ(r.tipo, FinIterativo::Convergido) << r.mensaje;
    const double FS = corrida.Factor();
    EXPECT_NEAR(FS, esperado, 0.001 * esperado);
    EXPECT_LE(ui.ventanas, 10);
}

// The converged state of a run on the circle with friction, water, loads and seismic forces.
struct Convergido {
    double FS, L1, L2;
    int iteración;
    double residuoDovelas;  // the largest |residual| of the slice equations there
};

Convergido Calcular(double dx, double dy) {
    Module1 m;
    EstadoForm1 f;
    SeisDovelasCargadas(m, f);  // loads, water, crack and seismic coefficients...
    DovelasDeMano(m, f, CírculoBajoTalud(30, 1.5, 0.6));  // ...on thirty slices
    for (int i = 1; i <= 30; ++i) {
        m.PresiónPorosDovela(i) = std::max(0.0, 6 - m.OrdenadaCentroDovela(i));
        f.YFreáticoDovela(i) = std::max(6.0, m.OrdenadaCentroDovela(i));
    }
    // Everything that has a position moves by (dx, dy).
    for (int i = 1; i <= 30; ++i) {
        m.AbscisaCentroDovela(i) += dx;
        m.OrdenadaCentroDovela(i) += dy;
        m.OrdenadaTaludDovela(i) += dy;
        f.YFreáticoDovela(i) += dy;
    }
    for (int j = 1; j <= 31; ++j) f.XBordeDovela(j) += dx, f.YFallaBordeDovela(j) += dy;
    m.CargaUniformeXo(1) += dx, m.CargaUniformeXf(1) += dx;
    for (int p = 1; p <= 2; ++p) m.CargaPuntualX(p) += dx, m.CargaPuntualY(p) += dy;
    m.CargaPuntualX(2) = f.XBordeDovela(9);
    m.OrdenadaSegundoPuntoGrieta += dy;
    m.OrdenadaNivelFreáticoGrieta += dy;
    ValoresIniciales(m, 12 + dx, 18 + dy, 1.5);
    CorridaVariacional corrida;
    SiempreContinuar ui(corrida);
    const FinIteraciones r = prueba::ResolverSuelo(m, f, ui, corrida);
    EXPECT_EQ(r.tipo, FinIterativo::Convergido) << r.mensaje;
    const int k = corrida.NúmeroDeIteración;
    std::vector<double> F;
    SistemaSueloVariacional(prueba::TablaVariacional(m, f)).Evaluar(ui.estado, 0, F, nullptr);
    double residuo = 0;
    for (int i = 1; i <= 30; ++i) residuo = std::max(residuo, std::fabs(F[static_cast<std::size_t>(i)]));
    return {corrida.FactorDeSeguridad(k), corrida.PrimerMultiplicador(k), corrida.SegundoMultiplicador(k), k, residuo};
}

TEST(SueloVariacional, DesplazarLaSeccionNoCambiaElFactorYMueveLosMultiplicadores) {
    const Convergido a = Calcular(0, 0);
    const Convergido b = Calcular(250, -40);
    EXPECT_EQ(a.iteración, b.iteración);
    EXPECT_NEAR(b.FS, a.FS, 1e-9 * a.FS);
    EXPECT_NEAR(b.L1 - a.L1, 250, 1e-6);
    EXPECT_NEAR(b.L2 - a.L2, -40, 1e-6);
}

TEST(SueloVariacional, BajoSismoConvergeConLasEcuacionesDeLasDovelasSatisfechas) {
    // The terms of a slice equation here are of the order of g·FS·(xo − L1) ≈ 2·0.9·10 = 18;
    // when the sums meet their tolerances the slice equations must be met as closely (with
    // the second multiplier's seismic derivative of the wrong sign they are left at ~5e-3).
    const Convergido a = Calcular(0, 0);
    EXPECT_LT(a.residuoDovelas, 1e-5);
}

}  // namespace
}  // namespace pendix
