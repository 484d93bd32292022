#pragma once
// Interpolation on the project's polylines (abscissas decreasing with the point number).

#include <algorithm>
#include <cmath>

#include "project/Arreglo.h"

namespace pendix {

// Slope of segment k (point k to point k+1); a vertical segment counts as 0.01 m wide, so
// that it never divides by zero.
inline double PendienteSegmento(const Arreglo<double>& x, const Arreglo<double>& y, int k) {
    double ancho = x(k) == x(k + 1) ? x(k) - (x(k + 1) - 0.01) : x(k) - x(k + 1);
    return (y(k) - y(k + 1)) / ancho;
}

// Ordinate of segment k at abscissa a.
inline double OrdenadaEnSegmento(const Arreglo<double>& x, const Arreglo<double>& y, int k, double a) {
    return y(k) + PendienteSegmento(x, y, k) * (a - x(k));
}

// Same for a row of a two-dimensional (row, point) array such as the strata boundaries.
inline double PendienteSegmento(const Arreglo2<double>& x, const Arreglo2<double>& y, int fila, int k) {
    double ancho = x(fila, k) == x(fila, k + 1) ? x(fila, k) - (x(fila, k + 1) - 0.01) : x(fila, k) - x(fila, k + 1);
    return (y(fila, k) - y(fila, k + 1)) / ancho;
}

// True when the array holds the elements 1..n.
template <class T>
bool Alcanza(const Arreglo<T>& a, int n) {
    return a.Dimensionado() && a.UBound() >= n;
}

}  // namespace pendix
