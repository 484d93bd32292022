/*
 * Drives the file commands (Guardar, Guardar como, Abrir, Nuevo and Salir) against real files in a
 * scratch folder, with scripted user interaction and stubbed file dialogs. Each test builds a
 * Module1 and EstadoForm1, most often through Listo, and sets up a Diálogos whose lambdas return
 * fixed names. It scripts the questions and messages InteracciónGuionada must see, then checks the
 * command's result, the bytes on disk, the file name, the caption and the saved flags. Carpeta
 * gives each case an empty folder and removes it afterwards. Contenido and Escribir work in
 * binary, so line endings and single-byte encodings are compared exactly.
 */
#include "commands/ComandosArchivo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>

#include "InteraccionGuionada.h"
#include "../project/ProyectosDePrueba.h"
#include "commands/AbrirGuardar.h"
#include "commands/Editor.h"

using namespace pendix;
using namespace pendix::prueba;
namespace fs = std::filesystem;

namespace {

// The exact question texts the tests script. A change in wording on either side makes the scripted
// expectations fail.
constexpr const char* SinCálculo = "Ud. no ha realizado el cálculo, ¿Desea guardar y luego calcular?";
constexpr const char* Sobreescribir = "El archivo ya existe. ¿Desea sobreescribirlo?";
constexpr const char* AbrirSinGuardar = "No ha guardado los datos actuales, ¿desea continuar y abrir otro archivo?";
constexpr const char* Guardarlos = "No ha guardado los datos actuales, ¿desea guardarlos?";
// Builds the full question for a given list of characters, so a test passes only the list. For
// example, NoAdmitidos("φ σ ′ τ Ω 👍") yields the text that the Unicode test scripts and then
// queries for its default button.
std::string NoAdmitidos(const std::string& caracteres) {
    return "El archivo del proyecto no admite estos caracteres, que se guardarán como \"?\":\n\n" + caracteres +
           "\n\n¿Desea guardarlo así? Si responde No, no se guarda nada y el proyecto queda abierto, sin guardar, "
           "para que pueda cambiarlos.";
}

// A scratch folder, unique to each instance and removed with everything in it when the instance
// dies. Declaring one inside a loop gives every case an empty folder.
class Carpeta {
public:
    Carpeta() {
        std::string plantilla = (fs::temp_directory_path() / "pendix-archivo-XXXXXX").string();
        // mkdtemp rewrites the six X in the template's own buffer, which is why the non-const
        // data() pointer is passed and the result is kept as the path.
        ruta_ = ::mkdtemp(plantilla.data());
    }
    ~Carpeta() { fs::remove_all(ruta_); }
    // Returns a string rather than a path, so results compare directly with f.NombreArchivo and
    // concatenate into expected messages.
    std::string operator/(const std::string& nombre) const { return (ruta_ / nombre).string(); }
    // Counts only the direct entries of the folder. Tests use it to show that a save left no
    // temporary or partial file beside its target.
    std::size_t Archivos() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(ruta_), {})); }

private:
    fs::path ruta_;
};

// Reads in binary mode, so "\r\n" and non-ASCII bytes come back exactly as written. A missing file
// gives an empty string.
std::string Contenido(const std::string& nombre) {
    std::ifstream a(nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(a), {}};
}

// Creates or truncates the file in binary mode. The temporary stream flushes and closes at the end
// of the statement, before the next line reads the file.
void Escribir(const std::string& nombre, const std::string& texto) { std::ofstream(nombre, std::ios::binary) << texto; }

// Dialogs that hand back a fixed answer and count how often they were shown; a dialog the
// test does not expect fails it.
struct Diálogos {
    // The name each dialog returns. nullopt plays the user cancelling the dialog.
    std::optional<std::string> abrir, guardar;
    int vecesAbrir = 0, vecesGuardar = 0;
    bool abrirEsperado = false, guardarEsperado = false;
    // The lambdas capture this, so the Diálogos must outlive every call through the returned
    // object, and the counters the test reads are this object's. The first lambda serves the open
    // dialog, the second the save dialog.
    DiálogosArchivo Conectar() {
        return {[this] {
                    EXPECT_TRUE(abrirEsperado) << "diálogo de abrir inesperado";
                    ++vecesAbrir;
                    return abrir;
                },
                [this] {
                    EXPECT_TRUE(guardarEsperado) << "diálogo de guardar inesperado";
                    ++vecesGuardar;
                    return guardar;
                }};
    }
    // The save dialog is expected and returns nombre. The open dialog stays unexpected, so any
    // call to it fails the test.
    static Diálogos Guardar(std::optional<std::string> nombre) {
        Diálogos d;
        d.guardar = std::move(nombre);
        d.guardarEsperado = true;
        return d;
    }
    static Diálogos Abrir(std::optional<std::string> nombre) {
        Diálogos d;
        d.abrir = std::move(nombre);
        d.abrirEsperado = true;
        return d;
    }
};

// A project every check accepts, not calculated, with unsaved changes.
void Listo(Module1& m, EstadoForm1& f) {
    // BishopCírculo fills in a complete project. Clearing the two flags then makes the last check
    // ask SinCálculo and makes the commands treat the data as unsaved.
    BishopCírculo(m, f);
    m.CálculoRealizado = Falso;
    m.DatosGuardados = Falso;
}

}  // namespace

TEST(ComandosArchivo, ComprobacionesParaGuardarEnOrdenYSóloLaPrimeraQueFalla) {
    // romper breaks one check. título and mensaje are the message that check must show when it is
    // the first to fail.
    struct Caso {
        void (*romper)(Module1&);
        const char* título;
        const char* mensaje;
    } casos[] = {
        {[](Module1& m) { m.InformaciónProyectoDada = Falso; }, "Información adicional",
         "Ud. no ha dado la información adicional del proyecto "},
        {[](Module1& m) { m.NúmeroPuntosTalud = 0; }, "Coordenadas talud",
         "Si desea guardar información, debe dar primero las coordenas del talud o las coordenadas de la "
         "superficie de la Presa. Vaya al menú coordenadas."},
        {[](Module1& m) { m.NúmeroEstratos = 0; }, "Estratos e Insertar estrato",
         "Si desea guardar información, debe insertar primero el número de estratos que definen la litología "
         "del problema y luego  dar sus coordenadas. Vaya al menú coordenadas."},
        {[](Module1& m) { m.CaracterísticasEstratosDadas = Falso; }, "Caracteríticas Geomecánicas de los estratos",
         "Ud. no ha dado las características geomecánicas de los estratos. Vaya al menu coordenadas "
         "(Características de los estratso)."},
        // An inserted stratum without characteristics yet.
        {[](Module1& m) { m.NúmeroEstratos = 2, m.NúmeroEstratosCaracterizados = 1; },
         "Caracteríticas Geomecánicas de los estratos",
         "Ud. no ha dado las características geomecánicas de los estratos. Vaya al menu coordenadas "
         "(Características de los estratso)."},
        {[](Module1& m) { m.NúmeroPuntosFalla = 0; }, "Coordenadas de la superfcie de falla",
         "Si desea guardar información, Ud. debe dar las coordenadas de la superficie potencial de falla. Vaya al "
         "menú coordenadas."},
        {[](Module1& m) { m.UnionesDefinidas = Falso; }, "Geometría entre los puntos de la Superficie de falla",
         "Si desea guardar información, Ud. debe definir primero el tipo de unión  entre los ptos de la "
         "superficie de falla. Vaya al menú coordenadas."},
        {[](Module1& m) { m.ParámetrosInicialesDados = Falso; }, "Parámetros de cálculo iniciales",
         "Vaya al Archivo y dé los Parámetros de cálculo iniciales."},
    };
    // Each pass starts from a fresh valid project, so the breakage from one pass cannot leak into
    // the next.
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        Module1 m;
        EstadoForm1 f;
        Listo(m, f);
        // This check and every later one fail; only this one speaks.
        for (std::size_t j = std::size(casos); j-- > i;) casos[j].romper(m);
        InteracciónGuionada ui;
        ui.EsperarMensaje(casos[i].mensaje, casos[i].título);
        EXPECT_FALSE(ComprobacionesParaGuardar(m, ui));
    }
    // The last check is a question: No ends the save, Yes saves an uncalculated project.
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    InteracciónGuionada ui;
    // The two scripted answers are taken in turn: the first call gets No and returns false, the
    // second gets Yes and returns true.
    ui.EsperarPregunta(SinCálculo, false).EsperarPregunta(SinCálculo, true);
    EXPECT_FALSE(ComprobacionesParaGuardar(m, ui));
    EXPECT_TRUE(ComprobacionesParaGuardar(m, ui));
    m.CálculoRealizado = Verdadero;
    // Nothing is scripted for this call, so any question would fail the test.
    EXPECT_TRUE(ComprobacionesParaGuardar(m, ui));  // calculated: no question
}

TEST(ComandosArchivo, GuardarComoEscribeElArchivoYTomaSuNombre) {
    Carpeta carpeta;
    const std::string nombre = carpeta / "talud.cod";
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    // A pending editor change must also be cleared by the save; ProyectoGuardado below checks both
    // flags together.
    f.EditorSinCambios = Falso;
    Diálogos d = Diálogos::Guardar(nombre);
    InteracciónGuionada ui;
    // Yes to SinCálculo is needed because Listo leaves the project uncalculated.
    ui.EsperarPregunta(SinCálculo, true);
    ASSERT_TRUE(ArchivoGuardarComo(m, f, ui, d.Conectar()));
    EXPECT_EQ(f.NombreArchivo, nombre);
    EXPECT_EQ(TítuloVentanaPrincipal(f), "talud.cod - Pendix");
    EXPECT_TRUE(ProyectoGuardado(m, f));
    // The file says the project is not calculated.
    EXPECT_NE(Contenido(nombre).find("0\r\n0\r\n\"N\"\r\n0\r\n0\r\n"), std::string::npos);
    EXPECT_EQ(carpeta.Archivos(), 1u);  // nothing left beside it
}

TEST(ComandosArchivo, GuardarComoCanceladoOSinSobreescribirNoCambiaNada) {
    Carpeta carpeta;
    const std::string existente = carpeta / "existente.cod";
    Escribir(existente, "ANTERIOR");
    // With cancelar the dialog returns nullopt. Without it, the dialog returns the existing file
    // and the overwrite question gets No. Either way the old content, the current name and the
    // unsaved flag must stay.
    for (bool cancelar : {true, false}) {
        Module1 m;
        EstadoForm1 f;
        Listo(m, f);
        // Marking the project calculated removes the SinCálculo question, leaving only the
        // question under test.
        m.CálculoRealizado = Verdadero;
        f.NombreArchivo = carpeta / "otro.cod";
        Diálogos d = Diálogos::Guardar(cancelar ? std::nullopt : std::optional(existente));
        InteracciónGuionada ui;
        if (!cancelar) ui.EsperarPregunta(Sobreescribir, false);
        EXPECT_FALSE(ArchivoGuardarComo(m, f, ui, d.Conectar()));
        EXPECT_EQ(Contenido(existente), "ANTERIOR");
        EXPECT_EQ(f.NombreArchivo, carpeta / "otro.cod");
        EXPECT_EQ(m.DatosGuardados, Falso);
    }
    // Yes replaces it.
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    m.CálculoRealizado = Verdadero;
    Diálogos d = Diálogos::Guardar(existente);
    InteracciónGuionada ui;
    ui.EsperarPregunta(Sobreescribir, true);
    EXPECT_TRUE(ArchivoGuardarComo(m, f, ui, d.Conectar()));
    // Yes writes the project Listo built, byte for byte equal to the reference file
    // bishop_circulo.cod.
    EXPECT_EQ(Contenido(existente), LeerDatos("bishop_circulo.cod"));
}

TEST(ComandosArchivo, GuardarSinNombrePasaPorGuardarComoYConNombreNoPregunta) {
    Carpeta carpeta;
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    {
        // The checks run twice: once for Guardar, once for Guardar como.
        Diálogos d = Diálogos::Guardar(carpeta / "nuevo.cod");
        InteracciónGuionada ui;
        ui.EsperarPregunta(SinCálculo, true).EsperarPregunta(SinCálculo, true);
        EXPECT_TRUE(ArchivoGuardar(m, f, ui, d.Conectar()));
        // Even though the checks ran twice, the save dialog opened only once.
        EXPECT_EQ(d.vecesGuardar, 1);
        EXPECT_EQ(f.NombreArchivo, carpeta / "nuevo.cod");
    }
    {
        // With a name: no dialog, no overwrite question, the caption stays.
        m.DatosGuardados = Falso;
        m.FSInicial = 1.25;
        // A default Diálogos expects neither dialog, so any dialog fails the test.
        Diálogos d;
        InteracciónGuionada ui;
        ui.EsperarPregunta(SinCálculo, true);
        EXPECT_TRUE(ArchivoGuardar(m, f, ui, d.Conectar()));
        EXPECT_EQ(m.DatosGuardados, Verdadero);
        EXPECT_EQ(TítuloVentanaPrincipal(f), "nuevo.cod - Pendix");
        EXPECT_NE(Contenido(carpeta / "nuevo.cod").find("\r\n1.25\r\n"), std::string::npos);
    }
}

TEST(ComandosArchivo, UnGuardadoFallidoDejaElArchivoAnteriorYElProyectoSinGuardar) {
    Carpeta carpeta;
    const std::string nombre = carpeta / "talud.cod";
    Escribir(nombre, "ANTERIOR");
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    m.CálculoRealizado = Verdadero;
    f.NombreArchivo = nombre;
    f.EditorSinCambios = Falso;

    // A file-size limit makes the write fail, whoever runs the test.
    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    // With SIGXFSZ ignored, exceeding the limit makes the write fail with an error instead of
    // killing the test process. The old handler is kept to restore afterwards.
    auto señal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit límite = antes;
    // A 64-byte soft limit, smaller than a project file, so the write is cut short partway
    // through.
    límite.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &límite), 0);
    Diálogos d;
    InteracciónGuionada ui;
    ui.EsperarMensaje("No se pudo guardar el proyecto en el archivo \"" + nombre +
                          "\": el archivo excede el tamaño permitido. Si el archivo ya existía, quedó como estaba; "
                          "el proyecto sigue sin guardar.",
                      "Error guardando archivo");
    // The result is stored first so the limit and handler are restored before any assertion or
    // later write runs.
    const bool guardado = ArchivoGuardar(m, f, ui, d.Conectar());
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, señal);

    EXPECT_FALSE(guardado);
    // The old bytes survive and no second entry appears, so a failed write neither truncates the
    // target nor leaves a partial file.
    EXPECT_EQ(Contenido(nombre), "ANTERIOR");
    EXPECT_EQ(carpeta.Archivos(), 1u);
    EXPECT_EQ(m.DatosGuardados, Falso);
    EXPECT_EQ(f.EditorSinCambios, Falso);
}

TEST(ComandosArchivo, GuardarEnUnaCarpetaQueNoExisteAvisaYNoMarcaGuardado) {
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    m.CálculoRealizado = Verdadero;
    // The parent folder does not exist. The message must name that reason.
    Diálogos d = Diálogos::Guardar("/no/existe/talud.cod");
    InteracciónGuionada ui;
    ui.EsperarMensaje("No se pudo guardar el proyecto en el archivo \"/no/existe/talud.cod\": la carpeta no existe. Si "
                      "el archivo ya existía, quedó como estaba; el proyecto sigue sin guardar.",
                      "Error guardando archivo");
    EXPECT_FALSE(ArchivoGuardarComo(m, f, ui, d.Conectar()));
    // A failed Guardar como does not adopt the chosen name, so the name stays empty.
    EXPECT_EQ(f.NombreArchivo, "");
    EXPECT_EQ(m.DatosGuardados, Falso);
}

// Guardar writes only onto a regular file, a link that leads to one or a new name: a link
// that leads nowhere, a FIFO or a device stays what it was, with the save-error message.
TEST(ComandosArchivo, GuardarRehúsaLoQueNoEsUnArchivo) {
    const std::string enlaceRoto = "el enlace no lleva a ningún archivo";
    const std::string noArchivo = "ese nombre no corresponde a un archivo común";
    struct Caso {
        const char* nombre;
        // crear returns false when the system refuses to make the entry, for example mknod without
        // the needed privilege. The case is then reported on stdout and skipped.
        std::function<bool(const std::string&)> crear;  // false: the system does not allow it here
        std::string motivo;
    } casos[] = {
        {"enlace roto", [](const std::string& n) { fs::create_symlink(n + ".falta", n); return true; }, enlaceRoto},
        {"enlaces en bucle",
         [](const std::string& n) {
             fs::create_symlink(n + ".otro", n);
             fs::create_symlink(n, n + ".otro");
             return true;
         },
         enlaceRoto},
        {"FIFO", [](const std::string& n) { return ::mkfifo(n.c_str(), 0644) == 0; }, noArchivo},
        {"enlace a un FIFO",
         [](const std::string& n) {
             fs::create_symlink(n + ".fifo", n);
             return ::mkfifo((n + ".fifo").c_str(), 0644) == 0;
         },
         noArchivo},
        // A twin of /dev/null, so that a fault could not replace the real one.
        {"dispositivo", [](const std::string& n) { return ::mknod(n.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         noArchivo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Carpeta carpeta;
        const std::string nombre = carpeta / "p.cod";
        if (!c.crear(nombre)) {
            std::cout << "Sin permiso para crear el caso " << c.nombre << ": no se prueba.\n";
            continue;
        }
        // lstat describes the entry itself, not what it points to. Comparing mode and inode
        // afterwards shows the link, FIFO or device node was neither replaced nor turned into a
        // regular file.
        struct stat antes {};
        ASSERT_EQ(::lstat(nombre.c_str(), &antes), 0);
        const std::size_t archivos = carpeta.Archivos();
        Module1 m;
        EstadoForm1 f;
        Listo(m, f);
        m.CálculoRealizado = Verdadero;
        f.NombreArchivo = nombre;
        Diálogos d;
        InteracciónGuionada ui;
        ui.EsperarMensaje("No se pudo guardar el proyecto en el archivo \"" + nombre + "\": " + c.motivo +
                              ". Si el archivo ya existía, quedó como estaba; el proyecto sigue sin guardar.",
                          "Error guardando archivo");
        EXPECT_FALSE(ArchivoGuardar(m, f, ui, d.Conectar()));
        EXPECT_EQ(m.DatosGuardados, Falso);
        struct stat después {};
        ASSERT_EQ(::lstat(nombre.c_str(), &después), 0);
        EXPECT_EQ(después.st_mode, antes.st_mode);
        EXPECT_EQ(después.st_ino, antes.st_ino);
        EXPECT_EQ(carpeta.Archivos(), archivos);  // no temporary file left behind
    }
}

// Abrir reads only regular files, and never waits on a FIFO that has no writer.
TEST(ComandosArchivo, AbrirRehúsaLoQueNoEsUnArchivoSinEsperar) {
    Carpeta carpeta;
    const std::string fifo = carpeta / "fifo.cod";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string enlace = carpeta / "enlace.cod";
    fs::create_symlink(fifo, enlace);
    // /dev/null is a character device, so it must be refused like the FIFO and the link to it.
    for (const std::string& nombre : {fifo, enlace, std::string("/dev/null")}) {
        SCOPED_TRACE(nombre);
        Module1 m;
        EstadoForm1 f;
        BishopCírculo(m, f);
        // Snapshot for operator==, to show a refused read changes nothing in the project.
        const Module1 antes = m;
        // The read runs on another thread so that a read blocked opening a FIFO with no writer
        // cannot hang the test. The main thread waits at most ten seconds.
        std::future<bool> leído = std::async(std::launch::async, [&] {
            InteracciónGuionada ui;
            ui.EsperarMensaje("Error leyendo archivo");
            return LeerArchivoProyecto(m, f, nombre, ui);
        });
        if (leído.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // A writer that comes and goes lets a reader waiting in open() go on.
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            ADD_FAILURE() << "la lectura esperó";
        }
        // get() also waits for the worker to finish before m, f and nombre leave scope.
        EXPECT_FALSE(leído.get());
        EXPECT_TRUE(m == antes);
    }
}

TEST(ComandosArchivo, AbrirLeeElArchivoYLoMarcaSinGuardar) {
    // PENDIX_TEST_DATA is the test data folder supplied to the build.
    const std::string nombre = std::string(PENDIX_TEST_DATA) + "/janbu_empujes.cod";
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    Diálogos d = Diálogos::Abrir(nombre);
    InteracciónGuionada ui;
    ASSERT_TRUE(ArchivoAbrir(m, f, ui, d.Conectar()));
    EXPECT_EQ(f.NombreArchivo, nombre);
    EXPECT_EQ(TítuloVentanaPrincipal(f), "janbu_empujes.cod - Pendix");
    EXPECT_EQ(m.DatosGuardados, Falso);
    EXPECT_EQ(m.CálculoRealizado, Verdadero);
    // Opening also loads the slope coordinates into the editor; that file has 4 slope points.
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
    EXPECT_EQ(f.NúmeroPuntosEditor, 4);

    // Right after opening, Nuevo asks to save.
    InteracciónGuionada ui2;
    ui2.EsperarPregunta(Guardarlos, false);
    // Answering No to Guardarlos still makes the new project, so the command returns true and the
    // caption goes back to the new-project one.
    EXPECT_TRUE(ArchivoNuevo(m, f, ui2, d.Conectar()));
    EXPECT_EQ(TítuloVentanaPrincipal(f), "[Nuevo proyecto] - Pendix");
}

TEST(ComandosArchivo, AbrirSinGuardarPreguntaYCancelarNoCambiaNada) {
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    f.NombreArchivo = "/proyectos/abierto.cod";
    {
        Diálogos d;  // No: the dialog never opens
        InteracciónGuionada ui;
        ui.EsperarPregunta(AbrirSinGuardar, false);
        EXPECT_FALSE(ArchivoAbrir(m, f, ui, d.Conectar()));
    }
    {
        // Yes to AbrirSinGuardar, then the dialog is cancelled. The open still fails, after
        // exactly one dialog.
        Diálogos d = Diálogos::Abrir(std::nullopt);
        InteracciónGuionada ui;
        ui.EsperarPregunta(AbrirSinGuardar, true);
        EXPECT_FALSE(ArchivoAbrir(m, f, ui, d.Conectar()));
        EXPECT_EQ(d.vecesAbrir, 1);
    }
    // The open project keeps its name and the 2 failure-surface points BishopCírculo gave it.
    EXPECT_EQ(f.NombreArchivo, "/proyectos/abierto.cod");
    EXPECT_EQ(m.NúmeroPuntosFalla, 2);
}

TEST(ComandosArchivo, UnArchivoIlegibleDejaElProyectoAbiertoSuNombreYSuTítulo) {
    Carpeta carpeta;
    const std::string cortado = carpeta / "cortado.cod";
    const std::string completo = LeerDatos("roca_instantaneos.cod");
    // Half of a valid file, so the read fails partway through rather than at the start.
    Escribir(cortado, completo.substr(0, completo.size() / 2));
    // A truncated file, a missing file, and the folder itself, since an empty name appended gives
    // the folder's own path.
    for (const std::string& nombre : {cortado, carpeta / "no-existe.cod", carpeta / ""}) {
        SCOPED_TRACE(nombre);
        Module1 m;
        EstadoForm1 f;
        BishopCírculo(m, f);
        f.NombreArchivo = "/proyectos/abierto.cod";
        Diálogos d = Diálogos::Abrir(nombre);
        InteracciónGuionada ui;
        ui.EsperarMensaje("Error leyendo archivo");
        EXPECT_FALSE(ArchivoAbrir(m, f, ui, d.Conectar()));
        EXPECT_EQ(f.NombreArchivo, "/proyectos/abierto.cod");
        EXPECT_EQ(TítuloVentanaPrincipal(f), "abierto.cod - Pendix");
        // These are the values BishopCírculo set. Finding them shows a failed read left no partial
        // load behind.
        EXPECT_EQ(m.DatosGuardados, Verdadero);
        EXPECT_EQ(m.SueloRoca, "S");
        EXPECT_EQ(m.FactorDeSeguridad(5), 1.4873);
        EXPECT_EQ(f.TextoProyecto, "Talud homogéneo, círculo único");
        // Another file opens after the failure.
        Diálogos otro = Diálogos::Abrir(std::string(PENDIX_TEST_DATA) + "/roca_instantaneos.cod");
        // The same ui is reused. Its scripted message was already used, so this open must succeed
        // silently.
        EXPECT_TRUE(ArchivoAbrir(m, f, ui, otro.Conectar()));
        EXPECT_EQ(m.SueloRoca, "R");
    }
}

TEST(ComandosArchivo, NuevoNoDescartaElProyectoSiElGuardadoPedidoNoOcurrió) {
    // Each case sets the answer to Guardarlos, whether the save dialog is cancelled, whether a
    // check fails, and whether Nuevo may then make the new project.
    struct Caso {
        const char* nombre;
        bool responderSí;
        bool cancelarDiálogo;
        bool romperComprobación;
        bool nuevo;  // whether the new project is made
    } casos[] = {
        {"no quiere guardar", false, false, false, true},
        {"guarda", true, false, false, true},
        {"cancela el diálogo", true, true, false, false},
        {"una comprobación rechaza", true, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Carpeta carpeta;
        Module1 m;
        EstadoForm1 f;
        Listo(m, f);
        m.CálculoRealizado = Verdadero;
        if (c.romperComprobación) m.InformaciónProyectoDada = Falso;
        Diálogos d = Diálogos::Guardar(c.cancelarDiálogo ? std::nullopt : std::optional(carpeta / "p.cod"));
        // The save dialog may open only after Yes and only when the checks pass; a failing check
        // stops the save before the dialog.
        d.guardarEsperado = c.responderSí && !c.romperComprobación;
        InteracciónGuionada ui;
        ui.EsperarPregunta(Guardarlos, c.responderSí);
        if (c.romperComprobación) ui.EsperarMensaje("Ud. no ha dado la información adicional del proyecto ", "Información adicional");
        EXPECT_EQ(ArchivoNuevo(m, f, ui, d.Conectar()), c.nuevo);
        // A new project has 0 slope points. One that was kept still has the 4 from BishopCírculo.
        EXPECT_EQ(m.NúmeroPuntosTalud, c.nuevo ? 0 : 4);
    }
}

TEST(ComandosArchivo, SalirSóloTerminaSiNadaSePierde) {
    struct Caso {
        const char* nombre;
        bool guardado;
        bool responderSí;
        bool cancelarDiálogo;
        bool termina;
    } casos[] = {
        {"proyecto guardado", true, false, false, true},
        {"no quiere guardar", false, false, false, true},
        {"guarda", false, true, false, true},
        {"cancela el diálogo", false, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Carpeta carpeta;
        Module1 m;
        EstadoForm1 f;
        Listo(m, f);
        m.CálculoRealizado = Verdadero;
        // ABandera turns the case's bool into the project's flag type.
        m.DatosGuardados = ABandera(c.guardado);
        Diálogos d = Diálogos::Guardar(c.cancelarDiálogo ? std::nullopt : std::optional(carpeta / "p.cod"));
        d.guardarEsperado = c.responderSí;
        InteracciónGuionada ui;
        // Salir asks only when something is unsaved. A saved project must exit with no question at
        // all.
        if (!c.guardado) ui.EsperarPregunta(Guardarlos, c.responderSí);
        EXPECT_EQ(ArchivoSalir(m, f, ui, d.Conectar()), c.termina);
    }
}

TEST(ComandosArchivo, ElEstadoGuardadoSigueAlEditorYAlGuardar) {
    Carpeta carpeta;
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    Diálogos d;
    {
        InteracciónGuionada ui;  // a new project: Salir asks nothing
        EXPECT_TRUE(ArchivoSalir(m, f, ui, d.Conectar()));
    }
    // A point added in the editor clears the editor's flag only.
    Listo(m, f);
    m.CálculoRealizado = Verdadero;
    m.DatosGuardados = Verdadero;
    f.EditorSinCambios = Falso;
    // DatosGuardados alone is not enough: ProyectoGuardado is false while the editor flag says
    // there are pending edits.
    EXPECT_FALSE(ProyectoGuardado(m, f));
    {
        InteracciónGuionada ui;
        ui.EsperarPregunta(Guardarlos, false);
        EXPECT_TRUE(ArchivoSalir(m, f, ui, d.Conectar()));
    }
    // Guardar with a file name, then Nuevo: no question.
    f.NombreArchivo = carpeta / "p.cod";
    {
        InteracciónGuionada ui;
        // Calculated, with a file name: the save asks nothing and opens no dialog. The following
        // Nuevo then finds nothing unsaved.
        EXPECT_TRUE(ArchivoGuardar(m, f, ui, d.Conectar()));
        EXPECT_TRUE(ArchivoNuevo(m, f, ui, d.Conectar()));
    }
}

// Typing in the description leaves the project unsaved; putting back the same text does not.
TEST(ComandosArchivo, UnaDescripciónCambiadaHacePreguntarASalir) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    Diálogos d;
    // Setting the description to what a new project already has must not count as a change.
    CambiarDescripción(m, f, "");
    EXPECT_TRUE(ProyectoGuardado(m, f));
    CambiarDescripción(m, f, "Presa sur, sección 3");
    EXPECT_EQ(f.TextoProyecto, "Presa sur, sección 3");
    EXPECT_FALSE(ProyectoGuardado(m, f));
    InteracciónGuionada ui;
    ui.EsperarPregunta(Guardarlos, false);
    EXPECT_TRUE(ArchivoSalir(m, f, ui, d.Conectar()));
}

// Escape or the close box on the question whether to save is no answer: the command is
// cancelled and the project, its file name and the caption stay as they were.
TEST(ComandosArchivo, CerrarLaPreguntaDeGuardarCancelaNuevoYSalir) {
    for (const bool salir : {false, true}) {
        SCOPED_TRACE(salir ? "Salir" : "Nuevo");
        Module1 m;
        EstadoForm1 f;
        Listo(m, f);
        f.NombreArchivo = "/tmp/obra.cod";
        m.DatosGuardados = Falso;
        const Module1 antes = m;
        const std::string título = TítuloVentanaPrincipal(f);
        Diálogos d;  // neither file dialog may open
        InteracciónGuionada ui;
        // The question is closed without an answer, as by Escape or the close box.
        ui.EsperarPreguntaCerrada(Guardarlos);
        const bool hecho = salir ? ArchivoSalir(m, f, ui, d.Conectar()) : ArchivoNuevo(m, f, ui, d.Conectar());
        EXPECT_FALSE(hecho);
        EXPECT_TRUE(m == antes);
        EXPECT_EQ(f.NombreArchivo, "/tmp/obra.cod");
        EXPECT_EQ(TítuloVentanaPrincipal(f), título);
    }
}

TEST(ComandosArchivo, GuardarComoAñadeCodAUnNombreSinExtensión) {
    EXPECT_EQ(NombreConExtensión("/tmp/obra"), "/tmp/obra.cod");
    EXPECT_EQ(NombreConExtensión("obra"), "obra.cod");
    EXPECT_EQ(NombreConExtensión("/tmp/obra.cod"), "/tmp/obra.cod");
    EXPECT_EQ(NombreConExtensión("/tmp/obra.txt"), "/tmp/obra.txt");  // an extension typed is the user's
    EXPECT_EQ(NombreConExtensión("/tmp/v1.2/obra"), "/tmp/v1.2/obra.cod");  // a dot in a folder is not one

    Carpeta carpeta;
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    m.CálculoRealizado = Verdadero;
    // The dialog returns a name with no extension, so the command must add .cod before writing.
    Diálogos d = Diálogos::Guardar(carpeta / "obra");
    InteracciónGuionada ui;
    ASSERT_TRUE(ArchivoGuardarComo(m, f, ui, d.Conectar()));
    EXPECT_EQ(f.NombreArchivo, carpeta / "obra.cod");
    EXPECT_TRUE(fs::exists(carpeta / "obra.cod"));
    EXPECT_FALSE(fs::exists(carpeta / "obra"));
}

TEST(ComandosArchivo, GuardarSigueElEnlaceYRechazaUnArchivoDeSóloLectura) {
    Carpeta carpeta;
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    m.CálculoRealizado = Verdadero;
    Escribir(carpeta / "real.cod", "antes");
    // enlace.cod is a link to real.cod. The overwrite question is asked because the link leads to
    // an existing file.
    fs::create_symlink(carpeta / "real.cod", carpeta / "enlace.cod");
    {
        InteracciónGuionada ui;
        ui.EsperarPregunta(Sobreescribir, true);
        Diálogos d = Diálogos::Guardar(carpeta / "enlace.cod");
        ASSERT_TRUE(ArchivoGuardarComo(m, f, ui, d.Conectar()));
    }
    // The save wrote through the link: the link is still a link, and its target holds the new
    // project.
    EXPECT_TRUE(fs::is_symlink(carpeta / "enlace.cod"));
    EXPECT_NE(Contenido(carpeta / "real.cod"), "antes");

    Escribir(carpeta / "fijo.cod", "intacto");
    // Read permission only, for owner, group and others. Saving must report the read-only reason
    // and leave the file as it was.
    fs::permissions(carpeta / "fijo.cod", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    m.DatosGuardados = Falso;
    InteracciónGuionada ui;
    // The overwrite question comes first and gets Yes; the error message follows when the write is
    // refused.
    ui.EsperarPregunta(Sobreescribir, true);
    ui.EsperarMensaje("No se pudo guardar el proyecto en el archivo \"" + (carpeta / "fijo.cod") +
                          "\": el archivo es de solo lectura. Si el archivo ya existía, quedó como estaba; el "
                          "proyecto sigue sin guardar.",
                      "Error guardando archivo");
    Diálogos d = Diálogos::Guardar(carpeta / "fijo.cod");
    EXPECT_FALSE(ArchivoGuardarComo(m, f, ui, d.Conectar()));
    EXPECT_EQ(Contenido(carpeta / "fijo.cod"), "intacto");
    EXPECT_EQ(m.DatosGuardados, Falso);
}

// Greek letters, a prime and an emoji in the description and the project information: every
// save (Guardar, Guardar como, and the one Nuevo and Salir offer) names them, each once in file
// order, before it writes. No (also Enter's answer) writes nothing and loses nothing: the file,
// the project, its name and its unsaved state stay, Nuevo makes no new project and Salir does
// not end. Yes writes the file with "?" in their place.
TEST(ComandosArchivo, UnTextoQueElArchivoNoAdmitePreguntaAntesDeEscribir) {
    enum class Orden { Guardar, GuardarComo, Nuevo, Salir };
    const std::pair<Orden, const char*> órdenes[] = {
        {Orden::Guardar, "Guardar"}, {Orden::GuardarComo, "Guardar como"}, {Orden::Nuevo, "Nuevo"}, {Orden::Salir, "Salir"}};
    for (const auto& [orden, nombreOrden] : órdenes) {
        for (const bool sí : {false, true}) {
            SCOPED_TRACE(std::string(nombreOrden) + (sí ? ": Sí" : ": No"));
            Carpeta carpeta;
            const std::string existente = carpeta / "talud.cod";
            Escribir(existente, "ANTERIOR");
            // Guardar writes over the file already named. The other three commands write to a new
            // name through the save dialog.
            const std::string destino = orden == Orden::Guardar ? existente : carpeta / "nuevo.cod";
            Module1 m;
            EstadoForm1 f;
            Listo(m, f);
            m.CálculoRealizado = Verdadero;
            ConfirmarCopiaDeTrabajo(m, f);
            f.TextoProyecto = "φ = 30, σ′ y τ;\r\nΩ";
            m.IngResponsable = "Ing. Ω. Pérez 👍";
            m.Empresa = "Geotecnia φ";
            f.EditorSinCambios = Falso;
            if (orden == Orden::Guardar) f.NombreArchivo = existente;
            const Module1 antes = m;
            const EstadoForm1 fAntes = f;

            // What the file holds on Yes: the same project with "?" for each of them.
            Module1 conInterrogación = m;
            EstadoForm1 fConInterrogación = f;
            fConInterrogación.TextoProyecto = "? = 30, ?? y ?;\r\n?";
            conInterrogación.IngResponsable = "Ing. ?. Pérez ?";
            conInterrogación.Empresa = "Geotecnia ?";
            // The expected bytes come from the same serializer, applied to the project with the
            // substitutions already made.
            const std::string esperado = ContenidoArchivoProyecto(conInterrogación, fConInterrogación);

            Diálogos d = orden == Orden::Guardar ? Diálogos{} : Diálogos::Guardar(destino);
            InteracciónGuionada ui;
            // Nuevo and Salir first ask whether to save, answered Yes. Only after that comes the
            // character question.
            if (orden == Orden::Nuevo || orden == Orden::Salir) ui.EsperarPregunta(Guardarlos, true);
            // The list holds each character once, in the order it first appears in the file: φ σ ′
            // τ Ω from the description, then 👍. Ω and φ come back later in the responsible
            // engineer and the company, and are not listed again.
            ui.EsperarPregunta(NoAdmitidos("φ σ ′ τ Ω 👍"), sí);
            bool hecho = false;
            switch (orden) {
                case Orden::Guardar: hecho = ArchivoGuardar(m, f, ui, d.Conectar()); break;
                case Orden::GuardarComo: hecho = ArchivoGuardarComo(m, f, ui, d.Conectar()); break;
                case Orden::Nuevo: hecho = ArchivoNuevo(m, f, ui, d.Conectar()); break;
                case Orden::Salir: hecho = ArchivoSalir(m, f, ui, d.Conectar()); break;
            }
            // No must be the default button, so Enter leaves everything as it was.
            EXPECT_EQ(ui.PredeterminadoDe(NoAdmitidos("φ σ ′ τ Ω 👍")), BotónPredeterminado::No);
            EXPECT_EQ(hecho, sí);
            if (sí) {
                EXPECT_EQ(Contenido(destino), esperado);
                if (orden == Orden::Nuevo) EXPECT_EQ(m.NúmeroPuntosTalud, 0);
                else EXPECT_TRUE(ProyectoGuardado(m, f));
                // The remaining checks describe the No answer only.
                continue;
            }
            EXPECT_EQ(Contenido(existente), "ANTERIOR");
            EXPECT_EQ(carpeta.Archivos(), 1u);  // nothing written, nothing left beside it
            EXPECT_TRUE(m == antes);
            EXPECT_EQ(f.TextoProyecto, fAntes.TextoProyecto);
            EXPECT_EQ(f.NombreArchivo, fAntes.NombreArchivo);
            EXPECT_EQ(TítuloVentanaPrincipal(f), TítuloVentanaPrincipal(fAntes));
            EXPECT_EQ(m.DatosGuardados, Falso);
            EXPECT_EQ(f.EditorSinCambios, Falso);
        }
    }
}

// What Windows-1252 holds (Spanish letters, the euro, typographic quotes and dashes) is saved
// as it is, without a question.
TEST(ComandosArchivo, UnTextoQueElArchivoAdmiteSeGuardaSinPreguntar) {
    Carpeta carpeta;
    Module1 m;
    EstadoForm1 f;
    Listo(m, f);
    m.CálculoRealizado = Verdadero;
    // Curly quotes, an en dash and the euro are outside Latin-1 but inside Windows-1252, so they
    // must save without any question.
    f.TextoProyecto = "Ladera ‘norte’ – año 2024, señal Ñ-3, € 1.500";
    m.Empresa = "Compañía Andina—Geotecnia…";
    f.NombreArchivo = carpeta / "p.cod";
    Diálogos d;
    InteracciónGuionada ui;  // any question fails the test
    ASSERT_TRUE(ArchivoGuardar(m, f, ui, d.Conectar()));
    const std::string escrito = Contenido(carpeta / "p.cod");
    // No character was replaced anywhere in the file.
    EXPECT_EQ(escrito.find('?'), std::string::npos);
    // rfind with position 0 tests that the file starts with the quoted description, each of its
    // characters written as a single byte.
    EXPECT_EQ(escrito.rfind("\"Ladera \x91norte\x92 \x96 a\xF1o 2024, se\xF1" "al \xD1-3, \x80 1.500\"\r\n", 0), 0u);
    EXPECT_NE(escrito.find("\r\n\"Compa\xF1\xED" "a Andina\x97Geotecnia\x85\"\r\n"), std::string::npos);
}
