#pragma once
// An interaction that asks each distinct question once and gives the same answer when the
// same question comes back. A command that prepares the slices many times (the radius
// search) passes it to the preparation, so that the user is not asked the same thing for
// every trial circle. Messages and windows go straight through.

#include <map>
#include <string>
#include <utility>

#include "project/Interaccion.h"

namespace pendix {

class RespuestasRecordadas : public Interacción {
public:
    explicit RespuestasRecordadas(Interacción& ui) : ui_(ui) {}

    void Mensaje(const std::string& texto, const std::string& título = "") override { ui_.Mensaje(texto, título); }
    bool Pregunta(const std::string& texto, const std::string& título = "",
                  BotónPredeterminado predeterminado = BotónPredeterminado::Sí) override {
        auto clave = std::make_pair(título, texto);
        if (auto it = respuestas_.find(clave); it != respuestas_.end()) return it->second;
        const bool sí = ui_.Pregunta(texto, título, predeterminado);
        respuestas_.emplace(std::move(clave), sí);
        return sí;
    }
    void MostrarParámetrosDeCálculo() override { ui_.MostrarParámetrosDeCálculo(); }
    std::optional<int> MostrarInsertarEstrato(int númeroEstratos) override {
        return ui_.MostrarInsertarEstrato(númeroEstratos);
    }
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) override {
        return ui_.MostrarResultadosIteraciones(r);
    }
    std::optional<std::vector<double>> MostrarChequeoEsfuerzos(const ResumenChequeo& r) override {
        return ui_.MostrarChequeoEsfuerzos(r);
    }
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
        return ui_.MostrarAlturasEmpuje(r);
    }
    std::optional<std::vector<ParámetrosDovela>> MostrarCambioParámetros(const ResumenParámetrosDovelas& r) override {
        return ui_.MostrarCambioParámetros(r);
    }

    std::optional<Module1> MostrarAjusteLaboratorio(const Module1& candidato) override {
        return ui_.MostrarAjusteLaboratorio(candidato);
    }

    std::optional<bool> PreguntaCancelable(const std::string& texto, const std::string& título = "") override {
        return ui_.PreguntaCancelable(texto, título);
    }

private:
    Interacción& ui_;
    std::map<std::pair<std::string, std::string>, bool> respuestas_;
};

}  // namespace pendix
