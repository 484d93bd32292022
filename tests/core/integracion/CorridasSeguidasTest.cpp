// Runs that follow each other while the program stays open. A run must give what the same run
// gives on the project saved and opened again just before it (or on a copy that never got the
// earlier answer): whatever a radius search emptied for its trial circles, whatever the answers
// to the questions of earlier runs, the later run starts from what the project holds. A run
// without a result leaves the project and the slice state as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "InteraccionFija.h"
#include "ProyectosGuardados.h"
#include "commands/Comandos.h"
#include "commands/ComandosVentana.h"
#include "commands/Ejecutor.h"
#include "dialogs/EstratosSuelo.h"
#include "dialogs/ParametrosCalculo.h"
#include "dialogs/PresionesUsuario.h"
#include "methods/Mensajes.h"
#include "results/Anclajes.h"
#include "results/Graficos.h"
#include "results/Informe.h"
#include "results/Resultados.h"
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

// A user who answers No to the questions given (and to rapid drawdown, unless told otherwise),
// Yes to every other, gives every slice c and φ when the per-slice window opens, if told to,
// and keeps what it saw.
class Usuario : public prueba::UsuarioDelCálculo {
public:
    explicit Usuario(std::set<std::string> no = {}, std::optional<std::pair<double, double>> pantalla = {},
                     bool desembalse = false)
        : no_(std::move(no)), pantalla_(pantalla) {
        responder = [this, desembalse](const std::string& texto, const std::string&) {
            if (texto == msj::PreguntaDesembalseRápido) return desembalse;
            return !no_.contains(texto);
        };
    }
    std::optional<std::vector<ParámetrosDovela>> MostrarCambioParámetros(const ResumenParámetrosDovelas& r) override {
        std::vector<ParámetrosDovela> filas = r.filas;
        if (pantalla_)
            for (ParámetrosDovela& d : filas) d.c = pantalla_->first, d.φ = pantalla_->second;
        pantallas.push_back(filas);
        return filas;
    }
    // The calculation-parameters window, through its own rules: the boxes as it fills them,
    // changed by `parámetros`, then its OK.
    std::optional<Module1> MostrarParámetrosDeCálculo(const Module1& candidato) override {
        if (!parámetros) return std::nullopt;
        Module1 c = candidato;
        TextosParámetrosCálculo t;
        ActivarParámetrosCálculo(c, t, *this);
        parámetros(t);
        if (!AceptarParámetrosCálculo(c, t, *this)) return std::nullopt;
        return c;
    }
    bool Vio(const std::string& texto) const { return Veces(texto) > 0; }
    long Veces(const std::string& texto) const { return std::count(vistos.begin(), vistos.end(), texto); }

    std::function<void(TextosParámetrosCálculo&)> parámetros;
    std::vector<std::vector<ParámetrosDovela>> pantallas;  // the rows of each per-slice window, as accepted

private:
    std::set<std::string> no_;
    std::optional<std::pair<double, double>> pantalla_;
};

struct Salida {
    Desenlace fin;
    double factor = 0;  // with a result
    std::string último;  // the last message the user saw
};

Salida Ejecutar(const char* comando, Proyecto& p, Usuario& ui) {
    const Desenlace fin = EjecutarComando(*BuscarComando(comando), p.m, p.f, ui);
    return {fin, fin == Desenlace::Resultado ? p.m.FactorDeSeguridad(p.m.NúmeroDeIteración) : 0.0,
            ui.vistos.empty() ? std::string() : ui.vistos.back()};
}
Salida Ejecutar(const char* comando, Proyecto& p, std::set<std::string> no = {}) {
    Usuario ui(std::move(no));
    return Ejecutar(comando, p, ui);
}

void ConResultado(const char* comando, Proyecto& p, std::set<std::string> no = {}) {
    const Salida s = Ejecutar(comando, p, std::move(no));
    EXPECT_EQ(s.fin, Desenlace::Resultado) << comando << ": " << s.último;
}

// Both give the same factor of safety and show the same last message, or both end alike.
void Iguales(const Salida& a, const Salida& oráculo) {
    EXPECT_EQ(a.fin, oráculo.fin);
    EXPECT_EQ(a.último, oráculo.último);
    if (a.fin == Desenlace::Resultado && oráculo.fin == Desenlace::Resultado) {
        EXPECT_NEAR(a.factor, oráculo.factor, 1e-9 * oráculo.factor);
    }
}

// A run that ended without a result left the project and the slice state as they were.
void SinCambios(const Proyecto& antes, const Proyecto& después) {
    EXPECT_TRUE(después.m == antes.m);
    EXPECT_TRUE(static_cast<const EstadoDovelas&>(después.f) == static_cast<const EstadoDovelas&>(antes.f));
}

// The calculation parameters accepted in their window, with the boxes changed as given.
void Parámetros(Proyecto& p, std::function<void(TextosParámetrosCálculo&)> cambiar) {
    Usuario ui;
    ui.parámetros = std::move(cambiar);
    EXPECT_TRUE(ParámetrosDeCálculoIniciales(p.m, p.f, ui)) << (ui.vistos.empty() ? "" : ui.vistos.back());
}

void VariarElRadio(Module1& m, bool varía) {
    m.VaríaElRadio = ABandera(varía);
    m.VaríaElRadioSN = varía ? "S" : "N";
}

const std::string PrimeraVez = mensajes::dovelas::PreguntaPrimeraVez;
const std::string PresionesExistentes = mensajes::dovelas::PreguntaPresionesExistentes;

bool Empieza(const std::string& texto, const std::string& comienzo) { return texto.rfind(comienzo, 0) == 0; }

// The water table of talud_estratificado_freatico.cod as faults with construction excess and
// drawdown were found with: above the ground at the toe.
void FreáticoSobreElPie(Module1& m) {
    const double x[] = {50, 30, 12, 0}, y[] = {16, 14, 9, 9};
    m.NúmeroPuntosFreático = 4;
    m.XFreático.ReDim(4);
    m.YFreático.ReDim(4);
    for (int i = 1; i <= 4; ++i) m.XFreático(i) = x[i - 1], m.YFreático(i) = y[i - 1];
}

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
        EXPECT_EQ(corrida.fin, Desenlace::Resultado);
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
            EXPECT_TRUE(Empieza(corrida.último, "No hay resultados de un cálculo anterior que correspondan")) << corrida.último;
            SinCambios(antes, p);
        }
    }
}

// Reusing the per-slice parameters a project holds (Yes to "Ud. Desea calcular con los
// parámetros instantáneos que ya se tienen?") computes with them however the slices were
// prepared, and says so; the answer serves its own run, so a No afterwards estimates anew and
// says that alone. Parameters held for another number of slices count as none held: the
// command says so once and goes on as without them, asking for them on screen or estimating
// them anew, or refuses when that cannot be done, changing nothing. Each message the user sees
// is what the run then computes.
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
        EXPECT_EQ(corrida.fin, Desenlace::Resultado);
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
    // for rock), the project opened again with 4 slices more. Given on screen, the current
    // slices' are asked for, as the project never saved does; estimated, the last calculation
    // was of the 25 slices, and the command refuses with the ways out it names.
    struct Caso {
        const char* nombre;
        const char* archivo;
        Entero opciónAntes, opción;
        const char* métodoAntes;
        Desenlace fin;
    } casos[] = {
        {"entre puntos", "talud_homogeneo_circulo.cod", 3, 2, "bishop", Desenlace::Rechazado},
        {"por pantalla", "talud_homogeneo_circulo.cod", 3, 3, "bishop", Desenlace::Resultado},
        {"puntual en roca", "talud_roca.cod", 1, 1, "variacional-roca", Desenlace::Rechazado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Proyecto p = Abrir(Ejemplo(c.archivo));
        p.m.DefiniciónDeParámetrosInstantáneos = c.opciónAntes;
        ConResultado(c.métodoAntes, p);
        p.m.MétodoDeCálculo = MétodoDeBishop;
        Usuario pantalla({}, std::pair{2.5, 22.0});
        EXPECT_EQ(Ejecutar("instantaneos", p, pantalla).fin, Desenlace::Resultado);
        const int tenidas = p.m.NúmeroLíneasDovelas - 1;
        Aceptar(p, [&](Module1& m) {
            m.DefiniciónDeParámetrosInstantáneos = c.opción;
            m.NúmeroDovelas += 4;
        });
        Proyecto reabierto = GuardadoYAbierto(p);
        const Proyecto antes = reabierto;

        Usuario ui;
        const Salida corrida = Ejecutar("instantaneos", reabierto, ui);
        EXPECT_EQ(corrida.fin, c.fin);
        EXPECT_TRUE(ui.Vio(msj::PreguntaReutilizarInstantáneos));
        EXPECT_EQ(ui.Veces(msj::ParámetrosDeOtrasDovelas(tenidas, tenidas + 4, c.opción == 3)), 1);
        EXPECT_FALSE(ui.Vio(msj::ParámetrosYaObtenidos));
        EXPECT_FALSE(ui.Vio(msj::MensajeParámetrosTomados));
        if (c.fin == Desenlace::Resultado) {
            EXPECT_EQ(ui.pantallas.size(), 1u);
            if (!ui.pantallas.empty()) {
                EXPECT_EQ(ui.pantallas.back().size(), static_cast<std::size_t>(tenidas + 4));
            }
            // The project never saved asks for them on screen too, and computes the same.
            Iguales(corrida, Ejecutar("instantaneos", p));
        } else {
            EXPECT_TRUE(Empieza(corrida.último, msj::SinResultadosAnteriores(tenidas, tenidas + 4))) << corrida.último;
            SinCambios(antes, reabierto);
        }
    }
}

// After Bishop's radius search, the circle of a later calculation is placed from its own radius
// and points, as in the project saved and opened again: with a radius typed with the search off,
// and with the toe end of the circle moved 1 m (from (10, 10) to (9, 10)) in the coordinate
// editor, where the search's centre would miss it.
TEST(CorridasSeguidas, TrasLaBúsquedaCadaCírculoTieneSuPropioCentro) {
    struct Caso {
        const char* nombre;
        const char* radio;  // typed in the calculation parameters
        bool moverPie;
        Desenlace fin;
    } casos[] = {
        // That circle's arc leaves the ground, which both say.
        {"radio 25", "25", false, Desenlace::Fallido},
        {"pie movido", nullptr, true, Desenlace::Resultado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Proyecto p = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
        Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoVaríaElRadio = "S"; });
        ConResultado("bishop", p);
        Parámetros(p, [&c](TextosParámetrosCálculo& t) {
            t.TextoVaríaElRadio = "N";
            if (c.radio) t.TextoRadioCírculoFalla = c.radio;
        });
        if (c.moverPie) Aceptar(p, [](Module1& m) { m.XFalla(2) = 9; });
        Proyecto reabierto = GuardadoYAbierto(p);
        const Salida corrida = Ejecutar("bishop", p);
        EXPECT_EQ(corrida.fin, c.fin) << corrida.último;
        Iguales(corrida, Ejecutar("bishop", reabierto));
        // The circle computed passes through both ends of the failure surface.
        if (corrida.fin == Desenlace::Resultado) {
            const Module1& m = p.m;
            for (int k = 1; k <= 2; ++k)
                EXPECT_NEAR(std::hypot(m.AbscisaCentroCírculo - m.XFalla(k), m.OrdenadaCentroCírculo - m.YFalla(k)),
                            m.RadioCírculoFalla, 1e-9);
        }
    }
}

// The mark that the instantaneous-parameter command started a run is that run's: afterwards
// the method commands started from their menu items answer as in the project opened again
// (this project belongs to the instantaneous path), and change nothing.
TEST(CorridasSeguidas, TrasUnCálculoInstantáneoLosMétodosSonDeSuCamino) {
    for (const char* método : {"bishop", "janbu"}) {
        SCOPED_TRACE(método);
        Proyecto p = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
        Parámetros(p, [método](TextosParámetrosCálculo& t) {
            t.TextoDefiniciónDeParámetrosInstantáneos = "2";
            t.TextoMétodoDeCálculo = std::string(método) == "bishop" ? "2" : "4";
        });
        ConResultado(método, p);
        ConResultado("instantaneos", p);
        Proyecto reabierto = GuardadoYAbierto(p);
        const Proyecto antes = p;
        const Salida corrida = Ejecutar(método, p);
        EXPECT_EQ(corrida.fin, Desenlace::Rechazado);
        EXPECT_EQ(corrida.último, msj::MensajeNoEsElCamino);
        SinCambios(antes, p);
        Iguales(corrida, Ejecutar(método, reabierto));
    }
}

// Parameters given on screen for 25 slices, the slices then 29: the project never saved asks
// for the 29 on screen; the project opened again, told to use the parameters it holds, says
// once that they belong to other slices and asks for the 29 the same way, and computes the
// same. A No to using them ends the command as it always did, changing nothing.
TEST(CorridasSeguidas, LosParámetrosPorPantallaDeOtrasDovelasSePidenParaLasActuales) {
    Proyecto p = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
    Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoDefiniciónDeParámetrosInstantáneos = "3"; });
    ConResultado("bishop", p);
    Usuario pantalla({}, std::pair{2.5, 22.0});
    EXPECT_EQ(Ejecutar("instantaneos", p, pantalla).fin, Desenlace::Resultado);
    const int tenidas = p.m.NúmeroLíneasDovelas - 1;
    Parámetros(p, [&](TextosParámetrosCálculo& t) { t.TextoNúmeroDovelas = std::to_string(tenidas + 4); });
    Proyecto reabierto = GuardadoYAbierto(p);
    Proyecto reabiertoNo = reabierto;

    Usuario abierto;
    const Salida corrida = Ejecutar("instantaneos", p, abierto);
    EXPECT_EQ(corrida.fin, Desenlace::Resultado);
    Usuario ui;
    Iguales(corrida, Ejecutar("instantaneos", reabierto, ui));
    EXPECT_EQ(ui.Veces(msj::ParámetrosDeOtrasDovelas(tenidas, tenidas + 4, true)), 1);
    EXPECT_FALSE(ui.Vio(msj::MensajeParámetrosTomados));
    for (const Usuario* u : {&abierto, &ui}) {
        EXPECT_TRUE(u->Vio(msj::MensajePantallaCambioParámetros));
        EXPECT_EQ(u->pantallas.size(), 1u);
        if (!u->pantallas.empty()) {
            EXPECT_EQ(u->pantallas.back().size(), static_cast<std::size_t>(tenidas + 4));
        }
    }
    EXPECT_EQ(abierto.pantallas, ui.pantallas);

    const Proyecto antes = reabiertoNo;
    const Salida no = Ejecutar("instantaneos", reabiertoNo, {msj::PreguntaReutilizarInstantáneos});
    EXPECT_EQ(no.fin, Desenlace::Abandonado);
    EXPECT_EQ(no.último, msj::OpciónTresSinRecálculo);
    SinCambios(antes, reabiertoNo);
}

// The rock variational method, then Janbu with instantaneous parameters on the Hoek-Brown
// envelope (a combination the calculation-parameters window refuses, which a file may hold).
// Janbu's results have no principal stresses: the project opened again shows none in its rock
// result table, its report and its principal-stress graph either, and its next estimate on the
// envelope still starts from the rock calculation's.
TEST(CorridasSeguidas, ElProyectoReabiertoNoMuestraLosEsfuerzosPrincipalesDeOtroCálculo) {
    Proyecto p = Abrir(Ejemplo("talud_roca.cod"));
    Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoDefiniciónDeParámetrosInstantáneos = "1"; });
    ConResultado("variacional-roca", p);
    p.m.MétodoDeCálculo = MétodoDeJanbu;
    ConResultado("instantaneos", p);
    Proyecto reabierto = GuardadoYAbierto(p);

    EXPECT_FALSE(p.m.EsfuerzoPrincipalMayor.Dimensionado());
    EXPECT_EQ(FilasResultados(reabierto.m, MaterialResultados::Roca), FilasResultados(p.m, MaterialResultados::Roca));
    const Informe a = ConstruirInforme(p.m, p.f.TextoProyecto), b = ConstruirInforme(reabierto.m, reabierto.f.TextoProyecto);
    EXPECT_EQ(a.páginas.size(), b.páginas.size());
    for (std::size_t k = 0; k < std::min(a.páginas.size(), b.páginas.size()); ++k)
        EXPECT_EQ(a.páginas[k].celdas, b.páginas[k].celdas) << "página " << k + 1;
    for (int tipo = 1; tipo <= 9; ++tipo) {
        Usuario ua, ub;
        EXPECT_EQ(EscenaEsfuerzos(p.m, tipo, ua).has_value(), EscenaEsfuerzos(reabierto.m, tipo, ub).has_value()) << tipo;
        EXPECT_EQ(ua.vistos, ub.vistos) << tipo;
    }
    Iguales(Ejecutar("instantaneos", p), Ejecutar("instantaneos", reabierto, {msj::PreguntaReutilizarInstantáneos}));
}

// Parameters reused from a file keep their c and φ; the pore pressures are the preparation's, as
// the user answered its question: from the water table as it is now, 3 m lower than when they
// were saved, or those the project holds.
TEST(CorridasSeguidas, AlReutilizarLasPresionesSiguenLaRespuesta) {
    Proyecto p = Abrir(Ejemplo("talud_estratificado_freatico.cod"));
    Parámetros(p, [](TextosParámetrosCálculo& t) {
        t.TextoDefiniciónDeParámetrosInstantáneos = "2";
        t.TextoMétodoDeCálculo = "2";
    });
    ConResultado("bishop", p);
    ConResultado("instantaneos", p);
    Proyecto reabierto = GuardadoYAbierto(p);
    for (int i = 1; i <= reabierto.m.NúmeroPuntosFreático; ++i) reabierto.m.YFreático(i) -= 3;
    Aceptar(reabierto);
    for (const bool delFreático : {true, false}) {
        SCOPED_TRACE(delFreático ? "del nivel freático" : "las que tiene");
        Proyecto q = reabierto;
        Usuario ui(delFreático ? std::set<std::string>{} : std::set<std::string>{PresionesExistentes});
        EXPECT_EQ(Ejecutar("instantaneos", q, ui).fin, Desenlace::Resultado);
        EXPECT_TRUE(ui.Vio(msj::ParámetrosYaObtenidos));
        EXPECT_TRUE(ui.Vio(PresionesExistentes));
        EXPECT_EQ(q.m.CohesiónDovela, reabierto.m.CohesiónDovela);
        EXPECT_EQ(q.m.FricciónDovela, reabierto.m.FricciónDovela);
        const Module1& m = q.m;
        for (int i = 1; i <= m.NúmeroLíneasDovelas - 1; ++i) {
            // The water table's ordinate above the slice centre, on the segment that holds it.
            const double x = m.AbscisaCentroDovela(i);
            double yw = m.YFreático(m.NúmeroPuntosFreático);
            for (int k = 1; k < m.NúmeroPuntosFreático; ++k)
                if (m.XFreático(k) >= x && x >= m.XFreático(k + 1))
                    yw = m.YFreático(k) + (m.YFreático(k + 1) - m.YFreático(k)) * (x - m.XFreático(k)) /
                                              (m.XFreático(k + 1) - m.XFreático(k));
            const double delNivel = std::max(0.0, yw - m.OrdenadaCentroDovela(i));
            EXPECT_NEAR(m.PresiónPorosDovela(i), delFreático ? delNivel : (delNivel > 0 ? reabierto.m.PresiónPorosDovela(i) : 0), 1e-9)
                << "dovela " << i;
        }
    }
}

// A Janbu project gets thrust heights from a Janbu calculation or from the user. Bishop's
// result with the method then set to Janbu has none: its file writes a zero per slice, which
// opened again are no heights either, and Janbu sets them itself in both without asking.
TEST(CorridasSeguidas, LosCerosDelArchivoNoSonAlturasDeEmpuje) {
    Proyecto p = Abrir(Ejemplo("talud_estratificado_freatico.cod"));
    Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoMétodoDeCálculo = "2"; });
    ConResultado("bishop", p);
    Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoMétodoDeCálculo = "4"; });
    Proyecto reabierto = GuardadoYAbierto(p);
    EXPECT_EQ(reabierto.m.AlturasEmpujeDadas, Falso);
    Usuario a({msj::PreguntaAlturasDelPrograma}), b({msj::PreguntaAlturasDelPrograma});
    const Salida corrida = Ejecutar("janbu", p, a);
    EXPECT_EQ(corrida.fin, Desenlace::Resultado);
    Iguales(corrida, Ejecutar("janbu", reabierto, b));
    EXPECT_FALSE(a.Vio(msj::PreguntaAlturasDelPrograma));
    EXPECT_FALSE(b.Vio(msj::PreguntaAlturasDelPrograma));
    // Heights a Janbu calculation set are given, in the file as well.
    EXPECT_EQ(p.m.AlturasEmpujeDadas, Verdadero);
    EXPECT_EQ(GuardadoYAbierto(p).m.AlturasEmpujeDadas, Verdadero);
}

// Instantaneous parameters on the Hoek-Brown envelope need a rock calculation of the current
// slices. After the rock method on 20 slices and parameters given on screen on 24, there is
// none: the project never saved and the project opened again say so alike, naming a way that
// exists, and change nothing.
TEST(CorridasSeguidas, SinCálculoPorRocasDeEstasDovelasNoHayEnvolvente) {
    Proyecto p = Abrir(Ejemplo("talud_roca.cod"));
    Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoDefiniciónDeParámetrosInstantáneos = "3"; });
    ConResultado("variacional-roca", p);
    const int roca = p.m.NúmeroLíneasDovelas - 1;
    Parámetros(p, [&](TextosParámetrosCálculo& t) { t.TextoNúmeroDovelas = std::to_string(roca + 4); });
    Usuario pantalla({}, std::pair{2.5, 22.0});
    EXPECT_EQ(Ejecutar("instantaneos", p, pantalla).fin, Desenlace::Resultado);
    const int dovelas = p.m.NúmeroLíneasDovelas - 1;
    EXPECT_NE(dovelas, roca);
    Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoDefiniciónDeParámetrosInstantáneos = "1"; });
    Proyecto reabierto = GuardadoYAbierto(p);
    for (Proyecto* q : {&p, &reabierto}) {
        const Proyecto antes = *q;
        Usuario ui({msj::PreguntaReutilizarInstantáneos});
        const Salida corrida = Ejecutar("instantaneos", *q, ui);
        EXPECT_EQ(corrida.fin, Desenlace::Rechazado);
        EXPECT_EQ(corrida.último, msj::SinCálculoDeRocas(dovelas));
        SinCambios(antes, *q);
    }
}

// The circle a calculation used, placed from its radius, is known to the project opened again:
// its result window and anchor design give the same angles and spacings, and its report the
// same circle.
TEST(CorridasSeguidas, ElProyectoReabiertoConoceElCírculoDeSusResultados) {
    Proyecto p = Abrir(Ejemplo("talud_homogeneo_circulo.cod"));
    ConResultado("bishop", p);
    Proyecto reabierto = GuardadoYAbierto(p);
    EXPECT_EQ(reabierto.m.AbscisaCentroCírculo, p.m.AbscisaCentroCírculo);
    EXPECT_EQ(reabierto.m.OrdenadaCentroCírculo, p.m.OrdenadaCentroCírculo);
    for (int k = 1; k <= 2; ++k)
        EXPECT_NEAR(std::hypot(reabierto.m.AbscisaCentroCírculo - reabierto.m.XFalla(k),
                               reabierto.m.OrdenadaCentroCírculo - reabierto.m.YFalla(k)),
                    reabierto.m.RadioCírculoFalla, 1e-9);
    const TextosAnclaje anclaje{"2.0", "15", "1", "10000", "4"};
    std::optional<TextosSeparación> separaciones[2];
    std::optional<ContenidoResultados> ventanas[2];
    Proyecto* proyectos[2] = {&p, &reabierto};
    for (int k = 0; k < 2; ++k) {
        Usuario ui;
        ValoresVentanaResultados v;
        ventanas[k] = ActivarResultados(proyectos[k]->m, MaterialResultados::Suelo, v, ui);
        separaciones[k] = DiseñarAnclajes(proyectos[k]->m, anclaje, v, ui);
        EXPECT_TRUE(separaciones[k].has_value()) << (ui.vistos.empty() ? "" : ui.vistos.back());
    }
    ASSERT_TRUE(ventanas[0] && ventanas[1]);
    EXPECT_EQ(ventanas[0]->Filas, ventanas[1]->Filas);
    if (separaciones[0] && separaciones[1]) {
        EXPECT_EQ(separaciones[0]->Activos, separaciones[1]->Activos);
        EXPECT_EQ(separaciones[0]->Pasivos, separaciones[1]->Pasivos);
    }
    const Informe a = ConstruirInforme(p.m, p.f.TextoProyecto), b = ConstruirInforme(reabierto.m, reabierto.f.TextoProyecto);
    EXPECT_EQ(a.páginas.size(), b.páginas.size());
    for (std::size_t k = 0; k < std::min(a.páginas.size(), b.páginas.size()); ++k)
        EXPECT_EQ(a.páginas[k].celdas, b.páginas[k].celdas) << "página " << k + 1;
}

// Slices prepared for one answer to the rapid-drawdown question hold that answer's water. A
// run that answers otherwise prepares them again, even when told that nothing changed, as the
// project opened again does.
TEST(CorridasSeguidas, OtraRespuestaAlDesembalsePreparaOtraVezLasDovelas) {
    Proyecto p = Abrir(Ejemplo("talud_estratificado_freatico.cod"));
    FreáticoSobreElPie(p.m);
    Usuario conDesembalse({}, {}, true);
    EXPECT_EQ(Ejecutar("variacional", p, conDesembalse).fin, Desenlace::Resultado);
    Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoMétodoDeCálculo = "3"; });
    Usuario otraVez({}, {}, true);
    EXPECT_EQ(Ejecutar("fellenius", p, otraVez).fin, Desenlace::Resultado);
    Proyecto reabierto = GuardadoYAbierto(p);
    Proyecto sí = p;
    Usuario ui({PrimeraVez});
    const Salida corrida = Ejecutar("fellenius", p, ui);
    EXPECT_FALSE(ui.Vio(PrimeraVez));
    Iguales(corrida, Ejecutar("fellenius", reabierto));
    Iguales(corrida, Ejecutar("fellenius", sí));
}

// Stratum 1 a fill: the pore pressures hold its construction excess. A No to estimating them
// again keeps the part the water table gave and puts in the excess of the fill as it is now
// (its pore-pressure parameter doubled since, or the water standing on the slope counted
// otherwise under another drawdown answer): the factor a Yes gives, since nothing else
// changed, and the one of the project opened again.
TEST(CorridasSeguidas, ElExcesoDeConstrucciónQueTienenLasPresionesSobreviveAlArchivo) {
    auto relleno = [] {
        Proyecto p = Abrir(Ejemplo("talud_estratificado_freatico.cod"));
        FreáticoSobreElPie(p.m);
        p.m.TipoEstrato(1) = 1;
        p.m.ParámetroPresiónIntersticial(1) = 0.35;
        p.m.CoeficienteConsolidaciónVertical(1) = 0.0012;
        p.m.TiempoDeConstrucción(1) = 6;
        Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoMétodoDeCálculo = "3"; });
        return p;
    };
    struct Caso {
        const char* nombre;
        bool desembalseAntes, desembalse;
        bool cambiarB;
    } casos[] = {
        {"B cambiado en su ventana", false, false, true},
        {"otra respuesta al desembalse", true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Proyecto p = relleno();
        Usuario antes({}, {}, c.desembalseAntes);
        EXPECT_EQ(Ejecutar("fellenius", p, antes).fin, Desenlace::Resultado);
        EXPECT_TRUE(p.m.ExcesoConstrucciónDovela.Dimensionado());
        if (c.cambiarB) {
            EstratosSuelo ventana;
            ventana.Activar(p.m);
            ventana.Seleccionar(1);
            ventana.cajas[5] = "0.70";
            Usuario ui;
            ventana.Modificar(ui);
            EXPECT_TRUE(ventana.Aceptar(p.m, ui));
            EXPECT_EQ(p.m.ParámetroPresiónIntersticial(1), 0.70);
        }
        Proyecto reabierto = GuardadoYAbierto(p);
        Proyecto sí = p;
        Usuario ui({PresionesExistentes}, {}, c.desembalse);
        const Salida corrida = Ejecutar("fellenius", p, ui);
        EXPECT_EQ(corrida.fin, Desenlace::Resultado);
        EXPECT_TRUE(ui.Vio(PresionesExistentes));
        Usuario deNuevo({PresionesExistentes}, {}, c.desembalse), estimadas({}, {}, c.desembalse);
        Iguales(corrida, Ejecutar("fellenius", reabierto, deNuevo));
        Iguales(corrida, Ejecutar("fellenius", sí, estimadas));
    }
}

// Pore pressures the user gave, all zero, are pressures the user gave: the project opened again
// asks whether to keep them as the project never saved does, and a No keeps them in both.
TEST(CorridasSeguidas, LasPresionesDelUsuarioEnCeroSobrevivenAlArchivo) {
    Proyecto p = Abrir(Ejemplo("talud_estratificado_freatico.cod"));
    Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoMétodoDeCálculo = "3"; });
    ConResultado("fellenius", p);
    ConResultado("fellenius", p);
    {
        Usuario ui;
        PresionesUsuario ventana(p.m, ui);
        ventana.Activar();
        for (int i = 1; i <= static_cast<int>(ventana.Filas.size()); ++i) {
            ventana.SeleccionarFila(i);
            ventana.TextoPresiónDePoros = "0";
            ventana.Modificar();
        }
        ventana.Aceptar();
    }
    Proyecto reabierto = GuardadoYAbierto(p);
    Usuario a({PresionesExistentes}), b({PresionesExistentes});
    const Salida corrida = Ejecutar("fellenius", p, a);
    Iguales(corrida, Ejecutar("fellenius", reabierto, b));
    EXPECT_TRUE(a.Vio(PresionesExistentes));
    EXPECT_TRUE(b.Vio(PresionesExistentes));
    for (int i = 1; i <= reabierto.m.NúmeroLíneasDovelas - 1; ++i) EXPECT_EQ(reabierto.m.PresiónPorosDovela(i), 0) << i;
}

// Janbu for rock gives the rock strata the strength it derives from the rock mass,
// c = σc·0.013·e^(0.026·GSI) and φ = 0.424·GSI − 0.0016·GSI² + 16·ln mi. The project opened
// again holds it too: the per-slice window of parameters given on screen shows the same rows,
// and the run computes the same.
TEST(CorridasSeguidas, LaResistenciaQueDerivaJanbuParaRocasSobreviveAlArchivo) {
    Proyecto p = Abrir(Ejemplo("talud_roca.cod"));
    Parámetros(p, [](TextosParámetrosCálculo& t) { t.TextoMétodoDeCálculo = "4"; });
    ConResultado("janbu-roca", p);
    for (int j = 1; j <= p.m.NúmeroEstratos; ++j) {
        const double gsi = p.m.Parámetro_GSI(j);
        EXPECT_NEAR(p.m.Cohesión(j), p.m.CompresiónSimple(j) * 0.013 * std::exp(0.026 * gsi), 1e-9);
        EXPECT_NEAR(p.m.Fricción(j), 0.424 * gsi - 0.0016 * gsi * gsi + 16 * std::log(p.m.Parámetro_m_intacto(j)), 1e-9);
    }
    Parámetros(p, [](TextosParámetrosCálculo& t) {
        t.TextoMétodoDeCálculo = "2";
        t.TextoDefiniciónDeParámetrosInstantáneos = "3";
    });
    Proyecto reabierto = GuardadoYAbierto(p);
    EXPECT_EQ(reabierto.m.Cohesión, p.m.Cohesión);
    EXPECT_EQ(reabierto.m.Fricción, p.m.Fricción);
    Usuario a, b;
    const Salida corrida = Ejecutar("instantaneos", p, a);
    EXPECT_EQ(corrida.fin, Desenlace::Resultado);
    Iguales(corrida, Ejecutar("instantaneos", reabierto, b));
    EXPECT_EQ(a.pantallas, b.pantallas);
}
