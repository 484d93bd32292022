/*
 * Computes how far apart anchors must be placed to raise the factor of safety. DiseñarAnclajes
 * parses the user's texts, then takes the mean mobilised shear stress from
 * EsfuerzoTangencialMedio, which weights each slice by the base length that LongitudesBaseDovelas
 * derives from the failure surface. CalcularSeparacionesAnclajes turns that stress into an anchor
 * force for the active and the passive case, and each spacing is √(capacity/force). Inputs and
 * spacings are written to the project only after every check passes.
 */
#include "results/Anclajes.h"

#include <algorithm>
#include <cmath>

#include "project/Numeros.h"
#include "results/LecturaSegura.h"
#include "results/Mensajes.h"

namespace pendix {

namespace msj = mensajes::resultados;

namespace {

// The value of π written into the anchor formulas.
constexpr double Pi = 3.141592;

bool Finito(double v) { return std::isfinite(v); }

}  // namespace

double CapacidadAnclaje(double diámetro, double esfuerzoRotura, double número) {
    // The diameter is converted from inches to cm, so the area is π·(2.54·D)²/4 cm². With D = 1
    // in, σr = 10000 kg/cm² and n = 1: 6.4516 × 0.7854 × 10000 × 0.5 / 1000 ≈ 25.3 t.
    double c = (2.54 * diámetro) * (2.54 * diámetro);
    c = c * (Pi / 4);
    c = c * esfuerzoRotura;
    c = c * 0.5;
    c = c / 1000;
    return c * número;
}

namespace {

struct Punto {
    double x, y;
};

// Ordinate of a polyline of descending abscissas at x; beyond its ends, the end ordinate.
// A vertical piece gives way to the next piece that holds x.
std::optional<double> OrdenadaPolilínea(const std::vector<Punto>& p, double x) {
    if (p.empty()) return std::nullopt;
    // Outside the polyline's span, the nearest end's ordinate is used: the first point holds the
    // largest abscissa.
    if (x >= p.front().x) return p.front().y;
    if (x <= p.back().x) return p.back().y;
    for (std::size_t j = 0; j + 1 < p.size(); ++j) {
        const Punto& a = p[j];
        const Punto& b = p[j + 1];
        // Skips vertical pieces and any piece whose span [b.x, a.x] does not hold x.
        if (a.x == b.x || x > a.x || x < b.x) continue;
        // Linear interpolation from a: with a = (10, 2), b = (0, 0) and x = 5, the result is 2 +
        // (0 − 2)·5/10 = 1.
        return a.y + (b.y - a.y) * (a.x - x) / (a.x - b.x);
    }
    // Reached when no piece holds x, as with abscissas that are not descending.
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<double>> LongitudesBaseDovelas(const Module1& m) {
    // K slice lines bound K − 1 slices.
    const int n = m.NúmeroLíneasDovelas - 1;
    if (n < 1 || !Disponible(m.AnchoDovela, n) || !Disponible(m.AbscisaCentroDovela, n) ||
        !Disponible(m.OrdenadaCentroDovela, n))
        return std::nullopt;
    const int nf = m.NúmeroPuntosFalla;
    const bool hayFalla = nf >= 2 && Disponible(m.XFalla, nf) && Disponible(m.YFalla, nf);

    // The base of a slice is the chord between the failure ordinates at its two boundaries,
    // x = xo ± dx/2. Those ordinates are not kept with the results, so they come from the
    // failure surface itself when its shape is known exactly (straight joints, a single
    // circle), and otherwise from the line through its ends and the ordinates below the
    // slice centres.
    std::vector<Punto> falla;
    if (hayFalla)
        for (int j = 1; j <= nf; ++j) falla.push_back({m.XFalla(j), m.YFalla(j)});
    std::vector<Punto> centros;
    // The failure surface's ends are added only when they lie beyond the outer centres, so the
    // list keeps descending abscissas.
    if (hayFalla && m.XFalla(1) > m.AbscisaCentroDovela(1)) centros.push_back(falla.front());
    for (int i = 1; i <= n; ++i) centros.push_back({m.AbscisaCentroDovela(i), m.OrdenadaCentroDovela(i)});
    if (hayFalla && m.XFalla(nf) < m.AbscisaCentroDovela(n)) centros.push_back(falla.back());

    // The surface counts as straight only when every joint 1..NúmeroUniones is of type "L"; an
    // array that is too short makes it not straight.
    bool recta = hayFalla && m.NúmeroUniones >= 1 && m.TipoUnión.Dimensionado() &&
                 m.TipoUnión.UBound() >= m.NúmeroUniones;
    for (int u = 1; recta && u <= m.NúmeroUniones; ++u) recta = m.TipoUnión(u) == "L";
    const bool círculo = hayFalla && ClaseSuperficieFalla(m) == ClaseSuperficie::CírculoÚnico &&
                         m.RadioCírculoFalla > 0 && Finito(m.RadioCírculoFalla);

    auto ordenada = [&](double x) -> std::optional<double> {
        if (círculo) {
            const double dx = x - m.AbscisaCentroCírculo;
            const double r2 = m.RadioCírculoFalla * m.RadioCírculoFalla;
            // A boundary a rounding error outside the circle lies on its end.
            if (dx * dx <= r2 * (1 + 1e-9)) return m.OrdenadaCentroCírculo - std::sqrt(std::max(0.0, r2 - dx * dx));
        }
        if (recta) return OrdenadaPolilínea(falla, x);
        return OrdenadaPolilínea(centros, x);
    };

    std::vector<double> longitudes;
    for (int i = 1; i <= n; ++i) {
        const double ancho = m.AnchoDovela(i);
        const double xo = m.AbscisaCentroDovela(i);
        // A missing, negative or infinite width or centre makes every length unavailable, not just
        // this slice's.
        if (!Finito(ancho) || ancho < 0 || !Finito(xo)) return std::nullopt;
        std::optional<double> arriba = ordenada(xo + ancho / 2);
        std::optional<double> abajo = ordenada(xo - ancho / 2);
        if (!arriba || !abajo) return std::nullopt;
        // The chord is √(width² + rise²): a width of 2 with boundary ordinates 1.5 apart gives
        // 2.5.
        const double l = std::hypot(ancho, *arriba - *abajo);
        if (!Finito(l)) return std::nullopt;
        longitudes.push_back(l);
    }
    return longitudes;
}

std::optional<double> EsfuerzoTangencialMedio(const Module1& m) {
    const int n = m.NúmeroLíneasDovelas - 1;
    std::optional<std::vector<double>> l = LongitudesBaseDovelas(m);
    // Needs a shear stress for every slice as well as every base length.
    if (!l || !Disponible(m.EsfuerzoTangencialMovilizado, n)) return std::nullopt;
    double suma = 0, longitud = 0;
    for (int i = 1; i <= n; ++i) {
        suma += m.EsfuerzoTangencialMovilizado(i) * (*l)[static_cast<std::size_t>(i - 1)];
        longitud += (*l)[static_cast<std::size_t>(i - 1)];
    }
    // A total length of zero, when every width is 0, leaves no mean.
    if (longitud <= 0) return std::nullopt;
    const double media = suma / longitud;
    return Finito(media) ? std::optional<double>(media) : std::nullopt;
}

ResultadoAnclajes CalcularSeparacionesAnclajes(ClaseSuperficie clase, const DatosAnclaje& d,
                                               double esfuerzoTangencialMedio, double radioCírculo,
                                               const ValoresVentanaResultados& v) {
    auto refusa = [](const char* mensaje) { return ResultadoAnclajes{std::nullopt, mensaje}; };

    // The height divides the force below; a zero height is refused before any division.
    if (!v.AlturaTalud || *v.AlturaTalud == 0) return refusa(msj::AlturaNula);
    const double h = *v.AlturaTalud;
    // A slope with sin β = 0 would give zero force and an infinite spacing.
    if (!v.InclinaciónMediaTalud || std::sin(*v.InclinaciónMediaTalud) == 0) return refusa(msj::SinInclinaciónTalud);
    const double senoBeta = std::sin(*v.InclinaciónMediaTalud);
    if (!v.FricciónMedia) return refusa(msj::SinFricciónMedia);
    // The mean friction is in degrees, while the slope and failure inclinations go straight into
    // sin and are therefore radians.
    const double tanFi = std::tan(*v.FricciónMedia * Pi / 180);
    if (!Finito(tanFi)) return refusa(msj::SinFricciónMedia);

    const double ir = d.InclinaciónAnclajes * Pi / 180;
    const double fsa = d.FactorSeguridadConAnclaje;
    // The increase in factor of safety that the anchors must provide. DiseñarAnclajes makes it
    // positive by requiring (FS)a > FS.
    const double incremento = fsa - d.FactorDeSeguridad;
    const double capacidad = CapacidadAnclaje(d.DiámetroAnclajes, d.EsfuerzoRoturaAnclaje, d.NúmeroGuayasObarras);
    if (!Finito(capacidad) || !Finito(incremento) || !Finito(ir)) return refusa(msj::ValorNoFinito);

    // Anchor force per metre of slope face for each case, from the force T each case
    // needs along the failure surface.
    double qActivo = 0, qPasivo = 0;
    if (clase == ClaseSuperficie::NoCircular) {
        if (!v.InclinaciónMediaFalla || std::sin(*v.InclinaciónMediaFalla) == 0) return refusa(msj::SinInclinaciónFalla);
        const double alfa = *v.InclinaciónMediaFalla;
        const double theta = ir + alfa;
        // The active case scales the normal term by (FS)a, while the passive case does not. With θ
        // = 30°, tan φ = tan 30° and (FS)a = 1.5: 1.5·0.866 + 0.577·0.5 ≈ 1.588.
        const double dActivo = fsa * std::cos(theta) + tanFi * std::sin(theta);
        const double dPasivo = std::cos(theta) + tanFi * std::sin(theta);
        if (dActivo == 0 || dPasivo == 0 || !Finito(dActivo) || !Finito(dPasivo)) return refusa(msj::FuerzaNoFinita);
        auto q = [&](double denominador) {
            const double t = incremento * esfuerzoTangencialMedio / denominador;
            // The height cancels here: q = sin β · T / sin α.
            const double f = t * h / std::sin(alfa);
            return senoBeta * f / h;
        };
        qActivo = q(dActivo);
        qPasivo = q(dPasivo);
    } else {
        if (!v.ÁnguloInicialArco || !v.ÁnguloFinalArco || *v.ÁnguloFinalArco <= *v.ÁnguloInicialArco ||
            !(radioCírculo > 0) || !Finito(radioCírculo))
            return refusa(msj::SinArco);
        const double t1 = *v.ÁnguloInicialArco, t2 = *v.ÁnguloFinalArco;
        // The arc length R·(t2 − t1) requires the angles in radians.
        const double arco = radioCírculo * (t2 - t1);
        const double n = (t2 - t1) * incremento * esfuerzoTangencialMedio;
        const double a = t1 - ir, b = t2 - ir;
        // The differences of sines and cosines sum the anchor's normal and tangential components
        // over the arc from t1 to t2, measured from the anchor direction.
        const double dActivo = (std::cos(a) - std::cos(b)) * fsa + (std::sin(b) - std::sin(a)) * tanFi;
        const double dPasivo = (std::sin(b) - std::sin(a)) * tanFi + (std::cos(a) - std::cos(b));
        if (dActivo == 0 || dPasivo == 0 || !Finito(dActivo) || !Finito(dPasivo)) return refusa(msj::FuerzaNoFinita);
        auto q = [&](double denominador) {
            const double t = n / denominador;
            return senoBeta * (t * arco) / h;
        };
        qActivo = q(dActivo);
        qPasivo = q(dPasivo);
    }
    if (!Finito(qActivo) || !Finito(qPasivo)) return refusa(msj::ValorNoFinito);
    // A force that is zero or negative has no real spacing under the square root below.
    if (!(qActivo > 0)) return refusa(msj::FuerzaActivaNoPositiva);
    if (!(qPasivo > 0)) return refusa(msj::FuerzaPasivaNoPositiva);
    // s = √(capacity / q). For example, 25.3 t with q = 1.26 gives about 4.48 m.
    SeparacionesAnclaje s{std::pow(capacidad / qActivo, 0.5), std::pow(capacidad / qPasivo, 0.5)};
    if (!Finito(s.Activos) || !Finito(s.Pasivos)) return refusa(msj::ValorNoFinito);
    // A null message marks success.
    return {s, nullptr};
}

std::optional<TextosSeparación> DiseñarAnclajes(Module1& m, const TextosAnclaje& textos,
                                                const ValoresVentanaResultados& v, Interacción& ui) {
    // The factor of safety of the last iteration; a missing or non-finite value refuses the
    // design.
    std::optional<double> fs = ElementoFinito(m.FactorDeSeguridad, m.NúmeroDeIteración);
    // A zero sum of normal stresses is taken as meaning that no stress results exist.
    if (m.SumaEsfuerzosNormalesTotales == 0 || !fs) {
        ui.Mensaje(msj::SinSumaDeEsfuerzos);
        return std::nullopt;
    }

    DatosAnclaje d;
    d.FactorDeSeguridad = *fs;
    // A value that is not positive has no meaning as a diameter, a strength or a count.
    auto leer = [&ui](const std::string& texto, bool positivo, const char* mensaje) -> std::optional<double> {
        std::optional<double> x = LeerNúmero(texto);
        // Zero is always refused; negative values are refused only when `positivo` is set, so the
        // inclination may be negative.
        if (!x || *x == 0 || (positivo && *x < 0)) {
            ui.Mensaje(mensaje);
            return std::nullopt;
        }
        return x;
    };
    std::optional<double> fsa = LeerNúmero(textos.FactorSeguridadConAnclaje);
    // The negated comparison also refuses NaN, and any (FS)a not above FS would give a
    // non-positive increase.
    if (!fsa || *fsa == 0 || !(*fsa > *fs)) {
        ui.Mensaje(msj::FactorConAnclajeInválido);
        return std::nullopt;
    }
    d.FactorSeguridadConAnclaje = *fsa;
    // The checks run in this order and stop at the first failure, so only one message is shown.
    auto diámetro = leer(textos.DiámetroAnclajes, true, msj::DiámetroInválido);
    if (!diámetro) return std::nullopt;
    auto inclinación = leer(textos.InclinaciónAnclajes, false, msj::InclinaciónInválida);
    if (!inclinación) return std::nullopt;
    auto rotura = leer(textos.EsfuerzoRoturaAnclaje, true, msj::EsfuerzoRoturaInválido);
    if (!rotura) return std::nullopt;
    auto número = leer(textos.NúmeroGuayasObarras, true, msj::NúmeroBarrasInválido);
    if (!número) return std::nullopt;
    d.DiámetroAnclajes = *diámetro;
    d.InclinaciónAnclajes = *inclinación;
    d.EsfuerzoRoturaAnclaje = *rotura;
    d.NúmeroGuayasObarras = *número;

    std::optional<SeparacionesAnclaje> separaciones;
    const ClaseSuperficie clase = ClaseSuperficieFalla(m);
    // Without joints on the failure surface the spacings are skipped, and the project's earlier
    // spacings stay and are shown below.
    if (clase != ClaseSuperficie::Ninguna) {
        std::optional<double> tau = EsfuerzoTangencialMedio(m);
        if (!tau) {
            ui.Mensaje(msj::SinEsfuerzoTangencialMedio);
            return std::nullopt;
        }
        ResultadoAnclajes r = CalcularSeparacionesAnclajes(clase, d, *tau, m.RadioCírculoFalla, v);
        if (!r.Separaciones) {
            ui.Mensaje(r.Mensaje);
            return std::nullopt;
        }
        separaciones = r.Separaciones;
    }

    // These fields are written only here, after every check has passed, so a refusal leaves the
    // project untouched.
    m.FactorSeguridadConAnclaje = d.FactorSeguridadConAnclaje;
    m.InclinaciónAnclajes = d.InclinaciónAnclajes;
    m.DiámetroAnclajes = d.DiámetroAnclajes;
    m.EsfuerzoRoturaAnclaje = d.EsfuerzoRoturaAnclaje;
    m.NúmeroGuayasObarras = d.NúmeroGuayasObarras;
    if (separaciones) {
        m.SeparaciónAnclajesActivos = separaciones->Activos;
        m.SeparaciónAnclajesPasivos = separaciones->Pasivos;
    }
    // The inputs and spacings travel in the project file.
    m.DatosGuardados = Falso;
    // The boxes show the stored spacings to three decimals, whether they are new or, when no
    // spacing was computed, the earlier ones.
    return TextosSeparación{Formato(m.SeparaciónAnclajesActivos, "#0.000"),
                            Formato(m.SeparaciónAnclajesPasivos, "#0.000")};
}

}  // namespace pendix
