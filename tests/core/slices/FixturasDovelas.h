#pragma once
// Small hand-made sections for the ground, strength and pore-pressure steps: the slice
// boundaries and failure ordinates that the earlier steps would leave are written directly,
// through the shared section builder.

#include <functional>
#include <utility>
#include <vector>

#include "commands/EstadoForm1.h"
#include "project/Module1.h"
#include "SeccionDePrueba.h"

namespace pendix::prueba {

inline void Talud(Module1& m, const Puntos& p) { SecciónDePrueba(m).Talud(p); }
inline void Freático(Module1& m, const Puntos& p) { SecciónDePrueba(m).Freático(p); }
inline void Dovelas(Module1& m, EstadoForm1& f, const std::vector<double>& bordes,
                    const std::function<double(double)>& falla) {
    SecciónDePrueba(m, f).Dovelas(bordes, falla);
}
inline void Estratos(Module1& m, const std::vector<Puntos>& fronteras) { SecciónDePrueba(m).Estratos(fronteras); }
inline void PropiedadesSuelo(Module1& m, const std::vector<Suelo>& suelos) { SecciónDePrueba(m).Suelos(suelos); }

// A planar slide used by several tests. Slope (40,10), (20,10), (10,0), (0,0); failure plane
// y = 0.5·(x - 10) from (30,10) to (10,0), cut every 5 m: boundaries 30, 25, 20, 15, 10 with
// failure ordinates 10, 7.5, 5, 2.5, 0; centres 27.5, 22.5, 17.5, 12.5 with bases 8.75, 6.25,
// 3.75, 1.25. Water table (40,12), (15,4.5), (10,-1), (0,-1). One natural stratum whose
// boundary lies at -5: c 2, φ 30°, moist 1.8, saturated 2.0.
inline void DeslizamientoPlano(Module1& m, EstadoForm1& f) {
    SecciónDePrueba(m, f)
        .Talud({{40, 10}, {20, 10}, {10, 0}, {0, 0}})
        .Dovelas({30, 25, 20, 15, 10}, [](double x) { return 0.5 * (x - 10); })
        .Freático({{40, 12}, {15, 4.5}, {10, -1}, {0, -1}})
        .Estratos({{{40, -5}, {0, -5}}})
        .Suelos({{2, 30, 1.8, 2.0, 2, 0, 0, 0}});
    m.NúmeroUniones = 1;
    m.TipoUnión.ReDim(1);
    m.TipoUnión(1) = "L";
}

}  // namespace pendix::prueba
