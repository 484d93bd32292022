/*
 * Reads and writes the per-slice cohesion, friction angle and pore pressure held in Module1.
 * ResumirParámetrosDovelas turns the arrays into optional rows and never fails on short arrays.
 * EscribirParámetrosDovelas grows the arrays so they can take the accepted rows, then writes them
 * one slice at a time.
 */
#include "slices/ParametrosDovelas.h"

#include <cmath>
#include <optional>

namespace pendix {

namespace {

// Empty when the array was never sized or ends before i, so a short array gives an empty value
// instead of a read past its end.
std::optional<double> Valor(const Arreglo<double>& a, int i) {
    if (!a.Dimensionado() || a.UBound() < i) return std::nullopt;
    return a(i);
}

// Only grows the array, keeping its contents, and never shrinks one that is already longer.
void Alcanzar(Arreglo<double>& a, int n) {
    if (!a.Dimensionado() || a.UBound() < n) a.ReDimPreserve(n);
}

}  // namespace

ResumenParámetrosDovelas ResumirParámetrosDovelas(const Module1& m) {
    ResumenParámetrosDovelas r;
    r.opción = m.DefiniciónDeParámetrosInstantáneos;
    // With NúmeroLíneasDovelas of 0 or 1 the loop does not run and the rows stay empty.
    for (int i = 1; i <= m.NúmeroLíneasDovelas - 1; ++i)
        r.filas.push_back({Valor(m.CohesiónDovela, i), Valor(m.FricciónDovela, i), Valor(m.PresiónPorosDovela, i)});
    return r;
}

void EscribirParámetrosDovelas(Module1& m, const std::vector<ParámetrosDovela>& valores) {
    const int n = static_cast<int>(valores.size());
    if (n < 1) return;
    // Decided before Alcanzar grows the arrays; afterwards the newly added elements would pass the
    // bound check as held tangents.
    const bool teníaTangentes = m.TangenteFricciónDovela.Dimensionado() && m.TangenteFricciónDovela.UBound() >= n &&
                                m.FricciónDovela.Dimensionado() && m.FricciónDovela.UBound() >= n;
    for (Arreglo<double>* a : {&m.CohesiónDovela, &m.FricciónDovela, &m.TangenteFricciónDovela, &m.PresiónPorosDovela})
        Alcanzar(*a, n);
    const double pi = 4 * std::atan(1.0);
    for (int i = 1; i <= n; ++i) {
        const ParámetrosDovela& p = valores[static_cast<std::size_t>(i - 1)];
        // A row missing any of its three values leaves every array of that slice as it was.
        if (!p.c || !p.φ || !p.u) continue;
        // A friction angle left as it was keeps its tangent, which an estimation may have
        // set as the mean of two lines' slopes.
        const bool otraFricción = !teníaTangentes || m.FricciónDovela(i) != *p.φ;
        m.CohesiónDovela(i) = *p.c;
        m.FricciónDovela(i) = *p.φ;
        m.PresiónPorosDovela(i) = *p.u;
        // Degrees are converted to radians, for example 30° becomes about 0.577.
        if (otraFricción) m.TangenteFricciónDovela(i) = std::tan(pi * *p.φ / 180);
    }
}

}  // namespace pendix
