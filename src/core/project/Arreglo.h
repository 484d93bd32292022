#pragma once
// Dynamic arrays of the project data, indexed from 0 to their upper bound and used from 1.
// An erased array has no storage: reading it, or reading outside its bounds, is a
// programming error reported at once with the array's name, never undefined behaviour.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace pendix {

class ErrorDeArreglo : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A view's failure takes its values, not the view: a view whose address never escapes stays in
// registers.
[[gnu::cold, gnu::noinline]] [[noreturn]] inline void FueraDelTramo(const char* nombre, int i, int desde, int hasta) {
    throw ErrorDeArreglo(std::string(nombre) + ": índice " + std::to_string(i) + " fuera del tramo " +
                         std::to_string(desde) + ".." + std::to_string(hasta));
}

template <class T>
class Arreglo;
template <class T>
class Arreglo2;

// Elements desde..hasta of an array, read and written with the array's own indices. The
// range was checked against the array once, when the view was made; each index is then
// checked against the range only, two comparisons inline and the failure out of line. A loop
// over the elements, of one view or of the same positions of several, walks them together
// (Juntos, below), which checks nothing per element that the loop's own end test does not.
// No pointer into the array leaves the view, and none comes in: only the array makes a view of
// itself, and a view a smaller one of its own, so every range a view covers was checked against
// storage that exists. The view holds no storage: it serves while the array is neither resized
// nor erased, so it is made where it is used, of an array that outlives it, and never kept.
template <class T>
class TramoArreglo {
public:
    // Inlined wherever it is read: a call made the check cost more than the read.
    [[gnu::always_inline]] T& operator()(int i) const {
        if (!Tiene(i)) [[unlikely]]
            FueraDelTramo(nombre_, i, desde_, hasta_);
        return base_[i];
    }
    // The view less its first or its last element, which no check is needed to keep inside it.
    TramoArreglo SinPrimero() const { return {base_, desde_ + 1, hasta_, nombre_}; }
    TramoArreglo SinÚltimo() const { return {base_, desde_, hasta_ - 1, nombre_}; }
    int Desde() const { return desde_; }
    int Elementos() const { return hasta_ < desde_ ? 0 : hasta_ - desde_ + 1; }
    const char* Nombre() const { return nombre_; }
    // Element i where the view has it, `falta` elsewhere: for an array that may stop short of
    // the range a loop runs over.
    std::remove_const_t<T> ElementoO(int i, std::remove_const_t<T> falta) const { return Tiene(i) ? base_[i] : falta; }

private:
    friend class Arreglo<std::remove_const_t<T>>;
    template <class... V>
    friend class TramosJuntos;
    TramoArreglo(T* base, int desde, int hasta, const char* nombre)
        : base_(base), desde_(desde), hasta_(hasta), nombre_(nombre) {}
    // Where a walk starts: the first element's place, reached k elements on by a step that the
    // walk has checked against its length.
    T* Cursor() const { return hasta_ < desde_ ? base_ : base_ + desde_; }
    // Two comparisons the compiler can often drop, where a loop's own bounds already keep i in
    // the range.
    bool Tiene(int i) const { return i >= desde_ && i <= hasta_; }

    T* base_;  // element 0's place; only desde..hasta are ever reached through it
    int desde_, hasta_;
    const char* nombre_;
};

// Row i of a two-dimensional array, columns desde..hasta, read and written with the array's own
// column indices and checked as a view of one dimension is. Its elements lie `paso` apart.
template <class T>
class FilaArreglo2 {
public:
    [[gnu::always_inline]] T& operator()(int j) const {
        if (!Tiene(j)) [[unlikely]]
            FueraDelTramo(nombre_, j, desde_, hasta_);
        return Cursor()[j - desde_];
    }
    // As TramoArreglo::SinPrimero and SinÚltimo. Of a row of one element or none, the rest is
    // empty and its place is never reached, so it stays where it was.
    FilaArreglo2 SinPrimero() const {
        return {hasta_ <= desde_ ? primero_ : primero_ + paso_, paso_, desde_ + 1, hasta_, nombre_};
    }
    FilaArreglo2 SinÚltimo() const { return {primero_, paso_, desde_, hasta_ - 1, nombre_}; }
    int Desde() const { return desde_; }
    int Elementos() const { return hasta_ < desde_ ? 0 : hasta_ - desde_ + 1; }
    const char* Nombre() const { return nombre_; }
    // As TramoArreglo::ElementoO.
    std::remove_const_t<T> ElementoO(int j, std::remove_const_t<T> falta) const {
        return Tiene(j) ? Cursor()[j - desde_] : falta;
    }

private:
    friend class Arreglo2<std::remove_const_t<T>>;
    template <class... V>
    friend class TramosJuntos;
    // `primero`: element (i, desde); anything when the row is empty, as it is never reached.
    FilaArreglo2(T* primero, std::size_t paso, int desde, int hasta, const char* nombre)
        : primero_(primero), paso_(paso), desde_(desde), hasta_(hasta), nombre_(nombre) {}
    // A place in the row: the element k steps after it.
    struct Lugar {
        T* primero;
        std::size_t paso;
        T& operator[](int k) const { return primero[static_cast<std::size_t>(k) * paso]; }
    };
    Lugar Cursor() const { return {primero_, paso_}; }
    bool Tiene(int j) const { return j >= desde_ && j <= hasta_; }

    T* primero_;
    std::size_t paso_;
    int desde_, hasta_;
    const char* nombre_;
};

// Where every walk ends. It carries nothing: a step compares with it by the length of its own
// walk, so a loop that runs a step up to another walk's end still stops at the step's own.
struct FinDelPaseo {};

// Views of one length walked in step (ranges of arrays, rows of two-dimensional ones), for a
// loop that reads or writes the same position of each. The lengths are compared once, when the
// walk is made: a view shorter than another is reported as the index it lacks, as reading it
// element by element would report it. Each step gives the first view's index and the elements,
// as in
//     for (auto [i, x, y] : Juntos(xs.Tramo(1, n), ys.Tramo(2, n + 1))) ...
// where x is element i of xs and y element i + 1 of ys.
// A step knows its walk's length: reading it at or past the end is reported with the first
// view's name. The test is the negation of the one that ends a loop (step == end), so inside
// such a loop the compiler drops it and a step costs no comparison of its own.
template <class... V>
class TramosJuntos {
    using Cursores = std::tuple<decltype(std::declval<const V&>().Cursor())...>;

public:
    using Elementos = std::tuple<int, decltype(std::declval<const V&>().Cursor()[0])...>;

    [[gnu::always_inline]] explicit TramosJuntos(const V&... tramos)
        : desde_(std::get<0>(std::tie(tramos...)).Desde()), pasos_(std::get<0>(std::tie(tramos...)).Elementos()),
          nombre_(std::get<0>(std::tie(tramos...)).Nombre()), cursores_(tramos.Cursor()...) {
        (Comparar(std::get<0>(std::tie(tramos...)), tramos), ...);
    }

    // A step of the walk; a search that goes on where an earlier one stopped may keep it, for
    // as long as the arrays it walks are neither resized nor erased.
    class Paso {
    public:
        [[gnu::always_inline]] Elementos operator*() const {
            if (k_ >= pasos_) [[unlikely]]
                FueraDelTramo(nombre_, desde_ + k_, desde_, desde_ + pasos_ - 1);
            return Leer(std::index_sequence_for<V...>{});
        }
        [[gnu::always_inline]] Paso& operator++() {
            ++k_;
            return *this;
        }
        [[gnu::always_inline]] friend bool operator==(const Paso& paso, FinDelPaseo) { return paso.k_ >= paso.pasos_; }

    private:
        friend class TramosJuntos;
        [[gnu::always_inline]] Paso(int desde, int pasos, const char* nombre, const Cursores& cursores)
            : desde_(desde), k_(0), pasos_(pasos), nombre_(nombre), cursores_(cursores) {}
        template <std::size_t... I>
        [[gnu::always_inline]] Elementos Leer(std::index_sequence<I...>) const {
            return {desde_ + k_, std::get<I>(cursores_)[k_]...};
        }
        int desde_, k_, pasos_;
        const char* nombre_;
        Cursores cursores_;
    };
    [[gnu::always_inline]] Paso begin() const { return {desde_, pasos_, nombre_, cursores_}; }
    FinDelPaseo end() const { return {}; }

private:
    template <class A, class B>
    [[gnu::always_inline]] static void Comparar(const A& primero, const B& otro) {
        if (otro.Elementos() < primero.Elementos()) Falta(otro);
        if (primero.Elementos() < otro.Elementos()) Falta(primero);
    }
    // The position just past the view's last element.
    template <class A>
    [[gnu::cold, gnu::noinline]] [[noreturn]] static void Falta(const A& t) {
        const int hasta = t.Desde() + t.Elementos() - 1;
        FueraDelTramo(t.Nombre(), hasta + 1, t.Desde(), hasta);
    }

    int desde_, pasos_;
    const char* nombre_;
    Cursores cursores_;
};
template <class... V>
[[gnu::always_inline]] inline TramosJuntos<V...> Juntos(const V&... tramos) {
    return TramosJuntos<V...>(tramos...);
}

template <class T>
class Arreglo {
public:
    explicit Arreglo(const char* nombre = "arreglo") : nombre_(nombre) {}

    bool Dimensionado() const { return dimensionado_; }
    // Erase: no storage, no elements.
    void Borrar() {
        datos_.clear();
        datos_.shrink_to_fit();
        dimensionado_ = false;
    }
    // Dimension 0 To n with every element at its default value.
    void ReDim(int n) {
        ComprobarLímite(n);
        datos_.assign(static_cast<std::size_t>(n) + 1, T{});
        dimensionado_ = true;
    }
    // Dimension 0 To n for a loop that writes every element 1..n before anything reads them:
    // element 0 gets its default value and the others are left as they were, not cleared only
    // to be written over. Once the loop has run the array is what ReDim and the loop give.
    void ReDimParaLlenar(int n) {
        ComprobarLímite(n);
        datos_.resize(static_cast<std::size_t>(n) + 1);
        datos_[0] = T{};
        dimensionado_ = true;
    }
    // Dimension 0 To n keeping the elements still inside the bounds.
    void ReDimPreserve(int n) {
        ComprobarLímite(n);
        datos_.resize(static_cast<std::size_t>(n) + 1, T{});
        dimensionado_ = true;
    }
    // Asked before many loops: with the message built out of line the test inlines to one
    // comparison.
    int UBound() const {
        if (!dimensionado_) [[unlikely]]
            FallaLímite();
        return static_cast<int>(datos_.size()) - 1;
    }
    // Room for 0 To n without changing the elements or the bounds, so that a later ReDim up
    // to n reuses the storage.
    void Reservar(int n) {
        ComprobarLímite(n);
        datos_.reserve(static_cast<std::size_t>(n) + 1);
    }
    // Exchanges elements, bounds and storage with another array; each keeps its own name.
    void Intercambiar(Arreglo& otro) noexcept {
        datos_.swap(otro.datos_);
        std::swap(dimensionado_, otro.dimensionado_);
    }
    T& operator()(int i) {
        Comprobar(i);
        return datos_[static_cast<std::size_t>(i)];
    }
    const T& operator()(int i) const {
        Comprobar(i);
        return datos_[static_cast<std::size_t>(i)];
    }
    // The elements desde..hasta, every index checked now: a range that leaves the bounds is
    // reported as the first index outside them, as the element-by-element loop would report
    // it. An empty range (hasta < desde) reads nothing and checks nothing. A temporary array is
    // gone before a loop over its view would read it, so it gives none.
    TramoArreglo<T> Tramo(int desde, int hasta) & {
        ComprobarTramo(desde, hasta);
        return {datos_.data(), desde, hasta, nombre_};
    }
    TramoArreglo<const T> Tramo(int desde, int hasta) const& {
        ComprobarTramo(desde, hasta);
        return {datos_.data(), desde, hasta, nombre_};
    }
    TramoArreglo<T> Tramo(int desde, int hasta) && = delete;
    TramoArreglo<const T> Tramo(int desde, int hasta) const&& = delete;
    const char* Nombre() const { return nombre_; }

    friend bool operator==(const Arreglo& a, const Arreglo& b) {
        return a.dimensionado_ == b.dimensionado_ && a.datos_ == b.datos_;
    }

private:
    void ComprobarLímite(int n) const {
        if (n < 0) Falla("dimensión negativa " + std::to_string(n));
    }
    // Every element access passes here, so the check must inline to one comparison: an erased
    // array has no elements, and a negative index turns into a huge unsigned one.
    void Comprobar(int i) const {
        if (static_cast<std::size_t>(static_cast<unsigned>(i)) >= datos_.size()) [[unlikely]]
            FallaÍndice(i);
    }
    void ComprobarTramo(int desde, int hasta) const {
        if (hasta < desde) return;
        Comprobar(desde);
        if (static_cast<std::size_t>(static_cast<unsigned>(hasta)) >= datos_.size()) [[unlikely]]
            FallaÍndice(static_cast<int>(datos_.size()));
    }
    [[gnu::cold, gnu::noinline]] [[noreturn]] void FallaLímite() const { Falla("límite superior de un arreglo borrado"); }
    [[gnu::cold, gnu::noinline]] [[noreturn]] void FallaÍndice(int i) const {
        if (!dimensionado_ || datos_.empty()) Falla("lectura de un arreglo borrado (índice " + std::to_string(i) + ")");
        Falla("índice " + std::to_string(i) + " fuera de 0.." + std::to_string(datos_.size() - 1));
    }
    [[gnu::cold, gnu::noinline]] [[noreturn]] void Falla(const std::string& qué) const {
        throw ErrorDeArreglo(std::string(nombre_) + ": " + qué);
    }

    const char* nombre_;
    std::vector<T> datos_;
    bool dimensionado_ = false;
};

// Two-dimensional array (row, column), each index from 0 to its upper bound.
template <class T>
class Arreglo2 {
public:
    explicit Arreglo2(const char* nombre = "arreglo") : nombre_(nombre) {}

    bool Dimensionado() const { return dimensionado_; }
    void Borrar() {
        datos_.clear();
        datos_.shrink_to_fit();
        n1_ = n2_ = 0;
        dimensionado_ = false;
    }
    void ReDim(int n1, int n2) {
        ComprobarLímites(n1, n2);
        n1_ = n1 + 1;
        n2_ = n2 + 1;
        datos_.assign(static_cast<std::size_t>(n1_) * static_cast<std::size_t>(n2_), T{});
        dimensionado_ = true;
    }
    // Keeps every element whose two indices are still inside the new bounds.
    void ReDimPreserve(int n1, int n2) {
        ComprobarLímites(n1, n2);
        std::vector<T> nuevos(static_cast<std::size_t>(n1 + 1) * static_cast<std::size_t>(n2 + 1), T{});
        if (dimensionado_) {
            for (int j = 0; j < n2_ && j <= n2; ++j)
                for (int i = 0; i < n1_ && i <= n1; ++i)
                    nuevos[static_cast<std::size_t>(j) * static_cast<std::size_t>(n1 + 1) + static_cast<std::size_t>(i)] =
                        datos_[Posición(i, j)];
        }
        datos_ = std::move(nuevos);
        n1_ = n1 + 1;
        n2_ = n2 + 1;
        dimensionado_ = true;
    }
    // Room for (0 To n1, 0 To n2) without changing the elements or the bounds.
    void Reservar(int n1, int n2) {
        ComprobarLímites(n1, n2);
        datos_.reserve(static_cast<std::size_t>(n1 + 1) * static_cast<std::size_t>(n2 + 1));
    }
    void Intercambiar(Arreglo2& otro) noexcept {
        datos_.swap(otro.datos_);
        std::swap(n1_, otro.n1_);
        std::swap(n2_, otro.n2_);
        std::swap(dimensionado_, otro.dimensionado_);
    }
    int UBound(int dimensión) const {
        if (!dimensionado_) Falla("límite superior de un arreglo borrado");
        if (dimensión == 1) return n1_ - 1;
        if (dimensión == 2) return n2_ - 1;
        Falla("dimensión " + std::to_string(dimensión) + " inexistente");
    }
    T& operator()(int i, int j) {
        Comprobar(i, j);
        return datos_[Posición(i, j)];
    }
    const T& operator()(int i, int j) const {
        Comprobar(i, j);
        return datos_[Posición(i, j)];
    }
    // Row i, columns desde..hasta: both ends checked now, nothing when it is empty. As
    // Arreglo::Tramo, none of a temporary array.
    FilaArreglo2<T> Fila(int i, int desde, int hasta) & {
        ComprobarFila(i, desde, hasta);
        return {hasta < desde ? datos_.data() : &datos_[Posición(i, desde)], static_cast<std::size_t>(n1_), desde, hasta,
                nombre_};
    }
    FilaArreglo2<const T> Fila(int i, int desde, int hasta) const& {
        ComprobarFila(i, desde, hasta);
        return {hasta < desde ? datos_.data() : &datos_[Posición(i, desde)], static_cast<std::size_t>(n1_), desde, hasta,
                nombre_};
    }
    FilaArreglo2<T> Fila(int i, int desde, int hasta) && = delete;
    FilaArreglo2<const T> Fila(int i, int desde, int hasta) const&& = delete;
    const char* Nombre() const { return nombre_; }

    friend bool operator==(const Arreglo2& a, const Arreglo2& b) {
        return a.dimensionado_ == b.dimensionado_ && a.n1_ == b.n1_ && a.n2_ == b.n2_ && a.datos_ == b.datos_;
    }

private:
    // The left subscript varies fastest in storage.
    std::size_t Posición(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(n1_) + static_cast<std::size_t>(i);
    }
    void ComprobarLímites(int n1, int n2) const {
        if (n1 < 0 || n2 < 0) Falla("dimensión negativa");
    }
    // As for one dimension: two comparisons inline, an erased array has both bounds 0.
    void Comprobar(int i, int j) const {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(n1_) ||
            static_cast<unsigned>(j) >= static_cast<unsigned>(n2_)) [[unlikely]]
            FallaÍndices(i, j);
    }
    // Every column of a row's part lies inside when its two ends do.
    void ComprobarFila(int i, int desde, int hasta) const {
        if (hasta < desde) return;
        Comprobar(i, desde);
        Comprobar(i, hasta);
    }
    [[gnu::cold, gnu::noinline]] [[noreturn]] void FallaÍndices(int i, int j) const {
        if (!dimensionado_)
            Falla("lectura de un arreglo borrado (" + std::to_string(i) + ", " + std::to_string(j) + ")");
        Falla("índice (" + std::to_string(i) + ", " + std::to_string(j) + ") fuera de (0.." +
              std::to_string(n1_ - 1) + ", 0.." + std::to_string(n2_ - 1) + ")");
    }
    [[gnu::cold, gnu::noinline]] [[noreturn]] void Falla(const std::string& qué) const {
        throw ErrorDeArreglo(std::string(nombre_) + ": " + qué);
    }

    const char* nombre_;
    std::vector<T> datos_;
    int n1_ = 0;
    int n2_ = 0;
    bool dimensionado_ = false;
};

}  // namespace pendix
