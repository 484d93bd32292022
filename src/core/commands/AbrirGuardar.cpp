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

// The circle's centre apart, when reading would not rebuild the one the project has: a centre
// that a result placed otherwise (Bishop's with instantaneous parameters on joints shows the
// reference centre), or the one of points changed since.
// The stresses the stress check handed back wait for the next run, after the project is
// opened again too.
Aparte LoQueVaAparte(const Module1& m, const EstadoForm1& f) {
    Aparte a;
    const PuntoPlano leído = CentroLeído(m, {m.AbscisaCentroReferencia, m.OrdenadaCentroReferencia});
    if (leído.x != m.AbscisaCentroCírculo || leído.y != m.OrdenadaCentroCírculo)
        a.centroCírculo = std::array<double, 2>{m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo};
    if (f.EsfuerzosUsuario)
        a.esfuerzosUsuario = Aparte::Esfuerzos{f.EsfuerzosUsuario->tipo, f.EsfuerzosUsuario->líneasDovelas,
                                               f.EsfuerzosUsuario->sigma};
    return a;
}

}  // namespace

std::string ContenidoArchivoProyecto(const Module1& m, const EstadoForm1& f) {
    std::optional<Module1> copia;
    return RegistrosProyecto(ConPrincipalesDeRoca(m, f, copia), f.TextoProyecto, nullptr, LoQueVaAparte(m, f));
}

ArchivoProyectoListo PrepararArchivoProyecto(const Module1& m, const EstadoForm1& f) {
    ArchivoProyectoListo listo;
    try {
        std::optional<Module1> copia;
        listo.bytes =
            RegistrosProyecto(ConPrincipalesDeRoca(m, f, copia), f.TextoProyecto, &listo.noAdmitidos, LoQueVaAparte(m, f));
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
    Aparte aparte;
    try {
        LeerRegistrosProyecto(bytes, nuevo, estado.TextoProyecto, alLeerGrupo, &aparte);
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
    if (aparte.centroCírculo) {
        nuevo.AbscisaCentroCírculo = (*aparte.centroCírculo)[0];
        nuevo.OrdenadaCentroCírculo = (*aparte.centroCírculo)[1];
    }
    if (aparte.esfuerzosUsuario)
        estado.EsfuerzosUsuario = EsfuerzosDelUsuario{aparte.esfuerzosUsuario->tipo,
                                                      aparte.esfuerzosUsuario->líneasDovelas,
                                                      std::move(aparte.esfuerzosUsuario->sigma)};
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
