#include "methods/Janbu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "methods/AlturasEmpuje.h"
#include "methods/CalculoDovelas.h"
#include "methods/MarcoCalculo.h"
#include "methods/Mensajes.h"
#include "slices/Mensajes.h"

namespace pendix {

namespace mj = mensajes::métodos;

namespace {

// One slice in the order of calculation, from the crest end of the surface. A section drawn
// the other way round is taken as its mirror image: its slices are numbered from the other
// end, and slopes, abscissa differences and horizontal point forces change sign.
struct DovelaCálculo {
    int real = 0;             // the slice's number in the section
    double dx = 0, W = 0;     // width, weight
    double tanα = 0, α = 0, cos2α = 0;
    double tanφ = 0, c = 0, u = 0;
    double V0 = 0;            // vertical force without the shear difference
    double A0 = 0, B0 = 0;    // resisting and driving terms without the shear difference
    double S = 0;             // the slice's share of the shear force on each of its boundaries
    double alturaPrograma = 0;  // a third of the sliding mass's height at its toe-side boundary
};

class Janbu {
public:
    Janbu(const TablaDovelas& t, const EntradaJanbu& e, Interacción& ui, ResultadoJanbu& r)
        : t_(t), e_(e), ui_(ui), r_(r), N_(t.Dovelas()) {}

    Fin Ejecutar() {
        if (!(t_.fsInicial > 0) || !std::isfinite(t_.fsInicial)) return Falla(mj::FSInicialNoPositivo);
        if (auto fin = Dovelas()) return fin;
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
            resumen.SigmaUsuarioAceptado = e_.sigmaUsuarioAceptado;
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
            if (respuesta.alturas.size() == static_cast<std::size_t>(N_))
                ht_ = EnOrdenDeCálculo(respuesta.alturas);
            if (convergido) return Resultados();
            anterior = T_;
        }
    }

private:
    Fin Falla(const std::string& mensaje) {
        ui_.Mensaje(mensaje, mj::TítuloJanbu);
        return Desenlace::Fallido;
    }
    const DovelaCálculo& D(int p) const { return d_[static_cast<std::size_t>(p)]; }
    double Factorn(int p, double F) const { return D(p).cos2α * (D(p).tanα * D(p).tanφ / F + 1); }

    // Per-slice values in the order of calculation into the section's numbering, and back.
    std::vector<double> EnOrdenReal(const std::vector<double>& v) const {
        std::vector<double> real(static_cast<std::size_t>(N_), 0.0);
        for (int p = 1; p <= N_; ++p) real[static_cast<std::size_t>(D(p).real - 1)] = v[static_cast<std::size_t>(p)];
        return real;
    }
    std::vector<double> EnOrdenDeCálculo(const std::vector<double>& real) const {
        std::vector<double> v(static_cast<std::size_t>(N_) + 1, 0.0);
        for (int p = 1; p <= N_; ++p) v[static_cast<std::size_t>(p)] = real[static_cast<std::size_t>(D(p).real - 1)];
        return v;
    }

    Fin Dovelas() {
        const double s = t_.sentido;
        const bool reflejada = s < 0;
        const double kh = t_.kh, kv = t_.kv;
        d_.assign(static_cast<std::size_t>(N_) + 1, DovelaCálculo{});
        for (int p = 1; p <= N_; ++p) {
            const int i = reflejada ? N_ + 1 - p : p;
            const Dovela& v = t_(i);
            DovelaCálculo& d = d_[static_cast<std::size_t>(p)];
            d.real = i;
            d.dx = v.ancho;
            d.tanα = s * v.pendienteBase;
            d.α = std::atan(d.tanα);
            d.cos2α = std::cos(d.α) * std::cos(d.α);
            d.tanφ = v.tanφ;
            d.c = v.c;
            d.u = v.u;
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
            d.V0 = V;
            d.S = S;
            d.A0 = (V - d.u * d.dx) * d.tanφ + d.c * d.dx;
            d.B0 = d.tanα * V + kh * d.W - horizontal;
            d.alturaPrograma = reflejada ? (v.yTerrenoDerecha - v.yFallaDerecha) / 3 : (v.yTerrenoIzquierda - v.yFallaIzquierda) / 3;
        }
        r_.ángulo.assign(static_cast<std::size_t>(N_) + 1, 0.0);
        for (int p = 1; p <= N_; ++p) r_.ángulo[static_cast<std::size_t>(D(p).real)] = D(p).α;
        return std::nullopt;
    }

    // One more entry of the history: a positive number, and room for it.
    Fin Agregar(double sumaA, double sumaB) {
        const int k = static_cast<int>(r_.historial.size());  // the new entry's number
        const double motor = t_.empujeGrieta + sumaB;
        if (!(motor > 0)) return Falla(mj::JanbuSinFuerzaMotora);
        if (k > MáximaEntradaJanbu) return Falla(mj::JanbuSinConvergencia);
        const double F = sumaA / motor;
        if (!std::isfinite(F) || !(F > 0)) return Falla(mj::JanbuFactorNoPositivo(k));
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
        const bool usar = guardadas && guardadas->size() == static_cast<std::size_t>(N_) &&
                          !ui_.Pregunta(mj::PreguntaAlturasDelPrograma);
        if (usar) {
            ht_ = EnOrdenDeCálculo(*guardadas);
        } else {
            ht_.assign(static_cast<std::size_t>(N_) + 1, 0.0);
            for (int p = 1; p <= N_; ++p) ht_[static_cast<std::size_t>(p)] = D(p).alturaPrograma;
        }
    }

    // The shear differences, terms, normal-force differences and normal forces of the shear
    // forces T (T[0] = T[N] = 0), and the right-hand side of the shear formula at every inner
    // boundary, at the factor of safety F and the factors n of the pass.
    void Evaluar(const std::vector<double>& T, double F, std::vector<double>& lado) {
        const double Pw = t_.empujeGrieta;
        double E = Pw;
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
        lado.assign(static_cast<std::size_t>(N_) + 1, 0.0);
        for (int p = 1; p <= N_ - 1; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            lado[i] = -std::tan(inclinación_[i]) * E_[i] +
                      ht_[i] * (dE_[i] + dE_[i + 1]) / (D(p).dx + D(p + 1).dx) + D(p).S + D(p + 1).S;
        }
    }

    // Shear forces that equal the right-hand side of their own formula, solved as the linear
    // system they form: a pass that took them from the previous pass's forces would make the
    // height term a numerical derivative whose gain grows as the slices get thinner.
    Fin FuerzasDeCorte(double F) {
        const int M = N_ - 1;
        const std::size_t tam = static_cast<std::size_t>(N_) + 1;
        T_.assign(tam, 0.0);
        dT_.assign(tam, 0.0), A_.assign(tam, 0.0), B_.assign(tam, 0.0), dE_.assign(tam, 0.0), E_.assign(tam, 0.0);
        if (M < 1) return std::nullopt;
        std::vector<double> c, columna, unidad(tam, 0.0);
        Evaluar(unidad, F, c);
        // G = I − ∂(lado)/∂T, row-major, unknowns T_1..T_M at 0..M−1.
        std::vector<double> G(static_cast<std::size_t>(M) * static_cast<std::size_t>(M), 0.0);
        auto g = [&](int fila, int col) -> double& {
            return G[static_cast<std::size_t>(fila) * static_cast<std::size_t>(M) + static_cast<std::size_t>(col)];
        };
        for (int j = 1; j <= M; ++j) {
            unidad[static_cast<std::size_t>(j)] = 1;
            Evaluar(unidad, F, columna);
            unidad[static_cast<std::size_t>(j)] = 0;
            for (int i = 1; i <= M; ++i)
                g(i - 1, j - 1) = (i == j ? 1.0 : 0.0) - (columna[static_cast<std::size_t>(i)] - c[static_cast<std::size_t>(i)]);
        }
        std::vector<double> b(c.begin() + 1, c.begin() + 1 + M);
        double escala = 0;
        for (double x : G) escala = std::max(escala, std::abs(x));
        if (!std::isfinite(escala)) return Falla(mj::JanbuSistemaSingular);
        for (int k = 0; k < M; ++k) {
            int pivote = k;
            for (int i = k + 1; i < M; ++i)
                if (std::abs(g(i, k)) > std::abs(g(pivote, k))) pivote = i;
            if (!(std::abs(g(pivote, k)) > 1e-12 * escala)) return Falla(mj::JanbuSistemaSingular);
            if (pivote != k) {
                for (int j = k; j < M; ++j) std::swap(g(k, j), g(pivote, j));
                std::swap(b[static_cast<std::size_t>(k)], b[static_cast<std::size_t>(pivote)]);
            }
            for (int i = k + 1; i < M; ++i) {
                const double f = g(i, k) / g(k, k);
                if (f == 0) continue;
                for (int j = k; j < M; ++j) g(i, j) -= f * g(k, j);
                b[static_cast<std::size_t>(i)] -= f * b[static_cast<std::size_t>(k)];
            }
        }
        for (int i = M - 1; i >= 0; --i) {
            double x = b[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < M; ++j) x -= g(i, j) * T_[static_cast<std::size_t>(j + 1)];
            T_[static_cast<std::size_t>(i + 1)] = x / g(i, i);
            if (!std::isfinite(T_[static_cast<std::size_t>(i + 1)])) return Falla(mj::JanbuSistemaSingular);
        }
        return std::nullopt;
    }

    Fin Pasada() {
        const double F = r_.historial.back();
        for (int p = 1; p <= N_; ++p) n_[static_cast<std::size_t>(p)] = Factorn(p, F);
        // The line of thrust between the heights at the two boundaries of the next slice.
        inclinación_.assign(static_cast<std::size_t>(N_) + 1, 0.0);
        for (int p = 1; p <= N_ - 1; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            const DovelaCálculo& siguiente = D(p + 1);
            inclinación_[i] = std::atan((siguiente.tanα * siguiente.dx + ht_[i] - ht_[i + 1]) / siguiente.dx);
        }
        if (auto fin = FuerzasDeCorte(F)) return fin;
        std::vector<double> lado;
        Evaluar(T_, F, lado);  // dT, A, B, dE and E of the solved forces
        double sumaA = 0, sumaB = 0;
        for (int p = 1; p <= N_; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            sumaA += A_[i] / n_[i];
            sumaB += B_[i];
        }
        return Agregar(sumaA, sumaB);
    }

    Fin Resultados() {
        const double F = r_.Factor();
        r_.esfuerzos = EsfuerzosBases(N_);
        r_.principales = PrincipalesBases(N_);
        for (int p = 1; p <= N_; ++p) {
            const std::size_t i = static_cast<std::size_t>(p);
            const DovelaCálculo& d = D(p);
            // A base so steep that n vanishes has no normal force that balances it.
            if (!(Factorn(p, F) > 0) || !(n_[i] > 0)) return Falla(mj::JanbuBaseEmpinada(d.real));
            const double V = d.V0 + dT_[i];
            const double tau = d.cos2α * A_[i] / (F * n_[i] * d.dx);
            const double sigma = V / d.dx - d.tanα * tau;
            const double efectivo = sigma - d.u;
            const std::size_t j = static_cast<std::size_t>(d.real);
            r_.esfuerzos.Poner(j, tau, sigma, efectivo);
            if (e_.material == MaterialJanbu::Roca) {
                const EsfuerzosPrincipales e = CírculoDeMohr(efectivo, F * tau, d.tanφ);
                r_.principales.Poner(j, e.mayor, e.menor);
            }
        }
        r_.alturas = EnOrdenReal(ht_);
        return std::nullopt;
    }

    const TablaDovelas& t_;
    const EntradaJanbu& e_;
    Interacción& ui_;
    ResultadoJanbu& r_;
    const int N_;
    std::vector<DovelaCálculo> d_;
    std::vector<double> n_, ht_, inclinación_;  // index p = 1..N in the order of calculation
    std::vector<double> T_, dT_, A_, B_, dE_, E_;
};

}  // namespace

EsfuerzosPrincipales CírculoDeMohr(double efectivo, double resistencia, double tanφ) {
    const double centro = efectivo + resistencia * tanφ, radio = resistencia / std::cos(std::atan(tanφ));
    return {centro + radio, centro - radio};
}

Fin CálculoJanbu(const TablaDovelas& t, const EntradaJanbu& e, Interacción& ui, ResultadoJanbu& r) {
    r = ResultadoJanbu{};
    return Janbu(t, e, ui, r).Ejecutar();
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
            ui.Mensaje(mj::RocaDatoInválido(j), mj::TítuloJanbu);
            return Desenlace::Rechazado;
        }
        if (!(mi > 0)) {
            ui.Mensaje(mj::RocaMiNoPositivo(j), mj::TítuloJanbu);
            return Desenlace::Rechazado;
        }
        c[static_cast<std::size_t>(j)] = σc * 0.013 * std::exp(0.026 * gsi);
        φ[static_cast<std::size_t>(j)] = 0.424 * gsi - 0.0016 * gsi * gsi + 16 * std::log(mi);
        const double fj = φ[static_cast<std::size_t>(j)];
        if (!std::isfinite(c[static_cast<std::size_t>(j)]) || !(fj >= 0 && fj < 90)) {
            ui.Mensaje(mj::RocaFricciónFueraDeRango(j, fj), mj::TítuloJanbu);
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
    const int k = static_cast<int>(r.historial.size()) - 1;
    m.FactorDeSeguridad.ReDim(MáximaEntradaJanbu);
    for (int e = 1; e <= k; ++e) m.FactorDeSeguridad(e) = r.historial[static_cast<std::size_t>(e)];
    m.NúmeroDeIteración = static_cast<Entero>(k);
    f.FactorSeguridadActual = r.Factor();

    EscribirEsfuerzos(m, r.esfuerzos);
    if (material == MaterialJanbu::Roca) EscribirPrincipales(m, r.principales);
    m.AlturaAplicaciónEmpuje.ReDim(N);
    for (int i = 1; i <= N; ++i) m.AlturaAplicaciónEmpuje(i) = r.alturas[static_cast<std::size_t>(i - 1)];
    m.AlturasEmpujeDadas = Verdadero;
    m.InclinaciónEmpuje.Borrar();
    m.EsLaSolución = ABandera(r.respuesta == RespuestaIteración::EsLaSolución);
    m.SalirDelCálculo = Falso;
}

// The Janbu run on the prepared slices, from the slice table to the results in the project.
Fin CálculoJanbuEnProyecto(Module1& m, EstadoDovelas& f, Interacción& ui, MaterialJanbu material) {
    const std::optional<TablaDovelas> t = TablaParaMétodo(m, f, ui, LecturaDovelas::Janbu);
    if (!t) return Desenlace::Fallido;
    EntradaJanbu e;
    e.material = material;
    e.sueloRoca = m.SueloRoca;
    e.sigmaUsuarioAceptado = m.SigmaUsuarioAceptado != Falso;
    // Kept heights are offered only when there is one for every slice now cut.
    const int N = t->Dovelas();
    if (m.CálculoRealizado != Falso && m.AlturasEmpujeDadas != Falso && m.AlturaAplicaciónEmpuje.Dimensionado() &&
        m.AlturaAplicaciónEmpuje.UBound() == N) {
        std::vector<double> h;
        for (int i = 1; i <= N; ++i) h.push_back(m.AlturaAplicaciónEmpuje(i));
        e.alturasGuardadas = std::move(h);
    }
    ResultadoJanbu r;
    const Fin fin = CálculoJanbu(*t, e, ui, r);
    if (fin) return fin;
    EscribirJanbu(m, f, r, material);
    return std::nullopt;
}

}  // namespace pendix
