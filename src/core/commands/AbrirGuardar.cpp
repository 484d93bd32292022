#include "commands/AbrirGuardar.h"

#include <optional>
#include <utility>

#include "commands/Editor.h"
#include "commands/NuevoProyecto.h"
#include "commands/Mensajes.h"
#include "project/Grieta.h"
#include "slices/Polilineas.h"

namespace pendix {

std::string ContenidoArchivoProyecto(const Module1& m, const EstadoForm1& f) {
    return RegistrosProyecto(m, f.TextoProyecto);
}

ArchivoProyectoListo PrepararArchivoProyecto(const Module1& m, const EstadoForm1& f) {
    ArchivoProyectoListo listo;
    try {
        listo.bytes = RegistrosProyecto(m, f.TextoProyecto, &listo.noAdmitidos);
    } catch (const ErrorDeEscritura& error) {
        return {{}, {}, error.what()};
    }
    return listo;
}

ResultadoEscritura GuardarArchivoProyecto(const Module1& m, const EstadoForm1& f, const std::string& nombre) {
    const ArchivoProyectoListo listo = PrepararArchivoProyecto(m, f);
    if (!listo.rechazo.empty()) return {false, listo.rechazo};
    return EscribirArchivoAtómico(nombre, listo.bytes);
}

LecturaProyecto LeerProyectoDeTexto(std::string_view bytes, Module1& m, EstadoForm1& f,
                                    const ObservadorLectura& alLeerGrupo) {
    // The open project stays as it is until the whole file has been read. Only a malformed
    // file, a polyline out of order or a crack's water level above the crack is a refusal: any
    // other exception is a fault of the program and goes on up.
    Module1 nuevo;
    EstadoForm1 estado;
    NuevoProyecto(nuevo, estado);
    try {
        LeerRegistrosProyecto(bytes, nuevo, estado.TextoProyecto, alLeerGrupo);
    } catch (const ErrorDeLectura&) {
        return {mensajes::comandos::ErrorLeyendoArchivo};
    }
    if (std::optional<std::string> fuera = PolilíneaQueRetrocede(nuevo)) return {std::move(*fuera)};
    if (NivelSobreLaGrieta(nuevo.OrdenadaNivelFreáticoGrieta, nuevo.OrdenadaPrimerPuntoGrieta))
        return {mensajes::proyecto::AguaSobreGrieta};
    if (nuevo.NúmeroPuntosFalla >= 1) {
        estado.OrdenadaPrimerPuntoFalla = nuevo.YFalla(1);
        estado.OrdenadaÚltimoPuntoFalla = nuevo.YFalla(nuevo.NúmeroPuntosFalla);
    }
    estado.CoordenadasEnEdición = CoordenadasTalud;
    estado.EstratoEnEdición = 1;
    MostrarCoordenadasEditor(nuevo, estado, CoordenadasTalud, 1);
    m = std::move(nuevo);
    f = std::move(estado);
    return {};
}

bool LeerArchivoProyecto(Module1& m, EstadoForm1& f, const std::string& nombre, Interacción& ui) {
    std::optional<std::string> bytes = LeerBytesArchivo(nombre, MáximoTamañoArchivoProyecto);
    const LecturaProyecto lectura =
        bytes ? LeerProyectoDeTexto(*bytes, m, f) : LecturaProyecto{mensajes::comandos::ErrorLeyendoArchivo};
    if (lectura) return true;
    ui.Mensaje(lectura.rechazo);
    return false;
}

}  // namespace pendix
