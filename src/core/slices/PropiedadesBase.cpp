// Ordinates of the strata boundaries at the slice centres, the stratum that holds each slice
// base and the strength parameters the methods read for it.
#include <cmath>
#include <utility>
#include <vector>

#include "slices/BorradorDovelas.h"
#include "slices/Mensajes.h"
#include "slices/PresionesPoros.h"
#include "slices/Preparacion.h"
#include "slices/ReglaSegmento.h"

namespace pendix {

namespace {

using Fila = FilaArreglo2<const double>;

// Boundary j of the strata, points 1..n, walked segment by segment. A boundary of fewer than two
// points has no segment.
class Límite {
public:
    Límite(const Module1& m, int j)
        : j_(j), n_(m.NúmeroPuntosEstrato(j) >= 2 ? m.NúmeroPuntosEstrato(j) : 0),
          puntos_(m.XEstrato.Fila(j, 1, n_), m.YEstrato.Fila(j, 1, n_)), xÚltimo_(n_ >= 2 ? puntos_.x()(n_) : 0) {}

    // Its ordinate above centre i. Where the boundary does not reach the slice the stratum above
    // it has no thickness there: the boundary takes the ground, or the boundary above
    // (`encima`, the ordinates of the boundaries already done), as the position of its last
    // point against the one above tells.
    // Inlined into the loop over the slices, as a call cost more than the search.
    [[gnu::always_inline]] double EnCentro(const Module1& m, const Arreglo2<double>& encima, int i, double xo,
                                           double yt) const {
        for (auto s = puntos_.begin(); s != puntos_.end(); ++s) {
            const auto [k, xDerecha, xIzquierda, yDerecha, yIzquierda] = *s;
            if (xIzquierda < xo && xo <= xDerecha) return puntos_.Ordenada(s, xo);
            if (xo <= xÚltimo_) {
                if (j_ == 1) return yt;
                const int nAnterior = m.NúmeroPuntosEstrato(j_ - 1);
                if (m.YEstrato(j_ - 1, nAnterior) > m.YEstrato(j_, n_)) return yt;
                return encima(j_ - 1, i);
            }
            if (xo > xDerecha) return j_ == 1 ? yt : encima(j_ - 1, i);
        }
        return 0;  // a boundary of fewer than two points
    }

private:
    const int j_, n_;
    const SegmentosPolilínea<Fila> puntos_;
    const double xÚltimo_;
};

}  // namespace

bool AsignarPropiedadesBaseDovelas(Module1& m, EstadoDovelas& f, Interacción& ui) {
    if (!HayDovelasYEstratos(m, ui)) return false;
    const int K = m.NúmeroLíneasDovelas;
    const int NE = m.NúmeroEstratos;
    const bool suelo = m.SueloRoca == "S", roca = m.SueloRoca == "R";
    if ((suelo && !(Alcanza(m.Cohesión, NE) && Alcanza(m.Fricción, NE))) ||
        (roca && !(Alcanza(m.Parámetro_m, NE) && Alcanza(m.Parámetro_s, NE) && Alcanza(m.CompresiónSimple, NE) &&
                   Alcanza(m.Parámetro_GSI, NE)))) {
        ui.Mensaje(mensajes::dovelas::MensajeSinCaracterísticas);
        return false;
    }
    // The rock-mass index is a score from 0 to 100: outside it m and s would describe a mass
    // stronger than intact rock, or none at all.
    if (roca) {
        for (int j = 1; j <= NE; ++j) {
            if (m.Parámetro_GSI(j) < 0 || m.Parámetro_GSI(j) > 100) {
                ui.Mensaje(mensajes::dovelas::GSIFueraDeRango(j));
                return false;
            }
        }
    }

    BorradorDovelas& borrador = *f.borrador;
    Arreglo2<double>& yEstrato = borrador.yEstrato;
    Dimensionar(yEstrato, NE, K - 1);
    const TramoArreglo<const double> xCentro = std::as_const(m.AbscisaCentroDovela).Tramo(1, K - 1),
                                     yTalud = std::as_const(m.OrdenadaTaludDovela).Tramo(1, K - 1),
                                     yCentro = std::as_const(m.OrdenadaCentroDovela).Tramo(1, K - 1);
    for (int j = 1; j <= NE; ++j) {
        Límite límite(m, j);
        for (auto [i, xo, yt, y] : Juntos(xCentro, yTalud, yEstrato.Fila(j, 1, K - 1)))
            y = límite.EnCentro(m, yEstrato, i, xo, yt);
    }

    // The base stratum of every slice; a base exactly on a boundary belongs to the stratum below.
    // Each boundary in turn claims the slices no boundary above it claimed.
    std::vector<int>& estratoBase = borrador.estratoBase;
    Despejar(estratoBase, K);
    estratoBase.resize(static_cast<std::size_t>(K), 0);
    for (auto [i, yo, y1] : Juntos(yCentro, std::as_const(yEstrato).Fila(1, 1, K - 1)))
        if (yo > y1) estratoBase[static_cast<std::size_t>(i)] = 1;
    for (int j = 2; j <= NE; ++j)
        for (auto [i, yo, y, yEncima] :
             Juntos(yCentro, std::as_const(yEstrato).Fila(j, 1, K - 1), std::as_const(yEstrato).Fila(j - 1, 1, K - 1)))
            if (estratoBase[static_cast<std::size_t>(i)] == 0 && y < yo && yo <= yEncima)
                estratoBase[static_cast<std::size_t>(i)] = j;
    for (int i = 1; i <= K - 1; ++i)
        if (estratoBase[static_cast<std::size_t>(i)] == 0) {
            ui.Mensaje(mensajes::dovelas::MensajeBajoÚltimoEstrato(i));
            return false;
        }

    const double pi = 4 * std::atan(1.0);
    // For rock the equivalent cohesion and friction are optional: a save of a calculated rock
    // project drops them, and the rock methods derive their own.
    auto valor = [](const Arreglo<double>& a, int s) { return Alcanza(a, s) ? a(s) : 0.0; };
    for (Arreglo<double>* a : {&borrador.cohesión, &borrador.fricción, &borrador.tangente, &borrador.pm, &borrador.ps,
                               &borrador.sc, &borrador.pa})
        Dimensionar(*a, K - 1);
    // The tangent of each stratum's friction angle, once, not once per slice.
    std::vector<double>& tangenteEstrato = borrador.tangenteEstrato;
    Despejar(tangenteEstrato, NE + 1);
    tangenteEstrato.push_back(0);
    for (int s = 1; s <= NE; ++s) tangenteEstrato.push_back(std::tan(pi * valor(m.Fricción, s) / 180));
    for (auto [i, cohesión, fricción, tangente, pm, ps, sc, pa] :
         Juntos(borrador.cohesión.Tramo(1, K - 1), borrador.fricción.Tramo(1, K - 1), borrador.tangente.Tramo(1, K - 1),
                borrador.pm.Tramo(1, K - 1), borrador.ps.Tramo(1, K - 1), borrador.sc.Tramo(1, K - 1),
                borrador.pa.Tramo(1, K - 1))) {
        const int s = estratoBase[static_cast<std::size_t>(i)];
        if (roca) {
            pm = m.Parámetro_m(s);
            ps = m.Parámetro_s(s);
            sc = m.CompresiónSimple(s);
            pa = m.Parámetro_GSI(s) >= 25 ? 0.5 : 0.65 - m.Parámetro_GSI(s) / 200;
        }
        if (suelo || roca) {
            tangente = tangenteEstrato[static_cast<std::size_t>(s)];
            fricción = valor(m.Fricción, s);
            cohesión = valor(m.Cohesión, s);
        }
        for (double v : {cohesión, fricción, tangente, pm, ps, sc, pa})
            if (!std::isfinite(v)) {
                ui.Mensaje(mensajes::dovelas::NoFinita(i));
                return false;
            }
    }

    // Every array is replaced, so a parameter that does not apply is 0 and none is left over
    // from an earlier slicing.
    f.YEstratoDovela.Intercambiar(borrador.yEstrato);
    m.CohesiónDovela.Intercambiar(borrador.cohesión);
    m.FricciónDovela.Intercambiar(borrador.fricción);
    m.TangenteFricciónDovela.Intercambiar(borrador.tangente);
    m.Parámetro_mDovela.Intercambiar(borrador.pm);
    m.Parámetro_sDovela.Intercambiar(borrador.ps);
    m.CompresiónSimpleDovela.Intercambiar(borrador.sc);
    m.Parámetro_aDovela.Intercambiar(borrador.pa);
    f.PropiedadesBaseAsignadas = Verdadero;
    return true;
}

}  // namespace pendix
