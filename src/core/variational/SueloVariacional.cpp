#include "variational/SueloVariacional.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "methods/Desenlace.h"
#include "slices/Mensajes.h"
#include "variational/BandaConBorde.h"
#include "variational/GaussJordan.h"
#include "variational/Mensajes.h"

namespace pendix {

namespace {

bool Finito(double v) { return std::isfinite(v); }

// The largest residual of the slice equations, in the problem's own stress (MedidaResiduos),
// that a state meeting the three sums may leave and still be taken as a root. Runs that reach
// the root leave at most 0.05 there (on a circle without friction, where the moments alone set
// the factor of safety and the sums hold an iteration before the stresses settle), most of
// them less than 1e-3. A state that meets the sums with its factor of safety a tenth of a
// percent or more away from the root leaves 1.2 or more: when a step moves the multipliers far
// and the factor of safety little, the sums, linear in the stresses at a given factor, hold to
// second order in that small correction, while the slice equations carry the product of the
// corrections of the multipliers and of the stresses.
constexpr double ToleranciaDovelas = 0.2;

}  // namespace

std::optional<double> EsfuerzoMínimoSuelo(double u, double c, double tanφ) {
    if (tanφ == 0) return std::nullopt;
    return u - c / tanφ;
}

double SinEsfuerzoMínimo() { return std::numeric_limits<double>::lowest(); }

// ---------------------------------------------------------------------------------------------
// The equations.

SistemaSueloVariacional::SistemaSueloVariacional(const TablaDovelas& t) {
    n_ = t.Dovelas();
    const int N = n_;
    const std::size_t tamaño = static_cast<std::size_t>(N) + 2;
    for (auto* v : {&dx_, &xo_, &yo_, &yt_, &pu_, &u_, &c_, &tan_, &hw_, &yfw_, &G_, &tB_, &W_, &h_, &H_, &g_})
        v->assign(tamaño, 0.0);
    kh_ = t.kh;
    kv_ = t.kv;
    empujeGrieta_ = t.empujeGrieta;
    alturaEmpuje_ = AlturaEmpujeGrieta(t);
    sentido_ = t.sentido;
    cargas_ = CargasDelSistema(t);
    for (int j = 1; j <= N; ++j) {
        const pendix::Dovela& d = t(Dovela(j));
        const std::size_t k = static_cast<std::size_t>(j);
        dx_[k] = d.ancho;
        xo_[k] = sentido_ * d.xo;
        yo_[k] = d.yo;
        yt_[k] = d.yt;
        pu_[k] = d.pesoUnitario;
        u_[k] = d.u;
        c_[k] = d.c;
        tan_[k] = d.tanφ;
        hw_[k] = d.alturaAgua;
        yfw_[k] = d.yFreático;
        G_[k] = sentido_ * d.gradienteU;
        tB_[k] = sentido_ * d.pendienteBase;
        W_[k] = d.PesoPorAncho();
        h_[k] = j == 1 ? dx_[k] / 2 : (dx_[k] + dx_[k - 1]) / 2;
        // Below a water table standing above the ground the column is weighed with the free
        // water over it, unless the reservoir has been drawn down. A dry slice whose base rises
        // a little out of the ground (within the tolerance of the surface) has no such column.
        if (yfw_[k] > yt_[k] && yfw_[k] > yo_[k] && !t.desembalseRápido)
            g_[k] = ((yt_[k] - yo_[k]) * pu_[k] + (yfw_[k] - yt_[k])) / (yfw_[k] - yo_[k]);
        else
            g_[k] = pu_[k];
    }
    for (int i = 1; i <= N - 1; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        H_[k] = (h_[k] + h_[k + 1]) * (h_[k] * h_[k + 1]);
    }
    // Slope at the centre of the last slice of the cubic through the centres of the last four.
    if (N >= 4) {
        auto x = [&](int j) { return xo_[static_cast<std::size_t>(j)]; };
        const double xN = x(N);
        for (int a = 0; a < 3; ++a) {
            const int mm = N - 3 + a;
            double numerador = 1, denominador = 1;
            for (int b = 0; b < 4; ++b) {
                const int nn = N - 3 + b;
                if (nn == mm) continue;
                if (nn != N) numerador *= xN - x(nn);
                denominador *= x(mm) - x(nn);
            }
            w_[static_cast<std::size_t>(a)] = numerador / denominador;
        }
        const double a3 = xN - x(N - 3), a2 = xN - x(N - 2), a1 = xN - x(N - 1);
        w_[3] = ((a3 + a2) * a1 + a3 * a2) / (a2 * a3 * a1);
    }
}

int SistemaSueloVariacional::CambioDeSigno(const std::vector<double>& z) const {
    const double primero = Coeficiente(1, z);
    if (primero == 0) return 1;
    for (int j = 2; j <= n_; ++j)
        if (!(Coeficiente(j, z) * primero > 0)) return j - 1;
    return 0;
}

bool SistemaSueloVariacional::RectaBajoLaSuperficie(const std::vector<double>& z) const {
    for (int j = 1; j <= n_; ++j)
        if (!(Coeficiente(j, z) * z[3] > 0)) return false;
    return true;
}

int SistemaSueloVariacional::DovelaNoFinita() const {
    for (int i = 1; i <= n_; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        for (const auto* v : {&W_, &h_, &g_})
            if (!Finito((*v)[k])) return Dovela(i);
        if (i < n_ && (!Finito(H_[k]) || H_[k] == 0)) return Dovela(i);
        for (const CargaDovela& q : cargas_[k])
            if (!Finito(q.fx) || !Finito(q.fy) || !Finito(q.momento)) return Dovela(i);
    }
    for (double w : w_)
        if (!Finito(w)) return Dovela(n_);
    return 0;
}

double SistemaSueloVariacional::Q(int i, const std::vector<double>& z, double sigmaCresta) const {
    const int N = n_;
    if (i < N) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double a = h_[k + 1] * h_[k + 1], b = h_[k] * h_[k];
        return (a * Sigma(i, z, sigmaCresta) + (b - a) * Sigma(i + 1, z, sigmaCresta) -
                b * Sigma(i + 2, z, sigmaCresta)) /
               H_[k];
    }
    double q = 0;
    for (int a = 0; a < 4; ++a) q += w_[static_cast<std::size_t>(a)] * Sigma(N - 3 + a + 1, z, sigmaCresta);
    return q;
}

std::array<double, 3> SistemaSueloVariacional::Sumas(const std::vector<double>& z, double sigmaCresta) const {
    const double FS = z[3];
    double sx = 0, sy = 0, sm = 0;
    for (int i = 1; i <= n_; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double σ = Sigma(i + 1, z, sigmaCresta);
        const double τf = (σ - u_[k]) * tan_[k] + c_[k];
        double fx = (τf - (kh_ * W_[k] + tB_[k] * σ) * FS) * dx_[k];
        double fy = (τf * tB_[k] - ((1 + kv_) * W_[k] - σ) * FS) * dx_[k];
        double fm = ((yo_[k] - tB_[k] * xo_[k]) * τf -
                     FS * ((yt_[k] * yt_[k] - yo_[k] * yo_[k]) * (kh_ * 0.5) * pu_[k] + (tB_[k] * yo_[k] + xo_[k]) * σ -
                           (1 + kv_) * W_[k] * xo_[k] + (yt_[k] + (yfw_[k] - yt_[k]) / 2) * kh_ * hw_[k])) *
                    dx_[k];
        for (const CargaDovela& q : cargas_[k]) {
            fx += q.fx * FS;
            fy += q.fy * FS;
            fm += q.momento * FS;
        }
        sx += fx;
        sy += fy;
        sm += fm;
    }
    sx -= empujeGrieta_ * FS;
    sm -= alturaEmpuje_ * empujeGrieta_ * FS;
    return {sx, sy, sm};
}

void SistemaSueloVariacional::Evaluar(const std::vector<double>& z, double sigmaCresta, std::vector<double>& F,
                                      MatrizBordeada* J) const {
    const int N = n_;
    const int n = N + 3;
    F.assign(static_cast<std::size_t>(n) + 1, 0.0);
    const double L1 = z[1], L2 = z[2], FS = z[3];
    if (J != nullptr) J->Limpiar();

    for (int i = 1; i <= N; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double D = (yo_[k] - L2) * FS + (xo_[k] - L1) * tan_[k];
        const double q = Q(i, z, sigmaCresta);
        const double σ = Sigma(i + 1, z, sigmaCresta);
        F[k] = D * q + 2 * tan_[k] * (σ - u_[k]) + 2 * c_[k] -
               ((1 + kv_) * g_[k] * FS + G_[k] * tan_[k]) * (xo_[k] - L1) + kh_ * FS * g_[k] * (yo_[k] - L2);
        if (J == nullptr) continue;
        MatrizBordeada& M = *J;
        M(i, 1) = -tan_[k] * q + (1 + kv_) * g_[k] * FS + tan_[k] * G_[k];
        // The seismic term of the slice equation, +kh·FS·g·(yo − L2), falls with L2.
        M(i, 2) = -FS * q - kh_ * FS * g_[k];
        M(i, 3) = (yo_[k] - L2) * q - (1 + kv_) * g_[k] * (xo_[k] - L1) + kh_ * g_[k] * (yo_[k] - L2);
        if (i < N) {
            const double a = h_[k + 1] * h_[k + 1], b = h_[k] * h_[k];
            if (i >= 2) M(i, 3 + (i - 1)) = a * D / H_[k];
            M(i, 3 + i) = (b - a) * D / H_[k] + 2 * tan_[k];
            M(i, 3 + (i + 1)) = -b * D / H_[k];
        } else {
            for (int a = 0; a < 4; ++a) M(i, 3 + (N - 3 + a)) = D * w_[static_cast<std::size_t>(a)];
            M(i, 3 + N) += 2 * tan_[k];
        }
    }

    const std::array<double, 3> s = Sumas(z, sigmaCresta);
    F[static_cast<std::size_t>(N + 1)] = s[0];
    F[static_cast<std::size_t>(N + 2)] = s[1];
    F[static_cast<std::size_t>(N + 3)] = s[2];
    if (J == nullptr) return;

    MatrizBordeada& M = *J;
    double cx = 0, cy = 0, cm = 0;
    for (int i = 1; i <= N; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double σ = Sigma(i + 1, z, sigmaCresta);
        double fx = -(kh_ * W_[k] + tB_[k] * σ) * dx_[k];
        double fy = -((1 + kv_) * W_[k] - σ) * dx_[k];
        double fm = -((yt_[k] * yt_[k] - yo_[k] * yo_[k]) * (kh_ * 0.5) * pu_[k] + (tB_[k] * yo_[k] + xo_[k]) * σ -
                      (1 + kv_) * W_[k] * xo_[k] + (yt_[k] + (yfw_[k] - yt_[k]) / 2) * kh_ * hw_[k]) *
                    dx_[k];
        for (const CargaDovela& q : cargas_[k]) {
            fx += q.fx;
            fy += q.fy;
            fm += q.momento;
        }
        cx += fx;
        cy += fy;
        cm += fm;
        M(N + 1, 3 + i) = (tan_[k] - FS * tB_[k]) * dx_[k];
        M(N + 2, 3 + i) = (tB_[k] * tan_[k] + FS) * dx_[k];
        M(N + 3, 3 + i) = ((yo_[k] - tB_[k] * xo_[k]) * tan_[k] - (yo_[k] * tB_[k] + xo_[k]) * FS) * dx_[k];
    }
    M(N + 1, 3) = cx - empujeGrieta_;
    M(N + 2, 3) = cy;
    M(N + 3, 3) = cm - alturaEmpuje_ * empujeGrieta_;
}

MatrizBordeada SistemaSueloVariacional::MatrizInicial() const {
    const int N = n_;
    std::vector<std::pair<int, int>> bandas(static_cast<std::size_t>(N));
    for (int i = 1; i <= N; ++i)
        bandas[static_cast<std::size_t>(i - 1)] = i < N ? std::pair{std::max(1, i - 1), i + 1} : std::pair{N - 3, N};
    return MatrizBordeada(N, 0, 0, bandas);
}

void SistemaSueloVariacional::SistemaInicial(double L1, double L2, double FS, double sigmaCresta,
                                             MatrizBordeada& A, std::vector<double>& b) const {
    const int N = n_;
    A.Limpiar();
    b.assign(static_cast<std::size_t>(N) + 1, 0.0);
    for (int i = 1; i <= N; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double D = (yo_[k] - L2) * FS + (xo_[k] - L1) * tan_[k];
        double rhs = ((1 + kv_) * g_[k] * FS + G_[k] * tan_[k]) * (xo_[k] - L1) + 2 * tan_[k] * u_[k] - 2 * c_[k] -
                     kh_ * FS * g_[k] * (yo_[k] - L2);
        if (i < N) {
            const double a = h_[k + 1] * h_[k + 1], bb = h_[k] * h_[k];
            if (i >= 2) A(i, i - 1) = a * D / H_[k];
            else rhs -= a * D / H_[k] * sigmaCresta;
            A(i, i) = (bb - a) * D / H_[k] + 2 * tan_[k];
            A(i, i + 1) = -bb * D / H_[k];
        } else {
            for (int a = 0; a < 4; ++a) A(i, N - 3 + a) = D * w_[static_cast<std::size_t>(a)];
            A(i, N) += 2 * tan_[k];
        }
        b[k] = rhs;
    }
}

// ---------------------------------------------------------------------------------------------
// The command's own computation.

namespace {

namespace msj = mensajes::variacional;

FinIteraciones FallaDelSistema(Interacción& ui, GaussJordan estado) {
    return FallaVariacional(ui, estado == GaussJordan::DeterminanteNulo ? msj::MensajeDeterminanteNulo : msj::MensajeSistemaNoFinito,
                            msj::TítuloEnCálculo);
}

// One linear solve: the matrix, of the structure of its system, the right-hand side and the
// solution (both numbered from 1), kept for every solve of the command; the solver works on
// the structure, with row exchanges, so a solve costs a few operations a slice.
struct SistemaLineal {
    explicit SistemaLineal(MatrizBordeada estructura) : A(std::move(estructura)) {
        b.assign(static_cast<std::size_t>(A.Orden()) + 1, 0.0);
    }
    GaussJordan Resolver() { return ResolverBandaConBorde(A, b, d, trabajo); }
    MatrizBordeada A;
    std::vector<double> b, d;
    TrabajoBanda trabajo;
};

// The stresses on the slice bases at entry k.
EsfuerzosBases EsfuerzosDeLaEntrada(const CorridaVariacional& corrida, const TablaDovelas& t, int k) {
    std::vector<double> σ(static_cast<std::size_t>(t.Dovelas()) + 1, 0.0);
    for (int i = 1; i <= t.Dovelas(); ++i) σ[static_cast<std::size_t>(i)] = corrida.SigmaPorIteración(i + 1, k);
    return EsfuerzosConNormales(t, σ, corrida.FactorDeSeguridad(k));
}

// The results of entry k (state z of the system); false (with the message shown) when the state
// is no solution of the method.
bool GuardarResultados(CorridaVariacional& corrida, const TablaDovelas& t, const SistemaSueloVariacional& sistema,
                       const std::vector<double>& z, int k, Interacción& ui, std::string& mensaje) {
    if (const int j = sistema.CambioDeSigno(z); j != 0) {
        const int a = sistema.Dovela(j), b = sistema.Dovela(j + 1);
        mensaje = msj::RectaCortaLaSuperficie(k, std::min(a, b), std::max(a, b));
        ui.Mensaje(mensaje, msj::TítuloEnCálculo);
        return false;
    }
    if (sistema.RectaBajoLaSuperficie(z)) {
        mensaje = msj::RectaBajoLaSuperficie(k);
        ui.Mensaje(mensaje, msj::TítuloEnCálculo);
        return false;
    }
    corrida.esfuerzos = EsfuerzosDeLaEntrada(corrida, t, k);
    return true;
}

// The first slice whose stress at entry k lies below the lowest admissible one, 0 when none.
int DovelaQueNoChequea(const CorridaVariacional& corrida, const TablaDovelas& t, int k) {
    for (int i = 1; i <= t.Dovelas(); ++i) {
        const std::optional<double> mínimo = EsfuerzoMínimoSuelo(0, t(i).c, t(i).tanφ);
        if (mínimo && corrida.SigmaPorIteración(i + 1, k) - t(i).u < *mínimo) return i;
    }
    return 0;
}

}  // namespace

FinIteraciones ResolverSueloVariacionalEn(const TablaDovelas& tabla, const InicioVariacional& inicio, Interacción& ui,
                                          CorridaVariacional& corrida) {
    const int N = tabla.Dovelas();
    const int K = N + 1;
    // The last slice's equation takes its stress slope from the centres of four slices.
    if (N < 4) return FallaVariacional(ui, msj::PocasDovelas(N < 0 ? 0 : N));
    const SistemaSueloVariacional sistema(tabla);
    if (int i = sistema.DovelaNoFinita(); i != 0) return FallaVariacional(ui, mensajes::dovelas::NoFinita(i));
    const double sigmaCresta = inicio.EsfuerzoInicialCresta;
    const double sentido = sistema.Sentido();

    // Arrays of the run and start values.
    IniciarCorrida(corrida, inicio);
    int k = 1;
    corrida.SigmaPorIteración.ReDim(K, MáximaEntradaVariacional);
    corrida.SigmaMínimo.ReDim(K);
    corrida.SigmaPorIteración(1, 1) = sigmaCresta;

    // Start system: the normal stresses for the start multipliers and factor of safety.
    {
        SistemaLineal inicial(sistema.MatrizInicial());
        sistema.SistemaInicial(sentido * corrida.PrimerMultiplicador(1), corrida.SegundoMultiplicador(1),
                               corrida.FactorDeSeguridad(1),
                               sigmaCresta, inicial.A, inicial.b);
        const GaussJordan r = inicial.Resolver();
        if (r != GaussJordan::Resuelto) return FallaDelSistema(ui, r);
        for (int i = 1; i <= N; ++i)
            corrida.SigmaPorIteración(sistema.Dovela(i) + 1, k) = inicial.d[static_cast<std::size_t>(i)];
    }

    // Stresses handed back by the stress-check dialog of an earlier run of this method with
    // the same slices.
    if (const auto& sigma = inicio.esfuerzosUsuario)
        for (int p = 2; p <= N + 1; ++p) corrida.SigmaPorIteración(p, k) = (*sigma)[static_cast<std::size_t>(p - 2)];

    // Start strength check. The hand-back has served its run whether or not the check passes.
    corrida.esfuerzosUsuarioUsados = true;
    if (DovelaQueNoChequea(corrida, tabla, k) != 0)
        return FallaVariacional(ui, msj::MensajeChequeoInicial, msj::TítuloChequeoInicial);

    // The iteration.
    const int n = N + 3;
    SistemaLineal newton(MatrizDelSistema(N));
    const MedidaResiduos medida(tabla);
    std::vector<double> z(static_cast<std::size_t>(n) + 1, 0.0), F;
    std::vector<double> nuevo(static_cast<std::size_t>(n) + 1, 0.0);
    for (;;) {
        corrida.SigmaPorIteración(1, k) = corrida.SigmaPorIteración(1, 1);
        z[1] = sentido * corrida.PrimerMultiplicador(k);
        z[2] = corrida.SegundoMultiplicador(k);
        z[3] = corrida.FactorDeSeguridad(k);
        for (int i = 1; i <= N; ++i)
            z[static_cast<std::size_t>(3 + i)] = corrida.SigmaPorIteración(sistema.Dovela(i) + 1, k);

        sistema.Evaluar(z, sigmaCresta, F, &newton.A);
        for (int i = 1; i <= n; ++i) newton.b[static_cast<std::size_t>(i)] = -F[static_cast<std::size_t>(i)];
        const GaussJordan solución = newton.Resolver();
        if (solución != GaussJordan::Resuelto) return FallaDelSistema(ui, solución);

        // The new state is checked before any of it is stored.
        bool finito = true;
        for (int j = 1; j <= n; ++j) {
            nuevo[static_cast<std::size_t>(j)] = z[static_cast<std::size_t>(j)] + newton.d[static_cast<std::size_t>(j)];
            finito = finito && Finito(nuevo[static_cast<std::size_t>(j)]);
        }
        const std::array<double, 3> sumas = finito ? sistema.Sumas(nuevo, sigmaCresta) : std::array<double, 3>{};
        if (!finito || !Finito(sumas[0]) || !Finito(sumas[1]) || !Finito(sumas[2]))
            return FallaVariacional(ui, msj::IteraciónNoFinita(k + 1), msj::TítuloEnCálculo);

        ++k;
        corrida.NúmeroDeIteración = static_cast<Entero>(k);
        corrida.PrimerMultiplicador(k) = sentido * nuevo[1];
        corrida.SegundoMultiplicador(k) = nuevo[2];
        corrida.FactorDeSeguridad(k) = nuevo[3];
        for (int i = 1; i <= N; ++i)
            corrida.SigmaPorIteración(sistema.Dovela(i) + 1, k) = nuevo[static_cast<std::size_t>(3 + i)];

        for (int i = 1; i <= N; ++i) {
            const std::optional<double> mínimo = EsfuerzoMínimoSuelo(tabla(i).u, tabla(i).c, tabla(i).tanφ);
            corrida.SigmaMínimo(i + 1) = mínimo ? *mínimo : SinEsfuerzoMínimo();
        }
        if (const int i = DovelaQueNoChequea(corrida, tabla, k); i != 0)
            return EsfuerzosNoChequean(corrida, tabla, inicio.modo, i, msj::MensajeChequeoIteración,
                                       msj::TítuloChequeoIteración, ui);

        corrida.SumaFuerzasHorizontales = sentido * sumas[0];
        corrida.SumaFuerzasVerticales = sumas[1];
        corrida.SumaMomentos = sentido * sumas[2];

        const RespuestaIteración respuesta = PreguntarIteración(corrida, MaterialVariacional::Suelo, ui);
        if (respuesta == RespuestaIteración::EsLaSolución) {
            std::string mensaje;
            if (!GuardarResultados(corrida, tabla, sistema, nuevo, k, ui, mensaje))
                return {FinIterativo::Fallido, mensaje};
            return {FinIterativo::Aceptado, ""};
        }
        if (respuesta == RespuestaIteración::Salir) return {FinIterativo::Abandonado, ""};
        // The sums alone do not make a root: a state that meets them while its slice equations
        // miss is one the steps towards a root go on from.
        const auto dovelasCumplen = [&] {
            sistema.Evaluar(nuevo, sigmaCresta, F, nullptr);
            return medida.Máximo(F) <= ToleranciaDovelas;
        };
        if (medida.Sumas(corrida.SumaFuerzasHorizontales, corrida.SumaFuerzasVerticales, corrida.SumaMomentos) <=
                ToleranciaEquilibrio &&
            dovelasCumplen()) {
            std::string mensaje;
            if (!GuardarResultados(corrida, tabla, sistema, nuevo, k, ui, mensaje))
                return {FinIterativo::Fallido, mensaje};
            return {FinIterativo::Convergido, ""};
        }
        if (k == MáximaEntradaVariacional)
            return FallaVariacional(ui, msj::MensajeSinConvergencia, msj::TítuloEnCálculo);
    }
}

CorridaVariacional ResolverSueloVariacional(const TablaDovelas& tabla, const InicioVariacional& inicio,
                                            Interacción& ui) {
    CorridaVariacional corrida;
    corrida.fin = ResolverSueloVariacionalEn(tabla, inicio, ui, corrida);
    return corrida;
}

}  // namespace pendix
