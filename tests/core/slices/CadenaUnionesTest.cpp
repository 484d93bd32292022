/*
 * Checks that RevisarCadenaUniones reports the first fault in a failure surface's chain of joints,
 * with its kind and the 1-based number of the joint, or nothing when the chain is whole. Each case
 * is checked twice, once from a plain list of joints and once from the same joints copied into a
 * project's arrays, and both must give the same answer.
 */
#include "slices/CadenaUniones.h"

#include <gtest/gtest.h>

using namespace pendix;

TEST(CadenaUniones, PrimerFalloPorUniónYEnSuOrden) {
    using F = FalloCadena;
    struct Caso {
        const char* nombre;
        std::vector<UniónFalla> uniones;
        // nullopt means the chain passes; unión is then left at 0 and not checked.
        std::optional<F::Tipo> tipo;
        int unión;
    };
    const Caso casos[] = {
        {"completa", {{1, 2, "L"}, {2, 3, "C"}, {3, 6, "P"}}, std::nullopt, 0},
        {"vacía", {}, F::SinUniones, 0},
        {"minúscula", {{1, 2, "L"}, {2, 6, "p"}}, F::TipoInválido, 2},
        // Within a joint the kind speaks before its points, its points before its link.
        {"tipo antes que puntos", {{1, 2, "L"}, {7, 9, "X"}}, F::TipoInválido, 2},
        {"no entero", {{1, 2.5, "P"}}, F::Puntos, 1},
        {"desde cero", {{0, 1, "L"}}, F::Puntos, 1},
        {"pasa de n", {{1, 2, "L"}, {2, 7, "P"}}, F::Puntos, 2},
        {"al revés", {{2, 1, "L"}}, F::Puntos, 1},
        {"círculo largo", {{1, 3, "C"}, {3, 6, "P"}}, F::NoConsecutiva, 1},
        {"polinomio corto", {{1, 2, "P"}}, F::PolinomioCorto, 1},
        {"no empieza en 1", {{2, 3, "L"}}, F::SinEnlace, 1},
        {"salta", {{1, 2, "L"}, {3, 6, "P"}}, F::SinEnlace, 2},
        {"repetida", {{1, 2, "L"}, {2, 3, "L"}, {2, 3, "L"}, {3, 6, "P"}}, F::SinEnlace, 3},
        {"corta", {{1, 2, "L"}, {2, 5, "P"}}, F::FinalDistinto, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The list, and the same joints read in place from a project, the slice preparation's way.
        Module1 m;
        const int n = static_cast<int>(c.uniones.size());
        m.NúmeroUniones = static_cast<Entero>(n);
        // The arrays are filled from index 1 to n, so joint u of the list lands at index u.
        m.PuntoInicialUnión.ReDim(n);
        m.PuntoFinalUnión.ReDim(n);
        m.TipoUnión.ReDim(n);
        for (int u = 1; u <= n; ++u) {
            const UniónFalla& j = c.uniones[static_cast<std::size_t>(u - 1)];
            m.PuntoInicialUnión(u) = j.inicial;
            m.PuntoFinalUnión(u) = j.final;
            m.TipoUnión(u) = j.tipo;
        }
        // Both overloads use 6 surface points, so in "pasa de n" the end point 7 makes joint 2
        // fail with Puntos.
        for (const std::optional<F>& f : {RevisarCadenaUniones(6, c.uniones), RevisarCadenaUniones(6, m)}) {
            ASSERT_EQ(f.has_value(), c.tipo.has_value());
            if (!f) continue;
            EXPECT_EQ(f->tipo, *c.tipo);
            EXPECT_EQ(f->unión, c.unión);
        }
    }
}
