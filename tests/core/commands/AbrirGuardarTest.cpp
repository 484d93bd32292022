// Opening a file into a fresh project and writing one without changing it, after calculations.

#include "commands/AbrirGuardar.h"

#include <gtest/gtest.h>

#include <string>

#include "InteraccionFija.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "commands/NuevoProyecto.h"

namespace pendix {
namespace {

using Usuario = prueba::UsuarioDelCálculo;

std::string Datos(const char* nombre) { return std::string(PENDIX_TEST_DATA) + "/" + nombre; }
std::string Ejemplo(const char* nombre) { return std::string(PENDIX_EXAMPLES) + "/" + nombre; }

// Each file read into a project just calculated (the variational method for rock on a rock slope
// read with instantaneous option 1, or the variational method on the stratified example) is the
// same project as that file read into a new one: nothing of the first survives. Writing either
// project changes nothing of it.
TEST(AbrirGuardar, UnArchivoSeAbreEnUnProyectoNuevoYEscribirNoCambiaNada) {
    struct Calculado {
        std::string archivo;
        const char* comando;
        Entero opción;  // instantaneous option of the calculation parameters
    };
    const Calculado calculados[] = {{Datos("hammah_roca.cod"), "variacional-roca", 1},
                                    {Ejemplo("talud_estratificado_freatico.cod"), "variacional", 0}};
    const std::string archivos[] = {Datos("suelo_sin_calcular.cod"), Datos("fredlund_krahn.cod"),
                                    Datos("janbu_empujes.cod"), Datos("roca_instantaneos.cod"),
                                    Ejemplo("talud_homogeneo_circulo.cod")};
    for (const Calculado& c : calculados) {
        for (const std::string& archivo : archivos) {
            SCOPED_TRACE(c.comando + (" → " + archivo));
            Usuario ui;
            Module1 m;
            EstadoForm1 f;
            NuevoProyecto(m, f);
            ASSERT_TRUE(LeerArchivoProyecto(m, f, c.archivo, ui));
            m.MétodoDeCálculo = 0;
            m.DefiniciónDeParámetrosInstantáneos = c.opción;
            f.DesembalseRápido = Verdadero;
            ASSERT_EQ(EjecutarComando(*BuscarComando(c.comando), m, f, ui), Desenlace::Resultado);

            const Module1 calculado = m;
            const EstadoForm1 estadoCalculado = f;
            (void)ContenidoArchivoProyecto(m, f);
            EXPECT_TRUE(m == calculado);
            EXPECT_TRUE(f == estadoCalculado);

            Module1 nuevo;
            EstadoForm1 estadoNuevo;
            NuevoProyecto(nuevo, estadoNuevo);
            ASSERT_TRUE(LeerArchivoProyecto(nuevo, estadoNuevo, archivo, ui));
            ASSERT_TRUE(LeerArchivoProyecto(m, f, archivo, ui));
            EXPECT_TRUE(m == nuevo);
            EXPECT_TRUE(f == estadoNuevo);
            EXPECT_EQ(m.DefiniciónDeParámetrosInstantáneos, nuevo.DefiniciónDeParámetrosInstantáneos);
        }
    }
}

}  // namespace
}  // namespace pendix
