/*
 * Replaces the project's slope, water table and strata boundaries with those read from a text file
 * in the user's home folder. Campos splits the file into a flat list of fields. Lector hands those
 * fields out in order as counts and coordinates, and keeps a message for the value that failed.
 * Leer walks them in the file's fixed order into a GeometríaLeída. ImportarGeometría asks the user
 * first, reads and parses the whole file, writes the geometry into a copy of the project and
 * checks it, and only then moves the copy into place, all inside EnTransacción.
 */
#include "commands/ImportarGeometria.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "commands/Mensajes.h"
#include "commands/TransaccionForm1.h"
#include "commands/Editor.h"
#include "project/Numeros.h"
#include "slices/Polilineas.h"

namespace pendix {

// Falls back from HOME to the running user's password entry and then to the current folder, so it
// never returns null. It returns an empty string only when the account's folder is empty.
std::string CarpetaPersonal() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* cuenta = getpwuid(getuid()); cuenta != nullptr && cuenta->pw_dir != nullptr)
        return cuenta->pw_dir;
    return ".";
}

namespace {

// Appends a slash unless one already ends the text: "/home/u" gives "/home/u/", "/home/u/" stays
// as it is, and an empty folder gives "/".
std::string ConBarra(const std::string& carpeta) {
    return !carpeta.empty() && carpeta.back() == '/' ? carpeta : carpeta + "/";
}

}  // namespace

// The path and the question both go through ConBarra, so the folder named to the user is the one
// that is opened.
std::string RutaArchivoGeometría(const std::string& carpetaPersonal) {
    return ConBarra(carpetaPersonal) + CarpetaGeometría + "/" + ArchivoGeometría;
}

std::string PreguntaCarpetaGeometría(const std::string& carpetaPersonal) {
    return mensajes::comandos::PreguntaCarpetaGeometría(ConBarra(carpetaPersonal), CarpetaGeometría, ArchivoGeometría);
}

namespace {

namespace msj = mensajes::comandos;

// Coordinates in file order. LeerPuntos pushes x and y together, so both vectors always have the
// same length.
struct Puntos {
    std::vector<double> x, y;
};

// Everything Leer takes from the file. It reaches the project only through PonerGeometría.
struct GeometríaLeída {
    Puntos talud;
    Puntos freático;
    std::vector<Puntos> estratos;
};

// The fields of the file in order: commas and line ends separate them, a quoted field runs to
// its closing quote, blanks around a field and blank lines are ignored.
std::vector<std::string> Campos(const std::string& contenido) {
    std::vector<std::string> campos;
    // A UTF-8 byte order mark at the start is skipped, so it does not join the first field.
    std::size_t i = contenido.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (i < contenido.size()) {
        // Either line-end character ends a line, so no field spans two lines. With CRLF endings,
        // the '\n' after each '\r' starts an empty line, which the blank test below skips.
        std::size_t fin = contenido.find_first_of("\r\n", i);
        if (fin == std::string::npos) fin = contenido.size();
        const std::string línea = contenido.substr(i, fin - i);
        i = fin + 1;
        if (std::all_of(línea.begin(), línea.end(), blanco)) continue;
        std::size_t j = 0;
        while (true) {
            while (j < línea.size() && blanco(línea[j])) ++j;
            std::string campo;
            // A quoted field keeps its inner blanks and commas. Any text between its closing quote
            // and the next comma is dropped, and a missing closing quote makes the field run to
            // the end of the line.
            if (j < línea.size() && línea[j] == '"') {
                std::size_t cierre = línea.find('"', j + 1);
                if (cierre == std::string::npos) cierre = línea.size();
                campo = línea.substr(j + 1, cierre - j - 1);
                j = línea.find(',', std::min(cierre + 1, línea.size()));
            } else {
                std::size_t coma = línea.find(',', j);
                campo = línea.substr(j, coma == std::string::npos ? std::string::npos : coma - j);
                while (!campo.empty() && blanco(campo.back())) campo.pop_back();
                j = coma;
            }
            campos.push_back(std::move(campo));
            // The line ends when no comma is left. A comma at the end yields one more, empty
            // field: "1,2," gives "1", "2" and "".
            if (j == std::string::npos) break;
            ++j;
        }
    }
    return campos;
}

// Hands out the fields through a cursor that only moves forward. Each failed read leaves a message
// in error_, and callers stop at the first failure, so Error describes that one.
class Lector {
public:
    explicit Lector(std::vector<std::string> campos) : campos_(std::move(campos)) {}

    std::optional<Entero> Cantidad(const std::string& qué) {
        const std::string* campo = Siguiente(qué);
        if (campo == nullptr) return std::nullopt;
        std::optional<double> v = LeerNúmero(*campo);
        // Accepts only whole, non-negative values up to the largest Entero. "3" and "3.0" give 3,
        // while "2.5", "-1" and anything above that bound are refused with CantidadInválida.
        if (!v || *v < 0 || *v > std::numeric_limits<Entero>::max() || std::floor(*v) != *v) {
            error_ = msj::CantidadInválida(qué, *campo);
            return std::nullopt;
        }
        return static_cast<Entero>(*v);
    }

    std::optional<double> Número(const std::string& qué) {
        const std::string* campo = Siguiente(qué);
        if (campo == nullptr) return std::nullopt;
        std::optional<double> v = LeerNúmero(*campo);
        if (!v) error_ = msj::NoEsNúmero(qué, *campo);
        return v;
    }

    // Reads a count and then that many x, y pairs, x first: "2,0,0,5,3" gives the points (0,0) and
    // (5,3). A failure leaves p partly filled, and Leer then discards the whole result.
    bool LeerPuntos(Puntos& p, const std::string& cantidad, const std::string& lista) {
        std::optional<Entero> n = Cantidad(cantidad);
        if (!n) return false;
        for (int k = 1; k <= *n; ++k) {
            std::optional<double> x = Número(msj::AbscisaDelPunto(k, lista));
            if (!x) return false;
            std::optional<double> y = Número(msj::OrdenadaDelPunto(k, lista));
            if (!y) return false;
            p.x.push_back(*x);
            p.y.push_back(*y);
        }
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    // The cursor advances only when a field is returned. Running out of fields names the value
    // that was expected.
    const std::string* Siguiente(const std::string& qué) {
        if (siguiente_ >= campos_.size()) {
            error_ = msj::ArchivoTerminaAntes(qué);
            return nullptr;
        }
        return &campos_[siguiente_++];
    }

    std::vector<std::string> campos_;
    std::size_t siguiente_ = 0;
    std::string error_;
};

// Reads the whole file; on failure the error says which value is missing or wrong.
std::optional<GeometríaLeída> Leer(const std::string& contenido, std::string& error) {
    // The file holds, in this order: the slope's count and points, the water table's count and
    // points, the number of strata, and then each stratum's count and points. Fields after the
    // last stratum are not read.
    Lector lector(Campos(contenido));
    GeometríaLeída g;
    bool bien = lector.LeerPuntos(g.talud, msj::NúmeroPuntosTalud, msj::DelTalud) &&
                lector.LeerPuntos(g.freático, msj::NúmeroPuntosFreático, msj::DelFreático);
    if (bien) {
        std::optional<Entero> estratos = lector.Cantidad(msj::NúmeroDeEstratos);
        bien = estratos.has_value();
        // The test of bien comes first, so a missing strata count is never dereferenced. A stratum
        // that fails stays half read in g, which is then discarded.
        for (int k = 1; bien && k <= *estratos; ++k) {
            g.estratos.emplace_back();
            const std::string estrato = msj::DelEstrato(k);
            bien = lector.LeerPuntos(g.estratos.back(), msj::NúmeroPuntosDe(estrato), estrato);
        }
    }
    if (!bien) {
        error = lector.Error();
        return std::nullopt;
    }
    return g;
}

// Resizes the 1-based arrays to the point count and copies vector entry i-1 into array entry i. An
// empty list gives a count of zero and copies nothing.
void Asignar(const Puntos& p, Entero& número, Arreglo<double>& x, Arreglo<double>& y) {
    número = static_cast<Entero>(p.x.size());
    x.ReDim(número);
    y.ReDim(número);
    for (int i = 1; i <= número; ++i) {
        x(i) = p.x[static_cast<std::size_t>(i - 1)];
        y(i) = p.y[static_cast<std::size_t>(i - 1)];
    }
}

// The slope, the water table and the strata boundaries of the file in place of the project's.
void PonerGeometría(const GeometríaLeída& g, Module1& m) {
    Asignar(g.talud, m.NúmeroPuntosTalud, m.XTalud, m.YTalud);
    Asignar(g.freático, m.NúmeroPuntosFreático, m.XFreático, m.YFreático);
    m.NúmeroEstratos = static_cast<Entero>(g.estratos.size());
    m.NúmeroPuntosEstrato.ReDim(m.NúmeroEstratos);
    // The strata arrays are indexed by stratum and point and sized to the longest stratum. Strata
    // of 3 and 5 points give 2 by 5, and stratum 1's entries 4 and 5 are not written here. When no
    // stratum has any points, the arrays are cleared instead.
    std::size_t máximo = 0;
    for (const Puntos& p : g.estratos) máximo = std::max(máximo, p.x.size());
    if (máximo > 0) {
        m.XEstrato.ReDim(m.NúmeroEstratos, static_cast<int>(máximo));
        m.YEstrato.ReDim(m.NúmeroEstratos, static_cast<int>(máximo));
    } else {
        m.XEstrato.Borrar();
        m.YEstrato.Borrar();
    }
    for (int k = 1; k <= m.NúmeroEstratos; ++k) {
        const Puntos& p = g.estratos[static_cast<std::size_t>(k - 1)];
        m.NúmeroPuntosEstrato(k) = static_cast<Entero>(p.x.size());
        for (int j = 1; j <= m.NúmeroPuntosEstrato(k); ++j) {
            m.XEstrato(k, j) = p.x[static_cast<std::size_t>(j - 1)];
            m.YEstrato(k, j) = p.y[static_cast<std::size_t>(j - 1)];
        }
    }
    // The characterised-strata count follows the imported number of strata.
    m.NúmeroEstratosCaracterizados = m.NúmeroEstratos;
}

}  // namespace

bool ImportarGeometría(Module1& m, EstadoForm1& f, Interacción& ui, const std::string& carpetaPersonal) {
    return EnTransacción(m, f, [&]() -> bool {
        // Points typed and not yet committed count as the project's: the first question sees them.
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
        // The replace question is asked only when the project already has both slope points and
        // strata. A No returns false before anything is read.
        if (m.NúmeroPuntosTalud > 0 && m.NúmeroEstratos > 0 && !ui.Pregunta(msj::PreguntaReemplazarGeometría)) return false;
        if (!ui.Pregunta(PreguntaCarpetaGeometría(carpetaPersonal))) return false;

        const std::string ruta = RutaArchivoGeometría(carpetaPersonal);
        std::error_code ec;
        std::ifstream archivo;
        // The error_code overload of is_regular_file does not throw. A missing path, a folder and
        // a file that cannot be opened all leave the stream closed and get the same message.
        // Binary mode keeps each '\r', which Campos treats as a line end.
        if (std::filesystem::is_regular_file(ruta, ec)) archivo.open(ruta, std::ios::binary);
        if (!archivo.is_open()) {
            ui.Mensaje(msj::GeometríaNoSeAbrió(ruta));
            return false;
        }
        std::ostringstream texto;
        // The whole file is read at once, and bad marks only a read error. An empty file reads as
        // empty text and fails later in Leer, which reports that the slope's count is missing.
        texto << archivo.rdbuf();
        if (archivo.bad()) {
            ui.Mensaje(msj::GeometríaNoSeLeyó(ruta));
            return false;
        }
        archivo.close();

        std::string error;
        std::optional<GeometríaLeída> g = Leer(texto.str(), error);
        if (!g) {
            ui.Mensaje(msj::GeometríaMalFormada(ruta, error));
            return false;
        }

        // The lines go into a copy first: one out of order leaves the project as it was.
        Module1 importado = m;
        PonerGeometría(*g, importado);
        // PolilíneaQueRetrocede returns a text when a line of the copy is out of order. The copy
        // is then dropped, so m keeps its geometry.
        if (std::optional<std::string> fuera = PolilíneaQueRetrocede(importado)) {
            ui.Mensaje(*fuera + msj::GeometríaSinCambios);
            return false;
        }
        m = std::move(importado);
        // A new geometry like any other edit of it: the next calculation cuts its slices anew
        // instead of offering those of the section before.
        OlvidarPreparación(f);
        // Keeps the stratum being edited within the new count. Editing stratum 4 with a file of 2
        // strata gives 2, and a file with no strata gives 1.
        if (f.EstratoEnEdición > m.NúmeroEstratos) f.EstratoEnEdición = std::max<Entero>(1, m.NúmeroEstratos);
        // The imported geometry exists only in memory until the project is saved.
        m.DatosGuardados = Falso;
        // The editor then shows the imported slope list.
        MostrarCoordenadasEditor(m, f, CoordenadasTalud, 1);
        return true;
    });
}

}  // namespace pendix
