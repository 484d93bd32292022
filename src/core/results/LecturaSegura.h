#pragma once
// Reading the per-slice arrays of the project data for display: a project read from a file
// or left by a refused command may hold fewer or erased arrays, which must show as missing
// values, never stop the window.

#include <cmath>
#include <optional>

#include "project/Arreglo.h"

namespace pendix {

// The array holds elements 0..n.
inline bool Disponible(const Arreglo<double>& a, int n) { return a.Dimensionado() && n >= 0 && a.UBound() >= n; }

// Element i when it exists and is finite.
inline std::optional<double> ElementoFinito(const Arreglo<double>& a, int i) {
    if (!Disponible(a, i) || i < 0) return std::nullopt;
    double v = a(i);
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// Mean of elements 1..n; empty when n < 1 or an element is missing.
inline std::optional<double> Media(const Arreglo<double>& a, int n) {
    if (n < 1 || !Disponible(a, n)) return std::nullopt;
    double suma = 0;
    for (int i = 1; i <= n; ++i) suma += a(i);
    double media = suma / n;
    return std::isfinite(media) ? std::optional<double>(media) : std::nullopt;
}

}  // namespace pendix
