#include "variational/RocaVariacional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "DovelasDeMano.h"
#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "TransformarSeccion.h"
#include "commands/AbrirGuardar.h"
#include "commands/Comandos.h"
#include "commands/Editor.h"
#include "commands/Ejecutor.h"
#include "methods/Mensajes.h"
#include "slices/Preparacion.h"
#include "variational/Mensajes.h"
#include "variational/SistemaBordeado.h"

namespace pendix {
namespace {

using prueba::CírculoBajoTalud;
using prueba::ConstruirTablaDovelas;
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
        MatrizBordeada J = MatrizDelSistema(tabla.Dovelas());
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
                EXPECT_NEAR(J.Valor(i, j), dif, 1e-5 * std::max(1.0, std::fabs(dif)))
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

TEST(RocaVariacional, ElInicioNoDependeDeLaUnidadDeEsfuerzo) {
    // The same slice with its stresses in other units (unit weight, pore pressure and σc times
    // the same factor): its start σ3 changes by that factor, wherever it falls between the
    // stresses a table of a ton/m2 apart would have sampled.
    Dovela d;
    d.ancho = 1, d.yo = 0, d.yt = 6, d.pesoUnitario = 2.5, d.u = 0.5, d.pendienteBase = 0.3;
    d.mHB = 0.8, d.sHB = 0.0004, d.aHB = 0.55, d.σci = 2000;
    const double σ3 = Sigma3Inicial(d, false);
    ASSERT_GT(σ3 - d.u, 0.001);
    for (const double unidad : {0.1, 0.37, 10.0}) {
        Dovela e = d;
        e.pesoUnitario *= unidad, e.u *= unidad, e.σci *= unidad;
        EXPECT_NEAR(Sigma3Inicial(e, false), unidad * σ3, 1e-12 * unidad * σ3) << unidad;
    }
}

// A plane through the toe of the 1:1 slope, eight slices of one rock, dry, and one σ3 handed
// back for every base. Every base then has the same slope t, normal stress σn and derivatives,
// and the rows of the horizontal and the vertical sum are, over the stresses, α·b and β·b
// with α = τ' − F·t·σn', β = τ'·t + F·σn'; over F they are −t·σn·Σb and σn·Σb − ΣW·b (the
// multipliers do not enter them). The two rows are proportional, and the system singular,
// for the one factor of safety F = τ'·(ΣW·b − σn·Σb·(1 + t²)) / (ΣW·b·t·σn'), worked out by
// hand from β·(−t·σn·Σb) = α·(σn·Σb − ΣW·b). Rounded, that F leaves a pivot of rounding.
struct PlanoSingular {
    Module1 m;
    EstadoForm1 f;
    int N = 8;
    double σ3 = 0.5, F = 0;
    std::vector<double> esfuerzos;  // the σ3 handed back, one per slice
};

void PrepararPlanoSingular(PlanoSingular& p) {
    prueba::Perfil perfil;
    perfil.falla = [](double x) { return 0.5 * (x - 10); };
    perfil.terreno = prueba::TerrenoTalud;
    perfil.xCresta = 30;
    perfil.xPie = 10;
    perfil.dovelas = p.N;
    perfil.pesoUnitario = 2.5;
    DovelasDeMano(p.m, p.f, perfil);
    Module1& m = p.m;
    for (auto* a : {&m.Parámetro_mDovela, &m.Parámetro_sDovela, &m.Parámetro_aDovela, &m.CompresiónSimpleDovela})
        a->ReDim(p.N);
    for (int i = 1; i <= p.N; ++i) {
        m.Parámetro_mDovela(i) = 1, m.Parámetro_sDovela(i) = 0.001, m.Parámetro_aDovela(i) = 0.55;
        m.CompresiónSimpleDovela(i) = 1000;
    }
    const TablaDovelas t = std::get<TablaDovelas>(ConstruirTablaDovelas(m, p.f, LecturaDovelas::Variacional));
    double Σb = 0, ΣWb = 0;
    for (int i = 1; i <= p.N; ++i) {
        Σb += t(i).ancho;
        ΣWb += t(i).pesoUnitario * (t(i).yt - t(i).yo) * t(i).ancho;
    }
    const double pendiente = t.sentido * 0.5;
    const HoekBrown hb = ResistenciaHoekBrown(p.σ3, 1, 0.001, 0.55, 1000);
    p.F = hb.dτ * (ΣWb - hb.σn * Σb * (1 + pendiente * pendiente)) / (ΣWb * pendiente * hb.dσn);
    m.FSInicial = p.F;
    m.MultiplicadorLagrange1 = 20, m.MultiplicadorLagrange2 = 25;
    m.EsfuerzoInicialCresta = 0;
    p.esfuerzos.assign(static_cast<std::size_t>(p.N), p.σ3);
}

TEST(RocaVariacional, UnSistemaSingularAlRedondeoTerminaComoUnDeterminanteNulo) {
    PlanoSingular p;
    PrepararPlanoSingular(p);
    ASSERT_GT(p.F, 0.1);
    // The first Newton system: the exact test would take its pivot of rounding; the run's
    // test stops at the vertical sum's row, the first that depends on those above.
    const TablaDovelas t = std::get<TablaDovelas>(ConstruirTablaDovelas(p.m, p.f, LecturaDovelas::Variacional));
    const SistemaRocaVariacional s(t, p.m.EsfuerzoInicialCresta);
    const int n = p.N + 3;
    std::vector<double> z(static_cast<std::size_t>(n) + 1, p.σ3), F;
    z[1] = t.sentido * p.m.MultiplicadorLagrange1, z[2] = p.m.MultiplicadorLagrange2, z[3] = p.F;
    MatrizBordeada J = MatrizDelSistema(p.N);
    s.Evaluar(z, F, &J);
    std::vector<double> b(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) b[static_cast<std::size_t>(i)] = -F[static_cast<std::size_t>(i)];
    TrabajoBordeado w;
    std::vector<double> x;
    EXPECT_EQ(ResolverBordeado(J, b, x, w).estado, GaussJordan::Resuelto);
    const ResultadoBordeado r = ResolverBordeado(J, b, x, w, PruebaPivote::Relativa);
    EXPECT_EQ(r.estado, GaussJordan::DeterminanteNulo);
    EXPECT_EQ(r.filaPivote, p.N + 2);

    // The run ends with the message of a zero determinant, before any entry is added.
    prueba::InteracciónGuionada ui;
    ui.EsperarMensaje(mensajes::variacional::DeterminanteNuloRoca, mensajes::variacional::TítuloEnCálculo);
    CorridaVariacional r1;
    EXPECT_EQ(prueba::ResolverRoca(p.m, p.f, ui, r1, p.esfuerzos).tipo, FinIterativo::Fallido);
    EXPECT_EQ(r1.NúmeroDeIteración, 1);
    EXPECT_TRUE(r1.esfuerzos.normalTotal.empty());

    // A factor of safety a little away from that one is an ordinary start.
    PlanoSingular q;
    PrepararPlanoSingular(q);
    q.m.FSInicial = 1.1 * q.F;
    class Salir : public prueba::InteracciónGuionada {
    public:
        RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración&) override {
            ++ventanas;
            return RespuestaIteración::Salir;
        }
        int ventanas = 0;
    } otra;
    CorridaVariacional r2;
    EXPECT_EQ(prueba::ResolverRoca(q.m, q.f, otra, r2, q.esfuerzos).tipo, FinIterativo::Abandonado);
    EXPECT_EQ(otra.ventanas, 1);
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
    ASSERT_EQ(EjecutarComando(*BuscarComando("variacional-roca"), m, f, ui), Desenlace::Resultado);
    EXPECT_EQ(m.NúmeroDeIteración, 2);
    // The command stores what the method found on the slices it prepared, from the project's
    // start values.
    prueba::InteracciónGuionada solución;
    solución.EsperarResultadosIteraciones(RespuestaIteración::EsLaSolución);
    CorridaVariacional r;
    ASSERT_EQ(prueba::ResolverRoca(m, f, solución, r).tipo, FinIterativo::Aceptado);
    EXPECT_EQ(m.FactorDeSeguridad(2), r.FactorDeSeguridad(2));
    double suma = 0;
    for (int i = 1; i < m.NúmeroLíneasDovelas; ++i) {
        const double u = m.PresiónPorosDovela(i);
        EXPECT_DOUBLE_EQ(m.EsfuerzoNormalTotal(i) - u, m.EsfuerzoNormalEfectivo(i));
        EXPECT_DOUBLE_EQ(m.EsfuerzoPrincipalMenor(i) + u, r.Sigma3PorIteración(i, 2));
        EXPECT_EQ(m.EsfuerzoPrincipalMenor(i), r.principales.menor[static_cast<std::size_t>(i)]);
        EXPECT_GT(m.EsfuerzoPrincipalMayor(i), m.EsfuerzoPrincipalMenor(i));
        suma += m.EsfuerzoTangencialMovilizado(i);
    }
    EXPECT_DOUBLE_EQ(suma, m.SumaEsfuerzosTangenciales);
}

TEST(RocaVariacional, SinConvergenciaTerminaEnLaEntrada100) {
    // A window that always reports a moment sum out of tolerance: 99 passes fill entries
    // 2..100, the last window shows entry 100, and the run ends with a message, never asking
    // for entry 101. The window is read-only; the test reaches the data under it.
    class MomentoSinCerrar : public prueba::InteracciónGuionada {
    public:
        explicit MomentoSinCerrar(CorridaVariacional& corrida) : r(corrida) {}
        RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& resumen) override {
            ++ventanas;
            última = resumen.NúmeroDeIteración;
            r.SumaMomentos = 1.0;
            return RespuestaIteración::Continuar;
        }
        CorridaVariacional& r;
        int ventanas = 0, última = 0;
    };
    Module1 m;
    EstadoForm1 f;
    LeerHammah(m, f);
    prueba::InteracciónGuionada cadena;
    ASSERT_TRUE(EjecutarCadenaPreparación(m, f, cadena));
    CorridaVariacional r;
    MomentoSinCerrar ui(r);
    ui.EsperarMensaje(mensajes::variacional::SinConvergenciaRocas, mensajes::variacional::TítuloEnCálculo);
    EXPECT_EQ(prueba::ResolverRoca(m, f, ui, r).tipo, FinIterativo::Fallido);
    EXPECT_EQ(ui.ventanas, 99);
    EXPECT_EQ(ui.última, 100);
    EXPECT_EQ(r.NúmeroDeIteración, 100);
    EXPECT_TRUE(r.esfuerzos.normalTotal.empty());
}

TEST(RocaVariacional, UnResiduoNoFinitoTerminaComoUnDeterminanteNulo) {
    // Start values so large that the residuals of the slice equations overflow: the run ends
    // before its first entry, with the message of a zero determinant, the project untouched.
    const double enorme = std::numeric_limits<double>::max();
    const struct {
        const char* nombre;
        void (*poner)(Module1&, double);
    } casos[] = {
        {"factor de seguridad", [](Module1& m, double v) { m.FSInicial = v; }},
        {"primer multiplicador", [](Module1& m, double v) { m.MultiplicadorLagrange1 = -v; }},
        {"segundo multiplicador", [](Module1& m, double v) { m.MultiplicadorLagrange2 = v; }},
    };
    for (const auto& c : casos) {
        Module1 m;
        EstadoForm1 f;
        LeerHammah(m, f);
        c.poner(m, enorme);
        const Module1 antes = m;
        prueba::InteracciónGuionada ui;
        ui.EsperarMensaje(mensajes::variacional::DeterminanteNuloRoca, mensajes::variacional::TítuloEnCálculo);
        EXPECT_EQ(EjecutarComando(*BuscarComando("variacional-roca"), m, f, ui), Desenlace::Fallido) << c.nombre;
        EXPECT_TRUE(m == antes) << c.nombre;
    }
}

// Two rock slopes, each at a size and in a unit of stress: lengths times `tamaño`, unit weights
// times `unidad`, and σc and the crest stress times both, so that every stress of the section
// changes by tamaño·unidad and its strength with it. Each starts from the factor of safety and
// the multipliers given (the multipliers as lengths of the original size).
struct Inicio {
    double fs, λ1, λ2;
};

// The 10 m high 45° rock slope of the published example, with its strength typed (m 0.067,
// s 0.000025, a 0.625, σc 3058.104 ton/m2, unit weight 2.54842 ton/m3, dry), cut by hand into
// N slices along the circle of centre (18.56, 19.85) and radius 14.84, which leaves the crest
// level behind the crest and the toe level beyond the toe.
void TaludEnCírculo(Module1& m, EstadoForm1& f, int N, double tamaño, double unidad, const Inicio& inicio) {
    const double L = tamaño, xc = 18.56 * L, yc = 19.85 * L, r = 14.84 * L;
    prueba::Perfil p;
    p.falla = [=](double x) { return yc - std::sqrt(r * r - (x - xc) * (x - xc)); };
    p.terreno = [=](double x) { return x >= 30 * L ? 20 * L : (x <= 20 * L ? 10 * L : x - 10 * L); };
    p.xCresta = xc + std::sqrt(r * r - (20 * L - yc) * (20 * L - yc));
    p.xPie = xc - std::sqrt(r * r - (10 * L - yc) * (10 * L - yc));
    p.dovelas = N;
    p.pesoUnitario = 2.54842 * unidad;
    DovelasDeMano(m, f, p);
    for (auto* a : {&m.Parámetro_mDovela, &m.Parámetro_sDovela, &m.Parámetro_aDovela, &m.CompresiónSimpleDovela})
        a->ReDim(N);
    for (int i = 1; i <= N; ++i) {
        m.Parámetro_mDovela(i) = 0.067, m.Parámetro_sDovela(i) = 0.000025, m.Parámetro_aDovela(i) = 0.625;
        m.CompresiónSimpleDovela(i) = 3058.104 * L * unidad;
    }
    m.SueloRoca = "R";
    m.EsfuerzoInicialCresta = 0;
    m.FSInicial = inicio.fs, m.MultiplicadorLagrange1 = inicio.λ1 * L, m.MultiplicadorLagrange2 = inicio.λ2 * L;
}

// The slope of the rock project file, through its circle of centre (14, 28) by the toe.
void TaludDelArchivo(Module1& m, EstadoForm1& f, int N, double tamaño, double unidad, const Inicio& inicio) {
    LeerHammah(m, f);
    const double L = tamaño;
    for (int i = 1; i <= m.NúmeroPuntosTalud; ++i) m.XTalud(i) *= L, m.YTalud(i) *= L;
    for (int i = 1; i <= m.NúmeroPuntosFalla; ++i) m.XFalla(i) *= L, m.YFalla(i) *= L;
    for (int k = 1; k <= m.NúmeroEstratos; ++k) {
        for (int i = 1; i <= m.NúmeroPuntosEstrato(k); ++i) m.XEstrato(k, i) *= L, m.YEstrato(k, i) *= L;
        m.PesoUnitarioHúmedo(k) *= unidad;
        m.PesoUnitarioSaturado(k) *= unidad;
        m.CompresiónSimple(k) *= L * unidad;
    }
    for (double* v : {&m.RadioCírculoFalla, &m.AbscisaCentroCírculo, &m.OrdenadaCentroCírculo,
                      &m.AbscisaCentroReferencia, &m.OrdenadaCentroReferencia, &m.CuerdaArco})
        *v *= L;
    m.EsfuerzoInicialCresta *= L * unidad;
    MostrarCoordenadasEditor(m, f, CoordenadasTalud, 1);  // the editor's copy of the slope, scaled too
    m.NúmeroDovelas = N;
    m.FSInicial = inicio.fs, m.MultiplicadorLagrange1 = inicio.λ1 * L, m.MultiplicadorLagrange2 = inicio.λ2 * L;
}

struct Resultado {
    bool convergió = false;
    double fs = 0;
    int iteraciones = 0;
};

// The slope of the file may be drawn the other way round (its mirror image, the start mirrored
// with it).
Resultado CalcularTalud(bool delArchivo, int N, double tamaño, double unidad, const Inicio& inicio,
                        bool reflejado = false) {
    Module1 m;
    EstadoForm1 f;
    prueba::InteracciónFija ui;
    Resultado c;
    if (delArchivo) {
        TaludDelArchivo(m, f, N, tamaño, unidad, inicio);
        if (reflejado) {
            m = prueba::Reflejar(m);
            f = EstadoForm1{};
        }
        c.convergió = EjecutarComando(*BuscarComando("variacional-roca"), m, f, ui) == Desenlace::Resultado;
        c.iteraciones = m.NúmeroDeIteración;
        if (c.convergió) c.fs = m.FactorDeSeguridad(m.NúmeroDeIteración);
    } else {
        TaludEnCírculo(m, f, N, tamaño, unidad, inicio);
        CorridaVariacional r;
        c.convergió = prueba::ResolverRoca(m, f, ui, r).tipo == FinIterativo::Convergido;
        c.iteraciones = r.NúmeroDeIteración;
        if (c.convergió) c.fs = r.Factor();
    }
    return c;
}

// The centres of the two circles, the origin of the multipliers of every start below.
constexpr double CentroCírculo[2][2] = {{18.56, 19.85}, {14, 28}};

TEST(RocaVariacional, ConvergeDesdeCadaInicioAlMismoFactor) {
    // Factors of safety from 1 to 2 and multipliers from half to twice the circle's centre
    // coordinates, at slicings from 8 to 80, on both slopes and on the file's slope drawn the
    // other way round. Among them 1.1 from the centre at 20 slices, a start that once crept for
    // 99 iterations, and the second multiplier at half and three quarters of the centre's
    // ordinate, where the line through the multipliers' point cuts the failure surface and
    // the iteration, from there, used to creep or stop. The answer is one: every start at one
    // slicing ends at the same factor of safety, to the rounding its quadratic convergence
    // leaves.
    const double fs[] = {1.0, 1.1, 1.5, 2.0};
    const double escala[][2] = {{1, 1},      {0.5, 1},   {2, 1},     {0.5, 2},   {2, 2},    {0.5, 0.5},
                                {1, 0.5},    {2, 0.5},   {0.5, 0.75}, {1, 0.75}, {2, 0.75}};
    const struct {
        const char* nombre;
        bool delArchivo, reflejado;
    } taludes[] = {{"círculo", false, false}, {"archivo", true, false}, {"archivo reflejado", true, true}};
    for (const auto& talud : taludes) {
        for (const int N : {8, 20, 40, 80}) {
            double referencia = 0;
            for (const double f0 : fs) {
                for (const auto& e : escala) {
                    const double* c = CentroCírculo[talud.delArchivo];
                    const Resultado r =
                        CalcularTalud(talud.delArchivo, N, 1, 1, {f0, e[0] * c[0], e[1] * c[1]}, talud.reflejado);
                    const std::string caso = std::string(talud.nombre) + ", " + std::to_string(N) + " dovelas, FS " +
                                             std::to_string(f0) + ", multiplicadores " + std::to_string(e[0]) +
                                             "·xc, " + std::to_string(e[1]) + "·yc";
                    ASSERT_TRUE(r.convergió) << caso;
                    if (referencia == 0) referencia = r.fs;
                    EXPECT_NEAR(r.fs, referencia, 1e-9 * referencia) << caso;
                }
            }
        }
    }
}

// The slice equation weighs the slope of σ3 along the surface by (y − λ2)·F·dσn/dσ3 +
// (x − λ1)·dτ/dσ3 at its own base.
TEST(RocaVariacional, CoeficienteDeLaPendienteDeSigma3) {
    // Eight slices of equal width b on one dry rock and one σ3 on every base: every base has
    // the same derivatives, so the entry of the next slice's σ3 in the row of an inner slice j,
    // whose centred slope weighs it by −1/(2b), is −C_j/(2b).
    Module1 m;
    EstadoForm1 f;
    TaludEnCírculo(m, f, 8, 1, 1, {1.3, 18.56, 19.85});
    const TablaDovelas t = std::get<TablaDovelas>(ConstruirTablaDovelas(m, f, LecturaDovelas::VariacionalRoca));
    for (const double sentido : {1.0, -1.0}) {
        TablaDovelas tabla = t;
        tabla.sentido = sentido;  // the mirrored frame too
        const SistemaRocaVariacional s(tabla, 0);
        const int N = tabla.Dovelas();
        std::vector<double> z(static_cast<std::size_t>(N) + 4, 3.0);
        z[1] = sentido * 18.56, z[2] = 8, z[3] = 1.3;
        MatrizBordeada J = MatrizDelSistema(N);
        std::vector<double> F;
        s.Evaluar(z, F, &J);
        const double b = tabla(1).ancho;
        for (int j = 2; j < N; ++j) EXPECT_NEAR(s.CoeficienteDerivada(j, z), -2 * b * J.Valor(j, 4 + j), 1e-9) << j;

        // The coefficient falls with λ2; at the limit the largest is zero, just above it every
        // one is negative, just below it one is not.
        const double límite = s.SegundoMultiplicadorLímite(z);
        ASSERT_FALSE(s.CoeficienteNegativo(z)) << "the start of this check cuts the surface";
        z[2] = límite;
        double mayor = -std::numeric_limits<double>::infinity();
        for (int j = 1; j <= N; ++j) mayor = std::max(mayor, s.CoeficienteDerivada(j, z));
        EXPECT_NEAR(mayor, 0, 1e-9);
        z[2] = límite + 1e-6;
        EXPECT_TRUE(s.CoeficienteNegativo(z));
        z[2] = límite - 1e-6;
        EXPECT_FALSE(s.CoeficienteNegativo(z));
    }
}

TEST(RocaVariacional, UnInicioQueCortaLaSuperficieEmpiezaPorEncimaDeElla) {
    // From the second multiplier at twice the centre's ordinate the coefficient of the slope
    // of σ3 is negative at every base: the run starts where it was told. From half of it the
    // line through the multipliers' point cuts the surface: the run starts from a second
    // multiplier above every base's line, the other start values as given, and ends where the
    // first does.
    double factores[2] = {};
    for (const double ordenada : {2.0, 0.5}) {
        Module1 m;
        EstadoForm1 f;
        TaludEnCírculo(m, f, 20, 1, 1, {1.1, 18.56, ordenada * 19.85});
        const TablaDovelas t = std::get<TablaDovelas>(ConstruirTablaDovelas(m, f, LecturaDovelas::VariacionalRoca));
        const SistemaRocaVariacional s(t, 0);
        prueba::InteracciónFija ui;
        CorridaVariacional r;
        ASSERT_EQ(prueba::ResolverRoca(m, f, ui, r).tipo, FinIterativo::Convergido) << ordenada;
        factores[ordenada < 1] = r.Factor();
        EXPECT_EQ(r.PrimerMultiplicador(1), 18.56);
        EXPECT_EQ(r.FactorDeSeguridad(1), 1.1);
        std::vector<double> z(static_cast<std::size_t>(t.Dovelas()) + 4);
        z[1] = 18.56, z[2] = ordenada * 19.85, z[3] = 1.1;
        for (int j = 1; j <= t.Dovelas(); ++j) z[static_cast<std::size_t>(3 + j)] = r.Sigma3PorIteración(j, 1);
        if (ordenada > 1) {
            EXPECT_TRUE(s.CoeficienteNegativo(z));
            EXPECT_EQ(r.SegundoMultiplicador(1), 2 * 19.85);
        } else {
            EXPECT_FALSE(s.CoeficienteNegativo(z));
            z[2] = r.SegundoMultiplicador(1);
            EXPECT_TRUE(s.CoeficienteNegativo(z));
        }
    }
    EXPECT_NEAR(factores[1], factores[0], 1e-9 * factores[0]);
}

TEST(RocaVariacional, LaMismaIteraciónEnOtroTamañoYEnOtraUnidad) {
    // A similar slope (every stress changes with the size, and σc with it) and the same slope
    // in other units of stress are the same problem: the iteration takes the same steps to the
    // same factor of safety. A thousand times smaller stresses put the start of some slices
    // below the least stress the start values consider (a thousandth of a ton/m2): the
    // iteration starts elsewhere, and still ends at the same factor of safety.
    const struct {
        double tamaño, unidad;
        bool mismosPasos;
    } casos[] = {{0.5, 1, true}, {2, 1, true}, {1, 0.1, true}, {1, 10, true}, {1, 1e3, true}, {1, 1e-3, false}};
    for (const bool delArchivo : {false, true}) {
        const double* c = CentroCírculo[delArchivo];
        for (const Inicio& inicio : {Inicio{1.1, c[0], c[1]}, Inicio{1.5, 0.5 * c[0], 2 * c[1]}}) {
            const Resultado original = CalcularTalud(delArchivo, 20, 1, 1, inicio);
            ASSERT_TRUE(original.convergió);
            for (const auto& [tamaño, unidad, mismosPasos] : casos) {
                const Resultado r = CalcularTalud(delArchivo, 20, tamaño, unidad, inicio);
                const std::string caso = std::string(delArchivo ? "archivo" : "círculo") + ", FS " +
                                         std::to_string(inicio.fs) + ", tamaño " + std::to_string(tamaño) +
                                         ", unidad " + std::to_string(unidad);
                ASSERT_TRUE(r.convergió) << caso;
                EXPECT_NEAR(r.fs, original.fs, 1e-6 * original.fs) << caso;
                if (mismosPasos) {
                    EXPECT_EQ(r.iteraciones, original.iteraciones) << caso;
                }
            }
        }
    }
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
        EXPECT_EQ(EjecutarComando(*BuscarComando("variacional-roca"), m, f, ui), Desenlace::Rechazado);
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
        EXPECT_EQ(EjecutarComando(*BuscarComando("variacional-roca"), m, f, ui), Desenlace::Fallido);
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
    ASSERT_EQ(EjecutarComando(*BuscarComando("variacional-roca"), m, f, ui), Desenlace::Resultado);
    const int K = m.NúmeroLíneasDovelas;
    std::vector<double> devueltos;
    for (int i = 1; i < K; ++i) devueltos.push_back(i == 2 ? -1.0 : 0.5 * i);  // slice 2 below its limit
    // The method starts from them, slice 2 raised to a tenth above its limit (u − s·σci/m = 0).
    {
        prueba::InteracciónGuionada solo;
        CorridaVariacional r;
        solo.EsperarResultadosIteraciones(RespuestaIteración::Salir, [&](const ResumenIteración&) {
            for (int i = 1; i < K; ++i) EXPECT_DOUBLE_EQ(r.Sigma3PorIteración(i, 1), i == 2 ? 0.1 : 0.5 * i) << i;
        });
        EXPECT_EQ(prueba::ResolverRoca(m, f, solo, r, devueltos).tipo, FinIterativo::Abandonado);
    }
    // The command takes them when they wait in the slice state, and only once.
    CorridaVariacional conDevueltos;
    {
        prueba::InteracciónGuionada solo;
        solo.EsperarResultadosIteraciones(RespuestaIteración::EsLaSolución);
        ASSERT_EQ(prueba::ResolverRoca(m, f, solo, conDevueltos, devueltos).tipo, FinIterativo::Aceptado);
    }
    f.EsfuerzosUsuario = EsfuerzosDelUsuario{"R", static_cast<Entero>(K), devueltos};
    prueba::InteracciónGuionada ui2;
    ui2.EsperarPregunta(PreguntaPrimeraVez, false).EsperarResultadosIteraciones(RespuestaIteración::EsLaSolución);
    ASSERT_EQ(EjecutarComando(*BuscarComando("variacional-roca"), m, f, ui2), Desenlace::Resultado);
    EXPECT_EQ(m.FactorDeSeguridad(2), conDevueltos.FactorDeSeguridad(2));
    EXPECT_FALSE(f.EsfuerzosUsuario.has_value());
}

}  // namespace
}  // namespace pendix

