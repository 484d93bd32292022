// Ground and water-table ordinates at the slice boundaries and centres, slice widths and the
// slope of the ground over each slice.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "slices/BorradorDovelas.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"
#include "slices/ReglaSegmento.h"

namespace pendix {

namespace {

// A range of a project array, checked once before the loops that read it.
using Tramo = TramoArreglo<const double>;

// Length of the link from a neighbouring point to a point of the step (0 without neighbour).
double Enlace(bool hay, double dx, double dy) { return hay ? std::hypot(dx, dy) : 0.0; }

// Points that share one abscissa form a vertical step. Their order decides which of them the
// ground before and after the step joins, so it is chosen to make the shorter ground line:
// the step then runs straight up or down between its neighbours instead of zigzagging. An
// order that is already monotone and not longer is kept, so the project's slope changes only
// where it was entered the wrong way round. Where the two orders are equally long and the
// entered one is not monotone, the upper point goes first.
void OrdenarEscalones(Arreglo<double>& x, Arreglo<double>& y, int n, std::vector<double>& actual,
                      std::vector<double>& bajando, std::vector<double>& subiendo) {
    int a = 1;
    while (a < n) {
        int b = a;
        while (b < n && x(b + 1) == x(a)) ++b;
        if (b > a) {
            actual.clear();
            for (int p = a; p <= b; ++p) actual.push_back(y(p));
            bajando = actual;
            subiendo = actual;
            std::stable_sort(bajando.begin(), bajando.end(), std::greater<double>());
            std::stable_sort(subiendo.begin(), subiendo.end());
            const bool antes = a > 1, después = b < n;
            auto largo = [&](const std::vector<double>& orden) {
                return Enlace(antes, antes ? x(a - 1) - x(a) : 0, antes ? y(a - 1) - orden.front() : 0) +
                       Enlace(después, después ? x(b) - x(b + 1) : 0, después ? orden.back() - y(b + 1) : 0);
            };
            const double largoBajando = largo(bajando), largoSubiendo = largo(subiendo);
            const std::vector<double>* elegido;
            if (actual == bajando && largoBajando <= largoSubiendo) elegido = &actual;
            else if (actual == subiendo && largoSubiendo <= largoBajando) elegido = &actual;
            else elegido = largoSubiendo < largoBajando ? &subiendo : &bajando;
            for (int p = a; p <= b; ++p) y(p) = (*elegido)[static_cast<std::size_t>(p - a)];
        }
        a = b + 1;
    }
}

// Ground at a slice boundary: the first slope segment whose range holds it, ends included.
// Within 0.01 m left of a vertical step the boundary still takes the level of the ground
// before the step, as the 0.01 m width given to vertical segments implies.
// The slope of the last segment asked for, kept: consecutive slices mostly lie over the same
// segment of a polyline.
class PendienteGuardada {
public:
    PendienteGuardada(Tramo x, Tramo y) : x_(x), y_(y) {}
    double De(int k) {
        if (k != k_) {
            k_ = k;
            m_ = PendienteSegmento(x_, y_, k);
        }
        return m_;
    }
    // As OrdenadaEnSegmento.
    double Ordenada(int k, double a) { return y_(k) + De(k) * (a - x_(k)); }

private:
    Tramo x_;
    Tramo y_;
    int k_ = -1;
    double m_ = 0;
};

// The search starts at segment `desde` and leaves there the segment found: over abscissas that
// decrease along decreasing points no segment before it can hold the next one (see Ordenados).
std::optional<double> TerrenoEnBorde(Tramo x, Tramo y, int n, double a, int& desde,
                                     PendienteGuardada& pendiente) {
    for (int k = desde; k <= n - 1; ++k) {
        if (x(k + 1) <= a && a <= x(k)) {
            desde = k;
            const double m = pendiente.De(k);
            if (k >= 2 && x(k - 1) == x(k) && std::fabs(a - x(k)) <= 0.01) return y(k - 1) + m * (a - x(k));
            return y(k) + m * (a - x(k));
        }
    }
    return std::nullopt;
}

// Ground above a slice centre: the segment that starts at or right of it.
std::optional<double> TerrenoEnCentro(Tramo x, int n, double a, int& desde,
                                      PendienteGuardada& pendiente) {
    for (int k = desde; k <= n - 1; ++k)
        if (x(k + 1) < a && a <= x(k)) {
            desde = k;
            return pendiente.Ordenada(k, a);
        }
    return std::nullopt;
}

// Abscissas 1..n that never increase. Along such a polyline, the first segment holding an
// abscissa comes no earlier than the one holding a larger abscissa, so the slices, taken in
// order, are found with one moving index instead of a scan from the first point for each.
bool Ordenados(const Arreglo<double>& a, int desde, int hasta) {
    if (hasta <= desde) return true;
    const Tramo x = a.Tramo(desde, hasta);
    return std::adjacent_find(x.begin(), x.end(), [](double antes, double después) { return !(después <= antes); }) ==
           x.end();
}

}  // namespace

bool CalcularCotasTerrenoYFreático(Module1& m, EstadoDovelas& f, Interacción& ui) {
    const int K = m.NúmeroLíneasDovelas;
    if (K < 2) {
        ui.Mensaje(mensajes::dovelas::SinDovelas);
        return false;
    }
    const int nT = m.NúmeroPuntosTalud;
    if (nT < 2) {
        ui.Mensaje(mensajes::dovelas::TaludSinPuntos);
        return false;
    }
    const int nF = m.NúmeroPuntosFreático;
    if (nF == 1) {
        ui.Mensaje(mensajes::dovelas::MensajeFreáticoCorto);
        return false;
    }

    // Everything is worked out on copies and stored only when the whole step succeeded.
    BorradorDovelas& borrador = *f.borrador;
    Arreglo<double>&xT = borrador.xTalud, &yT = borrador.yTalud;
    xT = m.XTalud;
    yT = m.YTalud;
    OrdenarEscalones(xT, yT, nT, borrador.escalón, borrador.bajando, borrador.subiendo);

    // Where the points or the slices are not ordered each search starts again at the first
    // segment, which is what the moving index gives anyway when they are.
    const bool taludOrdenado = Ordenados(xT, 1, nT);
    const bool bordesOrdenados = taludOrdenado && Ordenados(f.XBordeDovela, 1, K);
    const bool centrosOrdenados = taludOrdenado && Ordenados(m.AbscisaCentroDovela, 1, K - 1);

    // Each array is checked once for the whole range its loop reads or writes.
    const Tramo xTalud = std::as_const(xT).Tramo(1, nT), yTalud = std::as_const(yT).Tramo(1, nT);
    const Tramo xBorde = std::as_const(f.XBordeDovela).Tramo(1, K);
    const Tramo xCentro = std::as_const(m.AbscisaCentroDovela).Tramo(1, K - 1);
    DimensionarParaLlenar(borrador.terrenoBorde, K);
    const TramoArreglo<double> terrenoBorde = borrador.terrenoBorde.Tramo(1, K);
    PendienteGuardada pendienteTalud(xTalud, yTalud);
    int segmento = 1;
    for (int j = 1; j <= K; ++j) {
        if (!bordesOrdenados) segmento = 1;
        auto y = TerrenoEnBorde(xTalud, yTalud, nT, xBorde(j), segmento, pendienteTalud);
        if (!y) {
            ui.Mensaje(mensajes::dovelas::MensajeFueraDelTalud(xBorde(j)));
            return false;
        }
        terrenoBorde(j) = *y;
    }

    DimensionarParaLlenar(borrador.ancho, K - 1);
    DimensionarParaLlenar(borrador.pendienteTerreno, K - 1);
    DimensionarParaLlenar(borrador.terrenoCentro, K - 1);
    const TramoArreglo<double> ancho = borrador.ancho.Tramo(1, K - 1),
                               pendienteTerreno = borrador.pendienteTerreno.Tramo(1, K - 1),
                               terrenoCentro = borrador.terrenoCentro.Tramo(1, K - 1);
    segmento = 1;
    for (int i = 1; i <= K - 1; ++i) {
        double dx = xBorde(i) - xBorde(i + 1);
        if (dx == 0) {
            ui.Mensaje(mensajes::dovelas::AnchoNulo(i));
            return false;
        }
        ancho(i) = dx;
        pendienteTerreno(i) = (terrenoBorde(i) - terrenoBorde(i + 1)) / dx;
        if (!centrosOrdenados) segmento = 1;
        auto y = TerrenoEnCentro(xTalud, nT, xCentro(i), segmento, pendienteTalud);
        if (!y) {
            ui.Mensaje(mensajes::dovelas::MensajeFueraDelTalud(xCentro(i)));
            return false;
        }
        terrenoCentro(i) = *y;
    }

    DimensionarParaLlenar(borrador.freáticoCentro, K - 1);
    DimensionarParaLlenar(borrador.freáticoBorde, K);
    const TramoArreglo<double> freáticoCentro = borrador.freáticoCentro.Tramo(1, K - 1),
                               freáticoBorde = borrador.freáticoBorde.Tramo(1, K);
    if (nF >= 2) {
        const Tramo xF = std::as_const(m.XFreático).Tramo(1, nF), yF = std::as_const(m.YFreático).Tramo(1, nF);
        // Over ordered points the segments (x(k+1), x(k)] do not overlap: at most one holds a
        // centre, and it comes no earlier than the one of the centre before.
        const bool freáticoOrdenado = Ordenados(m.XFreático, 1, nF);
        const bool centrosFreático = freáticoOrdenado && Ordenados(m.AbscisaCentroDovela, 1, K - 1);
        const bool bordesFreático = freáticoOrdenado && Ordenados(f.XBordeDovela, 1, K);
        PendienteGuardada pendienteFreático(xF, yF);
        int desde = 1;
        for (int i = 1; i <= K - 1; ++i) {
            const double xo = xCentro(i);
            std::optional<double> y;
            if (xo < xF(nF)) {
                y = terrenoCentro(i);  // beyond the last point the water stands at the ground
            } else if (centrosFreático) {
                for (int k = desde; k <= nF - 1; ++k)
                    if (xo <= xF(k) && xo > xF(k + 1)) {
                        y = pendienteFreático.Ordenada(k, xo);
                        desde = k;
                        break;
                    }
                if (!y && xo == xF(nF)) y = OrdenadaEnSegmento(xF, yF, nF - 1, xo);
            } else {
                for (int k = 1; k <= nF - 1; ++k)
                    if (xo <= xF(k) && xo > xF(k + 1)) y = OrdenadaEnSegmento(xF, yF, k, xo);
                // A centre exactly at the last point belongs to the last segment.
                if (!y && xo == xF(nF)) y = OrdenadaEnSegmento(xF, yF, nF - 1, xo);
            }
            if (!y) {
                ui.Mensaje(mensajes::dovelas::MensajeFueraDelFreático(xo));
                return false;
            }
            freáticoCentro(i) = *y;
        }
        desde = 1;
        for (int j = 1; j <= K; ++j) {
            const double xb = xBorde(j);
            std::optional<double> y;
            if (xb < xF(nF)) {
                y = terrenoBorde(j);
            } else {
                if (!bordesFreático) desde = 1;
                for (int k = desde; k <= nF - 1 && !y; ++k)
                    if (xF(k + 1) <= xb && xb <= xF(k)) {
                        y = pendienteFreático.Ordenada(k, xb);
                        desde = k;
                    }
            }
            if (!y) {
                ui.Mensaje(mensajes::dovelas::MensajeFueraDelFreático(xb));
                return false;
            }
            freáticoBorde(j) = *y;
        }
    } else {
        // Without a water table no base has water above it, and no boundary keeps the water
        // of an earlier slicing.
        const Tramo yCentro = std::as_const(m.OrdenadaCentroDovela).Tramo(1, K - 1);
        for (int i = 1; i <= K - 1; ++i) freáticoCentro(i) = yCentro(i);
        for (int j = 1; j <= K; ++j) freáticoBorde(j) = 0;
    }

    for (int i = 1; i <= K - 1; ++i) {
        if (!std::isfinite(pendienteTerreno(i)) || !std::isfinite(terrenoCentro(i)) ||
            !std::isfinite(freáticoCentro(i)) || !std::isfinite(terrenoBorde(i)) || !std::isfinite(freáticoBorde(i))) {
            ui.Mensaje(mensajes::dovelas::NoFinita(i));
            return false;
        }
    }
    if (!std::isfinite(terrenoBorde(K)) || !std::isfinite(freáticoBorde(K))) {
        ui.Mensaje(mensajes::dovelas::NoFinita(K - 1));
        return false;
    }

    // Exchanged, not copied: the arrays replaced become the working room of the next surface.
    m.XTalud.Intercambiar(xT);
    m.YTalud.Intercambiar(yT);
    f.YTerrenoBordeDovela.Intercambiar(borrador.terrenoBorde);
    m.AnchoDovela.Intercambiar(borrador.ancho);
    f.PendienteTerrenoDovela.Intercambiar(borrador.pendienteTerreno);
    m.OrdenadaTaludDovela.Intercambiar(borrador.terrenoCentro);
    f.YFreáticoDovela.Intercambiar(borrador.freáticoCentro);
    f.YFreáticoBordeDovela.Intercambiar(borrador.freáticoBorde);
    f.CotasTerrenoFreáticoCalculadas = Verdadero;
    return true;
}

}  // namespace pendix
