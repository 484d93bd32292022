#include "commands/AbrirGuardar.h"

#include <optional>
#include <utility>

#include "commands/Editor.h"
#include "commands/NuevoProyecto.h"
#include "commands/Mensajes.h"
#include "methods/CalculoDovelas.h"
#include "project/Grieta.h"
#include "slices/GeometriaFalla.h"
#include "slices/Polilineas.h"
#include "slices/PresionesPoros.h"

namespace pendix {

namespace {

// The principal stresses of a rock project are those of its last rock calculation. When a later
// calculation's results took their place, the slice state keeps them for the instantaneous
// estimate on the Hoek-Brown envelope; the file keeps them too, in its principal-stress columns,
// so that the project opened again estimates as the open one does. The project itself is not
// changed: the records are written from a copy.
const Module1& ConPrincipalesDeRoca(const Module1& m, const EstadoForm1& f, std::optional<Module1>& copia) {
    if (m.SueloRoca != "R" || !m.CálculoRealizado) return m;
    const PrincipalesDeRoca* g = PrincipalesApartados(m, f, m.NúmeroLíneasDovelas - 1);
    if (g == nullptr) return m;
    copia = m;
    copia->EsfuerzoPrincipalMayor = g->mayor;
    copia->EsfuerzoPrincipalMenor = g->menor;
    return *copia;
}

}  // namespace

std::string ContenidoArchivoProyecto(const Module1& m, const EstadoForm1& f) {
    std::optional<Module1> copia;
    return RegistrosProyecto(ConPrincipalesDeRoca(m, f, copia), f.TextoProyecto);
}

ArchivoProyectoListo PrepararArchivoProyecto(const Module1& m, const EstadoForm1& f) {
    ArchivoProyectoListo listo;
    try {
        std::optional<Module1> copia;
        listo.bytes = RegistrosProyecto(ConPrincipalesDeRoca(m, f, copia), f.TextoProyecto, &listo.noAdmitidos);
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
    // What the records hold in another form, rebuilt as the project had it when it was written:
    // the slices its pore pressures belong to, the principal stresses set aside, the circle.
    AnotarDovelasDePresiones(nuevo, estado);
    ApartarPrincipalesLeídos(nuevo, estado);
    RehacerCírculoLeído(nuevo);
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
