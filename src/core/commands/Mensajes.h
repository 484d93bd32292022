#pragma once
// Texts of the main window's commands.

namespace pendix::mensajes::comandos {

inline constexpr const char* SinMemoria =
    "No hay memoria suficiente para terminar el cálculo. El proyecto quedó como estaba antes de calcular; pruebe "
    "con menos dovelas.";

}  // namespace pendix::mensajes::comandos
