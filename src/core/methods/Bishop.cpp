#include "methods/Bishop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "methods/Mensajes.h"
#include "slices/BorradorDovelas.h"
#include "slices/GeometriaFalla.h"
#include "slices/Preparacion.h"

namespace pendix {

namespace {

// The pass with the per-slice terms kept in T, whose storage a radius search reuses.
Fin PasadaBishop(const TablaDovelas& t, Interacción& ui, ResultadoDovelas& r, std::vector<TérminoBishop>& T) {
    if (!(t.fsInicial > 0) || !std::isfinite(t.fsInicial)) {
        ui.Mensaje(mensajes::métodos::FSInicialNoPositivo);
        return Desenlace::Fallido;
    }
    const int n = t.Dovelas();
    const double sentido = t.sentido;
    if (auto fin = CalcularÁngulosBase(t, ui, r.ángulo)) return fin;
    r.normal.assign(r.ángulo.size(), 0.0);

    const bool círculo = t.superficie == Superficie::Círculo;
    const double R = t.radio;
    const double xr = t.xReferencia, yr = t.yReferencia;
    const double kv = t.kv, kh = t.kh;
    const bool cargas = t.HayCargasExternas();
    bool preguntadoEsfuerzo = false, preguntadoCondiciones = false;

    // Everything but the normal force is independent of F: computed once per surface, so that
    // a pass costs a few operations a slice. The order of the operations is the pass's own, so
    // the numbers are the same to the bit.
    using Término = TérminoBishop;
    if (T.capacity() < static_cast<std::size_t>(n) + 1) T.reserve(static_cast<std::size_t>(ConHolgura(n + 1)));
    T.resize(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const Dovela& v = t(i);
        Término& e = T[static_cast<std::size_t>(i)];
        const auto [sa, ca, ta] = TrigonometríaDeLaBase(t, i);
        const double dx = v.ancho, xo = v.xo, yo = v.yo, yt = v.yt, u = v.u, c = v.c, tf = v.tanφ;
        const double W = v.PesoPorAncho() * dx;
        double N0 = (1 + kv) * W;
        for (const CargaUniforme& q : t.uniformes)
            if (t.CargaUniformeEn(q, i)) N0 += q.qy * dx;
        for (const CargaPuntual& p : t.puntuales) N0 += t.FracciónCargaPuntual(i, p.x) * p.py;
        e.ca = ca;
        e.sa = sa;
        e.tf = tf;
        e.satf = sa * tf;
        e.N0 = N0;
        e.cu = (tf * u - c) * (ta * dx);
        e.uBase = u * dx / ca;
        e.cBase = c * dx / ca;
        if (círculo) {
            const double h = (v.yFreático <= yt || t.desembalseRápido) ? yt - yo : v.yFreático - yo;
            e.motor = (2 * R * ca - h) * (kh * 0.5 * W) + (1 + kv) * W * R * sa;
            e.coefN = 0;
        } else {
            const double brazo = sentido * (xo - xr);
            e.brazoR = brazo;
            e.motor = brazo * ((1 + kv) * W) - (yt + yo - 2 * yr) * (kh * 0.5 * W);
            e.coefN = (yo - yr) * sa + brazo * ca;
        }
        e.cargas = cargas ? MomentoCargasExternas(t, xr, yr, i) : 0;
    }

    // A pass's normal force for slice i, (N0 + cu/F) / mα with mα = cos α + sin α tan φ / F,
    // both sides multiplied by F: one division a slice, where three made the pass wait on the
    // divider. F is positive throughout. The same operations whichever loop below runs them.
    auto normal = [&](const Término& e, double F, double& mAlfaF) {
        mAlfaF = e.ca * F + e.satf;
        return (e.N0 * F + e.cu) / mAlfaF;
    };
    // The two questions read the normal force and mα as the iteration states them, which can
    // differ from the ones above in the last bits. The loop without calls flags any slice
    // within this margin of either limit, so that the pass run again slice by slice decides
    // on the stated values.
    constexpr double Margen = 1e-9;
    auto sumar = [&](int i, const Término& e, double N, double& sumaR, double& sumaM) {
        const double S = (N - e.uBase) * e.tf + e.cBase;
        double motor;
        if (círculo) {
            sumaR += S;
            motor = e.motor;
        } else {
            sumaR += S * e.sa * e.brazoR - S * e.ca * (t(i).yo - yr);
            motor = e.motor - e.coefN * N;
        }
        // Load moments come in real coordinates; a mirrored section turns their sign.
        double momentoDovela = sentido * motor;
        if (cargas) momentoDovela += e.cargas;
        sumaM += sentido * momentoDovela;
    };

    double F = t.fsInicial;
    for (int pasada = 1; pasada <= MáximoPasadasBishop; ++pasada) {
        // A loop without a call in it, so that the sums stay in registers: it only notes whether
        // some slice needs a message or a question. Those are rare, and then the pass is run
        // again slice by slice with them in order; it gives the same sums.
        double sumaR = 0, sumaM = 0;
        bool aviso = false;
        {
            // Sums of their own: the ones outside live in memory across the calls below.
            double R0 = 0, M0 = 0;
            const bool esfuerzo = !preguntadoEsfuerzo, condiciones = !preguntadoCondiciones;
            for (int i = 1; i <= n; ++i) {
                const Término& e = T[static_cast<std::size_t>(i)];
                double mAlfaF;
                const double N = normal(e, F, mAlfaF);
                r.normal[static_cast<std::size_t>(i)] = N;
                const bool esfuerzoCerca = N - e.uBase <= Margen * (std::abs(N) + std::abs(e.uBase));
                const bool mAlfaCerca =
                    mAlfaF - 0.2 * F <= Margen * (std::abs(e.ca * F) + std::abs(e.satf) + 0.2 * F);
                aviso |= (!std::isfinite(N)) | (esfuerzo & esfuerzoCerca) | (condiciones & mAlfaCerca);
                sumar(i, e, N, R0, M0);
            }
            sumaR = R0;
            sumaM = M0;
        }
        if (aviso) {
            sumaR = sumaM = 0;
            for (int i = 1; i <= n; ++i) {
                const Término& e = T[static_cast<std::size_t>(i)];
                double mAlfaF;
                const double N = normal(e, F, mAlfaF);
                if (!std::isfinite(N)) {
                    ui.Mensaje(mensajes::métodos::FuerzaNormalIndefinida(i));
                    return Desenlace::Fallido;
                }
                const double mAlfa = e.ca + e.satf / F;
                double enunciada = e.N0;
                enunciada += e.cu / F;
                enunciada /= mAlfa;
                if (!preguntadoEsfuerzo && enunciada - e.uBase <= 0) {
                    if (!ui.Pregunta(mensajes::métodos::PreguntaEsfuerzoEfectivo)) return Desenlace::Abandonado;
                    preguntadoEsfuerzo = true;
                }
                if (!preguntadoCondiciones && mAlfa <= 0.2) {
                    if (!ui.Pregunta(mensajes::métodos::PreguntaCondicionesDovela)) return Desenlace::Abandonado;
                    preguntadoCondiciones = true;
                }
                sumar(i, e, N, sumaR, sumaM);
            }
        }
        double nuevo = 0;
        if (auto fin = FactorDeLasSumas(sumaR, sumaM, círculo, R, "Bishop", ui, nuevo)) return fin;
        // Relative as well: from a small start the absolute test alone stops far from the answer.
        if (std::abs(nuevo - F) < 0.001 && std::abs(nuevo - F) < 0.001 * std::abs(nuevo)) {
            r.factor = nuevo;
            return std::nullopt;
        }
        F = nuevo;
    }
    ui.Mensaje(mensajes::métodos::BishopSinConvergencia);
    return Desenlace::Fallido;
}

}  // namespace

Fin IteraciónBishop(const Module1& m, EstadoDovelas& d, Interacción& ui, TablaDovelas& tabla, ResultadoDovelas& r) {
    if (!TablaParaMétodo(m, d, ui, LecturaDovelas::Bishop, tabla)) return Desenlace::Fallido;
    return PasadaBishop(tabla, ui, r, (*d.borrador).términosBishop);
}

Fin EvaluarRadioConCadena(Module1& m, EstadoDovelas& f, Interacción& cadena, Interacción& ui, TablaDovelas& tabla,
                          ResultadoDovelas& r) {
    if (!EjecutarCadenaPreparación(m, f, cadena, CortePara::CírculoDePrueba)) return Desenlace::Rechazado;
    m.RadioCírculoFalla = f.RadioArco;
    return IteraciónBishop(m, f, ui, tabla, r);
}

CentroDePrueba CentroRadioDePrueba(const EstadoDovelas& f, double radio) {
    const double x1 = f.AbscisaMáximaFalla, xN = f.AbscisaMínimaFalla;
    const double y1 = f.OrdenadaPrimerPuntoFalla, yN = f.OrdenadaÚltimoPuntoFalla;
    const double cuerda = std::hypot(x1 - xN, y1 - yN);
    CentroDePrueba c;
    if (!(radio >= cuerda / 2) || !(x1 > xN)) return c;
    // From the lower-abscissa end, the centre lies at the radius, turned from the vertical by
    // the half-angle of the chord less the chord's inclination.
    const double a = std::atan((y1 - yN) / (x1 - xN));
    const double g = std::asin(std::min(1.0, cuerda / (2 * radio)));
    const double theta = g - a;
    c.hayCírculo = true;
    c.x = radio * std::sin(theta) + xN;
    c.y = radio * std::cos(theta) + yN;
    return c;
}

namespace {

struct EntradaRadio {
    double radio = 0, x = 0, y = 0, fs = 0;
};

}  // namespace

Fin BuscarRadioCrítico(Module1& m, EstadoDovelas& f, Interacción& ui, Interacción& cadena, const EvaluarRadio& evaluar,
                       TablaDovelas& tabla, ResultadoBishop& r) {
    if (!(f.AbscisaMáximaFalla > f.AbscisaMínimaFalla)) {
        ui.Mensaje(mensajes::métodos::BúsquedaCuerdaVertical);
        return Desenlace::Fallido;
    }
    // A centre must not lie below either end of the surface: for a section that rises to the
    // left the upper end is the last point, and the mirror image must search alike.
    const double yExtremoAlto = std::max(f.OrdenadaPrimerPuntoFalla, f.OrdenadaÚltimoPuntoFalla);

    r.buscó = true;
    // Each trial circle adds one entry to the history: room for all of them now, not one
    // growth in the middle of the search.
    r.historial.reserve(r.historial.size() + 2 * MáximoRadiosPorSentido + 4);
    auto evaluarPrueba = [&]() -> Fin {
        if (auto fin = evaluar(m, f, cadena, ui, tabla, r.pasada)) return fin;
        r.historial.push_back(r.pasada.factor);
        return std::nullopt;
    };
    std::array<EntradaRadio, MáximoRadiosPorSentido + 1> registro{};
    int n = 0;
    int sentido = +1;
    bool girado = false, terminado = false;
    const double R0 = f.RadioArco;
    std::optional<EntradaRadio> mejorArriba, mejorAbajo;

    for (;;) {
        ++n;
        // The radius evaluated last and its factor of safety.
        registro[static_cast<std::size_t>(n)] = {f.RadioArco, m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo,
                                                 r.pasada.factor};
        double paso = sentido;
        const bool dejóDeBajar = n > 1 && registro[static_cast<std::size_t>(n)].fs >= registro[static_cast<std::size_t>(n - 1)].fs;
        const bool lleno = !dejóDeBajar && n == MáximoRadiosPorSentido;
        if (lleno) ui.Mensaje(mensajes::métodos::BúsquedaLímite);
        if (dejóDeBajar || lleno) {
            const EntradaRadio mejor = registro[static_cast<std::size_t>(dejóDeBajar ? n - 1 : n)];
            if (sentido > 0) {
                f.RadioArco = R0;
                mejorArriba = mejor;
                girado = true;
                paso = -1;
                n = 0;
            } else {
                mejorAbajo = mejor;
                terminado = true;
            }
        }
        if (girado) sentido = -1;
        f.RadioArco += paso;
        m.RadioCírculoFalla = f.RadioArco;

        bool evaluable = true;
        if (sentido > 0) {
            CentroDePrueba c = CentroRadioDePrueba(f, f.RadioArco);
            for (int aumentos = 0; !c.hayCírculo || c.y < yExtremoAlto; ++aumentos) {
                if (aumentos == MáximoAumentosRadio) {
                    ui.Mensaje(mensajes::métodos::BúsquedaSinCentro);
                    return Desenlace::Fallido;
                }
                f.RadioArco += 1;
                m.RadioCírculoFalla = f.RadioArco;
                c = CentroRadioDePrueba(f, f.RadioArco);
            }
            m.AbscisaCentroCírculo = c.x;
            m.OrdenadaCentroCírculo = c.y;
        } else {
            const CentroDePrueba c = CentroRadioDePrueba(f, f.RadioArco);
            if (c.hayCírculo) {
                m.AbscisaCentroCírculo = c.x;
                m.OrdenadaCentroCírculo = c.y;
            }
            // A circle whose centre lies below an end of the surface is not a failure surface
            // of this slope: it ends the downward search and is not evaluated.
            if (!c.hayCírculo || c.y < yExtremoAlto) {
                evaluable = false;
                if (!terminado) {
                    if (n >= 1) mejorAbajo = registro[static_cast<std::size_t>(n)];
                    terminado = true;
                }
            }
        }
        if (evaluable)
            if (auto fin = evaluarPrueba()) return fin;
        if (terminado) break;
    }

    const EntradaRadio elegido = (!mejorAbajo || mejorArriba->fs <= mejorAbajo->fs) ? *mejorArriba : *mejorAbajo;
    // The chosen circle is the project's from now on: it is evaluated on the centre every later
    // preparation places for its radius, and the project opened from its file, to the last digit.
    PonerCírculo(m, f, CírculoBishop{elegido.radio, elegido.x, elegido.y});
    r.círculo = CírculoBishop{elegido.radio, m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo};
    return evaluarPrueba();
}

ResultadoBishop CálculoBishop(Module1& m, EstadoDovelas& f, TablaDovelas& tabla, Interacción& ui,
                              Interacción& cadena, const EvaluarRadio& evaluar) {
    ResultadoBishop r;
    // The pass's arrays serve every circle of a radius search: room for a few more slices.
    for (std::vector<double>* v : {&r.pasada.ángulo, &r.pasada.normal})
        v->reserve(static_cast<std::size_t>(ConHolgura(tabla.Dovelas() + 1)));
    // Only a single circle has a radius to vary. Instantaneous parameters belong to the slices
    // whose stresses gave them (or that the user gave them to): a trial circle has other slices,
    // and would take the strata's strength instead, so they are computed on their own circle.
    const bool varía = m.VaríaElRadio && TipoDeSuperficie(m) == Superficie::Círculo;
    const bool buscar = varía && !m.ParámetrosInstantáneos;
    if (varía && !buscar)
        ui.Mensaje(mensajes::métodos::SinBúsquedaConInstantáneos, mensajes::métodos::TítuloSinBúsqueda);
    if ((r.fin = PasadaBishop(tabla, ui, r.pasada, (*f.borrador).términosBishop))) return r;
    r.historial = {0.0, r.pasada.factor};
    if (buscar)
        if ((r.fin = BuscarRadioCrítico(m, f, ui, cadena, evaluar, tabla, r))) return r;
    r.esfuerzos = EsfuerzosEnLasBases(tabla, r.pasada);
    return r;
}

void PonerCírculo(Module1& m, EstadoDovelas& f, const CírculoBishop& c) {
    f.RadioArco = c.radio;
    m.RadioCírculoFalla = c.radio;
    m.AbscisaCentroCírculo = c.x;
    m.OrdenadaCentroCírculo = c.y;
    if (m.OrdenadaCentroReferencia != 0) {
        m.AbscisaCentroReferencia = c.x;
        m.OrdenadaCentroReferencia = c.y;
    } else if (const std::optional<PuntoPlano> centro = CentroDelRadio(m, c.radio)) {
        // Without a stored centre the next preparation, and the project opened from its file,
        // place the circle's from its radius: the centre kept is that one, to the last digit.
        m.AbscisaCentroCírculo = centro->x;
        m.OrdenadaCentroCírculo = centro->y;
    }
}

void EscribirBishop(Module1& m, EstadoDovelas& f, const ResultadoBishop& r) {
    EscribirPasada(f, r.pasada);
    const int n = static_cast<int>(r.historial.size()) - 1;
    m.FactorDeSeguridad.ReDimPreserve(n);
    for (int e = 1; e <= n; ++e) m.FactorDeSeguridad(e) = r.historial[static_cast<std::size_t>(e)];
    m.NúmeroDeIteración = static_cast<Entero>(n);
    EscribirEsfuerzos(m, r.esfuerzos);
    if (r.círculo) PonerCírculo(m, f, *r.círculo);
    if (m.NúmeroUniones > 1 && m.DefiniciónDeParámetrosInstantáneos > 1) {
        m.AbscisaCentroCírculo = m.AbscisaCentroReferencia;
        m.OrdenadaCentroCírculo = m.OrdenadaCentroReferencia;
    }
}

}  // namespace pendix
