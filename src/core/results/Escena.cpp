#include "results/Escena.h"

#include <cmath>

namespace pendix {

namespace {

// Whole numbers up to 2^53 are exact in a double, so the conversions below lose nothing.
constexpr double LímiteEntero = 9007199254740992.0;

bool Representable(double v) { return std::isfinite(v) && std::fabs(v) <= LímiteEntero; }

// Number of ticks from `primero` to `último` by `paso`, 0 when the range is empty.
std::int64_t Cuenta(std::int64_t primero, std::int64_t último, std::int64_t paso) {
    if (último < primero) return 0;
    return (último - primero) / paso + 1;
}

}  // namespace

double PasoDeEje(double m) {
    double t = m / 10;
    if (m >= 10) t = std::floor(t);
    const double paso = std::nearbyint(t);  // the default rounding mode: halves to even
    return paso < 1 || !std::isfinite(paso) ? 1 : paso;
}

std::vector<std::int64_t> ValoresMarcasEje(double mín, double máx, double paso) {
    std::vector<std::int64_t> valores;
    const double primeroD = std::nearbyint(mín), últimoD = std::floor(máx);
    if (!Representable(primeroD) || !Representable(últimoD)) return valores;
    const auto primero = static_cast<std::int64_t>(primeroD), último = static_cast<std::int64_t>(últimoD);
    auto pasoEntero = [](double p) {
        return Representable(p) && p >= 1 ? static_cast<std::int64_t>(p) : std::int64_t{1};
    };
    std::int64_t p = pasoEntero(std::nearbyint(paso));
    std::int64_t n = Cuenta(primero, último, p);
    if (n < 2 || n > 100) {
        // The rule steps by the axis maximum, which suits axes that start near zero only: far
        // from the origin it leaves one tick, across it thousands.
        p = pasoEntero(PasoDeEje(máx - mín));
        n = Cuenta(primero, último, p);
    }
    if (n > 100) n = 100;  // a range far beyond any section; keep the drawing light
    valores.reserve(static_cast<std::size_t>(n));
    for (std::int64_t k = 0; k < n; ++k) valores.push_back(primero + k * p);
    return valores;
}

std::string RótuloMarca(std::int64_t valor) { return (valor < 0 ? "" : " ") + std::to_string(valor); }

bool EscenaFinita(const Escena& e) {
    auto finito = [](PuntoEscena p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    if (e.marco && !(std::isfinite(e.marco->izquierda) && std::isfinite(e.marco->derecha) &&
                     std::isfinite(e.marco->arriba) && std::isfinite(e.marco->abajo)))
        return false;
    for (const Trazo& t : e.trazos)
        for (PuntoEscena p : t.puntos)
            if (!finito(p)) return false;
    for (const Marca& m : e.marcas)
        if (!finito(m.centro) || !std::isfinite(m.radio)) return false;
    for (const TextoEscena& t : e.textos)
        if (!finito(t.punto)) return false;
    return true;
}

}  // namespace pendix
