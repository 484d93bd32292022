#pragma once
// Texts of the slice preparation and of the slice table that refuse slices to compute with.

#include <string>

namespace pendix::mensajes::dovelas {

inline constexpr const char* SinDovelas =
    "No hay dovelas que calcular. Revise la superficie de falla y el número de dovelas.";

inline std::string FaltanDatos(int i) {
    return "Faltan datos de la dovela " + std::to_string(i) +
           " para el cálculo. Prepare de nuevo las dovelas respondiendo Sí a la pregunta sobre cambios en el problema.";
}
inline std::string EstratoInsertadoSinCaracterísticas(int k) {
    return "El estrato " + std::to_string(k) +
           " insertado no tiene características: dé sus características antes de calcular.";
}
inline std::string AnchoNulo(int i) { return "La dovela " + std::to_string(i) + " tiene ancho nulo."; }
inline std::string NoFinita(int i) {
    return "La dovela " + std::to_string(i) + " tiene datos que no permiten el cálculo (valores no finitos).";
}

}  // namespace pendix::mensajes::dovelas
