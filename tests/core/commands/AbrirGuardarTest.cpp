// Opening a file into a fresh project and writing one without changing it, after calculations.

#include "commands/AbrirGuardar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "commands/NuevoProyecto.h"
#include "slices/Mensajes.h"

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

// An example as the program holds it once opened, unsaved, under a name of its own.
struct EjemploAbierto {
    Module1 m;
    EstadoForm1 f;
    explicit EjemploAbierto(const char* nombre) {
        NuevoProyecto(m, f);
        Usuario ui;
        EXPECT_TRUE(LeerArchivoProyecto(m, f, Ejemplo(nombre), ui));
        f.NombreArchivo = "/proyectos/abierto.cod";
        m.DatosGuardados = Falso;
    }
};

// The file of an example with one change, as a file written by hand or by another tool would
// hold it: the writer writes whatever the project holds.
std::string ArchivoCambiado(const char* ejemplo, const std::function<void(Module1&)>& cambio) {
    EjemploAbierto e(ejemplo);
    cambio(e.m);
    return ContenidoArchivoProyecto(e.m, e.f);
}

// Opened from a file of its own over another project, the bytes are refused with one message
// and the project open stays as it was.
void AbrirRechazado(const std::string& bytes, const std::string& mensaje) {
    const std::string archivo =
        (std::filesystem::temp_directory_path() / ("pendix-orden-" + std::to_string(getpid()) + ".cod")).string();
    std::ofstream(archivo, std::ios::binary) << bytes;
    EjemploAbierto abierto("talud_roca.cod");
    const Module1 antes = abierto.m;
    const EstadoForm1 estadoAntes = abierto.f;
    prueba::InteracciónGuionada ui;
    ui.EsperarMensaje(mensaje);
    EXPECT_FALSE(LeerArchivoProyecto(abierto.m, abierto.f, archivo, ui));
    EXPECT_TRUE(abierto.m == antes);
    EXPECT_TRUE(abierto.f == estadoAntes);
    std::filesystem::remove(archivo);
}

void NivelFreático(Module1& m, std::pair<double, double> a, std::pair<double, double> b) {
    m.NúmeroPuntosFreático = 2;
    m.XFreático.ReDim(2), m.YFreático.ReDim(2);
    m.XFreático(1) = a.first, m.YFreático(1) = a.second;
    m.XFreático(2) = b.first, m.YFreático(2) = b.second;
}

// A water table of two points at level 14 listed with the abscissa growing would give water at
// the ground to every slice left of its last point: the file is refused, naming the line.
// Listed the other way it opens.
TEST(AbrirGuardar, UnNivelFreáticoDeAbscisasCrecientesSeRechaza) {
    const char* ejemplo = "talud_homogeneo_circulo.cod";
    AbrirRechazado(ArchivoCambiado(ejemplo, [](Module1& m) { NivelFreático(m, {0, 14}, {40, 14}); }),
                   mensajes::datos::FreáticoRetrocede(2));

    Module1 m;
    EstadoForm1 f;
    const std::string ordenado = ArchivoCambiado(ejemplo, [](Module1& m) { NivelFreático(m, {40, 14}, {0, 14}); });
    EXPECT_TRUE(LeerProyectoDeTexto(ordenado, m, f));
    EXPECT_EQ(m.NúmeroPuntosFreático, 2);
}

// The lower boundary of stratum 1 of the stratified example, (50, 6) (0, 6), listed from x = 0
// to x = 50 would be read as another section: the file is refused, naming the stratum.
TEST(AbrirGuardar, UnContornoDeAbscisasCrecientesEntreVariosEstratosSeRechaza) {
    AbrirRechazado(ArchivoCambiado("talud_estratificado_freatico.cod",
                                   [](Module1& m) {
                                       ASSERT_EQ(m.NúmeroEstratos, 2);
                                       ASSERT_EQ(m.XEstrato(1, 1), 50);
                                       std::swap(m.XEstrato(1, 1), m.XEstrato(1, 2));
                                   }),
                   mensajes::datos::ContornoRetrocede(1, 2));
}

// Every polyline of the file, each in turn out of order, on the stratified example (ground
// 50, 30, 12, 0; failure surface 36, 24, 14, 4; water table 50, 30, 12, 0; two strata of two
// points); a vertical step keeps the order.
TEST(AbrirGuardar, CadaLíneaDelArchivoDebeIrDeMayorAMenorAbscisa) {
    namespace msj = mensajes::datos;
    struct Caso {
        const char* nombre;
        std::function<void(Module1&)> cambio;
        std::string rechazo;  // empty: the file opens
    } casos[] = {
        {"talud", [](Module1& m) { std::swap(m.XTalud(2), m.XTalud(3)); }, msj::TaludRetrocede(3)},
        {"superficie de falla", [](Module1& m) { std::swap(m.XFalla(2), m.XFalla(3)); }, msj::FallaRetrocede(3)},
        {"nivel freático", [](Module1& m) { std::swap(m.XFreático(1), m.XFreático(2)); }, msj::FreáticoRetrocede(2)},
        {"estrato 2", [](Module1& m) { std::swap(m.XEstrato(2, 1), m.XEstrato(2, 2)); }, msj::ContornoRetrocede(2, 2)},
        {"escalón del talud", [](Module1& m) { m.XTalud(3) = 30; }, ""},
        {"escalón del nivel freático", [](Module1& m) { m.XFreático(3) = 30; }, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string bytes = ArchivoCambiado("talud_estratificado_freatico.cod", c.cambio);
        EjemploAbierto abierto("talud_roca.cod");
        const Module1 antes = abierto.m;
        const LecturaProyecto lectura = LeerProyectoDeTexto(bytes, abierto.m, abierto.f);
        EXPECT_EQ(lectura.rechazo, c.rechazo);
        EXPECT_EQ(abierto.m == antes, !c.rechazo.empty());
    }
}

}  // namespace
}  // namespace pendix
