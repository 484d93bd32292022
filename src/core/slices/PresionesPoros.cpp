// Pore pressures at the slice bases: from the water table, kept from an earlier estimate or
// the user, plus the construction excess of fills; the pore-pressure gradient across each
// slice, free water on the slope and the average unit weight of every slice.
#include "slices/PresionesPoros.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "slices/BorradorDovelas.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"
#include "slices/ReglaSegmento.h"

namespace pendix {

namespace {

// Highest point of boundary j.
double CotaMáximaEstrato(const Module1& m, int j) {
    double cota = -100000;
    for (int k = 1; k <= m.NúmeroPuntosEstrato(j); ++k) cota = std::max(cota, m.YEstrato(j, k));
    return cota;
}

// The slices noted for the project's pore pressures are the present ones.
bool MismasDovelasQueLasPresiones(const Module1& m, const EstadoDovelas& f, int K) {
    const Arreglo<double>& x = f.AbscisaCentroPresiones;
    const Arreglo<double>& y = f.OrdenadaCentroPresiones;
    if (!Alcanza(x, K - 1) || x.UBound() != K - 1 || !Alcanza(y, K - 1) || y.UBound() != K - 1) return false;
    if (!Alcanza(m.PresiónPorosDovela, K - 1)) return false;
    for (auto [i, xp, yp, xc, yc] : Juntos(x.Tramo(1, K - 1), y.Tramo(1, K - 1), m.AbscisaCentroDovela.Tramo(1, K - 1),
                                           m.OrdenadaCentroDovela.Tramo(1, K - 1)))
        if (xp != xc || yp != yc) return false;
    return true;
}

}  // namespace

double BaseDeRellenos(const Module1& m) {
    int último = 0;
    for (int j = 1; j <= m.NúmeroEstratos; ++j)
        if (Alcanza(m.TipoEstrato, j) && m.TipoEstrato(j) == 1) último = j;
    if (último == 0 || m.NúmeroPuntosEstrato(último) < 1) return 0;
    double base = m.YEstrato(último, 1);
    for (int k = 2; k <= m.NúmeroPuntosEstrato(último); ++k) base = std::min(base, m.YEstrato(último, k));
    return base;
}

double GradoDeConsolidación(double Tv) {
    if (!(Tv > 0)) return 0;
    double U = 100 * std::sqrt(4 * Tv / 3.1415);
    if (U > 60) U = 100 - std::pow(10.0, (1.781 - Tv) / 0.933);
    return U;
}

ExcesoConstrucción CalcularExcesoConstrucción(const Module1& m, const EstadoDovelas& f, int i, double cresta,
                                              double base, double& T) {
    ExcesoConstrucción r;
    const double yo = m.OrdenadaCentroDovela(i);
    const double yt = m.OrdenadaTaludDovela(i);
    const double yw = f.YFreáticoDovela(i);
    if (!(yw > yo)) return r;

    const int NE = m.NúmeroEstratos;
    const double t1 = m.TiempoDeConstrucción(1);
    const double aguaSobreTalud = yw > yt && !f.DesembalseRápido ? yw - yt : 0;
    auto relleno = [&](int j) { return m.TipoEstrato(j) == 1; };
    // A negative coefficient is taken as no consolidation at all.
    auto cv = [&](int j) { return std::max(0.0, m.CoeficienteConsolidaciónVertical(j)); };
    auto factorTiempo = [](double c, double te, double h) { return 3153.6 * c * te / 24 / (h * h); };
    auto fallo = [&](std::string texto) {
        r.error = std::move(texto);
        return r;
    };
    // The construction time is shared out by the height of the fill above a point: crest,
    // ground and first failure point are taken as heights above the base of the fills, so
    // that the section may stand at any ordinate.
    const double hCresta = cresta - base;
    auto altura = [base](double y) { return y - base; };

    double anterior = 0;  // lower boundary of the stratum visited before
    for (int j = 1; j <= NE; ++j) {
        const double yb = f.YEstratoDovela(j, i);
        const double gm = m.PesoUnitarioHúmedo(j);
        if (j == 1) {
            if (yo >= yb) {
                r.S += relleno(1) ? (yt - yo) * gm + aguaSobreTalud : 0;
                if (cv(1) > 0 && yt > yb) {
                    if (!(hCresta > 0)) return fallo(mensajes::dovelas::MensajeCrestaBajoLosRellenos);
                    if (yt == cresta) r.te = (cresta - yo) * t1 / hCresta;
                    // t1·yt/crest·(yt - yo)/yt in heights, with the ground's height cancelled.
                    else if (yt < cresta) r.te = t1 * (yt - yo) / hCresta;
                }
                if (cv(1) > 0) r.Tv = factorTiempo(cv(1), r.te, yt - yo);
                r.estratoBase = 1;
                break;
            }
            r.S += relleno(1) ? (yt - yb) * gm + aguaSobreTalud : 0;
            T = cv(1) > 0 ? yt : yb;
            anterior = yb;
            continue;
        }
        if (yo < yb) {
            r.S += relleno(j) ? (anterior - yb) * gm : 0;
            if (cv(j) == 0) T = yb;
            anterior = yb;
            continue;
        }
        r.S += relleno(j) ? (anterior - yo) * gm : 0;
        if (cv(j) > 0) {
            const double tn = j < NE ? m.TiempoDeConstrucción(j + 1) : 0;
            const double cotaJ = CotaMáximaEstrato(m, j);
            const double cotaSiguiente = j < NE ? CotaMáximaEstrato(m, j + 1) : 0;
            if (yt == cresta) {
                if (cresta <= cotaJ) {
                    r.te = 0;
                } else if (j < NE && cotaJ > cotaSiguiente) {
                    r.te = (t1 - tn) * (cresta - yo) / (cresta - cotaJ);
                } else if (j < NE) {
                    if (!(hCresta > 0)) return fallo(mensajes::dovelas::MensajeCrestaBajoLosRellenos);
                    r.te = (cresta - yo) * t1 / hCresta;
                } else {
                    r.te = (cresta - yo) * t1 / (cresta - cotaJ);
                }
            } else if (yt < cresta && yt > yb) {
                if (j < NE) {
                    if (!(hCresta > 0)) return fallo(mensajes::dovelas::MensajeCrestaBajoLosRellenos);
                    if (cotaJ > cotaSiguiente) r.te = (altura(yt) * t1 / hCresta - tn) * (yt - yo) / (yt - yb);
                    else r.te = (yt - yo) * t1 / hCresta;
                } else {
                    // The upper end of the failure surface, which is its last point in a
                    // section drawn the other way round: a mirror image has the same pressures.
                    const double h1 = altura(std::max(f.OrdenadaPrimerPuntoFalla, f.OrdenadaÚltimoPuntoFalla));
                    if (!(h1 > 0)) return fallo(mensajes::dovelas::MensajePrimerPuntoFallaBajoLosRellenos);
                    r.te = t1 * altura(yt) / h1 * (yt - yo) / (yt - yb);
                }
            }
            if (anterior > yb) {
                // Drained at both faces when the stratum below consolidates too: half the height.
                const double h = j < NE && cv(j + 1) == 0 ? (T - yb) / 2 : T - yb;
                if (h == 0) return fallo(mensajes::dovelas::MensajeDrenajeNulo(i, j));
                r.Tv = factorTiempo(cv(j), r.te, h);
            }
        }
        r.estratoBase = j;
        break;
    }
    if (r.estratoBase == 0) return r;
    if (r.Tv < 0) return fallo(mensajes::dovelas::MensajeTiempoNegativo(i));
    r.U = GradoDeConsolidación(r.Tv);
    r.E = m.ParámetroPresiónIntersticial(r.estratoBase) * r.S * (1 - r.U / 100);
    return r;
}

namespace {

// The average unit weight of the column above the base of slice i into `peso`, each stratum
// moist above the water table and saturated below it; false when no stratum holds the base.
// Not an optional: returned through memory, one made the loop over the slices wait on every
// call.
bool PesoPromedio(const Module1& m, const EstadoDovelas& f, int i, double& peso) {
    const double yo = m.OrdenadaCentroDovela(i);
    const double yt = m.OrdenadaTaludDovela(i);
    const double yw = f.YFreáticoDovela(i);
    const bool hayFreático = m.NúmeroPuntosFreático > 0;
    const double tol = 0.001;
    double Sw = 0;
    int contados = 0;
    for (int j = 1; j <= m.NúmeroEstratos; ++j) {
        const double yb = f.YEstratoDovela(j, i);
        if (yb > yt) continue;  // the stratum ends above the ground here
        ++contados;
        const double gm = m.PesoUnitarioHúmedo(j), gs = m.PesoUnitarioSaturado(j);
        const double techo = contados == 1 ? yt : f.YEstratoDovela(j - 1, i);
        const bool baseAquí = yb <= yo + tol;
        const double fondo = baseAquí ? yo : yb;
        double W;
        if (contados == 1) {
            if (yw >= yt) W = (yt - fondo) * gs;
            else if (yw >= yo - tol) {
                if (baseAquí) W = (yw - yo) * gs + (yt - yw) * gm;
                else if (yw >= yb - tol) W = (yw - yb) * gs + (yt - yw) * gm;
                else W = (yt - yb) * gm;
            } else W = (yt - fondo) * gm;
        } else {
            if (yw >= techo - tol) W = (techo - fondo) * gs;
            else if (yw < yo - tol) W = (techo - fondo) * gm;
            else if (baseAquí) W = (yw - yo) * gs + (techo - yw) * gm;
            else if (!hayFreático) W = (techo - yb) * gm;
            else if (yw >= yb - tol) W = (yw - yb) * gs + (techo - yw) * gm;
            else W = (techo - yb) * gm;
        }
        Sw += W;
        if (baseAquí) {
            // A slice of no height, where the failure surface touches the ground, weighs
            // nothing; its unit weight is that of the soil at its base, the limit of a thin one.
            peso = yt != yo ? Sw / (yt - yo) : (yw >= yt ? gs : gm);
            return true;
        }
    }
    return false;
}

}  // namespace

void AnotarDovelasDePresiones(const Module1& m, EstadoDovelas& f) {
    const int K = m.NúmeroLíneasDovelas;
    if (K >= 2 && Alcanza(m.AbscisaCentroDovela, K - 1) && Alcanza(m.OrdenadaCentroDovela, K - 1)) {
        DimensionarParaLlenar(f.AbscisaCentroPresiones, K - 1);
        DimensionarParaLlenar(f.OrdenadaCentroPresiones, K - 1);
        for (auto [i, xp, yp, xc, yc] :
             Juntos(f.AbscisaCentroPresiones.Tramo(1, K - 1), f.OrdenadaCentroPresiones.Tramo(1, K - 1),
                    m.AbscisaCentroDovela.Tramo(1, K - 1), m.OrdenadaCentroDovela.Tramo(1, K - 1))) {
            xp = xc;
            yp = yc;
        }
    } else {
        f.AbscisaCentroPresiones.Borrar();
        f.OrdenadaCentroPresiones.Borrar();
    }
}

bool HayDovelasYEstratos(const Module1& m, Interacción& ui) {
    if (m.NúmeroLíneasDovelas < 2) {
        ui.Mensaje(mensajes::dovelas::SinDovelas);
        return false;
    }
    if (m.NúmeroEstratos < 1) {
        ui.Mensaje(mensajes::dovelas::MensajeEstratosNoDefinidos);
        return false;
    }
    return true;
}

bool EstimaciónPresionesDePoros(Module1& m, EstadoDovelas& f, Interacción& ui) {
    if (!HayDovelasYEstratos(m, ui)) return false;
    const int K = m.NúmeroLíneasDovelas;
    const int NE = m.NúmeroEstratos;
    const bool suelo = m.SueloRoca == "S";
    if (!Alcanza(m.PesoUnitarioHúmedo, NE) || !Alcanza(m.PesoUnitarioSaturado, NE) ||
        (suelo && !(Alcanza(m.TipoEstrato, NE) && Alcanza(m.ParámetroPresiónIntersticial, NE) &&
                    Alcanza(m.CoeficienteConsolidaciónVertical, NE) && Alcanza(m.TiempoDeConstrucción, NE)))) {
        ui.Mensaje(mensajes::dovelas::MensajeSinCaracterísticas);
        return false;
    }

    // Only fills carry a construction excess: a section without one has none at any slice, which
    // is the usual case and spares the walk through the strata at every slice.
    bool sinExceso = true;
    for (int j = 1; j <= NE && sinExceso && suelo; ++j) sinExceso = m.TipoEstrato(j) != 1;
    const double baseRellenos = sinExceso ? 0 : BaseDeRellenos(m);

    double cresta = -100000000;
    for (int p = 1; p <= m.NúmeroPuntosTalud; ++p) cresta = std::max(cresta, m.YTalud(p));

    // Pressures that exist are offered for keeping only while they belong to these slices.
    const bool mismasDovelas = MismasDovelasQueLasPresiones(m, f, K);
    Bandera existen = m.ExistenPresionesDePoros;
    if (mismasDovelas)
        for (int i = 1; i <= K - 1; ++i)
            if (m.PresiónPorosDovela(i) > 0) existen = Verdadero;
    const bool conservar = existen && mismasDovelas && !ui.Pregunta(mensajes::dovelas::PreguntaPresionesExistentes);
    // Kept pressures hold the excess of the estimate that made them; pressures read from a file
    // that does not say which is taken to hold the one worked out now.
    const bool excesoAnotado = Alcanza(m.ExcesoConstrucciónDovela, K - 1);

    BorradorDovelas& borrador = *f.borrador;
    // The slope and the unit weight are written at every slice; the others only where there is
    // water, and are zero elsewhere.
    for (Arreglo<double>* a : {&borrador.u, &borrador.gradiente, &borrador.aguaSobreTalud, &borrador.exceso})
        Dimensionar(*a, K - 1);
    for (Arreglo<double>* a : {&borrador.pendienteBase, &borrador.pesoUnitario}) DimensionarParaLlenar(*a, K - 1);
    // Each array checked once for the range the loop reads or writes.
    const TramoArreglo<double> u = borrador.u.Tramo(1, K - 1), pendienteBase = borrador.pendienteBase.Tramo(1, K - 1),
                               G = borrador.gradiente.Tramo(1, K - 1), pu = borrador.pesoUnitario.Tramo(1, K - 1),
                               aguaSobreTalud = borrador.aguaSobreTalud.Tramo(1, K - 1),
                               exceso = borrador.exceso.Tramo(1, K - 1);
    using Tramo = TramoArreglo<const double>;
    const Tramo yCentro = std::as_const(m.OrdenadaCentroDovela).Tramo(1, K - 1),
                yTalud = std::as_const(m.OrdenadaTaludDovela).Tramo(1, K - 1),
                yFreático = std::as_const(f.YFreáticoDovela).Tramo(1, K - 1),
                xBorde = std::as_const(f.XBordeDovela).Tramo(1, K), yFalla = std::as_const(f.YFallaBordeDovela).Tramo(1, K),
                yFreáticoBorde = std::as_const(f.YFreáticoBordeDovela).Tramo(1, K);

    double T = 0;
    for (int i = 1; i <= K - 1; ++i) {
        const double yo = yCentro(i);
        const double yt = yTalud(i);
        const double yw = yFreático(i);
        const double dx = xBorde(i) - xBorde(i + 1);
        if (dx == 0) {
            ui.Mensaje(mensajes::dovelas::AnchoNulo(i));
            return false;
        }
        const double yb1 = yFalla(i), yb2 = yFalla(i + 1);
        pendienteBase(i) = (yb1 - yb2) / dx;

        // Water height above the failure surface at each boundary; a dry boundary has none.
        const double D = std::max(0.0, yFreáticoBorde(i) - yb1) - std::max(0.0, yFreáticoBorde(i + 1) - yb2);

        double E = 0;
        if (suelo && !sinExceso) {
            ExcesoConstrucción r = CalcularExcesoConstrucción(m, f, i, cresta, baseRellenos, T);
            if (!r.error.empty()) {
                ui.Mensaje(r.error);
                return false;
            }
            E = r.E;
        }
        if (yw > yo) {
            double delFreático = yw - yo;
            if (conservar)
                delFreático = m.PresiónPorosDovela(i) - (excesoAnotado ? m.ExcesoConstrucciónDovela(i) : E);
            u(i) = delFreático + E;
            G(i) = D / dx;
            exceso(i) = E;
        }
        if (yw > yt && !f.DesembalseRápido) aguaSobreTalud(i) = yw - yt;

        double peso = 0;
        if (!PesoPromedio(m, f, i, peso)) {
            ui.Mensaje(mensajes::dovelas::MensajeSinEstratoBase(i));
            return false;
        }
        pu(i) = peso;

        for (double v : {u(i), pendienteBase(i), G(i), pu(i), aguaSobreTalud(i)})
            if (!std::isfinite(v)) {
                ui.Mensaje(mensajes::dovelas::NoFinita(i));
                return false;
            }
    }

    // The construction excess changes across a slice as it changes from one slice to the next:
    // at a boundary it is the mean of the two slices beside it, at an end the end slice's own.
    // Taken as the excess itself, a uniform excess would push every slice towards the toe, and
    // the same section drawn the other way round would be pushed the other way.
    if (suelo && !sinExceso) {
        auto enBorde = [&](int b) {
            if (b == 1) return exceso(1);
            if (b == K) return exceso(K - 1);
            return (exceso(b - 1) + exceso(b)) / 2;
        };
        for (int i = 1; i <= K - 1; ++i) {
            if (!(yFreático(i) > yCentro(i))) continue;
            G(i) += (enBorde(i) - enBorde(i + 1)) / (xBorde(i) - xBorde(i + 1));
            if (!std::isfinite(G(i))) {
                ui.Mensaje(mensajes::dovelas::NoFinita(i));
                return false;
            }
        }
    }

    m.PresiónPorosDovela.Intercambiar(borrador.u);
    m.PesoUnitarioDovela.Intercambiar(borrador.pesoUnitario);
    m.AlturaAguaSobreTalud.Intercambiar(borrador.aguaSobreTalud);
    m.ExistenPresionesDePoros = existen;
    f.PendienteBaseDovela.Intercambiar(borrador.pendienteBase);
    f.GradientePresiónPorosDovela.Intercambiar(borrador.gradiente);
    AnotarDovelasDePresiones(m, f);
    m.ExcesoConstrucciónDovela.Intercambiar(borrador.exceso);
    f.PresionesPorosEstimadas = Verdadero;
    return true;
}

}  // namespace pendix
