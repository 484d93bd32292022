#include "slices/GeometriaFalla.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "slices/CadenaUniones.h"
#include "slices/CentroCirculo.h"
#include "slices/Mensajes.h"

namespace pendix {

namespace {

// A stored centre (reference or kept) is accepted when it lies this close to the radius from
// both end points: the values come through files and dialogs, not from one computation.
constexpr double ToleranciaCentro = 0.01;

// An arc's centre may lie level with an end point (a vertical tangent there) but not below it.
constexpr double ToleranciaArco = 1e-6;

// Below this angle between chord and tangent the arc is a straight line in all but name.
constexpr double SenoMínimoArco = 1e-6;

constexpr int CorreccionesArco = 49;

bool Mostrar(Interacción& ui, const std::string& texto) {
    ui.Mensaje(texto);
    return false;
}

ArcoAjustado Rehúsa(std::string texto) { return {std::move(texto), 0, 0, 0}; }

bool EsEntero(double v) { return std::isfinite(v) && v == std::floor(v); }

}  // namespace

std::optional<PuntoPlano> CentroDeReferencia(const Module1& m) {
    const int n = m.NúmeroPuntosTalud;
    if (n < 1 || !m.XTalud.Dimensionado() || !m.YTalud.Dimensionado() || m.XTalud.UBound() < n ||
        m.YTalud.UBound() < n)
        return std::nullopt;
    // Halving each term first keeps the sum finite for any pair of finite coordinates; halving
    // is exact, so the result is the double that (a + b)/2 gives whenever that sum is finite.
    return PuntoPlano{m.XTalud(1) / 2 + m.XTalud(n) / 2, m.YTalud(1) / 2 + m.YTalud(n) / 2};
}

std::optional<PuntoPlano> CentroDeMomentos(const Module1& m) {
    const int n = m.NúmeroPuntosFalla;
    if (n < 2 || !m.XFalla.Dimensionado() || !m.YFalla.Dimensionado() || m.XFalla.UBound() < n ||
        m.YFalla.UBound() < n)
        return std::nullopt;
    const double ax = m.XFalla(1), ay = m.YFalla(1), bx = m.XFalla(n), by = m.YFalla(n);
    int bajo = 1;
    for (int i = 2; i <= n; ++i)
        if (m.YFalla(i) < m.YFalla(bajo)) bajo = i;
    const double cx = m.XFalla(bajo), cy = m.YFalla(bajo);
    const double cuerda = std::hypot(bx - ax, by - ay);
    if (!(cuerda > 0) || !std::isfinite(cuerda)) return std::nullopt;

    // Twice the signed area of the triangle; against the chord squared it says how far the
    // lowest point lies off the chord, whatever the units.
    const double d = 2 * ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
    if (std::fabs(d) <= 1e-9 * cuerda * cuerda)
        return PuntoPlano{(ax + bx) / 2, (ay + by) / 2 + cuerda / 2};
    const double b2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    const double c2 = (cx - ax) * (cx - ax) + (cy - ay) * (cy - ay);
    const double ux = ((cy - ay) * b2 - (by - ay) * c2) / d;
    const double uy = ((bx - ax) * c2 - (cx - ax) * b2) / d;
    return PuntoPlano{ax + ux, ay + uy};
}

bool EsCírculoÚnico(const Module1& m) {
    return m.NúmeroUniones == 1 && m.TipoUnión.Dimensionado() && m.TipoUnión.UBound() >= 1 && m.TipoUnión(1) == "C";
}


double PolinomioUnión(const Module1& m, int pi, int pf, double x) {
    double y = 0;
    for (int a = pi; a <= pf; ++a) {
        double numerador = 1;
        double denominador = 1;
        for (int b = pi; b <= pf; ++b) {
            if (b == a) continue;
            numerador *= x - m.XFalla(b);
            denominador *= m.XFalla(a) - m.XFalla(b);
        }
        y += m.YFalla(a) * numerador / denominador;
    }
    return y;
}

std::optional<RechazoNúmeroDovelas> RevisarNúmeroDovelas(double n) {
    if (!(n >= 3) || !EsEntero(n)) return RechazoNúmeroDovelas::NoEsEnteroMayorQueDos;
    if (n > MáximoNúmeroDovelas) return RechazoNúmeroDovelas::MayorQueElMáximo;
    return std::nullopt;
}

std::string MensajeNúmeroDovelas(RechazoNúmeroDovelas rechazo, double n) {
    return rechazo == RechazoNúmeroDovelas::MayorQueElMáximo ? mensajes::dovelas::DovelasDemasiadas
                                                             : mensajes::dovelas::NúmeroDovelasInválido(n);
}

bool ValidarGeometríaDovelas(const Module1& m, Interacción& ui) {
    namespace msj = mensajes::dovelas;
    if (const std::optional<RechazoNúmeroDovelas> r = RevisarNúmeroDovelas(m.NúmeroDovelas))
        return Mostrar(ui, MensajeNúmeroDovelas(*r, m.NúmeroDovelas));

    // Failure points, from the largest abscissa to the smallest.
    const int n = m.NúmeroPuntosFalla;
    if (n < 2) return Mostrar(ui, msj::FallaSinPuntos);
    for (int k = 2; k <= n; ++k)
        if (m.XFalla(k) > m.XFalla(k - 1)) return Mostrar(ui, msj::FallaDesordenada(k));
    if (!(m.XFalla(1) > m.XFalla(n))) return Mostrar(ui, msj::FallaSinExtensión);

    // Joints: a chain from point 1 to point n (the rule the joints dialog keeps as well), each
    // polynomial over points of distinct abscissas.
    if (const std::optional<FalloCadena> fallo = RevisarCadenaUniones(n, m)) {
        const int u = fallo->unión;
        switch (fallo->tipo) {
            case FalloCadena::SinUniones:
                return Mostrar(ui, msj::FallaSinUniones);
            case FalloCadena::TipoInválido:
                return Mostrar(ui, msj::UniónTipoInválido(u, m.TipoUnión(u)));
            case FalloCadena::Puntos:
                return Mostrar(ui, msj::UniónPuntosInválidos(u, m.PuntoInicialUnión(u), m.PuntoFinalUnión(u), n));
            case FalloCadena::NoConsecutiva:
                return Mostrar(ui, msj::UniónNoConsecutiva(u, m.TipoUnión(u)));
            case FalloCadena::PolinomioCorto:
                return Mostrar(ui, msj::PolinomioCorto(u));
            case FalloCadena::SinEnlace:
            case FalloCadena::FinalDistinto:
                return Mostrar(ui, msj::UnionesSinCadena(n));
        }
    }
    for (int u = 1; u <= m.NúmeroUniones; ++u) {
        if (m.TipoUnión(u) != "P") continue;
        for (int k = static_cast<int>(m.PuntoInicialUnión(u)) + 1; k <= static_cast<int>(m.PuntoFinalUnión(u)); ++k)
            if (m.XFalla(k) == m.XFalla(k - 1)) return Mostrar(ui, msj::PolinomioAbscisasRepetidas(u));
    }

    // The failure surface within the ground surface's range.
    if (m.NúmeroPuntosTalud < 2) return Mostrar(ui, msj::TaludSinPuntos);
    double tMín = m.XTalud(1), tMáx = m.XTalud(1);
    for (int k = 2; k <= m.NúmeroPuntosTalud; ++k) {
        tMín = std::min(tMín, m.XTalud(k));
        tMáx = std::max(tMáx, m.XTalud(k));
    }
    const double fMín = m.XFalla(n), fMáx = m.XFalla(1);
    if (fMín < tMín || fMáx > tMáx) return Mostrar(ui, msj::FallaFueraDelTalud(fMín, fMáx, tMín, tMáx));

    // Strata: every abscissa of the failure surface reached by some stratum boundary, or the
    // slices there would lie in no stratum.
    if (m.NúmeroEstratos < 1) return Mostrar(ui, msj::SinEstratos);
    // The abscissas boundary j spans. The preparation checks this for every trial circle, so
    // it reads the strata in place rather than building a list.
    auto tramo = [&](int j) {
        double a = m.XEstrato(j, 1), b = m.XEstrato(j, 1);
        for (int p = 2; p <= m.NúmeroPuntosEstrato(j); ++p) {
            a = std::min(a, m.XEstrato(j, p));
            b = std::max(b, m.XEstrato(j, p));
        }
        return std::pair{a, b};
    };
    for (int j = 1; j <= m.NúmeroEstratos; ++j)
        if (m.NúmeroPuntosEstrato(j) < 2) return Mostrar(ui, msj::EstratoSinPuntos(j));
    // From the lower end, the reach grows over every boundary that starts within it and ends
    // at or beyond it, until none does.
    double alcance = fMín;
    bool alcanzado = false;
    for (bool creció = true; creció;) {
        creció = false;
        for (int j = 1; j <= m.NúmeroEstratos; ++j) {
            const auto [a, b] = tramo(j);
            if (a > alcance || b < alcance) continue;
            alcanzado = true;
            if (b > alcance) {
                alcance = b;
                creció = true;
            }
        }
    }
    if (!alcanzado || alcance < fMáx) {
        // The gap ends where the nearest boundary beyond the reach starts.
        double hasta = fMáx;
        for (int j = 1; j <= m.NúmeroEstratos; ++j)
            if (const double a = tramo(j).first; a > alcance) hasta = std::min(hasta, a);
        return Mostrar(ui, msj::EstratosNoCubren(alcance, hasta));
    }
    return true;
}

double CuerdaDelCírculo(const Module1& m) {
    const double x1 = m.XFalla(1), y1 = m.YFalla(1), x2 = m.XFalla(2), y2 = m.YFalla(2);
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

std::optional<PuntoPlano> CentroDelRadio(const Module1& m, double radio) {
    if (m.NúmeroPuntosFalla < 2) return std::nullopt;
    const CentroCírculo c = BuscarCentroCírculo(m.XFalla(1), m.YFalla(1), m.XFalla(2), m.YFalla(2), radio);
    if (c.resultado != CentroCírculo::Correcto || c.radio != radio) return std::nullopt;
    return PuntoPlano{c.x, c.y};
}

bool CentroCírculoFalla(Module1& m, EstadoDovelas& f, Interacción& ui) {
    namespace msj = mensajes::dovelas;
    const double x1 = m.XFalla(1), y1 = m.YFalla(1), x2 = m.XFalla(2), y2 = m.YFalla(2);
    const double cuerda = CuerdaDelCírculo(m);
    if (cuerda == 0) return Mostrar(ui, msj::CuerdaNula);
    if (x1 == x2) return Mostrar(ui, msj::CuerdaVertical);

    // The user gets one chance to give a larger radius.
    if (cuerda / 2 > m.RadioCírculoFalla)
        if (std::optional<Module1> aceptados = ui.MostrarParámetrosDeCálculo(m)) m = std::move(*aceptados);
    const double radio = m.RadioCírculoFalla;

    if (m.OrdenadaCentroReferencia != 0) {
        // A stored centre: the reference one when its ordinate is positive, otherwise the one the
        // project already holds. Either must fit the radius, or the circle misses its end points.
        const bool referencia = m.OrdenadaCentroReferencia > 0;
        const double xc = referencia ? m.AbscisaCentroReferencia : m.AbscisaCentroCírculo;
        const double yc = referencia ? m.OrdenadaCentroReferencia : m.OrdenadaCentroCírculo;
        const bool ajusta = radio > 0 && std::fabs(std::hypot(xc - x1, yc - y1) - radio) <= ToleranciaCentro &&
                            std::fabs(std::hypot(xc - x2, yc - y2) - radio) <= ToleranciaCentro &&
                            yc >= y1 - ToleranciaCentro && yc >= y2 - ToleranciaCentro;
        if (!ajusta)
            return Mostrar(ui, referencia ? msj::CentroReferenciaInconsistente(xc, yc, radio)
                                          : msj::CentroGuardadoInconsistente(xc, yc, radio));
        m.CuerdaArco = cuerda;
        m.AbscisaCentroCírculo = xc;
        m.OrdenadaCentroCírculo = yc;
        f.RadioArco = radio;
        return true;
    }

    const CentroCírculo c = BuscarCentroCírculo(x1, y1, x2, y2, radio);
    switch (c.resultado) {
        case CentroCírculo::Correcto:
            break;
        case CentroCírculo::CuerdaNula:
            return Mostrar(ui, msj::CuerdaNula);
        case CentroCírculo::CuerdaVertical:
            return Mostrar(ui, msj::CuerdaVertical);
        case CentroCírculo::RadioInsuficiente:
            return Mostrar(ui, msj::RadioInsuficiente(radio, cuerda / 2));
        case CentroCírculo::SinConvergencia:
            return Mostrar(ui, msj::RadioSinCentro);
    }
    m.CuerdaArco = c.cuerda;
    m.RadioCírculoFalla = c.radio;
    m.AbscisaCentroCírculo = c.x;
    m.OrdenadaCentroCírculo = c.y;
    f.RadioArco = c.radio;
    return true;
}

ArcoAjustado AjustarArcoEntrePuntos(const Module1& m, Entero Pi, Entero Pf) {
    namespace msj = mensajes::dovelas;
    const int n = m.NúmeroPuntosFalla;
    // The arc is tangent to its neighbouring straight segment: the following one, at Pf, or
    // the one before it, at Pi, when Pf is the last point.
    int tangente, otro, a, b;
    if (Pf < n) {
        tangente = Pf, otro = Pi, a = Pf, b = Pf + 1;
    } else {
        if (Pi < 2) return Rehúsa(msj::ArcoSinTangente(Pi, Pf));
        tangente = Pi, otro = Pf, a = Pi - 1, b = Pi;
    }
    const double xi = m.XFalla(Pi), yi = m.YFalla(Pi), xf = m.XFalla(Pf), yf = m.YFalla(Pf);
    if (xi == xf) return Rehúsa(msj::ArcoCuerdaVertical(Pi, Pf));
    if (m.XFalla(a) == m.XFalla(b)) return Rehúsa(msj::ArcoTangenteVertical(Pi, Pf));

    const double mt = (m.YFalla(a) - m.YFalla(b)) / (m.XFalla(a) - m.XFalla(b));
    const double mc = (yi - yf) / (xi - xf);
    const double d = std::fabs(std::atan(mc) - std::atan(mt));  // angle between chord and tangent
    if (std::sin(d) < SenoMínimoArco) return Rehúsa(msj::ArcoAlineado(Pi, Pf));
    const double cuerda = std::sqrt((xi - xf) * (xi - xf) + (yi - yf) * (yi - yf));
    const double radio = cuerda / (2 * std::sin(d));

    // Start from the centre the tangency gives: on the normal to the tangent at the tangent
    // point, on the side of the other end, at the radius. Newton then only polishes it, and the
    // start does not depend on where the section lies.
    const double xt = m.XFalla(tangente), yt = m.YFalla(tangente);
    const double lt = std::hypot(m.XFalla(a) - m.XFalla(b), m.YFalla(a) - m.YFalla(b));
    double nx = -(m.YFalla(a) - m.YFalla(b)) / lt, ny = (m.XFalla(a) - m.XFalla(b)) / lt;
    if (nx * (m.XFalla(otro) - xt) + ny * (m.YFalla(otro) - yt) < 0) nx = -nx, ny = -ny;
    double xo = xt + radio * nx, yo = yt + radio * ny;

    const double px[2] = {xi, xf}, py[2] = {yi, yf};
    bool convergió = false;
    for (int k = 2; k <= CorreccionesArco + 1 && !convergió; ++k) {
        double g[2][4];
        double r[2];
        for (int i = 0; i < 2; ++i) {
            g[i][0] = -2 * (px[i] - xo);
            g[i][1] = -2 * (py[i] - yo);
            g[i][2] = i == 0 ? 1 : 0;
            g[i][3] = i == 0 ? 0 : 1;
            r[i] = -((px[i] - xo) * (px[i] - xo) + (py[i] - yo) * (py[i] - yo) - radio * radio);
        }
        // Gauss-Jordan on [J | I] without pivot search; columns 3 and 4 end as the inverse.
        double determinante = 1.0;
        for (int fila = 0; fila < 2; ++fila) {
            const double pivote = g[fila][fila];
            determinante *= pivote;
            if (determinante == 0) return Rehúsa(msj::DeterminanteNulo);
            for (int c = fila; c < 4; ++c) g[fila][c] /= pivote;
            const int otra = 1 - fila;
            const double factor = g[otra][fila];
            for (int c = fila; c < 4; ++c) g[otra][c] -= factor * g[fila][c];
        }
        const double dx = g[0][2] * r[0] + g[0][3] * r[1];
        const double dy = g[1][2] * r[0] + g[1][3] * r[1];
        if (!std::isfinite(dx) || !std::isfinite(dy)) break;
        xo += dx;
        yo += dy;
        convergió = std::fabs(dx) < 0.0001 && std::fabs(dy) < 0.0001;
    }
    if (!convergió) return Rehúsa(msj::ArcoSinConvergencia(Pi, Pf));
    // The slices read the lower half of the circle: a centre below an end point would put
    // that end on the upper half, off the surface.
    if (yo < yi - ToleranciaArco || yo < yf - ToleranciaArco) return Rehúsa(msj::ArcoConvexo(Pi, Pf));

    return {{}, radio, xo, yo};
}

bool ArcoCircularEntrePuntos(Module1& m, EstadoDovelas& f, Interacción& ui, Entero Pi, Entero Pf) {
    const ArcoAjustado arco = AjustarArcoEntrePuntos(m, Pi, Pf);
    if (!arco.rechazo.empty()) return Mostrar(ui, arco.rechazo);
    f.RadioArco = arco.radio;
    m.AbscisaCentroCírculo = arco.x;
    m.OrdenadaCentroCírculo = arco.y;
    return true;
}

PuntoPlano CentroLeído(const Module1& m, PuntoPlano hueco) {
    if (EsCírculoÚnico(m)) {
        if (hueco.y != 0) return hueco;
        // A radius the construction would raise was never the one of a preparation.
        return CentroDelRadio(m, m.RadioCírculoFalla).value_or(hueco);
    }
    if (m.NúmeroUniones < 1) return hueco;
    const std::optional<PuntoPlano> medio = CentroDeReferencia(m);
    if (!medio) return hueco;
    PuntoPlano centro = *medio;
    for (int u = 1; u <= m.NúmeroUniones; ++u) {
        if (m.TipoUnión(u) != "C") continue;
        const ArcoAjustado arco = AjustarArcoEntrePuntos(m, static_cast<Entero>(std::lround(m.PuntoInicialUnión(u))),
                                                         static_cast<Entero>(std::lround(m.PuntoFinalUnión(u))));
        // The preparation refuses such a surface and leaves the centre as it was.
        if (!arco.rechazo.empty()) return hueco;
        centro = {arco.x, arco.y};
    }
    return centro;
}

void RehacerCírculoLeído(Module1& m) {
    const PuntoPlano centro = CentroLeído(m, {m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo});
    m.AbscisaCentroCírculo = centro.x;
    m.OrdenadaCentroCírculo = centro.y;
    if (EsCírculoÚnico(m) && m.NúmeroPuntosFalla >= 2)
        m.CuerdaArco = CuerdaDelCírculo(m);
}

}  // namespace pendix
