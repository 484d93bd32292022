/*
 * Supplies the Spanish texts the user is shown when the ground, strength and pore-pressure steps
 * refuse or query the data. Fixed refusals are plain constant strings. Refusals that must point at
 * a place are small functions that build their text on each call: an abscissa goes through
 * Formato, and a slice or stratum number goes through std::to_string. Callers hand the result to
 * the interaction layer, so every text is a complete sentence ending in its own punctuation.
 */
#pragma once
// Texts shown by the ground, strength and pore-pressure steps of the slice preparation.

#include <string>

#include "project/Numeros.h"
#include "slices/Mensajes.h"

namespace pendix {

// A yes/no question: existing pore pressures would be replaced by an estimate from the water-table
// coordinates.
inline constexpr const char* PreguntaPresionesExistentes =
    "Ya existen presión de poros. ¿Desea estimarlas a partir de las coordenadas del nivel freático?";

inline constexpr const char* MensajeFreáticoCorto = "El nivel freático debe tener al menos dos puntos.";
inline constexpr const char* MensajeEstratosNoDefinidos = "No hay estratos definidos. Inserte los estratos antes de calcular.";
inline constexpr const char* MensajeSinCaracterísticas = "No se han dado las características de los estratos.";
// The literal is split over two lines only for width; the compiler joins the pieces into one
// sentence.
inline constexpr const char* MensajeCrestaNoPositiva =
    "La cota de la cresta del talud debe ser mayor que 0 para estimar la presión de poros de construcción de los "
    "rellenos.";
inline constexpr const char* MensajePrimerPuntoFallaNoPositivo =
    "La ordenada del primer punto de la superficie de falla debe ser mayor que 0 para estimar la presión de poros "
    "de construcción de los rellenos.";

// The abscissa is formatted by Formato, not std::to_string, so its digits follow the project's
// number format.
inline std::string MensajeFueraDelTalud(double x) {
    return "Las dovelas llegan a la abscisa " + Formato(x) +
           ", fuera de las coordenadas del talud. Revise las coordenadas del talud y de la superficie de falla.";
}
inline std::string MensajeFueraDelFreático(double x) {
    return "Las dovelas llegan a la abscisa " + Formato(x) +
           ", a la derecha del primer punto del nivel freático. Revise las coordenadas del nivel freático.";
}
// For slice 7 this reads "La dovela 7 tiene altura nula: ...", because std::to_string prints the
// plain integer.
inline std::string MensajeAlturaNula(int dovela) {
    return "La dovela " + std::to_string(dovela) +
           " tiene altura nula: el terreno y la superficie de falla coinciden en su centro.";
}
inline std::string MensajeBajoÚltimoEstrato(int dovela) {
    return "La base de la dovela " + std::to_string(dovela) +
           " queda por debajo del último estrato. Revise las coordenadas de los estratos y de la superficie de falla.";
}
inline std::string MensajeSinEstratoBase(int dovela) {
    return "La base de la dovela " + std::to_string(dovela) +
           " no queda dentro de ningún estrato. Revise las coordenadas de los estratos.";
}
// The slice number is printed before the stratum number, so callers must pass them in that order.
inline std::string MensajeDrenajeNulo(int dovela, int estrato) {
    return "En la dovela " + std::to_string(dovela) + " el estrato " + std::to_string(estrato) +
           " no tiene altura de drenaje: no se puede estimar su consolidación.";
}
inline std::string MensajeTiempoNegativo(int dovela) {
    return "El tiempo efectivo de consolidación resulta negativo en la dovela " + std::to_string(dovela) +
           ". Revise los tiempos de construcción de los estratos.";
}
// Covers any non-finite result in a slice without saying which quantity it was.
inline std::string MensajeNoFinito(int dovela) {
    return "Se obtuvo un valor no numérico en la dovela " + std::to_string(dovela) + ". Revise los datos del problema.";
}

}  // namespace pendix
