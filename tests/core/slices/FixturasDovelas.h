#pragma once
// Small hand-made sections for the ground, strength and pore-pressure steps: the slice
// boundaries and failure ordinates that the earlier steps would leave are written directly.

#include <functional>
#include <utility>
#include <vector>

#include "project/EstadoForm1.h"
#include "project/Module1.h"

namespace pendix::prueba {

using Puntos = std::vector<std::pair<double, double>>;

inline void Poligonal(Arreglo<double>& x, Arreglo<double>& y, Entero& n, const Puntos& puntos) {
    n = static_cast<Entero>(puntos.size());
    x.ReDim(n);
    y.ReDim(n);
    for (int k = 1; k <= n; ++k) {
        x(k) = puntos[static_cast<std::size_t>(k - 1)].first;
        y(k) = puntos[static_cast<std::size_t>(k - 1)].second;
    }
}

inline void Talud(Module1& m, const Puntos& p) { Poligonal(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, p); }
inline void Freático(Module1& m, const Puntos& p) { Poligonal(m.XFreático, m.YFreático, m.NúmeroPuntosFreático, p); }

// Boundaries at the given abscissas (decreasing) with the failure ordinate falla(x) at every
// boundary and below every centre.
inline void Dovelas(Module1& m, EstadoForm1& f, const std::vector<double>& bordes,
                    const std::function<double(double)>& falla) {
    const int K = static_cast<int>(bordes.size());
    m.NúmeroLíneasDovelas = static_cast<Entero>(K);
    f.XBordeDovela.ReDim(K);
    f.YFallaBordeDovela.ReDim(K);
    for (int b = 1; b <= K; ++b) {
        f.XBordeDovela(b) = bordes[static_cast<std::size_t>(b - 1)];
        f.YFallaBordeDovela(b) = falla(f.XBordeDovela(b));
    }
    m.AbscisaCentroDovela.ReDim(K - 1);
    m.OrdenadaCentroDovela.ReDim(K - 1);
    for (int i = 1; i <= K - 1; ++i) {
        m.AbscisaCentroDovela(i) = (f.XBordeDovela(i) + f.XBordeDovela(i + 1)) / 2;
        m.OrdenadaCentroDovela(i) = falla(m.AbscisaCentroDovela(i));
    }
    f.OrdenadaPrimerPuntoFalla = f.YFallaBordeDovela(1);
}

// Strata boundaries, stratum 1 on top.
inline void Estratos(Module1& m, const std::vector<Puntos>& fronteras) {
    const int NE = static_cast<int>(fronteras.size());
    m.NúmeroEstratos = static_cast<Entero>(NE);
    m.NúmeroPuntosEstrato.ReDim(NE);
    std::size_t máximo = 0;
    for (const Puntos& p : fronteras) máximo = std::max(máximo, p.size());
    m.XEstrato.ReDim(NE, static_cast<int>(máximo));
    m.YEstrato.ReDim(NE, static_cast<int>(máximo));
    for (int j = 1; j <= NE; ++j) {
        const Puntos& p = fronteras[static_cast<std::size_t>(j - 1)];
        m.NúmeroPuntosEstrato(j) = static_cast<Entero>(p.size());
        for (int k = 1; k <= static_cast<int>(p.size()); ++k) {
            m.XEstrato(j, k) = p[static_cast<std::size_t>(k - 1)].first;
            m.YEstrato(j, k) = p[static_cast<std::size_t>(k - 1)].second;
        }
    }
}

struct Suelo {
    double c = 0, fi = 0, gm = 0, gs = 0;
    Entero tipo = 2;  // 1 fill, 2 natural
    double B = 0, Cv = 0, t = 0;
};

// Soil properties of every stratum, in order.
inline void PropiedadesSuelo(Module1& m, const std::vector<Suelo>& suelos) {
    const int NE = static_cast<int>(suelos.size());
    m.SueloRoca = "S";
    for (Arreglo<double>* a : {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado,
                               &m.ParámetroPresiónIntersticial, &m.CoeficienteConsolidaciónVertical,
                               &m.TiempoDeConstrucción})
        a->ReDim(NE);
    m.TipoEstrato.ReDim(NE);
    for (int j = 1; j <= NE; ++j) {
        const Suelo& s = suelos[static_cast<std::size_t>(j - 1)];
        m.Cohesión(j) = s.c;
        m.Fricción(j) = s.fi;
        m.PesoUnitarioHúmedo(j) = s.gm;
        m.PesoUnitarioSaturado(j) = s.gs;
        m.TipoEstrato(j) = s.tipo;
        m.ParámetroPresiónIntersticial(j) = s.B;
        m.CoeficienteConsolidaciónVertical(j) = s.Cv;
        m.TiempoDeConstrucción(j) = s.t;
    }
}

// A planar slide used by several tests. Slope (40,10), (20,10), (10,0), (0,0); failure plane
// y = 0.5·(x - 10) from (30,10) to (10,0), cut every 5 m: boundaries 30, 25, 20, 15, 10 with
// failure ordinates 10, 7.5, 5, 2.5, 0; centres 27.5, 22.5, 17.5, 12.5 with bases 8.75, 6.25,
// 3.75, 1.25. Water table (40,12), (15,4.5), (10,-1), (0,-1). One natural stratum whose
// boundary lies at -5: c 2, φ 30°, moist 1.8, saturated 2.0.
inline void DeslizamientoPlano(Module1& m, EstadoForm1& f) {
    Talud(m, {{40, 10}, {20, 10}, {10, 0}, {0, 0}});
    Dovelas(m, f, {30, 25, 20, 15, 10}, [](double x) { return 0.5 * (x - 10); });
    Freático(m, {{40, 12}, {15, 4.5}, {10, -1}, {0, -1}});
    Estratos(m, {{{40, -5}, {0, -5}}});
    PropiedadesSuelo(m, {{2, 30, 1.8, 2.0, 2, 0, 0, 0}});
    m.NúmeroUniones = 1;
    m.TipoUnión.ReDim(1);
    m.TipoUnión(1) = "L";
}

}  // namespace pendix::prueba
