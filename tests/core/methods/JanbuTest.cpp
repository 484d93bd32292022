// Janbu's generalised procedure for soil and rock, from a project through the slice preparation
// to the factor of safety, checked against published results and closed forms.
//
// Fredlund and Krahn (1977), Can. Geotech. J. 14:429, example 1, in metres and tonnes: a 2:1
// slope 12.192 m high, c' = 2.929457 t/m2 (600 psf), φ' = 20°, γ = 1.922216 t/m3 (120 pcf),
// dry, circle of centre (18.288, 27.432) and radius 24.384 m; the section is the mirror image of
// the published one. Published: Janbu's generalised procedure 2.04 (Bishop 2.080).

#include "methods/Janbu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "methods/Mensajes.h"
#include "project/ArchivoProyecto.h"
#include "project/NuevoProyecto.h"

using namespace pendix;
using namespace pendix::prueba;
namespace mj = mensajes::métodos;

namespace {

// The unattended user: no rapid drawdown, Yes to everything else, the program's heights.
struct Usuario : InteracciónFija {
    int ventanas = 0;
    std::vector<std::string> mensajes;
    Usuario() {
        responder = [](const std::string& texto, const std::string&) { return texto != mj::PreguntaDesembalseRápido; };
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

}  // namespace

TEST(JanbuFredlundKrahn, SimplificadoYGeneralizadoPorNúmeroDeDovelas) {
    struct Caso {
        double dovelas, simplificado, generalizado;
    };
    for (const Caso& caso : {Caso{10, 1.8240, 1.9918}, Caso{20, 1.8602, 2.0378}, Caso{40, 1.8734, 2.0587}}) {
        for (double fs0 : {1.0, 1.5, 3.0}) {
            SCOPED_TRACE(::testing::Message() << caso.dovelas << " dovelas, FSInicial " << fs0);
            const Corrida c = Correr(FredlundKrahn(caso.dovelas, fs0));
            ASSERT_EQ(c.desenlace, Desenlace::Resultado);
            EXPECT_NEAR(c.simplificado, caso.simplificado, 0.001);
            EXPECT_NEAR(c.fs, caso.generalizado, 0.001);
            EXPECT_LE(c.pasadas, 6);
        }
    }
}
