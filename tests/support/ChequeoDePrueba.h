#pragma once
// Summaries for the windows shown in the middle of a calculation, small enough to read.

#include <functional>

#include "project/Interaccion.h"

namespace pendix::prueba {

// The stress check of soil slices 1..n with c = 1 and tanφ = 0.5, so that the limit −c/tanφ is
// −2; the previous stress of slice i is i and its current one actual(i).
inline ResumenChequeo ChequeoDeSuelo(int n, int dovelaQueNoChequea, const std::function<double(int)>& actual) {
    ResumenChequeo r;
    r.modo = ModoChequeo::Suelo;
    r.DovelaQueNoChequea = dovelaQueNoChequea;
    for (int i = 1; i <= n; ++i) {
        FilaChequeo f;
        f.c = 1;
        f.tanφ = 0.5;
        f.mínimo = -2;
        f.anterior = i;
        f.actual = actual(i);
        r.filas.push_back(f);
    }
    return r;
}

// The thrust-height dialog after pass 3 of soil with three slices.
inline ResumenAlturasEmpuje TresAlturas() {
    ResumenAlturasEmpuje r;
    r.SueloRoca = "S";
    r.NúmeroDeIteración = 3;
    r.inclinación = {0.25, -0.125, 0};
    r.alturas = {1.5, 0.75, 0};
    return r;
}

}  // namespace pendix::prueba
