/*
 * Checks that the failure surface's joints form one chain over points 1..n, and reports the first
 * broken rule with the joint it belongs to. Revisar holds the rule and reads each joint through a
 * callback, so the same check runs over a vector of joints or straight over the project's arrays.
 * UnionesDelProyecto copies those arrays into such a vector.
 */
#include "slices/CadenaUniones.h"

#include <cmath>

namespace pendix {

namespace {

// Point indices are held as doubles, so an index is accepted only when it is finite and has no
// fractional part.
bool EsEntero(double v) { return std::isfinite(v) && v == std::floor(v); }

}  // namespace

namespace {

// The rule over joints 1..cuántas, each read by unión(u); reading in place lets the slice
// preparation check the project's joints without building a list.
template <class Lector>
std::optional<FalloCadena> Revisar(int n, int cuántas, const Lector& unión) {
    if (cuántas <= 0) return FalloCadena{FalloCadena::SinUniones, 0};
    double finalAnterior = 0;
    for (int u = 1; u <= cuántas; ++u) {
        const UniónFalla j = unión(u);
        auto fallo = [u](FalloCadena::Tipo t) { return FalloCadena{t, u}; };
        if (j.tipo != "L" && j.tipo != "C" && j.tipo != "P") return fallo(FalloCadena::TipoInválido);
        if (!EsEntero(j.inicial) || !EsEntero(j.final) || j.inicial < 1 || j.final > n || !(j.inicial < j.final))
            return fallo(FalloCadena::Puntos);
        // L and C joints join consecutive points, while a P joint needs at least three points, so
        // its ends must differ by two or more.
        if (j.tipo != "P" && j.final - j.inicial != 1) return fallo(FalloCadena::NoConsecutiva);
        if (j.tipo == "P" && j.final - j.inicial < 2) return fallo(FalloCadena::PolinomioCorto);
        const double debeEmpezar = u == 1 ? 1 : finalAnterior;
        if (j.inicial != debeEmpezar) return fallo(FalloCadena::SinEnlace);
        finalAnterior = j.final;
    }
    // The chain must end at point n; this failure names the last joint.
    if (finalAnterior != n) return FalloCadena{FalloCadena::FinalDistinto, cuántas};
    return std::nullopt;
}

}  // namespace

std::optional<FalloCadena> RevisarCadenaUniones(int n, const std::vector<UniónFalla>& uniones) {
    return Revisar(n, static_cast<int>(uniones.size()),
                   [&](int u) -> const UniónFalla& { return uniones[static_cast<std::size_t>(u - 1)]; });
}

std::optional<FalloCadena> RevisarCadenaUniones(int n, const Module1& m) {
    return Revisar(n, m.NúmeroUniones, [&](int k) {
        return UniónFalla{m.PuntoInicialUnión(k), m.PuntoFinalUnión(k), m.TipoUnión(k)};
    });
}

std::vector<UniónFalla> UnionesDelProyecto(const Module1& m) {
    std::vector<UniónFalla> u;
    for (int k = 1; k <= m.NúmeroUniones; ++k) u.push_back({m.PuntoInicialUnión(k), m.PuntoFinalUnión(k), m.TipoUnión(k)});
    return u;
}

}  // namespace pendix
