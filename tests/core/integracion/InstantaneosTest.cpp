// The instantaneous-parameter command on a whole section, as the calculation driver runs it:
// the command-table rows with fixed answers (Yes to every question but rapid drawdown).
//
// Fredlund and Krahn (1977), example 1 (c' = 600, φ' = 20°, dry). Bishop leaves on every slice
// τ·F = c' + σ'·tan φ'; the lines through neighbouring slices' points are then that same
// strength line, so the instantaneous run must give back c' and φ' on every slice and the
// Bishop factor of safety.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "InteraccionFija.h"
#include "ProyectosGuardados.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "commands/NuevoProyecto.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "slices/Mensajes.h"

using namespace pendix;
using pendix::prueba::InteracciónFija;

namespace {

namespace msj = mensajes::métodos;

using prueba::Abrir;
using prueba::Datos;
using prueba::Ejemplo;
using prueba::GuardadoYAbierto;
using prueba::Proyecto;

double Factor(const Module1& m) { return m.FactorDeSeguridad(m.NúmeroDeIteración); }

// "S" or "N" in the calculation parameters' box for the radius.
void VariarElRadio(Module1& m, bool varía) {
    m.VaríaElRadio = ABandera(varía);
    m.VaríaElRadioSN = varía ? "S" : "N";
}

Desenlace Ejecutar(const char* comando, Proyecto& p, Interacción& ui) {
    return EjecutarComando(*BuscarComando(comando), p.m, p.f, ui);
}

bool Vio(const prueba::UsuarioDelCálculo& ui, const std::string& texto) {
    for (const std::string& v : ui.vistos)
        if (v == texto) return true;
    return false;
}

}  // namespace

TEST(InstantáneosEnUnaSección, EntrePuntosReproduceLaRectaDeResistencia) {
    InteracciónFija ui;
    ui.responder = [](const std::string& texto, const std::string&) {
        return texto != mensajes::métodos::PreguntaDesembalseRápido;
    };
    Module1 m;
    EstadoForm1 f;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui));
    m.MétodoDeCálculo = 2;
    m.DefiniciónDeParámetrosInstantáneos = 2;

    ASSERT_EQ(EjecutarComando(*BuscarComando("bishop"), m, f, ui), Desenlace::Resultado);
    const double bishop = m.FactorDeSeguridad(m.NúmeroDeIteración);

    ASSERT_EQ(EjecutarComando(*BuscarComando("instantaneos"), m, f, ui), Desenlace::Resultado);
    EXPECT_EQ(m.ParámetrosInstantáneosSN, "S");
    const double instantáneo = m.FactorDeSeguridad(m.NúmeroDeIteración);
    EXPECT_NEAR(instantáneo, bishop, 0.02 * bishop);
    for (int i = 1; i < m.NúmeroLíneasDovelas; ++i) {
        EXPECT_NEAR(m.CohesiónDovela(i), 600, 1e-6) << i;
        EXPECT_NEAR(m.FricciónDovela(i), 20, 1e-9) << i;
    }
}

// Per-slice strength read from a file and reused with the parameters given on screen (option
// 3) reaches the calculation as the file holds it: a value no stratum could have is refused
// with a message naming the slice, as it is wherever it comes from.
TEST(InstantáneosEnUnaSección, UnaResistenciaImposibleLeídaDeUnArchivoSeRechaza) {
    struct Caso {
        const char* nombre;
        double c, φ;
        std::string mensaje;
    } casos[] = {
        {"cohesión negativa", -1, 20, mensajes::datos::CohesiónNegativaDovela(3)},
        {"fricción negativa", 600, -1, mensajes::datos::FricciónFueraDeRangoDovela(3)},
        {"fricción de 90°", 600, 90, mensajes::datos::FricciónFueraDeRangoDovela(3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::string> mensajes;
        InteracciónFija ui;
        ui.responder = [](const std::string& texto, const std::string&) {
            return texto != mensajes::métodos::PreguntaDesembalseRápido;
        };
        ui.anotar = [&mensajes](const std::string& texto, const std::string&) { mensajes.push_back(texto); };
        Module1 m;
        EstadoForm1 f;
        ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui));
        m.MétodoDeCálculo = 1;
        ASSERT_EQ(EjecutarComando(*BuscarComando("variacional"), m, f, ui), Desenlace::Resultado);
        // Saved in instantaneous mode with option 3 and the third slice's strength changed.
        m.ParámetrosInstantáneos = Verdadero;
        m.ParámetrosInstantáneosSN = "S";
        m.DefiniciónDeParámetrosInstantáneos = 3;
        m.CohesiónDovela(3) = c.c;
        m.FricciónDovela(3) = c.φ;
        const std::string archivo = ContenidoArchivoProyecto(m, f);
        Module1 leído;
        EstadoForm1 fLeído;
        ASSERT_TRUE(LeerProyectoDeTexto(archivo, leído, fLeído));
        ASSERT_EQ(leído.CohesiónDovela(3), c.c);
        ASSERT_EQ(leído.FricciónDovela(3), c.φ);

        const Module1 antes = leído;
        mensajes.clear();
        EXPECT_EQ(EjecutarComando(*BuscarComando("instantaneos"), leído, fLeído, ui), Desenlace::Fallido);
        ASSERT_FALSE(mensajes.empty());
        EXPECT_EQ(mensajes.back(), c.mensaje);
        EXPECT_TRUE(leído == antes);
    }
}

// Instantaneous parameters belong to the slices of the circle whose stresses gave them. With
// the radius search asked for, the instantaneous Bishop run computes that circle, as it does
// with the search off, and says why; the project keeps its circle. A rock mass has no c, φ in
// its strata: a trial circle prepared from them could give no factor of safety at all. Saved
// and opened again, the run reusing the parameters it saved gives the same factor.
TEST(InstantáneosEnUnaSección, LaBúsquedaDelRadioNoCambiaElCírculoDeLosParámetros) {
    for (const Entero opción : {1, 2}) {
        SCOPED_TRACE(opción);
        Proyecto base = Abrir(Datos("hammah_roca.cod"));
        base.m.DefiniciónDeParámetrosInstantáneos = opción;
        prueba::UsuarioDelCálculo ui;
        ASSERT_EQ(Ejecutar("variacional-roca", base, ui), Desenlace::Resultado);
        base.m.MétodoDeCálculo = MétodoDeBishop;

        Proyecto sinBúsqueda = base;
        VariarElRadio(sinBúsqueda.m, false);
        ASSERT_EQ(Ejecutar("instantaneos", sinBúsqueda, ui), Desenlace::Resultado);
        EXPECT_FALSE(Vio(ui, msj::SinBúsquedaConInstantáneos));
        const double esperado = Factor(sinBúsqueda.m);

        Proyecto conBúsqueda = base;
        VariarElRadio(conBúsqueda.m, true);
        ui.vistos.clear();
        ASSERT_EQ(Ejecutar("instantaneos", conBúsqueda, ui), Desenlace::Resultado);
        EXPECT_TRUE(Vio(ui, msj::SinBúsquedaConInstantáneos));
        EXPECT_EQ(Factor(conBúsqueda.m), esperado);
        EXPECT_EQ(conBúsqueda.m.RadioCírculoFalla, base.m.RadioCírculoFalla);
        EXPECT_EQ(conBúsqueda.m.AbscisaCentroCírculo, sinBúsqueda.m.AbscisaCentroCírculo);
        EXPECT_EQ(conBúsqueda.m.OrdenadaCentroCírculo, sinBúsqueda.m.OrdenadaCentroCírculo);
        EXPECT_EQ(conBúsqueda.m.NúmeroDeIteración, 1);

        // Yes to every question: the parameters the file holds are used again.
        Proyecto leído = GuardadoYAbierto(conBúsqueda);
        ASSERT_NE(leído.m.VaríaElRadio, Falso);
        ui.vistos.clear();
        ASSERT_EQ(Ejecutar("instantaneos", leído, ui), Desenlace::Resultado);
        EXPECT_TRUE(Vio(ui, msj::ParámetrosYaObtenidos));
        EXPECT_EQ(Factor(leído.m), esperado);
    }
}

// Strength given on screen (option 3) for every slice, c = 2.5 ton/m2 and φ = 22° in place of
// the stratum's 1 and 30°: the factor of safety is Bishop's for a stratum of that strength on
// the same circle, the one the earlier search chose, whether the search is asked for or not.
TEST(InstantáneosEnUnaSección, LosParámetrosDeCadaDovelaDanSuFactorConOSinBúsqueda) {
    class DaLosParámetros : public prueba::UsuarioDelCálculo {
    public:
        std::optional<std::vector<ParámetrosDovela>> MostrarCambioParámetros(const ResumenParámetrosDovelas& r) override {
            std::vector<ParámetrosDovela> filas = r.filas;
            for (ParámetrosDovela& d : filas) d.c = 2.5, d.φ = 22;
            return filas;
        }
    };
    Proyecto base = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
    ASSERT_EQ(base.m.NúmeroEstratos, 1);
    VariarElRadio(base.m, true);
    base.m.DefiniciónDeParámetrosInstantáneos = 3;
    {
        prueba::UsuarioDelCálculo ui;
        ASSERT_EQ(Ejecutar("bishop", base, ui), Desenlace::Resultado);
    }
    const double deLosEstratos = Factor(base.m);

    Proyecto referencia = base;
    referencia.m.Cohesión(1) = 2.5;
    referencia.m.Fricción(1) = 22;
    VariarElRadio(referencia.m, false);
    {
        prueba::UsuarioDelCálculo ui;
        ASSERT_EQ(Ejecutar("bishop", referencia, ui), Desenlace::Resultado);
    }
    const double esperado = Factor(referencia.m);
    ASSERT_GT(std::abs(esperado - deLosEstratos), 0.1);

    for (const bool varía : {false, true}) {
        SCOPED_TRACE(varía ? "con búsqueda" : "sin búsqueda");
        Proyecto p = base;
        VariarElRadio(p.m, varía);
        DaLosParámetros ui;
        ASSERT_EQ(Ejecutar("instantaneos", p, ui), Desenlace::Resultado);
        EXPECT_NEAR(Factor(p.m), esperado, 1e-12 * esperado);
        EXPECT_EQ(p.m.RadioCírculoFalla, base.m.RadioCírculoFalla);
        EXPECT_EQ(Vio(ui, msj::SinBúsquedaConInstantáneos), varía);
    }
}

// An instantaneous run that ends without a result leaves the project's mode as it was: saved
// and opened again, a rock project keeps every slice's m and s, and the rock method computes
// as it did before.
TEST(InstantáneosEnUnaSección, UnCálculoSinResultadoNoDejaElModoInstantáneo) {
    Proyecto p = Abrir(Ejemplo("talud_roca.cod"));
    p.m.DefiniciónDeParámetrosInstantáneos = 1;
    {
        prueba::UsuarioDelCálculo ui;
        ASSERT_EQ(Ejecutar("variacional-roca", p, ui), Desenlace::Resultado);
    }
    const Proyecto antes = p;
    const double factor = Factor(p.m);
    const int n = p.m.NúmeroLíneasDovelas - 1;
    ASSERT_GT(n, 1);
    ASSERT_GT(p.m.Parámetro_sDovela(1), 0);

    prueba::UsuarioDelCálculo ui;
    ui.responder = [](const std::string& texto, const std::string&) {
        return texto != msj::PreguntaDesembalseRápido && texto != msj::PreguntaContinuarInstantáneos;
    };
    EXPECT_EQ(Ejecutar("instantaneos", p, ui), Desenlace::Abandonado);
    EXPECT_EQ(p.m.ParámetrosInstantáneosSN, antes.m.ParámetrosInstantáneosSN);
    EXPECT_EQ(p.m.ParámetrosInstantáneos, Falso);

    Proyecto leído = GuardadoYAbierto(p);
    EXPECT_EQ(leído.m.ParámetrosInstantáneos, Falso);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(leído.m.Parámetro_mDovela(i), antes.m.Parámetro_mDovela(i)) << i;
        EXPECT_EQ(leído.m.Parámetro_sDovela(i), antes.m.Parámetro_sDovela(i)) << i;
    }
    prueba::UsuarioDelCálculo otra;
    ASSERT_EQ(Ejecutar("variacional-roca", leído, otra), Desenlace::Resultado);
    EXPECT_NEAR(Factor(leído.m), factor, 1e-9 * factor);
}

// Option 2 on two strata, a clay of φ = 0 and a sand of c = 0: the lines fitted to each
// stratum's slices miss φ = 0 and c = 0 only by round-off, and what they give every slice is a
// strength the calculation takes.
TEST(InstantáneosEnUnaSección, EntrePuntosConEstratosDeFricciónOCohesiónNulas) {
    Proyecto p = Abrir(Datos("bishop_estratificado_circulo.cod"));
    ASSERT_EQ(p.m.NúmeroEstratos, 2);
    p.m.Fricción(1) = 0;
    p.m.Cohesión(2) = 0;
    p.m.DefiniciónDeParámetrosInstantáneos = 2;
    prueba::UsuarioDelCálculo ui;
    ASSERT_EQ(Ejecutar("bishop", p, ui), Desenlace::Resultado);
    ASSERT_EQ(Ejecutar("instantaneos", p, ui), Desenlace::Resultado);
    for (int i = 1; i < p.m.NúmeroLíneasDovelas; ++i) {
        EXPECT_GE(p.m.CohesiónDovela(i), 0) << i;
        EXPECT_GE(p.m.FricciónDovela(i), 0) << i;
    }
}
