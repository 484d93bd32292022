#include "slices/CadenaUniones.h"

#include <cmath>

namespace pendix {

namespace {

bool EsEntero(double v) { return std::isfinite(v) && v == std::floor(v); }

}  // namespace

std::optional<FalloCadena> RevisarCadenaUniones(int n, const std::vector<UniónFalla>& uniones) {
    if (uniones.empty()) return FalloCadena{FalloCadena::SinUniones, 0};
    const int cuántas = static_cast<int>(uniones.size());
    for (int u = 1; u <= cuántas; ++u) {
        const UniónFalla& j = uniones[static_cast<std::size_t>(u - 1)];
        auto fallo = [u](FalloCadena::Tipo t) { return FalloCadena{t, u}; };
        if (j.tipo != "L" && j.tipo != "C" && j.tipo != "P") return fallo(FalloCadena::TipoInválido);
        if (!EsEntero(j.inicial) || !EsEntero(j.final) || j.inicial < 1 || j.final > n || !(j.inicial < j.final))
            return fallo(FalloCadena::Puntos);
        if (j.tipo != "P" && j.final - j.inicial != 1) return fallo(FalloCadena::NoConsecutiva);
        if (j.tipo == "P" && j.final - j.inicial < 2) return fallo(FalloCadena::PolinomioCorto);
        const double debeEmpezar = u == 1 ? 1 : uniones[static_cast<std::size_t>(u - 2)].final;
        if (j.inicial != debeEmpezar) return fallo(FalloCadena::SinEnlace);
    }
    if (uniones.back().final != n) return FalloCadena{FalloCadena::FinalDistinto, cuántas};
    return std::nullopt;
}

std::vector<UniónFalla> UnionesDelProyecto(const Module1& m) {
    std::vector<UniónFalla> u;
    for (int k = 1; k <= m.NúmeroUniones; ++k) u.push_back({m.PuntoInicialUnión(k), m.PuntoFinalUnión(k), m.TipoUnión(k)});
    return u;
}

}  // namespace pendix
