#include "commands/ImportarGeometria.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "commands/AbrirGuardar.h"
#include "commands/Comandos.h"
#include "commands/Editor.h"
#include "commands/Ejecutor.h"
#include "commands/Mensajes.h"
#include "commands/NuevoProyecto.h"
#include "slices/Mensajes.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;
using pendix::prueba::UsuarioDelCálculo;
namespace fs = std::filesystem;

namespace {

// A home folder of its own for each test, holding the geometry file when one is written.
struct Importar : ::testing::Test {
    Module1 m;
    EstadoForm1 f;
    InteracciónGuionada ui;
    std::string carpeta;

    void SetUp() override {
        NuevoProyecto(m, f);
        carpeta = (fs::temp_directory_path() /
                   ("pendix-importar-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
    }
    void TearDown() override { fs::remove_all(carpeta); }

    void Escribir(const std::string& contenido) {
        fs::create_directories(fs::path(carpeta) / "ZirozivOraduDovizezED");
        std::ofstream(RutaArchivoGeometría(carpeta), std::ios::binary) << contenido;
    }
    std::string Ruta() const { return RutaArchivoGeometría(carpeta); }

    // A project with a slope, a failure surface and five strata, the editor on stratum 5.
    void ProyectoAnterior() {
        for (auto [tipo, x] : {std::pair{CoordenadasTalud, "50"}, {CoordenadasFalla, "40"}}) {
            CambiarCoordenadas(m, f, tipo);
            f.TextoX = x;
            f.TextoY = "1";
            AgregarPunto(m, f, ui);
        }
        CambiarCoordenadas(m, f, CoordenadasTalud);
        m.NúmeroEstratos = 5;
        m.NúmeroPuntosEstrato.ReDim(5);
        for (int k = 1; k <= 5; ++k) m.NúmeroPuntosEstrato(k) = 0;
        MostrarCoordenadasEditor(m, f, CoordenadasEstrato, 5);
        m.DatosGuardados = Verdadero;
    }
};

// Slope of 3 points, water table of 2, strata of 4, 7 and 5 points; CR LF, blanks, ".5",
// an exponent and a blank line, as files written by hand or by other tools come.
const char* const archivoPequeño =
    "3\r\n30,10\r\n 20 , 10\r\n0,0\r\n"
    "2\r\n30,6\r\n0,.5\r\n"
    "3\r\n"
    "4\r\n30,8\r\n20,7\r\n10,2\r\n0,-1\r\n"
    "7\r\n30,5\r\n25,4.5\r\n20,4\r\n15,3\r\n10,1E-1\r\n5,-2\r\n0,-3\r\n"
    "\r\n"
    "5\r\n30,1\r\n20,1\r\n10,-4\r\n5,-5\r\n0,-6\r\n";

}  // namespace

TEST_F(Importar, UnArchivoPequeñoReemplazaTaludFreáticoYEstratos) {
    ProyectoAnterior();
    Escribir(archivoPequeño);
    ui.EsperarPregunta(mensajes::comandos::PreguntaReemplazarGeometría, true).EsperarPregunta(PreguntaCarpetaGeometría(carpeta), true);
    ASSERT_TRUE(ImportarGeometría(m, f, ui, carpeta));

    EXPECT_EQ(m.NúmeroPuntosTalud, 3);
    EXPECT_EQ(m.XTalud(2), 20);
    EXPECT_EQ(m.YTalud(3), 0);
    EXPECT_EQ(m.NúmeroPuntosFreático, 2);
    EXPECT_EQ(m.YFreático(2), 0.5);
    EXPECT_EQ(m.NúmeroEstratos, 3);
    EXPECT_EQ(m.NúmeroPuntosEstrato.UBound(), 3);
    EXPECT_EQ(m.NúmeroPuntosEstrato(1), 4);
    EXPECT_EQ(m.NúmeroPuntosEstrato(2), 7);
    EXPECT_EQ(m.NúmeroPuntosEstrato(3), 5);
    // Bounds (0 To 3, 0 To 7): three strata, the largest has seven points.
    EXPECT_EQ(m.XEstrato.UBound(1), 3);
    EXPECT_EQ(m.XEstrato.UBound(2), 7);
    EXPECT_EQ(m.YEstrato.UBound(2), 7);
    EXPECT_EQ(m.XEstrato(2, 7), 0);
    EXPECT_EQ(m.YEstrato(2, 5), 0.1);
    EXPECT_EQ(m.YEstrato(3, 5), -6);
    EXPECT_EQ(m.NúmeroEstratosCaracterizados, 3);
    // The failure surface stays; the editor shows the slope; the stratum last edited is kept
    // within the new count.
    EXPECT_EQ(m.NúmeroPuntosFalla, 1);
    EXPECT_EQ(m.XFalla(1), 40);
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
    EXPECT_EQ(f.NúmeroPuntosEditor, 3);
    EXPECT_EQ(f.EstratoEnEdición, 3);
    EXPECT_EQ(m.DatosGuardados, Falso);
}

TEST_F(Importar, SinTaludVaDirectoALaSegundaPreguntaYUnNoNoCambiaNada) {
    Escribir(archivoPequeño);
    ui.EsperarPregunta(PreguntaCarpetaGeometría(carpeta), false);
    EXPECT_FALSE(ImportarGeometría(m, f, ui, carpeta));
    EXPECT_EQ(m.NúmeroPuntosTalud, 0);
    EXPECT_EQ(m.NúmeroEstratos, 0);
    EXPECT_EQ(m.DatosGuardados, Verdadero);
    // The question names the folder where the file is looked for.
    EXPECT_EQ(PreguntaCarpetaGeometría("/home/ana"),
              "Existe una carpeta ya creada en /home/ana/ con el nombre ZirozivOraduDovizezED?. Esa carpeta contiene "
              "un archivo con nombre 'taludestratosNF.cod', con el total de las coordenadas que definen la geometría "
              "de la superficie del talud, la geometría de los estratos y del nivel freático.?");
    EXPECT_EQ(RutaArchivoGeometría("/home/ana/"), "/home/ana/ZirozivOraduDovizezED/taludestratosNF.cod");
}

TEST_F(Importar, SinNivelFreáticoNiEstratos) {
    Escribir("2\n10,1\n0,0\n0\n0\n");
    ui.EsperarPregunta(PreguntaCarpetaGeometría(carpeta), true);
    ASSERT_TRUE(ImportarGeometría(m, f, ui, carpeta));
    EXPECT_EQ(m.NúmeroPuntosTalud, 2);
    EXPECT_EQ(m.NúmeroPuntosFreático, 0);
    EXPECT_EQ(m.NúmeroEstratos, 0);
    EXPECT_EQ(m.NúmeroEstratosCaracterizados, 0);
}

TEST_F(Importar, UnArchivoQueFaltaOMalFormadoNoCambiaElProyecto) {
    struct Caso {
        const char* contenido;  // nullptr = no file
        std::string detalle;
    } casos[] = {
        {nullptr, ""},
        {"2\n10,1\n", "el archivo termina antes de la abscisa del punto 2 del talud"},
        {"1\n10,abc\n0\n0\n", "la ordenada del punto 1 del talud no es un número (se encontró \"abc\")"},
        {"1\n10,1\n0\n2\n1\n5,5\n", "el archivo termina antes del número de puntos del estrato 2"},
        {"1\n10,1\n-1\n", "el número de puntos del nivel freático debe ser un número entero entre 0 y 32767 "
                          "(se encontró \"-1\")"},
        {"1\n10,1\n0\n1.5\n", "el número de estratos debe ser un número entero entre 0 y 32767 (se encontró \"1.5\")"},
        {"1\n10,,1\n0\n0\n", "la ordenada del punto 1 del talud no es un número (se encontró \"\")"},
        {"1\n12,5;1\n0\n0\n", "la ordenada del punto 1 del talud no es un número (se encontró \"5;1\")"},
        {"", "el archivo termina antes del número de puntos del talud"},
    };
    for (const Caso& c : casos) {
        ProyectoAnterior();
        if (c.contenido != nullptr) Escribir(c.contenido);
        else fs::remove_all(fs::path(carpeta) / "ZirozivOraduDovizezED");
        const std::string mensaje =
            c.contenido == nullptr
                ? "No se pudo abrir el archivo " + Ruta() + ". La geometría del proyecto no ha cambiado."
                : "El archivo " + Ruta() + " no tiene el formato esperado: " + c.detalle +
                      ". La geometría del proyecto no ha cambiado.";
        ui.EsperarPregunta(mensajes::comandos::PreguntaReemplazarGeometría, true)
            .EsperarPregunta(PreguntaCarpetaGeometría(carpeta), true)
            .EsperarMensaje(mensaje);
        EXPECT_FALSE(ImportarGeometría(m, f, ui, carpeta)) << c.detalle;
        EXPECT_EQ(m.NúmeroPuntosTalud, 1);
        EXPECT_EQ(m.XTalud(1), 50);
        EXPECT_EQ(m.NúmeroPuntosFreático, 0);
        EXPECT_EQ(m.NúmeroEstratos, 5);
        EXPECT_EQ(m.NúmeroPuntosEstrato.UBound(), 5);
        EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasEstrato);
        EXPECT_EQ(f.EstratoEnEdición, 5);
        EXPECT_EQ(m.DatosGuardados, Verdadero);
        NuevoProyecto(m, f);
    }
}

// Each line of the file in turn listed with a growing abscissa: the import is refused naming
// the line, and the project keeps its geometry.
TEST_F(Importar, UnaLíneaDeAbscisasCrecientesNoCambiaElProyecto) {
    namespace msj = mensajes::datos;
    const std::string pequeño = archivoPequeño;
    struct Caso {
        const char* nombre;
        std::string de, a, mensaje;
    } casos[] = {
        {"talud", "30,10\r\n 20 , 10\r\n", " 20 , 10\r\n30,10\r\n", msj::TaludRetrocede(2)},
        {"nivel freático", "30,6\r\n0,.5\r\n", "0,.5\r\n30,6\r\n", msj::FreáticoRetrocede(2)},
        {"estrato 3", "5,-5\r\n0,-6\r\n", "0,-6\r\n5,-5\r\n", msj::ContornoRetrocede(3, 5)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ProyectoAnterior();
        std::string contenido = pequeño;
        const std::size_t p = contenido.find(c.de);
        ASSERT_NE(p, std::string::npos);
        Escribir(contenido.replace(p, c.de.size(), c.a));
        const Module1 antes = m;
        ui.EsperarPregunta(mensajes::comandos::PreguntaReemplazarGeometría, true)
            .EsperarPregunta(PreguntaCarpetaGeometría(carpeta), true)
            .EsperarMensaje(c.mensaje + mensajes::comandos::GeometríaSinCambios);
        EXPECT_FALSE(ImportarGeometría(m, f, ui, carpeta));
        EXPECT_TRUE(m == antes);
        EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasEstrato);
        EXPECT_EQ(f.EstratoEnEdición, 5);
        NuevoProyecto(m, f);
    }
}

// The homogeneous example, calculated once, then given a crest that reaches 3 m further towards
// the toe. The calculation after the import cuts the imported section into slices, as after
// any other change of the geometry: it does not ask whether anything changed (where No would
// keep the slices of the section before), and it finds the factor of safety of the imported
// section as a project that had it from the start.
TEST_F(Importar, LaSecciónImportadaSeCortaEnDovelasDeNuevo) {
    const std::string ejemplo = std::string(PENDIX_EXAMPLES) + "/talud_homogeneo_circulo.cod";
    // The user who answers No to whether the problem changed.
    struct Usuario : UsuarioDelCálculo {
        Usuario() {
            responder = [](const std::string& texto, const std::string&) {
                return texto != mensajes::métodos::PreguntaDesembalseRápido && texto != mensajes::dovelas::PreguntaPrimeraVez;
            };
        }
    };
    auto bishop = [](Module1& p, EstadoForm1& e, Usuario& u) {
        EXPECT_EQ(EjecutarComando(*BuscarComando("bishop"), p, e, u), Desenlace::Resultado);
        return p.FactorDeSeguridad(p.NúmeroDeIteración);
    };

    Usuario antes;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, ejemplo, antes));
    const double fsAntes = bishop(m, f, antes);
    Escribir("4\n40,20\n28,20\n15,10\n0,10\n0\n1\n2\n40,0\n0,0\n");
    ui.EsperarPregunta(mensajes::comandos::PreguntaReemplazarGeometría, true)
        .EsperarPregunta(PreguntaCarpetaGeometría(carpeta), true);
    ASSERT_TRUE(ImportarGeometría(m, f, ui, carpeta));
    Usuario después;
    const double fsImportada = bishop(m, f, después);
    EXPECT_EQ(std::count(después.vistos.begin(), después.vistos.end(), mensajes::dovelas::PreguntaPrimeraVez), 0);

    Module1 nuevo;
    EstadoForm1 fNuevo;
    NuevoProyecto(nuevo, fNuevo);
    Usuario desdeElInicio;
    ASSERT_TRUE(LeerArchivoProyecto(nuevo, fNuevo, ejemplo, desdeElInicio));
    nuevo.XTalud(2) = 28;
    MostrarCoordenadasEditor(nuevo, fNuevo, CoordenadasTalud, 1);
    EXPECT_EQ(fsImportada, bishop(nuevo, fNuevo, desdeElInicio));
    // A section that gives the factor of safety of the section before would pass unseen.
    EXPECT_NE(fsImportada, fsAntes);
}
