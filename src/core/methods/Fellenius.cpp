#include "methods/Fellenius.h"

#include <algorithm>
#include <cmath>

#include "methods/MarcoCalculo.h"
#include "methods/Mensajes.h"

namespace pendix {

ResultadoFellenius PasadaFellenius(const TablaDovelas& t, Interacción& ui) {
    ResultadoFellenius hecha;
    ResultadoDovelas& r = hecha.pasada;
    const int n = t.Dovelas();
    const double sentido = t.sentido;
    if ((hecha.fin = CalcularÁngulosBase(t, ui, r.ángulo))) return hecha;
    r.normal.assign(r.ángulo.size(), 0.0);

    const bool círculo = t.superficie == Superficie::Círculo;
    const double R = t.radio, yc = t.yCentro, kv = t.kv, kh = t.kh;
    // Moment point of a composite surface: Bishop's, the centre of the circle through the two
    // ends of the surface and its lowest point, about which the resisting and driving moments
    // of a surface close to a circle are those of the circle; a point chosen without regard
    // to the surface can leave a driving sum that nearly cancels.
    const double xm = t.xReferencia, ym = t.yReferencia;
    const bool cargas = t.HayCargasExternas();

    double sumaR = 0, sumaM = 0, T1 = 0, T2 = 0;
    for (int i = 1; i <= n; ++i) {
        const Dovela& v = t(i);
        const double a = r.ángulo[static_cast<std::size_t>(i)], sa = std::sin(a), ca = std::cos(a);
        const double dx = v.ancho, xo = v.xo, yo = v.yo, yt = v.yt;
        const double W = v.PesoPorAncho() * dx;
        double N = (1 + kv) * W * ca - W * kh * sa;
        // A horizontal force pushing towards larger abscissas (into the slope) presses on the
        // base by its component sin α, whether it comes from a distributed load on the sloping
        // ground or from a point load.
        const double pendienteTerreno = sentido * v.pendienteTerreno;
        for (const CargaUniforme& q : t.uniformes)
            if (t.CargaUniformeEn(q, i)) N += dx * q.qx * pendienteTerreno * sa;
        for (const CargaPuntual& p : t.puntuales) N += t.FracciónCargaPuntual(i, p.x) * sa * sentido * p.px;
        for (const CargaUniforme& q : t.uniformes)
            if (t.CargaUniformeEn(q, i)) N += dx * q.qy * ca;
        for (const CargaPuntual& p : t.puntuales) N += t.FracciónCargaPuntual(i, p.x) * ca * p.py;
        r.normal[static_cast<std::size_t>(i)] = N;

        const double S = (N - v.u * dx / ca) * v.tanφ + v.c * dx / ca;
        double motor;
        if (círculo) {
            T1 = S;
            motor = (2 * yc - yt - yo) * (kh * 0.5 * W) + (1 + kv) * W * R * sa;
        } else {
            const double brazo = sentido * (xo - xm);
            T1 = S * sa * brazo;
            T2 = S * ca * (yo - ym);
            motor = brazo * ((1 + kv) * W) - (yt + yo - 2 * ym) * (kh * 0.5 * W) - (brazo * ca + (yo - ym) * sa) * N;
        }
        sumaR += T1 - T2;
        // The load moments are taken about the real point in real coordinates; in a mirrored
        // section each of them changes sign like the section's own terms.
        double momentoDovela = sentido * motor;
        if (cargas) momentoDovela += MomentoCargasExternas(t, xm, ym, i);
        sumaM += sentido * momentoDovela;
    }

    // Water thrust in the tension crack, resisted through the friction of slice 1.
    {
        const double a1 = r.ángulo[1];
        const double P = -t.empujeGrieta * std::sin(a1) * t(1).tanφ;
        if (círculo) {
            T1 = P;
        } else {
            T1 = P * std::sin(a1) * sentido * (t.xSegundoPuntoGrieta - xm);
            T2 = P * std::cos(a1) * (t.ordenadaEmpujeGrieta - ym);
        }
        sumaR += T1 - T2;
    }
    hecha.fin = FactorDeLasSumas(sumaR, sumaM, círculo, R, "Fellenius", ui, r.factor);
    return hecha;
}

void EscribirFellenius(Module1& m, EstadoDovelas& d, const ResultadoDovelas& r, const EsfuerzosBases& e) {
    // The history of a Fellenius run is its one result, at entry 1.
    m.NúmeroDeIteración = 0;
    EscribirPasada(m, d, r);
    EscribirEsfuerzos(m, e);
}

}  // namespace pendix
