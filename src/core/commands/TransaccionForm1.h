#pragma once
// The guard of a main-window command: besides the project data and the slice state, such a
// command changes the editor's working copy in several steps (commit the list shown, load
// another, insert a row), so the guard keeps a copy of that too and puts all three back when
// the command ends by an exception.

#include <type_traits>
#include <utility>

#include "commands/EstadoForm1.h"
#include "commands/Transaccion.h"

namespace pendix {

class TransacciónForm1 {
public:
    TransacciónForm1(Module1& m, EstadoForm1& f) : datos_(m, f), editor_(f), copiaEditor_(f) {}
    TransacciónForm1(const TransacciónForm1&) = delete;
    TransacciónForm1& operator=(const TransacciónForm1&) = delete;
    ~TransacciónForm1() {
        if (!datos_.Confirmada()) editor_ = std::move(copiaEditor_);
    }
    void Confirmar() { datos_.Confirmar(); }

private:
    Transacción datos_;
    EstadoEditor& editor_;
    EstadoEditor copiaEditor_;
};

static_assert(std::is_nothrow_move_assignable_v<EstadoEditor>, "the guard restores by moving inside a destructor");

// Runs a main-window command inside the guard. Every way the command returns is one of its
// outcomes and stands; only an exception undoes it.
template <class Comando>
decltype(auto) EnTransacción(Module1& m, EstadoForm1& f, Comando&& comando) {
    TransacciónForm1 transacción(m, f);
    if constexpr (std::is_void_v<decltype(comando())>) {
        comando();
        transacción.Confirmar();
    } else {
        auto resultado = comando();
        transacción.Confirmar();
        return resultado;
    }
}

}  // namespace pendix
