#pragma once
// The same section placed elsewhere or seen from the other side: a calculation must give the
// same factor of safety for each.

#include <string>

#include "project/Grieta.h"
#include "project/Module1.h"

namespace pendix::prueba {

// Every coordinate moved by (dx, dy): ground, failure surface, water table, strata, loads, the
// tension crack with the water level in it (a level ordinate of 0 means "no water" and stays
// 0), and a given circle centre (a centre ordinate of 0 means "compute it" and stays 0); the
// Lagrange multipliers, which start the variational methods at a point of the plane, move too.
inline Module1 Mover(Module1 m, double dx, double dy) {
    auto lista = [&](Arreglo<double>& x, Arreglo<double>& y, int n) {
        for (int i = 1; i <= n; ++i) x(i) += dx, y(i) += dy;
    };
    lista(m.XTalud, m.YTalud, m.NúmeroPuntosTalud);
    lista(m.XFalla, m.YFalla, m.NúmeroPuntosFalla);
    lista(m.XFreático, m.YFreático, m.NúmeroPuntosFreático);
    for (int k = 1; k <= m.NúmeroEstratos; ++k)
        for (int i = 1; i <= m.NúmeroPuntosEstrato(k); ++i) m.XEstrato(k, i) += dx, m.YEstrato(k, i) += dy;
    for (int j = 1; j <= m.NúmeroCargasPuntuales; ++j) m.CargaPuntualX(j) += dx, m.CargaPuntualY(j) += dy;
    for (int j = 1; j <= m.NúmeroCargasUniformes; ++j) m.CargaUniformeXo(j) += dx, m.CargaUniformeXf(j) += dx;
    m.AbscisaPrimerPuntoGrieta += dx, m.OrdenadaPrimerPuntoGrieta += dy;
    m.AbscisaSegundoPuntoGrieta += dx, m.OrdenadaSegundoPuntoGrieta += dy;
    if (NivelDadoEnGrieta(m.OrdenadaNivelFreáticoGrieta))
        m.AbscisaNivelFreáticoGrieta += dx, m.OrdenadaNivelFreáticoGrieta += dy;
    m.AbscisaCentroReferencia += dx, m.AbscisaCentroCírculo += dx;
    if (m.OrdenadaCentroReferencia > 0) m.OrdenadaCentroReferencia += dy, m.OrdenadaCentroCírculo += dy;
    m.MultiplicadorLagrange1 += dx;
    m.MultiplicadorLagrange2 += dy;
    return m;
}

// The section drawn wider: the outer ends of the ground, the water table and every stratum
// boundary carried `distancia` further out along their end segments, so that nothing changes
// under the failure surface.
inline Module1 Extender(Module1 m, double distancia) {
    auto lista = [&](auto x, auto y, int n) {
        if (n < 2) return;
        auto alargar = [&](int extremo, int vecino, double sentido) {
            const double pendiente = (y(extremo) - y(vecino)) / (x(extremo) - x(vecino));
            x(extremo) += sentido * distancia;
            y(extremo) += sentido * distancia * pendiente;
        };
        alargar(1, 2, 1);
        alargar(n, n - 1, -1);
    };
    lista([&](int i) -> double& { return m.XTalud(i); }, [&](int i) -> double& { return m.YTalud(i); }, m.NúmeroPuntosTalud);
    lista([&](int i) -> double& { return m.XFreático(i); }, [&](int i) -> double& { return m.YFreático(i); },
          m.NúmeroPuntosFreático);
    for (int k = 1; k <= m.NúmeroEstratos; ++k)
        lista([&](int i) -> double& { return m.XEstrato(k, i); }, [&](int i) -> double& { return m.YEstrato(k, i); },
              m.NúmeroPuntosEstrato(k));
    return m;
}

// The section seen from the other side: x → −x, every list reordered so that its abscissas
// still decrease; joints keep their kinds between the renumbered points; horizontal point
// forces and the first multiplier (an abscissa) change sign.
inline Module1 Reflejar(Module1 m) {
    auto lista = [](Arreglo<double>& x, Arreglo<double>& y, int n) {
        Arreglo<double> x0 = x, y0 = y;
        for (int i = 1; i <= n; ++i) x(i) = -x0(n + 1 - i), y(i) = y0(n + 1 - i);
    };
    lista(m.XTalud, m.YTalud, m.NúmeroPuntosTalud);
    lista(m.XFalla, m.YFalla, m.NúmeroPuntosFalla);
    lista(m.XFreático, m.YFreático, m.NúmeroPuntosFreático);
    for (int k = 1; k <= m.NúmeroEstratos; ++k) {
        const int n = m.NúmeroPuntosEstrato(k);
        Arreglo2<double> x0 = m.XEstrato, y0 = m.YEstrato;
        for (int i = 1; i <= n; ++i) m.XEstrato(k, i) = -x0(k, n + 1 - i), m.YEstrato(k, i) = y0(k, n + 1 - i);
    }
    const int nu = m.NúmeroUniones, np = m.NúmeroPuntosFalla;
    Arreglo<double> pi = m.PuntoInicialUnión, pf = m.PuntoFinalUnión;
    Arreglo<std::string> tipo = m.TipoUnión;
    for (int u = 1; u <= nu; ++u) {
        m.PuntoInicialUnión(u) = np + 1 - pf(nu + 1 - u);
        m.PuntoFinalUnión(u) = np + 1 - pi(nu + 1 - u);
        m.TipoUnión(u) = tipo(nu + 1 - u);
    }
    for (int j = 1; j <= m.NúmeroCargasPuntuales; ++j)
        m.CargaPuntualX(j) = -m.CargaPuntualX(j), m.CargaPuntualPx(j) = -m.CargaPuntualPx(j);
    for (int j = 1; j <= m.NúmeroCargasUniformes; ++j) {
        const double xo = m.CargaUniformeXo(j);
        m.CargaUniformeXo(j) = -m.CargaUniformeXf(j);
        m.CargaUniformeXf(j) = -xo;
    }
    m.AbscisaCentroReferencia = -m.AbscisaCentroReferencia;
    m.AbscisaCentroCírculo = -m.AbscisaCentroCírculo;
    m.MultiplicadorLagrange1 = -m.MultiplicadorLagrange1;
    return m;
}

}  // namespace pendix::prueba
