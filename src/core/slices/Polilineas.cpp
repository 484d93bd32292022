#include "slices/Polilineas.h"

#include <algorithm>

#include "slices/Mensajes.h"

namespace pendix {

namespace {

// The first point 2..n whose abscissa x(i) exceeds that of the point before it; 0 when none.
template <class Abscisa>
int PuntoQueRetrocede(int n, Abscisa x) {
    for (int i = 2; i <= n; ++i)
        if (x(i) > x(i - 1)) return i;
    return 0;
}

// How many of the elements 1..n the array holds.
template <class T>
int Legibles(const Arreglo<T>& a, int n) {
    return a.Dimensionado() ? std::min(n, a.UBound()) : 0;
}

int PuntoQueRetrocede(const Arreglo<double>& x, int n) {
    return PuntoQueRetrocede(Legibles(x, n), [&x](int i) { return x(i); });
}

}  // namespace

std::optional<std::string> PolilíneaQueRetrocede(const Module1& m) {
    namespace t = mensajes::datos;
    if (const int i = PuntoQueRetrocede(m.XTalud, m.NúmeroPuntosTalud)) return t::TaludRetrocede(i);
    if (const int i = PuntoQueRetrocede(m.XFalla, m.NúmeroPuntosFalla)) return t::FallaRetrocede(i);
    if (const int i = PuntoQueRetrocede(m.XFreático, m.NúmeroPuntosFreático)) return t::FreáticoRetrocede(i);
    if (!m.XEstrato.Dimensionado()) return std::nullopt;
    const int estratos = std::min(Legibles(m.NúmeroPuntosEstrato, m.NúmeroEstratos), m.XEstrato.UBound(1));
    for (int k = 1; k <= estratos; ++k) {
        const int n = std::min<int>(m.NúmeroPuntosEstrato(k), m.XEstrato.UBound(2));
        if (const int i = PuntoQueRetrocede(n, [&m, k](int p) { return m.XEstrato(k, p); }))
            return t::ContornoRetrocede(k, i);
    }
    return std::nullopt;
}

}  // namespace pendix
