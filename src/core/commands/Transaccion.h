#pragma once
// A command that changes the project data runs inside a Transacción: the guard copies the
// project and the slice state when the command begins, the command confirms at its end, and
// the guard puts both back when the command ends without confirming, by return or by
// exception. So no path out of a command, a bug included, leaves a half-computed project
// that the user could save.

#include <type_traits>
#include <utility>

#include "project/Module1.h"
#include "slices/EstadoDovelas.h"

namespace pendix {

class Transacción {
public:
    Transacción(Module1& m, EstadoDovelas& d) : m_(m), d_(d), copiaM_(m), copiaD_(d) {}
    Transacción(const Transacción&) = delete;
    Transacción& operator=(const Transacción&) = delete;
    // Moves cannot throw, so restoring is safe inside a destructor run by an exception.
    ~Transacción() {
        if (confirmada_) return;
        m_ = std::move(copiaM_);
        d_ = std::move(copiaD_);
    }

    // The command's work stands.
    void Confirmar() { confirmada_ = true; }
    // What stays of the work of a command that ends without confirming: `conservar` takes it
    // from the project and the slice state as the command left them (its first two arguments)
    // into the copies the guard puts back (the last two).
    template <class F>
    void Conservar(F&& conservar) {
        conservar(std::as_const(m_), std::as_const(d_), copiaM_, copiaD_);
    }
    bool Confirmada() const { return confirmada_; }

private:
    Module1& m_;
    EstadoDovelas& d_;
    Module1 copiaM_;
    EstadoDovelas copiaD_;
    bool confirmada_ = false;
};

static_assert(std::is_nothrow_move_assignable_v<Module1> && std::is_nothrow_move_assignable_v<EstadoDovelas>,
              "the guard restores by moving inside a destructor");

}  // namespace pendix
