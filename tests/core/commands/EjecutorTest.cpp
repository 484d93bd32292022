// The runner of the calculation commands, over the rows of the command table: what every
// command stores with its result, what stays when a command ends without one, the factor of
// safety every command refuses, the results a calculation does not produce, and an allocation
// failure in the middle of a command.

#include "commands/Ejecutor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "InteraccionFija.h"
#include "commands/AbrirGuardar.h"
#include "commands/Comandos.h"
#include "commands/Mensajes.h"
#include "commands/NuevoProyecto.h"
#include "dialogs/ParametrosCalculo.h"
#include "methods/Mensajes.h"

namespace pendix {
namespace {

using prueba::InteracciónFija;

// The user of the calculation driver: No to rapid drawdown, Yes to every other question; it
// keeps every message shown.
struct Usuario : InteracciónFija {
    Usuario() {
        responder = [](const std::string& texto, const std::string&) {
            return texto != mensajes::métodos::PreguntaDesembalseRápido;
        };
        anotar = [this](const std::string& texto, const std::string&) { vistos.push_back(texto); };
    }
    std::vector<std::string> vistos;
};

struct Proyecto {
    Module1 m;
    EstadoForm1 f;
};

Proyecto Abrir(const std::string& archivo) {
    Proyecto p;
    Usuario ui;
    NuevoProyecto(p.m, p.f);
    EXPECT_TRUE(LeerArchivoProyecto(p.m, p.f, archivo, ui)) << archivo;
    return p;
}
const std::string Datos(const char* nombre) { return std::string(PENDIX_TEST_DATA) + "/" + nombre; }
const std::string Ejemplo(const char* nombre) { return std::string(PENDIX_EXAMPLES) + "/" + nombre; }

double Factor(const Module1& m) { return m.FactorDeSeguridad(m.NúmeroDeIteración); }

Desenlace Ejecutar(const char* nombre, Proyecto& p, Interacción& ui) {
    return EjecutarComando(*BuscarComando(nombre), p.m, p.f, ui);
}

// Every row on a project whose method code is 0, saved and opened again: the same factor of
// safety and the code of the method that made it. The instantaneous command recalculates by the
// project's method (Bishop here), after a first Bishop run.
TEST(ComandosDeCálculo, CadaFilaGuardaSuFactorYSuCódigo) {
    ASSERT_EQ(ComandosDeCálculo().size(), 7u);
    for (const ComandoCálculo& c : ComandosDeCálculo()) {
        SCOPED_TRACE(c.nombre);
        const bool roca = c.material == ComprobaciónMaterial::Roca;
        Proyecto p = Abrir(Datos(roca ? "hammah_roca.cod" : "fredlund_krahn.cod"));
        p.m.MétodoDeCálculo = 0;
        Usuario ui;
        Entero código = c.método;
        if (c.elegir != nullptr) {
            ASSERT_EQ(Ejecutar("bishop", p, ui), Desenlace::Resultado);
            p.m.DefiniciónDeParámetrosInstantáneos = 2;
            código = MétodoDeBishop;
        }
        ASSERT_EQ(EjecutarComando(c, p.m, p.f, ui), Desenlace::Resultado);
        EXPECT_EQ(p.m.MétodoDeCálculo, código);
        const double fs = Factor(p.m);

        Proyecto leído;
        NuevoProyecto(leído.m, leído.f);
        ASSERT_TRUE(LeerProyectoDeTexto(ContenidoArchivoProyecto(p.m, p.f), leído.m, leído.f));
        EXPECT_EQ(leído.m.MétodoDeCálculo, código);
        EXPECT_NE(leído.m.CálculoRealizado, Falso);
        EXPECT_EQ(Factor(leído.m), fs);
        const int dovelas = p.m.NúmeroLíneasDovelas - 1;
        EXPECT_EQ(leído.m.EsfuerzoNormalTotal(dovelas), p.m.EsfuerzoNormalTotal(dovelas));
        // Janbu's thrust heights go with its result, one per slice.
        if (código == MétodoDeJanbu) {
            ASSERT_TRUE(leído.m.AlturaAplicaciónEmpuje.Dimensionado());
            EXPECT_EQ(leído.m.AlturaAplicaciónEmpuje.UBound(), dovelas);
            EXPECT_EQ(leído.m.AlturaAplicaciónEmpuje(1), p.m.AlturaAplicaciónEmpuje(1));
        }
    }
}

// The parameters window opened by the preparation (the radius no longer spans the chord) and
// accepted with another radius and slice count; the command then ends without a result. The
// project keeps what the user accepted, is unsaved and must prepare its slices again; nothing
// else changed.
class ParámetrosAceptados : public Usuario {
public:
    std::optional<Module1> MostrarParámetrosDeCálculo(const Module1& candidato) override {
        Module1 c = candidato;
        TextosParámetrosCálculo t;
        MostrarParámetrosIniciales(c, t);
        t.TextoRadioCírculoFalla = "20";
        t.TextoNúmeroDovelas = "25";
        if (!AceptarParámetrosCálculo(c, t, *this)) return std::nullopt;
        aceptado = c;
        return c;
    }
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
        if (falta) throw std::bad_alloc();
        return {RespuestaIteración::Salir, r.alturas};
    }
    std::optional<Module1> aceptado;
    bool falta = false;  // the memory runs out in the thrust-height dialog instead
};

TEST(Ejecutor, LosParámetrosAceptadosEnMedioDeUnComandoSeQuedan) {
    for (const bool falta : {false, true}) {
        SCOPED_TRACE(falta ? "sin memoria" : "el usuario sale");
        Proyecto p = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
        p.m.MétodoDeCálculo = MétodoDeJanbu;
        p.m.RadioCírculoFalla = 1;  // shorter than half the chord
        p.m.DatosGuardados = Verdadero;
        const Proyecto antes = p;
        ParámetrosAceptados ui;
        ui.falta = falta;
        EXPECT_EQ(Ejecutar("janbu", p, ui), falta ? Desenlace::Fallido : Desenlace::Abandonado);
        ASSERT_TRUE(ui.aceptado.has_value());
        EXPECT_EQ(p.m.NúmeroDovelas, 25);
        EXPECT_GE(p.m.RadioCírculoFalla, 20);
        EXPECT_EQ(p.m.RadioCírculoFalla, ui.aceptado->RadioCírculoFalla);
        EXPECT_EQ(p.m.DatosGuardados, Falso);
        EXPECT_EQ(p.f.DovelasGeneradas, Falso);
        Module1 esperado = antes.m;
        CopiarParámetrosCálculo(*ui.aceptado, esperado);
        EXPECT_TRUE(p.m == esperado);
    }
}

// Factors of safety below a thousandth are no result in any command. The project stays as it
// was.
TEST(Ejecutor, UnFactorCasiNuloNoEsUnResultadoEnNingúnMétodo) {
    struct Caso {
        const char* nombre;
        const char* comando;
        std::string archivo;
        std::function<void(Module1&)> cambiar;
        const char* método;
    };
    const Caso casos[] = {
        // Nearly no strength (c = 0, φ = 0.01°) on a plane from the crest to the toe: the factor
        // of safety is tan φ / tan α = 0.000175 / 0.4; Janbu starts from 1e-12.
        {"janbu", "janbu", Datos("fredlund_krahn.cod"),
         [](Module1& m) {
             m.XFalla(1) = 140, m.YFalla(1) = 60, m.XFalla(2) = 40, m.YFalla(2) = 20;
             m.TipoUnión(1) = "L";
             m.Cohesión(1) = 0, m.Fricción(1) = 0.01;
             m.FSInicial = 1e-12;
         },
         "Janbu"},
        // The rock mass's strength from GSI 0, mi 1.0001 and σc 0.001 ton/m2: c ≈ 1e-5 ton/m2,
        // φ ≈ 0.0016°; the method starts from 1e-6.
        {"janbu para rocas", "janbu-roca", Ejemplo("talud_roca.cod"),
         [](Module1& m) {
             for (int k = 1; k <= m.NúmeroEstratos; ++k)
                 m.Parámetro_GSI(k) = 0, m.Parámetro_m_intacto(k) = 1.0001, m.CompresiónSimple(k) = 0.001;
             m.FSInicial = 1e-6;
         },
         "Janbu aplicado a rocas"},
        // A rock mass of almost no strength: m 0.0001 and σc 0.01 ton/m2 in place of 0.067 and
        // 3059.
        {"variacional para rocas", "variacional-roca", Datos("hammah_roca.cod"),
         [](Module1& m) {
             for (int k = 1; k <= m.NúmeroEstratos; ++k) m.Parámetro_m(k) = 1e-4, m.CompresiónSimple(k) = 0.01;
         },
         "Leshchinsky and Ching-Chuan Huang para rocas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Proyecto p = Abrir(c.archivo);
        p.m.MétodoDeCálculo = 0;
        c.cambiar(p.m);
        const Proyecto antes = p;
        Usuario ui;
        EXPECT_EQ(Ejecutar(c.comando, p, ui), Desenlace::Fallido);
        ASSERT_FALSE(ui.vistos.empty());
        EXPECT_EQ(ui.vistos.back(), mensajes::métodos::FactorMenorQueElMínimo(c.método));
        EXPECT_TRUE(p.m == antes.m);
        EXPECT_TRUE(p.f == antes.f);
    }
}

// After a rock calculation (principal stresses and their sums), an instantaneous Bishop or
// Janbu run produces no principal stresses: none of the rock run's remain.
TEST(Ejecutor, UnCálculoBorraLosResultadosQueNoProduce) {
    for (const Entero método : {MétodoDeBishop, MétodoDeJanbu}) {
        SCOPED_TRACE(método);
        Proyecto p = Abrir(Datos("hammah_roca.cod"));
        p.m.MétodoDeCálculo = 0;
        Usuario ui;
        ASSERT_EQ(Ejecutar("variacional-roca", p, ui), Desenlace::Resultado);
        ASSERT_TRUE(p.m.EsfuerzoPrincipalMayor.Dimensionado());
        ASSERT_NE(p.m.SumaEsfuerzosPrincipalesMenores, 0);
        p.m.MétodoDeCálculo = método;
        p.m.DefiniciónDeParámetrosInstantáneos = 1;
        ASSERT_EQ(Ejecutar("instantaneos", p, ui), Desenlace::Resultado);
        EXPECT_EQ(p.m.MétodoDeCálculo, método);
        EXPECT_FALSE(p.m.EsfuerzoPrincipalMayor.Dimensionado());
        EXPECT_FALSE(p.m.EsfuerzoPrincipalMenor.Dimensionado());
        EXPECT_EQ(p.m.SumaEsfuerzosPrincipalesMayores, 0);
        EXPECT_EQ(p.m.SumaEsfuerzosPrincipalesMenores, 0);
        EXPECT_FALSE(p.m.PrimerMultiplicador.Dimensionado());
        EXPECT_EQ(p.m.SumaMomentos, 0);
        EXPECT_TRUE(p.m.EsfuerzoNormalTotal.Dimensionado());
    }
}

// The memory runs out in a window shown in the middle of the command: the command ends with
// its message and the project as it was.
TEST(Ejecutor, SinMemoriaElComandoTerminaConSuMensajeYElProyectoComoEstaba) {
    class SinMemoria : public Usuario {
    public:
        RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración&) override { throw std::bad_alloc(); }
        RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje&) override { throw std::bad_alloc(); }
    };
    const std::pair<const char*, std::string> casos[] = {
        {"janbu", Datos("fredlund_krahn.cod")},
        {"variacional", Datos("fredlund_krahn.cod")},
        {"variacional-roca", Datos("hammah_roca.cod")},
        {"janbu-roca", Datos("hammah_roca.cod")},
    };
    for (const auto& [comando, archivo] : casos) {
        SCOPED_TRACE(comando);
        Proyecto p = Abrir(archivo);
        p.m.MétodoDeCálculo = 0;
        const Proyecto antes = p;
        SinMemoria ui;
        EXPECT_EQ(Ejecutar(comando, p, ui), Desenlace::Fallido);
        ASSERT_FALSE(ui.vistos.empty());
        EXPECT_EQ(ui.vistos.back(), mensajes::comandos::SinMemoria);
        EXPECT_TRUE(p.m == antes.m);
        EXPECT_TRUE(p.f == antes.f);
    }
}

}  // namespace
}  // namespace pendix
