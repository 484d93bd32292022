/*
 * Plays a scripted user. The Esperar methods queue Paso entries in order, each holding the Llamada
 * it expects and the answer or action to give. Every overridden window or box builds its own
 * Llamada and passes it to Siguiente, which records it, takes the front step and compares the two.
 * An empty script or a mismatch fails the test and yields nullptr, and each override then falls
 * back to a default (No, nothing, Salir). The destructor reports any steps still queued, so the
 * whole script must be consumed by the time the object goes.
 */
#include "InteraccionGuionada.h"

#include <gtest/gtest.h>


namespace pendix::prueba {

// Both the scripted steps and the incoming calls go through this mapping. A step scripted with ""
// therefore matches a call titled "" or "Pendix".
std::string InteracciónGuionada::Título(const std::string& título) {
    return título.empty() ? std::string("Pendix") : título;
}

// Each step still in the script is reported as its own failure. Call OlvidarPendientes first to
// stop early without failing.
InteracciónGuionada::~InteracciónGuionada() {
    for (const Paso& p : guion_)
        ADD_FAILURE() << "No llegó el paso del guion: " << p.esperada.tipo << " [" << p.esperada.título << "] "
                      << p.esperada.texto;
}

InteracciónGuionada& InteracciónGuionada::EsperarMensaje(std::string texto, std::string título) {
    guion_.push_back({.esperada = {"Mensaje", std::move(texto), Título(título)}});
    return *this;
}

InteracciónGuionada& InteracciónGuionada::EsperarPregunta(std::string texto, bool respuesta, std::string título) {
    guion_.push_back({.esperada = {"Pregunta", std::move(texto), Título(título)}, .respuesta = respuesta});
    return *this;
}

InteracciónGuionada& InteracciónGuionada::EsperarParámetrosDeCálculo(AcciónParámetros acción) {
    guion_.push_back({.esperada = {"ParámetrosDeCálculo", "", ""}, .acciónParámetros = std::move(acción)});
    return *this;
}

InteracciónGuionada& InteracciónGuionada::EsperarInsertarEstrato(int númeroEstratos, std::optional<int> posición) {
    // The stratum count is kept in the expected text, so a dialog opened for 4 strata fails
    // against a step scripted for 3.
    guion_.push_back({.esperada = {"InsertarEstrato", std::to_string(númeroEstratos), ""}, .posición = posición});
    return *this;
}

InteracciónGuionada& InteracciónGuionada::EsperarResultadosIteraciones(
    RespuestaIteración respuesta, std::function<void(const ResumenIteración&)> acción) {
    Paso p{.esperada = {"ResultadosIteraciones", "", ""}};
    p.respuestaIteración = respuesta;
    p.acciónIteración = std::move(acción);
    guion_.push_back(std::move(p));
    return *this;
}

InteracciónGuionada& InteracciónGuionada::EsperarChequeoEsfuerzos(AcciónChequeo acción) {
    Paso p{.esperada = {"ChequeoEsfuerzos", "", ""}};
    p.acciónChequeo = std::move(acción);
    guion_.push_back(std::move(p));
    return *this;
}

InteracciónGuionada& InteracciónGuionada::EsperarAlturasEmpuje(AcciónAlturas acción) {
    Paso p{.esperada = {"AlturasEmpuje", "", ""}};
    p.acciónAlturas = std::move(acción);
    guion_.push_back(std::move(p));
    return *this;
}

InteracciónGuionada& InteracciónGuionada::EsperarAjusteLaboratorio(AcciónLaboratorio acción) {
    Paso p{.esperada = {"AjusteLaboratorio", "", ""}};
    p.acciónLaboratorio = std::move(acción);
    guion_.push_back(std::move(p));
    return *this;
}

InteracciónGuionada& InteracciónGuionada::EsperarCambioParámetros(AcciónCambioParámetros acción) {
    Paso p{.esperada = {"CambioParámetros", "", ""}};
    p.acciónCambioParámetros = std::move(acción);
    guion_.push_back(std::move(p));
    return *this;
}

// Wraps the fixed answer in an action that returns the heights exactly as shown.
InteracciónGuionada& InteracciónGuionada::EsperarAlturasEmpuje(RespuestaIteración respuesta) {
    return EsperarAlturasEmpuje([respuesta](const ResumenAlturasEmpuje& r) {
        return RespuestaAlturasEmpuje{respuesta, r.alturas};
    });
}

// A closed step makes PreguntaCancelable return nothing. Pregunta instead fails the test and
// answers No.
InteracciónGuionada& InteracciónGuionada::EsperarPreguntaCerrada(std::string texto, std::string título) {
    Paso p{.esperada = {"Pregunta", std::move(texto), Título(título)}};
    p.cerrada = true;
    guion_.push_back(std::move(p));
    return *this;
}

// The call is recorded before any check, so Registro also holds unscripted and mismatched calls.
const InteracciónGuionada::Paso* InteracciónGuionada::Siguiente(const Llamada& llamada) {
    registro_.push_back(llamada);
    if (guion_.empty()) {
        ADD_FAILURE() << "Llamada inesperada: " << llamada.tipo << " [" << llamada.título << "] " << llamada.texto;
        return nullptr;
    }
    // The step is consumed even on a mismatch, so later calls are checked against the steps after
    // it. It lives in actual_ so the returned pointer stays valid until the next call.
    actual_ = std::move(guion_.front());
    guion_.pop_front();
    if (!(actual_.esperada == llamada)) {
        ADD_FAILURE() << "Se esperaba " << actual_.esperada.tipo << " [" << actual_.esperada.título << "] "
                      << actual_.esperada.texto << "\n     y llegó " << llamada.tipo << " [" << llamada.título
                      << "] " << llamada.texto;
        return nullptr;
    }
    return &actual_;
}

void InteracciónGuionada::Mensaje(const std::string& texto, const std::string& título) {
    Siguiente({"Mensaje", texto, Título(título)});
}

bool InteracciónGuionada::Pregunta(const std::string& texto, const std::string& título,
                                   BotónPredeterminado predeterminado) {
    // The default is stored before matching, so PredeterminadoDe sees unscripted questions too. A
    // later asking overwrites it.
    predeterminados_[texto] = predeterminado;
    const Paso* p = Siguiente({"Pregunta", texto, Título(título)});
    if (p != nullptr && p->cerrada) ADD_FAILURE() << "Esta pregunta no se puede cerrar sin responder: " << texto;
    // An unscripted or mismatched question is answered No.
    return p != nullptr && p->respuesta;
}

std::optional<bool> InteracciónGuionada::PreguntaCancelable(const std::string& texto, const std::string& título) {
    const Paso* p = Siguiente({"Pregunta", texto, Título(título)});
    if (p == nullptr || p->cerrada) return std::nullopt;
    return p->respuesta;
}

std::optional<Module1> InteracciónGuionada::MostrarParámetrosDeCálculo(const Module1& candidato) {
    const Paso* p = Siguiente({"ParámetrosDeCálculo", "", ""});
    // A step without an action is the user pressing Cancelar. The action is copied because it may
    // open further steps that overwrite actual_.
    if (p == nullptr || !p->acciónParámetros) return std::nullopt;
    const AcciónParámetros acción = p->acciónParámetros;
    return acción(candidato);
}

std::optional<int> InteracciónGuionada::MostrarInsertarEstrato(int númeroEstratos) {
    const Paso* p = Siguiente({"InsertarEstrato", std::to_string(númeroEstratos), ""});
    // Returns the scripted position, or nothing on a mismatch.
    return p != nullptr ? p->posición : std::nullopt;
}

RespuestaIteración InteracciónGuionada::MostrarResultadosIteraciones(const ResumenIteración& r) {
    const Paso* p = Siguiente({"ResultadosIteraciones", "", ""});
    // On a mismatch the iteration is stopped.
    if (p == nullptr) return RespuestaIteración::Salir;
    // Copies: the action may open further scripted steps, which replace the current one.
    const RespuestaIteración respuesta = p->respuestaIteración;
    const auto acción = p->acciónIteración;
    if (acción) acción(r);
    return respuesta;
}

RespuestaAlturasEmpuje InteracciónGuionada::MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) {
    const Paso* p = Siguiente({"AlturasEmpuje", "", ""});
    // A mismatch stops the pass but still hands back the heights shown. A step without an action
    // lets the pass go on with them.
    if (p == nullptr) return {RespuestaIteración::Salir, r.alturas};
    if (!p->acciónAlturas) return {RespuestaIteración::Continuar, r.alturas};
    const AcciónAlturas acción = p->acciónAlturas;  // the dialog's own messages replace the step
    return acción(r);
}

std::optional<std::vector<double>> InteracciónGuionada::MostrarChequeoEsfuerzos(const ResumenChequeo& r) {
    const Paso* p = Siguiente({"ChequeoEsfuerzos", "", ""});
    if (p == nullptr || !p->acciónChequeo) return std::nullopt;
    const AcciónChequeo acción = p->acciónChequeo;  // the dialog's own messages replace the step
    return acción(r);
}

std::optional<Module1> InteracciónGuionada::MostrarAjusteLaboratorio(const Module1& candidato) {
    const Paso* p = Siguiente({"AjusteLaboratorio", "", ""});
    if (p == nullptr || !p->acciónLaboratorio) return std::nullopt;
    const AcciónLaboratorio acción = p->acciónLaboratorio;  // the dialog's own messages replace the step
    return acción(candidato);
}

std::optional<std::vector<ParámetrosDovela>> InteracciónGuionada::MostrarCambioParámetros(
    const ResumenParámetrosDovelas& r) {
    const Paso* p = Siguiente({"CambioParámetros", "", ""});
    // A step without an action cancels. The action is copied for the same reason as in the other
    // dialogs.
    if (p == nullptr || !p->acciónCambioParámetros) return std::nullopt;
    const AcciónCambioParámetros acción = p->acciónCambioParámetros;
    return acción(r);
}

}  // namespace pendix::prueba
