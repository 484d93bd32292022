#include "variational/Mensajes.h"
#include "variational/SueloVariacional.h"

#include "slices/Cargas.h"
#include "slices/TablaDovelas.h"
#include "slices/Mensajes.h"

#include <cmath>
#include <limits>

#include "methods/Desenlace.h"
#include "project/Numeros.h"
#include "variational/ChequeoEsfuerzos.h"
#include "variational/GaussJordan.h"
#include "variational/SistemaBordeado.h"
#include "variational/ResultadosIteraciones.h"

namespace pendix {

namespace {

constexpr int MáximaEntrada = 100;  // the histories hold entries 1..100

bool Finito(double v) { return std::isfinite(v); }

}  // namespace

std::optional<double> EsfuerzoMínimoSuelo(double u, double c, double tanφ) {
    if (tanφ == 0) return std::nullopt;
    return u - c / tanφ;
}

double SinEsfuerzoMínimo() { return std::numeric_limits<double>::lowest(); }

// ---------------------------------------------------------------------------------------------
// The equations.

SistemaSueloVariacional::SistemaSueloVariacional(const Module1& m, const EstadoForm1& f) {
    const int K = m.NúmeroLíneasDovelas;
    n_ = K - 1;
    const int N = n_;
    const std::size_t t = static_cast<std::size_t>(N) + 2;
    for (auto* v : {&dx_, &xo_, &yo_, &yt_, &pu_, &u_, &c_, &tan_, &hw_, &yfw_, &G_, &tB_, &tT_, &W_, &h_, &H_, &g_})
        v->assign(t, 0.0);
    cargas_.assign(t, {});
    kh_ = m.CoeficienteSísmicoHorizontal;
    kv_ = m.CoeficienteSísmicoVertical;
    empujeGrieta_ = m.EmpujeAguaGrieta;
    const double y2 = m.OrdenadaSegundoPuntoGrieta;
    alturaEmpuje_ = y2 + (m.OrdenadaNivelFreáticoGrieta - y2) / 3;

    // A section drawn the other way round is computed as its mirror image.
    sentido_ = SentidoDeCálculo(f);
    for (int j = 1; j <= N; ++j) {
        const int i = Dovela(j);
        const std::size_t k = static_cast<std::size_t>(j);
        const double xReal = m.AbscisaCentroDovela(i);
        dx_[k] = m.AnchoDovela(i);
        xo_[k] = sentido_ * xReal;
        yo_[k] = m.OrdenadaCentroDovela(i);
        yt_[k] = m.OrdenadaTaludDovela(i);
        pu_[k] = m.PesoUnitarioDovela(i);
        u_[k] = m.PresiónPorosDovela(i);
        c_[k] = m.CohesiónDovela(i);
        tan_[k] = m.TangenteFricciónDovela(i);
        hw_[k] = m.AlturaAguaSobreTalud(i);
        yfw_[k] = f.YFreáticoDovela(i);
        G_[k] = sentido_ * f.GradientePresiónPorosDovela(i);
        tB_[k] = sentido_ * f.PendienteBaseDovela(i);
        tT_[k] = sentido_ * f.PendienteTerrenoDovela(i);
        W_[k] = (yt_[k] - yo_[k]) * pu_[k] + hw_[k];
        h_[k] = j == 1 ? dx_[k] / 2 : (dx_[k] + dx_[k - 1]) / 2;
        // Below a water table standing above the ground the column is weighed with the free
        // water over it, unless the reservoir has been drawn down.
        if (yfw_[k] > yt_[k] && f.DesembalseRápido == Falso)
            g_[k] = ((yt_[k] - yo_[k]) * pu_[k] + (yfw_[k] - yt_[k])) / (yfw_[k] - yo_[k]);
        else
            g_[k] = pu_[k];

        for (int q = 1; q <= m.NúmeroCargasUniformes; ++q) {
            if (m.CargaUniformeXo(q) <= xReal && xReal <= m.CargaUniformeXf(q)) {
                const double qx = m.CargaUniformeQx(q), qy = m.CargaUniformeQy(q);
                cargas_[k].push_back({qx * dx_[k] * tT_[k], -(qy * dx_[k]),
                                      (yt_[k] * qx * tT_[k] + xo_[k] * qy) * dx_[k]});
            }
        }
        for (int p = 1; p <= m.NúmeroCargasPuntuales; ++p) {
            const double xp = m.CargaPuntualX(p);
            if (const double parte = FracciónCargaPuntual(m, f, i, xp); parte > 0) {
                const double px = sentido_ * parte * m.CargaPuntualPx(p), py = parte * m.CargaPuntualPy(p);
                cargas_[k].push_back({-px, -py, sentido_ * xp * py - m.CargaPuntualY(p) * px});
            }
        }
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

int SistemaSueloVariacional::DovelaNoFinita() const {
    for (int i = 1; i <= n_; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        for (const auto* v : {&dx_, &xo_, &yo_, &yt_, &pu_, &u_, &c_, &tan_, &hw_, &yfw_, &G_, &tB_, &tT_, &W_, &h_, &g_})
            if (!Finito((*v)[k])) return i;
        if (i < n_ && (!Finito(H_[k]) || H_[k] == 0)) return i;
        for (const CargaDovela& q : cargas_[k])
            if (!Finito(q.fx) || !Finito(q.fy) || !Finito(q.momento)) return i;
    }
    for (double w : w_)
        if (!Finito(w)) return n_;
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
                                      Arreglo2<double>* J) const {
    const int N = n_;
    const int n = N + 3;
    F.assign(static_cast<std::size_t>(n) + 1, 0.0);
    const double L1 = z[1], L2 = z[2], FS = z[3];
    if (J != nullptr)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) (*J)(i, j) = 0;

    for (int i = 1; i <= N; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double D = (yo_[k] - L2) * FS + (xo_[k] - L1) * tan_[k];
        const double q = Q(i, z, sigmaCresta);
        const double σ = Sigma(i + 1, z, sigmaCresta);
        F[k] = D * q + 2 * tan_[k] * (σ - u_[k]) + 2 * c_[k] -
               ((1 + kv_) * g_[k] * FS + G_[k] * tan_[k]) * (xo_[k] - L1) + kh_ * FS * g_[k] * (yo_[k] - L2);
        if (J == nullptr) continue;
        Arreglo2<double>& M = *J;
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

    Arreglo2<double>& M = *J;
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

void SistemaSueloVariacional::SistemaInicial(double L1, double L2, double FS, double sigmaCresta,
                                             Arreglo2<double>& A, Arreglo2<double>& b) const {
    const int N = n_;
    for (int i = 1; i <= N; ++i) {
        for (int j = 1; j <= N; ++j) A(i, j) = 0;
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
        b(i, 1) = rhs;
    }
}

// ---------------------------------------------------------------------------------------------
// The command's own computation.

namespace {

FinIteraciones Falla(Interacción& ui, const std::string& texto, const std::string& título = "") {
    ui.Mensaje(texto, título);
    return {FinIterativo::Fallido, texto};
}

FinIteraciones FallaDelSistema(Interacción& ui, GaussJordan estado) {
    return Falla(ui, estado == GaussJordan::DeterminanteNulo ? mensajes::variacional::MensajeDeterminanteNulo : mensajes::variacional::MensajeSistemaNoFinito,
                 mensajes::variacional::TítuloEnCálculo);
}

// The arrays of one linear solve of order n: the matrix, the right-hand side and the
// solution. `borde` leading unknowns touch every row and `densas` trailing rows touch every
// unknown; the solver works on that structure, so a solve costs a few operations a slice.
struct SistemaLineal {
    SistemaLineal(int orden, int borde, int densas, const char* matriz, const char* términos, const char* solución)
        : n(orden), borde(borde), densas(densas), A{matriz}, b{términos}, d{solución} {
        A.ReDim(n, n);
        b.ReDim(n, 1);
        d.ReDim(n, 1);
    }
    GaussJordan Resolver() {
        const ResultadoBordeado r = ResolverBordeado(n, borde, densas, A, b, x, trabajo);
        if (r.estado == GaussJordan::Resuelto)
            for (int i = 1; i <= n; ++i) d(i, 1) = x[static_cast<std::size_t>(i)];
        return r.estado;
    }
    int n, borde, densas;
    Arreglo2<double> A, b, d;
    std::vector<double> x;
    TrabajoBordeado trabajo;
};

// The results of entry k; false (with the message shown) when its factor of safety cannot
// divide the shear strength.
bool GuardarResultados(Module1& m, int k, int N, Interacción& ui, std::string& mensaje) {
    const double FS = m.FactorDeSeguridad(k);
    if (!(FS >= FactorSeguridadMínimo)) {
        mensaje = mensajes::variacional::FactorNoPositivo(k, FS);
        ui.Mensaje(mensaje, mensajes::variacional::TítuloEnCálculo);
        return false;
    }
    m.SumaEsfuerzosNormalesTotales = 0;
    m.SumaEsfuerzosTangenciales = 0;
    m.SumaEsfuerzosNormalesEfectivos = 0;
    for (int i = 1; i <= N; ++i) {
        const double σ = m.SigmaPorIteración(i + 1, k);
        const double u = m.PresiónPorosDovela(i);
        m.EsfuerzoNormalTotal(i) = σ;
        m.EsfuerzoTangencialMovilizado(i) = ((σ - u) * m.TangenteFricciónDovela(i) + m.CohesiónDovela(i)) / FS;
        m.EsfuerzoNormalEfectivo(i) = σ - u;
        m.SumaEsfuerzosNormalesTotales += m.EsfuerzoNormalTotal(i);
        m.SumaEsfuerzosTangenciales += m.EsfuerzoTangencialMovilizado(i);
        m.SumaEsfuerzosNormalesEfectivos += m.EsfuerzoNormalEfectivo(i);
    }
    m.CálculoRealizado = Verdadero;
    m.SigmaPorIteración.Borrar();
    return true;
}

}  // namespace

FinIteraciones ProcesoIterativoEnSuelosCálculo(Module1& m, EstadoForm1& f, Interacción& ui) {
    const int K = m.NúmeroLíneasDovelas;
    const int N = K - 1;
    // The last slice's equation takes its stress slope from the centres of four slices.
    if (N < 4)
        return Falla(ui, mensajes::variacional::PocasDovelas(N < 0 ? 0 : N));
    for (int i = 1; i <= N; ++i)
        if (!(m.AnchoDovela(i) > 0)) return Falla(ui, mensajes::dovelas::AnchoNulo(i));

    // Arrays of the run and start values.
    m.PrimerMultiplicador.ReDim(MáximaEntrada);
    m.SegundoMultiplicador.ReDim(MáximaEntrada);
    m.FactorDeSeguridad.ReDim(MáximaEntrada);
    m.SigmaPorIteración.ReDim(K, MáximaEntrada);
    m.SigmaMínimo.ReDim(K);
    m.EsfuerzoTangencialMovilizado.ReDim(K - 1);
    m.EsfuerzoNormalEfectivo.ReDim(K - 1);
    m.EsfuerzoNormalTotal.ReDim(K - 1);
    int k = 1;
    m.NúmeroDeIteración = static_cast<Entero>(k);
    m.PrimerMultiplicador(1) = m.MultiplicadorLagrange1;
    m.SegundoMultiplicador(1) = m.MultiplicadorLagrange2;
    m.FactorDeSeguridad(1) = m.FSInicial;
    m.SigmaPorIteración(1, 1) = m.EsfuerzoInicialCresta;
    if (m.ParámetrosInstantáneosSN == "S") {
        const double π = 4 * std::atan(1.0);
        m.TangenteFricciónDovela.ReDim(K - 1);
        for (int i = 1; i <= N; ++i) m.TangenteFricciónDovela(i) = std::tan(π * m.FricciónDovela(i) / 180);
    }

    const SistemaSueloVariacional sistema(m, f);
    if (int i = sistema.DovelaNoFinita(); i != 0)
        return Falla(ui, mensajes::dovelas::NoFinita(i));
    const double sigmaCresta = m.EsfuerzoInicialCresta;
    const double sentido = sistema.Sentido();

    // Start system: the normal stresses for the start multipliers and factor of safety.
    {
        SistemaLineal inicial(N, 0, 0, "MatrizInicial", "TérminoIndependienteInicial", "SoluciónInicial");
        sistema.SistemaInicial(sentido * m.PrimerMultiplicador(1), m.SegundoMultiplicador(1), m.FactorDeSeguridad(1),
                               sigmaCresta, inicial.A, inicial.b);
        const GaussJordan r = inicial.Resolver();
        if (r != GaussJordan::Resuelto) return FallaDelSistema(ui, r);
        for (int i = 1; i <= N; ++i) m.SigmaPorIteración(sistema.Dovela(i) + 1, k) = inicial.d(i, 1);
    }

    // Stresses handed back by the stress-check dialog of an earlier run of this method with
    // the same slices.
    if (m.SigmaUsuarioAceptado != Falso && m.SigmaUsuarioTipo == "S" && m.SigmaUsuarioLíneasDovelas == K &&
        m.SigmaUsuario.Dimensionado() && m.SigmaUsuario.UBound(1) >= K && m.SigmaUsuario.UBound(2) >= 1)
        for (int p = 2; p <= N + 1; ++p) m.SigmaPorIteración(p, k) = m.SigmaUsuario(p, 1);

    // Start strength check. The hand-back has served its run whether or not the check passes.
    for (int p = 2; p <= N + 1; ++p) {
        const std::optional<double> mínimo = EsfuerzoMínimoSuelo(0, m.CohesiónDovela(p - 1), m.TangenteFricciónDovela(p - 1));
        if (mínimo && m.SigmaPorIteración(p, k) - m.PresiónPorosDovela(p - 1) < *mínimo) {
            m.SigmaUsuarioAceptado = Falso;
            return Falla(ui, mensajes::variacional::MensajeChequeoInicial, mensajes::variacional::TítuloChequeoInicial);
        }
    }
    m.SigmaUsuarioAceptado = Falso;

    // The iteration.
    const int n = N + 3;
    SistemaLineal newton(n, 3, 3, "MatrizIteración", "TérminoIndependienteIteración", "Corrección");
    Arreglo2<double>& M = newton.A;
    Arreglo2<double>& r = newton.b;
    const Arreglo2<double>& d = newton.d;
    std::vector<double> z(static_cast<std::size_t>(n) + 1, 0.0), F;
    std::vector<double> nuevo(static_cast<std::size_t>(n) + 1, 0.0);
    for (;;) {
        m.SigmaPorIteración(1, k) = m.SigmaPorIteración(1, 1);
        z[1] = sentido * m.PrimerMultiplicador(k);
        z[2] = m.SegundoMultiplicador(k);
        z[3] = m.FactorDeSeguridad(k);
        for (int i = 1; i <= N; ++i) z[static_cast<std::size_t>(3 + i)] = m.SigmaPorIteración(sistema.Dovela(i) + 1, k);

        sistema.Evaluar(z, sigmaCresta, F, &M);
        for (int i = 1; i <= n; ++i) r(i, 1) = -F[static_cast<std::size_t>(i)];
        const GaussJordan solución = newton.Resolver();
        if (solución != GaussJordan::Resuelto) return FallaDelSistema(ui, solución);

        // The new state is checked before any of it is stored.
        bool finito = true;
        for (int j = 1; j <= n; ++j) {
            nuevo[static_cast<std::size_t>(j)] = z[static_cast<std::size_t>(j)] + d(j, 1);
            finito = finito && Finito(nuevo[static_cast<std::size_t>(j)]);
        }
        const std::array<double, 3> sumas = finito ? sistema.Sumas(nuevo, sigmaCresta) : std::array<double, 3>{};
        if (!finito || !Finito(sumas[0]) || !Finito(sumas[1]) || !Finito(sumas[2]))
            return Falla(ui, mensajes::variacional::IteraciónNoFinita(k + 1), mensajes::variacional::TítuloEnCálculo);

        ++k;
        m.NúmeroDeIteración = static_cast<Entero>(k);
        m.PrimerMultiplicador(k) = sentido * nuevo[1];
        m.SegundoMultiplicador(k) = nuevo[2];
        m.FactorDeSeguridad(k) = nuevo[3];
        for (int i = 1; i <= N; ++i)
            m.SigmaPorIteración(sistema.Dovela(i) + 1, k) = nuevo[static_cast<std::size_t>(3 + i)];

        for (int p = 2; p <= N + 1; ++p) {
            const std::optional<double> mínimo = EsfuerzoMínimoSuelo(
                m.PresiónPorosDovela(p - 1), m.CohesiónDovela(p - 1), m.TangenteFricciónDovela(p - 1));
            m.SigmaMínimo(p) = mínimo ? *mínimo : SinEsfuerzoMínimo();
        }
        for (int p = 2; p <= N + 1; ++p) {
            const std::optional<double> límite =
                EsfuerzoMínimoSuelo(0, m.CohesiónDovela(p - 1), m.TangenteFricciónDovela(p - 1));
            if (límite && m.SigmaPorIteración(p, k) - m.PresiónPorosDovela(p - 1) < *límite) {
                ui.Mensaje(mensajes::variacional::MensajeChequeoIteración, mensajes::variacional::TítuloChequeoIteración);
                m.DovelaQueNoChequea = static_cast<Entero>(p - 1);
                const ResumenChequeo resumen = ResumirChequeo(m);
                if (const auto corregidos = ui.MostrarChequeoEsfuerzos(resumen))
                    EntregarSigmaUsuario(m, resumen.modo, *corregidos);
                return {FinIterativo::Fallido, mensajes::variacional::MensajeChequeoIteración};
            }
        }

        m.SumaFuerzasHorizontales = sentido * sumas[0];
        m.SumaFuerzasVerticales = sumas[1];
        m.SumaMomentos = sentido * sumas[2];

        const RespuestaIteración respuesta =
            ui.MostrarResultadosIteraciones(ResumirIteración(m, MaterialVariacional::Suelo));
        m.EsLaSolución = ABandera(respuesta == RespuestaIteración::EsLaSolución);
        m.SalirDelCálculo = ABandera(respuesta == RespuestaIteración::Salir);
        if (m.EsLaSolución != Falso) {
            std::string mensaje;
            if (!GuardarResultados(m, k, N, ui, mensaje)) return {FinIterativo::Fallido, mensaje};
            return {FinIterativo::Aceptado, ""};
        }
        if (m.SalirDelCálculo != Falso) {
            m.SigmaPorIteración.Borrar();
            return {FinIterativo::Abandonado, ""};
        }
        if (std::fabs(m.SumaFuerzasHorizontales) <= 0.001 && std::fabs(m.SumaFuerzasVerticales) <= 0.001 &&
            std::fabs(m.SumaMomentos) <= 0.009) {
            std::string mensaje;
            if (!GuardarResultados(m, k, N, ui, mensaje)) return {FinIterativo::Fallido, mensaje};
            ui.Mensaje(mensajes::variacional::MensajeFinalVariacionalSuelos);
            return {FinIterativo::Convergido, ""};
        }
        if (k == MáximaEntrada) {
            m.SigmaPorIteración.Borrar();
            return Falla(ui, mensajes::variacional::MensajeSinConvergencia, mensajes::variacional::TítuloEnCálculo);
        }
    }
}

}  // namespace pendix
