// Memory that runs out anywhere in a calculation command: each allocation of the command in
// turn fails, and the command ends with its message and the project as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContadorAsignaciones.h"
#include "InteraccionFija.h"
#include "commands/AbrirGuardar.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "commands/Mensajes.h"
#include "commands/NuevoProyecto.h"

namespace pendix {
namespace {

using Usuario = prueba::UsuarioDelCálculo;

struct Proyecto {
    Module1 m;
    EstadoForm1 f;
};

// Both the counting run and each failing run start from a fresh copy of the same loaded project.
// They also get a fresh user. So every run makes its allocations in the same order.
TEST(SinMemoria, CualquierAsignaciónDelComandoQueFalla) {
    const std::pair<const char*, const char*> casos[] = {
        {"janbu", "fredlund_krahn.cod"}, {"variacional", "fredlund_krahn.cod"}, {"bishop", "fredlund_krahn.cod"},
        {"variacional-roca", "hammah_roca.cod"}};
    for (const auto& [comando, archivo] : casos) {
        SCOPED_TRACE(comando);
        Proyecto base;
        Usuario lector;
        NuevoProyecto(base.m, base.f);
        ASSERT_TRUE(LeerArchivoProyecto(base.m, base.f, std::string(PENDIX_TEST_DATA) + "/" + archivo, lector));
        base.m.MétodoDeCálculo = 0;
        const ComandoCálculo& c = *BuscarComando(comando);
        // How many allocations the whole command makes.
        long total = 0;
        {
            Proyecto p = base;
            Usuario ui;
            // The counter is read after the copy and the user are made. So total holds only the
            // command's own allocations.
            const long antes = prueba::AsignacionesHechas();
            ASSERT_EQ(EjecutarComando(c, p.m, p.f, ui), Desenlace::Resultado);
            total = prueba::AsignacionesHechas() - antes;
        }
        // Guards that the counter sees the command at all; a handful would leave the loop below
        // proving little.
        ASSERT_GT(total, 10);
        for (long n = 1; n <= total; ++n) {
            Proyecto p = base;
            Usuario ui;
            // Armed after the copy and the user exist, so n = 1 fails the command's first
            // allocation and n = total its last.
            prueba::FallarEnLaAsignación(n);
            const Desenlace d = EjecutarComando(c, p.m, p.f, ui);
            // Withdrawn at once, so a failure the command did not reach cannot fall on the
            // assertions or the next run's copy.
            prueba::FallarEnLaAsignación(0);
            ASSERT_EQ(d, Desenlace::Fallido) << "asignación " << n << " de " << total;
            ASSERT_FALSE(ui.vistos.empty());
            EXPECT_EQ(ui.vistos.back(), mensajes::comandos::SinMemoria) << "asignación " << n;
            // The failed command must leave the project and the form state equal to what was
            // loaded.
            EXPECT_TRUE(p.m == base.m) << "asignación " << n;
            EXPECT_TRUE(p.f == base.f) << "asignación " << n;
        }
    }
}

}  // namespace
}  // namespace pendix
