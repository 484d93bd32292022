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
#include "InteraccionGuionada.h"
#include "commands/AbrirGuardar.h"
#include "commands/Comandos.h"
#include "commands/Mensajes.h"
#include "commands/NuevoProyecto.h"
#include "dialogs/ParametrosCalculo.h"
#include "methods/Mensajes.h"
#include "slices/Mensajes.h"

namespace pendix {
namespace {

using Usuario = prueba::UsuarioDelCálculo;
using prueba::InteracciónGuionada;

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

// Every row of the table, whatever their number, on a project whose method code is 0, saved and
// opened again: the same factor of safety and the code of the method that made it. A row that
// goes on as another (the instantaneous command) recalculates by the project's method (Bishop
// here), after a first Bishop run. Each row is found by its own name.
TEST(ComandosDeCálculo, CadaFilaGuardaSuFactorYSuCódigo) {
    ASSERT_FALSE(ComandosDeCálculo().empty());
    for (const ComandoCálculo& c : ComandosDeCálculo()) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(BuscarComando(c.nombre), &c);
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
// accepted with another radius and slice count; the command then ends without a result: the
// user leaves, the memory runs out or a fault of the program escapes. The project keeps what
// the user accepted, is unsaved and must prepare its slices again; nothing else changed but the
// passes Janbu keeps when the user leaves it. The fault goes on to the program's handler.
enum class FinDelComando { ElUsuarioSale, SinMemoria, FalloDelPrograma };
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
        if (fin == FinDelComando::SinMemoria) throw std::bad_alloc();
        if (fin == FinDelComando::FalloDelPrograma) throw ErrorDeArreglo("AlturaAplicaciónEmpuje: índice 0");
        iteración = r.NúmeroDeIteración;
        return {RespuestaIteración::Salir, r.alturas};
    }
    std::optional<Module1> aceptado;
    int iteración = 0;  // of the pass the user left at
    FinDelComando fin = FinDelComando::ElUsuarioSale;  // in the thrust-height dialog
};

TEST(Ejecutor, LosParámetrosAceptadosEnMedioDeUnComandoSeQuedan) {
    for (const FinDelComando fin :
         {FinDelComando::ElUsuarioSale, FinDelComando::SinMemoria, FinDelComando::FalloDelPrograma}) {
        SCOPED_TRACE(static_cast<int>(fin));
        const bool falta = fin != FinDelComando::ElUsuarioSale;
        Proyecto p = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
        p.m.MétodoDeCálculo = MétodoDeJanbu;
        p.m.RadioCírculoFalla = 1;  // shorter than half the chord
        p.m.DatosGuardados = Verdadero;
        const Proyecto antes = p;
        ParámetrosAceptados ui;
        ui.fin = fin;
        if (fin == FinDelComando::FalloDelPrograma)
            EXPECT_THROW(Ejecutar("janbu", p, ui), ErrorDeArreglo);
        else
            EXPECT_EQ(Ejecutar("janbu", p, ui), falta ? Desenlace::Fallido : Desenlace::Abandonado);
        ASSERT_TRUE(ui.aceptado.has_value());
        EXPECT_EQ(p.m.NúmeroDovelas, 25);
        EXPECT_GE(p.m.RadioCírculoFalla, 20);
        EXPECT_EQ(p.m.RadioCírculoFalla, ui.aceptado->RadioCírculoFalla);
        EXPECT_EQ(p.m.DatosGuardados, Falso);
        EXPECT_EQ(p.f.DovelasGeneradas, Falso);
        Module1 esperado = antes.m;
        CopiarParámetrosCálculo(*ui.aceptado, esperado);
        if (!falta) {
            EXPECT_EQ(p.m.NúmeroDeIteración, ui.iteración);
            esperado.NúmeroDeIteración = p.m.NúmeroDeIteración;
            esperado.FactorDeSeguridad = p.m.FactorDeSeguridad;
        }
        EXPECT_TRUE(p.m == esperado);
    }
}

// The answer to the rapid-drawdown question serves its own run. A command that ends without a
// result, after the question or before it, leaves the project and the slice state as they were
// (the slices keep the answer they were prepared with), and the project stays saved.
TEST(Ejecutor, LaRespuestaDelDesembalseNoQuedaCuandoElComandoTerminaSinResultado) {
    struct Caso {
        const char* comando;
        std::string archivo;
        bool antes;      // the answer the slices were prepared with
        bool respuesta;  // to the drawdown question
        const char* título;  // of the refusal
    };
    const Caso casos[] = {
        // Rock: Fellenius refuses it after the question.
        {"fellenius", Ejemplo("talud_roca.cod"), false, true, mensajes::métodos::TítuloNoEsSuelo},
        // The example's method is the variational one: Bishop refuses it after the question.
        {"bishop", Ejemplo("talud_roca.cod"), false, true, mensajes::métodos::TítuloNoEsElMétodo},
        // A No is an answer too.
        {"janbu", Ejemplo("talud_roca.cod"), true, false, mensajes::métodos::TítuloNoEsElMétodo},
        // Janbu for rock refuses a soil before it asks.
        {"janbu-roca", Datos("fredlund_krahn.cod"), true, false, mensajes::métodos::TítuloNoEsRoca},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        Proyecto p = Abrir(c.archivo);
        p.f.DesembalseRápido = c.antes ? Verdadero : Falso;
        p.m.DatosGuardados = Verdadero;
        const Proyecto antes = p;
        prueba::InteracciónFija ui;
        std::string título;
        ui.responder = [&c](const std::string& texto, const std::string&) {
            return texto == mensajes::métodos::PreguntaDesembalseRápido ? c.respuesta : true;
        };
        ui.anotar = [&título](const std::string&, const std::string& t) { título = t; };
        EXPECT_EQ(Ejecutar(c.comando, p, ui), Desenlace::Rechazado);
        EXPECT_EQ(título, c.título);
        EXPECT_TRUE(p.m == antes.m);
        EXPECT_TRUE(p.f == antes.f);
    }
}

// The instantaneous parameters on the Hoek-Brown envelope come from the principal stresses of
// the last rock calculation. An instantaneous Bishop run after the rock variational one shows
// no principal stresses of its own, but leaves the rock run's to an instantaneous Janbu run
// after it: the friction angle the envelope gives a slice depends only on its σ1, σ3 and rock
// mass, so both runs give every slice the same one, that of the closed form
// sin φ = (k − 1)/(k + 1), k = 1 + m·σc/(2·(σ1 − σ3)) (a = 0.5). Slices cut anew in another
// number (12 in place of 20) are not those of the last calculation, which there is then none of.
TEST(Ejecutor, LosEsfuerzosPrincipalesDelÚltimoCálculoEnRocaQuedanParaLosInstantáneos) {
    Proyecto p = Abrir(Ejemplo("talud_roca.cod"));
    p.m.DefiniciónDeParámetrosInstantáneos = 1;
    Usuario ui;
    ASSERT_EQ(Ejecutar("variacional-roca", p, ui), Desenlace::Resultado);
    const int n = p.m.NúmeroLíneasDovelas - 1;
    std::vector<double> φ(static_cast<std::size_t>(n) + 1);
    const double pi = 4 * std::atan(1.0);
    for (int i = 1; i <= n; ++i) {
        ASSERT_EQ(p.m.Parámetro_aDovela(i), 0.5);
        const double σ1 = p.m.EsfuerzoPrincipalMayor(i), σ3 = p.m.EsfuerzoPrincipalMenor(i);
        const double k = 1 + p.m.Parámetro_mDovela(i) * p.m.CompresiónSimpleDovela(i) / (2 * (σ1 - σ3));
        φ[static_cast<std::size_t>(i)] = std::asin((k - 1) / (k + 1)) * 180 / pi;
    }

    p.m.MétodoDeCálculo = MétodoDeBishop;
    ASSERT_EQ(Ejecutar("instantaneos", p, ui), Desenlace::Resultado);
    EXPECT_FALSE(p.m.EsfuerzoPrincipalMayor.Dimensionado());
    EXPECT_EQ(p.m.SumaEsfuerzosPrincipalesMenores, 0);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(p.m.FricciónDovela(i), φ[static_cast<std::size_t>(i)], 1e-9) << i;

    Proyecto otro = p;
    p.m.MétodoDeCálculo = MétodoDeJanbu;
    ASSERT_EQ(Ejecutar("instantaneos", p, ui), Desenlace::Resultado);
    ASSERT_EQ(p.m.NúmeroLíneasDovelas - 1, n);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(p.m.FricciónDovela(i), φ[static_cast<std::size_t>(i)], 1e-9) << i;

    otro.m.MétodoDeCálculo = MétodoDeJanbu;
    otro.m.NúmeroDovelas = 12;
    ui.vistos.clear();
    EXPECT_EQ(Ejecutar("instantaneos", otro, ui), Desenlace::Rechazado);
    ASSERT_FALSE(ui.vistos.empty());
    EXPECT_EQ(ui.vistos.back().rfind("No hay resultados de un cálculo anterior que correspondan a las dovelas actuales: "
                                      "el último cálculo se hizo con " + std::to_string(n) + " dovelas",
                                      0),
              0u)
        << ui.vistos.back();
}

// Leaving Janbu in its thrust-height window keeps the factors of safety of the passes made so
// far, the last one the window showed. The strata strength Janbu for rock derived from the rock
// mass served that run: the strata and the slices are as they were. The project is unsaved;
// nothing else changed.
TEST(Ejecutor, SalirDeJanbuDejaSóloLasPasadas) {
    class SaleEnLaPrimeraVentana : public Usuario {
    public:
        RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
            iteración = r.NúmeroDeIteración;
            actual = r.FsActual;
            return {RespuestaIteración::Salir, r.alturas};
        }
        int iteración = 0;
        double actual = 0;
    };
    for (const bool roca : {false, true}) {
        SCOPED_TRACE(roca ? "rocas" : "suelos");
        Proyecto p = Abrir(roca ? Ejemplo("talud_roca.cod") : Datos("fredlund_krahn.cod"));
        Usuario antesDe;
        // Slices prepared by an earlier calculation.
        ASSERT_EQ(Ejecutar(roca ? "variacional-roca" : "janbu", p, antesDe), Desenlace::Resultado);
        p.m.MétodoDeCálculo = 0;
        p.m.DatosGuardados = Verdadero;
        const Proyecto antes = p;
        SaleEnLaPrimeraVentana ui;
        EXPECT_EQ(Ejecutar(roca ? "janbu-roca" : "janbu", p, ui), Desenlace::Abandonado);
        ASSERT_GE(ui.iteración, 3);
        EXPECT_EQ(p.m.NúmeroDeIteración, ui.iteración);
        EXPECT_EQ(p.m.FactorDeSeguridad(ui.iteración), ui.actual);
        EXPECT_EQ(p.m.FactorDeSeguridad(1), p.m.FSInicial);
        EXPECT_EQ(p.m.DatosGuardados, Falso);
        Module1 esperado = antes.m;
        esperado.NúmeroDeIteración = p.m.NúmeroDeIteración;
        esperado.FactorDeSeguridad = p.m.FactorDeSeguridad;
        esperado.DatosGuardados = Falso;
        EXPECT_TRUE(p.m == esperado);
        EXPECT_TRUE(p.f == antes.f);
    }
}

// The instantaneous command switches the mode on before it runs the soil command of the
// method. When that command then ends without a result, the mode goes back: its file would
// otherwise say "S" and hold per-slice parameters no run obtained. The drawdown answer and the
// mark that the instantaneous command started the run served that run: the project and the
// slice state are as they were, and the project stays saved. A refusal of the instantaneous
// command's own checks changes nothing either.
TEST(Ejecutor, ElModoInstantáneoVuelveCuandoElComandoElegidoTerminaSinResultado) {
    namespace msj = mensajes::métodos;
    Proyecto p = Abrir(Datos("fredlund_krahn.cod"));
    p.m.MétodoDeCálculo = MétodoDeBishop;
    p.m.DefiniciónDeParámetrosInstantáneos = 2;
    {
        Usuario ui;
        ASSERT_EQ(Ejecutar("bishop", p, ui), Desenlace::Resultado);
    }
    p.m.DatosGuardados = Verdadero;
    const Proyecto antes = p;
    {
        InteracciónGuionada ui;
        ui.EsperarPregunta(msj::ContinuarBishop, true)
            .EsperarMensaje(msj::EstimaráParámetros)
            .EsperarPregunta(msj::PreguntaDesembalseRápido, true)
            .EsperarPregunta(msj::PreguntaRecalcular, true)
            .EsperarPregunta(msj::PreguntaContinuarInstantáneos, false);
        EXPECT_EQ(Ejecutar("instantaneos", p, ui), Desenlace::Abandonado);
    }
    EXPECT_TRUE(p.m == antes.m);
    EXPECT_TRUE(p.f == antes.f);

    // Refused at once: no calculation yet; and a calculated project without a method.
    for (const bool calculado : {false, true}) {
        SCOPED_TRACE(calculado ? "sin método" : "sin cálculo");
        Proyecto q = calculado ? antes : Abrir(Datos("fredlund_krahn.cod"));
        q.m.MétodoDeCálculo = 0;
        q.m.DefiniciónDeParámetrosInstantáneos = 2;
        q.m.DatosGuardados = Verdadero;
        const Proyecto sinCálculo = q;
        InteracciónGuionada ui;
        if (calculado)
            ui.EsperarMensaje(msj::SinMétodoDeCálculo, msj::TítuloSinMétodoDeCálculo);
        else
            ui.EsperarMensaje(msj::HagaElCálculo, msj::TítuloHagaElCálculo);
        EXPECT_EQ(Ejecutar("instantaneos", q, ui), Desenlace::Rechazado);
        EXPECT_TRUE(q.m == sinCálculo.m);
        EXPECT_TRUE(q.f == sinCálculo.f);
    }
}

// Factors of safety below a thousandth are no result in any command. The project and the slice
// state stay as they were.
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
        // Nothing stays, the strata strength Janbu for rock derived for the run included.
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
