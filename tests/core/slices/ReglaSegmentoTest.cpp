#include "slices/ReglaSegmento.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

using namespace pendix;

namespace {

// Points from right to left, as the project keeps its polylines.
void Poner(Arreglo<double>& x, Arreglo<double>& y, const std::vector<std::pair<double, double>>& puntos) {
    const int n = static_cast<int>(puntos.size());
    x.ReDim(n);
    y.ReDim(n);
    for (int k = 1; k <= n; ++k) std::tie(x(k), y(k)) = puntos[static_cast<std::size_t>(k - 1)];
}

// Equal to the bit, so that 0 and -0 differ.
testing::AssertionResult Idéntico(double obtenido, double esperado) {
    if (std::bit_cast<std::uint64_t>(obtenido) == std::bit_cast<std::uint64_t>(esperado)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << obtenido << " en lugar de " << esperado;
}

}  // namespace

// Two polylines whose first segments have the same number but not the same slope: each gets
// its own, whichever was asked first, and so does a segment handed to the other polyline. The
// slopes are rise over run of each segment: 5/10 and 10/10.
TEST(SegmentosPolilínea, CadaPolilíneaTieneSuPropiaPendiente) {
    Arreglo<double> xa{"XTalud"}, ya{"YTalud"}, xb{"XFreático"}, yb{"YFreático"};
    Poner(xa, ya, {{10, 5}, {0, 0}});
    Poner(xb, yb, {{10, 10}, {0, 0}});
    const SegmentosPolilínea<TramoArreglo<const double>> a(std::as_const(xa).Tramo(1, 2), std::as_const(ya).Tramo(1, 2));
    const SegmentosPolilínea<TramoArreglo<const double>> b(std::as_const(xb).Tramo(1, 2), std::as_const(yb).Tramo(1, 2));
    EXPECT_EQ(a.Pendiente(a.begin()), 0.5);
    EXPECT_EQ(b.Pendiente(b.begin()), 1.0);
    EXPECT_EQ(a.Pendiente(b.begin()), 1.0);
    EXPECT_EQ(a.Pendiente(a.begin()), 0.5);
    EXPECT_EQ(a.Ordenada(a.begin(), 4), 2.0);  // 5 + 0.5·(4 − 10)
    EXPECT_EQ(b.Ordenada(b.begin(), 4), 4.0);

    // The boundaries of two strata, rows of one array, are two polylines as well.
    Arreglo2<double> x{"XEstrato"}, y{"YEstrato"};
    x.ReDim(2, 3);
    y.ReDim(2, 3);
    for (int j = 1; j <= 2; ++j) {
        x(j, 1) = 10;
        x(j, 2) = 0;
        x(j, 3) = -10;
    }
    y(1, 1) = 5;  // then 0, 0
    y(2, 1) = 10;
    y(2, 3) = -20;
    using Fila = FilaArreglo2<const double>;
    const SegmentosPolilínea<Fila> estrato1(std::as_const(x).Fila(1, 1, 3), std::as_const(y).Fila(1, 1, 3));
    const SegmentosPolilínea<Fila> estrato2(std::as_const(x).Fila(2, 1, 3), std::as_const(y).Fila(2, 1, 3));
    std::vector<double> pendientes;
    for (auto s = estrato1.begin(), t = estrato2.begin(); s != estrato1.end(); ++s, ++t) {
        pendientes.push_back(estrato1.Pendiente(s));
        pendientes.push_back(estrato2.Pendiente(t));
    }
    EXPECT_EQ(pendientes, (std::vector<double>{0.5, 1.0, 0.0, 2.0}));
}

// Polylines over one array of abscissas and ordinates of their own: a step of one handed to the
// other, and back, gets the slope of that step's own points, and so does a step whose points were
// written since. Each slope is rise over run of the segment from (10, y1) to (0, y2); the signs
// of zero are those of y1 − y2, which equal numbers do not tell apart.
TEST(SegmentosPolilínea, LaPendienteEsLaDeLosPuntosDelPaso) {
    struct Caso {
        double y1a, y1b, pendienteA;  // polyline a: (10, y1a), (0, y1b)
        double y2a, y2b, pendienteB;
    };
    for (const Caso& c : {Caso{5, 0, 0.5, 10, 0, 1.0}, Caso{0, 0, 0.0, -0.0, 0, -0.0}, Caso{-0.0, 0, -0.0, 0, 0, 0.0},
                          Caso{3, 8, -0.5, 3, 8.5, -0.55}}) {
        SCOPED_TRACE(testing::Message() << c.y1a << ", " << c.y1b << " / " << c.y2a << ", " << c.y2b);
        Arreglo<double> x{"XTalud"}, ya{"YTalud"}, yb{"YFreático"};
        x.ReDim(2);
        ya.ReDim(2);
        yb.ReDim(2);
        x(1) = 10;
        std::tie(ya(1), ya(2), yb(1), yb(2)) = std::tuple{c.y1a, c.y1b, c.y2a, c.y2b};
        const SegmentosPolilínea<TramoArreglo<const double>> a(std::as_const(x).Tramo(1, 2), std::as_const(ya).Tramo(1, 2));
        const SegmentosPolilínea<TramoArreglo<const double>> b(std::as_const(x).Tramo(1, 2), std::as_const(yb).Tramo(1, 2));
        EXPECT_TRUE(Idéntico(a.Pendiente(a.begin()), c.pendienteA));
        EXPECT_TRUE(Idéntico(a.Pendiente(b.begin()), c.pendienteB));
        EXPECT_TRUE(Idéntico(b.Pendiente(b.begin()), c.pendienteB));
        EXPECT_TRUE(Idéntico(b.Pendiente(a.begin()), c.pendienteA));
        EXPECT_TRUE(Idéntico(a.Pendiente(a.begin()), c.pendienteA));
        // The other polyline's ordinates written into this one's array, after its slope was asked.
        std::tie(ya(1), ya(2)) = std::tuple{c.y2a, c.y2b};
        EXPECT_TRUE(Idéntico(a.Pendiente(a.begin()), c.pendienteB));
    }
}

// Abscissas and ordinates of other points are not one polyline: the walk compares their lengths,
// the polyline their first index.
TEST(SegmentosPolilínea, AbscisasYOrdenadasDeOtrosPuntosSonUnError) {
    Arreglo<double> x{"XTalud"}, y{"YTalud"};
    Poner(x, y, {{10, 5}, {5, 2}, {0, 0}});
    using Tramo = TramoArreglo<const double>;
    using P = SegmentosPolilínea<Tramo>;
    EXPECT_THROW(P(std::as_const(x).Tramo(1, 2), std::as_const(y).Tramo(2, 3)), ErrorDeArreglo);
    EXPECT_THROW(P(std::as_const(x).Tramo(1, 3), std::as_const(y).Tramo(1, 2)), ErrorDeArreglo);
    EXPECT_NO_THROW(P(std::as_const(x).Tramo(2, 3), std::as_const(y).Tramo(2, 3)));
}

// A polyline of fewer than two points has no segment to walk.
TEST(SegmentosPolilínea, MenosDeDosPuntosNoTienenSegmento) {
    Arreglo<double> x{"XTalud"}, y{"YTalud"};
    Poner(x, y, {{10, 5}});
    for (const int n : {0, 1}) {
        const SegmentosPolilínea<TramoArreglo<const double>> p(std::as_const(x).Tramo(1, n), std::as_const(y).Tramo(1, n));
        EXPECT_TRUE(p.begin() == p.end()) << n;
    }
}
