#pragma once
// Principal stresses at the base of a slice of a Mohr-Coulomb material, from its effective
// normal stress σ', its shear strength τf and its friction angle φ: the Mohr circle tangent to
// the strength line at (σ', τf). The radius to the point of contact is perpendicular to the
// line, so the centre lies τf·tanφ beyond σ' and the radius is τf/cosφ; with φ = 0 they are σ'
// and τf. Every part of the program that derives σ1 and σ3 of a slice this way uses this rule.

#include <cmath>
#include <numbers>
#include <optional>

namespace pendix {

struct EsfuerzosPrincipales {
    double mayor = 0;  // σ1
    double menor = 0;  // σ3
};

// Nothing when the angle leaves no circle (|φ| of 90° or more) or a value is not finite.
inline std::optional<EsfuerzosPrincipales> EsfuerzosPrincipalesMohr(double sigmaEfectivo, double tauFalla,
                                                                      double fricciónGrados) {
    const double phi = fricciónGrados * std::numbers::pi / 180;
    const double c = std::cos(phi);
    if (!(c > 1e-12)) return std::nullopt;
    const double centro = sigmaEfectivo + tauFalla * std::tan(phi);
    const double radio = tauFalla / c;
    EsfuerzosPrincipales e{centro + radio, centro - radio};
    if (!std::isfinite(e.mayor) || !std::isfinite(e.menor)) return std::nullopt;
    return e;
}

}  // namespace pendix
