#pragma once
// Texts of the variational method for rock.

#include <string>

namespace pendix::mensajes::variacional {

inline constexpr const char* TítuloEnCálculo = "En cálculo";
inline constexpr const char* DeterminanteNuloRoca = "Determinante=0, ordene la matriz";
inline constexpr const char* TítuloChequeoSigma3 = "Chequeo de sigma '3'";
inline constexpr const char* ChequeoSigma3 =
    "No chequea sigma '3' en una dovela. Varie los multiplicadores de Lagrange o el Factor de seguridad. A "
    "continuación se presentan los valoes de sigma3 para que observe en que dovela no chequeó la resistencia al corte";
inline constexpr const char* FinalRocas =
    "Se finalizó el cálculo de esfuerzos y factor de seguridad, por el método de Leshchinsky and Ching-Chuan Huang y "
    "el criterio de rotura de Hoek and Brown (m,s) para rocas.";
inline constexpr const char* SinConvergenciaRocas =
    "El cálculo no convergió en 99 iteraciones. Varie los multiplicadores de Lagrange o el factor de seguridad "
    "inicial.";

inline std::string PocasDovelas(int n) {
    return "El método variacional necesita al menos 4 dovelas y el problema tiene " + std::to_string(n < 0 ? 0 : n) +
           ". Aumente el número de dovelas.";
}

// A rock parameter of a slice's base stratum that the Hoek-Brown criterion cannot take.
inline std::string ParámetroMNoPositivo(int i) {
    return "La dovela " + std::to_string(i) + " tiene el parámetro m de Hoek-Brown nulo o negativo.";
}
inline std::string ParámetroSNegativo(int i) {
    return "La dovela " + std::to_string(i) + " tiene el parámetro s de Hoek-Brown negativo.";
}
inline std::string CompresiónNoPositiva(int i) {
    return "La dovela " + std::to_string(i) + " tiene la resistencia a la compresión simple nula o negativa.";
}
inline std::string ExponenteFueraDeRango(int i) {
    return "La dovela " + std::to_string(i) + " tiene el exponente a de Hoek-Brown fuera del intervalo entre 0 y 1.";
}

inline std::string SinDescenso(int k) {
    return "En la iteración " + std::to_string(k) +
           " ningún paso reduce los residuos de las ecuaciones. Varie los multiplicadores de Lagrange o el factor de "
           "seguridad inicial.";
}

inline std::string FactorNoPositivo(int k) {
    return "El factor de seguridad de la iteración " + std::to_string(k) +
           " no es positivo; no se guardan resultados. Varie los multiplicadores de Lagrange o el factor de "
           "seguridad inicial.";
}

}  // namespace pendix::mensajes::variacional
