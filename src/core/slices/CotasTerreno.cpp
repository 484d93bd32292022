// Ground and water-table ordinates at the slice boundaries and centres, slice widths and the
// slope of the ground over each slice.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "slices/BorradorDovelas.h"
#include "slices/Mensajes.h"
#include "slices/Polilineas.h"
#include "slices/Preparacion.h"
#include "slices/ReglaSegmento.h"

namespace pendix {

namespace {

// A range of a project array, checked once before the loops that read it.
using Tramo = TramoArreglo<const double>;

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

// The step on the slices of one surface. Everything is worked out on copies in the working
// room and stored only when the whole step succeeded; each array is read or written through a
// range checked once for the whole of its loop.
class CotasDeLasDovelas {
public:
    CotasDeLasDovelas(Module1& m, EstadoDovelas& f, Interacción& ui)
        : m_(m), f_(f), ui_(ui), b_(TaludEscalonado(m, f)), K_(m.NúmeroLíneasDovelas), nT_(m.NúmeroPuntosTalud),
          nF_(m.NúmeroPuntosFreático),
          // Where the points or the slices are not ordered each search starts again at the first
          // segment, which is what the moving index gives anyway when they are.
          taludOrdenado_(Ordenados(b_.talud.x, 1, nT_)),
          bordesOrdenados_(taludOrdenado_ && Ordenados(f.XBordeDovela, 1, K_)),
          centrosOrdenados_(taludOrdenado_ && Ordenados(m.AbscisaCentroDovela, 1, K_ - 1)),
          xTalud_(std::as_const(b_.talud.x).Tramo(1, nT_)), yTalud_(std::as_const(b_.talud.y).Tramo(1, nT_)),
          xBorde_(std::as_const(f.XBordeDovela).Tramo(1, K_)),
          xCentro_(std::as_const(m.AbscisaCentroDovela).Tramo(1, K_ - 1)), pendienteTalud_(xTalud_, yTalud_) {}

    // The ground at every boundary.
    bool TerrenoEnLosBordes() {
        DimensionarParaLlenar(b_.terrenoBorde, K_);
        const TramoArreglo<double> terrenoBorde = b_.terrenoBorde.Tramo(1, K_);
        int segmento = 1;
        for (int j = 1; j <= K_; ++j) {
            if (!bordesOrdenados_) segmento = 1;
            auto y = TerrenoEnBorde(xTalud_, yTalud_, nT_, xBorde_(j), segmento, pendienteTalud_);
            if (!y) return Rehusar(mensajes::dovelas::MensajeFueraDelTalud(xBorde_(j)));
            terrenoBorde(j) = *y;
        }
        return true;
    }

    // The width of every slice, the slope of the ground over it and the ground above its centre.
    bool AnchosYTerrenoEnLosCentros() {
        DimensionarParaLlenar(b_.ancho, K_ - 1);
        DimensionarParaLlenar(b_.pendienteTerreno, K_ - 1);
        DimensionarParaLlenar(b_.terrenoCentro, K_ - 1);
        const TramoArreglo<double> ancho = b_.ancho.Tramo(1, K_ - 1),
                                   pendienteTerreno = b_.pendienteTerreno.Tramo(1, K_ - 1),
                                   terrenoCentro = b_.terrenoCentro.Tramo(1, K_ - 1);
        const Tramo terrenoBorde = std::as_const(b_.terrenoBorde).Tramo(1, K_);
        int segmento = 1;
        for (int i = 1; i <= K_ - 1; ++i) {
            double dx = xBorde_(i) - xBorde_(i + 1);
            if (dx == 0) return Rehusar(mensajes::dovelas::AnchoNulo(i));
            ancho(i) = dx;
            pendienteTerreno(i) = (terrenoBorde(i) - terrenoBorde(i + 1)) / dx;
            if (!centrosOrdenados_) segmento = 1;
            auto y = TerrenoEnCentro(xTalud_, nT_, xCentro_(i), segmento, pendienteTalud_);
            if (!y) return Rehusar(mensajes::dovelas::MensajeFueraDelTalud(xCentro_(i)));
            terrenoCentro(i) = *y;
        }
        return true;
    }

    // The water table above every centre and at every boundary.
    bool FreáticoEnLosCentrosYLosBordes() {
        DimensionarParaLlenar(b_.freáticoCentro, K_ - 1);
        DimensionarParaLlenar(b_.freáticoBorde, K_);
        if (nF_ < 2) {
            SinFreático();
            return true;
        }
        const Tramo xF = std::as_const(m_.XFreático).Tramo(1, nF_), yF = std::as_const(m_.YFreático).Tramo(1, nF_);
        // Over ordered points the segments (x(k+1), x(k)] do not overlap: at most one holds a
        // centre, and it comes no earlier than the one of the centre before.
        const bool freáticoOrdenado = Ordenados(m_.XFreático, 1, nF_);
        const bool centrosFreático = freáticoOrdenado && Ordenados(m_.AbscisaCentroDovela, 1, K_ - 1);
        const bool bordesFreático = freáticoOrdenado && Ordenados(f_.XBordeDovela, 1, K_);
        PendienteGuardada pendienteFreático(xF, yF);
        return FreáticoEnLosCentros(xF, yF, centrosFreático, pendienteFreático) &&
               FreáticoEnLosBordes(xF, bordesFreático, pendienteFreático);
    }

    // Every value the step worked out is a number.
    bool Finitas() {
        const Tramo pendienteTerreno = std::as_const(b_.pendienteTerreno).Tramo(1, K_ - 1),
                    terrenoCentro = std::as_const(b_.terrenoCentro).Tramo(1, K_ - 1),
                    freáticoCentro = std::as_const(b_.freáticoCentro).Tramo(1, K_ - 1),
                    terrenoBorde = std::as_const(b_.terrenoBorde).Tramo(1, K_),
                    freáticoBorde = std::as_const(b_.freáticoBorde).Tramo(1, K_);
        for (int i = 1; i <= K_ - 1; ++i) {
            if (!std::isfinite(pendienteTerreno(i)) || !std::isfinite(terrenoCentro(i)) ||
                !std::isfinite(freáticoCentro(i)) || !std::isfinite(terrenoBorde(i)) || !std::isfinite(freáticoBorde(i)))
                return Rehusar(mensajes::dovelas::NoFinita(i));
        }
        if (!std::isfinite(terrenoBorde(K_)) || !std::isfinite(freáticoBorde(K_)))
            return Rehusar(mensajes::dovelas::NoFinita(K_ - 1));
        return true;
    }

    // Exchanged, not copied: the arrays replaced become the working room of the next surface.
    void Guardar() {
        m_.XTalud.Intercambiar(b_.talud.x);
        m_.YTalud.Intercambiar(b_.talud.y);
        f_.YTerrenoBordeDovela.Intercambiar(b_.terrenoBorde);
        m_.AnchoDovela.Intercambiar(b_.ancho);
        f_.PendienteTerrenoDovela.Intercambiar(b_.pendienteTerreno);
        m_.OrdenadaTaludDovela.Intercambiar(b_.terrenoCentro);
        f_.YFreáticoDovela.Intercambiar(b_.freáticoCentro);
        f_.YFreáticoBordeDovela.Intercambiar(b_.freáticoBorde);
        f_.CotasTerrenoFreáticoCalculadas = Verdadero;
    }

private:
    // The slope copied into the working room, its vertical steps ordered.
    static BorradorDovelas& TaludEscalonado(const Module1& m, EstadoDovelas& f) {
        BorradorDovelas& borrador = *f.borrador;
        OrdenarEscalonesDelTalud(m, borrador.talud);
        return borrador;
    }

    bool Rehusar(const std::string& mensaje) {
        ui_.Mensaje(mensaje);
        return false;
    }

    bool FreáticoEnLosCentros(Tramo xF, Tramo yF, bool ordenados, PendienteGuardada& pendiente) {
        const TramoArreglo<double> freáticoCentro = b_.freáticoCentro.Tramo(1, K_ - 1);
        const Tramo terrenoCentro = std::as_const(b_.terrenoCentro).Tramo(1, K_ - 1);
        int desde = 1;
        for (int i = 1; i <= K_ - 1; ++i) {
            const double xo = xCentro_(i);
            std::optional<double> y;
            if (xo < xF(nF_)) {
                y = terrenoCentro(i);  // beyond the last point the water stands at the ground
            } else if (ordenados) {
                for (int k = desde; k <= nF_ - 1; ++k)
                    if (xo <= xF(k) && xo > xF(k + 1)) {
                        y = pendiente.Ordenada(k, xo);
                        desde = k;
                        break;
                    }
                if (!y && xo == xF(nF_)) y = OrdenadaEnSegmento(xF, yF, nF_ - 1, xo);
            } else {
                for (int k = 1; k <= nF_ - 1; ++k)
                    if (xo <= xF(k) && xo > xF(k + 1)) y = OrdenadaEnSegmento(xF, yF, k, xo);
                // A centre exactly at the last point belongs to the last segment.
                if (!y && xo == xF(nF_)) y = OrdenadaEnSegmento(xF, yF, nF_ - 1, xo);
            }
            if (!y) return Rehusar(mensajes::dovelas::MensajeFueraDelFreático(xo));
            freáticoCentro(i) = *y;
        }
        return true;
    }

    bool FreáticoEnLosBordes(Tramo xF, bool ordenados, PendienteGuardada& pendiente) {
        const TramoArreglo<double> freáticoBorde = b_.freáticoBorde.Tramo(1, K_);
        const Tramo terrenoBorde = std::as_const(b_.terrenoBorde).Tramo(1, K_);
        int desde = 1;
        for (int j = 1; j <= K_; ++j) {
            const double xb = xBorde_(j);
            std::optional<double> y;
            if (xb < xF(nF_)) {
                y = terrenoBorde(j);
            } else {
                if (!ordenados) desde = 1;
                for (int k = desde; k <= nF_ - 1 && !y; ++k)
                    if (xF(k + 1) <= xb && xb <= xF(k)) {
                        y = pendiente.Ordenada(k, xb);
                        desde = k;
                    }
            }
            if (!y) return Rehusar(mensajes::dovelas::MensajeFueraDelFreático(xb));
            freáticoBorde(j) = *y;
        }
        return true;
    }

    // Without a water table no base has water above it, and no boundary keeps the water of an
    // earlier slicing.
    void SinFreático() {
        const TramoArreglo<double> freáticoCentro = b_.freáticoCentro.Tramo(1, K_ - 1),
                                   freáticoBorde = b_.freáticoBorde.Tramo(1, K_);
        const Tramo yCentro = std::as_const(m_.OrdenadaCentroDovela).Tramo(1, K_ - 1);
        for (int i = 1; i <= K_ - 1; ++i) freáticoCentro(i) = yCentro(i);
        for (int j = 1; j <= K_; ++j) freáticoBorde(j) = 0;
    }

    Module1& m_;
    EstadoDovelas& f_;
    Interacción& ui_;
    BorradorDovelas& b_;
    const int K_, nT_, nF_;
    const bool taludOrdenado_, bordesOrdenados_, centrosOrdenados_;
    const Tramo xTalud_, yTalud_, xBorde_, xCentro_;
    PendienteGuardada pendienteTalud_;
};

// The slices, the slope and the water table the step needs; false after the message.
bool LíneasSuficientes(const Module1& m, Interacción& ui) {
    if (m.NúmeroLíneasDovelas < 2) {
        ui.Mensaje(mensajes::dovelas::SinDovelas);
        return false;
    }
    if (m.NúmeroPuntosTalud < 2) {
        ui.Mensaje(mensajes::dovelas::TaludSinPuntos);
        return false;
    }
    if (m.NúmeroPuntosFreático == 1) {
        ui.Mensaje(mensajes::dovelas::MensajeFreáticoCorto);
        return false;
    }
    return true;
}

}  // namespace

bool CalcularCotasTerrenoYFreático(Module1& m, EstadoDovelas& f, Interacción& ui) {
    if (!LíneasSuficientes(m, ui)) return false;
    CotasDeLasDovelas cotas(m, f, ui);
    if (!cotas.TerrenoEnLosBordes() || !cotas.AnchosYTerrenoEnLosCentros() || !cotas.FreáticoEnLosCentrosYLosBordes() ||
        !cotas.Finitas())
        return false;
    cotas.Guardar();
    return true;
}

}  // namespace pendix
