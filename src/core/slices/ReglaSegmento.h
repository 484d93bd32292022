#pragma once
// Interpolation on the project's polylines (abscissas decreasing with the point number).

#include <algorithm>
#include <cmath>

#include "project/Arreglo.h"

namespace pendix {

// Slope of the segment from (x1, y1) to (x2, y2); a vertical segment counts as 0.01 m wide,
// so that it never divides by zero.
inline double PendienteSegmento(double x1, double y1, double x2, double y2) {
    const double ancho = x1 == x2 ? x1 - (x2 - 0.01) : x1 - x2;
    return (y1 - y2) / ancho;
}

// Slope of segment k (point k to point k+1) of a polyline: an array, or a range of one.
template <class A>
double PendienteSegmento(const A& x, const A& y, int k) {
    return PendienteSegmento(x(k), y(k), x(k + 1), y(k + 1));
}

// Ordinate of segment k at abscissa a.
template <class A>
double OrdenadaEnSegmento(const A& x, const A& y, int k, double a) {
    return y(k) + PendienteSegmento(x, y, k) * (a - x(k));
}

// True when the array holds the elements 1..n.
template <class T>
bool Alcanza(const Arreglo<T>& a, int n) {
    return a.Dimensionado() && a.UBound() >= n;
}

}  // namespace pendix
