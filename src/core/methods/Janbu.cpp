// Janbu's generalised procedure of slices.
//
// What it computes: the factor of safety of the mass above the failure surface,
//     F = Σ(A/n) / (Pw + ΣB),  A = A0 + tanφ·dT,  B = B0 + tanα·dT,  n = cos²α·(1 + tanα·tanφ/F),
// summed over the slices of the calculation: A0 and B0 are a slice's resisting and driving terms
// without the shear difference (Dovelas), α its base inclination, dT the difference of the shear
// forces on its two sides, Pw the water thrust in the tension crack (0 without water). n takes the
// F of the last entry of the history, so F is found by iteration: every F worked out is a new
// entry, and the history holds at most MáximaEntradaJanbu. With the F it ends on, the
// calculation gives the stresses on the slice bases (for rock the principal stresses too) and
// the heights of the line of thrust that gave F.
//
// How (Ejecutar). Once the slices of the calculation are cut and their heights proposed (rules
// 1 and 2), the simplified stage (Simplificada) works without shear between slices, dT = 0:
// from the start value, entry 1, it works out F again until two successive entries after the
// start value differ by at most 0.001. Then the heights of the first pass are chosen (rule 1),
// and the passes with inter-slice forces follow. One pass (Pasada), from the last F:
//   - works out n of every slice and alfa_t at every inner boundary (rule 3);
//   - solves the shear forces T and the normal forces E at all inner boundaries at once, as one
//     banded linear system (FuerzasDeCorte): the shear formula below at every inner boundary,
//     and E_i = E_(i−1) + e0_i + κ_i·dT_i;
//   - with those T, works out dT, A, B, dE and E of every slice, and adds the new F to the
//     history.
// After every pass the thrust-height window (MostrarAlturasEmpuje) shows the pass's entry
// number k, the factors of entries k − 1 and k, and alfa_t and ht per slice of the section. The
// user takes the pass as the solution (EsLaSolución), leaves the calculation (Salir), or goes
// on (Continuar), with heights changed or not. Going on, heights that differ from those the
// pass used get a pass of their own; otherwise the calculation ends once a pass has converged:
// F moved by at most 0.001, and no T by more than 0.001·max(1, largest |E|) from the pass
// before (from 0 after the simplified stage). A step that cannot go on (a start value or a
// factor that is not positive, no driving force, a full history, a singular system, a base too
// steep for its normal force) ends the calculation with a message.
//
// Order and signs. The calculation runs from the crest end of the failure surface to the toe:
// its slice 1 lies at the crest, a slice's toe-side boundary is the one it shares with the next
// slice, and inner boundary i lies between slices i and i + 1; the ends of the surface carry no
// shear, T_0 = T_N = 0 (N slices). `sentido` (TablaDovelas) is +1 when the section's first
// failure point is not lower than its last, so that the section's slice 1 lies at the crest and
// each slice's toe-side boundary is its left one. It is −1 (`reflejada`) when the section is
// drawn the other way round, and the calculation then takes its mirror image: the section's
// slices from its last one, the right boundary of each as its toe-side one, and every base
// slope, ground slope, abscissa difference in a load's moment and horizontal point force
// multiplied by `sentido`, so changed in sign. A positive α or alfa_t falls towards the toe.
// The window and the results keep the section's own numbering of slices; the base angles kept
// are those of the calculation.
//
// Symbols, at inner boundary i, between slices i and i + 1:
//   E       the normal force between the slices; from the crest, E_0 = Pw, E_i = E_(i−1) + dE_i.
//   T       the shear force between the slices; dT_i = T_i − T_(i−1).
//   S       the own terms of the two slices beside the boundary: of each, its seismic force and
//           its loads (DovelaCálculo::S).
//   ht      the height of the line of thrust above the failure surface.
//   alfa_t  the inclination of the line of thrust.
//   dE/dx   the rate at which the normal force changes along the surface, per unit of width dx.
//   e0, κ   of each slice: its change of normal force, dE = B − A/(n·F), is linear in its shear
//           difference, dE = e0 + κ·dT, with e0 = B0 − A0/(n·F) the change it makes with no
//           shear difference and κ = tanα − tanφ/(n·F) what each unit of dT adds to it.
// A pass takes at every inner boundary the shear force
//     T = −tan(alfa_t)·E + ht·dE/dx + S,
// and so needs ht, alfa_t and dE/dx there. Five rules give them; the functions named in
// brackets apply them.
//
// 1. Height (Dovelas, Alturas). The program proposes at every boundary a third of the sliding
//    mass's height, (ground − failure surface)/3; where the surface bends inside a slice, the
//    ground at the bend is taken straight between the slice's two boundaries. The first pass
//    starts from these or, when the user answers that the program should not set them, from the
//    heights the last calculation or the project file kept for as many slices.
//    Why the straight ground: it is the ground by which the slice's weight is shared among its
//    pieces, so that a piece's proposed height and its weight stand on the same ground.
//
// 2. Ends (ExtremosDeLaLíneaDeEmpuje). The proposed height rises from each end's point of
//    application no steeper than 1:1: it is at most the horizontal distance from the crest end
//    plus the crest's point of application (0 on the surface; with water in the crack, the
//    height of its thrust above the surface), and at most the horizontal distance to the toe
//    end, which makes it 0 there.
//    Why: the normal force between slices vanishes at the two ends of the surface (at the crest
//    it is the water thrust of the tension crack, if there is one), and its moment arm must end
//    with it, or no end slice could be in moment equilibrium and the factor of safety would not
//    settle as the slices get thinner. Why 1:1: near an end the normal force grows from nothing
//    about in proportion to the distance x from the end, E ≈ x·dE/dx, so with ht ≤ x the arm's
//    part of the shear force, ht·dE/dx, is no larger than about E: by itself it cannot tilt the
//    thrust more than 45° from the normal force. And where the mass thins out to an end as a
//    wedge whose height grows less than 3 m per metre from the end (a base less steep than
//    about 72° under level ground), a third of the height rises less steeply than 1:1 already:
//    the rule changes the third only at faces and near-vertical ends, where a third of the
//    height would stand at the last boundary.
//
// 3. Inclination of the line of thrust (Pasada). At a boundary, that of the chord between the
//    points of application on the outer boundaries of the two slices beside it,
//        tan(alfa_t) = (tanα_i·dx_i + tanα_i+1·dx_i+1 + ht_i−1 − ht_i+1) / (dx_i + dx_i+1),
//    with at the first inner boundary the crest end's point of application (rule 2) as ht_0,
//    and at the last the height of the toe end, the window's last row. Where the base bends or
//    changes stratum at the boundary the line breaks, and its inclination is that of the next
//    slice (toe side) alone, from the boundary's own point of application to the next one,
//        tan(alfa_t) = (tanα_i+1·dx_i+1 + ht_i − ht_i+1) / dx_i+1.
//    Why centred: a slope taken over one side alone errs by half a slice's curvature of the
//    line at every boundary, which the steep ends of deep arcs turn into a factor of safety
//    several per cent low. Why the next slice alone at a break: see rule 4.
//
// 4. dE/dx (FuerzasDeCorte), taken the same way: the change of the normal force over the two
//    slices beside the boundary over their width, (dE_i + dE_i+1)/(dx_i + dx_i+1), and over the
//    next slice alone, dE_i+1/dx_i+1, where the base bends or changes stratum. That holds for
//    e0, the part of dE that the shear forces leave alone. The part κ·dT/dx is taken over one
//    slice only, the one from which the formula draws its value (its term adds ht·|κ|/dx to the
//    1 that multiplies the boundary's own T): the next slice, κ_i+1·dT_i+1/dx_i+1, where κ > 0
//    on both sides; the slice before, κ_i·dT_i/dx_i, where κ < 0 on both; and not at all where
//    κ changes sign or is 0 on either side.
//    Why the next slice alone at a break, for the line and for dE/dx: the changes of both
//    across the break then fall on the same slice however the boundaries lie about it. Why one
//    slice for κ·dT: a difference across the other side, or across both where κ jumps at a
//    bend, makes a system whose solution swings from one slicing to the next or has no bound.
//
// 5. Typed heights and bent slices (EnOrdenDeCálculo, EnOrdenReal). A slice of the section
//    whose base bends inside it is computed as its straight pieces, but the thrust-height
//    window shows one height per slice of the section, on its toe-side boundary (and alfa_t
//    there). At a boundary between two pieces the height is the proposed one there plus the
//    changes the user made at the slice's two boundaries, shared by how far along the slice's
//    width from its crest-side boundary it lies (the crest end has no row, and no change).
//    Heights kept from an earlier calculation or the project file enter the same way.
//    Why: the window has no row for a boundary inside a slice, so its height must follow from
//    the rows of the slice's two boundaries; sharing the changes rather than the heights keeps
//    the proposal's shape there, and heights left as proposed stay as proposed inside the slice.

#include "methods/Janbu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "methods/AlturasEmpuje.h"
#include "methods/CalculoDovelas.h"
#include "methods/MarcoCalculo.h"
#include "methods/Mensajes.h"
#include "methods/SistemaBanda.h"
#include "project/ArchivoProyecto.h"
#include "slices/Mensajes.h"

namespace pendix {

namespace msj = mensajes::métodos;

namespace {

// One slice of the calculation, in order from the crest end of the surface: a slice of the
// section, or the part of one on either side of a point where the failure surface bends
// inside it. A section drawn the other way round is taken as its mirror image: its slices are
// numbered from the other end, and slopes, abscissa differences and horizontal point forces
// change sign.
struct DovelaCálculo {
    int real = 0;             // the section's slice this one is, or is part of
    double parte = 1;         // its share of that slice's width
    double dx = 0, W = 0;     // width, weight
    double tanα = 0, α = 0, cos2α = 0;
    double tanφ = 0, c = 0, u = 0;
    double V0 = 0;            // vertical force without the shear difference
    double A0 = 0, B0 = 0;    // resisting and driving terms without the shear difference
    // S: the slice's own terms of the shear force at each of its two boundaries, which a
    // boundary takes from both slices beside it: the seismic force kh·W/2 at half the slice's
    // height, −h·kh·W/(4·dx), and for the loads on the slice, half the moment of each point
    // load about the base below the slice's centre over the width, and qx/2·tanT·h for each
    // uniform load (h the height at the centre, tanT the slope of the ground). Each piece of a
    // bent slice copies the whole slice's S, worked out on the whole slice, not a share of it:
    // a boundary between two of its pieces takes that S twice, the slice's outer boundaries
    // once each, as if the slice were not cut.
    double S = 0;
    // The height of the line of thrust that the program proposes at its toe-side boundary,
    // before the user edits it (rules 1 and 2).
    double alturaPropuesta = 0;
    bool bordeInterior = false;  // its toe-side boundary lies inside the section's slice
    bool bordeQuiebre = false;   // its toe-side boundary is a bend of the base or a change of stratum
};

class Janbu {
public:
    Janbu(const TablaDovelas& t, const EntradaJanbu& e, Interacción& ui, ResultadoJanbu& r)
        : t_(t), e_(e), ui_(ui), r_(r), Nr_(t.Dovelas()) {}

    Fin Ejecutar() {
        if (!(t_.fsInicial > 0) || !std::isfinite(t_.fsInicial)) return Falla(msj::FSInicialNoPositivo);
        if (auto fin = Dovelas()) return fin;
        ExtremosDeLaLíneaDeEmpuje();
        if (auto fin = Simplificada()) return fin;
        Alturas();
        std::vector<double> anterior(static_cast<std::size_t>(N_) + 1, 0.0);  // the simplified stage has no shear
        for (;;) {
            if (auto fin = Pasada()) return fin;
            ++r_.pasadas;
            const int k = static_cast<int>(r_.historial.size()) - 1;
            ResumenAlturasEmpuje resumen;
            resumen.SueloRoca = e_.sueloRoca;
            resumen.NúmeroDeIteración = k;
            resumen.FsAnterior = r_.historial[static_cast<std::size_t>(k - 1)];
            resumen.FsActual = r_.historial[static_cast<std::size_t>(k)];
            resumen.inclinación = EnOrdenReal(inclinación_);
            resumen.alturas = EnOrdenReal(ht_);
            const RespuestaAlturasEmpuje respuesta = ui_.MostrarAlturasEmpuje(resumen);
            r_.respuesta = respuesta.respuesta;
            if (respuesta.respuesta == RespuestaIteración::EsLaSolución) return Resultados();
            if (respuesta.respuesta == RespuestaIteración::Salir) return Desenlace::Abandonado;

            // A pass has converged when neither the factor of safety nor the shear forces move.
            double cambioT = 0, máximoE = 1;
            for (int i = 1; i <= N_; ++i) {
                cambioT = std::max(cambioT, std::abs(T_[static_cast<std::size_t>(i)] - anterior[static_cast<std::size_t>(i)]));
                máximoE = std::max(máximoE, std::abs(E_[static_cast<std::size_t>(i)]));
            }
            const bool convergido = std::abs(resumen.FsActual - resumen.FsAnterior) <= 0.001 && cambioT <= 0.001 * máximoE;
            // The results keep the heights of the pass that gave them, so heights the window
            // changed get a pass of their own first, on a pass that converged too. Changed means
            // that a height the next pass would use differs from the one this pass used: the
            // window hands back Aceptar's heights rounded as shown, which changes them only
            // where they were not already at two decimals.
            if (respuesta.alturas.size() == static_cast<std::size_t>(Nr_)) {
                std::vector<double> siguientes = EnOrdenDeCálculo(respuesta.alturas);
                const bool cambiadas = siguientes != ht_;
                ht_ = std::move(siguientes);
                if (cambiadas) {
                    anterior = T_;
                    continue;
                }
            }
            if (convergido) return Resultados();
            anterior = T_;
        }
    }

private:
    Fin Falla(const std::string& mensaje) {
        ui_.Mensaje(mensaje, msj::TítuloJanbu);
        return Desenlace::Fallido;
    }
    const DovelaCálculo& D(int p) const { return d_[static_cast<std::size_t>(p)]; }
    double Factorn(int p, double F) const { return D(p).cos2α * (D(p).tanα * D(p).tanφ / F + 1); }

    // Values on the toe-side boundaries of the calculation's slices, in the section's
    // numbering of the boundaries it shows (one per slice of the section), and back; a boundary
    // inside a slice of the section takes its height by rule 5.
    std::vector<double> EnOrdenReal(const std::vector<double>& v) const {
        std::vector<double> real(static_cast<std::size_t>(Nr_), 0.0);
        for (int p = 1; p <= N_; ++p)
            if (!D(p).bordeInterior) real[static_cast<std::size_t>(D(p).real - 1)] = v[static_cast<std::size_t>(p)];
        return real;
    }
    std::vector<double> EnOrdenDeCálculo(const std::vector<double>& real) const {
        std::vector<double> v(static_cast<std::size_t>(N_) + 1, 0.0);
        double cambioAnterior = 0;  // the change at the crest-side boundary of the section's slice
        int primera = 1;            // first calculation slice of that slice
        for (int p = 1; p <= N_; ++p) {
            if (D(p).bordeInterior) continue;
            const double cambio = real[static_cast<std::size_t>(D(p).real - 1)] - D(p).alturaPropuesta;
            double recorrido = 0;
            for (int q = primera; q <= p; ++q) {
                recorrido += D(q).parte;
                v[static_cast<std::size_t>(q)] = D(q).alturaPropuesta + cambioAnterior + (cambio - cambioAnterior) * recorrido;
            }
            v[static_cast<std::size_t>(p)] = real[static_cast<std::size_t>(D(p).real - 1)];
            cambioAnterior = cambio;
            primera = p + 1;
        }
        return v;
    }

    // The bends of the failure surface strictly inside the slice between the abscissas
    // izquierda < derecha, in the order of calculation.
    std::vector<std::pair<double, double>> EsquinasDentro(double izquierda, double derecha) const {
        const double tolerancia = 1e-9 * std::max(1.0, std::abs(t_.abscisaMáximaFalla - t_.abscisaMínimaFalla));
        std::vector<std::pair<double, double>> dentro;
        for (const auto& e : t_.esquinasFalla)
            if (izquierda + tolerancia < e.first && e.first < derecha - tolerancia) dentro.push_back(e);
        std::sort(dentro.begin(), dentro.end());
        if (t_.sentido > 0) std::reverse(dentro.begin(), dentro.end());
        return dentro;
    }
    bool EsQuiebre(double x) const {
        const double tolerancia = 1e-9 * std::max(1.0, std::abs(t_.abscisaMáximaFalla - t_.abscisaMínimaFalla));
        for (const auto& e : t_.esquinasFalla)
            if (std::abs(e.first - x) <= tolerancia) return true;
        for (double c : t_.cambiosEstrato)
            if (std::abs(c - x) <= tolerancia) return true;
        return false;
    }

    Fin Dovelas() {
        const double s = t_.sentido;
        const bool reflejada = s < 0;
        const double kh = t_.kh, kv = t_.kv;
        d_.assign(1, DovelaCálculo{});
        r_.ángulo.assign(static_cast<std::size_t>(Nr_) + 1, 0.0);
        for (int p = 1; p <= Nr_; ++p) {
            const int i = reflejada ? Nr_ + 1 - p : p;
            const Dovela& v = t_(i);
            DovelaCálculo d;
            d.real = i;
            d.dx = v.ancho;
            d.tanα = s * v.pendienteBase;
            d.α = std::atan(d.tanα);
            d.cos2α = std::cos(d.α) * std::cos(d.α);
            d.tanφ = v.tanφ;
            d.c = v.c;
            d.u = v.u;
            r_.ángulo[static_cast<std::size_t>(i)] = d.α;
            const double h = v.yt - v.yo;
            if (e_.material == MaterialJanbu::Suelo) {
                d.W = v.PesoPorAncho() * d.dx;
            } else {
                // Under rapid drawdown a slice drowned up to the ground weighs up to stratum 1.
                const bool hasta1 = t_.desembalseRápido && v.yFreático == v.yt;
                if (hasta1 && !std::isfinite(v.yEstrato1)) return Falla(mensajes::dovelas::FaltanDatos(i));
                d.W = ((hasta1 ? v.yEstrato1 : v.yt) - v.yo) * v.pesoUnitario * d.dx;
            }
            const double tanT = s * v.pendienteTerreno;
            double V = d.W + kv * d.W, horizontal = 0;
            double S = -h * (kh * 0.5 * d.W) / (2 * d.dx);
            for (const CargaUniforme& q : t_.uniformes) {
                if (!t_.CargaUniformeEn(q, i)) continue;
                V += q.qy * d.dx;
                horizontal += q.qx * d.dx * tanT;
                S += q.qx * 0.5 * tanT * h;
            }
            for (const CargaPuntual& c : t_.puntuales) {
                const double parte = t_.FracciónCargaPuntual(i, c.x);
                if (parte == 0) continue;
                const double px = s * c.px * parte, py = c.py * parte;
                V += py;
                horizontal += px;
                S += s * (c.x - v.xo) * (py * 0.5) / d.dx + (c.y - v.yo) * (px * 0.5) / d.dx;
            }
            d.S = S;
            d.alturaPropuesta = reflejada ? (v.yTerrenoDerecha - v.yFallaDerecha) / 3 : (v.yTerrenoIzquierda - v.yFallaIzquierda) / 3;
            d.bordeQuiebre = EsQuiebre(reflejada ? v.xDerecha : v.xIzquierda);

            const std::vector<std::pair<double, double>> esquinas = EsquinasDentro(v.xIzquierda, v.xDerecha);
            if (esquinas.empty()) {
                d.V0 = V;
                d.A0 = (V - d.u * d.dx) * d.tanφ + d.c * d.dx;
                d.B0 = d.tanα * V + kh * d.W - horizontal;
                d_.push_back(d);
                continue;
            }
            // A base that bends inside the slice is taken as the straight pieces it is made of:
            // the slice's weight shared by their areas under the ground (straight between the
            // slice's boundaries), its loads by their widths.
            struct Punto {
                double x, yFalla, yTerreno;
            };
            const double xInicio = reflejada ? v.xIzquierda : v.xDerecha;
            auto terreno = [&](double x) {
                return v.yTerrenoIzquierda + (v.yTerrenoDerecha - v.yTerrenoIzquierda) * (x - v.xIzquierda) / v.ancho;
            };
            std::vector<Punto> puntos{{xInicio, reflejada ? v.yFallaIzquierda : v.yFallaDerecha,
                                       reflejada ? v.yTerrenoIzquierda : v.yTerrenoDerecha}};
            for (const auto& [xc, yc] : esquinas) puntos.push_back({xc, yc, terreno(xc)});
            puntos.push_back({reflejada ? v.xDerecha : v.xIzquierda, reflejada ? v.yFallaDerecha : v.yFallaIzquierda,
                              reflejada ? v.yTerrenoDerecha : v.yTerrenoIzquierda});
            const double cargaV = V - (d.W + kv * d.W);
            std::vector<double> áreas;
            double áreaTotal = 0;
            for (std::size_t k = 0; k + 1 < puntos.size(); ++k) {
                const Punto &a = puntos[k], &b = puntos[k + 1];
                const double área = std::max(0.0, std::abs(a.x - b.x) * ((a.yTerreno - a.yFalla) + (b.yTerreno - b.yFalla)) / 2);
                áreas.push_back(área);
                áreaTotal += área;
            }
            for (std::size_t k = 0; k + 1 < puntos.size(); ++k) {
                const Punto &a = puntos[k], &b = puntos[k + 1];
                DovelaCálculo pieza = d;
                pieza.dx = std::abs(a.x - b.x);
                pieza.parte = pieza.dx / d.dx;
                pieza.W = d.W * (áreaTotal > 0 ? áreas[k] / áreaTotal : pieza.parte);
                pieza.tanα = s * (a.yFalla - b.yFalla) / (a.x - b.x);
                pieza.α = std::atan(pieza.tanα);
                pieza.cos2α = std::cos(pieza.α) * std::cos(pieza.α);
                const double V = pieza.W + kv * pieza.W + cargaV * pieza.parte;
                pieza.V0 = V;
                pieza.A0 = (V - pieza.u * pieza.dx) * pieza.tanφ + pieza.c * pieza.dx;
                pieza.B0 = pieza.tanα * V + kh * pieza.W - horizontal * pieza.parte;
                const bool última = k + 2 == puntos.size();
                pieza.bordeInterior = !última;
                pieza.bordeQuiebre = !última || d.bordeQuiebre;
                if (!última) pieza.alturaPropuesta = (b.yTerreno - b.yFalla) / 3;
                d_.push_back(pieza);
            }
        }
        N_ = static_cast<int>(d_.size()) - 1;
        return std::nullopt;
    }

    // Rule 2: the proposed heights end at the surface's two ends, rising from them no steeper
    // than 1:1; and the crest end's point of application, which rule 3 takes at the first
    // boundary.
    void ExtremosDeLaLíneaDeEmpuje() {
        const Dovela& primera = t_.sentido < 0 ? t_(Nr_) : t_(1);
        const double yCresta = t_.sentido < 0 ? primera.yFallaIzquierda : primera.yFallaDerecha;
        alturaCresta_ = t_.empujeGrieta > 0 ? std::max(0.0, t_.ordenadaEmpujeGrieta - yCresta) : 0.0;
        double largo = 0;
        for (int p = 1; p <= N_; ++p) largo += D(p).dx;
        double recorrido = 0;
        for (int p = 1; p <= N_; ++p) {
            recorrido += D(p).dx;
            const double hastaElPie = p == N_ ? 0.0 : std::max(0.0, largo - recorrido);
            double& h = d_[static_cast<std::size_t>(p)].alturaPropuesta;
            h = std::min({h, alturaCresta_ + recorrido, hastaElPie});
        }
    }

    // One more entry of the history: a positive number, and room for it.
    Fin Agregar(double sumaA, double sumaB) {
        const int k = static_cast<int>(r_.historial.size());  // the new entry's number
        const double motor = t_.empujeGrieta + sumaB;
        // Before the sign: the sign of a driving sum of rounding errors means nothing.
        if (MotorDespreciable(motor, sumaA)) return Falla(msj::NadaMueveLaMasa);
        if (!(motor > 0)) return Falla(msj::JanbuSinFuerzaMotora);
        if (k > MáximaEntradaJanbu) return Falla(msj::JanbuSinConvergencia);
        const double F = sumaA / motor;
        if (!std::isfinite(F) || !(F > 0)) return Falla(msj::JanbuFactorNoPositivo(k));
        r_.historial.push_back(F);
        return std::nullopt;
    }

    Fin Simplificada() {
        r_.historial = {0.0, t_.fsInicial};
        n_.assign(static_cast<std::size_t>(N_) + 1, 0.0);
        for (;;) {
            const double F = r_.historial.back();
            double sumaA = 0, sumaB = 0;
            for (int p = 1; p <= N_; ++p) {
                n_[static_cast<std::size_t>(p)] = Factorn(p, F);
                sumaA += D(p).A0 / n_[static_cast<std::size_t>(p)];
                sumaB += D(p).B0;
            }
            if (auto fin = Agregar(sumaA, sumaB)) return fin;
            const std::size_t k = r_.historial.size() - 1;
            // The first comparison is at the third entry.
            if (k >= 3 && std::abs(r_.historial[k] - r_.historial[k - 1]) <= 0.001) break;
        }
        r_.entradaSimplificada = static_cast<int>(r_.historial.size()) - 1;
        return std::nullopt;
    }

    void Alturas() {
        const auto& guardadas = e_.alturasGuardadas;
        const bool usar = guardadas && guardadas->size() == static_cast<std::size_t>(Nr_) &&
                          !ui_.Pregunta(msj::PreguntaAlturasDelPrograma);
        if (usar) {
            ht_ = EnOrdenDeCálculo(*guardadas);
        } else {
            ht_.assign(static_cast<std::size_t>(N_) + 1, 0.0);
            for (int p = 1; p <= N_; ++p) ht_[static_cast<std::size_t>(p)] = D(p).alturaPropuesta;
        }
    }

    // The shear differences, terms, normal-force differences and normal forces of the shear
    // forces T (T[0] = T[N] = 0), at the factor of safety F and the factors n of the pass.
    void Evaluar(const std::vector<double>& T, double F) {
        double E = t_.empujeGrieta;
        for (int p = 1; p <= N_; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            const DovelaCálculo& d = D(p);
            dT_[i] = T[i] - T[i - 1];
            A_[i] = d.A0 + dT_[i] * d.tanφ;
            B_[i] = d.B0 + d.tanα * dT_[i];
            dE_[i] = B_[i] - A_[i] / (n_[i] * F);
            E += dE_[i];
            E_[i] = E;
        }
    }

    // Shear forces that equal the right-hand side of their own formula at every inner boundary,
    // T = −tanα_t·E + ht·dE/dx + S, solved as the linear system they form: a pass that took them
    // from the previous pass's forces would make the height term a numerical derivative whose
    // gain grows as the slices get thinner. Each slice's normal-force difference is
    // dE = e0 + κ·dT, so with the normal forces E as unknowns beside T every equation reaches
    // only its neighbours: the system is banded, and its cost grows with the number of slices.
    // dE/dx by rule 4.
    Fin FuerzasDeCorte(double F) {
        const int M = N_ - 1;
        const std::size_t tam = static_cast<std::size_t>(N_) + 1;
        T_.assign(tam, 0.0);
        dT_.assign(tam, 0.0), A_.assign(tam, 0.0), B_.assign(tam, 0.0), dE_.assign(tam, 0.0), E_.assign(tam, 0.0);
        if (M < 1) return std::nullopt;
        e0_.assign(tam, 0.0), κ_.assign(tam, 0.0);
        for (int p = 1; p <= N_; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            const DovelaCálculo& d = D(p);
            e0_[i] = d.B0 - d.A0 / (n_[i] * F);
            κ_[i] = d.tanα - d.tanφ / (n_[i] * F);
        }
        // Unknowns T_i at 2(i − 1) and E_i at 2(i − 1) + 1; row 2(i − 1) is the shear formula
        // at boundary i, row 2(i − 1) + 1 the force balance of slice i.
        auto T = [](int i) { return 2 * (i - 1); };
        auto E = [](int i) { return 2 * (i - 1) + 1; };
        sistema_.Dimensionar(2 * M, 3, 2);
        for (int i = 1; i <= M; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            const DovelaCálculo &antes = D(i), &después = D(i + 1);
            const double ht = ht_[k];
            // dE/dx = e + a·dT_i + b·dT_(i+1), with dT_i = T_i − T_(i−1).
            const double e = antes.bordeQuiebre ? e0_[k + 1] / después.dx : (e0_[k] + e0_[k + 1]) / (antes.dx + después.dx);
            double a = 0, b = 0;
            if (κ_[k] > 0 && κ_[k + 1] > 0) b = κ_[k + 1] / después.dx;
            if (κ_[k] < 0 && κ_[k + 1] < 0) a = κ_[k] / antes.dx;
            const int fila = T(i);
            sistema_(fila, T(i)) = 1 - ht * a + ht * b;
            if (i > 1) sistema_(fila, T(i - 1)) = ht * a;
            if (i < M) sistema_(fila, T(i + 1)) = -ht * b;
            sistema_(fila, E(i)) = tanInclinación_[k];
            sistema_.Independiente(fila) = ht * e + antes.S + después.S;
            // E_i = E_(i−1) + e0_i + κ_i·(T_i − T_(i−1)), E_0 the water thrust in the crack.
            const int balance = E(i);
            sistema_(balance, E(i)) = 1;
            sistema_(balance, T(i)) = -κ_[k];
            if (i > 1) {
                sistema_(balance, E(i - 1)) = -1;
                sistema_(balance, T(i - 1)) = κ_[k];
            }
            sistema_.Independiente(balance) = e0_[k] + (i == 1 ? t_.empujeGrieta : 0.0);
        }
        if (!sistema_.Resolver(1e-12)) return Falla(msj::JanbuSistemaSingular);
        for (int i = 1; i <= M; ++i) T_[static_cast<std::size_t>(i)] = sistema_.Solución(T(i));
        return std::nullopt;
    }

    Fin Pasada() {
        const double F = r_.historial.back();
        for (int p = 1; p <= N_; ++p) n_[static_cast<std::size_t>(p)] = Factorn(p, F);
        // The inclination of the line of thrust at each inner boundary, by rule 3.
        inclinación_.assign(static_cast<std::size_t>(N_) + 1, 0.0);
        tanInclinación_.assign(static_cast<std::size_t>(N_) + 1, 0.0);
        for (int p = 1; p <= N_ - 1; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            const DovelaCálculo &esta = D(p), &siguiente = D(p + 1);
            if (esta.bordeQuiebre) {
                inclinación_[i] = std::atan((siguiente.tanα * siguiente.dx + ht_[i] - ht_[i + 1]) / siguiente.dx);
            } else {
                const double alturaAntes = p == 1 ? alturaCresta_ : ht_[i - 1];
                inclinación_[i] = std::atan((esta.tanα * esta.dx + siguiente.tanα * siguiente.dx + alturaAntes - ht_[i + 1]) /
                                            (esta.dx + siguiente.dx));
            }
            tanInclinación_[i] = std::tan(inclinación_[i]);
        }
        if (auto fin = FuerzasDeCorte(F)) return fin;
        Evaluar(T_, F);  // dT, A, B, dE and E of the solved forces
        double sumaA = 0, sumaB = 0;
        for (int p = 1; p <= N_; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            sumaA += A_[i] / n_[i];
            sumaB += B_[i];
        }
        return Agregar(sumaA, sumaB);
    }

    // The stresses of each slice of the section: those of its pieces, by their widths.
    Fin Resultados() {
        const double F = r_.Factor();
        r_.esfuerzos = EsfuerzosBases(Nr_);
        r_.principales = PrincipalesBases(Nr_);
        double tau = 0, sigma = 0, efectivo = 0;
        for (int p = 1; p <= N_; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            const DovelaCálculo& d = D(p);
            // A base so steep that n vanishes has no normal force that balances it.
            if (!(Factorn(p, F) > 0) || !(n_[i] > 0)) return Falla(msj::JanbuBaseEmpinada(d.real));
            const double V = d.V0 + dT_[i];
            const double τ = d.cos2α * A_[i] / (F * n_[i] * d.dx);
            const double σ = V / d.dx - d.tanα * τ;
            tau += d.parte * τ;
            sigma += d.parte * σ;
            efectivo += d.parte * (σ - d.u);
            if (d.bordeInterior) continue;
            const std::size_t j = static_cast<std::size_t>(d.real);
            r_.esfuerzos.Poner(j, tau, sigma, efectivo);
            if (e_.material == MaterialJanbu::Roca) {
                const EsfuerzosPrincipales e = CírculoDeMohr(efectivo, F * tau, d.tanφ);
                r_.principales.Poner(j, e.mayor, e.menor);
            }
            tau = sigma = efectivo = 0;
        }
        r_.alturas = EnOrdenReal(ht_);
        return std::nullopt;
    }

    const TablaDovelas& t_;
    const EntradaJanbu& e_;
    Interacción& ui_;
    ResultadoJanbu& r_;
    const int Nr_;  // slices of the section
    int N_ = 0;     // slices of the calculation
    double alturaCresta_ = 0;  // the line of thrust's height above the crest end of the surface
    std::vector<DovelaCálculo> d_;
    std::vector<double> n_, ht_, inclinación_, tanInclinación_;  // index p = 1..N in the order of calculation
    std::vector<double> T_, dT_, A_, B_, dE_, E_, e0_, κ_;
    SistemaBanda sistema_;
};

}  // namespace

EsfuerzosPrincipales CírculoDeMohr(double efectivo, double resistencia, double tanφ) {
    const double centro = efectivo + resistencia * tanφ, radio = resistencia / std::cos(std::atan(tanφ));
    return {centro + radio, centro - radio};
}

ResultadoJanbu CálculoJanbu(const TablaDovelas& t, const EntradaJanbu& e, Interacción& ui) {
    ResultadoJanbu r;
    r.fin = Janbu(t, e, ui, r).Ejecutar();
    return r;
}

Fin ParámetrosRocaJanbu(Module1& m, Interacción& ui) {
    const int NE = m.NúmeroEstratos;
    std::vector<double> c(static_cast<std::size_t>(NE) + 1, 0.0), φ(static_cast<std::size_t>(NE) + 1, 0.0);
    auto valor = [](const Arreglo<double>& a, int j) {
        return a.Dimensionado() && a.UBound() >= j ? a(j) : std::nan("");
    };
    for (int j = 1; j <= NE; ++j) {
        const double σc = valor(m.CompresiónSimple, j), gsi = valor(m.Parámetro_GSI, j), mi = valor(m.Parámetro_m_intacto, j);
        if (!std::isfinite(σc) || !std::isfinite(gsi) || !std::isfinite(mi) || σc < 0) {
            ui.Mensaje(msj::RocaDatoInválido(j), msj::TítuloJanbu);
            return Desenlace::Rechazado;
        }
        if (!(mi > 0)) {
            ui.Mensaje(msj::RocaMiNoPositivo(j), msj::TítuloJanbu);
            return Desenlace::Rechazado;
        }
        c[static_cast<std::size_t>(j)] = σc * 0.013 * std::exp(0.026 * gsi);
        φ[static_cast<std::size_t>(j)] = 0.424 * gsi - 0.0016 * gsi * gsi + 16 * std::log(mi);
        const double fj = φ[static_cast<std::size_t>(j)];
        if (!std::isfinite(c[static_cast<std::size_t>(j)]) || !(fj >= 0 && fj < 90)) {
            ui.Mensaje(msj::RocaFricciónFueraDeRango(j, fj), msj::TítuloJanbu);
            return Desenlace::Rechazado;
        }
    }
    m.Cohesión.ReDim(NE);
    m.Fricción.ReDim(NE);
    for (int j = 1; j <= NE; ++j) {
        m.Cohesión(j) = c[static_cast<std::size_t>(j)];
        m.Fricción(j) = φ[static_cast<std::size_t>(j)];
    }
    return std::nullopt;
}

// The results into the project data.
void EscribirJanbu(Module1& m, EstadoDovelas& f, const ResultadoJanbu& r, MaterialJanbu material) {
    const int N = static_cast<int>(r.ángulo.size()) - 1;
    f.ÁnguloBaseDovela.ReDim(N);
    for (int i = 1; i <= N; ++i) f.ÁnguloBaseDovela(i) = r.ángulo[static_cast<std::size_t>(i)];
    EscribirHistorialJanbu(m, r.historial);
    f.FactorSeguridadActual = r.Factor();

    EscribirEsfuerzos(m, r.esfuerzos);
    if (material == MaterialJanbu::Roca) EscribirPrincipales(m, r.principales);
    m.AlturaAplicaciónEmpuje.ReDim(N);
    for (int i = 1; i <= N; ++i) m.AlturaAplicaciónEmpuje(i) = r.alturas[static_cast<std::size_t>(i - 1)];
    // As a project opened from its file would count them.
    m.AlturasEmpujeDadas = ABandera(HayAlturasDeEmpuje(m.AlturaAplicaciónEmpuje, N));
}

void EscribirHistorialJanbu(Module1& m, const std::vector<double>& historial) {
    const int k = static_cast<int>(historial.size()) - 1;
    m.FactorDeSeguridad.ReDim(MáximaEntradaJanbu);
    for (int e = 1; e <= k; ++e) m.FactorDeSeguridad(e) = historial[static_cast<std::size_t>(e)];
    m.NúmeroDeIteración = static_cast<Entero>(k);
}

EntradaJanbu EntradaJanbuDelProyecto(const Module1& m, MaterialJanbu material, int dovelas) {
    EntradaJanbu e;
    e.material = material;
    e.sueloRoca = m.SueloRoca;
    // Kept heights are offered only when there is one for every slice now cut.
    if (m.CálculoRealizado != Falso && m.AlturasEmpujeDadas != Falso && m.AlturaAplicaciónEmpuje.Dimensionado() &&
        m.AlturaAplicaciónEmpuje.UBound() == dovelas) {
        std::vector<double> h;
        for (int i = 1; i <= dovelas; ++i) h.push_back(m.AlturaAplicaciónEmpuje(i));
        e.alturasGuardadas = std::move(h);
    }
    return e;
}

}  // namespace pendix
