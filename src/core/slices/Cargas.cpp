#include "slices/Cargas.h"

namespace pendix {

double FracciónCargaPuntual(const Module1& m, const EstadoForm1& f, int i, double xp) {
    const double derecha = f.XBordeDovela(i);
    const double izquierda = f.XBordeDovela(i + 1);
    if (xp < izquierda || xp > derecha) return 0;
    if (izquierda < xp && xp < derecha) return 1;
    const bool bordeExterior = (xp == derecha && i == 1) || (xp == izquierda && i == m.NúmeroLíneasDovelas - 1);
    return bordeExterior ? 1 : 0.5;
}

void MomentoCargasExternasDovela(const Module1& m, EstadoForm1& f, double x0, double y0, Entero i) {
    if (m.NúmeroUniones <= 0) return;
    // A single circle takes moments about its own centre.
    if (m.NúmeroUniones == 1 && m.TipoUnión(1) == "C") {
        x0 = m.AbscisaCentroCírculo;
        y0 = m.OrdenadaCentroCírculo;
    }
    double M = f.MomentoMotorDovela;
    const double xo = m.AbscisaCentroDovela(i);
    const double dx = m.AnchoDovela(i);
    const double yt = m.OrdenadaTaludDovela(i);
    const double mg = f.PendienteTerrenoDovela(i);

    // Distributed loads whose span holds the slice centre, ends included: the horizontal
    // pressure on the vertical projection of the ground over the slice, then the vertical one.
    auto cubre = [&](int j) { return m.CargaUniformeXo(j) <= xo && xo <= m.CargaUniformeXf(j); };
    for (int j = 1; j <= m.NúmeroCargasUniformes; ++j)
        if (cubre(j)) M += dx * m.CargaUniformeQx(j) * mg * (yt - y0);
    for (int j = 1; j <= m.NúmeroCargasUniformes; ++j)
        if (cubre(j)) M += dx * m.CargaUniformeQy(j) * (xo - x0);

    for (int k = 1; k <= m.NúmeroCargasPuntuales; ++k)
        M += FracciónCargaPuntual(m, f, i, m.CargaPuntualX(k)) *
             ((m.CargaPuntualX(k) - x0) * m.CargaPuntualPy(k) + (m.CargaPuntualY(k) - y0) * m.CargaPuntualPx(k));

    // Water thrust in the tension crack, at a third of the water height, on the first slice.
    if (i == 1) {
        const double y2 = m.OrdenadaSegundoPuntoGrieta;
        M += m.EmpujeAguaGrieta * (y0 - (y2 + (m.OrdenadaNivelFreáticoGrieta - y2) / 3));
    }
    f.MomentoMotorDovela = M;
}

}  // namespace pendix
