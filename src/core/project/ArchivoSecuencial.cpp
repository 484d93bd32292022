#include "project/ArchivoSecuencial.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "project/Mensajes.h"
#include "project/Numeros.h"
#include "project/Texto.h"

namespace pendix {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page defines nothing.
constexpr std::array<char32_t, 32> Tabla80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Decodes one UTF-8 sequence at i; -1 when it is not a well-formed one (overlong forms,
// surrogates and values beyond U+10FFFF included). Advances i past what it took.
long Decodificar(std::string_view s, std::size_t& i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int n;
    char32_t valor, mínimo;
    if (c >= 0xC2 && c <= 0xDF) n = 1, valor = c & 0x1F, mínimo = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, valor = c & 0x0F, mínimo = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, valor = c & 0x07, mínimo = 0x10000;
    else {
        ++i;
        return -1;
    }
    if (i + static_cast<std::size_t>(n) >= s.size()) {
        ++i;
        return -1;
    }
    for (int k = 1; k <= n; ++k) {
        unsigned char d = b(i + static_cast<std::size_t>(k));
        if ((d & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        valor = (valor << 6) | (d & 0x3F);
    }
    if (valor < mínimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += static_cast<std::size_t>(n) + 1;
    return static_cast<long>(valor);
}

}  // namespace

bool EsUTF8Válido(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();)
        if (Decodificar(bytes, i) < 0) return false;
    return true;
}

std::string UTF8AWindows1252(std::string_view utf8, std::vector<char32_t>* noAdmitidos) {
    auto noAdmitido = [&](char32_t c) {
        if (noAdmitidos != nullptr && std::find(noAdmitidos->begin(), noAdmitidos->end(), c) == noAdmitidos->end())
            noAdmitidos->push_back(c);
        return '?';
    };
    std::string r;
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        long c = Decodificar(utf8, i);
        if (c < 0) {
            r.push_back(noAdmitido(U'\uFFFD'));
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            r.push_back(static_cast<char>(c));
        } else if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
            r.push_back(static_cast<char>(c));  // the undefined bytes travel back unchanged
        } else {
            const auto* k = std::find(Tabla80.begin(), Tabla80.end(), static_cast<char32_t>(c));
            r.push_back(k != Tabla80.end() ? static_cast<char>(0x80 + (k - Tabla80.begin()))
                                           : noAdmitido(static_cast<char32_t>(c)));
        }
    }
    return r;
}

std::string Windows1252AUTF8(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c <= 0x9F && Tabla80[c - 0x80] != 0) AñadirUTF8(r, Tabla80[c - 0x80]);
        else AñadirUTF8(r, c);
    }
    return r;
}

// ---------------------------------------------------------------------------------------------

void EscritorSecuencial::Separar() {
    if (!primeroDelRegistro_) texto_.push_back(',');
    primeroDelRegistro_ = false;
}

void EscritorSecuencial::Cadena(std::string_view utf8) {
    Separar();
    std::string t = UTF8AWindows1252(utf8, &noAdmitidos_);
    for (char& c : t) {
        if (c == '"') c = '\'';
        else if (c == '\r' || c == '\n') c = ' ';
    }
    texto_ += '"';
    texto_ += t;
    texto_ += '"';
}

void EscritorSecuencial::Doble(double valor) {
    if (!std::isfinite(valor)) throw ErrorDeEscritura(mensajes::proyecto::MotivoValorNoFinito);
    Separar();
    if (valor == 0) valor = 0;  // never "-0"
    // The longest fixed text of a double (5E-324) has about 330 characters.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
    texto_.append(buf, r.ptr);
}

void EscritorSecuencial::Entero(int valor) {
    Separar();
    texto_ += std::to_string(valor);
}

void EscritorSecuencial::FinDeRegistro() {
    texto_ += "\r\n";
    primeroDelRegistro_ = true;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The mark some editors (Windows Notepad among them) put before the first record of a UTF-8
// text: no part of the record.
std::string_view SinMarcaDeOrden(std::string_view bytes) {
    constexpr std::string_view marca = "\xEF\xBB\xBF";
    return bytes.starts_with(marca) ? bytes.substr(marca.size()) : bytes;
}

}  // namespace

LectorSecuencial::LectorSecuencial(std::string_view bytes)
    : bytes_(SinMarcaDeOrden(bytes)), utf8_(EsUTF8Válido(bytes_)) {}

LectorSecuencial::Campo LectorSecuencial::Siguiente() {
    auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (pos_ < bytes_.size() && blanco(bytes_[pos_])) ++pos_;
    if (pos_ >= bytes_.size()) throw ErrorDeLectura("el archivo termina antes de tiempo");
    Campo campo;
    if (bytes_[pos_] == '"') {
        std::size_t cierre = bytes_.find('"', pos_ + 1);
        if (cierre == std::string_view::npos) throw ErrorDeLectura("texto sin comilla de cierre");
        campo.texto = bytes_.substr(pos_ + 1, cierre - pos_ - 1);
        campo.entreComillas = true;
        pos_ = cierre + 1;
        while (pos_ < bytes_.size() && blanco(bytes_[pos_])) ++pos_;
    } else {
        std::size_t inicio = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
        std::size_t fin = pos_;
        while (fin > inicio && blanco(bytes_[fin - 1])) --fin;
        campo.texto = bytes_.substr(inicio, fin - inicio);
    }
    // The field ends at a comma, a line end (CR LF, LF or CR) or the end of the file.
    if (pos_ < bytes_.size()) {
        char c = bytes_[pos_];
        if (c == ',' || c == '\n') {
            ++pos_;
        } else if (c == '\r') {
            ++pos_;
            if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
        } else {
            throw ErrorDeLectura("texto después de la comilla de cierre");
        }
    }
    return campo;
}

namespace {
// The first position from `p` on that is not a blank or a line end.
std::size_t TrasBlancos(std::string_view bytes, std::size_t p) {
    while (p < bytes.size() && (bytes[p] == ' ' || bytes[p] == '\t' || bytes[p] == '\r' || bytes[p] == '\n')) ++p;
    return p;
}
}  // namespace

bool LectorSecuencial::Terminado() const { return TrasBlancos(bytes_, pos_) >= bytes_.size(); }

bool LectorSecuencial::LeerEtiqueta(std::string_view texto) {
    const std::size_t p = TrasBlancos(bytes_, pos_);
    const std::string entreComillas = "\"" + std::string(texto) + "\"";
    if (bytes_.substr(p, entreComillas.size()) != entreComillas) return false;
    pos_ = p;
    Siguiente();
    return true;
}

std::string LectorSecuencial::Cadena() {
    Campo c = Siguiente();
    return utf8_ ? std::string(c.texto) : Windows1252AUTF8(c.texto);
}

double LectorSecuencial::Doble() {
    Campo c = Siguiente();
    if (c.entreComillas) throw ErrorDeLectura("texto donde se esperaba un número");
    std::optional<double> v = LeerNúmero(c.texto);
    if (!v) throw ErrorDeLectura("valor que no es un número");
    return *v;
}

Entero LectorSecuencial::Entero() {
    double v = Doble();
    if (v != std::floor(v) || v < INT16_MIN || v > INT16_MAX) throw ErrorDeLectura("valor que no es un entero");
    return static_cast<pendix::Entero>(v);
}

Entero LectorSecuencial::Cuenta(int valoresPorElemento) {
    pendix::Entero n = Entero();
    if (n < 0) throw ErrorDeLectura("cuenta negativa");
    if (static_cast<std::size_t>(n) * static_cast<std::size_t>(valoresPorElemento) > ValoresQueCaben())
        throw ErrorDeLectura("cuenta mayor que lo que contiene el archivo");
    return n;
}

// ---------------------------------------------------------------------------------------------

std::optional<std::string> LeerBytesArchivo(const std::string& nombre, std::size_t máximo) {
    // Only a regular file is a project: opening a FIFO would wait for a writer, opening a
    // device may act on it. The name is checked before it is opened, and opened without
    // waiting should it change in between.
    struct stat antes {};
    if (::stat(nombre.c_str(), &antes) != 0 || !S_ISREG(antes.st_mode)) return std::nullopt;
    int fd = ::open(nombre.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > máximo) {
        ::close(fd);
        return std::nullopt;
    }
    std::string datos;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || datos.size() + static_cast<std::size_t>(n) > máximo) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        datos.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return datos;
}

namespace {

namespace msj = mensajes::proyecto;

std::string Motivo(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return msj::MotivoSinPermiso;
        case ENOSPC:
        case EDQUOT: return msj::MotivoSinEspacio;
        case EROFS: return msj::MotivoDiscoDeSoloLectura;
        case ENOENT:
        case ENOTDIR: return msj::MotivoCarpetaInexistente;
        case EISDIR: return msj::MotivoEsCarpeta;
        case EFBIG: return msj::MotivoTamañoExcedido;
        case ELOOP: return msj::MotivoEnlaceRoto;
        default: return msj::MotivoOtroError(error);
    }
}

ResultadoEscritura Falla(int error) { return {false, Motivo(error)}; }

// Past a file-size limit the system would end the program with a signal in the middle of the
// write, leaving the temporary file behind; ignored, the write fails with EFBIG instead. The
// disposition is the process's: set again by every save, it needs no flag of its own.
void IgnorarLímiteDeTamaño() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace

ResultadoEscritura EscribirArchivoAtómico(const std::string& nombreDado, std::string_view bytes) {
    IgnorarLímiteDeTamaño();
    // A link is followed, so that the file it points to is the one replaced and the link
    // stays; a link that leads nowhere (dangling, or in a loop) would be replaced by a file.
    std::string nombre = nombreDado;
    struct stat lst {};
    if (::lstat(nombre.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        char* real = ::realpath(nombre.c_str(), nullptr);
        if (!real) return {false, msj::MotivoEnlaceRoto};
        nombre = real;
        std::free(real);
    }
    // Only a regular file is replaced: the rename would put a file in the place of a FIFO or
    // a device.
    struct stat anterior {};
    const bool existía = ::stat(nombre.c_str(), &anterior) == 0;
    if (existía && S_ISDIR(anterior.st_mode)) return Falla(EISDIR);
    if (existía && !S_ISREG(anterior.st_mode)) return {false, msj::MotivoNoEsArchivoComún};
    // The rename would replace a file the user made read-only; it is refused instead.
    if (existía && ((anterior.st_mode & 0222) == 0 || ::access(nombre.c_str(), W_OK) != 0))
        return {false, msj::MotivoArchivoDeSoloLectura};

    std::size_t barra = nombre.find_last_of('/');
    std::string carpeta = barra == std::string::npos ? std::string(".") : nombre.substr(0, barra == 0 ? 1 : barra);
    std::string base = barra == std::string::npos ? nombre : nombre.substr(barra + 1);

    // A new file beside the target, so that the rename stays on the same disk.
    std::string temporal;
    int fd = -1;
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        temporal = carpeta + "/." + base + ".guardando-" + std::to_string(::getpid()) + "-" +
                   std::to_string(static_cast<unsigned long>(std::time(nullptr)) + static_cast<unsigned long>(intento));
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Falla(errno);
    }
    if (fd < 0) return Falla(EEXIST);

    auto abandonar = [&](int error) {
        ::close(fd);
        ::unlink(temporal.c_str());
        return Falla(error);
    };
    std::size_t escrito = 0;
    while (escrito < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + escrito, bytes.size() - escrito);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return abandonar(errno);
        escrito += static_cast<std::size_t>(n);
    }
    if (existía) (void)::fchmod(fd, anterior.st_mode & 07777);
    if (::fsync(fd) != 0) return abandonar(errno);
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temporal.c_str());
        return Falla(error);
    }
    if (::rename(temporal.c_str(), nombre.c_str()) != 0) {
        int error = errno;
        ::unlink(temporal.c_str());
        return Falla(error);
    }
    // The new name must survive a power cut too.
    int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return {true, ""};
}

}  // namespace pendix
