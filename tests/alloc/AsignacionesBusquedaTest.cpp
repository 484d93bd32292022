// The radius search repeats the preparation and the Bishop iteration for every trial radius:
// after the first trial surface it must reuse what it allocated. The global allocation
// functions of this executable count the calls, so the test sees every allocation made
// between the start and the end of each trial.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "InteraccionFija.h"
#include "methods/Bishop.h"
#include "methods/Mensajes.h"
#include "project/ArchivoProyecto.h"
#include "project/NuevoProyecto.h"

namespace {
std::atomic<long> asignaciones{0};
}  // namespace

void* operator new(std::size_t n) {
    ++asignaciones;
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

namespace pendix {
namespace {

TEST(BúsquedaRadio, SinAsignacionesTrasLaPrimeraSuperficie) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    prueba::InteracciónFija ui;
    ui.responder = [](const std::string& texto, const std::string&) {
        return texto != mensajes::métodos::PreguntaDesembalseRápido;
    };
    ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui));
    m.MétodoDeCálculo = 2;
    m.VaríaElRadio = Verdadero;
    m.VaríaElRadioSN = "S";
    std::vector<long> porSuperficie;
    porSuperficie.reserve(1000);
    const EvaluarRadio contar = [&](Module1& mm, EstadoDovelas& ff, Interacción& cadena, Interacción& u) {
        const long antes = asignaciones.load();
        const Fin fin = EvaluarRadioConCadena(mm, ff, cadena, u);
        porSuperficie.push_back(asignaciones.load() - antes);
        return fin;
    };
    ASSERT_EQ(MétodoBishop(m, f, ui, contar), Desenlace::Resultado);
    ASSERT_GE(porSuperficie.size(), 3u);
    for (std::size_t i = 1; i < porSuperficie.size(); ++i)
        EXPECT_EQ(porSuperficie[i], 0) << "superficie " << i + 1 << " de " << porSuperficie.size();
}

}  // namespace
}  // namespace pendix
