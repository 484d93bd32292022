#pragma once
// The sequential text files of the project: quoted strings and comma-separated numbers,
// one record per line ended by CR LF. Files are written in Windows-1252, the format's own
// encoding; they are read in Windows-1252 or UTF-8, with CR LF or LF, so that a file edited by
// hand or by another tool opens too. Inside the program every text is UTF-8.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "project/Module1.h"

namespace pendix {

// UTF-8 to Windows-1252; a character the code page lacks becomes "?", and so does a byte that
// starts no well-formed sequence (counted as U+FFFD). Each such character is added to
// `noAdmitidos`, when given, the first time it is met.
std::string UTF8AWindows1252(std::string_view utf8, std::vector<char32_t>* noAdmitidos = nullptr);
// Windows-1252 to UTF-8; the five bytes the code page leaves undefined map to U+0081... as
// Windows maps them.
std::string Windows1252AUTF8(std::string_view bytes);
bool EsUTF8Válido(std::string_view bytes);

// A value, count or record that is not what the format holds at that place.
class ErrorDeLectura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value the format cannot carry (a number that is not finite).
class ErrorDeEscritura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the bytes of a file record by record: the values of one record separated by commas,
// each record ended by CR LF.
class EscritorSecuencial {
public:
    // Between double quotes. A double quote cannot travel inside a string of this format and
    // becomes a single quote; a line break would split the record and becomes a blank.
    void Cadena(std::string_view utf8);
    // Plain decimal notation with the point, the shortest text that reads back as the same
    // double; a whole value carries no point ("5"). Throws ErrorDeEscritura when not finite.
    void Doble(double valor);
    void Entero(int valor);
    void FinDeRegistro();

    const std::string& Contenido() const { return texto_; }
    // The characters of the strings written that the code page lacks, each once, in the order
    // met: the file holds "?" in their place.
    const std::vector<char32_t>& NoAdmitidos() const { return noAdmitidos_; }

private:
    void Separar();
    std::string texto_;
    std::vector<char32_t> noAdmitidos_;
    bool primeroDelRegistro_ = true;
};

// Reads a file's values field by field: commas and line ends both separate fields, a quoted
// field runs to its closing quote, blanks around a field are ignored. Every reading names the
// type it expects and throws ErrorDeLectura when the field is missing or of another type.
class LectorSecuencial {
public:
    // The texts are taken as UTF-8 when the whole file is valid UTF-8, else as Windows-1252.
    // A UTF-8 byte-order mark at the start is skipped.
    explicit LectorSecuencial(std::string_view bytes);

    std::string Cadena();
    double Doble();
    // A whole number in the 16-bit range.
    pendix::Entero Entero();
    // A count of elements that each take `valoresPorElemento` more values: not negative and
    // not more than what is left of the file could hold.
    pendix::Entero Cuenta(int valoresPorElemento);

    // Most values the rest of the file could hold (one character and a separator each).
    std::size_t ValoresQueCaben() const { return (bytes_.size() - pos_ + 1) / 2; }
    // Nothing but blanks and line ends is left.
    bool Terminado() const;
    // Reads the quoted text `texto` when it is what comes next after blanks and line ends, and
    // says whether it did; otherwise reads nothing.
    bool LeerEtiqueta(std::string_view texto);

private:
    struct Campo {
        std::string_view texto;
        bool entreComillas = false;
    };
    Campo Siguiente();

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool utf8_ = false;
};

// Reads a whole regular file (or one a link leads to) without waiting on it; nothing when it
// is something else, cannot be read or is larger than `máximo` bytes.
std::optional<std::string> LeerBytesArchivo(const std::string& nombre, std::size_t máximo);

// Writes a whole file without ever leaving it half written: the bytes go to a new file beside
// the target, which is then renamed over it. The target is a regular file, a link that leads
// to one (written through, the link kept) or a new name in an existing folder; anything else
// is refused. On failure the previous file is untouched and the reason comes back as a
// Spanish phrase.
struct ResultadoEscritura {
    bool correcto = false;
    std::string motivo;
};
ResultadoEscritura EscribirArchivoAtómico(const std::string& nombre, std::string_view bytes);

}  // namespace pendix
