#pragma once
// A scripted user for tests: every message box, question and window the core opens must be
// the next one in the script, with the same text and title, or the test fails. Every call is
// recorded, scripted or not.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "project/Interaccion.h"

namespace pendix::prueba {

struct Llamada {
    std::string tipo;  // "Mensaje", "Pregunta" or the window's name
    std::string texto;
    std::string título;
    friend bool operator==(const Llamada&, const Llamada&) = default;
};

class InteracciónGuionada : public Interacción {
public:
    InteracciónGuionada() = default;
    InteracciónGuionada(const InteracciónGuionada&) = delete;
    InteracciónGuionada& operator=(const InteracciónGuionada&) = delete;
    // Fails the test when scripted steps were never reached.
    ~InteracciónGuionada() override;

    // Script. An empty title stands for the application title, as in the program.
    InteracciónGuionada& EsperarMensaje(std::string texto, std::string título = "");
    InteracciónGuionada& EsperarPregunta(std::string texto, bool respuesta, std::string título = "");
    // The calculation-parameters window on a candidate copy of the data; the action plays the
    // user's part: the copy with the accepted parameters, or nothing for Cancelar (without one).
    using AcciónParámetros = std::function<std::optional<Module1>(const Module1&)>;
    InteracciónGuionada& EsperarParámetrosDeCálculo(AcciónParámetros acción = {});
    // The stratum-insertion dialog, opened for that many strata; nothing = cancelled or closed.
    InteracciónGuionada& EsperarInsertarEstrato(int númeroEstratos, std::optional<int> posición);
    // The progress window of the variational methods and the user's answer; the action runs
    // while the window is shown and sees what it shows.
    InteracciónGuionada& EsperarResultadosIteraciones(RespuestaIteración respuesta,
                                                      std::function<void(const ResumenIteración&)> acción = {});
    // The stress-check dialog; the action sees what it shows and plays the user's part
    // (without one, the user leaves without corrections).
    using AcciónChequeo = std::function<std::optional<std::vector<double>>(const ResumenChequeo&)>;
    InteracciónGuionada& EsperarChequeoEsfuerzos(AcciónChequeo acción = {});
    // The thrust-height dialog of the Janbu methods; the action sees what it shows and plays
    // the user's part (without one, the pass goes on with the heights shown).
    using AcciónAlturas = std::function<RespuestaAlturasEmpuje(const ResumenAlturasEmpuje&)>;
    InteracciónGuionada& EsperarAlturasEmpuje(AcciónAlturas acción = {});
    // The same with a fixed answer and the heights shown.
    InteracciónGuionada& EsperarAlturasEmpuje(RespuestaIteración respuesta);
    // The laboratory-fit dialog; the action gets the candidate copy and plays the user's part
    // (without one, the user cancels).
    using AcciónLaboratorio = std::function<std::optional<Module1>(const Module1&)>;
    InteracciónGuionada& EsperarAjusteLaboratorio(AcciónLaboratorio acción = {});
    // The per-slice strength and pore-pressure dialog; the action sees what it shows and plays
    // the user's part (without one, the user cancels).
    using AcciónCambioParámetros =
        std::function<std::optional<std::vector<ParámetrosDovela>>(const ResumenParámetrosDovelas&)>;
    InteracciónGuionada& EsperarCambioParámetros(AcciónCambioParámetros acción = {});
    // A question that may be closed without an answer: scripted with EsperarPregunta for an
    // answer, or with this for a box the user closed.
    InteracciónGuionada& EsperarPreguntaCerrada(std::string texto, std::string título = "");

    void Mensaje(const std::string& texto, const std::string& título = "") override;
    bool Pregunta(const std::string& texto, const std::string& título = "",
                  BotónPredeterminado predeterminado = BotónPredeterminado::Sí) override;
    std::optional<Module1> MostrarParámetrosDeCálculo(const Module1& candidato) override;
    std::optional<int> MostrarInsertarEstrato(int númeroEstratos) override;
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) override;
    std::optional<std::vector<double>> MostrarChequeoEsfuerzos(const ResumenChequeo& r) override;
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override;
    std::optional<Module1> MostrarAjusteLaboratorio(const Module1& candidato) override;
    std::optional<std::vector<ParámetrosDovela>> MostrarCambioParámetros(const ResumenParámetrosDovelas& r) override;
    std::optional<bool> PreguntaCancelable(const std::string& texto, const std::string& título = "") override;

    const std::vector<Llamada>& Registro() const { return registro_; }
    // The button Enter pressed the last time that question was asked; nothing if never asked.
    std::optional<BotónPredeterminado> PredeterminadoDe(const std::string& texto) const {
        const auto it = predeterminados_.find(texto);
        return it == predeterminados_.end() ? std::nullopt : std::optional(it->second);
    }
    std::size_t Pendientes() const { return guion_.size(); }
    // Drops what is left of the script without failing (for tests that stop early on purpose).
    void OlvidarPendientes() { guion_.clear(); }

protected:
    struct Paso {
        Llamada esperada{};
        bool respuesta = false;
        std::function<void()> acción{};
        std::optional<int> posición = std::nullopt;
        RespuestaIteración respuestaIteración = RespuestaIteración::Continuar;
        std::function<void(const ResumenIteración&)> acciónIteración{};
        AcciónChequeo acciónChequeo{};
        AcciónAlturas acciónAlturas{};
        AcciónLaboratorio acciónLaboratorio{};
        AcciónParámetros acciónParámetros{};
        AcciónCambioParámetros acciónCambioParámetros{};
        bool cerrada = false;
    };
    // Takes the next step, failing the test when the call is not the one scripted.
    const Paso* Siguiente(const Llamada& llamada);
    static std::string Título(const std::string& título);

private:
    std::deque<Paso> guion_;
    Paso actual_;
    std::vector<Llamada> registro_;
    std::map<std::string, BotónPredeterminado> predeterminados_;
};

}  // namespace pendix::prueba
