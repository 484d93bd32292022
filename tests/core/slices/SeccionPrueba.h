#pragma once
// Small sections for the slice tests, written point by point.

#include <string>
#include <vector>

#include "project/EstadoForm1.h"
#include "project/Module1.h"
#include "project/NuevoProyecto.h"

namespace pendix::prueba {

struct Pt {
    double x, y;
};
struct Unión {
    int inicial, final;
    std::string tipo;
};

inline void PonerTalud(Module1& m, const std::vector<Pt>& pts) {
    const int n = static_cast<int>(pts.size());
    m.NúmeroPuntosTalud = static_cast<Entero>(n);
    m.XTalud.ReDim(n);
    m.YTalud.ReDim(n);
    for (int i = 1; i <= n; ++i) m.XTalud(i) = pts[i - 1].x, m.YTalud(i) = pts[i - 1].y;
}

inline void PonerFalla(Module1& m, const std::vector<Pt>& pts, const std::vector<Unión>& uniones) {
    const int n = static_cast<int>(pts.size());
    m.NúmeroPuntosFalla = static_cast<Entero>(n);
    m.XFalla.ReDim(n);
    m.YFalla.ReDim(n);
    for (int i = 1; i <= n; ++i) m.XFalla(i) = pts[i - 1].x, m.YFalla(i) = pts[i - 1].y;
    const int nu = static_cast<int>(uniones.size());
    m.NúmeroUniones = static_cast<Entero>(nu);
    m.PuntoInicialUnión.ReDim(nu);
    m.PuntoFinalUnión.ReDim(nu);
    m.TipoUnión.ReDim(nu);
    for (int u = 1; u <= nu; ++u) {
        m.PuntoInicialUnión(u) = uniones[u - 1].inicial;
        m.PuntoFinalUnión(u) = uniones[u - 1].final;
        m.TipoUnión(u) = uniones[u - 1].tipo;
    }
    m.UnionesDefinidas = Verdadero;
}

// Straight joints between every pair of consecutive points.
inline void PonerFallaRecta(Module1& m, const std::vector<Pt>& pts) {
    std::vector<Unión> u;
    for (int i = 1; i < static_cast<int>(pts.size()); ++i) u.push_back({i, i + 1, "L"});
    PonerFalla(m, pts, u);
}

inline void PonerEstratos(Module1& m, const std::vector<std::vector<Pt>>& estratos) {
    const int ne = static_cast<int>(estratos.size());
    int máx = 0;
    for (const auto& e : estratos) máx = std::max(máx, static_cast<int>(e.size()));
    m.NúmeroEstratos = static_cast<Entero>(ne);
    m.NúmeroPuntosEstrato.ReDim(ne);
    m.XEstrato.ReDim(ne, máx);
    m.YEstrato.ReDim(ne, máx);
    for (int j = 1; j <= ne; ++j) {
        m.NúmeroPuntosEstrato(j) = static_cast<Entero>(estratos[j - 1].size());
        for (int p = 1; p <= static_cast<int>(estratos[j - 1].size()); ++p)
            m.XEstrato(j, p) = estratos[j - 1][p - 1].x, m.YEstrato(j, p) = estratos[j - 1][p - 1].y;
    }
}

// A fresh project with a section and a number of slices.
struct Sección {
    Module1 m;
    EstadoForm1 f;
    Sección() { NuevoProyecto(m, f); }
};

}  // namespace pendix::prueba
