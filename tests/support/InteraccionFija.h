#pragma once
// A user who answers without being asked: every question by a fixed rule, every iteration
// window by letting the iteration go on, every other window by leaving it. For programs that
// run a calculation unattended (the benchmarks and the calculation driver of the tests).

#include <functional>
#include <optional>
#include <string>

#include "project/Interaccion.h"

namespace pendix::prueba {

class InteracciónFija : public Interacción {
public:
    // The answer to a question (Yes by default).
    std::function<bool(const std::string& texto, const std::string& título)> responder =
        [](const std::string&, const std::string&) { return true; };
    // Sees every message box and question, with the title it shows ("Pendix" when it has none).
    std::function<void(const std::string& texto, const std::string& título)> anotar;

    void Mensaje(const std::string& texto, const std::string& título = "") override { Anotar(texto, título); }
    bool Pregunta(const std::string& texto, const std::string& título = "",
                  BotónPredeterminado = BotónPredeterminado::Sí) override {
        Anotar(texto, título);
        return responder(texto, título);
    }
    std::optional<Module1> MostrarParámetrosDeCálculo(const Module1&) override { return std::nullopt; }
    std::optional<int> MostrarInsertarEstrato(int) override { return std::nullopt; }
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración&) override {
        return RespuestaIteración::Continuar;
    }
    std::optional<std::vector<double>> MostrarChequeoEsfuerzos(const ResumenChequeo&) override {
        return std::nullopt;
    }
    // The thrust heights: the pass goes on with the heights shown.
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
        return {RespuestaIteración::Continuar, r.alturas};
    }
    std::optional<Module1> MostrarAjusteLaboratorio(const Module1&) override { return std::nullopt; }
    // The per-slice values are accepted as shown, so the calculation goes on with them; a
    // table with an empty cell cannot be accepted and is cancelled.
    std::optional<std::vector<ParámetrosDovela>> MostrarCambioParámetros(const ResumenParámetrosDovelas& r) override {
        for (const ParámetrosDovela& p : r.filas)
            if (!p.c || !p.φ || !p.u) return std::nullopt;
        return r.filas;
    }

    std::optional<bool> PreguntaCancelable(const std::string& texto, const std::string& título = "") override {
        return Pregunta(texto, título);
    }

private:
    void Anotar(const std::string& texto, const std::string& título) {
        if (anotar) anotar(texto, título.empty() ? std::string("Pendix") : título);
    }
};

}  // namespace pendix::prueba
