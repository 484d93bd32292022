#include "variational/Globalizacion.h"

#include <algorithm>
#include <cmath>

namespace pendix {

namespace {

// The share of the decrease the Newton correction promises that the residuals must show.
constexpr double ParteArmijo = 1e-4;
// Halvings of the step before it counts as negligible (a millionth of a millionth).
constexpr int MáximasMitades = 40;

}  // namespace

void NormasRecientes::Añadir(double norma) { normas_[cuántas_++ % Memoria] = norma; }

double NormasRecientes::Máxima() const {
    return *std::max_element(normas_.begin(), normas_.begin() + static_cast<std::ptrdiff_t>(std::min(cuántas_, Memoria)));
}

void EstadoEnElPaso(const std::vector<double>& z, const std::vector<double>& d, double t,
                    std::span<const CotaInferior> cotas, std::vector<double>& nuevo) {
    nuevo.resize(z.size());
    if (!z.empty()) nuevo[0] = z[0];
    for (std::size_t j = 1; j < z.size(); ++j) nuevo[j] = z[j] + t * d[j];
    for (const CotaInferior& c : cotas) {
        const std::size_t j = static_cast<std::size_t>(c.variable);
        const double distancia = z[j] - c.límite, llegada = distancia + t * d[j];
        if (distancia > 0 && llegada < 0) nuevo[j] = c.límite - llegada;
    }
}

std::optional<PasoAceptado> PasoConDescenso(const std::vector<double>& z, const std::vector<double>& d, double norma,
                                            double referencia, std::span<const CotaInferior> cotas,
                                            const std::function<double(const std::vector<double>&)>& normaEn,
                                            double despreciable, std::vector<double>& nuevo) {
    double paso = 1;
    for (int mitad = 0; mitad <= MáximasMitades; ++mitad, paso /= 2) {
        EstadoEnElPaso(z, d, paso, cotas, nuevo);
        const double n = normaEn(nuevo);
        if (!std::isfinite(n)) continue;
        // Half the squared norm falls at the rate of the squared norm along the correction.
        if (n * n <= referencia * referencia - 2 * ParteArmijo * paso * norma * norma || n <= despreciable)
            return PasoAceptado{paso, n};
    }
    return std::nullopt;
}

}  // namespace pendix
