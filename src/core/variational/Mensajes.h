/*
 * Keeps the texts of the variational methods as inline constexpr constants, so every including
 * file shares one object, and as small builders that return a fresh std::string with an iteration
 * or slice number spliced in. The rock solver takes its refusals, its σ3 check and its failure
 * texts from here, passing slice numbers counted from 1 and iteration numbers as the run counts
 * them.
 */
#pragma once
// Every text of the variational methods: their refusals, questions, progress window and stress
// check, in one place so that the tests compare them byte for byte.

#include <string>

#include "project/Numeros.h"

namespace pendix::mensajes::variacional {

// ChequeoEsfuerzos
inline constexpr const char* TítuloChequeoSuelo = "Resultados de los sigma normales en el proceso iterativo";
// The rock counterpart of TítuloChequeoSuelo, for σ3 in place of the normal stresses.
inline constexpr const char* TítuloChequeoRoca = "Resultados de los sigma3 en el proceso iterativo";
inline constexpr const char* MensajeSigmaNoNumérico = "Debe introducir un número para los sigma";
inline constexpr const char* PreguntaUsarSigmaActuales =
    "Ud. desea utilizar los valores actuales de sigma para el cálculo?";
inline constexpr const char* TítuloFaltanSigma3 = "Valores de sigma3";
inline constexpr const char* TítuloFaltanSigmaNormales = "Valores de esfuerzos normales";
// The solves of the systems
inline constexpr const char* TítuloEnCálculo = "En cálculo";
// Differs from DeterminanteNuloRoca only in the spaces around the equals sign, so the two are
// distinct texts and each caller must keep the one it shows.
inline constexpr const char* MensajeDeterminanteNulo = "Determinante = 0, ordene la matriz";
inline constexpr const char* MensajeSistemaNoFinito =
    "El sistema de ecuaciones da valores no finitos (desbordamiento numérico), ordene la matriz";
// ResultadosIteraciones (its two questions are the thrust-height dialog's, in methods/Mensajes.h)
inline constexpr const char* TítuloResultadosIteraciones = "Resultados de las iteraciones";
// SueloVariacional
inline constexpr const char* TítuloChequeoInicial = "Chequeo de Resistencia";
// Checked against the start values (xc, yc, FS and the initial sigma), before any iteration;
// MensajeChequeoIteración is the one for a later iteration.
inline constexpr const char* MensajeChequeoInicial =
    "No chequea la resistencia de Morh-Coulomb. Varie los valores de xc, yc, FS o del sigma inicial";
inline constexpr const char* TítuloChequeoIteración = "Parámetros inciales";
inline constexpr const char* MensajeChequeoIteración =
    "No chequea la ley de resistencia. Varie los multiplicadores de Lagrange, el factor de seguridad inicial o el "
    "esfuerzo incial en la cresta del talud.";
// The iteration count is part of the literal text, not taken from any constant.
inline constexpr const char* MensajeSinConvergencia =
    "El cálculo no convergió en 99 iteraciones. Varie los multiplicadores de Lagrange, el factor de seguridad "
    "inicial o el esfuerzo inicial en la cresta del talud.";
// ChequeoEsfuerzos
inline constexpr const char* TítuloEsfuerzoNormal = "Chequeo de los esfuerzo normal (total) a la SPF.";
inline constexpr const char* TítuloSigma3 = "Chequeo de sigma '3'";
// Adjacent literals are joined at compile time into one text with nothing between them, so each
// piece must carry its own trailing space.
inline constexpr const char* AvisoSuelo =
    "Compare la columna '3' con la '4' para observar en cuales dovelas no le chequea el valor del esfuerzo normal "
    "total, el cual es determinante en la resistencia al esfuerzo de tensión del suelo. Modifique los valores de la "
    "columna '3' si lo desea, tomando en consideración que éstos deben ser mayores que los valores de la columna "
    "'4',  de lo contrario cancele y modifique los multiplicadores de Lagrange, el factor de seguridad y el sigma "
    "inicial en la opción Parámetros Iniciales.";
// The instantaneous-mode variant asks for one value to be changed, where AvisoRoca speaks of the
// values of column '3'.
inline constexpr const char* AvisoRocaInstantáneos =
    "Compare la columna '3' con la '4' para observar en cuales dovelas no le chequea el valor del esfuerzo normal "
    "total, el cual es determinante en la resistencia al esfuerzo de tensión del roca. Ud. puede modificar el valor "
    "si lo desea tomando en consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna, "
    "de lo contrario cancele y modifica los multiplicadores de Lagrange y el factor de seguridad en la opción "
    "Parámetros Iniciales.";
inline constexpr const char* AvisoRoca =
    "Compare la columna '3' con la '4' para observar en cuales dovelas no le chequea el valor de esfuerzo principal "
    "menor sigma '3', el cual es determinante en la resistencia al corte de la roca. Modifique los valores de la "
    "columna '3' si lo desea tomando en consideración que éstos deben ser mayores que los valores de la columna "
    "'4', de lo contrario cancele y modifique los multiplicadores de Lagrange y el factor de seguridad en la opción "
    "Parámetros Iniciales.";
// The Rechazo texts point to the one slice shown below the table, where the Aviso texts ask for
// columns '3' and '4' to be compared.
inline constexpr const char* RechazoSuelo =
    "Observe en la parte inferior en cuál dovela no le chequea el valor del esfuerzo normal total, el cual es "
    "determinante en la resistencia al esfuerzo de tensión del suelo. Ud. puede modificar el valor si lo desea "
    "tomando en consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna, de lo "
    "contrario cancele y modifica los multiplicadores de Lagrange,  el factor de seguridad y el sigma inicial  en la "
    "opción Parámetros Iniciales.";
inline constexpr const char* RechazoRocaInstantáneos =
    "Observe en la parte inferior en cuál dovela no le chequea el valor del esfuerzo normal total, el cual es "
    "determinante en la resistencia al esfuerzo de tensión del roca. Ud. puede modificar el valor si lo desea "
    "tomando en consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna, de lo "
    "contrario cancele y modifica los multiplicadores de Lagrange y el factor de seguridad en la opción Parámetros "
    "Iniciales.";
inline constexpr const char* RechazoRoca =
    "Observe en la parte inferior en cuál dovela no chequeó un valor de esfuerzo principal menor sigma '3', el cual "
    "es determinante en la resistencia al corte de la roca. Ud. puede modificar el valor si lo desea tomando en "
    "consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna,de lo contrario cancele "
    "y modifique los multiplicadores de Lagrange y el factor de seguridad en la opción Parámetros Iniciales.";

// SueloVariacional
inline std::string IteraciónNoFinita(int k) {
    // k is written by std::to_string, so k = 12 gives "...en la iteración 12. Varie ...".
    return "El cálculo produjo valores no finitos en la iteración " + std::to_string(k) +
           ". Varie los multiplicadores de Lagrange, el factor de seguridad inicial o el esfuerzo inicial en la "
           "cresta del talud.";
}
// The two slice numbers appear in the order given; the caller decides which slices they are and
// how they are numbered.
inline std::string RectaCortaLaSuperficie(int k, int dovela1, int dovela2) {
    return "En la iteración " + std::to_string(k) + " la recta de los multiplicadores de Lagrange corta la superficie de "
           "falla entre las dovelas " + std::to_string(dovela1) + " y " + std::to_string(dovela2) +
           ": allí la ecuación de los esfuerzos normales no tiene solución y el resultado no es válido. Varie los "
           "multiplicadores de Lagrange o el factor de seguridad inicial.";
}
// Unlike RectaCortaLaSuperficie it names no slice, since the line lies below the whole failure
// surface.
inline std::string RectaBajoLaSuperficie(int k) {
    return "En la iteración " + std::to_string(k) + " la recta de los multiplicadores de Lagrange pasa por debajo de "
           "toda la superficie de falla: allí los esfuerzos normales no corresponden a una solución del método y el "
           "resultado no es válido. Varie los multiplicadores de Lagrange o el factor de seguridad inicial.";
}
// The 4 in the text matches the refusal when N < 4 in ResolverRocaVariacionalEn, whose last slice
// equation takes its slope from four slice centres.
inline std::string PocasDovelas(int n) {
    return "El método variacional necesita al menos 4 dovelas y el problema tiene " + std::to_string(n) +
           ". Aumente el número de dovelas.";
}

// The method for rock.

inline constexpr const char* DeterminanteNuloRoca = "Determinante=0, ordene la matriz";
// Shown with TítuloSigma3 when a new entry's σ3 reaches the tensile limit, s·σc/m + (σ3 − u) ≤ 0;
// with s = 0.004, σc = 5000, m = 10 and u = 3 that limit is 3 − 2 = 1, so σ3 ≤ 1 fails.
inline constexpr const char* ChequeoSigma3 =
    "No chequea sigma '3' en una dovela. Varie los multiplicadores de Lagrange o el Factor de seguridad. A "
    "continuación se presentan los valoes de sigma3 para que observe en que dovela no chequeó la resistencia al corte";
// Shown when the iteration count reaches MáximaEntradaVariacional without meeting the convergence
// test.
inline constexpr const char* SinConvergenciaRocas =
    "El cálculo no convergió en 99 iteraciones. Varie los multiplicadores de Lagrange o el factor de seguridad "
    "inicial.";


// A rock parameter of a slice's base stratum that the Hoek-Brown criterion cannot take.
inline std::string ParámetroMNoPositivo(int i) {
    // ComprobarRoca checks m, then s, then σc, then a, slice by slice from 1, and returns only the
    // first failure, so one text is ever shown; m must also be finite.
    return "La dovela " + std::to_string(i) + " tiene el parámetro m de Hoek-Brown nulo o negativo.";
}
inline std::string ParámetroSNegativo(int i) {
    // Zero passes; the check rejects only a negative or non-finite s.
    return "La dovela " + std::to_string(i) + " tiene el parámetro s de Hoek-Brown negativo.";
}
inline std::string CompresiónNoPositiva(int i) {
    // Zero fails, as the criterion divides by σc.
    return "La dovela " + std::to_string(i) + " tiene la resistencia a la compresión simple nula o negativa.";
}
inline std::string ExponenteFueraDeRango(int i) {
    // Both ends are excluded: a = 1 or a = 0 fails, a = 0.5 passes, and a NaN fails because
    // neither comparison holds.
    return "La dovela " + std::to_string(i) + " tiene el exponente a de Hoek-Brown fuera del intervalo entre 0 y 1.";
}

// The rock solver passes k + 1, the number the rejected iteration would have had: after entry 3 is
// stored, a failed step reports iteration 4.
inline std::string SinDescenso(int k) {
    return "En la iteración " + std::to_string(k) +
           " ningún paso reduce los residuos de las ecuaciones. Varie los multiplicadores de Lagrange o el factor de "
           "seguridad inicial.";
}

}  // namespace pendix::mensajes::variacional
