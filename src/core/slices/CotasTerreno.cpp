// Ground and water-table ordinates at the slice boundaries and centres, slice widths and the
// slope of the ground over each slice.
#include <cmath>
#include <optional>
#include <utility>

#include "slices/BorradorDovelas.h"
#include "slices/Mensajes.h"
#include "slices/Polilineas.h"
#include "slices/Preparacion.h"
#include "slices/ReglaSegmento.h"

namespace pendix {

namespace {

// A range of a project array, checked once before the loops that read it.
using Tramo = TramoArreglo<const double>;
// The ground or the water table, points 1..n, walked segment by segment.
using Polilínea = SegmentosPolilínea<Tramo>;
using Segmento = Polilínea::Segmento;

Polilínea PuntosDe(const Arreglo<double>& x, const Arreglo<double>& y, int n) { return {x.Tramo(1, n), y.Tramo(1, n)}; }

// The first segment, from `desde` on, whose abscissas hold a: x(k + 1) < a <= x(k), or with
// `conIzquierda` x(k + 1) <= a <= x(k). `desde` is left on the segment found; false when no
// segment holds a. Over abscissas that decrease along decreasing points no segment before the
// one found can hold a smaller abscissa (see Ordenados), so the next search may start there.
// This search and the two on the ground below are inlined into the loops over the slices: a
// call for each slice cost a tenth of the step.
template <bool conIzquierda>
[[gnu::always_inline]] inline bool SegmentoQueContiene(const Polilínea& p, double a, Segmento& desde) {
    for (Segmento s = desde; s != p.end(); ++s) {
        const auto [k, xDerecha, xIzquierda, yDerecha, yIzquierda] = *s;
        if ((conIzquierda ? xIzquierda <= a : xIzquierda < a) && a <= xDerecha) {
            desde = s;
            return true;
        }
    }
    return false;
}

// Ground at a slice boundary: the first slope segment whose range holds it, ends included.
// Within 0.01 m left of a vertical step the boundary still takes the level of the ground
// before the step, as the 0.01 m width given to vertical segments implies.
[[gnu::always_inline]] inline std::optional<double> TerrenoEnBorde(const Polilínea& talud, double a, Segmento& desde) {
    if (!SegmentoQueContiene<true>(talud, a, desde)) return std::nullopt;
    const auto [k, xDerecha, xIzquierda, yDerecha, yIzquierda] = *desde;
    const double m = talud.Pendiente(desde);
    // The point before is looked at only beside a point.
    if (std::fabs(a - xDerecha) <= 0.01 && k >= 2 && talud.x()(k - 1) == xDerecha)
        return talud.y()(k - 1) + m * (a - xDerecha);
    return yDerecha + m * (a - xDerecha);
}

// Ground above a slice centre: the segment that starts at or right of it.
[[gnu::always_inline]] inline std::optional<double> TerrenoEnCentro(const Polilínea& talud, double a, Segmento& desde) {
    if (!SegmentoQueContiene<false>(talud, a, desde)) return std::nullopt;
    return talud.Ordenada(desde, a);
}

// Abscissas 1..n that never increase. Along such a polyline, the first segment holding an
// abscissa comes no earlier than the one holding a larger abscissa, so the slices, taken in
// order, are found with one moving index instead of a scan from the first point for each.
bool Ordenados(const Arreglo<double>& a, int desde, int hasta) {
    if (hasta <= desde) return true;
    for (const auto [i, antes, después] : Juntos(a.Tramo(desde, hasta - 1), a.Tramo(desde + 1, hasta)))
        if (!(después <= antes)) return false;
    return true;
}

// The step on the slices of one surface. Everything is worked out on copies in the working
// room and stored only when the whole step succeeded; the loops over the slices walk the
// ranges of their arrays together, checked once for the whole loop. Each part makes the views
// it walks: the working room is written between the parts, and by the checks before the
// calculation, so no view of it outlives the part that made it.
class CotasDeLasDovelas {
public:
    CotasDeLasDovelas(Module1& m, EstadoDovelas& f, Interacción& ui)
        : m_(m), f_(f), ui_(ui), b_(TaludEscalonado(m, f)), K_(m.NúmeroLíneasDovelas), nT_(m.NúmeroPuntosTalud),
          nF_(m.NúmeroPuntosFreático),
          // Where the points or the slices are not ordered each search starts again at the first
          // segment, which is what the moving index gives anyway when they are.
          taludOrdenado_(Ordenados(b_.talud.x, 1, nT_)),
          bordesOrdenados_(taludOrdenado_ && Ordenados(f.XBordeDovela, 1, K_)),
          centrosOrdenados_(taludOrdenado_ && Ordenados(m.AbscisaCentroDovela, 1, K_ - 1)) {}

    // The ground at every boundary.
    bool TerrenoEnLosBordes() {
        DimensionarParaLlenar(b_.terrenoBorde, K_);
        const Polilínea talud = Talud();
        Segmento segmento = talud.begin();
        for (auto [j, xb, terreno] : Juntos(std::as_const(f_.XBordeDovela).Tramo(1, K_), b_.terrenoBorde.Tramo(1, K_))) {
            if (!bordesOrdenados_) segmento = talud.begin();
            auto y = TerrenoEnBorde(talud, xb, segmento);
            if (!y) return Rehusar(mensajes::dovelas::MensajeFueraDelTalud(xb));
            terreno = *y;
        }
        return true;
    }

    // The width of every slice, the slope of the ground over it and the ground above its centre.
    bool AnchosYTerrenoEnLosCentros() {
        DimensionarParaLlenar(b_.ancho, K_ - 1);
        DimensionarParaLlenar(b_.pendienteTerreno, K_ - 1);
        DimensionarParaLlenar(b_.terrenoCentro, K_ - 1);
        // Each slice between its boundaries i (right) and i + 1 (left).
        const Arreglo<double>& xBorde = f_.XBordeDovela;
        const Arreglo<double>& terrenoBorde = b_.terrenoBorde;
        const Polilínea talud = Talud();
        Segmento segmento = talud.begin();
        for (auto [i, xDerecha, xIzquierda, terrenoDerecha, terrenoIzquierda, xo, ancho, pendiente, terreno] :
             Juntos(xBorde.Tramo(1, K_ - 1), xBorde.Tramo(2, K_), terrenoBorde.Tramo(1, K_ - 1),
                    terrenoBorde.Tramo(2, K_), std::as_const(m_.AbscisaCentroDovela).Tramo(1, K_ - 1),
                    b_.ancho.Tramo(1, K_ - 1), b_.pendienteTerreno.Tramo(1, K_ - 1), b_.terrenoCentro.Tramo(1, K_ - 1))) {
            const double dx = xDerecha - xIzquierda;
            if (dx == 0) return Rehusar(mensajes::dovelas::AnchoNulo(i));
            ancho = dx;
            pendiente = (terrenoDerecha - terrenoIzquierda) / dx;
            if (!centrosOrdenados_) segmento = talud.begin();
            auto y = TerrenoEnCentro(talud, xo, segmento);
            if (!y) return Rehusar(mensajes::dovelas::MensajeFueraDelTalud(xo));
            terreno = *y;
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
        const Polilínea freático = PuntosDe(m_.XFreático, m_.YFreático, nF_);
        // Over ordered points the segments (x(k+1), x(k)] do not overlap: at most one holds a
        // centre, and it comes no earlier than the one of the centre before.
        const bool freáticoOrdenado = Ordenados(m_.XFreático, 1, nF_);
        const bool centrosFreático = freáticoOrdenado && Ordenados(m_.AbscisaCentroDovela, 1, K_ - 1);
        const bool bordesFreático = freáticoOrdenado && Ordenados(f_.XBordeDovela, 1, K_);
        return FreáticoEnLosCentros(freático, centrosFreático) && FreáticoEnLosBordes(freático, bordesFreático);
    }

    // Every value the step worked out is a number.
    bool Finitas() {
        const BorradorDovelas& b = b_;
        for (auto [i, pendiente, terreno, freático, terrenoBorde, freáticoBorde] :
             Juntos(b.pendienteTerreno.Tramo(1, K_ - 1), b.terrenoCentro.Tramo(1, K_ - 1),
                    b.freáticoCentro.Tramo(1, K_ - 1), b.terrenoBorde.Tramo(1, K_ - 1), b.freáticoBorde.Tramo(1, K_ - 1))) {
            if (!std::isfinite(pendiente) || !std::isfinite(terreno) || !std::isfinite(freático) ||
                !std::isfinite(terrenoBorde) || !std::isfinite(freáticoBorde))
                return Rehusar(mensajes::dovelas::NoFinita(i));
        }
        if (!std::isfinite(b.terrenoBorde(K_)) || !std::isfinite(b.freáticoBorde(K_)))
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
    Polilínea Talud() const { return PuntosDe(b_.talud.x, b_.talud.y, nT_); }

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

    bool FreáticoEnLosCentros(const Polilínea& freático, bool ordenados) {
        const double xÚltimo = freático.x()(nF_);
        Segmento desde = freático.begin();
        for (auto [i, xo, terreno, agua] :
             Juntos(std::as_const(m_.AbscisaCentroDovela).Tramo(1, K_ - 1), std::as_const(b_.terrenoCentro).Tramo(1, K_ - 1),
                    b_.freáticoCentro.Tramo(1, K_ - 1))) {
            std::optional<double> y;
            if (xo < xÚltimo) {
                y = terreno;  // beyond the last point the water stands at the ground
            } else if (ordenados) {
                if (SegmentoQueContiene<false>(freático, xo, desde)) y = freático.Ordenada(desde, xo);
                if (!y && xo == xÚltimo) y = OrdenadaEnSegmento(freático.x(), freático.y(), nF_ - 1, xo);
            } else {
                for (Segmento s = freático.begin(); s != freático.end(); ++s) {
                    const auto [k, xDerecha, xIzquierda, yDerecha, yIzquierda] = *s;
                    if (xo <= xDerecha && xo > xIzquierda) y = freático.Ordenada(s, xo);
                }
                // A centre exactly at the last point belongs to the last segment.
                if (!y && xo == xÚltimo) y = OrdenadaEnSegmento(freático.x(), freático.y(), nF_ - 1, xo);
            }
            if (!y) return Rehusar(mensajes::dovelas::MensajeFueraDelFreático(xo));
            agua = *y;
        }
        return true;
    }

    bool FreáticoEnLosBordes(const Polilínea& freático, bool ordenados) {
        const double xÚltimo = freático.x()(nF_);
        Segmento desde = freático.begin();
        for (auto [j, xb, terreno, agua] :
             Juntos(std::as_const(f_.XBordeDovela).Tramo(1, K_), std::as_const(b_.terrenoBorde).Tramo(1, K_),
                    b_.freáticoBorde.Tramo(1, K_))) {
            std::optional<double> y;
            if (xb < xÚltimo) {
                y = terreno;
            } else {
                if (!ordenados) desde = freático.begin();
                if (SegmentoQueContiene<true>(freático, xb, desde)) y = freático.Ordenada(desde, xb);
            }
            if (!y) return Rehusar(mensajes::dovelas::MensajeFueraDelFreático(xb));
            agua = *y;
        }
        return true;
    }

    // Without a water table no base has water above it, and no boundary keeps the water of an
    // earlier slicing.
    void SinFreático() {
        const Tramo yCentro = std::as_const(m_.OrdenadaCentroDovela).Tramo(1, K_ - 1);
        for (auto [i, freático, yo] : Juntos(b_.freáticoCentro.Tramo(1, K_ - 1), yCentro)) freático = yo;
        for (auto [j, freático] : Juntos(b_.freáticoBorde.Tramo(1, K_))) freático = 0;
    }

    Module1& m_;
    EstadoDovelas& f_;
    Interacción& ui_;
    BorradorDovelas& b_;
    const int K_, nT_, nF_;
    const bool taludOrdenado_, bordesOrdenados_, centrosOrdenados_;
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
