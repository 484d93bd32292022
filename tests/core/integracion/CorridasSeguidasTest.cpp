// Runs that follow each other while the program stays open. A run must give what the same run
// gives on the project saved and opened again just before it (or on a copy that never got the
// earlier answer): whatever a radius search emptied for its trial circles, whatever the answers
// to the questions of earlier runs, the later run starts from what the project holds.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "InteraccionFija.h"
#include "ProyectosGuardados.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "methods/Mensajes.h"
#include "slices/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

namespace msj = mensajes::métodos;

// The calculation parameters accepted: what the preparation reads may have changed.
void Aceptar(Proyecto& p, const std::function<void(Module1&)>& cambiar = {}) {
    if (cambiar) cambiar(p.m);
    OlvidarPreparación(p.f);
}

// A user who answers No to the questions given (and to rapid drawdown), Yes to every other,
// gives every slice c and φ when the per-slice window opens, if told to, and keeps what it saw.
class Usuario : public prueba::UsuarioDelCálculo {
public:
    explicit Usuario(std::set<std::string> no = {}, std::optional<std::pair<double, double>> pantalla = {})
        : no_(std::move(no)), pantalla_(pantalla) {
        responder = [this](const std::string& texto, const std::string&) {
            return texto != msj::PreguntaDesembalseRápido && !no_.contains(texto);
        };
    }
    std::optional<std::vector<ParámetrosDovela>> MostrarCambioParámetros(const ResumenParámetrosDovelas& r) override {
        std::vector<ParámetrosDovela> filas = r.filas;
        if (pantalla_)
            for (ParámetrosDovela& d : filas) d.c = pantalla_->first, d.φ = pantalla_->second;
        return filas;
    }
    bool Vio(const std::string& texto) const {
        for (const std::string& v : vistos)
            if (v == texto) return true;
        return false;
    }

private:
    std::set<std::string> no_;
    std::optional<std::pair<double, double>> pantalla_;
};

struct Salida {
    Desenlace fin;
    double factor = 0;  // with a result
};

Salida Ejecutar(const char* comando, Proyecto& p, Usuario& ui) {
    const Desenlace fin = EjecutarComando(*BuscarComando(comando), p.m, p.f, ui);
    return {fin, fin == Desenlace::Resultado ? p.m.FactorDeSeguridad(p.m.NúmeroDeIteración) : 0.0};
}
Salida Ejecutar(const char* comando, Proyecto& p, std::set<std::string> no = {}) {
    Usuario ui(std::move(no));
    return Ejecutar(comando, p, ui);
}

void ConResultado(const char* comando, Proyecto& p, std::set<std::string> no = {}) {
    ASSERT_EQ(Ejecutar(comando, p, std::move(no)).fin, Desenlace::Resultado) << comando;
}

// Both give the same factor of safety, or both refuse.
void Iguales(const Salida& a, const Salida& oráculo) {
    EXPECT_EQ(a.fin, oráculo.fin);
    if (a.fin == Desenlace::Resultado && oráculo.fin == Desenlace::Resultado) {
        EXPECT_NEAR(a.factor, oráculo.factor, 1e-9 * oráculo.factor);
    }
}

void VariarElRadio(Module1& m, bool varía) {
    m.VaríaElRadio = ABandera(varía);
    m.VaríaElRadioSN = varía ? "S" : "N";
}

const std::string PrimeraVez = mensajes::dovelas::PreguntaPrimeraVez;
const std::string PresionesExistentes = mensajes::dovelas::PreguntaPresionesExistentes;

}  // namespace

// A radius search empties the pore pressures and the stresses of each trial circle, and a No
// to "Ya existen presión de poros…" keeps the pressures the project holds, which the search
// left for the circle it chose. A later calculation, or the chosen circle evaluated once more
// when it was the last one tried, keeps those, not the emptied ones. Nothing changed them by
// hand, so the factor is the one a Yes gives (pressures from the water table again), and the
// one the project saved and opened again gives.
TEST(CorridasSeguidas, TrasUnaBúsquedaUnNoALasPresionesLasConserva) {
    // The stratified circle: Fellenius, then Bishop searching the radius.
    auto estratificado = [] {
        Proyecto p = Abrir(Datos("bishop_estratificado_circulo.cod"));
        p.m.MétodoDeCálculo = MétodoDeFellenius;
        ConResultado("fellenius", p);
        Aceptar(p, [](Module1& m) {
            m.MétodoDeCálculo = MétodoDeBishop;
            VariarElRadio(m, true);
        });
        ConResultado("bishop", p);
        return p;
    };
    // The homogeneous circle, ten times its cohesion and 0.3 of its friction angle, with water:
    // Bishop on the given circle, then searching from it. The search ends on the last radius it
    // tries, the deepest circle whose centre is not below the chord's upper end.
    auto conAgua = [] {
        Proyecto p = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
        p.m.Cohesión(1) *= 10;
        p.m.Fricción(1) *= 0.3;
        p.m.NúmeroPuntosFreático = 4;
        p.m.XFreático.ReDim(4);
        p.m.YFreático.ReDim(4);
        const double x[] = {40, 25, 15, 0}, y[] = {19, 18, 10, 10};
        for (int i = 1; i <= 4; ++i) p.m.XFreático(i) = x[i - 1], p.m.YFreático(i) = y[i - 1];
        p.m.MétodoDeCálculo = MétodoDeBishop;
        VariarElRadio(p.m, false);
        ConResultado("bishop", p);
        VariarElRadio(p.m, true);
        return p;
    };
    struct Caso {
        const char* nombre;
        std::function<Proyecto()> antes;
        const char* comando;
        std::function<void(Module1&)> parámetros;  // accepted before the run, when given
    } casos[] = {
        {"Fellenius", estratificado, "fellenius", [](Module1& m) { m.MétodoDeCálculo = MétodoDeFellenius; }},
        {"Bishop", estratificado, "bishop",
         [](Module1& m) {
             m.MétodoDeCálculo = MétodoDeBishop;
             VariarElRadio(m, false);
         }},
        {"Janbu", estratificado, "janbu", [](Module1& m) { m.MétodoDeCálculo = MétodoDeJanbu; }},
        // The slices as the first Bishop run left them: the question is asked at once.
        {"Bishop buscando desde otro círculo", conAgua, "bishop", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Proyecto p = c.antes();
        if (c.parámetros) Aceptar(p, c.parámetros);
        Proyecto sí = p;
        Proyecto reabierto = GuardadoYAbierto(p);

        Usuario ui({PresionesExistentes});
        const Salida corrida = Ejecutar(c.comando, p, ui);
        ASSERT_EQ(corrida.fin, Desenlace::Resultado);
        // The program said the pressures exist, and the answer was to keep them.
        EXPECT_TRUE(ui.Vio(PresionesExistentes));
        Iguales(corrida, Ejecutar(c.comando, sí));
        Iguales(corrida, Ejecutar(c.comando, reabierto, {PresionesExistentes}));
    }
}

// The instantaneous estimate (options 1 and 2) starts from the stresses and the factor of safety
// of the last calculation of the slices it is made for, whatever came before it since the
// project was opened. The same run on the project saved and opened again just before it (which
// estimates anew: No to using the parameters it holds) gives the same factor, or refuses too.
// Without a last calculation of these slices the command refuses with its message, and the
// project is as it was.
TEST(CorridasSeguidas, LaEstimaciónParteDelÚltimoCálculoDeEstasDovelas) {
    const std::set<std::string> sinReutilizar{msj::PreguntaReutilizarInstantáneos};
    struct Caso {
        const char* nombre;
        std::function<Proyecto()> antes;  // the project as the run finds it
        std::set<std::string> no;         // the questions of the run answered No
        Desenlace fin;
        // The estimate gives back the strength of the last calculation: its factor of safety,
        // when the lines through its slices' points are its own strength line.
        bool suFactor = false;
    };
    // Bishop searching the radius, then parameters given on screen (c = 2.5, φ = 22° on every
    // slice), then estimated from that calculation: on one stratum the lines through neighbouring
    // slices' points are that strength line, and the factor is that calculation's.
    auto búsqueda = [] {
        Proyecto p = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
        VariarElRadio(p.m, true);
        p.m.DefiniciónDeParámetrosInstantáneos = 3;
        ConResultado("bishop", p);
        Usuario pantalla({}, std::pair{2.5, 22.0});
        EXPECT_EQ(Ejecutar("instantaneos", p, pantalla).fin, Desenlace::Resultado);
        Aceptar(p, [](Module1& m) { m.DefiniciónDeParámetrosInstantáneos = 2; });
        return p;
    };
    auto bishopEntrePuntos = [] {
        Proyecto p = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
        p.m.DefiniciónDeParámetrosInstantáneos = 2;
        ConResultado("bishop", p);
        return p;
    };
    // The rock variational method, then Bishop with parameters estimated between points, or on
    // the Hoek-Brown envelope from the rock calculation's principal stresses (option 1).
    auto instantáneoEnRoca = [](const std::string& archivo, Entero opción = 2) {
        Proyecto p = Abrir(archivo);
        p.m.DefiniciónDeParámetrosInstantáneos = opción;
        ConResultado("variacional-roca", p);
        p.m.MétodoDeCálculo = MétodoDeBishop;
        ConResultado("instantaneos", p);
        return p;
    };
    // Saved and opened again, the parameters it holds used (a result), then the calculation
    // parameters accepted.
    auto reutilizados = [&] {
        Proyecto p = GuardadoYAbierto(instantáneoEnRoca(Ejemplo("talud_roca.cod")));
        ConResultado("instantaneos", p);
        Aceptar(p);
        return p;
    };
    // The rock method on 20 slices, then 4 fewer.
    auto menosDovelas = [] {
        Proyecto p = Abrir(Ejemplo("talud_roca.cod"));
        p.m.DefiniciónDeParámetrosInstantáneos = 2;
        ConResultado("variacional-roca", p);
        Aceptar(p, [](Module1& m) {
            m.NúmeroDovelas -= 4;
            m.MétodoDeCálculo = MétodoDeBishop;
        });
        return p;
    };
    const Caso casos[] = {
        {"tras la búsqueda del radio", búsqueda, {}, Desenlace::Resultado, true},
        {"No a ¿Es primera vez…? tras un cálculo", bishopEntrePuntos, {PrimeraVez}, Desenlace::Resultado, true},
        {"No a ¿Es primera vez…? tras un cálculo instantáneo",
         [&] { return instantáneoEnRoca(Datos("hammah_roca.cod")); }, {PrimeraVez}, Desenlace::Resultado},
        {"parámetros aceptados tras reutilizar", reutilizados, {}, Desenlace::Resultado},
        // The principal stresses stay those of the rock calculation, in the file as well.
        {"en la envolvente tras un cálculo instantáneo", [&] { return instantáneoEnRoca(Ejemplo("talud_roca.cod"), 1); },
         {}, Desenlace::Resultado},
        {"menos dovelas", menosDovelas, {}, Desenlace::Rechazado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Proyecto p = c.antes();
        const Proyecto antes = p;
        Proyecto reabierto = GuardadoYAbierto(p);

        Usuario ui(c.no);
        const Salida corrida = Ejecutar("instantaneos", p, ui);
        EXPECT_EQ(corrida.fin, c.fin);
        Iguales(corrida, Ejecutar("instantaneos", reabierto, sinReutilizar));
        if (c.suFactor) {
            EXPECT_NEAR(corrida.factor, antes.m.FactorDeSeguridad(antes.m.NúmeroDeIteración), 1e-9);
        }
        if (c.fin != Desenlace::Resultado) {
            ASSERT_FALSE(ui.vistos.empty());
            EXPECT_EQ(ui.vistos.back(), msj::SinResultadosAnteriores);
            EXPECT_TRUE(p.m == antes.m);
        }
    }
}

// Reusing the per-slice parameters a project holds (Yes to "Ud. Desea calcular con los
// parámetros instantáneos que ya se tienen?") computes with them however the slices were
// prepared, and says so; the answer serves its own run, so a No afterwards estimates anew and
// says that alone. Parameters held for another number of slices cannot be used: the command
// says so and changes nothing. Each message the user sees is what the run then computes.
TEST(CorridasSeguidas, LosParámetrosQueSeTienenSeReutilizanSóloParaSusDovelas) {
    const std::set<std::string> sinReutilizar{msj::PreguntaReutilizarInstantáneos};
    // talud_roca.cod, the rock method, Bishop with parameters estimated between points, saved
    // and opened again: it holds per-slice parameters.
    auto guardado = [] {
        Proyecto p = Abrir(Ejemplo("talud_roca.cod"));
        p.m.DefiniciónDeParámetrosInstantáneos = 2;
        ConResultado("variacional-roca", p);
        p.m.MétodoDeCálculo = MétodoDeBishop;
        ConResultado("instantaneos", p);
        return GuardadoYAbierto(p);
    };
    {
        SCOPED_TRACE("Sí a ¿Es primera vez…? al reutilizar");
        Proyecto p = guardado();
        ConResultado("instantaneos", p, sinReutilizar);  // new parameters, with all slices prepared
        const Proyecto tenidos = p;
        Proyecto reabierto = GuardadoYAbierto(p);
        Usuario ui;
        const Salida corrida = Ejecutar("instantaneos", p, ui);
        ASSERT_EQ(corrida.fin, Desenlace::Resultado);
        EXPECT_TRUE(ui.Vio(PrimeraVez));
        EXPECT_TRUE(ui.Vio(msj::ParámetrosYaObtenidos));
        EXPECT_EQ(p.m.CohesiónDovela, tenidos.m.CohesiónDovela);
        EXPECT_EQ(p.m.FricciónDovela, tenidos.m.FricciónDovela);
        Iguales(corrida, Ejecutar("instantaneos", reabierto));
    }
    {
        SCOPED_TRACE("No tras un Sí abandonado");
        Proyecto p = guardado();
        Proyecto nunca = p;
        EXPECT_EQ(Ejecutar("instantaneos", p, {msj::ContinuarBishop}).fin, Desenlace::Abandonado);
        Usuario ui(sinReutilizar);
        const Salida corrida = Ejecutar("instantaneos", p, ui);
        EXPECT_TRUE(ui.Vio(msj::NuevosParámetrosInstantáneos));
        EXPECT_TRUE(ui.Vio(msj::EstimaráParámetros));
        EXPECT_FALSE(ui.Vio(msj::ParámetrosYaObtenidos));
        Iguales(corrida, Ejecutar("instantaneos", nunca, sinReutilizar));
    }

    // Parameters held for 25 slices (given on screen, or estimated on the Hoek-Brown envelope
    // for rock), the project opened again with 4 slices more.
    struct Caso {
        const char* nombre;
        const char* archivo;
        Entero opciónAntes, opción;
        const char* métodoAntes;
    } casos[] = {
        {"entre puntos", "talud_homogeneo_circulo.cod", 3, 2, "bishop"},
        {"por pantalla", "talud_homogeneo_circulo.cod", 3, 3, "bishop"},
        {"puntual en roca", "talud_roca.cod", 1, 1, "variacional-roca"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Proyecto p = Abrir(Ejemplo(c.archivo));
        p.m.DefiniciónDeParámetrosInstantáneos = c.opciónAntes;
        ConResultado(c.métodoAntes, p);
        p.m.MétodoDeCálculo = MétodoDeBishop;
        Usuario pantalla({}, std::pair{2.5, 22.0});
        ASSERT_EQ(Ejecutar("instantaneos", p, pantalla).fin, Desenlace::Resultado);
        const int tenidas = p.m.NúmeroLíneasDovelas - 1;
        p = GuardadoYAbierto(p);
        Aceptar(p, [&](Module1& m) {
            m.DefiniciónDeParámetrosInstantáneos = c.opción;
            m.NúmeroDovelas += 4;
        });
        const Proyecto antes = p;

        Usuario ui;
        EXPECT_EQ(Ejecutar("instantaneos", p, ui).fin, Desenlace::Rechazado);
        ASSERT_TRUE(ui.Vio(msj::PreguntaReutilizarInstantáneos));
        ASSERT_FALSE(ui.vistos.empty());
        EXPECT_EQ(ui.vistos.back(), msj::ParámetrosDeOtrasDovelas(tenidas, tenidas + 4));
        EXPECT_FALSE(ui.Vio(msj::ParámetrosYaObtenidos));
        EXPECT_FALSE(ui.Vio(msj::MensajeParámetrosTomados));
        EXPECT_TRUE(p.m == antes.m);
    }
}
