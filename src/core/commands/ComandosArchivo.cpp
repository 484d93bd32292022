#include "commands/ComandosArchivo.h"

#include <filesystem>

#include "commands/Mensajes.h"
#include "commands/TransaccionForm1.h"
#include "commands/AbrirGuardar.h"
#include "commands/Editor.h"
#include "commands/NuevoProyecto.h"
#include "project/Texto.h"

namespace pendix {

namespace {

struct Comprobación {
    bool (*cumple)(const Module1&);
    const char* título;
    const char* mensaje;
};

namespace msj = mensajes::comandos;

// In the order they run. The strata characteristics also count as missing while an inserted
// stratum has none yet: the file would otherwise carry properties that no one gave.
const Comprobación Comprobaciones[] = {
    {[](const Module1& m) { return m.InformaciónProyectoDada != Falso; }, msj::TítuloGuardarSinInformación,
     msj::GuardarSinInformación},
    {[](const Module1& m) { return m.NúmeroPuntosTalud != 0; }, msj::TítuloGuardarSinTalud, msj::GuardarSinTalud},
    {[](const Module1& m) { return m.NúmeroEstratos != 0; }, msj::TítuloGuardarSinEstratos, msj::GuardarSinEstratos},
    {[](const Module1& m) {
         return m.CaracterísticasEstratosDadas != Falso && m.NúmeroEstratosCaracterizados >= m.NúmeroEstratos;
     },
     msj::TítuloGuardarSinCaracterísticas, msj::GuardarSinCaracterísticas},
    {[](const Module1& m) { return m.NúmeroPuntosFalla != 0; }, msj::TítuloGuardarSinFalla, msj::GuardarSinFalla},
    {[](const Module1& m) { return m.UnionesDefinidas != Falso; }, msj::TítuloGuardarSinUniones,
     msj::GuardarSinUniones},
    {[](const Module1& m) { return m.ParámetrosInicialesDados != Falso; }, msj::TítuloGuardarSinParámetros,
     msj::GuardarSinParámetros},
};


// The characters apart, each as the user can see it.
std::string Lista(const std::vector<char32_t>& caracteres) {
    std::string lista;
    for (char32_t c : caracteres) lista += (lista.empty() ? "" : " ") + CarácterALaVista(c);
    return lista;
}

// Writes the project and, only when the file is complete on disk, marks it saved. A text the
// file cannot hold whole is the user's to let go: asked from the very bytes about to be written,
// and No (Enter too) writes nothing.
bool Escribir(Module1& m, EstadoForm1& f, Interacción& ui, const std::string& nombre) {
    const ArchivoProyectoListo listo = PrepararArchivoProyecto(m, f);
    if (!listo.rechazo.empty()) {
        ui.Mensaje(msj::NoSePudoGuardar(nombre, listo.rechazo), msj::TítuloErrorGuardando);
        return false;
    }
    if (!listo.noAdmitidos.empty() &&
        !ui.Pregunta(msj::PreguntaCaracteresNoAdmitidos(Lista(listo.noAdmitidos)), "", BotónPredeterminado::No))
        return false;
    ResultadoEscritura r = EscribirArchivoAtómico(nombre, listo.bytes);
    if (!r.correcto) {
        ui.Mensaje(msj::NoSePudoGuardar(nombre, r.motivo), msj::TítuloErrorGuardando);
        return false;
    }
    m.DatosGuardados = Verdadero;
    f.EditorSinCambios = Verdadero;
    return true;
}

}  // namespace

std::string NombreConExtensión(const std::string& nombre) {
    const std::size_t barra = nombre.find_last_of('/');
    const std::string base = barra == std::string::npos ? nombre : nombre.substr(barra + 1);
    if (base.empty() || base.find('.') != std::string::npos) return nombre;
    return nombre + ".cod";
}

bool ProyectoGuardado(const Module1& m, const EstadoForm1& f) {
    return m.DatosGuardados == Verdadero && f.EditorSinCambios == Verdadero;
}

void CambiarDescripción(Module1& m, EstadoForm1& f, const std::string& texto) {
    if (texto == f.TextoProyecto) return;
    f.TextoProyecto = texto;
    m.DatosGuardados = Falso;
}

bool ComprobacionesParaGuardar(const Module1& m, Interacción& ui) {
    for (const Comprobación& c : Comprobaciones) {
        if (!c.cumple(m)) {
            ui.Mensaje(c.mensaje, c.título);
            return false;
        }
    }
    if (m.CálculoRealizado == Falso && !ui.Pregunta(msj::PreguntaSinCálculo)) return false;
    return true;
}

bool ArchivoGuardarComo(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos) {
    return EnTransacción(m, f, [&]() -> bool {
        ConfirmarCopiaDeTrabajo(m, f);  // the checks look at the points the user sees
        if (!ComprobacionesParaGuardar(m, ui)) return false;
        std::optional<std::string> nombre = diálogos.ElegirParaGuardar();
        if (!nombre || nombre->empty()) return false;
        *nombre = NombreConExtensión(*nombre);
        std::error_code error;
        if (std::filesystem::exists(*nombre, error) && !ui.Pregunta(msj::PreguntaSobreescribir)) return false;
        if (!Escribir(m, f, ui, *nombre)) return false;
        f.NombreArchivo = *nombre;  // the caption follows the file name
        return true;
    });
}

bool ArchivoGuardar(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos) {
    return EnTransacción(m, f, [&]() -> bool {
        ConfirmarCopiaDeTrabajo(m, f);
        if (!ComprobacionesParaGuardar(m, ui)) return false;
        if (f.NombreArchivo.empty()) return ArchivoGuardarComo(m, f, ui, diálogos);
        return Escribir(m, f, ui, f.NombreArchivo);
    });
}

bool ArchivoAbrir(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos) {
    return EnTransacción(m, f, [&]() -> bool {
        if (!ProyectoGuardado(m, f) && !ui.Pregunta(msj::PreguntaAbrirSinGuardar)) return false;
        std::optional<std::string> nombre = diálogos.ElegirParaAbrir();
        if (!nombre || nombre->empty()) return false;
        // A file that cannot be read leaves the open project, its name and caption as they were.
        if (!LeerArchivoProyecto(m, f, *nombre, ui)) return false;
        f.NombreArchivo = *nombre;
        m.DatosGuardados = Falso;
        f.CoordenadasEnEdición = CoordenadasTalud;
        MostrarCoordenadasEditor(m, f, CoordenadasTalud, f.EstratoEnEdición);
        return true;
    });
}

bool ArchivoNuevo(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos) {
    return EnTransacción(m, f, [&]() -> bool {
        // Asked to save, the user keeps the project unless the save really happened; a box
        // closed without an answer keeps it too.
        if (!ProyectoGuardado(m, f)) {
            const std::optional<bool> guardar = ui.PreguntaCancelable(msj::PreguntaGuardar);
            if (!guardar) return false;
            if (*guardar && !ArchivoGuardarComo(m, f, ui, diálogos)) return false;
        }
        NuevoProyecto(m, f);
        return true;
    });
}

bool ArchivoSalir(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos) {
    return EnTransacción(m, f, [&]() -> bool {
        if (ProyectoGuardado(m, f)) return true;
        const std::optional<bool> guardar = ui.PreguntaCancelable(msj::PreguntaGuardar);
        if (!guardar) return false;  // closed without an answer: the program stays as it was
        if (*guardar) return ArchivoGuardarComo(m, f, ui, diálogos);
        return true;
    });
}

}  // namespace pendix
