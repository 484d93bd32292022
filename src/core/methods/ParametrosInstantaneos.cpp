#include "methods/ParametrosInstantaneos.h"

#include <cmath>
#include <optional>
#include <vector>

#include "methods/CalculoDovelas.h"
#include "methods/MarcoCalculo.h"
#include "methods/Mensajes.h"
#include "slices/Mensajes.h"
#include "slices/ParametrosDovelas.h"

namespace pendix {

namespace msj = mensajes::métodos;

namespace {

bool Alcanza(const Arreglo<double>& a, int n) { return a.Dimensionado() && a.UBound() >= n; }

// A strength line τ = C + T·σ′.
struct Línea {
    double T = 0, C = 0;
};

std::optional<Línea> Finita(Línea l) {
    if (!std::isfinite(l.T) || !std::isfinite(l.C)) return std::nullopt;
    return l;
}

// The line through two slices' points, its slope taken positive; none when both points have
// the same effective stress.
std::optional<Línea> LíneaEntre(double τa, double σa, double τb, double σb) {
    if (σa == σb) return std::nullopt;
    const double T = std::abs((τb - τa) / (σb - σa));
    return Finita({T, τb - T * σb});
}

// The least-squares line through slices i0..i1; none when all their effective stresses are
// equal.
std::optional<Línea> Ajuste(const Arreglo<double>& τ, const Arreglo<double>& σ, int i0, int i1) {
    bool distintos = false;
    for (int i = i0 + 1; i <= i1; ++i) distintos = distintos || σ(i) != σ(i0);
    if (!distintos) return std::nullopt;
    const double n = i1 - i0 + 1;
    double sτ = 0, sσ = 0, sτσ = 0, sσ2 = 0;
    for (int i = i0; i <= i1; ++i) {
        sτ += τ(i);
        sσ += σ(i);
        sτσ += τ(i) * σ(i);
        sσ2 += σ(i) * σ(i);
    }
    const double T = (sτσ - sσ * sτ / n) / (sσ2 - sσ * sσ / n);
    return Finita({T, sτ / n - sσ * T / n});
}

// The values a slice takes: its cohesion, friction tangent and friction angle in degrees.
struct Parámetros {
    double c = 0, tanφ = 0, φ = 0;
};

Parámetros DeLínea(const Línea& l, double pi) { return {l.C, l.T, std::atan(l.T) * 180 / pi}; }

// What a line through the previous stresses gives a slice must be a strength the calculation
// takes. A strength that falls with the stress, or a stratum of φ = 0 or c = 0 whose points
// the line misses by round-off, gives a negative slope or intercept: the slope is taken
// positive, as the line through two slices' points takes it, and the intercept 0, as the
// tangent on the Hoek-Brown envelope takes it. A zero keeps its sign, so that nothing changes
// where the calculation took the values already.
Parámetros Admisibles(Parámetros p, double pi) {
    if (p.tanφ < 0) p = DeLínea({-p.tanφ, p.c}, pi);
    if (p.c < 0) p.c = 0;
    return p;
}

// A slice without a line of its own keeps its cohesion and tangent, with the angle of that
// tangent.
Parámetros Propios(const Module1& m, int i, double pi) {
    return {m.CohesiónDovela(i), m.TangenteFricciónDovela(i), std::atan(m.TangenteFricciónDovela(i)) * 180 / pi};
}

// Option 2 with one stratum: every slice takes the line through its point and each
// neighbour's, the mean of the two in the middle.
std::vector<Parámetros> EntrePuntosUnEstrato(const Module1& m, const DeLaCorrida& anterior, int N, double pi) {
    const Arreglo<double>& τ = anterior.ResistenciaCorteAnteriorDovela;
    const Arreglo<double>& σ = anterior.EsfuerzoEfectivoAnteriorDovela;
    std::vector<Parámetros> p(static_cast<std::size_t>(N) + 1);
    if (N == 1) return p;  // no pair: c = 0, φ = 0
    std::vector<std::optional<Línea>> par(static_cast<std::size_t>(N));
    for (int i = 1; i <= N - 1; ++i) par[static_cast<std::size_t>(i)] = LíneaEntre(τ(i), σ(i), τ(i + 1), σ(i + 1));
    for (int i = 1; i <= N; ++i) {
        const std::optional<Línea>* izquierda = i > 1 ? &par[static_cast<std::size_t>(i - 1)] : nullptr;
        const std::optional<Línea>* derecha = i < N ? &par[static_cast<std::size_t>(i)] : nullptr;
        // A pair without a line leaves both its slices with their own values.
        if ((izquierda && !*izquierda) || (derecha && !*derecha)) {
            p[static_cast<std::size_t>(i)] = Propios(m, i, pi);
        } else if (izquierda && derecha) {
            const Línea a = **izquierda, b = **derecha;
            p[static_cast<std::size_t>(i)] = Admisibles(
                {(a.C + b.C) / 2, (a.T + b.T) / 2, ((std::atan(a.T) + std::atan(b.T)) / 2) * 180 / pi}, pi);
        } else {
            p[static_cast<std::size_t>(i)] = Admisibles(DeLínea(izquierda ? **izquierda : **derecha, pi), pi);
        }
    }
    return p;
}

// Option 2 with several strata: each run of consecutive slices with the same base parameters
// ((c, φ) for soil, (m, s) for rock) takes the least-squares line through its points; a
// slice alone in its run keeps its own values.
std::vector<Parámetros> EntrePuntosPorEstratos(const Module1& m, const DeLaCorrida& anterior, int N, double pi) {
    const bool roca = m.SueloRoca == "R";
    auto igual = [&](int i, int j) {
        if (roca) return m.Parámetro_mDovela(i) == m.Parámetro_mDovela(j) && m.Parámetro_sDovela(i) == m.Parámetro_sDovela(j);
        return m.CohesiónDovela(i) == m.CohesiónDovela(j) && m.FricciónDovela(i) == m.FricciónDovela(j);
    };
    std::vector<Parámetros> p(static_cast<std::size_t>(N) + 1);
    for (int i0 = 1; i0 <= N;) {
        int i1 = i0;
        while (i1 < N && igual(i1 + 1, i0)) ++i1;
        const std::optional<Línea> l =
            i1 > i0 ? Ajuste(anterior.ResistenciaCorteAnteriorDovela, anterior.EsfuerzoEfectivoAnteriorDovela, i0, i1)
                    : std::nullopt;
        for (int i = i0; i <= i1; ++i)
            p[static_cast<std::size_t>(i)] = l ? Admisibles(DeLínea(*l, pi), pi) : Propios(m, i, pi);
        i0 = i1 + 1;
    }
    return p;
}

// The principal stresses of each slice in the last rock calculation: the project's results when
// they hold them, otherwise those a later calculation's results took the place of, when they
// belong to N slices.
struct Principales {
    const Arreglo<double>& mayor;
    const Arreglo<double>& menor;
};
Principales PrincipalesDeLaÚltimaRoca(const Module1& m, const EstadoDovelas& f, int N) {
    if (const PrincipalesDeRoca* g = PrincipalesApartados(m, f, N)) return {g->mayor, g->menor};
    return {m.EsfuerzoPrincipalMayor, m.EsfuerzoPrincipalMenor};
}

// Option 1 with rock: the tangent to each slice's Hoek-Brown envelope at its principal
// stresses, through the slice's point.
std::optional<std::vector<Parámetros>> EnLaEnvolvente(const Module1& m, const DeLaCorrida& anterior,
                                                      const Principales& σ, int N, double pi, Interacción& ui) {
    std::vector<Parámetros> p(static_cast<std::size_t>(N) + 1);
    const bool conExponente = Alcanza(m.Parámetro_aDovela, N);
    for (int i = 1; i <= N; ++i) {
        const double σ1 = σ.mayor(i), σ3 = σ.menor(i);
        if (!(σ1 > σ3)) {
            ui.Mensaje(msj::PrincipalesInvertidos(i));
            return std::nullopt;
        }
        const double a = conExponente ? m.Parámetro_aDovela(i) : 0.5;
        const std::optional<double> k = PendienteHoekBrown(σ1, σ3, m.Parámetro_mDovela(i), m.CompresiónSimpleDovela(i), a);
        const std::optional<double> φ = k ? FricciónDeLaPendiente(*k) : std::nullopt;
        if (!φ) {
            ui.Mensaje(msj::EnvolventeInválida(i));
            return std::nullopt;
        }
        const double tanφ = std::tan(*φ);
        const double c = anterior.ResistenciaCorteAnteriorDovela(i) - tanφ * anterior.EsfuerzoEfectivoAnteriorDovela(i);
        p[static_cast<std::size_t>(i)] = {c < 0 ? 0.0 : c, tanφ, *φ * 180 / pi};
    }
    return p;
}

// The per-slice dialog, for parameters given on screen.
void PorPantalla(Module1& m, Interacción& ui) {
    ui.Mensaje(msj::ParámetrosPorPantalla, msj::TítuloParámetrosPorPantalla);
    if (const auto valores = ui.MostrarCambioParámetros(ResumirParámetrosDovelas(m))) EscribirParámetrosDovelas(m, *valores);
}

}  // namespace

std::optional<double> FricciónDeLaPendiente(double k) {
    if (!std::isfinite(k) || !(k >= 1)) return std::nullopt;
    return std::asin((k - 1) / (k + 1));
}

std::optional<double> PendienteHoekBrown(double σ1, double σ3, double m, double σc, double a) {
    if (!(σ1 > σ3) || !(σc > 0) || !(a > 0)) return std::nullopt;
    const double k = 1 + a * m * std::pow((σ1 - σ3) / σc, (a - 1) / a);
    if (!std::isfinite(k)) return std::nullopt;
    return k;
}

bool EstimaciónParámetrosInstantáneos(Module1& m, const EstadoDovelas& f, const DeLaCorrida& corrida, Interacción& ui) {
    const Entero opción = m.DefiniciónDeParámetrosInstantáneos;
    if (m.ParámetrosInstantáneosDisponibles && corrida.ReutilizarParámetrosInstantáneos && opción != 3) {
        if (opción == 1 || opción == 2) {
            ui.Mensaje(msj::ParámetrosYaObtenidos, msj::TítuloNoHayCálculoDeParámetros);
            m.ParámetrosInstantáneosDisponibles = Falso;
        }
        return true;
    }
    if (opción == 3) {
        PorPantalla(m, ui);
        return true;
    }
    const bool roca = m.SueloRoca == "R";
    if (opción != 2 && !(opción == 1 && roca)) return true;  // soil with option 1: nothing changes

    const int N = m.NúmeroLíneasDovelas - 1;
    if (N < 1) {
        ui.Mensaje(mensajes::dovelas::SinDovelas);
        return false;
    }
    const Arreglo<double>& τ = corrida.ResistenciaCorteAnteriorDovela;
    if (!Alcanza(τ, N) || !Alcanza(corrida.EsfuerzoEfectivoAnteriorDovela, N)) {
        ui.Mensaje(msj::SinResultadosAnteriores(τ.Dimensionado() ? τ.UBound() : 0, N));
        return false;
    }
    const Principales σ = PrincipalesDeLaÚltimaRoca(m, f, N);
    // The stresses of a rock calculation of other slices, or of none, give no envelope here.
    if (opción == 1 && (!Alcanza(σ.mayor, N) || !Alcanza(σ.menor, N) || σ.mayor.UBound() != N)) {
        ui.Mensaje(msj::SinCálculoDeRocas(N), msj::TítuloSinCálculoDeRocas);
        return false;
    }
    std::vector<const Arreglo<double>*> necesarios = {&m.CohesiónDovela, &m.FricciónDovela, &m.TangenteFricciónDovela};
    if (roca) necesarios.insert(necesarios.end(), {&m.Parámetro_mDovela, &m.Parámetro_sDovela});
    if (opción == 1) necesarios.push_back(&m.CompresiónSimpleDovela);
    for (int i = 1; i <= N; ++i)
        for (const Arreglo<double>* a : necesarios)
            if (!Alcanza(*a, i)) {
                ui.Mensaje(mensajes::dovelas::FaltanDatos(i));
                return false;
            }

    const double pi = 4 * std::atan(1.0);
    std::vector<Parámetros> p;
    if (opción == 1) {
        auto envolvente = EnLaEnvolvente(m, corrida, σ, N, pi, ui);
        if (!envolvente) return false;
        p = std::move(*envolvente);
    } else if (m.NúmeroEstratos == 1) {
        p = EntrePuntosUnEstrato(m, corrida, N, pi);
    } else {
        p = EntrePuntosPorEstratos(m, corrida, N, pi);
    }
    for (int i = 1; i <= N; ++i) {
        const Parámetros& v = p[static_cast<std::size_t>(i)];
        m.CohesiónDovela(i) = v.c;
        m.TangenteFricciónDovela(i) = v.tanφ;
        m.FricciónDovela(i) = v.φ;
    }
    return true;
}

}  // namespace pendix
