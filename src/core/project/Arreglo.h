#pragma once
// Dynamic arrays of the project data, indexed from 0 to their upper bound and used from 1.
// An erased array has no storage: reading it, or reading outside its bounds, is a
// programming error reported at once with the array's name, never undefined behaviour.

#include <algorithm>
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
[[gnu::cold, gnu::noinline]] [[noreturn]] inline void FueraDelBloque(const char* nombre, int i, int j, int desde1,
                                                                     int hasta1, int desde2, int hasta2) {
    throw ErrorDeArreglo(std::string(nombre) + ": índice (" + std::to_string(i) + ", " + std::to_string(j) +
                         ") fuera del bloque (" + std::to_string(desde1) + ".." + std::to_string(hasta1) + ", " +
                         std::to_string(desde2) + ".." + std::to_string(hasta2) + ")");
}

// Elements desde..hasta of an array, read and written with the array's own indices. The
// range was checked against the array once, when the view was made; each index is then
// checked against the range only, two comparisons inline and the failure out of line. A loop
// that needs no index walks begin()..end(), and a loop over the same positions of several
// views walks them together (Juntos, below): either checks nothing per element. The view
// holds no storage: it serves while the array is neither resized nor erased.
template <class T>
class TramoArreglo {
public:
    TramoArreglo(T* base, int desde, int hasta, const char* nombre)
        : base_(base), desde_(desde), hasta_(hasta), nombre_(nombre) {}
    // Inlined wherever it is read: a call made the check cost more than the read.
    [[gnu::always_inline]] T& operator()(int i) const {
        if (i < desde_ || i > hasta_) [[unlikely]]
            FueraDelTramo(nombre_, i, desde_, hasta_);
        return base_[i];
    }
    // The elements in order, for a loop that needs no index and so no check per element.
    T* begin() const { return hasta_ < desde_ ? base_ : base_ + desde_; }
    T* end() const { return hasta_ < desde_ ? base_ : base_ + hasta_ + 1; }
    // Where a walk starts.
    T* Primero() const { return begin(); }
    // Part desde..hasta of the view, checked against the view's range now as Arreglo::Tramo
    // checks against the array: for a loop that starts where an earlier one stopped.
    [[gnu::always_inline]] TramoArreglo Tramo(int desde, int hasta) const {
        if (hasta >= desde && (desde < desde_ || hasta > hasta_)) [[unlikely]]
            FueraDelTramo(nombre_, desde < desde_ ? desde : std::max(desde, hasta_ + 1), desde_, hasta_);
        return {base_, desde, hasta, nombre_};
    }
    int Desde() const { return desde_; }
    int Elementos() const { return hasta_ < desde_ ? 0 : hasta_ - desde_ + 1; }
    const char* Nombre() const { return nombre_; }
    // Element i where the view has it, `falta` elsewhere: for an array that may stop short of
    // the range a loop runs over.
    std::remove_const_t<T> ElementoO(int i, std::remove_const_t<T> falta) const {
        return i >= desde_ && i <= hasta_ ? base_[i] : falta;
    }

private:
    T* base_;  // element 0's place; only desde..hasta are ever reached through it
    int desde_, hasta_;
    const char* nombre_;
};

// Row i of a two-dimensional array, columns desde..hasta, read and written with the array's own
// column indices and checked as a view of one dimension is. Its elements lie `paso` apart.
template <class T>
class FilaArreglo2 {
public:
    // A place in the row for a walk: the element k steps after it.
    struct Cursor {
        T* primero;
        std::size_t paso;
        T& operator[](int k) const { return primero[static_cast<std::size_t>(k) * paso]; }
    };

    // `primero`: element (i, desde); anything when the row is empty, as it is never reached.
    FilaArreglo2(T* primero, std::size_t paso, int desde, int hasta, const char* nombre)
        : primero_(primero), paso_(paso), desde_(desde), hasta_(hasta), nombre_(nombre) {}
    [[gnu::always_inline]] T& operator()(int j) const {
        if (j < desde_ || j > hasta_) [[unlikely]]
            FueraDelTramo(nombre_, j, desde_, hasta_);
        return Primero()[j - desde_];
    }
    // As TramoArreglo::Tramo.
    [[gnu::always_inline]] FilaArreglo2 Tramo(int desde, int hasta) const {
        if (hasta < desde) return {primero_, paso_, desde, hasta, nombre_};
        if (desde < desde_ || hasta > hasta_) [[unlikely]]
            FueraDelTramo(nombre_, desde < desde_ ? desde : std::max(desde, hasta_ + 1), desde_, hasta_);
        return {&(*this)(desde), paso_, desde, hasta, nombre_};
    }
    int Desde() const { return desde_; }
    int Elementos() const { return hasta_ < desde_ ? 0 : hasta_ - desde_ + 1; }
    const char* Nombre() const { return nombre_; }
    Cursor Primero() const { return {primero_, paso_}; }
    // As TramoArreglo::ElementoO.
    std::remove_const_t<T> ElementoO(int j, std::remove_const_t<T> falta) const {
        return j >= desde_ && j <= hasta_ ? Primero()[j - desde_] : falta;
    }

private:
    T* primero_;
    std::size_t paso_;
    int desde_, hasta_;
    const char* nombre_;
};

// Views of one length walked in step (ranges of arrays, rows of two-dimensional ones), for a
// loop that reads or writes the same position of each. The lengths are compared once, when the
// walk is made: a view shorter than another is reported as the index it lacks, as reading it
// element by element would report it. The walk then reaches every element with no comparison.
// Each step gives the first view's index and the elements, as in
//     for (auto [i, x, y] : Juntos(xs.Tramo(1, n), ys.Tramo(2, n + 1))) ...
// where x is element i of xs and y element i + 1 of ys.
template <class... V>
class TramosJuntos {
    using Cursores = std::tuple<decltype(std::declval<const V&>().Primero())...>;

public:
    using Elementos = std::tuple<int, decltype(std::declval<const V&>().Primero()[0])...>;

    [[gnu::always_inline]] explicit TramosJuntos(const V&... tramos)
        : desde_(std::get<0>(std::tie(tramos...)).Desde()), pasos_(std::get<0>(std::tie(tramos...)).Elementos()),
          cursores_(tramos.Primero()...) {
        (Comparar(std::get<0>(std::tie(tramos...)), tramos), ...);
    }

    // A step of the walk; a search that goes on where an earlier one stopped may keep it.
    class Paso {
    public:
        Paso(int desde, int k, const Cursores& cursores) : desde_(desde), k_(k), cursores_(cursores) {}
        Elementos operator*() const { return Leer(std::index_sequence_for<V...>{}); }
        Paso& operator++() {
            ++k_;
            return *this;
        }
        bool operator==(const Paso& otro) const { return k_ == otro.k_; }

    private:
        template <std::size_t... I>
        Elementos Leer(std::index_sequence<I...>) const {
            return {desde_ + k_, std::get<I>(cursores_)[k_]...};
        }
        int desde_, k_;
        Cursores cursores_;
    };
    Paso begin() const { return {desde_, 0, cursores_}; }
    Paso end() const { return {desde_, pasos_, cursores_}; }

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
    // it. An empty range (hasta < desde) reads nothing and checks nothing.
    TramoArreglo<T> Tramo(int desde, int hasta) {
        ComprobarTramo(desde, hasta);
        return {datos_.data(), desde, hasta, nombre_};
    }
    TramoArreglo<const T> Tramo(int desde, int hasta) const {
        ComprobarTramo(desde, hasta);
        return {datos_.data(), desde, hasta, nombre_};
    }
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

// The two-dimensional counterpart: rows desde1..hasta1 by columns desde2..hasta2.
template <class T>
class BloqueArreglo2 {
public:
    BloqueArreglo2(T* base, std::size_t filas, int desde1, int hasta1, int desde2, int hasta2, const char* nombre)
        : base_(base), filas_(filas), desde1_(desde1), hasta1_(hasta1), desde2_(desde2), hasta2_(hasta2),
          nombre_(nombre) {}
    T& operator()(int i, int j) const {
        if (i < desde1_ || i > hasta1_ || j < desde2_ || j > hasta2_) [[unlikely]]
            FueraDelBloque(nombre_, i, j, desde1_, hasta1_, desde2_, hasta2_);
        return base_[static_cast<std::size_t>(j) * filas_ + static_cast<std::size_t>(i)];
    }

private:
    T* base_;
    std::size_t filas_;
    int desde1_, hasta1_, desde2_, hasta2_;
    const char* nombre_;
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
    // As Arreglo::Tramo: the block's two corners checked now, nothing when it is empty.
    BloqueArreglo2<T> Bloque(int desde1, int hasta1, int desde2, int hasta2) {
        ComprobarBloque(desde1, hasta1, desde2, hasta2);
        return {datos_.data(), static_cast<std::size_t>(n1_), desde1, hasta1, desde2, hasta2, nombre_};
    }
    BloqueArreglo2<const T> Bloque(int desde1, int hasta1, int desde2, int hasta2) const {
        ComprobarBloque(desde1, hasta1, desde2, hasta2);
        return {datos_.data(), static_cast<std::size_t>(n1_), desde1, hasta1, desde2, hasta2, nombre_};
    }
    // Row i, columns desde..hasta: checked as the block (i, i, desde, hasta) is.
    FilaArreglo2<T> Fila(int i, int desde, int hasta) {
        ComprobarBloque(i, i, desde, hasta);
        return {hasta < desde ? datos_.data() : &datos_[Posición(i, desde)], static_cast<std::size_t>(n1_), desde, hasta,
                nombre_};
    }
    FilaArreglo2<const T> Fila(int i, int desde, int hasta) const {
        ComprobarBloque(i, i, desde, hasta);
        return {hasta < desde ? datos_.data() : &datos_[Posición(i, desde)], static_cast<std::size_t>(n1_), desde, hasta,
                nombre_};
    }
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
    // Every index of a rectangle lies inside when its two opposite corners do.
    void ComprobarBloque(int desde1, int hasta1, int desde2, int hasta2) const {
        if (hasta1 < desde1 || hasta2 < desde2) return;
        Comprobar(desde1, desde2);
        Comprobar(hasta1, hasta2);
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
