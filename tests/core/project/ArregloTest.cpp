#include "project/Arreglo.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

using namespace pendix;

namespace {

// What a call reports: the message of the ErrorDeArreglo it throws, empty when it throws none.
template <class F>
std::string ErrorDe(F&& llamada) {
    try {
        llamada();
    } catch (const ErrorDeArreglo& e) {
        return e.what();
    }
    return "";
}

// A view's elements in order, as a walk gives them.
template <class V>
std::vector<double> Elementos(const V& tramo) {
    std::vector<double> v;
    for (const auto [i, x] : Juntos(tramo)) v.push_back(x);
    return v;
}

// No place in an array leaves a view or a walk except through a checked step: a view has no
// begin()/end() of raw places and no cursor to walk from, and a step has no index operator.
template <class V>
concept DaLugares = requires(const V& v) { v.begin(); } || requires(const V& v) { v.end(); } ||
                    requires(const V& v) { v.Cursor(); } || requires(const V& v) { v.Primero(); };
static_assert(!DaLugares<TramoArreglo<double>> && !DaLugares<TramoArreglo<const double>>);
static_assert(!DaLugares<FilaArreglo2<double>> && !DaLugares<FilaArreglo2<const double>>);
template <class P>
concept SeIndexa = requires(const P& p) { p[0]; };
static_assert(!SeIndexa<TramosJuntos<TramoArreglo<double>>::Paso>);

// Nor does a place come into a view from outside: only an array makes a view of itself, over a
// range it has checked, so no view is made of a pointer, or of nothing.
static_assert(!std::is_constructible_v<TramoArreglo<double>, double*, int, int, const char*>);
static_assert(!std::is_constructible_v<TramoArreglo<const double>, const double*, int, int, const char*>);
static_assert(!std::is_constructible_v<FilaArreglo2<double>, double*, std::size_t, int, int, const char*>);
static_assert(!std::is_constructible_v<FilaArreglo2<const double>, const double*, std::size_t, int, int, const char*>);
static_assert(!std::is_default_constructible_v<TramoArreglo<double>> &&
              !std::is_default_constructible_v<FilaArreglo2<double>>);

// A temporary array gives no view: it would be gone before a loop over the view read it. An
// array that outlives the expression, const or not, gives one.
template <class A>
concept DaTramo = requires { std::declval<A>().Tramo(1, 2); };
template <class A>
concept DaFila = requires { std::declval<A>().Fila(1, 1, 2); };
static_assert(DaTramo<Arreglo<double>&> && DaTramo<const Arreglo<double>&>);
static_assert(!DaTramo<Arreglo<double>> && !DaTramo<const Arreglo<double>>);
static_assert(DaFila<Arreglo2<double>&> && DaFila<const Arreglo2<double>&>);
static_assert(!DaFila<Arreglo2<double>> && !DaFila<const Arreglo2<double>>);

}  // namespace

TEST(Arreglo, BorradoNoSeLeeYFueraDeLímitesSeInforma) {
    Arreglo<double> a{"XTalud"};
    EXPECT_FALSE(a.Dimensionado());
    EXPECT_THROW(a(1), ErrorDeArreglo);
    EXPECT_THROW(a.UBound(), ErrorDeArreglo);
    a.ReDim(3);
    EXPECT_EQ(a.UBound(), 3);
    EXPECT_EQ(a(3), 0.0);
    EXPECT_THROW(a(4), ErrorDeArreglo);
    EXPECT_THROW(a(-1), ErrorDeArreglo);
    try {
        a(7);
    } catch (const ErrorDeArreglo& e) {
        EXPECT_NE(std::string(e.what()).find("XTalud"), std::string::npos);
    }
    a.Borrar();
    EXPECT_THROW(a(0), ErrorDeArreglo);
}

TEST(Arreglo, ReDimPreserveConservaYReDimLimpia) {
    Arreglo<int> a;
    a.ReDim(2);
    a(1) = 10;
    a(2) = 20;
    a.ReDimPreserve(4);
    EXPECT_EQ(a(1), 10);
    EXPECT_EQ(a(2), 20);
    EXPECT_EQ(a(4), 0);
    a.ReDimPreserve(1);
    EXPECT_EQ(a(1), 10);
    EXPECT_THROW(a(2), ErrorDeArreglo);
    a.ReDim(1);
    EXPECT_EQ(a(1), 0);
}

TEST(Arreglo2, ConservaLosElementosDentroDeAmbosLímites) {
    Arreglo2<double> m{"XEstrato"};
    EXPECT_THROW(m(0, 0), ErrorDeArreglo);
    m.ReDim(2, 3);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 3; ++j) m(i, j) = 10 * i + j;
    m.ReDimPreserve(3, 2);
    EXPECT_EQ(m.UBound(1), 3);
    EXPECT_EQ(m.UBound(2), 2);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j) EXPECT_EQ(m(i, j), 10 * i + j) << i << "," << j;
    EXPECT_EQ(m(3, 2), 0);
    EXPECT_THROW(m(1, 3), ErrorDeArreglo);
    EXPECT_THROW(m(4, 0), ErrorDeArreglo);
}

TEST(Arreglo, ReservarNoCambiaNadaEIntercambiarConservaLosNombres) {
    Arreglo<double> a{"AnchoDovela"}, b{"borrador"};
    a.ReDim(2);
    a(2) = 7;
    a.Reservar(100);
    EXPECT_EQ(a.UBound(), 2);
    EXPECT_EQ(a(2), 7);
    b.Reservar(5);
    EXPECT_FALSE(b.Dimensionado());  // room is not a dimension

    // Elements, bounds and the erased state change hands; each array keeps its name.
    a.Intercambiar(b);
    EXPECT_FALSE(a.Dimensionado());
    ASSERT_EQ(b.UBound(), 2);
    EXPECT_EQ(b(2), 7);
    try {
        a(1);
        ADD_FAILURE() << "an erased array was read";
    } catch (const ErrorDeArreglo& e) {
        EXPECT_NE(std::string(e.what()).find("AnchoDovela"), std::string::npos) << e.what();
    }

    Arreglo2<double> m{"YEstratoDovela"}, n{"borrador"};
    m.ReDim(1, 3);
    m(1, 3) = 4;
    n.Reservar(2, 50);
    EXPECT_FALSE(n.Dimensionado());
    m.Intercambiar(n);
    EXPECT_FALSE(m.Dimensionado());
    EXPECT_EQ(n.UBound(1), 1);
    EXPECT_EQ(n.UBound(2), 3);
    EXPECT_EQ(n(1, 3), 4);
}

TEST(Arreglo, ReDimParaLlenarYLaEscrituraDanLoMismoQueReDim) {
    // From an erased array, a longer one, a shorter one and one of the same size, with a value
    // in element 0: once 1..n are written the result equals ReDim's, element 0 included.
    for (int previo : {-1, 2, 5, 9}) {
        for (int n : {0, 1, 5}) {
            SCOPED_TRACE(testing::Message() << previo << " -> " << n);
            Arreglo<double> a{"XBordeDovela"}, b{"XBordeDovela"};
            if (previo >= 0) {
                a.ReDim(previo);
                for (int i = 0; i <= previo; ++i) a(i) = 100 + i;
            }
            a.ReDimParaLlenar(n);
            b.ReDim(n);
            ASSERT_TRUE(a.Dimensionado());
            ASSERT_EQ(a.UBound(), n);
            EXPECT_EQ(a(0), 0);
            for (int i = 1; i <= n; ++i) a(i) = b(i) = 1.5 * i;
            EXPECT_EQ(a, b);
        }
    }
    Arreglo<double> c{"XBordeDovela"};
    EXPECT_THROW(c.ReDimParaLlenar(-1), ErrorDeArreglo);
}

TEST(Arreglo, TramoSeCompruebaUnaVezYLeeYEscribeConLosMismosÍndices) {
    Arreglo<double> a{"AnchoDovela"};
    a.ReDim(4);
    for (int i = 0; i <= 4; ++i) a(i) = 10 * i;
    auto t = a.Tramo(1, 4);
    EXPECT_EQ(t(1), 10);
    EXPECT_EQ(t(4), 40);
    t(2) = -5;
    EXPECT_EQ(a(2), -5);
    const Arreglo<double>& c = a;
    EXPECT_EQ(c.Tramo(0, 0)(0), 0);

    // A range that leaves the bounds names the first index outside them, as the loop
    // element by element would; an empty range checks nothing.
    struct Caso {
        int desde, hasta;
        const char* índice;  // nullptr: no error
    };
    for (const Caso& k : {Caso{1, 5, "índice 5 "}, Caso{-1, 2, "índice -1 "}, Caso{6, 9, "índice 6 "},
                          Caso{3, 2, nullptr}, Caso{9, 1, nullptr}, Caso{0, 4, nullptr}}) {
        try {
            c.Tramo(k.desde, k.hasta);
            EXPECT_EQ(k.índice, nullptr) << k.desde << ".." << k.hasta;
        } catch (const ErrorDeArreglo& e) {
            ASSERT_NE(k.índice, nullptr) << k.desde << ".." << k.hasta;
            EXPECT_NE(std::string(e.what()).find(k.índice), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("AnchoDovela"), std::string::npos) << e.what();
        }
    }
    Arreglo<double> borrado{"XTalud"};
    EXPECT_THROW(borrado.Tramo(1, 1), ErrorDeArreglo);
    EXPECT_NO_THROW(borrado.Tramo(1, 0));
}

// Inside the view each index is checked against its range, in every build: an index outside
// it throws with the array's name, whether or not the array itself has that element, and an
// empty view has no element at all.
TEST(Arreglo, ÍndiceFueraDelTramoEsUnError) {
    Arreglo<double> a{"AnchoDovela"};
    a.ReDim(6);
    const auto t = a.Tramo(2, 4);
    for (const int i : {1, 5, 0, -1, 6, 7}) {
        const std::string error = ErrorDe([&] { t(i); });
        EXPECT_NE(error.find("AnchoDovela: índice " + std::to_string(i) + " "), std::string::npos) << i << ": " << error;
    }
    EXPECT_THROW(std::as_const(a).Tramo(3, 2)(3), ErrorDeArreglo);
    // Outside its range a view gives what it is told to instead, and walked in order it gives
    // exactly its own elements.
    for (int i = 0; i <= 6; ++i) a(i) = i;
    EXPECT_EQ(t.ElementoO(4, -1), 4);
    EXPECT_EQ(t.ElementoO(5, -1), -1);
    EXPECT_EQ(t.ElementoO(1, -1), -1);
    EXPECT_EQ(Elementos(t), (std::vector<double>{2, 3, 4}));
    EXPECT_EQ(Elementos(std::as_const(a).Tramo(4, 3)), std::vector<double>{});
    Arreglo<double> borrado{"XTalud"};
    EXPECT_EQ(Elementos(borrado.Tramo(1, 0)), std::vector<double>{});
}

// A view less its first or last element, of an array or of a row, stays inside the view and
// gives its elements; of one element or none it is empty.
TEST(Arreglo, TramoSinPrimeroOSinÚltimo) {
    Arreglo<double> a{"XTalud"};
    a.ReDim(5);
    Arreglo2<double> m{"XEstrato"};
    m.ReDim(2, 5);
    for (int i = 0; i <= 5; ++i) {
        a(i) = i;
        m(1, i) = 10 + i;
    }
    struct Caso {
        int desde, hasta;
        std::vector<double> sinPrimero, sinÚltimo;
    };
    for (const Caso& k :
         {Caso{2, 4, {3, 4}, {2, 3}}, Caso{3, 3, {}, {}}, Caso{3, 2, {}, {}}, Caso{1, 5, {2, 3, 4, 5}, {1, 2, 3, 4}}}) {
        const auto t = std::as_const(a).Tramo(k.desde, k.hasta);
        EXPECT_EQ(Elementos(t.SinPrimero()), k.sinPrimero) << k.desde << ".." << k.hasta;
        EXPECT_EQ(Elementos(t.SinÚltimo()), k.sinÚltimo) << k.desde << ".." << k.hasta;
        const auto f = std::as_const(m).Fila(1, k.desde, k.hasta);
        std::vector<double> filaSinPrimero, filaSinÚltimo;
        for (double v : Elementos(f.SinPrimero())) filaSinPrimero.push_back(v - 10);
        for (double v : Elementos(f.SinÚltimo())) filaSinÚltimo.push_back(v - 10);
        EXPECT_EQ(filaSinPrimero, k.sinPrimero) << k.desde << ".." << k.hasta;
        EXPECT_EQ(filaSinÚltimo, k.sinÚltimo) << k.desde << ".." << k.hasta;
        EXPECT_THROW(t.SinPrimero()(k.desde), ErrorDeArreglo);
        EXPECT_THROW(t.SinÚltimo()(k.hasta), ErrorDeArreglo);
    }
}

// Views walked together: each step gives the first view's index and the elements at the same
// position of every view, which are the arrays' own, written through.
TEST(Arreglo, TramosJuntosRecorrenLaMismaPosiciónDeCadaUno) {
    Arreglo<double> x{"XBordeDovela"}, ancho{"AnchoDovela"};
    x.ReDim(5);
    ancho.ReDim(4);
    for (int i = 0; i <= 5; ++i) x(i) = 10.0 * i * i;
    std::vector<std::tuple<int, double, double>> pasos;
    for (auto [i, derecha, izquierda, a] :
         Juntos(std::as_const(x).Tramo(1, 4), std::as_const(x).Tramo(2, 5), ancho.Tramo(1, 4))) {
        pasos.emplace_back(i, derecha, izquierda);
        a = izquierda - derecha;
    }
    EXPECT_EQ(pasos, (std::vector<std::tuple<int, double, double>>{{1, 10, 40}, {2, 40, 90}, {3, 90, 160}, {4, 160, 250}}));
    EXPECT_EQ(ancho(0), 0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(ancho(i), 10.0 * (2 * i + 1)) << i;

    // A step kept goes on from where it was, and ends where the walk ends.
    const auto paseo = Juntos(std::as_const(x).Tramo(3, 5));
    auto paso = paseo.begin();
    ++paso;
    const auto [i, valor] = *paso;
    EXPECT_EQ(i, 4);
    EXPECT_EQ(valor, 160);
    ++paso;
    EXPECT_FALSE(paso == paseo.end());
    ++paso;
    EXPECT_TRUE(paso == paseo.end());

    // Empty views walk no step.
    int pasosVacíos = 0;
    Arreglo<double> borrado{"XTalud"};
    for (auto [j, a, b] : Juntos(x.Tramo(3, 2), borrado.Tramo(1, 0))) pasosVacíos += j + static_cast<int>(a + b);
    EXPECT_EQ(pasosVacíos, 0);
}

// Views of different lengths are refused when the walk is made, before any step: the shorter
// one is named with the first index it lacks, as reading it element by element would report.
TEST(Arreglo, TramosJuntosDeOtroLargoSonUnError) {
    Arreglo<double> x{"XBordeDovela"}, ancho{"AnchoDovela"};
    x.ReDim(5);
    ancho.ReDim(5);
    struct Caso {
        int hastaX, hastaAncho;
        const char* error;
    };
    for (const Caso& k : {Caso{4, 3, "AnchoDovela: índice 4 fuera del tramo 1..3"},
                          Caso{2, 5, "XBordeDovela: índice 3 fuera del tramo 1..2"},
                          Caso{0, 1, "XBordeDovela: índice 1 fuera del tramo 1..0"},
                          Caso{5, 0, "AnchoDovela: índice 1 fuera del tramo 1..0"}}) {
        int pasos = 0;
        try {
            for (auto [i, a, b] : Juntos(x.Tramo(1, k.hastaX), ancho.Tramo(1, k.hastaAncho))) pasos += i + (a == b);
            ADD_FAILURE() << k.error;
        } catch (const ErrorDeArreglo& e) {
            EXPECT_EQ(std::string(e.what()), k.error);
        }
        EXPECT_EQ(pasos, 0) << k.error;
    }
}

// A step knows its own walk's end: read there or past it, it is reported with the first view's
// name and the index it would read, and nothing is read; run towards the end of a longer walk
// it stops at its own. A walk of rows is no different.
TEST(Arreglo, UnPasoNoSeLeeFueraDeSuPaseo) {
    Arreglo<double> x{"XTalud"}, y{"YTalud"};
    x.ReDim(5);
    y.ReDim(5);
    for (int i = 0; i <= 5; ++i) {
        x(i) = 10 + i;
        y(i) = 20 + i;
    }
    const auto corto = Juntos(std::as_const(x).Tramo(1, 3), std::as_const(y).Tramo(1, 3));
    const auto largo = Juntos(std::as_const(x).Tramo(1, 5), std::as_const(y).Tramo(1, 5));
    auto leer = [](const auto& paso) { return ErrorDe([&] { (void)*paso; }); };
    auto paso = corto.begin();
    for (int k = 0; k < 3; ++k) ++paso;
    EXPECT_EQ(leer(paso), "XTalud: índice 4 fuera del tramo 1..3");
    ++paso;
    EXPECT_EQ(leer(paso), "XTalud: índice 5 fuera del tramo 1..3");

    std::vector<double> leídos;
    for (auto p = corto.begin(); p != largo.end(); ++p) leídos.push_back(std::get<2>(*p));
    EXPECT_EQ(leídos, (std::vector<double>{21, 22, 23}));

    EXPECT_EQ(leer(Juntos(std::as_const(x).Tramo(3, 2)).begin()), "XTalud: índice 3 fuera del tramo 3..2");

    Arreglo2<double> m{"YEstrato"};
    m.ReDim(2, 4);
    const auto fila = Juntos(std::as_const(m).Fila(1, 2, 3));
    auto pasoFila = fila.begin();
    EXPECT_EQ(leer(pasoFila), "");
    ++pasoFila;
    ++pasoFila;
    EXPECT_EQ(leer(pasoFila), "YEstrato: índice 4 fuera del tramo 2..3");
}

// A row of a two-dimensional array is checked as a view of one dimension: against its own
// columns, whatever the array holds beyond them, when it is made and at each index.
TEST(Arreglo2, FilaSeCompruebaComoUnTramo) {
    Arreglo2<double> m{"YEstratoDovela"};
    m.ReDim(3, 5);
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 5; ++j) m(i, j) = 10 * i + j;
    const auto fila = m.Fila(2, 1, 4);
    EXPECT_EQ(fila(1), 21);
    EXPECT_EQ(fila(4), 24);
    fila(3) = -1;
    EXPECT_EQ(m(2, 3), -1);
    EXPECT_EQ(m(1, 3), 13);
    EXPECT_EQ(m(3, 3), 33);
    for (const int j : {0, 5, -1, 6}) {
        const std::string error = ErrorDe([&] { fila(j); });
        EXPECT_NE(error.find("YEstratoDovela: índice " + std::to_string(j) + " "), std::string::npos) << j << ": " << error;
    }
    EXPECT_EQ(fila.ElementoO(2, -7), 22);
    EXPECT_EQ(fila.ElementoO(5, -7), -7);
    EXPECT_EQ(fila.ElementoO(0, -7), -7);

    // Walked, alone or with others, it gives its own elements, one column after another.
    std::vector<std::tuple<int, double, double>> pasos;
    for (auto [j, arriba, abajo] : Juntos(std::as_const(m).Fila(1, 2, 4), std::as_const(m).Fila(3, 2, 4)))
        pasos.emplace_back(j, arriba, abajo);
    EXPECT_EQ(pasos, (std::vector<std::tuple<int, double, double>>{{2, 12, 32}, {3, 13, 33}, {4, 14, 34}}));

    EXPECT_THROW(m.Fila(4, 1, 2), ErrorDeArreglo);
    EXPECT_THROW(m.Fila(1, 0, 6), ErrorDeArreglo);
    EXPECT_THROW(m.Fila(-1, 1, 2), ErrorDeArreglo);
    EXPECT_NO_THROW(m.Fila(1, 3, 2));  // no columns: nothing read
    Arreglo2<double> borrado{"YEstrato"};
    EXPECT_THROW(borrado.Fila(1, 1, 1), ErrorDeArreglo);
    EXPECT_EQ(borrado.Fila(1, 1, 0).Elementos(), 0);
}

// The test builds check the standard containers' indices as well: an index past a vector's size,
// even inside the room it has reserved, stops the program instead of reading what lies there. A
// test build without the checks fails here rather than skipping, so that a build script that
// drops the option cannot pass all the same.
TEST(ArregloDeathTest, ÍndiceDeUnVectorFueraDeSuTamañoDetieneLasPruebas) {
#ifndef _GLIBCXX_ASSERTIONS
    FAIL() << "Las pruebas se compilaron sin -D_GLIBCXX_ASSERTIONS, así que ningún índice de un std::vector se "
              "comprueba: configure su compilación con -DPENDIX_ASSERTIONS=ON, como lo hace ./test.";
#else
    std::vector<double> v(3, 1.0);
    v.reserve(10);
    volatile std::size_t i = 3;
    EXPECT_DEATH((void)v[i], "__n < this->size\\(\\)");
#endif
}
