#include "variational/RocaVariacional.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "methods/CalculoDovelas.h"
#include "variational/GaussJordan.h"
#include "variational/Globalizacion.h"
#include "variational/SistemaBordeado.h"
#include "variational/Mensajes.h"
#include "variational/Variacional.h"

namespace pendix {

namespace {

// Convergence, in the problem's own units (MedidaResiduos): the slice equations as close to
// zero as the sums, and the last correction of every unknown at most a millionth of its unit
// (the factor of safety is a pure number).
constexpr double ToleranciaCorrección = 1e-6;
// Residuals this small, in those units, are rounding: no step can reduce them further.
constexpr double ResiduosDeRedondeo = 1e-10;
// How far above the least second multiplier that keeps every slice equation free of a
// singular point a start that had one begins, in the section's own length: near that least
// value the coefficient of some slice is close to zero, its equation nearly singular, and
// the first Newton steps meaningless.
constexpr double HolguraSegundoMultiplicador = 0.25;

std::size_t Z(int j) { return static_cast<std::size_t>(j); }

}  // namespace

HoekBrown ResistenciaHoekBrown(double σ3e, double m, double s, double a, double σc) {
    const double H = m * σ3e / σc + s;
    const double B = std::pow(H, 1 - a);
    const double G = (2 / a) * B + m;
    const double D = (σc / a) * H / G;
    const double ρ = std::sqrt(1 + a * m / B);
    const double E = m * m / a + (2 / a) * m * B;
    const double dD = E / (G * G);
    const double dB = (1 - a) * (B / H) * (m / σc);
    const double dρ = -(a * m / (B * B)) * dB / (2 * ρ);
    HoekBrown r;
    r.σn = D + σ3e;
    r.τ = ρ * D;
    r.dσn = 1 + dD;
    r.dτ = dρ * D + ρ * dD;
    return r;
}

double EsfuerzoPrincipalMayorHB(double σ3e, double m, double s, double a, double σc) {
    return σ3e + σc * std::pow(m * σ3e / σc + s, a);
}

double Sigma3Inicial(const Dovela& d, bool desembalseRápido) {
    const double m = d.mHB, s = d.sHB, σc = d.σci, u = d.u;
    const double cotaInferior = u - (s / m) * σc + 0.1;
    const double π = 4 * std::atan(1.0);
    // With the reservoir drawn down, a slice whose water reaches its ground is weighed up to the
    // first stratum's boundary.
    const double alto = desembalseRápido && d.yFreático == d.yt ? d.yEstrato1 : d.yt;
    const double W = (alto - d.yo) * d.pesoUnitario * d.ancho;
    const double α = std::atan(d.pendienteBase);
    const double σ0 = std::cos(α) * std::cos(α) * W / d.ancho - u;
    const double η = 1.5 + (8 / (m * m)) * (m * σ0 / σc + s);
    const double q = 27 / (4 * η * η * η);
    const double radicando = 54 / (4 * η * η * η) - q * q;
    // The cubic has no root of this form: η below 1.5, q = 1, or a value that is not finite.
    if (!std::isfinite(q) || !std::isfinite(radicando) || radicando < 0 || q == 1) return cotaInferior;
    double θ = std::atan(std::sqrt(radicando) / (1 - q));
    if (θ < 0) {
        const double grados = std::fabs(θ) * 180 / π;
        θ = ((90 - grados) + (90 - grados) + grados) * π / 180;
    }
    const double φ = (2 * std::cos(θ / 3 + 4 * π / 3) + 1) * η / 3;
    const double T = std::tan((π / 2 + φ) / 2);
    // The effective stress at which the slope of the criterion, sqrt(1 + m/(2·sqrt(H))), reaches
    // the target T: H = m²/(4·(T² − 1)²). Sampling the slope a ton/m2 apart and stepping between
    // the two samples that bracket it, as a table would, puts the start where the unit of the
    // sampling happens to put it, and with it the whole iteration that follows: the same slope
    // in other units of stress, or at another scale, would start elsewhere.
    const double H = m * m / (4 * (T * T - 1) * (T * T - 1));
    const double σe = (σc / m) * (H - s);
    if (!(T > 1) || !std::isfinite(σe)) return cotaInferior;
    // The slope falls with the stress: below the first stress sampled it is already under the
    // target, beyond the last it never reaches it and the start stays at zero.
    if (σe < 0.001) return cotaInferior;
    if (σe > 10000) return 0;
    return σe + u;
}

// ---------------------------------------------------------------------------------------------
// The equations.

SistemaRocaVariacional::SistemaRocaVariacional(const TablaDovelas& t, double esfuerzoCresta) {
    n_ = t.Dovelas();
    sentido_ = t.sentido < 0 ? -1.0 : 1.0;
    const int N = n_;
    const std::size_t tam = Z(N) + 2;
    for (auto* v : {&b_, &x_, &y_, &yt_, &γ_, &u_, &m_, &s_, &a_, &σc_, &t_, &W_}) v->assign(tam, 0.0);
    c_.assign(tam, {});
    cargas_ = CargasDelSistema(t);
    kh_ = t.kh;
    kv_ = t.kv;
    empujeGrieta_ = t.empujeGrieta;
    alturaEmpuje_ = AlturaEmpujeGrieta(t);

    for (int j = 1; j <= N; ++j) {
        const int i = Dovela(j);
        const pendix::Dovela& d = t(i);
        const std::size_t k = Z(j);
        b_[k] = d.ancho;
        x_[k] = sentido_ * d.xo;
        y_[k] = d.yo;
        yt_[k] = d.yt;
        γ_[k] = d.pesoUnitario;
        u_[k] = d.u;
        m_[k] = d.mHB;
        s_[k] = d.sHB;
        a_[k] = d.aHB;
        σc_[k] = d.σci;
        t_[k] = sentido_ * d.pendienteBase;
        W_[k] = d.pesoUnitario * (d.yt - d.yo);
    }

    // Centred stencils: the crest end lies half a width before the first centre.
    auto h = [&](int j) { return j == 1 ? b_[1] / 2 : (b_[Z(j)] + b_[Z(j - 1)]) / 2; };
    for (int j = 1; j <= N - 1; ++j) {
        const double h0 = h(j), h1 = h(j + 1);
        const double H = (h0 + h1) * (h0 * h1);
        c_[Z(j)] = {h1 * h1 / H, (h0 * h0 - h1 * h1) / H, -(h0 * h0) / H};
    }
    // The last row: slope at the last centre of the cubic through the last four centres.
    if (N >= 4) {
        const double xN = x_[Z(N)];
        for (int a = 0; a < 4; ++a) {
            const int q = N - 3 + a;
            double valor = 0;
            if (q == N) {
                for (int r = N - 3; r < N; ++r) valor += 1 / (xN - x_[Z(r)]);
            } else {
                double num = 1, den = 1;
                for (int r = N - 3; r <= N; ++r) {
                    if (r == q) continue;
                    if (r != N) num *= xN - x_[Z(r)];
                    den *= x_[Z(q)] - x_[Z(r)];
                }
                valor = num / den;
            }
            w_[static_cast<std::size_t>(a)] = valor;
        }
    }

    // The crest end: the given normal stress and the shear strength the first slice's
    // criterion gives it (none at or below the tensile limit). The pore pressure of a point of
    // the ground surface is taken as zero.
    σnCresta_ = esfuerzoCresta;
    τCresta_ = 0;
    if (N >= 1) {
        const double m = m_[1], s = s_[1], a = a_[1], σc = σc_[1];
        const double límite = -s * σc / m;
        if (esfuerzoCresta > límite) {
            double lo = límite, hi = esfuerzoCresta;
            for (int it = 0; it < 200 && hi - lo > 1e-13 * (1 + std::fabs(hi)); ++it) {
                const double mid = 0.5 * (lo + hi);
                if (mid <= lo || mid >= hi) break;
                (ResistenciaHoekBrown(mid, m, s, a, σc).σn < esfuerzoCresta ? lo : hi) = mid;
            }
            if (hi > límite) τCresta_ = ResistenciaHoekBrown(hi, m, s, a, σc).τ;
        }
    }
}

double SistemaRocaVariacional::Sigma3Límite(int j) const {
    const std::size_t k = Z(j);
    return u_[k] - s_[k] * σc_[k] / m_[k];
}

bool SistemaRocaVariacional::Admisible(const std::vector<double>& z) const {
    for (std::size_t j = 1; j < z.size(); ++j)
        if (!std::isfinite(z[j])) return false;
    for (int j = 1; j <= n_; ++j) {
        const std::size_t k = Z(j);
        if (!(m_[k] * (z[Z(3 + j)] - u_[k]) / σc_[k] + s_[k] > 0)) return false;
    }
    return true;
}

HoekBrown SistemaRocaVariacional::Resistencia(int j, const std::vector<double>& z) const {
    const std::size_t k = Z(j);
    return ResistenciaHoekBrown(z[Z(3 + j)] - u_[k], m_[k], s_[k], a_[k], σc_[k]);
}

double SistemaRocaVariacional::CoeficienteDerivada(int j, const std::vector<double>& z) const {
    const std::size_t k = Z(j);
    const HoekBrown r = Resistencia(j, z);
    return (y_[k] - z[2]) * z[3] * r.dσn + (x_[k] - z[1]) * r.dτ;
}

bool SistemaRocaVariacional::CoeficienteNegativo(const std::vector<double>& z) const {
    for (int j = 1; j <= n_; ++j)
        if (!(CoeficienteDerivada(j, z) < 0)) return false;
    return true;
}

double SistemaRocaVariacional::SegundoMultiplicadorLímite(const std::vector<double>& z) const {
    double límite = -std::numeric_limits<double>::infinity();
    for (int j = 1; j <= n_; ++j) {
        const std::size_t k = Z(j);
        const HoekBrown r = Resistencia(j, z);
        límite = std::max(límite, y_[k] + (x_[k] - z[1]) * r.dτ / (z[3] * r.dσn));
    }
    return límite;
}

void SistemaRocaVariacional::Evaluar(const std::vector<double>& z, std::vector<double>& F, MatrizBordeada* J) const {
    const int N = n_;
    const int n = N + 3;
    F.assign(Z(n) + 1, 0.0);
    const double λ1 = z[1], λ2 = z[2], Fs = z[3];
    if (J != nullptr) J->Limpiar();

    std::vector<HoekBrown> hb(Z(N) + 1);
    for (int j = 1; j <= N; ++j) hb[Z(j)] = Resistencia(j, z);
    hb[0].σn = σnCresta_;
    hb[0].τ = τCresta_;

    // Slice equations: the slope along the surface of (y − λ2)·F·σn + (x − λ1)·τ, the body
    // forces and twice the slice's own shear strength.
    for (int i = 1; i <= N; ++i) {
        const std::size_t k = Z(i);
        std::array<int, 4> q{};
        std::array<double, 4> w{};
        int puntos = 0;
        if (i < N) {
            q = {i - 1, i, i + 1, 0};
            w = {c_[k][0], c_[k][1], c_[k][2], 0};
            puntos = 3;
        } else {
            q = {N - 3, N - 2, N - 1, N};
            w = w_;
            puntos = 4;
        }
        double Sσ = 0, Sτ = 0;
        for (int p = 0; p < puntos; ++p) {
            Sσ += w[Z(p)] * hb[Z(q[Z(p)])].σn;
            Sτ += w[Z(p)] * hb[Z(q[Z(p)])].τ;
        }
        const double ay = y_[k] - λ2, ax = x_[k] - λ1;
        F[k] = ay * Fs * Sσ + ax * Sτ - (1 + kv_) * Fs * γ_[k] * ax + kh_ * Fs * γ_[k] * ay + 2 * hb[k].τ;
        if (J == nullptr) continue;
        MatrizBordeada& M = *J;
        M(i, 1) = -Sτ + (1 + kv_) * Fs * γ_[k];
        M(i, 2) = -Fs * Sσ - kh_ * Fs * γ_[k];
        M(i, 3) = ay * Sσ - (1 + kv_) * γ_[k] * ax + kh_ * γ_[k] * ay;
        for (int p = 0; p < puntos; ++p) {
            const int r = q[Z(p)];
            if (r < 1) continue;  // the crest end is fixed
            M(i, 3 + r) += w[Z(p)] * (ay * Fs * hb[Z(r)].dσn + ax * hb[Z(r)].dτ);
        }
        M(i, 3 + i) += 2 * hb[k].dτ;
    }

    // Equilibrium of the sliding mass, with the total normal stress on the bases.
    double sx = 0, sy = 0, sm = 0, cx = 0, cy = 0, cm = 0;
    for (int p = 1; p <= N; ++p) {
        const std::size_t k = Z(p);
        const HoekBrown& r = hb[k];
        const double σt = r.σn + u_[k];
        const double b = b_[k], t = t_[k], x = x_[k], y = y_[k], W = W_[k];
        const double sísmico = 0.5 * kh_ * γ_[k] * (yt_[k] * yt_[k] - y * y);
        double fx = 0, fy = 0, fm = 0;
        for (const CargaDovela& c : cargas_[k]) {
            fx += c.fx;
            fy += c.fy;
            fm += c.momento;
        }
        sx += (r.τ - Fs * t * σt - kh_ * Fs * W) * b + Fs * fx;
        sy += (r.τ * t + Fs * σt - (1 + kv_) * Fs * W) * b + Fs * fy;
        sm += ((y - t * x) * r.τ - Fs * (t * y + x) * σt + (1 + kv_) * Fs * W * x - Fs * sísmico) * b + Fs * fm;
        if (J == nullptr) continue;
        cx += (-t * σt - kh_ * W) * b + fx;
        cy += (σt - (1 + kv_) * W) * b + fy;
        cm += (-(t * y + x) * σt + (1 + kv_) * W * x - sísmico) * b + fm;
        MatrizBordeada& M = *J;
        M(N + 1, 3 + p) = (r.dτ - Fs * t * r.dσn) * b;
        M(N + 2, 3 + p) = (r.dτ * t + Fs * r.dσn) * b;
        M(N + 3, 3 + p) = ((y - t * x) * r.dτ - Fs * (t * y + x) * r.dσn) * b;
    }
    F[Z(N + 1)] = sx - Fs * empujeGrieta_;
    F[Z(N + 2)] = sy;
    F[Z(N + 3)] = sm - Fs * empujeGrieta_ * alturaEmpuje_;
    if (J == nullptr) return;
    (*J)(N + 1, 3) = cx - empujeGrieta_;
    (*J)(N + 2, 3) = cy;
    (*J)(N + 3, 3) = cm - empujeGrieta_ * alturaEmpuje_;
}

// ---------------------------------------------------------------------------------------------
// The command's own computation.

namespace {

namespace msj = mensajes::variacional;

// The rock parameters of every slice must give the criterion a value.
std::optional<std::string> ComprobarRoca(const TablaDovelas& t) {
    for (int i = 1; i <= t.Dovelas(); ++i) {
        const Dovela& d = t(i);
        if (!(d.mHB > 0) || !std::isfinite(d.mHB)) return msj::ParámetroMNoPositivo(i);
        if (!(d.sHB >= 0) || !std::isfinite(d.sHB)) return msj::ParámetroSNegativo(i);
        if (!(d.σci > 0) || !std::isfinite(d.σci)) return msj::CompresiónNoPositiva(i);
        if (!(d.aHB > 0 && d.aHB < 1)) return msj::ExponenteFueraDeRango(i);
    }
    return std::nullopt;
}

// The per-slice results of one entry and their sums.
struct ResultadosRoca {
    EsfuerzosBases bases;
    PrincipalesBases principales;
};

ResultadosRoca CalcularResultadosRoca(const CorridaVariacional& corrida, const TablaDovelas& t, int k) {
    const int N = t.Dovelas();
    ResultadosRoca r{EsfuerzosBases(N), PrincipalesBases(N)};
    const double F = corrida.FactorDeSeguridad(k);
    for (int i = 1; i <= N; ++i) {
        const std::size_t j = static_cast<std::size_t>(i);
        const Dovela& d = t(i);
        const double σ3e = corrida.Sigma3PorIteración(i, k) - d.u;
        const HoekBrown hb = ResistenciaHoekBrown(σ3e, d.mHB, d.sHB, d.aHB, d.σci);
        r.bases.Poner(j, hb.τ / F, hb.σn + d.u, hb.σn);
        r.principales.Poner(j, EsfuerzoPrincipalMayorHB(σ3e, d.mHB, d.sHB, d.aHB, d.σci), σ3e);
    }
    return r;
}

void EscribirResultadosRoca(CorridaVariacional& corrida, const ResultadosRoca& r) {
    corrida.esfuerzos = r.bases;
    corrida.principales = r.principales;
}

// The Newton system of order n and its one solve, on the structure of the system: three
// global unknowns that every slice row touches, three equilibrium rows that touch everything.
// A pivot that is zero to rounding stops it like an exact zero: the correction it would give
// is rounding magnified, and no shortening of the step makes it a direction of descent.
struct SistemaNewton {
    explicit SistemaNewton(int N) : A(MatrizDelSistema(N)), b(Z(N + 3) + 1, 0.0) {}
    ResultadoBordeado Resolver() { return ResolverBordeado(A, b, d, trabajo, PruebaPivote::Relativa); }
    MatrizBordeada A;
    std::vector<double> b, d;
    TrabajoBordeado trabajo;
};

}  // namespace

FinIteraciones ResolverRocaVariacionalEn(const TablaDovelas& tabla, const InicioVariacional& inicio, Interacción& ui,
                                         CorridaVariacional& corrida) {
    const int N = tabla.Dovelas();
    // The last slice's equation takes its slope from the centres of four slices.
    if (N < 4) return FallaVariacional(ui, msj::PocasDovelas(N));
    if (const std::optional<std::string> error = ComprobarRoca(tabla)) return FallaVariacional(ui, *error, msj::TítuloEnCálculo);

    // Arrays of the run and start values.
    IniciarCorrida(corrida, inicio);
    corrida.Sigma3PorIteración.ReDim(N, MáximaEntradaVariacional);
    corrida.SigmaMínimo.ReDim(N);

    int k = 1;
    for (int i = 1; i <= N; ++i) corrida.Sigma3PorIteración(i, 1) = Sigma3Inicial(tabla(i), tabla.desembalseRápido);
    // σ3 handed back by the stress-check dialog of an earlier run of this method on the same slices.
    if (const auto& sigma = inicio.esfuerzosUsuario)
        for (int i = 1; i <= N; ++i) corrida.Sigma3PorIteración(i, 1) = (*sigma)[static_cast<std::size_t>(i - 1)];
    for (int i = 1; i <= N; ++i) {
        const Dovela& d = tabla(i);
        const double tracción = (d.sHB / d.mHB) * d.σci;
        if (!(tracción + (corrida.Sigma3PorIteración(i, 1) - d.u) > 0))
            corrida.Sigma3PorIteración(i, 1) = d.u - tracción + 0.1;
    }
    corrida.esfuerzosUsuarioUsados = true;

    // The iteration, in the frame of the system (a mirrored section mirrored back).
    const SistemaRocaVariacional sistema(tabla, inicio.EsfuerzoInicialCresta);
    const double sentido = sistema.Sentido();
    const int n = N + 3;
    std::vector<double> z(Z(n) + 1, 0.0), nuevo(Z(n) + 1, 0.0), F, Fn;
    z[1] = sentido * corrida.PrimerMultiplicador(1);
    z[2] = corrida.SegundoMultiplicador(1);
    z[3] = corrida.FactorDeSeguridad(1);
    for (int j = 1; j <= N; ++j) z[Z(3 + j)] = corrida.Sigma3PorIteración(sistema.Dovela(j), 1);
    auto guardar = [&](int e, const std::vector<double>& v) {
        corrida.PrimerMultiplicador(e) = sentido * v[1];
        corrida.SegundoMultiplicador(e) = v[2];
        corrida.FactorDeSeguridad(e) = v[3];
        for (int j = 1; j <= N; ++j) corrida.Sigma3PorIteración(sistema.Dovela(j), e) = v[Z(3 + j)];
    };

    SistemaNewton newton(N);
    const MedidaResiduos medida(tabla);
    const EscalasVariacionales& escalas = medida.Escalas();

    // The multipliers only start an iteration whose answer is unique. A start where the
    // coefficient of the slope of σ3 is not negative along the whole surface (the multipliers'
    // point below the line through some base) lies beyond a singular point of the slice
    // equations, which the iteration would have to cross to reach the answer: it starts
    // instead from the nearest second multiplier that clears every base, with a margin, and no
    // step is taken across that boundary again. A start already clear of it is left as given.
    if (z[3] > 0 && !sistema.CoeficienteNegativo(z)) {
        const double límite = sistema.SegundoMultiplicadorLímite(z);
        if (std::isfinite(límite)) {
            z[2] = límite + HolguraSegundoMultiplicador * escalas.longitud;
            corrida.SegundoMultiplicador(1) = z[2];
        }
    }
    const bool sinPuntoSingular = sistema.CoeficienteNegativo(z);

    std::vector<CotaInferior> cotas;
    for (int j = 1; j <= N; ++j) cotas.push_back({3 + j, sistema.Sigma3Límite(j)});
    const auto normaEn = [&](const std::vector<double>& v) {
        if (!sistema.Admisible(v) || (sinPuntoSingular && !sistema.CoeficienteNegativo(v)))
            return std::numeric_limits<double>::infinity();
        sistema.Evaluar(v, Fn, nullptr);
        return medida.Norma(Fn);
    };
    NormasRecientes normas;
    for (;;) {
        sistema.Evaluar(z, F, &newton.A);
        for (int i = 1; i <= n; ++i) newton.b[Z(i)] = -F[Z(i)];
        const ResultadoBordeado solución = newton.Resolver();
        if (solución.estado != GaussJordan::Resuelto) return FallaVariacional(ui, msj::DeterminanteNuloRoca, msj::TítuloEnCálculo);

        const double norma = medida.Norma(F);
        normas.Añadir(norma);
        const std::optional<PasoAceptado> paso =
            PasoConDescenso(z, newton.d, norma, normas.Máxima(), cotas, normaEn, ResiduosDeRedondeo, nuevo);
        if (!paso) return FallaVariacional(ui, msj::SinDescenso(k + 1), msj::TítuloEnCálculo);
        sistema.Evaluar(nuevo, Fn, nullptr);

        ++k;
        corrida.NúmeroDeIteración = static_cast<Entero>(k);
        guardar(k, nuevo);

        // Lowest admissible σ3 and the check of the new entry.
        for (int i = 1; i <= N; ++i) {
            const Dovela& d = tabla(i);
            corrida.SigmaMínimo(i) = d.u - d.sHB * d.σci / d.mHB + 0.1;
        }
        for (int i = 1; i <= N; ++i) {
            const Dovela& d = tabla(i);
            if (!(d.sHB * d.σci / d.mHB + (corrida.Sigma3PorIteración(i, k) - d.u) > 0))
                return EsfuerzosNoChequean(corrida, tabla, inicio.modo, i, msj::ChequeoSigma3, msj::TítuloSigma3, ui);
        }

        corrida.SumaFuerzasHorizontales = sentido * Fn[Z(N + 1)];
        corrida.SumaFuerzasVerticales = Fn[Z(N + 2)];
        corrida.SumaMomentos = sentido * Fn[Z(N + 3)];

        const RespuestaIteración respuesta = PreguntarIteración(corrida, MaterialVariacional::Roca, ui);
        if (respuesta == RespuestaIteración::EsLaSolución) {
            EscribirResultadosRoca(corrida, CalcularResultadosRoca(corrida, tabla, k));
            return {FinIterativo::Aceptado, ""};
        }
        if (respuesta == RespuestaIteración::Salir) return {FinIterativo::Abandonado, ""};

        // A full Newton step that changed no unknown by more than its tolerance, to residuals
        // within theirs (the three sums as the progress window showed them): the next
        // correction would be of the order of the square of this one.
        double corrección = std::fabs(newton.d[3]);
        for (int j = 1; j <= 2; ++j) corrección = std::max(corrección, std::fabs(newton.d[Z(j)]) / escalas.longitud);
        for (int j = 1; j <= N; ++j) corrección = std::max(corrección, std::fabs(newton.d[Z(3 + j)]) / escalas.esfuerzo);
        Fn[Z(N + 1)] = corrida.SumaFuerzasHorizontales;
        Fn[Z(N + 2)] = corrida.SumaFuerzasVerticales;
        Fn[Z(N + 3)] = corrida.SumaMomentos;
        const bool convergido =
            paso->paso == 1 && corrección <= ToleranciaCorrección && medida.Máximo(Fn) <= ToleranciaEquilibrio;
        if (convergido) {
            EscribirResultadosRoca(corrida, CalcularResultadosRoca(corrida, tabla, k));
            return {FinIterativo::Convergido, ""};
        }
        if (k == MáximaEntradaVariacional) return FallaVariacional(ui, msj::SinConvergenciaRocas, msj::TítuloEnCálculo);
        z = nuevo;
    }
}

CorridaVariacional ResolverRocaVariacional(const TablaDovelas& tabla, const InicioVariacional& inicio,
                                           Interacción& ui) {
    CorridaVariacional corrida;
    corrida.fin = ResolverRocaVariacionalEn(tabla, inicio, ui, corrida);
    return corrida;
}

}  // namespace pendix
