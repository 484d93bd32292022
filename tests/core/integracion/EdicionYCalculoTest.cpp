// What the user edits reaches the calculation, and wrong data or a wrong answer never comes
// back as a result: the editor's working copy, the preparation flags, the moment point of a
// composite surface, the convergence test, the smallest factor of safety, the method code of
// a saved result, the radius search with a stored centre, the data no section can have and a
// sliding mass that nothing drives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "commands/ComandosEstratos.h"
#include "commands/Ejecutor.h"
#include "methods/Bishop.h"
#include "methods/CalculoDovelas.h"
#include "commands/Comandos.h"
#include "methods/MarcoCalculo.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "commands/Editor.h"
#include "project/Estratos.h"
#include "commands/NuevoProyecto.h"
#include "slices/GeometriaFalla.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using pendix::prueba::InteracciónFija;
using pendix::prueba::InteracciónGuionada;

namespace {

const std::string Homogéneo = std::string(PENDIX_EXAMPLES) + "/talud_homogeneo_circulo.cod";
const std::string Estratificado = std::string(PENDIX_EXAMPLES) + "/talud_estratificado_freatico.cod";
const std::string BishopCírculo = std::string(PENDIX_TEST_DATA) + "/bishop_circulo.cod";
const std::string FredlundKrahn = std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod";
const std::string Roca = std::string(PENDIX_TEST_DATA) + "/hammah_roca.cod";

// An unattended user: no rapid drawdown, Yes to everything else; keeps every message.
struct Usuario : InteracciónFija {
    std::vector<std::string> mensajes;
    Usuario() {
        responder = [](const std::string& texto, const std::string&) {
            return texto != mensajes::métodos::PreguntaDesembalseRápido;
        };
        anotar = [this](const std::string& texto, const std::string&) { mensajes.push_back(texto); };
    }
};

void Abrir(const std::string& archivo, Module1& m, EstadoForm1& f) {
    NuevoProyecto(m, f);
    Usuario ui;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, archivo, ui)) << archivo;
}

struct Resultado {
    Desenlace desenlace = Desenlace::Fallido;
    double fs = 0;
    std::vector<std::string> mensajes;
};

Resultado Calcular(const char* método, Module1& m, EstadoForm1& f) {
    Usuario ui;
    Resultado r;
    r.desenlace = EjecutarComando(*BuscarComando(método), m, f, ui);
    if (r.desenlace == Desenlace::Resultado) r.fs = m.FactorDeSeguridad(m.NúmeroDeIteración);
    r.mensajes = ui.mensajes;
    return r;
}

// The project as saved (the editor's copy committed first) and read back: what the user would
// get on reopening it.
void Reabrir(Module1& m, EstadoForm1& f) {
    ConfirmarCopiaDeTrabajo(m, f);
    const std::string contenido = ContenidoArchivoProyecto(m, f);
    Module1 nuevo;
    EstadoForm1 estado;
    NuevoProyecto(nuevo, estado);
    ASSERT_TRUE(LeerProyectoDeTexto(contenido, nuevo, estado));
    m = std::move(nuevo);
    f = std::move(estado);
}

bool Preparada(const EstadoDovelas& f) {
    return f.InterseccionesCalculadas && f.AbscisasCambioEstratoOrdenadas && f.DovelasGeneradas &&
           f.CotasTerrenoFreáticoCalculadas && f.PropiedadesBaseAsignadas && f.PresionesPorosEstimadas;
}

bool NingúnPaso(const EstadoDovelas& f) {
    return !f.InterseccionesCalculadas && !f.AbscisasCambioEstratoOrdenadas && !f.DovelasGeneradas &&
           !f.CotasTerrenoFreáticoCalculadas && !f.PropiedadesBaseAsignadas && !f.PresionesPorosEstimadas;
}

}  // namespace

// The user changes a slope point in the editor's list (Modificar) and calculates at once: the
// factor of safety is that of the new geometry, the same as the geometry saved and reopened.
TEST(EdiciónYCálculo, CadaComandoCalculaLaGeometríaDelEditor) {
    struct Caso {
        const char* método;
        const char* archivo;
    } casos[] = {{"bishop", Homogéneo.c_str()},         {"fellenius", Homogéneo.c_str()},
                 {"variacional", Estratificado.c_str()}, {"janbu", Homogéneo.c_str()},
                 {"janbu-roca", Roca.c_str()},           {"variacional-roca", Roca.c_str()}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.método);
        Module1 m;
        EstadoForm1 f;
        Abrir(c.archivo, m, f);
        m.MétodoDeCálculo = BuscarComando(c.método)->método;
        const Resultado antes = Calcular(c.método, m, f);
        ASSERT_EQ(antes.desenlace, Desenlace::Resultado);

        // The crest edge moves 1 m back: a flatter slope, only in the working copy.
        ASSERT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
        SeleccionarFilaCoordenadas(f, {2});
        f.TextoX = std::to_string(f.XEditor(2) + 1);
        f.TextoY = std::to_string(f.YEditor(2));
        InteracciónGuionada editor;
        ASSERT_TRUE(ModificarPunto(m, f, editor).has_value());

        Module1 copia = m;
        EstadoForm1 estadoCopia = f;
        Reabrir(copia, estadoCopia);
        const Resultado esperado = Calcular(c.método, copia, estadoCopia);
        ASSERT_EQ(esperado.desenlace, Desenlace::Resultado);

        const Resultado después = Calcular(c.método, m, f);
        ASSERT_EQ(después.desenlace, Desenlace::Resultado);
        EXPECT_DOUBLE_EQ(después.fs, esperado.fs);
        EXPECT_NE(después.fs, antes.fs);
        // The slices were prepared again without asking whether anything changed.
        for (const std::string& texto : después.mensajes) EXPECT_NE(texto, PreguntaPrimeraVez);
    }
}

TEST(EdiciónYCálculo, CadaCambioDeLoQueLeeLaPreparaciónLaOlvida) {
    const std::vector<std::pair<const char*, std::function<void(Module1&, EstadoForm1&)>>> cambios = {
        {"un punto cambiado y confirmado",
         [](Module1& m, EstadoForm1& f) {
             f.YEditor(1) += 0.5;
             EXPECT_TRUE(ConfirmarCopiaDeTrabajo(m, f));
         }},
        {"otra lista mostrada tras un cambio",
         [](Module1& m, EstadoForm1& f) {
             f.YEditor(1) += 0.5;
             CambiarCoordenadas(m, f, CoordenadasFalla);
         }},
        {"un estrato insertado",
         [](Module1& m, EstadoForm1& f) {
             InteracciónGuionada ui;
             ui.EsperarInsertarEstrato(m.NúmeroEstratos, 0);
             EXPECT_TRUE(InsertarEstrato(m, f, ui));
         }},
        {"un estrato eliminado",
         [](Module1& m, EstadoForm1& f) {
             InteracciónFija sí;
             MostrarCoordenadasEstratos(m, f, sí);  // shows the stratum: nothing changed yet
             EXPECT_TRUE(Preparada(f));
             EXPECT_TRUE(EliminarEstrato(m, f, sí));
         }},
        {"un archivo abierto", [](Module1& m, EstadoForm1& f) { Abrir(Homogéneo, m, f); }},
    };
    for (const auto& [nombre, cambiar] : cambios) {
        SCOPED_TRACE(nombre);
        Module1 m;
        EstadoForm1 f;
        Abrir(Homogéneo, m, f);
        ASSERT_EQ(Calcular("bishop", m, f).desenlace, Desenlace::Resultado);
        ASSERT_TRUE(Preparada(f));
        cambiar(m, f);
        EXPECT_TRUE(NingúnPaso(f));
    }

    // Nothing changed: the slices stay, and the question whether anything changed is asked.
    Module1 m;
    EstadoForm1 f;
    Abrir(Homogéneo, m, f);
    ASSERT_EQ(Calcular("bishop", m, f).desenlace, Desenlace::Resultado);
    EXPECT_FALSE(ConfirmarCopiaDeTrabajo(m, f));
    CambiarCoordenadas(m, f, CoordenadasFalla);
    EXPECT_TRUE(Preparada(f));
    const Resultado otra = Calcular("bishop", m, f);
    EXPECT_NE(std::find(otra.mensajes.begin(), otra.mensajes.end(), PreguntaPrimeraVez), otra.mensajes.end());
}

// Bishop on a surface of straight segments takes moments about a point of the surface alone:
// drawing the crest further changes nothing, and the result stays near the variational one.
TEST(EdiciónYCálculo, BishopDeUnaSuperficieCompuestaNoDependeDeLaExtensiónDelTerreno) {
    std::vector<double> factores;
    for (const double cresta : {50.0, 100.0, 1e6}) {
        SCOPED_TRACE(cresta);
        Module1 m;
        EstadoForm1 f;
        Abrir(Estratificado, m, f);
        m.MétodoDeCálculo = MétodoDeBishop;
        f.XEditor(1) = cresta;  // the far end of the flat crest, as typed in the editor
        const Resultado r = Calcular("bishop", m, f);
        ASSERT_EQ(r.desenlace, Desenlace::Resultado);
        factores.push_back(r.fs);
        // Through the three failure points (36,20), (14,4), (4,8): the centre is equidistant.
        const double xr = m.AbscisaCentroReferencia, yr = m.OrdenadaCentroReferencia;
        EXPECT_NEAR(std::hypot(36 - xr, 20 - yr), std::hypot(14 - xr, 4 - yr), 1e-9);
        EXPECT_NEAR(std::hypot(4 - xr, 8 - yr), std::hypot(14 - xr, 4 - yr), 1e-9);
    }
    EXPECT_DOUBLE_EQ(factores[1], factores[0]);
    EXPECT_DOUBLE_EQ(factores[2], factores[0]);

    Module1 m;
    EstadoForm1 f;
    Abrir(Estratificado, m, f);
    const Resultado variacional = Calcular("variacional", m, f);
    ASSERT_EQ(variacional.desenlace, Desenlace::Resultado);
    EXPECT_NEAR(factores[0], variacional.fs, 0.05 * variacional.fs);
}

TEST(EdiciónYCálculo, CentroDeMomentosDeTresPuntosOAlineados) {
    Module1 m;
    m.NúmeroPuntosFalla = 3;
    m.XFalla.ReDim(3);
    m.YFalla.ReDim(3);
    // (10,0), (0,-10), (-10,0): the circle of centre (0,0) and radius 10.
    m.XFalla(1) = 10, m.YFalla(1) = 0, m.XFalla(2) = 0, m.YFalla(2) = -10, m.XFalla(3) = -10, m.YFalla(3) = 0;
    auto c = CentroDeMomentos(m);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->x, 0, 1e-12);
    EXPECT_NEAR(c->y, 0, 1e-12);
    // A plane from (20,10) to (0,0): chord √500, the point √500/2 above its middle (10,5).
    m.XFalla(1) = 20, m.YFalla(1) = 10, m.XFalla(2) = 10, m.YFalla(2) = 5, m.XFalla(3) = 0, m.YFalla(3) = 0;
    c = CentroDeMomentos(m);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->x, 10);
    EXPECT_DOUBLE_EQ(c->y, 5 + std::sqrt(500.0) / 2);
}

// From a tiny start a single pass changes F by less than 0.001 while it is still far from the
// answer; the relative test lets it go on to the factor of safety of an ordinary start.
TEST(EdiciónYCálculo, BishopDesdeUnFactorInicialPequeñoLlegaAlMismoResultado) {
    Module1 m;
    EstadoForm1 f;
    Abrir(Homogéneo, m, f);
    const Resultado normal = Calcular("bishop", m, f);
    ASSERT_EQ(normal.desenlace, Desenlace::Resultado);
    Abrir(Homogéneo, m, f);
    m.FSInicial = 1e-4;
    const Resultado pequeño = Calcular("bishop", m, f);
    ASSERT_EQ(pequeño.desenlace, Desenlace::Resultado);
    EXPECT_NEAR(pequeño.fs, normal.fs, 0.002);
    EXPECT_GT(pequeño.fs, 1);
}

TEST(EdiciónYCálculo, UnFactorMenorQueLaMilésimaNoEsUnResultado) {
    for (const double factor : {1e-14, 0.0009, 0.0, -1.0}) {
        SCOPED_TRACE(factor);
        InteracciónGuionada ui;
        ui.EsperarMensaje(factor > 0 ? mensajes::métodos::FactorMenorQueElMínimo("Bishop")
                                     : mensajes::métodos::FactorNoPositivo("Bishop"));
        EXPECT_EQ(ComprobarFactorFinal(factor, "Bishop", ui), Desenlace::Fallido);
    }
    InteracciónGuionada ui;
    EXPECT_FALSE(ComprobarFactorFinal(0.001, "Bishop", ui).has_value());
}

// A project whose calculation parameters were never given (method code 0) keeps its result
// through a save: the command stores its own code with the result.
TEST(EdiciónYCálculo, UnResultadoDeMétodoCeroSeGuardaYSeReabre) {
    for (const char* método : {"bishop", "fellenius", "variacional"}) {
        SCOPED_TRACE(método);
        Module1 m;
        EstadoForm1 f;
        Abrir(FredlundKrahn, m, f);
        ASSERT_EQ(m.MétodoDeCálculo, 0);
        const Resultado r = Calcular(método, m, f);
        ASSERT_EQ(r.desenlace, Desenlace::Resultado);
        EXPECT_EQ(m.MétodoDeCálculo, BuscarComando(método)->método);
        Reabrir(m, f);
        EXPECT_DOUBLE_EQ(m.FactorDeSeguridad(m.NúmeroDeIteración), r.fs);
    }
    // The reader refuses a code that has no place for a result.
    Module1 m;
    EstadoForm1 f;
    Abrir(FredlundKrahn, m, f);
    std::string texto = ContenidoArchivoProyecto(m, f);
    const std::string código = "\r\n\"N\"\r\n0\r\n";  // the instantaneous answer, then the method
    const std::size_t línea = texto.find(código);
    ASSERT_NE(línea, std::string::npos);
    texto.replace(línea, código.size(), "\r\n\"N\"\r\n7\r\n");
    EXPECT_FALSE(LeerProyectoDeTexto(texto, m, f));
}

// A stored centre with a radius search: the file keeps the chosen circle's centre, so the
// reopened project calculates to the same factor of safety.
TEST(EdiciónYCálculo, BúsquedaConCentroGuardadoSeGuardaYSeRecalculaIgual) {
    Module1 m;
    EstadoForm1 f;
    Abrir(BishopCírculo, m, f);
    ASSERT_EQ(m.VaríaElRadio, Verdadero);
    // The centre of the stored radius 20 through (32,20) and (10,10), above the chord.
    const double mx = 21, my = 15, cuerda = std::hypot(22.0, 10.0), d = std::sqrt(400 - cuerda * cuerda / 4);
    m.AbscisaCentroReferencia = mx - d * 10 / cuerda;
    m.OrdenadaCentroReferencia = my + d * 22 / cuerda;
    const Resultado primero = Calcular("bishop", m, f);
    ASSERT_EQ(primero.desenlace, Desenlace::Resultado);
    Reabrir(m, f);
    const Resultado segundo = Calcular("bishop", m, f);
    ASSERT_EQ(segundo.desenlace, Desenlace::Resultado) << (segundo.mensajes.empty() ? "" : segundo.mensajes.back());
    EXPECT_NEAR(segundo.fs, primero.fs, 1e-9);
}

TEST(EdiciónYCálculo, DatosSinSentidoSeRechazanNombrandoElEstratoOElPunto) {
    namespace msj = mensajes::datos;
    const std::vector<std::tuple<const char*, std::function<void(Module1&)>, std::string>> casos = {
        {"fricción de 90°", [](Module1& m) { m.Fricción(1) = 90; }, msj::FricciónFueraDeRango(1)},
        {"fricción negativa", [](Module1& m) { m.Fricción(1) = -5; }, msj::FricciónFueraDeRango(1)},
        {"cohesión negativa", [](Module1& m) { m.Cohesión(1) = -1; }, msj::CohesiónNegativa(1)},
        {"peso húmedo negativo", [](Module1& m) { m.PesoUnitarioHúmedo(1) = -1.8; }, msj::PesoNoPositivo(1)},
        {"peso saturado nulo", [](Module1& m) { m.PesoUnitarioSaturado(1) = 0; }, msj::PesoNoPositivo(1)},
        {"1 + kv nulo", [](Module1& m) { m.CoeficienteSísmicoVertical = -1; }, msj::SísmicoVertical},
        // A span written backwards, which the load dialog refuses, on the crest: the first load
        // is a proper one.
        {"carga distribuida al revés",
         [](Module1& m) {
             m.NúmeroCargasUniformes = 2;
             for (Arreglo<double>* a : {&m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf,
                                        &m.CargaUniformeQx, &m.CargaUniformeQy})
                 a->ReDim(2);
             m.CargaUniformeXo(1) = 31, m.CargaUniformeXf(1) = 33, m.CargaUniformeQy(1) = 10;
             m.CargaUniformeXo(2) = 38, m.CargaUniformeXf(2) = 32, m.CargaUniformeQy(2) = 10;
             m.CargaUniformeYo(1) = m.CargaUniformeYf(1) = m.CargaUniformeYo(2) = m.CargaUniformeYf(2) = 20;
             m.CargasUniformesDadas = Verdadero;
         },
         msj::CargaAlRevés(2)},
        // More slices than the calculation-parameters dialog accepts.
        {"1001 dovelas", [](Module1& m) { m.NúmeroDovelas = 1001; }, mensajes::dovelas::DovelasDemasiadas},
        {"falla sobre el terreno",
         [](Module1& m) { m.YFalla(1) = 20.5; }, msj::FallaSobreTerreno(1)},
        {"terreno que vuelve atrás", [](Module1& m) { m.XTalud(3) = 30; }, msj::TaludRetrocede(3)},
        // The other lines held in memory the wrong way round, which neither a file nor the
        // editor gives: the calculation refuses them as the ground.
        {"nivel freático al revés",
         [](Module1& m) {
             m.NúmeroPuntosFreático = 2;
             m.XFreático.ReDim(2), m.YFreático.ReDim(2);
             m.XFreático(1) = 0, m.XFreático(2) = 40, m.YFreático(1) = m.YFreático(2) = 14;
         },
         msj::FreáticoRetrocede(2)},
        {"contorno al revés", [](Module1& m) { std::swap(m.XEstrato(1, 1), m.XEstrato(1, 2)); },
         msj::ContornoRetrocede(1, 2)},
        {"voladizo",
         [](Module1& m) {
             // (25,20) → (25,10) → (25,15): down the step and up again on the same vertical.
             m.NúmeroPuntosTalud = 5;
             m.XTalud.ReDim(5), m.YTalud.ReDim(5);
             const double x[] = {0, 40, 25, 25, 25, 0}, y[] = {0, 20, 20, 10, 15, 10};
             for (int i = 1; i <= 5; ++i) m.XTalud(i) = x[i], m.YTalud(i) = y[i];
         },
         msj::TaludVoladizo(3)},
    };
    for (const auto& [nombre, estropear, mensaje] : casos) {
        SCOPED_TRACE(nombre);
        Module1 m;
        EstadoForm1 f;
        Abrir(Homogéneo, m, f);
        m.MétodoDeCálculo = 0;  // accepted by both methods
        estropear(m);
        MostrarCoordenadasEditor(m, f, CoordenadasTalud, 1);
        for (const char* método : {"bishop", "fellenius"}) {
            const Module1 antes = m;
            const Resultado r = Calcular(método, m, f);
            EXPECT_EQ(r.desenlace, Desenlace::Rechazado) << método;
            EXPECT_NE(std::find(r.mensajes.begin(), r.mensajes.end(), mensaje), r.mensajes.end()) << método;
            EXPECT_TRUE(m == antes);
        }
    }
    // A vertical step (equal abscissas going one way) stays a section that calculates.
    Module1 m;
    EstadoForm1 f;
    Abrir(Homogéneo, m, f);
    m.MétodoDeCálculo = 0;
    m.NúmeroPuntosTalud = 5;
    m.XTalud.ReDim(5), m.YTalud.ReDim(5);
    const double x[] = {0, 40, 25, 15, 15, 0}, y[] = {0, 20, 20, 12, 10, 10};
    for (int i = 1; i <= 5; ++i) m.XTalud(i) = x[i], m.YTalud(i) = y[i];
    MostrarCoordenadasEditor(m, f, CoordenadasTalud, 1);
    EXPECT_EQ(Calcular("fellenius", m, f).desenlace, Desenlace::Resultado);
}

// The homogeneous example (c = 1 t/m2, φ = 30°, γ = 1.8 t/m3, dry) on the given ground, cut by
// straight pieces through the given failure points into 10 slices.
void SecciónConEscalón(Module1& m, EstadoForm1& f, const std::vector<std::pair<double, double>>& talud,
                       const std::vector<std::pair<double, double>>& falla) {
    Abrir(Homogéneo, m, f);
    m.MétodoDeCálculo = 0;
    m.NúmeroDovelas = 10;
    auto poner = [](Arreglo<double>& x, Arreglo<double>& y, Entero& n, const std::vector<std::pair<double, double>>& p) {
        n = static_cast<Entero>(p.size());
        x.ReDim(n), y.ReDim(n);
        for (int i = 1; i <= n; ++i) x(i) = p[static_cast<std::size_t>(i - 1)].first, y(i) = p[static_cast<std::size_t>(i - 1)].second;
    };
    poner(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, talud);
    poner(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, falla);
    m.NúmeroUniones = static_cast<Entero>(falla.size() - 1);
    m.PuntoInicialUnión.ReDim(m.NúmeroUniones), m.PuntoFinalUnión.ReDim(m.NúmeroUniones), m.TipoUnión.ReDim(m.NúmeroUniones);
    for (int u = 1; u <= m.NúmeroUniones; ++u) m.PuntoInicialUnión(u) = u, m.PuntoFinalUnión(u) = u + 1, m.TipoUnión(u) = "L";
    MostrarCoordenadasEditor(m, f, CoordenadasTalud, 1);
}

// Fellenius by hand on the ground that drops at x = 20 from 10 m to 5 m, cut by (30,10),
// (20,4), (10,2), (0,5) into slices of 3 m: each slice weighs γ·(yt − yo)·dx at its centre,
// its base is the chord between the failure ordinates at its sides (slice 4, from 21 to 18,
// spans the bend at 20 and the step), and the moments are taken about the centre of the
// circle through the first, the lowest and the last failure points, (83/7, 184.5/7).
double FelleniusDelEscalónAMano() {
    const double borde[] = {10, 8.2, 6.4, 4.6, 3.6, 3.0, 2.4, 2.3, 3.2, 4.1, 5};  // base at x = 30, 27, ..., 0
    const double base[] = {9.1, 7.3, 5.5, 3.9, 3.3, 2.7, 2.1, 2.75, 3.65, 4.55};  // base at the centres
    const double xm = 83.0 / 7, ym = 184.5 / 7, c = 1, tanφ = std::tan(std::numbers::pi / 6), γ = 1.8, dx = 3;
    double resiste = 0, mueve = 0;
    for (int i = 0; i < 10; ++i) {
        const double xo = 28.5 - 3 * i, yo = base[i], yt = xo > 20 ? 10 : 5;
        const double α = std::atan((borde[i] - borde[i + 1]) / dx);
        const double W = γ * (yt - yo) * dx, N = W * std::cos(α), S = N * tanφ + c * dx / std::cos(α);
        resiste += S * (std::sin(α) * (xo - xm) - std::cos(α) * (yo - ym));
        mueve += (xo - xm) * W - ((xo - xm) * std::cos(α) + (yo - ym) * std::sin(α)) * N;
    }
    return resiste / mueve;
}

// The calculation puts the points of a vertical step of the ground in one order (the shorter
// ground line), and the checks before it measure the ground in that same order: a step entered
// lower point first is the section entered upper point first, and a failure point that is on the
// ground only as the points were typed, and not as the calculation reads them, is refused.
TEST(EdiciónYCálculo, UnEscalónDelTerrenoSeMideComoLoLeeElCálculo) {
    const std::vector<std::pair<double, double>> falla = {{30, 10}, {20, 4}, {10, 2}, {0, 5}};
    const std::vector<std::pair<double, double>> desdeArriba = {{40, 10}, {20, 10}, {20, 5}, {0, 5}, {-10, 5}},
                                                 desdeAbajo = {{40, 10}, {20, 5}, {20, 10}, {0, 5}, {-10, 5}};
    for (const char* método : {"fellenius", "bishop", "janbu"}) {
        SCOPED_TRACE(método);
        Module1 arriba, abajo;
        EstadoForm1 fArriba, fAbajo;
        SecciónConEscalón(arriba, fArriba, desdeArriba, falla);
        SecciónConEscalón(abajo, fAbajo, desdeAbajo, falla);
        const Resultado rArriba = Calcular(método, arriba, fArriba), rAbajo = Calcular(método, abajo, fAbajo);
        ASSERT_EQ(rArriba.desenlace, Desenlace::Resultado) << (rArriba.mensajes.empty() ? "" : rArriba.mensajes.back());
        ASSERT_EQ(rAbajo.desenlace, Desenlace::Resultado) << (rAbajo.mensajes.empty() ? "" : rAbajo.mensajes.back());
        EXPECT_EQ(rAbajo.fs, rArriba.fs);
        if (std::string(método) == "fellenius") {
            EXPECT_NEAR(rArriba.fs, FelleniusDelEscalónAMano(), 1e-12);
        }
        // The project keeps the order the calculation read.
        EXPECT_EQ(abajo.YTalud(2), 10);
        EXPECT_EQ(abajo.YTalud(3), 5);
    }

    // Up the step from (40,5) to (0,10), typed upper point first: the calculation reads the
    // shorter line, 5 m level to the step and 10 m after it, under the failure point (30,7).
    // As typed, the ground at x = 30 would be 7.5 m.
    Module1 m;
    EstadoForm1 f;
    SecciónConEscalón(m, f, {{40, 5}, {20, 10}, {20, 5}, {0, 10}, {-10, 10}}, {{30, 7}, {20, 4}, {10, 2}, {0, 10}});
    const Module1 antes = m;
    for (const char* método : {"fellenius", "bishop"}) {
        SCOPED_TRACE(método);
        const Resultado r = Calcular(método, m, f);
        EXPECT_EQ(r.desenlace, Desenlace::Rechazado);
        EXPECT_NE(std::find(r.mensajes.begin(), r.mensajes.end(), mensajes::datos::FallaSobreTerreno(1)), r.mensajes.end());
        EXPECT_TRUE(m == antes);
    }
}

// The example's circle with radius 30 has its centre at (9.64, 40.00): from the toe at x = 15
// to its end at (10, 10) the arc runs above the level ground, 0.45 m above it at the centre of
// slice 20 of 25 (x = 14.84). No method may weigh that slice at less than nothing.
TEST(EdiciónYCálculo, UnArcoQueSaleDelTerrenoSeRechazaNombrandoLaDovela) {
    for (const char* método : {"fellenius", "bishop", "janbu", "variacional"}) {
        Module1 m;
        EstadoForm1 f;
        Abrir(Homogéneo, m, f);
        m.MétodoDeCálculo = 0;
        m.RadioCírculoFalla = 30;
        m.NúmeroDovelas = 25;
        const Module1 antes = m;
        const Resultado r = Calcular(método, m, f);
        EXPECT_NE(r.desenlace, Desenlace::Resultado) << método;
        EXPECT_NE(std::find(r.mensajes.begin(), r.mensajes.end(), mensajes::datos::DovelaSobreTerreno(20)),
                  r.mensajes.end())
            << método;
        EXPECT_TRUE(m == antes) << método;
    }
}

// The Fredlund and Krahn section cut by one arc of radius 80 ft from (40, 20) to (21.27, 20),
// both on the level ground at the toe: a lens 0.55 ft thick under its chord, whose centre lies
// straight above the middle of the chord. Every slice on one side of that vertical turns the
// mass as much as its mirror image on the other turns it back, so what drives the mass sums to
// rounding alone, against the cohesion along 18.7 ft of arc. No method may turn that quotient
// into a factor of safety; the project stays as it was. The rock row takes the same section as
// a rock mass (c and φ from σc, GSI 50, mi = e^0.8).
TEST(EdiciónYCálculo, UnaMasaQueNadaImpulsaNoTieneFactorDeSeguridad) {
    for (const char* método : {"fellenius", "bishop", "janbu", "janbu-roca"}) {
        SCOPED_TRACE(método);
        Module1 m;
        EstadoForm1 f;
        Abrir(FredlundKrahn, m, f);
        m.MétodoDeCálculo = 0;
        m.XFalla(1) = 40, m.YFalla(1) = 20;
        if (std::string(método) == "janbu-roca") {
            m.SueloRoca = "R";
            prueba::Llenar(m.CompresiónSimple, {600 / (0.013 * std::exp(1.3))});
            prueba::Llenar(m.Parámetro_GSI, {50});
            prueba::Llenar(m.Parámetro_m_intacto, {std::exp(0.8)});
        }
        const Module1 antes = m;
        const Resultado r = Calcular(método, m, f);
        EXPECT_NE(r.desenlace, Desenlace::Resultado);
        EXPECT_NE(std::find(r.mensajes.begin(), r.mensajes.end(), mensajes::métodos::NadaMueveLaMasa), r.mensajes.end());
        // Janbu for rock keeps the strata strength it derived, whatever the end; a strength
        // that changed leaves the project unsaved.
        Module1 esperado = antes;
        esperado.Cohesión = m.Cohesión;
        esperado.Fricción = m.Fricción;
        if (!(esperado == antes)) esperado.DatosGuardados = Falso;
        EXPECT_TRUE(m == esperado);
    }
}

// A planar wedge under a ground that rises from the toe (0, 0) to (L/2, h) and stays level to
// the crest end (L, h) of the plane: however flat, something drives it, and every method gives
// the force equilibrium along the plane, (c·l + W·cos α·tan φ) / (W·sin α), with W = γ·L·h/4
// (the triangle between the plane and the ground), tan α = h/L and l = √(L² + h²); without
// cohesion it is tan φ / tan α. γ 2, φ 30°.
TEST(EdiciónYCálculo, UnTaludMuyTendidoConservaSuFactorDeSeguridad) {
    struct Caso {
        const char* nombre;
        double L, h, c;
    };
    const Caso casos[] = {{"1:100", 1000, 10, 1}, {"1:10000", 1e5, 10, 1}, {"1 mm en 1 km, sin cohesión", 1000, 0.001, 0}};
    for (const Caso& caso : casos) {
        const double W = 2 * caso.L * caso.h / 4, α = std::atan(caso.h / caso.L), tanφ = 1 / std::sqrt(3.0);
        const double esperado = (caso.c * std::hypot(caso.L, caso.h) + W * std::cos(α) * tanφ) / (W * std::sin(α));
        for (const char* método : {"fellenius", "bishop", "janbu"}) {
            SCOPED_TRACE(::testing::Message() << caso.nombre << " " << método);
            Module1 m;
            EstadoForm1 nuevo;
            NuevoProyecto(m, nuevo);
            prueba::SecciónDePrueba(m)
                .Talud({{caso.L + 10, caso.h}, {caso.L / 2, caso.h}, {0, 0}, {-10, 0}})
                .Falla({{caso.L, caso.h}, {0, 0}}, {{1, 2, "L"}})
                .Estratos({{{caso.L + 20, -50}, {-20, -50}}})
                .Suelos({{caso.c, 30, 2, 2, 2, 0, 0, 0}});
            m.NúmeroDovelas = 10;
            m.FSInicial = 1.5;
            EstadoForm1 f;  // no editor copy to commit over the section
            const Resultado r = Calcular(método, m, f);
            ASSERT_EQ(r.desenlace, Desenlace::Resultado);
            EXPECT_NEAR(r.fs, esperado, 1e-6 * esperado);
        }
    }
}
