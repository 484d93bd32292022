#include "slices/Polilineas.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

// Length of the link from a neighbouring point to a point of the step (0 without neighbour).
double Enlace(bool hay, double dx, double dy) { return hay ? std::hypot(dx, dy) : 0.0; }

// Points that share one abscissa form a vertical step. Their order decides which of them the
// ground before and after the step joins, so it is chosen to make the shorter ground line:
// the step then runs straight up or down between its neighbours instead of zigzagging. An
// order that is already monotone and not longer is kept, so the project's slope changes only
// where it was entered the wrong way round. Where the two orders are equally long and the
// entered one is not monotone, the upper point goes first.
void OrdenarEscalones(Arreglo<double>& x, Arreglo<double>& y, int n, std::vector<double>& actual,
                      std::vector<double>& bajando, std::vector<double>& subiendo) {
    int a = 1;
    while (a < n) {
        int b = a;
        while (b < n && x(b + 1) == x(a)) ++b;
        if (b > a) {
            actual.clear();
            for (int p = a; p <= b; ++p) actual.push_back(y(p));
            bajando = actual;
            subiendo = actual;
            std::stable_sort(bajando.begin(), bajando.end(), std::greater<double>());
            std::stable_sort(subiendo.begin(), subiendo.end());
            const bool antes = a > 1, después = b < n;
            auto largo = [&](const std::vector<double>& orden) {
                return Enlace(antes, antes ? x(a - 1) - x(a) : 0, antes ? y(a - 1) - orden.front() : 0) +
                       Enlace(después, después ? x(b) - x(b + 1) : 0, después ? orden.back() - y(b + 1) : 0);
            };
            const double largoBajando = largo(bajando), largoSubiendo = largo(subiendo);
            const std::vector<double>* elegido;
            if (actual == bajando && largoBajando <= largoSubiendo) elegido = &actual;
            else if (actual == subiendo && largoSubiendo <= largoBajando) elegido = &actual;
            else elegido = largoSubiendo < largoBajando ? &subiendo : &bajando;
            for (int p = a; p <= b; ++p) y(p) = (*elegido)[static_cast<std::size_t>(p - a)];
        }
        a = b + 1;
    }
}

}  // namespace

std::optional<std::string> PolilíneaQueRetrocede(const Module1& m) {
    namespace msj = mensajes::datos;
    if (const int i = PuntoQueRetrocede(m.XTalud, m.NúmeroPuntosTalud)) return msj::TaludRetrocede(i);
    if (const int i = PuntoQueRetrocede(m.XFalla, m.NúmeroPuntosFalla)) return msj::FallaRetrocede(i);
    if (const int i = PuntoQueRetrocede(m.XFreático, m.NúmeroPuntosFreático)) return msj::FreáticoRetrocede(i);
    if (!m.XEstrato.Dimensionado()) return std::nullopt;
    const int estratos = std::min(Legibles(m.NúmeroPuntosEstrato, m.NúmeroEstratos), m.XEstrato.UBound(1));
    for (int k = 1; k <= estratos; ++k) {
        const int n = std::min<int>(m.NúmeroPuntosEstrato(k), m.XEstrato.UBound(2));
        if (const int i = PuntoQueRetrocede(n, [&m, k](int p) { return m.XEstrato(k, p); }))
            return msj::ContornoRetrocede(k, i);
    }
    return std::nullopt;
}

void OrdenarEscalonesDelTalud(const Module1& m, TaludOrdenado& talud) {
    talud.x = m.XTalud;
    talud.y = m.YTalud;
    OrdenarEscalones(talud.x, talud.y, m.NúmeroPuntosTalud, talud.escalón, talud.bajando, talud.subiendo);
}

}  // namespace pendix
