// Any bytes given to the project reader: it reads them or refuses them, never crashes, never
// indexes outside an array, never hangs. What it reads saves, reads back and saves the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands/AbrirGuardar.h"
#include "commands/NuevoProyecto.h"

using namespace pendix;

namespace {

bool SóloASCII(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamaño) {
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamaño);
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    if (!LeerProyectoDeTexto(bytes, m, f)) return 0;

    const std::string escrito = ContenidoArchivoProyecto(m, f);
    Module1 m2;
    EstadoForm1 f2;
    NuevoProyecto(m2, f2);
    if (!LeerProyectoDeTexto(escrito, m2, f2)) __builtin_trap();
    // A text may change once between encodings (Windows-1252 bytes that also read as UTF-8);
    // numbers, counts and records never do.
    if (SóloASCII(escrito) && ContenidoArchivoProyecto(m2, f2) != escrito) __builtin_trap();
    return 0;
}
