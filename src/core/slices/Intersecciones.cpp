// First step of the slice preparation: the failure surface as a polyline of working points,
// and every point where it crosses a stratum boundary.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "slices/BorradorDovelas.h"
#include "slices/GeometriaFalla.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"

namespace pendix {

namespace {

// Failure and stratum segments whose slopes differ by no more than this do not cross.
constexpr double ToleranciaParalelas = 0.001;
// Two crossings closer than this are one crossing found twice (through a shared vertex of
// the failure surface or of a stratum boundary, or where two boundaries meet).
constexpr double ToleranciaDuplicado = 0.001;
// A curve and a stratum line closer than this count as touching, so that noise around a
// coincidence does not turn into a crowd of crossings.
constexpr double ToleranciaCurva = 1e-9;
// Sampling step along a curved piece when looking for a change of side; the pieces are
// bounded in length by the data, the sample count below bounds the work.
constexpr double PasoMuestreo = 0.05;
constexpr int MáximoMuestras = 4000;
constexpr int MáximoBisecciones = 200;
constexpr int MáximoIntersecciones = 10000;

using Cruce = CruceEstrato;
using Círculo = ArcoDeUnión;
using Polilínea = PolilíneaFalla;

// The piece type t is the one-letter kind c.
bool Es(const std::string& t, char c) { return t.size() == 1 && t[0] == c; }

// Side of point c relative to the directed line a -> b.
double Lado(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

class Buscador {
public:
    // The crossings go into `cruces`, which is emptied first; `muestras` is working room.
    Buscador(const Module1& m, Interacción& ui, const Polilínea& p, const std::vector<Círculo>& arcos,
             std::vector<Cruce>& cruces, std::vector<double>& muestras)
        : m_(m), ui_(ui), p_(p), arcos_(arcos), cruces_(cruces), muestras_(muestras) {
        cruces_.clear();
        cruces_.reserve(static_cast<std::size_t>(ConHolgura(2 * std::max(0, static_cast<int>(m.NúmeroEstratos)))));
        for (int i = 1; i < p_.N() && soloCurvas_; ++i) soloCurvas_ = Es(p_.tipo[i], 'C') || Es(p_.tipo[i], 'P');
        for (int i = 1; i < p_.N() && unArco_; ++i) unArco_ = Es(p_.tipo[i], 'C') && p_.unión[i] == p_.unión[1];
        unArco_ = unArco_ && p_.N() >= 2;
    }

    bool Buscar() {
        for (int j = 1; j <= m_.NúmeroEstratos; ++j)
            for (int e = 1; e < m_.NúmeroPuntosEstrato(j); ++e) {
                const double px = m_.XEstrato(j, e), qx = m_.XEstrato(j, e + 1);
                if (unArco_ && LejosDelArco(m_.YEstrato(j, e), m_.YEstrato(j, e + 1))) continue;
                for (int i = 1; i < p_.N(); ++i) {
                    // A curved piece that the stratum segment does not overlap is passed over
                    // here, by the very test Par would end with, before any of its work.
                    if (soloCurvas_ && SinSolape(i, px, qx)) continue;
                    if (!Par(j, e, i)) return false;
                }
            }
        return true;
    }
    const std::vector<Cruce>& Cruces() const { return cruces_; }

private:
    // A stratum segment wholly below the lowest point of the arc, or wholly above its centre,
    // by more than any rounding: every point of the arc lies on one side of its line, so no
    // piece can change side and Par would find nothing.
    bool LejosDelArco(double py, double qy) const {
        const Círculo& c = arcos_[static_cast<std::size_t>(p_.unión[1])];
        const double alto = std::max(py, qy), bajo = std::min(py, qy);
        const double margen = 1e-9 * (1 + std::fabs(c.yc) + std::fabs(c.radio) + std::fabs(alto) + std::fabs(bajo));
        // The ends of the polyline are the failure points themselves, on the arc only within
        // the tolerance of its centre: they are looked at as they are.
        const double y1 = p_.y[1], yN = p_.y[static_cast<std::size_t>(p_.N())];
        const bool debajo = c.yc - c.radio - alto > margen && std::min(y1, yN) - alto > margen;
        const bool encima = bajo - c.yc > margen && bajo - std::max(y1, yN) > margen;
        return debajo || encima;
    }

    bool SinSolape(int i, double px, double qx) const {
        const double ax = p_.x[i], bx = p_.x[i + 1];
        if (px == qx) return px < bx || px > ax;
        return std::max(bx, std::min(px, qx)) > std::min(ax, std::max(px, qx));
    }

    // Ordinate of the failure surface over segment i; exact at its two working points, so
    // that neighbouring segments agree on the side of a shared vertex.
    std::optional<double> Curva(int i, double x) const {
        if (x == p_.x[i]) return p_.y[i];
        if (x == p_.x[i + 1]) return p_.y[i + 1];
        const int u = p_.unión[i];
        if (Es(p_.tipo[i], 'P'))
            return PolinomioUnión(m_, static_cast<int>(std::lround(m_.PuntoInicialUnión(u))),
                                  static_cast<int>(std::lround(m_.PuntoFinalUnión(u))), x);
        const Círculo& c = arcos_[u];
        return OrdenadaCírculoInferior(c.xc, c.yc, c.radio, x);
    }

    bool Anotar(double x, Entero j, double mf, double ms) {
        for (const Cruce& c : cruces_)
            if (std::fabs(c.x - x) < ToleranciaDuplicado) return true;
        if (static_cast<int>(cruces_.size()) >= MáximoIntersecciones) {
            ui_.Mensaje(mensajes::dovelas::DemasiadasIntersecciones);
            return false;
        }
        cruces_.push_back({x, j, mf, ms});
        return true;
    }

    bool Par(int j, int e, int i) {
        const double ax = p_.x[i], ay = p_.y[i], bx = p_.x[i + 1], by = p_.y[i + 1];
        const double px = m_.XEstrato(j, e), py = m_.YEstrato(j, e);
        const double qx = m_.XEstrato(j, e + 1), qy = m_.YEstrato(j, e + 1);
        const Entero estrato = static_cast<Entero>(j);
        const std::string& tipo = p_.tipo[i];

        if (Es(tipo, 'L')) {
            const double mf = PendienteSegmento(ax, ay, bx, by);
            const double ms = PendienteSegmento(px, py, qx, qy);
            if (std::fabs(mf - ms) <= ToleranciaParalelas) return true;
            // The two segments cross when each one's ends lie on different sides of the other.
            // A point on a line counts on the positive side, so a crossing through a shared
            // vertex is seen by exactly one of the two segments that meet there.
            const double l1 = Lado(px, py, qx, qy, ax, ay), l2 = Lado(px, py, qx, qy, bx, by);
            const double l3 = Lado(ax, ay, bx, by, px, py), l4 = Lado(ax, ay, bx, by, qx, qy);
            if ((l1 >= 0) == (l2 >= 0) || (l3 >= 0) == (l4 >= 0)) return true;
            const double t = l1 / (l1 - l2);
            const double x = std::clamp(ax + t * (bx - ax), bx, ax);
            return Anotar(x, estrato, mf, ms);
        }
        if (!Es(tipo, 'C') && !Es(tipo, 'P')) return true;
        // The slopes a crossing of a curved piece records, worked out only when there is one.
        auto anotar = [&](double x) {
            return Anotar(x, estrato, PendienteSegmento(ax, ay, bx, by), PendienteSegmento(px, py, qx, qy));
        };

        // A curved piece: look for changes of side of the curve relative to the stratum line
        // over the abscissas both cover, and close in on each by bisection.
        bool fuera = false;
        auto diferencia = [&](double x) {
            std::optional<double> yc = Curva(i, x);
            if (!yc) {
                fuera = true;
                return 0.0;
            }
            double ye;
            if (x == px)
                ye = py;
            else if (x == qx)
                ye = qy;
            else
                ye = py + (py - qy) / (px - qx) * (x - px);
            return *yc - ye;
        };
        auto lado = [&](double x) { return diferencia(x) > -ToleranciaCurva; };
        auto salir = [&](double x) {
            ui_.Mensaje(mensajes::dovelas::FueraDelCírculo(x));
            return false;
        };

        if (px == qx) {
            // A vertical stratum segment: the curve passes between its two ends.
            if (px < bx || px > ax) return true;
            const std::optional<double> yc = Curva(i, px);
            if (!yc) return salir(px);
            if ((*yc - py > -ToleranciaCurva) == (*yc - qy > -ToleranciaCurva)) return true;
            return anotar(px);
        }
        const double bajo = std::max(bx, std::min(px, qx));
        const double alto = std::min(ax, std::max(px, qx));
        if (bajo > alto) return true;
        // Where the curve can change side. A circle meets the stratum line where a quadratic
        // says, so it is looked at only there: at both ends and just either side of each
        // root. A polynomial is sampled along the whole overlap.
        std::vector<double>& xs = muestras_;
        xs.clear();
        if (Es(tipo, 'C')) {
            xs.push_back(alto);
            // The roots depend on the arc and the stratum line only: worked out once for all
            // the pieces of one arc that the stratum segment overlaps.
            const int u = p_.unión[i];
            if (j != raícesDe_[0] || e != raícesDe_[1] || u != raícesDe_[2]) {
                raíces_ = RaícesCírculoRecta(arcos_[u], px, py, (py - qy) / (px - qx));
                raícesDe_ = {j, e, u};
            }
            CercaDeLasRaíces(raíces_, bajo, alto, xs);
            xs.push_back(bajo);
        } else {
            const int muestras =
                std::clamp(static_cast<int>(std::ceil((alto - bajo) / PasoMuestreo)), 1, MáximoMuestras);
            for (int k = 0; k <= muestras; ++k) xs.push_back(k == muestras ? bajo : alto - k * (alto - bajo) / muestras);
        }
        double xAnterior = alto;
        bool ladoAnterior = lado(alto);
        if (fuera) return salir(alto);
        for (std::size_t k = 1; k < xs.size(); ++k) {
            const double x = xs[k];
            const bool l = lado(x);
            if (fuera) return salir(x);
            if (l != ladoAnterior) {
                // Closed in on the true sign of the difference when the bracket has it; a
                // side taken within the tolerance is itself the crossing.
                double a = ladoAnterior ? xAnterior : x, b = ladoAnterior ? x : xAnterior;  // a on the upper side
                double cruce = a;
                if (diferencia(a) >= 0) {
                    for (int n = 0; n < MáximoBisecciones && std::fabs(a - b) > 1e-12 * (1 + std::fabs(a)); ++n) {
                        const double medio = 0.5 * (a + b);
                        if (diferencia(medio) >= 0)
                            a = medio;
                        else
                            b = medio;
                        if (fuera) return salir(medio);
                    }
                    cruce = 0.5 * (a + b);
                }
                if (fuera) return salir(cruce);
                if (!anotar(cruce)) return false;
            }
            xAnterior = x;
            ladoAnterior = l;
        }
        return true;
    }

    struct Raíces {
        bool hay = false;
        double r1 = 0, r2 = 0;  // r1 >= r2
    };

    // Where the lower half of circle c meets the line through (px, py) of slope s.
    static Raíces RaícesCírculoRecta(const Círculo& c, double px, double py, double s) {
        // Line minus centre ordinate: s·x + k. (1 + s²)x² + 2(s·k − xc)x + xc² + k² − R² = 0.
        const double k = py - s * px - c.yc;
        const double a = 1 + s * s, b = 2 * (s * k - c.xc), d = c.xc * c.xc + k * k - c.radio * c.radio;
        const double disc = b * b - 4 * a * d;
        if (!(disc >= 0)) return {};
        const double raíz = std::sqrt(disc);
        // The root of larger magnitude first, the other from the product, without cancellation.
        const double q = -0.5 * (b + std::copysign(raíz, b));
        double r1 = q / a, r2 = q != 0 ? d / q : r1;
        if (r1 < r2) std::swap(r1, r2);
        return {true, r1, r2};
    }

    // Appends, in decreasing order, points just either side of each root in (bajo, alto).
    static void CercaDeLasRaíces(const Raíces& raíces, double bajo, double alto, std::vector<double>& xs) {
        if (!raíces.hay) return;
        for (double r : {raíces.r1, raíces.r2}) {
            const double δ = 1e-7 * (1 + std::fabs(r)) + 1e-9 * (alto - bajo);
            if (r + δ < alto && r + δ > bajo) xs.push_back(r + δ);
            if (r - δ < alto && r - δ > bajo) xs.push_back(r - δ);
        }
    }

    const Module1& m_;
    Interacción& ui_;
    const Polilínea& p_;
    const std::vector<Círculo>& arcos_;
    std::vector<Cruce>& cruces_;
    std::vector<double>& muestras_;
    bool soloCurvas_ = true;  // every piece an arc or a polynomial
    bool unArco_ = true;      // every piece on one and the same arc
    std::array<int, 3> raícesDe_{0, 0, 0};  // stratum, segment and joint of raíces_
    Raíces raíces_;
};

}  // namespace

bool InterseccionesFallaEstratos(Module1& m, EstadoDovelas& f, Interacción& ui, CortePara corte) {
    if (!ValidarGeometríaDovelas(m, ui)) return false;
    const int nf = m.NúmeroPuntosFalla;

    BorradorDovelas& borrador = *f.borrador;
    Polilínea& p = borrador.polilínea;
    p.x.assign(1, 0.0);
    p.y.assign(1, 0.0);
    p.tramos = 0;
    // Circle of each joint; for the single circle, entry 1.
    std::vector<Círculo>& arcos = borrador.arcos;
    arcos.assign(static_cast<std::size_t>(m.NúmeroUniones) + 1, Círculo{});
    if (EsCírculoÚnico(m)) {
        f.RadioArco = m.RadioCírculoFalla;
        // The critical-radius search places the centre of its trial circles itself.
        if (corte != CortePara::CírculoDePrueba && !CentroCírculoFalla(m, f, ui)) return false;
        f.RadioArco = m.RadioCírculoFalla;
        arcos[1] = {m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo, f.RadioArco};

        // Pieces shorter than one metre: the first whole k with extent / k < 1.
        const double extensión = m.XFalla(1) - m.XFalla(2);
        if (extensión >= 32000) {
            ui.Mensaje(mensajes::dovelas::SuperficieCircularExtensa);
            return false;
        }
        int k = std::max(1, static_cast<int>(std::floor(extensión)));
        while (extensión / k >= 1.0) ++k;
        p.tramos = k;
        p.x.reserve(static_cast<std::size_t>(ConHolgura(k + 2)));
        p.y.reserve(static_cast<std::size_t>(ConHolgura(k + 2)));
        p.x.push_back(m.XFalla(1));
        p.y.push_back(m.YFalla(1));
        for (int i = 2; i <= k + 1; ++i) {
            // Each point from the first, not from its neighbour, so no drift piles up; the last
            // lands on point 2 exactly.
            const double x = i == k + 1 ? m.XFalla(2) : m.XFalla(1) - (i - 1) * (extensión / k);
            const std::optional<double> y = OrdenadaCírculoInferior(arcos[1].xc, arcos[1].yc, arcos[1].radio, x);
            if (!y) {
                ui.Mensaje(mensajes::dovelas::FueraDelCírculo(x));
                return false;
            }
            p.x.push_back(x);
            p.y.push_back(*y);
        }
        p.tipo.reserve(static_cast<std::size_t>(ConHolgura(k + 1)));
        p.unión.reserve(static_cast<std::size_t>(ConHolgura(k + 1)));
        p.tipo.assign(static_cast<std::size_t>(k) + 1, "C");
        p.unión.assign(static_cast<std::size_t>(k) + 1, 1);
        p.tipo[0] = "";
    } else {
        for (int i = 1; i <= nf; ++i) {
            p.x.push_back(m.XFalla(i));
            p.y.push_back(m.YFalla(i));
        }
        p.tramos = m.NúmeroUniones;
        p.tipo.assign(static_cast<std::size_t>(nf), "");
        p.unión.assign(static_cast<std::size_t>(nf), 0);
        for (int u = 1; u <= m.NúmeroUniones; ++u) {
            const int pi = static_cast<int>(std::lround(m.PuntoInicialUnión(u)));
            const int pf = static_cast<int>(std::lround(m.PuntoFinalUnión(u)));
            for (int i = pi; i < pf; ++i) {
                p.tipo[static_cast<std::size_t>(i)] = m.TipoUnión(u);
                p.unión[static_cast<std::size_t>(i)] = u;
            }
        }
        // Every arc is fitted before anything is searched, so that an arc that cannot be
        // fitted refuses the section with the project's circle state as it was.
        const double xc0 = m.AbscisaCentroCírculo, yc0 = m.OrdenadaCentroCírculo, r0 = f.RadioArco;
        for (int u = 1; u <= m.NúmeroUniones; ++u) {
            if (m.TipoUnión(u) != "C") continue;
            const Entero pi = static_cast<Entero>(std::lround(m.PuntoInicialUnión(u)));
            const Entero pf = static_cast<Entero>(std::lround(m.PuntoFinalUnión(u)));
            if (!ArcoCircularEntrePuntos(m, f, ui, pi, pf)) {
                m.AbscisaCentroCírculo = xc0;
                m.OrdenadaCentroCírculo = yc0;
                f.RadioArco = r0;
                return false;
            }
            arcos[static_cast<std::size_t>(u)] = {m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo, f.RadioArco};
        }
    }

    Buscador buscador(m, ui, p, arcos, borrador.cruces, borrador.muestras);
    if (!buscador.Buscar()) return false;
    const std::vector<Cruce>& cruces = buscador.Cruces();

    f.OrdenadaPrimerPuntoFalla = m.YFalla(1);
    f.OrdenadaÚltimoPuntoFalla = m.YFalla(nf);
    const int n = p.N();
    f.NúmeroPuntosFallaDiscretizada = static_cast<Entero>(n);
    f.NúmeroTramosDiscretizados = static_cast<Entero>(p.tramos);
    DimensionarParaLlenar(f.XFallaDiscretizada, n);
    DimensionarParaLlenar(f.YFallaDiscretizada, n);
    // The kinds are texts: where the array has the size already, only the two elements the
    // loop below does not write are cleared, instead of every text.
    if (f.TipoTramoDiscretizado.Dimensionado() && f.TipoTramoDiscretizado.UBound() == n) {
        f.TipoTramoDiscretizado(0).clear();
        f.TipoTramoDiscretizado(n).clear();
    } else {
        Dimensionar(f.TipoTramoDiscretizado, n);
    }
    for (int i = 1; i <= n; ++i) {
        f.XFallaDiscretizada(i) = p.x[static_cast<std::size_t>(i)];
        f.YFallaDiscretizada(i) = p.y[static_cast<std::size_t>(i)];
        if (i < n) f.TipoTramoDiscretizado(i) = p.tipo[static_cast<std::size_t>(i)];
    }
    // Two crossings per stratum is the usual capacity; a boundary that weaves across the
    // surface more often gets room for all its crossings.
    const int capacidad = std::max<int>(2 * m.NúmeroEstratos, static_cast<int>(cruces.size()));
    Dimensionar(f.XIntersección, capacidad);
    Dimensionar(f.EstratoIntersección, capacidad);
    Dimensionar(f.PendienteFallaIntersección, capacidad);
    Dimensionar(f.PendienteEstratoIntersección, capacidad);
    f.NúmeroIntersecciones = static_cast<Entero>(cruces.size());
    for (std::size_t t = 0; t < cruces.size(); ++t) {
        const int k = static_cast<int>(t) + 1;
        f.XIntersección(k) = cruces[t].x;
        f.EstratoIntersección(k) = cruces[t].estrato;
        f.PendienteFallaIntersección(k) = cruces[t].pendienteFalla;
        f.PendienteEstratoIntersección(k) = cruces[t].pendienteEstrato;
    }
    f.InterseccionesCalculadas = Verdadero;
    return true;
}

}  // namespace pendix
