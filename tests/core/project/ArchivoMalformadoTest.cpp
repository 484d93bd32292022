// Files that are not exactly what the writer writes: each either reads exactly as the
// original or fails, and a failure leaves the open project as it was.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "ProyectosDePrueba.h"
#include "commands/AbrirGuardar.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

// Splits the text at each CRLF and drops the terminators, so Unir puts back exactly the bytes of
// text that ends in CRLF; ConLínea relies on this to change one line and leave every other byte as
// it was.
std::vector<std::string> Líneas(const std::string& bytes) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t fin = bytes.find("\r\n", i);
        r.push_back(bytes.substr(i, fin - i));
        i = fin + 2;
    }
    return r;
}

std::string Unir(const std::vector<std::string>& líneas) {
    std::string r;
    for (const std::string& l : líneas) r += l + "\r\n";
    return r;
}

// The file with line `n` (from 0) replaced.
std::string ConLínea(const std::string& bytes, std::size_t n, const std::string& nueva) {
    std::vector<std::string> l = Líneas(bytes);
    l.at(n) = nueva;
    return Unir(l);
}

// Only the first match is replaced. A missing pattern is reported as a test failure naming the
// pattern, and the text comes back unchanged.
std::string Reemplazar(std::string bytes, const std::string& de, const std::string& a) {
    std::size_t p = bytes.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) bytes.replace(p, de.size(), a);
    return bytes;
}

// Everything the file could hold of a project, as the writer writes it.
std::string Huella(const Module1& m, const EstadoForm1& f) {
    // The fingerprint is taken from copies, so taking it cannot change the project it describes.
    Module1 copia = m;
    EstadoForm1 estado = f;
    // The file name and the saved flag are appended because the written content does not show
    // them, yet a failed read must not touch them either.
    return ContenidoArchivoProyecto(copia, estado) + "|" + f.NombreArchivo + "|" + std::to_string(m.DatosGuardados);
}

// The open project a failed read must leave alone.
struct Abierto {
    Module1 m;
    EstadoForm1 f;
    // An unsaved project with a name, so a read that cleared either the name or the flag changes
    // the fingerprint.
    Abierto() {
        BishopCírculo(m, f);
        f.NombreArchivo = "/proyectos/abierto.cod";
        m.DatosGuardados = Falso;
    }
};

// Each call opens its own project, so one case cannot leave state behind for the next. The read
// must both report failure and leave the fingerprint equal.
void ExpectFallaLimpia(const std::string& bytes) {
    Abierto a;
    const std::string antes = Huella(a.m, a.f);
    EXPECT_FALSE(LeerProyectoDeTexto(bytes, a.m, a.f));
    EXPECT_EQ(Huella(a.m, a.f), antes);
}

}  // namespace

TEST(ArchivoMalformado, VariantesQueElProgramaAnteriorEscribíaSeLeenIgualQueElOriginal) {
    // The valid file is read once into a new project, and its fingerprint is what every variant
    // must reproduce byte for byte.
    const std::string base = LeerDatos("suelo_sin_calcular.cod");
    Module1 m0;
    EstadoForm1 f0;
    NuevoProyecto(m0, f0);
    ASSERT_TRUE(LeerProyectoDeTexto(base, m0, f0));
    const std::string original = Huella(m0, f0);

    auto lf = base;
    // Each pass searches from the start again; this still ends because every CRLF it finds is
    // replaced and so is not found again.
    for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.replace(p, 2, "\n");
    struct Caso {
        const char* nombre;
        std::string bytes;
    } casos[] = {
        {"fines de línea LF", lf},
        {"textos en UTF-8", Windows1252AUTF8(base)},
        {"sin el último fin de línea", base.substr(0, base.size() - 2)},
        {"blancos alrededor de los campos", ConLínea(ConLínea(ConLínea(base, 8, "  3 "), 20, " 40 ,\t20 "), 6, "  \"S\"  ")},
        {"sin cero inicial", ConLínea(ConLínea(base, 16, ".15"), 17, "-.05")},
        {"exponente", ConLínea(ConLínea(base, 44, "1.2E-03"), 18, "2.5E+01")},
        {"texto sin comillas", ConLínea(base, 6, "S")},
    };
    // Each variant is read into a fresh new project, as the reference was, so any difference in
    // the fingerprint can only come from the bytes.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        NuevoProyecto(m, f);
        ASSERT_TRUE(LeerProyectoDeTexto(c.bytes, m, f));
        EXPECT_EQ(Huella(m, f), original);
    }
}

TEST(ArchivoMalformado, UnArchivoCortadoEnCualquierLíneaNoSeLee) {
    for (const char* nombre : {"suelo_sin_calcular.cod", "roca_variacional_laboratorio.cod", "janbu_empujes.cod"}) {
        const std::string base = LeerDatos(nombre);
        for (std::size_t p = base.find("\r\n"); p + 2 < base.size(); p = base.find("\r\n", p + 2)) {
            SCOPED_TRACE(std::string(nombre) + " cortado en " + std::to_string(p));
            ExpectFallaLimpia(base.substr(0, p + 2));
        }
        // The cut at 10 bytes falls inside a quoted text rather than at a line end.
        ExpectFallaLimpia(base.substr(0, 10));  // inside the first quoted text
    }
    // An empty text must also be refused cleanly.
    ExpectFallaLimpia("");
}

TEST(ArchivoMalformado, TiposEquivocadosCuentasAbsurdasYComillasIncrustadasFallanLimpiamente) {
    const std::string suelo = LeerDatos("suelo_sin_calcular.cod");
    const std::string bishop = LeerDatos("bishop_circulo.cod");
    const std::string roca = LeerDatos("roca_variacional_laboratorio.cod");
    struct Caso {
        const char* nombre;
        std::string bytes;
    } casos[] = {
        {"método entre comillas", ConLínea(suelo, 8, "\"3\"")},
        {"método no entero", ConLínea(suelo, 8, "3.5")},
        {"número de dovelas en letras", ConLínea(suelo, 18, "veinte")},
        {"número con coma decimal", ConLínea(suelo, 16, "0,15")},
        {"tipo de estrato no entero", ConLínea(suelo, 42, "1.5")},
        {"cuenta de puntos en letras", ConLínea(suelo, 19, "cuatro")},
        {"cuenta negativa", ConLínea(suelo, 19, "-1")},
        {"cuenta mayor que el archivo", ConLínea(suelo, 19, "32767")},
        {"cuenta fuera del rango entero", ConLínea(suelo, 19, "99999")},
        {"estrato con más puntos que el máximo", ConLínea(suelo, 36, "2,2,2")},
        {"estratos caracterizados negativos", ConLínea(suelo, 36, "2,3,-1")},
        {"demasiados estratos", ConLínea(suelo, 36, "30000,3,2")},
        {"máximo de puntos absurdo", ConLínea(suelo, 36, "2,30000,2")},
        {"cargas de más", ConLínea(suelo, 60, "5000")},
        {"nivel del agua en la grieta cuyo empuje no es finito", ConLínea(suelo, 69, "1E+200")},
        {"comilla incrustada", ConLínea(suelo, 0, "\"Terraplén \"norte\" sección\"")},
        {"texto donde va un número", ConLínea(suelo, 20, "\"40\",20")},
        {"dovelas de más", Reemplazar(bishop, "\"S\"\r\n4\r\n7.5", "\"S\"\r\n3000\r\n7.5")},
        {"dovelas negativas", Reemplazar(bishop, "\"S\"\r\n4\r\n7.5", "\"S\"\r\n-4\r\n7.5")},
        {"iteración negativa", Reemplazar(bishop, "\r\n5\r\n1.4873", "\r\n-5\r\n1.4873")},
        {"pares de más en un estrato", Reemplazar(roca, "\"S\"\r\n3\r\n3\r\n3200", "\"S\"\r\n2\r\n3\r\n3200")},
        {"máximo de pares negativo", Reemplazar(roca, "\"S\"\r\n3\r\n3\r\n3200", "\"S\"\r\n-3\r\n3\r\n3200")},
        {"máximo de pares absurdo", Reemplazar(roca, "\"S\"\r\n3\r\n3\r\n3200", "\"S\"\r\n30000\r\n3\r\n3200")},
    };
    // Each case changes a single line or pattern of a file that otherwise reads correctly, so a
    // case that reads successfully or alters the open project fails under its own name.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ExpectFallaLimpia(c.bytes);
    }
}

// A fault of the program inside the reader (here a logic error thrown in each group in turn)
// is not a malformed file: it must reach the top-level handler, not read as "Error leyendo
// archivo", and the open project must stay as it was.
TEST(ArchivoMalformado, UnFalloInternoDelLectorNoPasaPorUnArchivoMalformado) {
    const std::string bytes = LeerDatos("roca_variacional_laboratorio.cod");
    std::vector<std::string> grupos;
    {
        Abierto a;
        // A first, successful read records the name of each group the reader announces to the
        // callback, in order. The loop below then fails at each group in turn.
        ASSERT_TRUE(LeerProyectoDeTexto(bytes, a.m, a.f, [&](std::string_view g) { grupos.emplace_back(g); }));
    }
    ASSERT_EQ(grupos.size(), 10u);
    for (const std::string& fallido : grupos) {
        SCOPED_TRACE(fallido);
        Abierto a;
        const std::string antes = Huella(a.m, a.f);
        // The callback throws only at the chosen group, so each pass stops the read at a different
        // point.
        auto falla = [&](std::string_view g) {
            if (g == fallido) throw std::logic_error("fallo interno");
        };
        // The logic_error must come out of the reader as the same exception type, not as a false
        // return.
        EXPECT_THROW(LeerProyectoDeTexto(bytes, a.m, a.f, falla), std::logic_error);
        // Even when a read stops partway through, the open project must keep the fingerprint it
        // had before.
        EXPECT_EQ(Huella(a.m, a.f), antes);
    }
}
