#pragma once
// Small sections for the slice tests, written point by point through the shared section
// builder.

#include <string>
#include <vector>

#include "commands/EstadoForm1.h"
#include "project/Module1.h"
#include "commands/NuevoProyecto.h"
#include "SeccionDePrueba.h"

namespace pendix::prueba {

struct Pt {
    double x, y;
};

inline Puntos ComoPuntos(const std::vector<Pt>& pts) {
    Puntos p;
    for (const Pt& q : pts) p.emplace_back(q.x, q.y);
    return p;
}

inline void PonerTalud(Module1& m, const std::vector<Pt>& pts) { SecciónDePrueba(m).Talud(ComoPuntos(pts)); }

inline void PonerFalla(Module1& m, const std::vector<Pt>& pts, const std::vector<Unión>& uniones) {
    SecciónDePrueba(m).Falla(ComoPuntos(pts), uniones);
}

// Straight joints between every pair of consecutive points.
inline void PonerFallaRecta(Module1& m, const std::vector<Pt>& pts) { SecciónDePrueba(m).FallaRecta(ComoPuntos(pts)); }

inline void PonerEstratos(Module1& m, const std::vector<std::vector<Pt>>& estratos) {
    std::vector<Puntos> e;
    for (const auto& pts : estratos) e.push_back(ComoPuntos(pts));
    SecciónDePrueba(m).Estratos(e);
}

// A fresh project with a section and a number of slices.
struct Sección {
    Module1 m;
    EstadoForm1 f;
    Sección() { NuevoProyecto(m, f); }
};

}  // namespace pendix::prueba
