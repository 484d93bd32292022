#include "slices/Cargas.h"

namespace pendix {

double MomentoCargasExternas(const TablaDovelas& t, double x0, double y0, int i) {
    if (t.superficie == Superficie::Ninguna) return 0;
    if (t.superficie == Superficie::Círculo) {
        x0 = t.xCentro;
        y0 = t.yCentro;
    }
    const Dovela& v = t(i);
    double M = 0;
    // Distributed loads whose span holds the slice centre, ends included: the horizontal
    // pressure on the vertical projection of the ground over the slice, then the vertical one.
    for (const CargaUniforme& q : t.uniformes)
        if (t.CargaUniformeEn(q, i)) M += v.ancho * q.qx * v.pendienteTerreno * (v.yt - y0);
    for (const CargaUniforme& q : t.uniformes)
        if (t.CargaUniformeEn(q, i)) M += v.ancho * q.qy * (v.xo - x0);

    for (const CargaPuntual& p : t.puntuales)
        M += t.FracciónCargaPuntual(i, p.x) * ((p.x - x0) * p.py + (p.y - y0) * p.px);

    // Water thrust in the tension crack, at a third of the water height, on the first slice.
    if (i == 1) M += t.empujeGrieta * (y0 - t.ordenadaEmpujeGrieta);
    return M;
}

}  // namespace pendix
