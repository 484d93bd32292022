/*
 * Replaces the global allocation and release functions with ones that count each allocation in an
 * atomic counter and hand the memory to malloc and free. One chosen allocation can be made to
 * throw std::bad_alloc once. The nothrow forms count but never take that planned failure.
 */
#include "ContadorAsignaciones.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> asignaciones{0};
std::atomic<long> fallida{0};  // the number of the allocation that fails, 0 for none
}  // namespace

long pendix::prueba::AsignacionesHechas() { return asignaciones.load(); }

// The planned failure is a count, not a size. For example, with 40 allocations made so far and n =
// 3, allocation 43 throws.
void pendix::prueba::FallarEnLaAsignación(long n) { fallida = n > 0 ? asignaciones.load() + n : 0; }

void* operator new(std::size_t n) {
    const long esta = ++asignaciones;
    if (esta == fallida) {
        fallida = 0;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++asignaciones;
    return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
