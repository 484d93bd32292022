// Second and third steps of the slice preparation: the key abscissas where the base of the
// slices changes stratum, the slice boundaries and centres, and the failure ordinates there.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "slices/BorradorDovelas.h"
#include "slices/GeometriaFalla.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"

namespace pendix {

namespace {

// A number of slices this close to a whole number is that number: the rest would be a sliver
// made of rounding.
constexpr double ToleranciaEntero = 1e-9;
// A last slice whose centre lies this close to the end of the surface is merged with the one
// before it.
constexpr double ToleranciaÚltimaDovela = 0.001;
constexpr int MáximoBordes = 32767;

int Entera(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

bool OrdenarAbscisasCambioDeEstrato(Module1& m, EstadoDovelas& f, Interacción&) {
    const int n = f.NúmeroIntersecciones;

    // Crossings by decreasing abscissa, each carrying its stratum and both slopes; equal
    // abscissas keep the order in which they were found.
    BorradorDovelas& borrador = *f.borrador;
    std::vector<int>& orden = borrador.orden;
    Despejar(orden, n);
    orden.resize(static_cast<std::size_t>(n));
    std::iota(orden.begin(), orden.end(), 1);
    // Insertion sort: stable, and the crossings come nearly in order. std::stable_sort would
    // take a buffer for every surface.
    for (std::size_t a = 1; a < orden.size(); ++a) {
        const int k = orden[a];
        std::size_t b = a;
        for (; b > 0 && f.XIntersección(k) > f.XIntersección(orden[b - 1]); --b) orden[b] = orden[b - 1];
        orden[b] = k;
    }
    std::vector<double>&X = borrador.xCruce, &PF = borrador.pendienteFalla, &PE = borrador.pendienteEstrato;
    std::vector<Entero>& E = borrador.estratoCruce;
    for (auto* v : {&X, &PF, &PE}) {
        Despejar(*v, n + 1);
        v->push_back(0);
    }
    Despejar(E, n + 1);
    E.push_back(0);
    for (int k : orden) {
        X.push_back(f.XIntersección(k));
        E.push_back(f.EstratoIntersección(k));
        PF.push_back(f.PendienteFallaIntersección(k));
        PE.push_back(f.PendienteEstratoIntersección(k));
    }
    for (int t = 1; t <= n; ++t) {
        f.XIntersección(t) = X[static_cast<std::size_t>(t)];
        f.EstratoIntersección(t) = E[static_cast<std::size_t>(t)];
        f.PendienteFallaIntersección(t) = PF[static_cast<std::size_t>(t)];
        f.PendienteEstratoIntersección(t) = PE[static_cast<std::size_t>(t)];
    }

    f.AbscisaMáximaFalla = m.XFalla(1);
    for (int k = 2; k <= m.NúmeroPuntosFalla; ++k) f.AbscisaMáximaFalla = std::max(f.AbscisaMáximaFalla, m.XFalla(k));
    f.AbscisaMínimaFalla = m.XFalla(m.NúmeroPuntosFalla);
    f.OrdenadaÚltimoPuntoFalla = m.YFalla(m.NúmeroPuntosFalla);

    Dimensionar(f.AbscisasCambioEstrato, n > 0 ? 3 * n : 2);
    f.NúmeroAbscisasCambioEstrato = 0;
    auto agregar = [&](double v) {
        ++f.NúmeroAbscisasCambioEstrato;
        f.AbscisasCambioEstrato(f.NúmeroAbscisasCambioEstrato) = v;
        if (v > f.AbscisaMáximaFalla)
            f.AbscisaMáximaFalla = v;
        else if (v < f.AbscisaMínimaFalla)
            f.AbscisaMínimaFalla = v;
    };
    auto x = [&](int t) { return X[static_cast<std::size_t>(t)]; };
    auto e = [&](int t) { return E[static_cast<std::size_t>(t)]; };
    auto pf = [&](int t) { return PF[static_cast<std::size_t>(t)]; };
    auto pe = [&](int t) { return PE[static_cast<std::size_t>(t)]; };

    if (n == 0) {
        agregar(f.AbscisaMáximaFalla);
        agregar(f.AbscisaMínimaFalla);
    }
    for (int t = 1; t <= n; ++t) {
        if (t == 1) {
            agregar(f.AbscisaMáximaFalla);
            agregar(x(1));
        } else if (t < n) {
            if (e(t) != e(t - 1) && e(t) != e(t + 1))
                agregar(x(t));
            else if (e(t) == e(t - 1) && x(t) != x(t - 1))
                agregar(x(t));
            else if (e(t) != e(t - 1) && e(t) == e(t + 1) && pf(t) != pf(t + 1) &&
                     std::fabs(pe(t) - pf(t + 1)) >= 0.001)
                agregar(x(t));
        } else {
            if (e(n) != e(n - 1))
                agregar(x(n));
            else if (x(n) != x(n - 1))
                agregar(x(n));
        }
        // The lower end, unless the last crossing already lies on it.
        if (t == n && x(n) != f.AbscisaMínimaFalla) agregar(f.AbscisaMínimaFalla);
    }
    f.AbscisasCambioEstratoOrdenadas = Verdadero;
    return true;
}

namespace {

// The kind of a joint as one letter: 'L', 'C' or 'P', 0 for any other text.
char LetraUnión(const std::string& tipo) {
    return tipo == "L" || tipo == "C" || tipo == "P" ? tipo[0] : 0;
}

// The refusals, out of line: texts built inline gave the ordinate loops, which run at every
// boundary and centre of every trial surface, the stack frame of a string.
[[gnu::cold, gnu::noinline]] bool RehusarFueraDelCírculo(Interacción& ui, double x) {
    ui.Mensaje(mensajes::dovelas::FueraDelCírculo(x));
    return false;
}
[[gnu::cold, gnu::noinline]] bool RehusarSinOrdenada(Interacción& ui, double x) {
    ui.Mensaje(mensajes::dovelas::SinOrdenadaFalla(x));
    return false;
}

// The circle of a circular joint, its chord slope and the failure ordinates at its first and
// last points.
struct CírculoDeUnión {
    double xc, yc, r, pendiente, yInicial, yFinal;
};

// The ordinate of that joint at x into y: past the circle's extreme abscissa on the side of a
// centre lower than the upper end the surface runs on the upper half, elsewhere on the lower.
// Sets the extreme abscissa in the slice state as it is worked out. False outside the circle.
inline bool OrdenadaEnArco(EstadoDovelas& f, const CírculoDeUnión& a, double x, double& y) {
    if (a.pendiente > 0)
        f.XExtremoCírculo = a.xc + a.r;
    else if (a.pendiente < 0)
        f.XExtremoCírculo = a.xc - a.r;
    const bool superior = (a.pendiente > 0 && a.yc < a.yInicial && x >= f.XExtremoCírculo) ||
                          (a.pendiente < 0 && a.yc < a.yFinal && x < f.XExtremoCírculo);
    double abajo;
    if (!OrdenadaCírculoInferior(a.xc, a.yc, a.r, x, abajo)) return false;
    y = superior ? 2 * a.yc - abajo : abajo;
    return true;
}

// The ordinate with the joint's end points pi and pf and its kind already known.
bool OrdenadaEnUnión(Module1& m, EstadoDovelas& f, Interacción& ui, double Pendiente, char tipo, int pi, int pf,
                     Entero Punto, Entero Destino) {
    const double x = Destino == 1 ? f.XBordeDovela(Punto) : m.AbscisaCentroDovela(Punto);
    double y;
    if (tipo == 'L') {
        y = (x - m.XFalla(pi)) * Pendiente + m.YFalla(pi);
    } else if (tipo == 'C') {
        if (m.NúmeroUniones > 1 &&
            !ArcoCircularEntrePuntos(m, f, ui, static_cast<Entero>(pi), static_cast<Entero>(pf)))
            return false;
        const CírculoDeUnión arco{m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo, f.RadioArco,
                                  Pendiente, m.YFalla(pi), m.YFalla(pf)};
        if (!OrdenadaEnArco(f, arco, x, y)) return RehusarFueraDelCírculo(ui, x);
    } else if (tipo == 'P') {
        y = PolinomioUnión(m, pi, pf, x);
    } else {
        return true;  // no ordinate from a joint of unknown type
    }
    if (!std::isfinite(y)) return RehusarSinOrdenada(ui, x);
    Arreglo<double>& destino = Destino == 1 ? f.YFallaBordeDovela : m.OrdenadaCentroDovela;
    if (!destino.Dimensionado() || destino.UBound() < Punto) destino.ReDimPreserve(Punto);
    destino(Punto) = y;
    f.OrdenadaEncontrada = Verdadero;
    return true;
}

}  // namespace

void BordesDeDovelas(const std::vector<double>& abscisasClave, double ancho, bool reflejada, BordesDovelas& r0,
                     std::vector<double>& claves) {
    r0.error = BordesDovelas::Error::Ninguno;
    // Boundaries and centres, 1-based (element 0 unused).
    std::vector<double>& borde = r0.borde;
    std::vector<double>& centro = r0.centro;
    borde.assign(1, 0.0);
    centro.assign(1, 0.0);
    auto k = [&] { return static_cast<int>(borde.size()) - 1; };
    auto agregar = [&](double v) {
        borde.push_back(v);
        const int K = k();
        if (K == 1) return;
        const double previo = borde[static_cast<std::size_t>(K - 1)];
        if (v > previo) {
            // Replaces the boundary before it.
            borde[static_cast<std::size_t>(K - 1)] = v;
            borde.pop_back();
            if (K - 1 >= 2) centro[static_cast<std::size_t>(K - 2)] = 0.5 * (borde[static_cast<std::size_t>(K - 2)] + v);
        } else if (v == previo) {
            borde.pop_back();
        } else {
            const double c = 0.5 * (previo + v);
            if (K > 2 && c >= centro[static_cast<std::size_t>(K - 2)]) {
                borde.pop_back();
                return;
            }
            centro.resize(static_cast<std::size_t>(K));
            centro[static_cast<std::size_t>(K - 1)] = c;
        }
    };

    // Slices are laid from the crest end of the surface, so that a section and its mirror image
    // are cut alike: for a section whose slope rises towards smaller abscissas the key
    // abscissas are taken mirrored (x → −x, in decreasing order) and the boundaries mapped back.
    const int ma = static_cast<int>(abscisasClave.size());
    claves.reserve(static_cast<std::size_t>(ConHolgura(ma + 1)));
    claves.assign(1, 0.0);
    for (int a = 1; a <= ma; ++a)
        claves.push_back(reflejada ? -abscisasClave[static_cast<std::size_t>(ma - a)]
                                   : abscisasClave[static_cast<std::size_t>(a - 1)]);

    for (int a = 1; a < ma; ++a) {
        const double A0 = claves[static_cast<std::size_t>(a)], A1 = claves[static_cast<std::size_t>(a + 1)];
        if (a == 1) agregar(A0);
        if (!(A0 > A1)) continue;
        double r = (A0 - A1) / ancho;
        const double entero = std::round(r);
        if (std::fabs(r - entero) < ToleranciaEntero) r = entero;
        if (r == 0) continue;  // a key abscissa on the boundary before it
        const double n = std::floor(r);
        if (k() + n + 1 > MáximoBordes) {
            r0.error = BordesDovelas::Error::Demasiadas;
            return;
        }
        // Room for this interval's slices before they are laid, so that a surface that reuses
        // the arrays finds them large enough.
        const std::size_t hacen = borde.size() + static_cast<std::size_t>(n) + 2;
        if (borde.capacity() < hacen) {
            borde.reserve(static_cast<std::size_t>(ConHolgura(static_cast<int>(hacen))));
            centro.reserve(static_cast<std::size_t>(ConHolgura(static_cast<int>(hacen))));
        }
        if (r <= 1) {
            agregar(A1);
            continue;
        }
        const double fracción = r - n;
        for (int s = 1; s <= static_cast<int>(n); ++s)
            agregar(s == static_cast<int>(n) && fracción == 0 ? A1 : A0 - s * ancho);
        if (fracción > 0) agregar(A1);  // the rest of the interval, ending on its key abscissa
    }
    // A last slice that is a sliver is merged with the one before it, keeping the end of the
    // surface as the last boundary.
    if (k() >= 3 && std::fabs(centro[static_cast<std::size_t>(k() - 1)] - claves[static_cast<std::size_t>(ma)]) <
                        ToleranciaÚltimaDovela) {
        const int K = k();
        borde.erase(borde.begin() + (K - 1));
        centro.pop_back();
        centro[static_cast<std::size_t>(K - 2)] = 0.5 * (borde[static_cast<std::size_t>(K - 2)] + borde[static_cast<std::size_t>(K - 1)]);
    }
    if (k() < 2) {
        r0.error = BordesDovelas::Error::Pocas;
        return;
    }
    if (reflejada) {
        // Back to the section's own abscissas, boundary 1 again the largest.
        std::reverse(borde.begin() + 1, borde.end());
        std::reverse(centro.begin() + 1, centro.end());
        for (std::size_t i = 1; i < borde.size(); ++i) borde[i] = 0.0 - borde[i];
        for (std::size_t i = 1; i < centro.size(); ++i) centro[i] = 0.0 - centro[i];
    }
}

namespace {

// The width of the slices the calculation parameters ask for; nothing after the message.
std::optional<double> AnchoDeLasDovelas(const Module1& m, const EstadoDovelas& f, Interacción& ui) {
    if (const std::optional<RechazoNúmeroDovelas> r = RevisarNúmeroDovelas(m.NúmeroDovelas)) {
        ui.Mensaje(MensajeNúmeroDovelas(*r, m.NúmeroDovelas));
        return std::nullopt;
    }
    // With the number accepted, only a range that overflows leaves no width to cut.
    const double dx = (f.AbscisaMáximaFalla - f.AbscisaMínimaFalla) / m.NúmeroDovelas;
    if (!(dx > 0) || !std::isfinite(dx)) {
        ui.Mensaje(mensajes::dovelas::NúmeroDovelasInválido(m.NúmeroDovelas));
        return std::nullopt;
    }
    return dx;
}

// The boundaries and centres of slices dx wide over the key abscissas, into the working room;
// false after the message.
bool CortarDovelas(const Module1& m, EstadoDovelas& f, double dx, Interacción& ui) {
    const int ma = f.NúmeroAbscisasCambioEstrato;
    BorradorDovelas& borrador = *f.borrador;
    std::vector<double>& claves = borrador.claves;
    Despejar(claves, ma);
    for (int a = 1; a <= ma; ++a) claves.push_back(f.AbscisasCambioEstrato(a));
    const bool reflejada = m.NúmeroPuntosFalla >= 2 && m.YFalla(1) < m.YFalla(m.NúmeroPuntosFalla);
    BordesDovelas& bordes = borrador.bordes;
    BordesDeDovelas(claves, dx, reflejada, bordes, borrador.clavesOrdenadas);
    if (bordes.error == BordesDovelas::Error::Demasiadas) {
        ui.Mensaje(mensajes::dovelas::DemasiadasDovelas);
        return false;
    }
    if (bordes.error == BordesDovelas::Error::Pocas) {
        ui.Mensaje(mensajes::dovelas::NúmeroDovelasInválido(m.NúmeroDovelas));
        return false;
    }
    return true;
}

// The project data the slicing replaces, as they were, put back should an ordinate fail.
class DovelasPrevias {
public:
    DovelasPrevias(Module1& m, BorradorDovelas& borrador)
        : m_(m), líneas_(m.NúmeroLíneasDovelas), centros_(borrador.centrosPrevios),
          ordenadas_(borrador.ordenadasPrevias), xc_(m.AbscisaCentroCírculo), yc_(m.OrdenadaCentroCírculo) {
        centros_ = m.AbscisaCentroDovela;
        ordenadas_ = m.OrdenadaCentroDovela;
    }
    // Puts them back; false, the step's answer.
    bool Devolver() {
        m_.NúmeroLíneasDovelas = líneas_;
        m_.AbscisaCentroDovela = centros_;
        m_.OrdenadaCentroDovela = ordenadas_;
        m_.AbscisaCentroCírculo = xc_;
        m_.OrdenadaCentroCírculo = yc_;
        return false;
    }

private:
    Module1& m_;
    const Entero líneas_;
    Arreglo<double>& centros_;
    Arreglo<double>& ordenadas_;
    const double xc_, yc_;
};

// The K boundaries and their centres into the project data and the slice state, the
// ordinates' arrays made ready for them.
void PonerAbscisas(Module1& m, EstadoDovelas& f, const BordesDovelas& bordes) {
    const int K = static_cast<int>(bordes.borde.size()) - 1;
    m.NúmeroLíneasDovelas = static_cast<Entero>(K);
    DimensionarParaLlenar(f.XBordeDovela, K);
    Dimensionar(f.YFallaBordeDovela, K);
    DimensionarParaLlenar(m.AbscisaCentroDovela, K - 1);
    Dimensionar(m.OrdenadaCentroDovela, K - 1);
    for (int b = 1; b <= K; ++b) f.XBordeDovela(b) = bordes.borde[static_cast<std::size_t>(b)];
    for (int i = 1; i < K; ++i) m.AbscisaCentroDovela(i) = bordes.centro[static_cast<std::size_t>(i)];
}

// Each joint's end points and chord slope, once for all the boundaries and centres (index 0
// unused).
void PrepararUniones(const Module1& m, std::vector<UniónPreparada>& uniones) {
    Despejar(uniones, m.NúmeroUniones + 1);
    uniones.push_back({});
    for (int u = 1; u <= m.NúmeroUniones; ++u) {
        UniónPreparada j;
        j.pi = Entera(m.PuntoInicialUnión(u));
        j.pf = Entera(m.PuntoFinalUnión(u));
        j.xi = m.XFalla(j.pi);
        j.xf = m.XFalla(j.pf);
        j.pendiente = PendienteSegmento(j.xi, m.YFalla(j.pi), j.xf, m.YFalla(j.pf));
        j.tipo = LetraUnión(m.TipoUnión(u));
        uniones.push_back(j);
    }
}

// The joint that holds an abscissa: its range includes its last point and excludes its first,
// so a boundary on a shared point belongs to the joint before it. Only an abscissa that no
// joint holds (beyond an end of the surface) is taken by the joints that run on past their
// ends, upwards (a positive chord slope beyond the first point) or, for a centre, downwards
// beyond the last point; looking at those first would give a centre on a rising joint the
// ordinate of the wrong joint whenever a later joint holds it. The ordinate of boundary or
// centre `punto` (destino 1 or 2) from it; false after the message.
bool OrdenadaDeSuUnión(Module1& m, EstadoDovelas& f, Interacción& ui, const std::vector<UniónPreparada>& uniones,
                       int punto, Entero destino) {
    const double x = destino == 1 ? f.XBordeDovela(punto) : m.AbscisaCentroDovela(punto);
    for (bool prolongación : {false, true}) {
        for (int u = 1; u <= m.NúmeroUniones; ++u) {
            const UniónPreparada& j = uniones[static_cast<std::size_t>(u)];
            const int pi = j.pi, pf = j.pf;
            const double xi = j.xi, xf = j.xf;
            const double pendiente = j.pendiente;
            const bool toma = prolongación ? (pendiente > 0 && (destino == 1 ? x > xi : x >= xi)) ||
                                                 (destino == 2 && pendiente < 0 && x <= xf)
                                           : xf <= x && x < xi;
            if (!toma) continue;
            f.OrdenadaEncontrada = Falso;
            if (!OrdenadaEnUnión(m, f, ui, pendiente, j.tipo, pi, pf, static_cast<Entero>(punto), destino))
                return false;
            if (f.OrdenadaEncontrada) return true;
        }
    }
    return RehusarSinOrdenada(ui, x);
}

// The ordinates of the inner boundaries and of the centres of K boundaries, each from the joint
// that holds it; false after the message.
bool OrdenadasDeLasUniones(Module1& m, EstadoDovelas& f, Interacción& ui, const std::vector<UniónPreparada>& uniones,
                           int K) {
    for (int b = 2; b < K; ++b)
        if (!OrdenadaDeSuUnión(m, f, ui, uniones, b, 1)) return false;
    for (int i = 1; i < K; ++i)
        if (!OrdenadaDeSuUnión(m, f, ui, uniones, i, 2)) return false;
    return true;
}

// A single circle, the surface of every trial of the radius search: the rule above with one
// joint, each ordinate straight from the circle, in the same order.
bool OrdenadasDelCírculo(Module1& m, EstadoDovelas& f, Interacción& ui, const UniónPreparada& j, int K) {
    const CírculoDeUnión arco{m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo, f.RadioArco,
                              j.pendiente, m.YFalla(j.pi), m.YFalla(j.pf)};
    auto ordenada = [&](double x, bool centro, double& y) {
        const bool toma = (j.xf <= x && x < j.xi) || (j.pendiente > 0 && (centro ? x >= j.xi : x > j.xi)) ||
                          (centro && j.pendiente < 0 && x <= j.xf);
        if (!toma) return RehusarSinOrdenada(ui, x);
        double a;
        if (!OrdenadaEnArco(f, arco, x, a)) return RehusarFueraDelCírculo(ui, x);
        if (!std::isfinite(a)) return RehusarSinOrdenada(ui, x);
        y = a;
        return true;
    };
    // The inner boundaries, then the centres.
    for (auto [b, xb, yb] : Juntos(std::as_const(f.XBordeDovela).Tramo(2, K - 1), f.YFallaBordeDovela.Tramo(2, K - 1)))
        if (!ordenada(xb, false, yb)) return false;
    for (auto [i, xo, yo] :
         Juntos(std::as_const(m.AbscisaCentroDovela).Tramo(1, K - 1), m.OrdenadaCentroDovela.Tramo(1, K - 1)))
        if (!ordenada(xo, true, yo)) return false;
    return true;
}

// Every ordinate of the K boundaries and their centres a number; false after the message.
bool OrdenadasFinitas(const Module1& m, const EstadoDovelas& f, Interacción& ui, int K) {
    for (auto [i, yo, yDerecha, yIzquierda] : Juntos(m.OrdenadaCentroDovela.Tramo(1, K - 1),
                                                      f.YFallaBordeDovela.Tramo(1, K - 1), f.YFallaBordeDovela.Tramo(2, K)))
        if (!std::isfinite(yo) || !std::isfinite(yDerecha) || !std::isfinite(yIzquierda)) {
            ui.Mensaje(mensajes::dovelas::NoFinita(i));
            return false;
        }
    return true;
}

// The critical-radius search reruns the chain for every trial radius: the results of the
// previous radius must not survive into the next. Emptied pore pressures belong to no slices,
// so the pore-pressure step estimates them and never offers the zeros for keeping, not even
// when the chosen circle, evaluated once more, is the last one tried.
void OlvidarElRadioAnterior(Module1& m, EstadoDovelas& f, int K) {
    Dimensionar(m.AnchoDovela, K - 1);
    Dimensionar(m.OrdenadaTaludDovela, K - 1);
    Dimensionar(m.PresiónPorosDovela, K - 1);
    Dimensionar(m.PesoUnitarioDovela, K - 1);
    Dimensionar(m.EsfuerzoNormalTotal, K - 1);
    Dimensionar(m.EsfuerzoNormalEfectivo, K - 1);
    Dimensionar(m.EsfuerzoTangencialMovilizado, K - 1);
    // No slices, keeping the storage: the search allocates nothing after its first circles.
    f.AbscisaCentroPresiones.ReDim(0);
    f.OrdenadaCentroPresiones.ReDim(0);
}

}  // namespace

bool GenerarDovelas(Module1& m, EstadoDovelas& f, Interacción& ui, CortePara corte) {
    const std::optional<double> dx = AnchoDeLasDovelas(m, f, ui);
    if (!dx || !CortarDovelas(m, f, *dx, ui)) return false;
    BorradorDovelas& borrador = *f.borrador;
    DovelasPrevias previas(m, borrador);
    PonerAbscisas(m, f, borrador.bordes);
    const int K = m.NúmeroLíneasDovelas;

    std::vector<UniónPreparada>& uniones = borrador.uniones;
    PrepararUniones(m, uniones);
    f.YFallaBordeDovela(1) = m.YFalla(1);
    f.YFallaBordeDovela(K) = m.YFalla(m.NúmeroPuntosFalla);
    const bool círculo = m.NúmeroUniones == 1 && uniones[1].tipo == 'C';
    if (!(círculo ? OrdenadasDelCírculo(m, f, ui, uniones[1], K) : OrdenadasDeLasUniones(m, f, ui, uniones, K)))
        return previas.Devolver();
    f.OrdenadaEncontrada = Falso;
    if (!OrdenadasFinitas(m, f, ui, K)) return previas.Devolver();

    if (corte == CortePara::CírculoDePrueba) OlvidarElRadioAnterior(m, f, K);
    f.DovelasGeneradas = Verdadero;
    return true;
}

}  // namespace pendix
