#include "variational/RocaVariacional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "DovelasDeMano.h"
#include "InteraccionGuionada.h"
#include "methods/Comandos.h"
#include "project/ArchivoProyecto.h"
#include "slices/Preparacion.h"
#include "variational/Mensajes.h"

namespace pendix {
namespace {

using prueba::CírculoBajoTalud;
using prueba::DovelasDeMano;

// Six rock slices of the circle under the slope with pore pressures, seismic coefficients, a
// distributed load, a point load on a slice boundary and water in a tension crack; the
// exponent a differs between slices.
TablaDovelas SeisDovelasDeRoca(Module1& m, EstadoForm1& f) {
    DovelasDeMano(m, f, CírculoBajoTalud(6, 0, 0));
    for (auto* a : {&m.Parámetro_mDovela, &m.Parámetro_sDovela, &m.Parámetro_aDovela, &m.CompresiónSimpleDovela})
        a->ReDim(6);
    for (int i = 1; i <= 6; ++i) {
        m.PresiónPorosDovela(i) = 0.3 * i;
        m.PesoUnitarioDovela(i) = 2.4 + 0.05 * i;
        m.Parámetro_mDovela(i) = 0.5 + 0.1 * i;
        m.Parámetro_sDovela(i) = 0.0005 * i;
        m.Parámetro_aDovela(i) = i % 2 ? 0.5 : 0.6;
        m.CompresiónSimpleDovela(i) = 2000;
    }
    m.CoeficienteSísmicoHorizontal = 0.15;
    m.CoeficienteSísmicoVertical = 0.1;
    m.NúmeroCargasUniformes = 1;
    for (auto* a : {&m.CargaUniformeXo, &m.CargaUniformeXf, &m.CargaUniformeQx, &m.CargaUniformeQy}) a->ReDim(1);
    m.CargaUniformeXo(1) = 14, m.CargaUniformeXf(1) = 27, m.CargaUniformeQx(1) = 0.5, m.CargaUniformeQy(1) = 3;
    m.NúmeroCargasPuntuales = 1;
    for (auto* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy}) a->ReDim(1);
    m.CargaPuntualX(1) = f.XBordeDovela(4), m.CargaPuntualY(1) = 8, m.CargaPuntualPx(1) = -0.7,
    m.CargaPuntualPy(1) = 2;
    m.OrdenadaSegundoPuntoGrieta = 10, m.OrdenadaNivelFreáticoGrieta = 12, m.EmpujeAguaGrieta = 2;
    auto t = ConstruirTablaDovelas(m, f, LecturaDovelas::Variacional);
    return std::get<TablaDovelas>(t);
}

TEST(RocaVariacional, JacobianoIgualADiferenciasFinitas) {
    Module1 m;
    EstadoForm1 f;
    const TablaDovelas t = SeisDovelasDeRoca(m, f);
    for (double sentido : {1.0, -1.0}) {
        TablaDovelas tabla = t;
        tabla.sentido = sentido;  // the mirrored frame too
        const SistemaRocaVariacional s(tabla, 0.5);
        const int n = 9;
        const std::vector<double> z = {0, 14.0 * sentido, 19.0, 1.3, 1.2, 2.5, 3.4, 4.1, 3.0, 2.2};
        ASSERT_TRUE(s.Admisible(z));
        Arreglo2<double> J;
        J.ReDim(n, 2 * n);
        std::vector<double> F, Fmás, Fmenos;
        s.Evaluar(z, F, &J);
        for (int j = 1; j <= n; ++j) {
            const double δ = 1e-5 * std::max(1.0, std::fabs(z[static_cast<std::size_t>(j)]));
            std::vector<double> zp = z, zm = z;
            zp[static_cast<std::size_t>(j)] += δ;
            zm[static_cast<std::size_t>(j)] -= δ;
            s.Evaluar(zp, Fmás, nullptr);
            s.Evaluar(zm, Fmenos, nullptr);
            for (int i = 1; i <= n; ++i) {
                const double dif = (Fmás[static_cast<std::size_t>(i)] - Fmenos[static_cast<std::size_t>(i)]) / (2 * δ);
                EXPECT_NEAR(J(i, j), dif, 1e-5 * std::max(1.0, std::fabs(dif)))
                    << "sentido " << sentido << ", fila " << i << ", columna " << j;
            }
        }
    }
}

TEST(RocaVariacional, CriterioConExponenteUnMedio) {
    // With a = 0.5: σ1' = σ3' + σc·(m·σ3'/σc + s)^0.5, and (σn, τ) lies on the Mohr circle of
    // (σ3', σ1').
    const double m = 5, s = 0.01, σc = 1000, σ3 = 3;
    const double σ1 = σ3 + σc * std::sqrt(m * σ3 / σc + s);
    EXPECT_NEAR(EsfuerzoPrincipalMayorHB(σ3, m, s, 0.5, σc), σ1, 1e-12 * σ1);
    const HoekBrown r = ResistenciaHoekBrown(σ3, m, s, 0.5, σc);
    const double centro = (σ1 + σ3) / 2, radio = (σ1 - σ3) / 2;
    EXPECT_NEAR((r.σn - centro) * (r.σn - centro) + r.τ * r.τ, radio * radio, 1e-9 * radio * radio);
}

TEST(RocaVariacional, InicioSinValorTomaLaCotaInferior) {
    Dovela d;
    d.ancho = 1, d.yo = 0, d.yt = 1, d.pesoUnitario = 2.5, d.u = 5;  // σ0 < 0: η below 1.5
    d.mHB = 0.5, d.sHB = 0.001, d.aHB = 0.5, d.σci = 1000;
    EXPECT_DOUBLE_EQ(Sigma3Inicial(d, false), 5 - 0.002 * 1000 + 0.1);
    d.u = 0, d.yt = 10;  // a slice with a value: a positive σ3 below the vertical stress
    const double σ3 = Sigma3Inicial(d, false);
    EXPECT_GT(σ3, 0);
    EXPECT_LT(σ3, 25);
}

// The rock command on the published slope of the integration tests, with a scripted user.
void LeerHammah(Module1& m, EstadoForm1& f) {
    prueba::InteracciónGuionada ui;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/hammah_roca.cod", ui));
}

TEST(RocaVariacional, AceptarLaPrimeraVentanaDaLosResultadosDeLaEntrada2) {
    Module1 m;
    EstadoForm1 f;
    LeerHammah(m, f);
    prueba::InteracciónGuionada ui;
    ui.EsperarResultadosIteraciones(RespuestaIteración::EsLaSolución, [](const ResumenIteración& r) {
        EXPECT_EQ(r.material, MaterialVariacional::Roca);
        EXPECT_EQ(r.NúmeroDeIteración, 2);
    });
    ASSERT_EQ(BuscarComando("variacional-roca")->ejecutar(m, f, ui), Desenlace::Resultado);
    EXPECT_EQ(m.NúmeroDeIteración, 2);
    EXPECT_EQ(m.SigmaUsuarioAceptado, Falso);
    double suma = 0;
    for (int i = 1; i < m.NúmeroLíneasDovelas; ++i) {
        const double u = m.PresiónPorosDovela(i);
        EXPECT_DOUBLE_EQ(m.EsfuerzoNormalTotal(i) - u, m.EsfuerzoNormalEfectivo(i));
        EXPECT_DOUBLE_EQ(m.EsfuerzoPrincipalMenor(i) + u, m.Sigma3PorIteración(i, 2));
        EXPECT_GT(m.EsfuerzoPrincipalMayor(i), m.EsfuerzoPrincipalMenor(i));
        suma += m.EsfuerzoTangencialMovilizado(i);
    }
    EXPECT_DOUBLE_EQ(suma, m.SumaEsfuerzosTangenciales);
}

TEST(RocaVariacional, RechazosAntesDelCálculo) {
    {
        Module1 m;
        EstadoForm1 f;
        LeerHammah(m, f);
        m.SueloRoca = "S";
        const Module1 antes = m;
        prueba::InteracciónGuionada ui;
        ui.EsperarMensaje("Ud. ha considerado el material como un 'SUELO'", "No es ROCA:");
        EXPECT_EQ(BuscarComando("variacional-roca")->ejecutar(m, f, ui), Desenlace::Rechazado);
        EXPECT_TRUE(m == antes);
    }
    {
        Module1 m;
        EstadoForm1 f;
        LeerHammah(m, f);
        m.Parámetro_m(1) = 0;
        const Module1 antes = m;
        prueba::InteracciónGuionada ui;
        ui.EsperarMensaje(mensajes::variacional::ParámetroMNoPositivo(1), mensajes::variacional::TítuloEnCálculo);
        EXPECT_EQ(BuscarComando("variacional-roca")->ejecutar(m, f, ui), Desenlace::Fallido);
        EXPECT_TRUE(m == antes);
    }
}

TEST(RocaVariacional, LosValoresDevueltosSonElInicioDeLaSiguienteCorrida) {
    Module1 m;
    EstadoForm1 f;
    LeerHammah(m, f);
    // A first run makes the slices; then the dialog's hand-back as it would leave it.
    prueba::InteracciónGuionada ui;
    ui.EsperarResultadosIteraciones(RespuestaIteración::EsLaSolución);
    ASSERT_EQ(BuscarComando("variacional-roca")->ejecutar(m, f, ui), Desenlace::Resultado);
    const int K = m.NúmeroLíneasDovelas;
    m.SigmaUsuario.ReDim(K - 1, 100);
    for (int i = 1; i < K; ++i) m.SigmaUsuario(i, 1) = i == 2 ? -1.0 : 0.5 * i;  // slice 2 below its limit
    m.SigmaUsuarioAceptado = Verdadero;
    m.SigmaUsuarioTipo = "R";
    m.SigmaUsuarioLíneasDovelas = static_cast<Entero>(K);
    prueba::InteracciónGuionada ui2;
    ui2.EsperarPregunta(PreguntaPrimeraVez, false).EsperarResultadosIteraciones(RespuestaIteración::EsLaSolución);
    ASSERT_EQ(BuscarComando("variacional-roca")->ejecutar(m, f, ui2), Desenlace::Resultado);
    for (int i = 1; i < K; ++i) EXPECT_DOUBLE_EQ(m.Sigma3PorIteración(i, 1), i == 2 ? 0.1 : 0.5 * i) << i;
    EXPECT_EQ(m.SigmaUsuarioAceptado, Falso);
}

}  // namespace
}  // namespace pendix
