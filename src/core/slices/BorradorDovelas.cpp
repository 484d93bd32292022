/*
 * Creates the slice draft only on first dereference. A move hands the draft over, while a copy
 * starts empty and builds its own.
 */
#include "slices/BorradorDovelas.h"

namespace pendix {

Borrador::Borrador() noexcept = default;
Borrador::Borrador(const Borrador&) noexcept {}
Borrador::Borrador(Borrador&& otro) noexcept : p_(std::move(otro.p_)) {}
Borrador::~Borrador() = default;

BorradorDovelas& Borrador::operator*() {
    if (!p_) p_ = std::make_unique<BorradorDovelas>();
    return *p_;
}

}  // namespace pendix
