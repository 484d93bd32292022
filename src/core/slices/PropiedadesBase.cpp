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

// Ordinate of boundary j above centre i. Where the boundary does not reach the slice the
// stratum above it has no thickness there: the boundary takes the ground, or the boundary
// above, as the position of its last point against the one above tells.
// The boundary's points xE, yE (row j, points 1..nj) and the ordinates of the boundaries
// already done (yEstrato) come as ranges checked by the caller. The slope of the segment
// used last is kept in `guardada`: neighbouring slices mostly lie under the same segment.
struct PendienteGuardada {
    int k = -1;
    double valor = 0;
};
double OrdenadaEstratoEnCentro(const Module1& m, const BloqueArreglo2<const double>& xE,
                               const BloqueArreglo2<const double>& yE, int nj,
                               const BloqueArreglo2<double>& yEstrato, int j, int i, double xo, double yt,
                               PendienteGuardada& guardada) {
    for (int k = 1; k <= nj - 1; ++k) {
        if (xE(j, k + 1) < xo && xo <= xE(j, k)) {
            if (guardada.k != k) {
                guardada.k = k;
                guardada.valor = PendienteSegmento(xE, yE, j, k);
            }
            return yE(j, k) + guardada.valor * (xo - xE(j, k));
        }
        if (xo <= xE(j, nj)) {
            if (j == 1) return yt;
            const int nAnterior = m.NúmeroPuntosEstrato(j - 1);
            if (m.YEstrato(j - 1, nAnterior) > m.YEstrato(j, nj)) return yt;
            return yEstrato(j - 1, i);
        }
        if (xo > xE(j, k)) return j == 1 ? yt : yEstrato(j - 1, i);
    }
    return 0;  // a boundary of fewer than two points
}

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
    Dimensionar(borrador.yEstrato, NE, K - 1);
    const BloqueArreglo2<double> yEstrato = borrador.yEstrato.Bloque(1, NE, 1, K - 1);
    const TramoArreglo<const double> xCentro = std::as_const(m.AbscisaCentroDovela).Tramo(1, K - 1),
                                     yTalud = std::as_const(m.OrdenadaTaludDovela).Tramo(1, K - 1),
                                     yCentro = std::as_const(m.OrdenadaCentroDovela).Tramo(1, K - 1);
    for (int j = 1; j <= NE; ++j) {
        const int nj = m.NúmeroPuntosEstrato(j);
        // A boundary of fewer than two points is not read.
        const int leídos = nj >= 2 ? nj : 0;
        const BloqueArreglo2<const double> xE = std::as_const(m.XEstrato).Bloque(j, j, 1, leídos),
                                           yE = std::as_const(m.YEstrato).Bloque(j, j, 1, leídos);
        PendienteGuardada pendiente;
        for (int i = 1; i <= K - 1; ++i)
            yEstrato(j, i) = OrdenadaEstratoEnCentro(m, xE, yE, nj, yEstrato, j, i, xCentro(i), yTalud(i), pendiente);
    }

    // The base stratum of every slice; a base exactly on a boundary belongs to the stratum below.
    std::vector<int>& estratoBase = borrador.estratoBase;
    Despejar(estratoBase, K);
    estratoBase.resize(static_cast<std::size_t>(K), 0);
    for (int i = 1; i <= K - 1; ++i) {
        const double yo = yCentro(i);
        int s = 0;
        if (yo > yEstrato(1, i)) s = 1;
        for (int j = 2; j <= NE && s == 0; ++j)
            if (yEstrato(j, i) < yo && yo <= yEstrato(j - 1, i)) s = j;
        if (s == 0) {
            ui.Mensaje(mensajes::dovelas::MensajeBajoÚltimoEstrato(i));
            return false;
        }
        estratoBase[static_cast<std::size_t>(i)] = s;
    }

    const double pi = 4 * std::atan(1.0);
    // For rock the equivalent cohesion and friction are optional: a save of a calculated rock
    // project drops them, and the rock methods derive their own.
    auto valor = [](const Arreglo<double>& a, int s) { return Alcanza(a, s) ? a(s) : 0.0; };
    for (Arreglo<double>* a : {&borrador.cohesión, &borrador.fricción, &borrador.tangente, &borrador.pm, &borrador.ps,
                               &borrador.sc, &borrador.pa})
        Dimensionar(*a, K - 1);
    const TramoArreglo<double> cohesión = borrador.cohesión.Tramo(1, K - 1),
                               fricción = borrador.fricción.Tramo(1, K - 1),
                               tangente = borrador.tangente.Tramo(1, K - 1), pm = borrador.pm.Tramo(1, K - 1),
                               ps = borrador.ps.Tramo(1, K - 1), sc = borrador.sc.Tramo(1, K - 1),
                               pa = borrador.pa.Tramo(1, K - 1);
    // The tangent of each stratum's friction angle, once, not once per slice.
    std::vector<double>& tangenteEstrato = borrador.tangenteEstrato;
    Despejar(tangenteEstrato, NE + 1);
    tangenteEstrato.push_back(0);
    for (int s = 1; s <= NE; ++s) tangenteEstrato.push_back(std::tan(pi * valor(m.Fricción, s) / 180));
    for (int i = 1; i <= K - 1; ++i) {
        const int s = estratoBase[static_cast<std::size_t>(i)];
        if (roca) {
            pm(i) = m.Parámetro_m(s);
            ps(i) = m.Parámetro_s(s);
            sc(i) = m.CompresiónSimple(s);
            pa(i) = m.Parámetro_GSI(s) >= 25 ? 0.5 : 0.65 - m.Parámetro_GSI(s) / 200;
        }
        if (suelo || roca) {
            tangente(i) = tangenteEstrato[static_cast<std::size_t>(s)];
            fricción(i) = valor(m.Fricción, s);
            cohesión(i) = valor(m.Cohesión, s);
        }
        for (double v : {cohesión(i), fricción(i), tangente(i), pm(i), ps(i), sc(i), pa(i)})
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
