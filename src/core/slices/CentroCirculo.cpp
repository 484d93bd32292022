#include "slices/CentroCirculo.h"

#include <cmath>

namespace pendix {

namespace {
// Raising the radius 0.5 m at a time, 20 000 steps reach 10 km: far beyond any real section.
constexpr int MáximoAumentosRadio = 20000;
}

CentroCírculo BuscarCentroCírculo(double x1, double y1, double x2, double y2, double radio) {
    if (x1 < x2) {
        // The construction turns from the chord's inclination, which only tells the upper side
        // when point 1 lies to the right; a section drawn the other way round is its mirror.
        CentroCírculo c = BuscarCentroCírculo(-x1, y1, -x2, y2, radio);
        c.x = 0.0 - c.x;  // never -0
        return c;
    }
    CentroCírculo c;
    c.cuerda = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    c.radio = radio;
    if (c.cuerda == 0) {
        c.resultado = CentroCírculo::CuerdaNula;
        return c;
    }
    if (x1 == x2) {
        c.resultado = CentroCírculo::CuerdaVertical;
        return c;
    }
    if (!(c.cuerda / 2 < radio)) {
        c.resultado = CentroCírculo::RadioInsuficiente;
        return c;
    }
    const double a = std::atan((y1 - y2) / (x1 - x2));  // inclination of the chord
    for (int k = 0; k <= MáximoAumentosRadio; ++k) {
        const double t = c.cuerda / (2 * c.radio);
        const double g = std::atan(t / std::sqrt(1 - t * t));  // half the angle of the chord from the centre
        const double phi = g - a;
        c.x = c.radio * std::sin(phi) + x2;
        c.y = c.radio * std::cos(phi) + y2;
        if (c.y >= y1 && c.y >= y2) return c;
        c.radio += 0.5;
    }
    c.resultado = CentroCírculo::SinConvergencia;
    return c;
}

}  // namespace pendix
