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
#include "commands/AbrirGuardar.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "commands/NuevoProyecto.h"
#include "methods/Mensajes.h"
#include "slices/Mensajes.h"

using namespace pendix;

namespace {

namespace msj = mensajes::métodos;

struct Proyecto {
    Module1 m;
    EstadoForm1 f;
};

std::string Datos(const char* nombre) { return std::string(PENDIX_TEST_DATA) + "/" + nombre; }
std::string Ejemplo(const char* nombre) { return std::string(PENDIX_EXAMPLES) + "/" + nombre; }

Proyecto Abrir(const std::string& archivo) {
    Proyecto p;
    prueba::UsuarioDelCálculo ui;
    NuevoProyecto(p.m, p.f);
    EXPECT_TRUE(LeerArchivoProyecto(p.m, p.f, archivo, ui)) << archivo;
    return p;
}

// The project saved and opened again, as the user would reopen it. The option of the
// instantaneous parameters travels in the file only in instantaneous mode: the user gives it
// again in the calculation parameters, which the reopened project has not prepared yet anyway.
Proyecto GuardadoYAbierto(const Proyecto& p) {
    Proyecto leído;
    NuevoProyecto(leído.m, leído.f);
    EXPECT_TRUE(LeerProyectoDeTexto(ContenidoArchivoProyecto(p.m, p.f), leído.m, leído.f));
    leído.m.DefiniciónDeParámetrosInstantáneos = p.m.DefiniciónDeParámetrosInstantáneos;
    return leído;
}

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
