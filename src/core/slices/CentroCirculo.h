#pragma once
// Centre of the single circular failure surface through failure points 1 and 2 for a given
// radius: the centre lies above the chord at the radius from both ends, and the radius is
// raised in steps of 0.5 m until the centre is not below either end point.

namespace pendix {

struct CentroCírculo {
    enum Resultado {
        Correcto,
        CuerdaNula,         // the two points coincide
        CuerdaVertical,     // equal abscissas: the chord's inclination is undefined
        RadioInsuficiente,  // the radius is not larger than half the chord
        SinConvergencia,    // no radius within the bound places the centre high enough
    };
    Resultado resultado = Correcto;
    double cuerda = 0;  // length of the chord, m
    double radio = 0;   // radius used, raised from the one given
    double x = 0;
    double y = 0;
};

// (x1, y1) is failure point 1, the upper end; (x2, y2) failure point 2.
CentroCírculo BuscarCentroCírculo(double x1, double y1, double x2, double y2, double radio);

}  // namespace pendix
