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

class RespuestasRecordadas : public InteracciónDelegada {
public:
    explicit RespuestasRecordadas(Interacción& ui) : InteracciónDelegada(ui) {}

    bool Pregunta(const std::string& texto, const std::string& título = "",
                  BotónPredeterminado predeterminado = BotónPredeterminado::Sí) override {
        auto clave = std::make_pair(título, texto);
        if (auto it = respuestas_.find(clave); it != respuestas_.end()) return it->second;
        const bool sí = InteracciónDelegada::Pregunta(texto, título, predeterminado);
        respuestas_.emplace(std::move(clave), sí);
        return sí;
    }

private:
    std::map<std::pair<std::string, std::string>, bool> respuestas_;
};

}  // namespace pendix
