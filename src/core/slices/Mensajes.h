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
inline std::string AnchoNulo(int i) { return "La dovela " + std::to_string(i) + " tiene ancho nulo."; }
inline std::string NoFinita(int i) {
    return "La dovela " + std::to_string(i) + " tiene datos que no permiten el cálculo (valores no finitos).";
}

}  // namespace pendix::mensajes::dovelas

// Data that no section can have: the preparation refuses them before it cuts any slice.
namespace pendix::mensajes::datos {

inline std::string Estrato(int e) { return "El estrato " + std::to_string(e); }
inline std::string CohesiónNegativa(int e) {
    return Estrato(e) + " tiene cohesión negativa; la cohesión debe ser mayor o igual que cero.";
}
inline std::string FricciónFueraDeRango(int e) {
    return Estrato(e) +
           " tiene un ángulo de fricción fuera de rango; debe ser mayor o igual que 0° y menor que 90°.";
}
inline std::string PesoNoPositivo(int e) {
    return Estrato(e) + " tiene un peso unitario que no es positivo; los pesos unitarios deben ser mayores que cero.";
}
inline constexpr const char* SísmicoVertical =
    "El coeficiente sísmico vertical hace que 1 + kv no sea positivo: el peso de las dovelas cambiaría de sentido.";
inline std::string TaludRetrocede(int i) {
    return "El punto " + std::to_string(i) +
           " del talud vuelve atrás en abscisa: el terreno no puede volver sobre sí mismo.";
}
inline std::string TaludVoladizo(int i) {
    return "El punto " + std::to_string(i) +
           " del talud forma un voladizo (tres puntos seguidos en la misma vertical, sin ir en un solo sentido).";
}
inline std::string FallaSobreTerreno(int i) {
    return "El punto " + std::to_string(i) +
           " de la superficie de falla queda por encima del terreno en más de 0.01 m.";
}

}  // namespace pendix::mensajes::datos
