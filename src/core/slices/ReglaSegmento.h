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

// A polyline walked segment by segment, in order: a step gives k and the ends of segment k,
// point k (right) and point k + 1 (left), abscissas then ordinates. The points are views of one
// kind over the same indices: ranges of the ground's or the water table's arrays, or rows of a
// stratum boundary's. A search that goes on where the one before stopped keeps its step, and so
// compares no index. Like the views it holds, it is made where it is used and never kept.
template <class V>
class SegmentosPolilínea {
public:
    using Segmento = typename TramosJuntos<V, V, V, V>::Paso;

    // The points of x and of y, views of the same indices; fewer than two make no segment. The
    // walk compares their lengths, and the first index is compared here.
    SegmentosPolilínea(const V& x, const V& y)
        : x_(x), y_(y), segmentos_(x.SinÚltimo(), x.SinPrimero(), y.SinÚltimo(), y.SinPrimero()) {
        if (y.Desde() != x.Desde() && x.Elementos() > 0) [[unlikely]]
            FueraDelTramo(y.Nombre(), x.Desde(), y.Desde(), y.Desde() + y.Elementos() - 1);
    }
    [[gnu::always_inline]] Segmento begin() const { return segmentos_.begin(); }
    FinDelPaseo end() const { return {}; }
    // The points, for a look beyond one segment.
    const V& x() const { return x_; }
    const V& y() const { return y_; }

    // The slope of segment s, worked out from the step's own points every time, so that any
    // step gets its own: one of another polyline over the same abscissas, or one whose points
    // were written since. Keeping the last slope, known by the segment's four values as it must
    // be to be right, cost more instructions in the comparisons than the division it saved.
    [[gnu::always_inline]] double Pendiente(const Segmento& s) const {
        const auto [k, xDerecha, xIzquierda, yDerecha, yIzquierda] = *s;
        return PendienteSegmento(xDerecha, yDerecha, xIzquierda, yIzquierda);
    }
    // Ordinate of segment s at abscissa a, as OrdenadaEnSegmento.
    [[gnu::always_inline]] double Ordenada(const Segmento& s, double a) const {
        const auto [k, xDerecha, xIzquierda, yDerecha, yIzquierda] = *s;
        return yDerecha + Pendiente(s) * (a - xDerecha);
    }

private:
    V x_, y_;
    TramosJuntos<V, V, V, V> segmentos_;
};

// True when the array holds the elements 1..n.
template <class T>
bool Alcanza(const Arreglo<T>& a, int n) {
    return a.Dimensionado() && a.UBound() >= n;
}

}  // namespace pendix
