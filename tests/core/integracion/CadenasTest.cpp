// Chains of work on one project while the program stays open: a first calculation, one thing
// the user does between calculations, and a second calculation answered every way it asks. The
// second calculation must end as it ends on the project saved and opened again just before it:
// the same end, factor of safety and last message, the same result windows (their texts and the
// values the anchors take from them), anchors and report. A second calculation without a result
// leaves the project data and the slice state as they were.
//
// Covered, for every project file of the examples and the test data:
// - setups made before any command: the method code as stored and 0 (the project a file with
//   that code gives); the instantaneous-parameter option as stored, 2 and 3, and 1 for rock; and,
//   for a project that holds no calculation, each option after a calculation by its method (and
//   by Janbu for rock), so that the first command may be the instantaneous one;
// - the first calculation: every command of the table, and Bishop searching the radius on a
//   single circle, answered by the default user (No to rapid drawdown, Yes to every other
//   question, the per-slice window accepted as shown, the iteration windows going on);
// - between the two: nothing; the calculation parameters accepted (with the method the second
//   calculation needs); 4 slices more and 4 fewer; a radius 2 m longer and 2 m shorter with the
//   search off; the water table 2 m down and 1 m up in the coordinate editor; stratum 1 changed
//   in its window; the user pore pressures all 0 or the wet ones halved; saved and opened again;
// - the second calculation: every command and the radius search (switched on in the calculation
//   parameters), over its whole answer tree: every distinct question Yes and No, and the first
//   showing of each iteration window going on, taken as the solution or left (later showings go
//   on; a question asked again gets the answer it got first).
// A state reached again before the same second calculation is not run again. No step inserts a
// stratum, so the stratum without characteristics that cannot be saved does not arise; the
// other decided cases are named where they apply.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "InteraccionFija.h"
#include "ProyectosGuardados.h"
#include "commands/AbrirGuardar.h"
#include "commands/Comandos.h"
#include "commands/ComandosVentana.h"
#include "commands/Editor.h"
#include "commands/Ejecutor.h"
#include "dialogs/ComandosProtegidos.h"
#include "dialogs/EstratosRoca.h"
#include "dialogs/EstratosSuelo.h"
#include "dialogs/Mensajes.h"
#include "dialogs/ParametrosCalculo.h"
#include "dialogs/PresionesUsuario.h"
#include "methods/Mensajes.h"
#include "project/Numeros.h"
#include "results/Anclajes.h"
#include "results/Informe.h"
#include "results/Resultados.h"
#include "slices/GeometriaFalla.h"
#include "slices/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

namespace msj = mensajes::métodos;
namespace dov = mensajes::dovelas;

// ---------------------------------------------------------------------------------------------
// The fields of the project data and of the slice state by name, to say which ones a run
// without a result changed.

template <class T>
using Campo = std::pair<const char*, bool (*)(const T&, const T&)>;
#define CAMPO(T, x) Campo<T>{#x, [](const T& a, const T& b) { return a.x == b.x; }}
#define M(x) CAMPO(Module1, x)
#define D(x) CAMPO(EstadoDovelas, x)

const Campo<Module1> camposModule1[] = {
    M(ProgresivaInicial), M(ProgresivaFinal), M(FechaProyecto), M(IngResponsable), M(Empresa),
    M(InformaciónProyectoDada), M(SueloRoca), M(MétodoDeCálculo), M(MultiplicadorLagrange1),
    M(MultiplicadorLagrange2), M(FSInicial), M(EsfuerzoInicialCresta), M(RadioCírculoFalla), M(VaríaElRadioSN),
    M(VaríaElRadio), M(NúmeroDovelas), M(AbscisaCentroCírculo), M(OrdenadaCentroCírculo), M(AbscisaCentroReferencia),
    M(OrdenadaCentroReferencia), M(CuerdaArco), M(CoeficienteSísmicoHorizontal), M(CoeficienteSísmicoVertical),
    M(ParámetrosInstantáneosSN), M(ParámetrosInstantáneos), M(DefiniciónDeParámetrosInstantáneos),
    M(ParámetrosInicialesDados), M(AbscisaPrimerPuntoGrieta), M(OrdenadaPrimerPuntoGrieta),
    M(AbscisaSegundoPuntoGrieta), M(OrdenadaSegundoPuntoGrieta), M(OrdenadaNivelFreáticoGrieta),
    M(AbscisaNivelFreáticoGrieta), M(EmpujeAguaGrieta), M(NúmeroPuntosTalud), M(XTalud), M(YTalud),
    M(NúmeroPuntosFalla), M(XFalla), M(YFalla), M(NúmeroPuntosFreático), M(XFreático), M(YFreático),
    M(NúmeroUniones), M(PuntoInicialUnión), M(PuntoFinalUnión), M(TipoUnión), M(UnionesDefinidas), M(NúmeroEstratos),
    M(NúmeroPuntosEstrato), M(XEstrato), M(YEstrato), M(NúmeroEstratosCaracterizados),
    M(CaracterísticasEstratosDadas), M(EstratoInsertado), M(DesplazarEstratoInsertado), M(PosiciónInsertarEstrato),
    M(Cohesión), M(Fricción), M(PesoUnitarioHúmedo), M(PesoUnitarioSaturado), M(TipoEstrato),
    M(ParámetroPresiónIntersticial), M(CoeficienteConsolidaciónVertical), M(TiempoDeConstrucción),
    M(Parámetro_m_intacto), M(Parámetro_GSI), M(Parámetro_m), M(Parámetro_s), M(CompresiónSimple),
    M(NúmeroEnsayosEstrato), M(Sigma1Laboratorio), M(Sigma3Laboratorio), M(DatosLaboratorioDados),
    M(ParámetrosRocaDeLaboratorio), M(NúmeroCargasUniformes), M(CargaUniformeXo), M(CargaUniformeYo),
    M(CargaUniformeXf), M(CargaUniformeYf), M(CargaUniformeQx), M(CargaUniformeQy), M(CargasUniformesDadas),
    M(NúmeroCargasPuntuales), M(CargaPuntualX), M(CargaPuntualY), M(CargaPuntualPx), M(CargaPuntualPy),
    M(CargasPuntualesDadas), M(NúmeroLíneasDovelas), M(AnchoDovela), M(AbscisaCentroDovela), M(OrdenadaTaludDovela),
    M(OrdenadaCentroDovela), M(PresiónPorosDovela), M(PesoUnitarioDovela), M(AlturaAguaSobreTalud),
    M(CohesiónDovela), M(FricciónDovela), M(TangenteFricciónDovela), M(Parámetro_mDovela), M(Parámetro_sDovela),
    M(Parámetro_aDovela), M(CompresiónSimpleDovela), M(AlturaAplicaciónEmpuje), M(EsfuerzoNormalTotal),
    M(EsfuerzoNormalEfectivo), M(EsfuerzoTangencialMovilizado), M(EsfuerzoPrincipalMayor), M(EsfuerzoPrincipalMenor),
    M(ExcesoConstrucciónDovela), M(ExistenPresionesDePoros), M(ParámetrosInstantáneosDisponibles), M(AlturasEmpujeDadas), M(NúmeroDeIteración),
    M(FactorDeSeguridad), M(PrimerMultiplicador), M(SegundoMultiplicador), M(SumaFuerzasHorizontales),
    M(SumaFuerzasVerticales), M(SumaMomentos), M(SumaEsfuerzosTangenciales), M(SumaEsfuerzosNormalesTotales),
    M(SumaEsfuerzosPrincipalesMayores), M(SumaEsfuerzosNormalesEfectivos), M(SumaEsfuerzosPrincipalesMenores),
    M(CálculoRealizado), M(CálculoRealizadoSN), M(FactorSeguridadConAnclaje), M(InclinaciónAnclajes),
    M(DiámetroAnclajes), M(EsfuerzoRoturaAnclaje), M(NúmeroGuayasObarras), M(SeparaciónAnclajesActivos),
    M(SeparaciónAnclajesPasivos), M(TipoDeGráfico), M(DatosGuardados),
};

const Campo<EstadoDovelas> camposDovelas[] = {
    D(OrdenadaPrimerPuntoFalla), D(OrdenadaÚltimoPuntoFalla), D(XFallaDiscretizada), D(YFallaDiscretizada),
    D(NúmeroPuntosFallaDiscretizada), D(NúmeroTramosDiscretizados), D(TipoTramoDiscretizado),
    D(NúmeroIntersecciones), D(XIntersección), D(EstratoIntersección), D(PendienteFallaIntersección),
    D(PendienteEstratoIntersección), D(RadioArco), D(XExtremoCírculo), D(AbscisaMáximaFalla), D(AbscisaMínimaFalla),
    D(AbscisasCambioEstrato), D(NúmeroAbscisasCambioEstrato), D(XBordeDovela), D(YFallaBordeDovela),
    D(OrdenadaEncontrada), D(YTerrenoBordeDovela), D(PendienteTerrenoDovela), D(YFreáticoBordeDovela),
    D(YFreáticoDovela), D(YEstratoDovela), D(PendienteBaseDovela), D(GradientePresiónPorosDovela),
    D(DesembalseRápido), D(AbscisaCentroPresiones), D(OrdenadaCentroPresiones), D(FactorSeguridadActual),
    D(FuerzaNormalDovela), D(ÁnguloBaseDovela), D(EsfuerzosUsuario), D(PrincipalesRoca), D(EstratosDeLasDovelas),
    {"banderas de preparación",
     [](const EstadoDovelas& a, const EstadoDovelas& b) {
         return a.InterseccionesCalculadas == b.InterseccionesCalculadas &&
                a.AbscisasCambioEstratoOrdenadas == b.AbscisasCambioEstratoOrdenadas &&
                a.DovelasGeneradas == b.DovelasGeneradas &&
                a.CotasTerrenoFreáticoCalculadas == b.CotasTerrenoFreáticoCalculadas &&
                a.PropiedadesBaseAsignadas == b.PropiedadesBaseAsignadas &&
                a.PresionesPorosEstimadas == b.PresionesPorosEstimadas;
     }},
};

#undef M
#undef D
#undef CAMPO

// ---------------------------------------------------------------------------------------------
// The user of the second calculation. Each distinct question is one decision (asked again, it
// gets the answer it got first), and so is the first showing of each iteration window (later
// showings go on). The run on the open project answers its first decisions by the path given
// and the rest by default; the run on the reopened project answers as the open run did, matched
// by question text, and the questions the open run never saw as the user would there.

const std::string VentanaProgreso = "[ventana de progreso]";
const std::string VentanaAlturas = "[ventana de alturas de empuje]";

struct Decisión {
    std::string clave;  // the question's text or the window's name
    int respuesta;      // question: 1 Yes, 0 No; window: 0 goes on, 1 is the solution, 2 leave
    int alternativas;
};

bool EsVentana(const std::string& clave) { return clave == VentanaProgreso || clave == VentanaAlturas; }

int Predeterminada(const std::string& clave) {
    if (EsVentana(clave)) return 0;
    return clave == msj::PreguntaDesembalseRápido ? 0 : 1;
}

RespuestaIteración ComoRespuesta(int r) {
    if (r == 1) return RespuestaIteración::EsLaSolución;
    return r == 2 ? RespuestaIteración::Salir : RespuestaIteración::Continuar;
}

// A short name for the answer path.
std::string Rótulo(const std::string& clave) {
    static const std::map<std::string, std::string> rótulos = {
        {msj::PreguntaDesembalseRápido, "Desembalse"},
        {msj::PreguntaRecalcular, "Recalcular"},
        {msj::PreguntaContinuarInstantáneos, "ContinuarInstantáneos"},
        {msj::PreguntaYaCalculóInstantáneos, "YaCalculóInstantáneos"},
        {msj::PreguntaReutilizarInstantáneos, "Reutilizar"},
        {msj::ContinuarLeshchinsky, "ContinuarLeshchinsky"},
        {msj::ContinuarBishop, "ContinuarBishop"},
        {msj::ContinuarJanbu, "ContinuarJanbu"},
        {msj::PreguntaEsfuerzoEfectivo, "EsfuerzoEfectivo"},
        {msj::PreguntaCondicionesDovela, "CondicionesDovela"},
        {msj::PreguntaUsarNuevasAlturas, "NuevasAlturas"},
        {msj::PreguntaAlturasDelPrograma, "AlturasDelPrograma"},
        {dov::PreguntaPrimeraVez, "PrimeraVez"},
        {dov::PreguntaPresionesExistentes, "PresionesExistentes"},
        {VentanaProgreso, "Progreso"},
        {VentanaAlturas, "Alturas"},
    };
    const auto r = rótulos.find(clave);
    return r != rótulos.end() ? r->second : "«" + clave.substr(0, 40) + "…»";
}

std::string Camino(const std::vector<Decisión>& decisiones) {
    std::string s;
    for (const Decisión& d : decisiones) {
        const char* respuesta = EsVentana(d.clave) ? (d.respuesta == 0   ? "sigue"
                                                      : d.respuesta == 1 ? "solución"
                                                                         : "sale")
                                                   : (d.respuesta ? "Sí" : "No");
        s += (s.empty() ? "" : " ") + Rótulo(d.clave) + "=" + respuesta;
    }
    return s.empty() ? "(sin preguntas)" : s;
}

class Usuario : public InteracciónFija {
public:
    // The run on the open project.
    explicit Usuario(std::vector<int> camino) : camino_(std::move(camino)) {}
    // The run on the reopened project, guided by the open run's decisions.
    Usuario(const std::vector<Decisión>& guía, Entero opción) : guía_(&guía), opción_(opción) {}

    void Mensaje(const std::string& texto, const std::string& título = "") override {
        mensajes.emplace_back(texto, título.empty() ? "Pendix" : título);
    }
    bool Pregunta(const std::string& texto, const std::string& = "",
                  BotónPredeterminado = BotónPredeterminado::Sí) override {
        return Decidir(texto, 2) == 1;
    }
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración&) override {
        return ComoRespuesta(Decidir(VentanaProgreso, 3));
    }
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
        return {ComoRespuesta(Decidir(VentanaAlturas, 3)), r.alturas};
    }

    bool Vio(const std::string& clave) const {
        return std::any_of(decisiones.begin(), decisiones.end(), [&](const Decisión& d) { return d.clave == clave; });
    }

    std::vector<Decisión> decisiones;
    std::vector<std::pair<std::string, std::string>> mensajes;  // message boxes: text, title

private:
    int Decidir(const std::string& clave, int alternativas) {
        for (const Decisión& d : decisiones)
            if (d.clave == clave) return EsVentana(clave) ? 0 : d.respuesta;
        const int r = guía_ ? Guiada(clave) : decisiones.size() < camino_.size() ? camino_[decisiones.size()]
                                                                                  : Predeterminada(clave);
        decisiones.push_back({clave, r, alternativas});
        return r;
    }
    int Guiada(const std::string& clave) const {
        for (const Decisión& d : *guía_)
            if (d.clave == clave) return d.respuesta;
        // The open run kept the pressures it holds.
        if (clave == dov::PreguntaPresionesExistentes) return 0;
        if (clave == msj::PreguntaYaCalculóInstantáneos) return 1;
        // The reopened project offers the parameters read from its file, the open one does not:
        // estimating (1, 2) is what the open run did; given on screen (3), they are those.
        if (clave == msj::PreguntaReutilizarInstantáneos) return opción_ == 3 ? 1 : 0;
        return Predeterminada(clave);
    }

    std::vector<int> camino_;
    const std::vector<Decisión>* guía_ = nullptr;
    Entero opción_ = 0;
};

// The user of the first calculation and of the windows between: the default answers, no record.
struct UsuarioPredeterminado : InteracciónFija {
    UsuarioPredeterminado() {
        responder = [](const std::string& texto, const std::string&) { return texto != msj::PreguntaDesembalseRápido; };
    }
};

// ---------------------------------------------------------------------------------------------
// The commands and what the user does between them.

struct Comando {
    const char* nombre;  // the row's, or "bishop" for the search
    bool búsqueda = false;
    const char* Rótulo() const { return búsqueda ? "bishop con búsqueda del radio" : nombre; }
};

const Comando comandos[] = {{"variacional"}, {"bishop"}, {"fellenius"}, {"janbu"}, {"variacional-roca"},
                            {"janbu-roca"}, {"instantaneos"}, {"bishop", true}};

// The method code the command needs in the calculation parameters (the instantaneous one
// computes by the project's).
std::optional<std::string> MétodoDe(const Comando& c) {
    const ComandoCálculo* fila = BuscarComando(c.nombre);
    if (fila->método == 0) return std::nullopt;
    return NúmeroATexto(fila->método);
}

Desenlace Ejecutar(const Comando& c, Proyecto& p, Interacción& ui) {
    return EjecutarComando(*BuscarComando(c.nombre), p.m, p.f, ui);
}

// The radius is searched on a single circle only.
bool Aplicable(const Comando& c, const Module1& m) { return !c.búsqueda || EsCírculoÚnico(m); }

// The calculation-parameters window, accepted after the edits.
bool AceptarParámetros(Proyecto& p, const std::function<void(TextosParámetrosCálculo&)>& editar) {
    struct Ventana : UsuarioPredeterminado {
        const std::function<void(TextosParámetrosCálculo&)>* editar = nullptr;
        std::optional<Module1> MostrarParámetrosDeCálculo(const Module1& candidato) override {
            Module1 copia = candidato;
            TextosParámetrosCálculo t;
            ActivarParámetrosCálculo(copia, t, *this);
            (*editar)(t);
            // An OK refused leaves the user nothing but Cancelar.
            if (!AceptarParámetrosCálculo(copia, t, *this)) return std::nullopt;
            return copia;
        }
    } ventana;
    ventana.editar = &editar;
    return ParámetrosDeCálculoIniciales(p.m, p.f, ventana);
}

// What a command needs in the calculation parameters: its method, and for the search the radius
// varied (a Bishop without it, the box answered).
void ParaElComando(const Comando& c, TextosParámetrosCálculo& t) {
    if (const std::optional<std::string> método = MétodoDe(c)) t.TextoMétodoDeCálculo = *método;
    if (c.búsqueda) t.TextoVaríaElRadio = "S";
    else if (t.TextoMétodoDeCálculo == "2" && t.TextoVaríaElRadio != "S" && t.TextoVaríaElRadio != "N")
        t.TextoVaríaElRadio = "N";
}

bool MoverFreático(Proyecto& p, double dy) {
    if (p.m.NúmeroPuntosFreático < 2) return false;
    UsuarioPredeterminado ui;
    CambiarCoordenadas(p.m, p.f, CoordenadasFreático);
    for (int i = 1; i <= p.f.NúmeroPuntosEditor; ++i) {
        SeleccionarFilaCoordenadas(p.f, {i});
        p.f.TextoY = NúmeroATexto(p.f.YEditor(i) + dy);
        if (!ModificarPunto(p.m, p.f, ui)) return false;
    }
    // Back to the slope list, which commits the water table.
    CambiarCoordenadas(p.m, p.f, CoordenadasTalud);
    return true;
}

// Stratum 1 in its window: half as cohesive again for soil, a GSI 5 higher (lower near 100)
// for rock with m and s computed from it.
bool CambiarEstrato(Proyecto& p) {
    UsuarioPredeterminado ui;
    if (p.m.SueloRoca == "R") {
        if (!PuedeMostrarEstratosRoca(p.m, ui)) return false;
        struct SinLaboratorio : UsuarioPredeterminado {
            bool Pregunta(const std::string& texto, const std::string& = "",
                          BotónPredeterminado = BotónPredeterminado::Sí) override {
                return texto != mensajes::diálogos::PreguntaLaboratorioDeNuevo &&
                       texto != mensajes::diálogos::PreguntaLaboratorioOtraVez;
            }
        } ventana;
        EstratosRoca e;
        e.Llenar(p.m);
        e.Preguntar(ventana);
        e.Seleccionar(1);
        const std::optional<double> gsi = e.Valores(1)[1];
        if (!gsi) return false;
        e.cajas[1] = NúmeroATexto(*gsi <= 95 ? *gsi + 5 : *gsi - 5);
        e.Modificar(ventana);
        return e.Aceptar(p.m, ventana);
    }
    if (!PuedeMostrarEstratosSuelo(p.m, ui)) return false;
    EstratosSuelo e;
    e.Activar(p.m);
    e.Seleccionar(1);
    const std::optional<double> c = e.Valores(1)[0];
    if (!c) return false;
    e.cajas[0] = NúmeroATexto(*c > 0 ? *c * 1.5 : 1.0);
    e.Modificar(ui);
    return e.Aceptar(p.m, ui);
}

// The user pore pressures: every row to the value given for what it holds. Rows of dry slices
// (no pressure) are left alone: a new preparation zeroes user pressures on dry slices, which the
// open project keeps while it keeps its slices (decided).
bool PresionesDelUsuario(Proyecto& p, const std::function<double(double)>& nueva) {
    UsuarioPredeterminado ui;
    if (!PuedeControlarPresionesDePoros(p.m, ui)) return false;
    PresionesUsuario d(p.m, ui);
    d.Activar();
    for (int i = 1; i <= static_cast<int>(d.Filas.size()); ++i) {
        const double u = p.m.PresiónPorosDovela.Dimensionado() && p.m.PresiónPorosDovela.UBound() >= i
                             ? p.m.PresiónPorosDovela(i)
                             : 0.0;
        if (u == 0) continue;
        d.SeleccionarFila(i);
        d.TextoPresiónDePoros = NúmeroATexto(nueva(u));
        d.Modificar();
    }
    d.Aceptar();
    return true;
}

struct Entre {
    const char* nombre;
    // Done for the second calculation given; false when the project does not allow it.
    std::function<bool(Proyecto&, const Comando&)> hacer;
    bool porParámetros = false;  // through the calculation-parameters window
};

std::vector<Entre> EntreCálculos() {
    auto parámetros = [](std::function<void(const Module1&, TextosParámetrosCálculo&)> editar) {
        return [editar](Proyecto& p, const Comando& c2) {
            return AceptarParámetros(p, [&](TextosParámetrosCálculo& t) {
                editar(p.m, t);
                ParaElComando(c2, t);
            });
        };
    };
    auto dovelas = [](double d) {
        return [d](const Module1& m, TextosParámetrosCálculo& t) {
            t.TextoNúmeroDovelas = NúmeroATexto(m.NúmeroDovelas + d);
        };
    };
    // A typed radius, the search switched off (a single circle only).
    auto radio = [](double d) {
        return [d](Proyecto& p, const Comando& c2) {
            if (!EsCírculoÚnico(p.m)) return false;
            return AceptarParámetros(p, [&](TextosParámetrosCálculo& t) {
                t.TextoRadioCírculoFalla = NúmeroATexto(p.m.RadioCírculoFalla + d);
                t.TextoVaríaElRadio = "N";
                ParaElComando(c2, t);
            });
        };
    };
    return {
        {"nada", [](Proyecto&, const Comando&) { return true; }},
        {"parámetros aceptados", parámetros([](const Module1&, TextosParámetrosCálculo&) {}), true},
        {"dovelas +4", parámetros(dovelas(4)), true},
        {"dovelas -4", parámetros(dovelas(-4)), true},
        {"radio +2 m sin búsqueda", radio(2), true},
        {"radio -2 m sin búsqueda", radio(-2), true},
        {"freático 2 m abajo", [](Proyecto& p, const Comando&) { return MoverFreático(p, -2); }},
        {"freático 1 m arriba", [](Proyecto& p, const Comando&) { return MoverFreático(p, 1); }},
        {"estrato 1 cambiado", [](Proyecto& p, const Comando&) { return CambiarEstrato(p); }},
        {"presiones del usuario 0",
         [](Proyecto& p, const Comando&) { return PresionesDelUsuario(p, [](double) { return 0.0; }); }},
        {"presiones del usuario a la mitad",
         [](Proyecto& p, const Comando&) { return PresionesDelUsuario(p, [](double u) { return u / 2; }); }},
        {"guardado y reabierto",
         [](Proyecto& p, const Comando&) {
             p = GuardadoYAbierto(p);
             return true;
         }},
    };
}

// ---------------------------------------------------------------------------------------------
// What the user sees after the second calculation.

struct VentanaVista {
    bool permitida = false;
    std::optional<ContenidoResultados> contenido;
    ValoresVentanaResultados valores;  // as the activation worked them out, for the anchors
    std::optional<TextosSeparación> anclajes;
    std::vector<std::pair<std::string, std::string>> mensajes;
};

// What the result windows, the anchors and the report show of a project.
struct VistaProyecto {
    VentanaVista ventanas[2];  // rock, soil
    Informe informe;
};

struct Vista {
    Desenlace fin = Desenlace::Fallido;
    double factor = 0;
    std::pair<std::string, std::string> último;  // the last message box
    const VistaProyecto* proyecto = nullptr;
};

const char* Nombre(Desenlace d) {
    switch (d) {
        case Desenlace::Resultado: return "Resultado";
        case Desenlace::Rechazado: return "Rechazado";
        case Desenlace::Abandonado: return "Abandonado";
        case Desenlace::Fallido: return "Fallido";
    }
    return "?";
}

struct Anotador : InteracciónFija {
    std::vector<std::pair<std::string, std::string>>* mensajes = nullptr;
    void Mensaje(const std::string& texto, const std::string& título = "") override {
        mensajes->emplace_back(texto, título.empty() ? "Pendix" : título);
    }
};

// The anchors' inputs, the same on both projects.
TextosAnclaje DatosDeAnclaje(double factor) {
    return {NúmeroATexto(factor + 0.5), "15", "1", "10000", "4"};
}

VistaProyecto VerProyecto(const Proyecto& p, double factorAnclajes) {
    VistaProyecto v;
    const MaterialResultados materiales[] = {MaterialResultados::Roca, MaterialResultados::Suelo};
    for (int k = 0; k < 2; ++k) {
        VentanaVista& w = v.ventanas[k];
        Anotador a;
        a.mensajes = &w.mensajes;
        w.permitida = PermitirResultados(p.m, materiales[k], a);
        if (!w.permitida) continue;
        w.contenido = ActivarResultados(p.m, materiales[k], w.valores, a);
        if (!w.contenido) continue;
        Module1 copia = p.m;
        w.anclajes = DiseñarAnclajes(copia, DatosDeAnclaje(factorAnclajes), w.valores, a);
    }
    v.informe = ConstruirInforme(p.m, p.f.TextoProyecto);
    return v;
}

// The views of the states one chain's runs leave, each worked out once: many answers leave the
// project as it was, or as another answer left it.
class Vistas {
public:
    const VistaProyecto& De(const Proyecto& p, double factorAnclajes) {
        for (const Entrada& e : entradas_)
            if (e.factor == factorAnclajes && e.m == p.m && e.texto == p.f.TextoProyecto) return e.vista;
        if (entradas_.size() == Máximo) entradas_.erase(entradas_.begin() + 1);  // the first is the state before
        entradas_.push_back({p.m, p.f.TextoProyecto, factorAnclajes, VerProyecto(p, factorAnclajes)});
        return entradas_.back().vista;
    }

private:
    static constexpr std::size_t Máximo = 8;
    struct Entrada {
        Module1 m;
        std::string texto;
        double factor;
        VistaProyecto vista;
    };
    std::deque<Entrada> entradas_;
};

Vista Ver(const Proyecto& p, Desenlace fin, const std::vector<std::pair<std::string, std::string>>& mensajes,
          double factorAnclajes, Vistas& vistas) {
    Vista v;
    v.fin = fin;
    if (fin == Desenlace::Resultado) v.factor = p.m.FactorDeSeguridad(p.m.NúmeroDeIteración);
    if (!mensajes.empty()) v.último = mensajes.back();
    v.proyecto = &vistas.De(p, factorAnclajes);
    return v;
}

void CompararContenido(const ContenidoResultados& a, const ContenidoResultados& b, const std::string& ventana,
                       std::vector<std::string>& dif) {
    const std::pair<const char*, std::string ContenidoResultados::*> textos[] = {
        {"Título", &ContenidoResultados::Título},
        {"PrimerMultiplicador", &ContenidoResultados::PrimerMultiplicador},
        {"SegundoMultiplicador", &ContenidoResultados::SegundoMultiplicador},
        {"FactorDeSeguridad", &ContenidoResultados::FactorDeSeguridad},
        {"SumaEsfuerzosNormalesTotales", &ContenidoResultados::SumaEsfuerzosNormalesTotales},
        {"SumaEsfuerzosNormalesEfectivos", &ContenidoResultados::SumaEsfuerzosNormalesEfectivos},
        {"SumaEsfuerzosTangenciales", &ContenidoResultados::SumaEsfuerzosTangenciales},
        {"SumaEsfuerzosPrincipalesMayores", &ContenidoResultados::SumaEsfuerzosPrincipalesMayores},
        {"SumaEsfuerzosPrincipalesMenores", &ContenidoResultados::SumaEsfuerzosPrincipalesMenores},
        {"SeparaciónAnclajesActivos", &ContenidoResultados::SeparaciónAnclajesActivos},
        {"SeparaciónAnclajesPasivos", &ContenidoResultados::SeparaciónAnclajesPasivos},
    };
    for (const auto& [nombre, texto] : textos)
        if (a.*texto != b.*texto)
            dif.push_back(ventana + " " + nombre + ": «" + a.*texto + "» / «" + b.*texto + "»");
    const std::pair<const char*, std::string TextosAnclaje::*> anclaje[] = {
        {"FactorSeguridadConAnclaje", &TextosAnclaje::FactorSeguridadConAnclaje},
        {"InclinaciónAnclajes", &TextosAnclaje::InclinaciónAnclajes},
        {"DiámetroAnclajes", &TextosAnclaje::DiámetroAnclajes},
        {"EsfuerzoRoturaAnclaje", &TextosAnclaje::EsfuerzoRoturaAnclaje},
        {"NúmeroGuayasObarras", &TextosAnclaje::NúmeroGuayasObarras},
    };
    for (const auto& [nombre, texto] : anclaje)
        if (a.Anclaje.*texto != b.Anclaje.*texto)
            dif.push_back(ventana + " " + nombre + ": «" + a.Anclaje.*texto + "» / «" + b.Anclaje.*texto + "»");
    if (a.Filas.size() != b.Filas.size()) {
        dif.push_back(ventana + " filas: " + std::to_string(a.Filas.size()) + " / " + std::to_string(b.Filas.size()));
        return;
    }
    for (std::size_t i = 0; i < a.Filas.size(); ++i) {
        if (a.Filas[i] == b.Filas[i]) continue;
        std::string fila;
        for (std::size_t k = 0; k < std::max(a.Filas[i].size(), b.Filas[i].size()); ++k) {
            const std::string x = k < a.Filas[i].size() ? a.Filas[i][k] : "-";
            const std::string y = k < b.Filas[i].size() ? b.Filas[i][k] : "-";
            if (x != y) fila += " col " + std::to_string(k + 1) + " «" + x + "»/«" + y + "»";
        }
        dif.push_back(ventana + " fila " + std::to_string(i + 1) + ":" + fila);
        return;  // the first row that differs says enough
    }
}

std::string Texto(const std::pair<std::string, std::string>& mensaje) {
    return "«" + mensaje.first + "» [" + mensaje.second + "]";
}

// The differences the user would see, open run first. Whether the project counts as saved is no
// part of it: opening a file leaves the project counted as not saved (decided).
std::vector<std::string> Diferencias(const Vista& a, const Vista& b) {
    std::vector<std::string> dif;
    if (a.fin != b.fin) dif.push_back(std::string("desenlace: ") + Nombre(a.fin) + " / " + Nombre(b.fin));
    if (a.fin == Desenlace::Resultado && b.fin == Desenlace::Resultado &&
        !(std::abs(a.factor - b.factor) <= 1e-9 * std::abs(b.factor))) {
        std::ostringstream s;
        s.precision(12);
        s << "factor de seguridad: " << a.factor << " / " << b.factor;
        dif.push_back(s.str());
    }
    if (a.último != b.último) dif.push_back("último mensaje: " + Texto(a.último) + " / " + Texto(b.último));
    const char* nombres[] = {"ventana de rocas", "ventana de suelos"};
    for (int k = 0; k < 2; ++k) {
        const VentanaVista &x = a.proyecto->ventanas[k], &y = b.proyecto->ventanas[k];
        const std::string n = nombres[k];
        if (x.permitida != y.permitida) {
            dif.push_back(n + (x.permitida ? ": se abre / no se abre" : ": no se abre / se abre"));
            continue;
        }
        if (x.contenido.has_value() != y.contenido.has_value()) {
            dif.push_back(n + (x.contenido ? ": con contenido / sin él" : ": sin contenido / con él"));
        } else if (x.contenido) {
            CompararContenido(*x.contenido, *y.contenido, n, dif);
        }
        const std::pair<const char*, std::optional<double> ValoresVentanaResultados::*> valores[] = {
            {"InclinaciónMediaTalud", &ValoresVentanaResultados::InclinaciónMediaTalud},
            {"InclinaciónMediaFalla", &ValoresVentanaResultados::InclinaciónMediaFalla},
            {"AlturaTalud", &ValoresVentanaResultados::AlturaTalud},
            {"FricciónMedia", &ValoresVentanaResultados::FricciónMedia},
            {"ÁnguloInicialArco", &ValoresVentanaResultados::ÁnguloInicialArco},
            {"ÁnguloFinalArco", &ValoresVentanaResultados::ÁnguloFinalArco},
        };
        for (const auto& [nombre, valor] : valores) {
            const std::optional<double> &u = x.valores.*valor, &w = y.valores.*valor;
            if (u.has_value() == w.has_value() && (!u || std::abs(*u - *w) <= 1e-9 * std::max(1.0, std::abs(*w))))
                continue;
            auto texto = [](const std::optional<double>& v) { return v ? NúmeroATexto(*v) : std::string("(ninguno)"); };
            dif.push_back(n + " " + nombre + ": " + texto(u) + " / " + texto(w));
        }
        if (x.mensajes != y.mensajes)
            dif.push_back(n + " mensajes: " + (x.mensajes.empty() ? "(ninguno)" : Texto(x.mensajes.back())) + " / " +
                          (y.mensajes.empty() ? "(ninguno)" : Texto(y.mensajes.back())));
        if (x.anclajes.has_value() != y.anclajes.has_value())
            dif.push_back(n + " anclajes: " + (x.anclajes ? "diseñados / rechazados" : "rechazados / diseñados"));
        else if (x.anclajes &&
                 (x.anclajes->Activos != y.anclajes->Activos || x.anclajes->Pasivos != y.anclajes->Pasivos))
            dif.push_back(n + " anclajes: «" + x.anclajes->Activos + "», «" + x.anclajes->Pasivos + "» / «" +
                          y.anclajes->Activos + "», «" + y.anclajes->Pasivos + "»");
    }
    // The report cell by cell, each page's cells by their place; the first few that differ.
    const auto& pa = a.proyecto->informe.páginas;
    const auto& pb = b.proyecto->informe.páginas;
    if (pa.size() != pb.size())
        dif.push_back("informe: " + std::to_string(pa.size()) + " / " + std::to_string(pb.size()) + " páginas");
    int celdas = 0;
    for (std::size_t i = 0; i < std::min(pa.size(), pb.size()) && celdas < 4; ++i) {
        if (pa[i].celdas == pb[i].celdas) continue;
        std::map<std::pair<int, int>, std::string> x, y;
        for (const CeldaInforme& c : pa[i].celdas) x[{c.línea, c.columna}] += c.texto;
        for (const CeldaInforme& c : pb[i].celdas) y[{c.línea, c.columna}] += c.texto;
        for (const auto& celda : x) y.try_emplace(celda.first);
        for (const auto& celda : y) x.try_emplace(celda.first);
        for (const auto& [lugar, texto] : x) {
            if (texto == y[lugar]) continue;
            if (++celdas > 4) break;
            dif.push_back("informe, página " + std::to_string(i + 1) + ", línea " + std::to_string(lugar.first) +
                          ", columna " + std::to_string(lugar.second) + ": «" + texto + "» / «" + y[lugar] + "»");
        }
        // Cells that differ only in their font are a difference too.
        if (celdas == 0) {
            dif.push_back("informe, página " + std::to_string(i + 1) + ": las mismas celdas, con otro formato");
            ++celdas;
        }
    }
    return dif;
}

// ---------------------------------------------------------------------------------------------
// The failures, named by chain. A chain's differences in what the user sees are of the class of
// the first of them (end, factor of safety, last message, windows, report, in that order); each
// field a run without a result changed is a class of its own. The first chain of each class is
// reported in full; the summary at the end counts every class by second command, by what came
// between and by first command, and names its first chain.

struct Cadena {
    std::string proyecto, ajuste, c1, entre, c2;
    std::string Nombre() const {
        return proyecto + " | " + ajuste + " | C1 " + c1 + " | B " + entre + " | C2 " + c2;
    }
};

class Registro {
public:
    void Anotar(const Cadena& c, const std::string& respuestas, const std::string& clase,
                const std::vector<std::string>& diferencias) {
        Clase& k = clases_[clase];
        ++k.veces;
        ++k.segundas[c.c2];
        ++k.entre[c.entre];
        ++k.primeras[c.c1.substr(0, c.c1.find(" ("))];
        if (k.veces > 1) return;
        k.ejemplo = c.Nombre() + "\n        respuestas: " + respuestas;
        std::string texto;
        for (const std::string& d : diferencias) texto += "\n    " + d;
        ADD_FAILURE() << "[" << clase << "]\n  " << c.Nombre() << "\n  respuestas: " << respuestas << texto;
    }
    // The summary of the classes, after the last chain.
    void Resumir(int cadenas, int corridas) const {
        if (clases_.empty()) return;
        auto cuentas = [](const std::map<std::string, int>& m) {
            std::string s;
            for (const auto& [n, v] : m) s += (s.empty() ? "" : ", ") + n + " " + std::to_string(v);
            return s;
        };
        std::string resumen;
        for (const auto& [clase, k] : clases_)
            resumen += "\n  " + std::to_string(k.veces) + " × [" + clase + "]\n      C2: " + cuentas(k.segundas) +
                       "\n      B: " + cuentas(k.entre) + "\n      C1: " + cuentas(k.primeras) +
                       "\n      primera: " + k.ejemplo;
        ADD_FAILURE() << clases_.size() << " clases de diferencia en " << cadenas << " cadenas (" << corridas
                      << " corridas); cada cuenta es de corridas del árbol de respuestas:" << resumen;
    }

private:
    struct Clase {
        int veces = 0;
        std::map<std::string, int> segundas, entre, primeras;
        std::string ejemplo;
    };
    std::map<std::string, Clase> clases_;
};

// A state reached before, before the same second calculation.
class Vistos {
public:
    bool Ya(const Proyecto& p, const Comando& c2) {
        const std::string clave = std::string(c2.Rótulo()) + "\n" + ContenidoArchivoProyecto(p.m, p.f);
        std::vector<Proyecto>& lista = vistos_[clave];
        for (const Proyecto& q : lista)
            if (q.m == p.m && q.f == p.f) return true;
        lista.push_back(p);
        return false;
    }

private:
    std::unordered_map<std::string, std::vector<Proyecto>> vistos_;
};

// ---------------------------------------------------------------------------------------------
// One second calculation on a state, over its answer tree.

// What a run without a result may leave changed, by decision: the passes Janbu made before the
// user left it at its thrust-height window, and the last circle of a radius search.
void PermitidoSinResultado(const Proyecto& después, const Usuario& ui, bool bishop, Proyecto& antes) {
    const bool salióDeJanbu = std::any_of(ui.decisiones.begin(), ui.decisiones.end(), [](const Decisión& d) {
        return d.clave == VentanaAlturas && d.respuesta == 2;
    });
    if (salióDeJanbu) {
        // Leaving Janbu at its thrust-height window keeps its passes.
        antes.m.NúmeroDeIteración = después.m.NúmeroDeIteración;
        antes.m.FactorDeSeguridad = después.m.FactorDeSeguridad;
        antes.m.DatosGuardados = después.m.DatosGuardados;
    }
    // Only Bishop's search keeps a circle of its own without a result.
    const bool círculoDeLaBúsqueda =
        bishop && (después.m.RadioCírculoFalla != antes.m.RadioCírculoFalla ||
                   después.m.AbscisaCentroCírculo != antes.m.AbscisaCentroCírculo ||
                   después.m.OrdenadaCentroCírculo != antes.m.OrdenadaCentroCírculo);
    if (círculoDeLaBúsqueda) {
        // The radius search goes on from its saved radius, and at its cap saves its last one: a
        // search without a result may leave its last circle, whose slices are to be cut again.
        for (double Module1::*x : {&Module1::RadioCírculoFalla, &Module1::AbscisaCentroCírculo,
                                   &Module1::OrdenadaCentroCírculo, &Module1::AbscisaCentroReferencia,
                                   &Module1::OrdenadaCentroReferencia})
            antes.m.*x = después.m.*x;
        antes.m.DatosGuardados = después.m.DatosGuardados;
        antes.f.RadioArco = después.f.RadioArco;
        OlvidarPreparación(antes.f);
    }
}

// The fields a run without a result changed, each its own class.
void CambiosSinResultado(const Proyecto& antes, const Proyecto& después, const Usuario& ui, const char* proyecto,
                         const Cadena& cadena, const std::string& respuestas, Registro& registro) {
    Proyecto permitido = antes;
    PermitidoSinResultado(después, ui, cadena.c2.rfind("bishop", 0) == 0, permitido);
    auto anotar = [&](const std::string& campo) {
        registro.Anotar(cadena, respuestas, "sin resultado cambió " + campo,
                        {std::string("el proyecto ") + proyecto + " sin resultado cambió " + campo});
    };
    bool nombrado = false;
    for (const auto& [nombre, igual] : camposModule1)
        if (!igual(permitido.m, después.m)) anotar(nombre), nombrado = true;
    for (const auto& [nombre, igual] : camposDovelas)
        if (!igual(permitido.f, después.f)) anotar(std::string("dovelas.") + nombre), nombrado = true;
    const EstadoDovelas &d0 = permitido.f, &d1 = después.f;
    if (!nombrado && !(permitido.m == después.m && d0 == d1)) anotar("un campo que la lista no nombra");
}

struct Segunda {
    const Proyecto& antes;
    const Proyecto& reabierto;
    const Comando& c2;
    Cadena cadena;
    Registro& registro;
    int corridas = 0;
    Vistas vistasAbierto, vistasReabierto;

    void Explorar(const std::vector<int>& camino) {
        Proyecto p = antes;
        Usuario ui(camino);
        const Desenlace fin = Ejecutar(c2, p, ui);
        Proyecto q = reabierto;
        Usuario guiado(ui.decisiones, q.m.DefiniciónDeParámetrosInstantáneos);
        const Desenlace finReabierto = Ejecutar(c2, q, guiado);
        corridas += 2;
        Comprobar(p, fin, ui, q, finReabierto, guiado);

        for (std::size_t i = camino.size(); i < ui.decisiones.size(); ++i) {
            for (int a = 0; a < ui.decisiones[i].alternativas; ++a) {
                if (a == ui.decisiones[i].respuesta) continue;
                std::vector<int> otro;
                for (std::size_t j = 0; j < i; ++j) otro.push_back(ui.decisiones[j].respuesta);
                otro.push_back(a);
                Explorar(otro);
            }
        }
    }

    // After an instantaneous run the open project does not offer to reuse its parameters, the
    // reopened one offers those read from its file (decided). A reopened run that took them
    // computes with the values held for the slices they were obtained on, which go back by slice
    // index (decided), or are refused for another number of slices; the open run, not offered
    // them, computes with the values of its own preparation. Where those differ, so may all the
    // rest.
    static bool TomóLoQueSóloAlReabiertoSeOfreció(const Usuario& ui, const Proyecto& p, const Usuario& guiado,
                                                          const Proyecto& q) {
        if (ui.Vio(msj::PreguntaYaCalculóInstantáneos)) return false;
        const auto tomó = std::find_if(guiado.decisiones.begin(), guiado.decisiones.end(), [](const Decisión& d) {
            return d.clave == msj::PreguntaReutilizarInstantáneos && d.respuesta == 1;
        });
        if (tomó == guiado.decisiones.end()) return false;
        if (!guiado.mensajes.empty() && guiado.mensajes.back().second == msj::TítuloParámetrosDeOtrasDovelas)
            return true;
        return !(p.m.NúmeroLíneasDovelas == q.m.NúmeroLíneasDovelas && p.m.CohesiónDovela == q.m.CohesiónDovela &&
                 p.m.FricciónDovela == q.m.FricciónDovela && p.m.PresiónPorosDovela == q.m.PresiónPorosDovela);
    }

    void Comprobar(const Proyecto& p, Desenlace fin, const Usuario& ui, const Proyecto& q, Desenlace finReabierto,
                   const Usuario& guiado) {
        std::string respuestas = Camino(ui.decisiones);
        const std::string respuestasReabierto = Camino(guiado.decisiones);
        if (respuestasReabierto != respuestas) respuestas += " | reabierto: " + respuestasReabierto;

        if (!TomóLoQueSóloAlReabiertoSeOfreció(ui, p, guiado, q)) {
            // What the reopened project says of the No to its offer is not the open run's to say.
            std::vector<std::pair<std::string, std::string>> mensajesReabierto = guiado.mensajes;
            if (guiado.Vio(msj::PreguntaYaCalculóInstantáneos) && !ui.Vio(msj::PreguntaYaCalculóInstantáneos))
                std::erase_if(mensajesReabierto,
                              [](const auto& m) { return m.first == msj::NuevosParámetrosInstantáneos; });
            const double factor =
                finReabierto == Desenlace::Resultado ? q.m.FactorDeSeguridad(q.m.NúmeroDeIteración) : 1.0;
            const std::vector<std::string> dif =
                Diferencias(Ver(p, fin, ui.mensajes, factor, vistasAbierto),
                            Ver(q, finReabierto, mensajesReabierto, factor, vistasReabierto));
            if (!dif.empty()) registro.Anotar(cadena, respuestas, dif.front().substr(0, dif.front().find(':')), dif);
        }
        if (fin != Desenlace::Resultado) CambiosSinResultado(antes, p, ui, "abierto", cadena, respuestas, registro);
        if (finReabierto != Desenlace::Resultado)
            CambiosSinResultado(reabierto, q, guiado, "reabierto", cadena, respuestas, registro);
    }
};

// ---------------------------------------------------------------------------------------------
// The setups and the whole table of chains for one project.

struct Ajuste {
    std::string nombre;
    Entero método, opción;
    // The command of a calculation made first, for a project that holds none, so that the first
    // command may be the instantaneous one.
    const char* calculadoPor = nullptr;
};

// The command of the project's method.
const char* ComandoDelMétodo(const Module1& m) {
    const bool roca = m.SueloRoca == "R";
    switch (m.MétodoDeCálculo) {
        case MétodoVariacional: return roca ? "variacional-roca" : "variacional";
        case MétodoDeFellenius: return "fellenius";
        case MétodoDeJanbu: return roca ? "janbu-roca" : "janbu";
        case MétodoDeBishop: return "bishop";
        default: return roca ? "variacional-roca" : "bishop";
    }
}

std::vector<Ajuste> Ajustes(const Module1& m) {
    std::vector<Entero> métodos{m.MétodoDeCálculo};
    if (m.MétodoDeCálculo != 0) métodos.push_back(0);
    std::vector<Entero> opciones{m.DefiniciónDeParámetrosInstantáneos};
    for (Entero o : {Entero{2}, Entero{3}, Entero{1}})
        if (o != m.DefiniciónDeParámetrosInstantáneos && (o != 1 || m.SueloRoca == "R")) opciones.push_back(o);
    std::vector<Ajuste> r;
    for (Entero mét : métodos)
        for (Entero o : opciones)
            r.push_back({"método " + std::to_string(mét) + (mét == m.MétodoDeCálculo ? " (guardado)" : "") +
                             ", opción " + std::to_string(o) +
                             (o == m.DefiniciónDeParámetrosInstantáneos ? " (guardada)" : ""),
                         mét, o});
    // For rock, by Janbu too: the instantaneous command computes by the soil command of the
    // method, and the variational one for soil ends without a result on these rock slopes.
    std::vector<const char*> antes{ComandoDelMétodo(m)};
    if (m.SueloRoca == "R" && antes.front() != std::string("janbu-roca")) antes.push_back("janbu-roca");
    if (!m.CálculoRealizado)
        for (const char* c : antes)
            for (Entero o : opciones)
                if (o != 0)
                    r.push_back({std::string("calculado antes por ") + c + ", opción " + std::to_string(o),
                                 m.MétodoDeCálculo, o, c});
    return r;
}

std::vector<std::string> ArchivosDeProyecto() {
    std::vector<std::string> archivos;
    for (const char* carpeta : {PENDIX_EXAMPLES, PENDIX_TEST_DATA})
        for (const auto& e : std::filesystem::directory_iterator(carpeta))
            if (e.path().extension() == ".cod") archivos.push_back(e.path().string());
    std::sort(archivos.begin(), archivos.end());
    return archivos;
}

class CorridasEncadenadas : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(CorridasEncadenadas, LaSegundaCorridaDaLoQueDaElProyectoGuardadoYReabierto) {
    const std::string archivo = GetParam();
    const std::string nombre = std::filesystem::path(archivo).stem().string();
    const Proyecto abierto = Abrir(archivo);
    const std::vector<Entre> entre = EntreCálculos();
    Registro registro;
    Vistos vistos;
    int cadenas = 0, corridas = 0;

    for (const Ajuste& ajuste : Ajustes(abierto.m)) {
        Proyecto inicio = abierto;
        inicio.m.DefiniciónDeParámetrosInstantáneos = ajuste.opción;
        if (ajuste.método != inicio.m.MétodoDeCálculo) {
            // No window gives the method 0: it is the project a file with that code gives.
            inicio.m.MétodoDeCálculo = ajuste.método;
            inicio = GuardadoYAbierto(inicio);
        }
        if (ajuste.calculadoPor) {
            const Comando antes{ajuste.calculadoPor};
            // The method chosen in the calculation parameters, when the project's is another.
            if (MétodoDe(antes) != NúmeroATexto(inicio.m.MétodoDeCálculo) &&
                !AceptarParámetros(inicio, [&](TextosParámetrosCálculo& t) { ParaElComando(antes, t); }))
                continue;
            UsuarioPredeterminado u;
            if (Ejecutar(antes, inicio, u) != Desenlace::Resultado) continue;
        }
        for (const Comando& c1 : comandos) {
            if (!Aplicable(c1, inicio.m)) continue;
            Proyecto tras1 = inicio;
            if (c1.búsqueda) {
                // Bishop's method with the radius varied: set as the project starts, or after a
                // calculation in the calculation parameters.
                if (!ajuste.calculadoPor) {
                    tras1.m.MétodoDeCálculo = MétodoDeBishop;
                    tras1.m.VaríaElRadio = Verdadero;
                    tras1.m.VaríaElRadioSN = "S";
                } else if (!AceptarParámetros(tras1, [&](TextosParámetrosCálculo& t) { ParaElComando(c1, t); })) {
                    continue;
                }
            }
            UsuarioPredeterminado u1;
            const Desenlace fin1 = Ejecutar(c1, tras1, u1);
            for (const Entre& b : entre) {
                for (const Comando& c2 : comandos) {
                    Proyecto antes = tras1;
                    if (!b.hacer(antes, c2)) continue;
                    if (!Aplicable(c2, antes.m)) continue;
                    // The search switched on in the calculation parameters.
                    if (c2.búsqueda && !b.porParámetros &&
                        !AceptarParámetros(antes, [&](TextosParámetrosCálculo& t) { ParaElComando(c2, t); }))
                        continue;
                    if (vistos.Ya(antes, c2)) continue;
                    ++cadenas;
                    const Proyecto reabierto = GuardadoYAbierto(antes);
                    Segunda s{antes, reabierto, c2,
                              {nombre, ajuste.nombre, std::string(c1.Rótulo()) + " (" + Nombre(fin1) + ")", b.nombre,
                               c2.Rótulo()},
                              registro, 0, {}, {}};
                    s.Explorar({});
                    corridas += s.corridas;
                }
            }
        }
    }
    registro.Resumir(cadenas, corridas);
    RecordProperty("cadenas", cadenas);
    RecordProperty("corridas", corridas);
}

INSTANTIATE_TEST_SUITE_P(Cadenas, CorridasEncadenadas, ::testing::ValuesIn(ArchivosDeProyecto()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             return std::filesystem::path(i.param).stem().string();
                         });
