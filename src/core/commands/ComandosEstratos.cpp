#include "commands/ComandosEstratos.h"

#include <limits>
#include <optional>

#include "commands/Editor.h"
#include "commands/TransaccionForm1.h"
#include "project/Estratos.h"
#include "commands/Mensajes.h"

namespace pendix {

namespace {

// Re-dimensions XEstrato and YEstrato to (0 To estratos, 0 To puntos) keeping the
// coordinates of the strata that remain.
void RedimensionarCoordenadasEstratos(Module1& m, EstadoForm1& f, Entero estratos, Entero puntos) {
    // Keeping every element whose indices stay inside the new bounds keeps the points of every
    // stratum that remains; after a deletion the strata beyond the new bound are the ones gone.
    f.EstratoEliminado = Falso;
    m.XEstrato.ReDimPreserve(estratos, puntos);
    m.YEstrato.ReDimPreserve(estratos, puntos);
}

}  // namespace

bool InsertarEstrato(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&]() -> bool {
        f.EtiquetaDeEstratos = mensajes::comandos::RótuloSeleccioneEstrato;
        // The count is a 16-bit integer in the project data and its file.
        if (m.NúmeroEstratos >= std::numeric_limits<Entero>::max()) {
            ui.Mensaje(mensajes::comandos::MensajeDemasiadosEstratos);
            return false;
        }
        // The protocol that gives an inserted stratum its property rows records one position.
        if (InserciónPendiente(m)) {
            ui.Mensaje(mensajes::comandos::MensajeInserciónPendiente);
            return false;
        }
        const bool conDiálogo = m.NúmeroEstratos > 0;
        if (conDiálogo) {
            std::optional<int> posición = ui.MostrarInsertarEstrato(m.NúmeroEstratos);
            if (posición && (*posición < 0 || *posición > m.NúmeroEstratos)) posición.reset();
            m.EstratoInsertado = ABandera(posición.has_value());
            if (!posición) return false;
            m.PosiciónInsertarEstrato = static_cast<Entero>(*posición);
        }
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);

        m.NúmeroEstratos += 1;
        m.DesplazarEstratoInsertado = Verdadero;
        const Entero máximo = m.NúmeroEstratos > 1 ? MáximoArregloEnteros(m.NúmeroPuntosEstrato) : Entero{0};
        m.NúmeroPuntosEstrato.ReDimPreserve(m.NúmeroEstratos);
        f.EstratoEnEdición = m.NúmeroEstratos;
        if (máximo > 0) RedimensionarCoordenadasEstratos(m, f, m.NúmeroEstratos, máximo);
        if (conDiálogo) {
            const Entero nuevo = static_cast<Entero>(m.PosiciónInsertarEstrato + 1);
            DesplazarEstratosArriba(m, nuevo);
            m.NúmeroPuntosEstrato(nuevo) = 0;
            f.EstratoEnEdición = nuevo;
        }
        // A stratum that exists only in memory must not be lost on leaving without a question.
        m.DatosGuardados = Falso;
        OlvidarPreparación(f);
        MostrarCoordenadasEditor(m, f, CoordenadasEstrato, f.EstratoEnEdición);
        return true;
    });
}

bool EliminarEstrato(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&]() -> bool {
        if (m.NúmeroEstratos < 1) return false;
        if (f.CoordenadasEnEdición != CoordenadasEstrato) {
            ui.Mensaje(mensajes::comandos::MensajeSeleccioneEstrato);
            return false;
        }
        if (!ui.Pregunta(mensajes::comandos::PreguntaEliminarEstrato)) return false;
        if (m.SueloRoca.empty()) {
            ui.Mensaje(mensajes::comandos::MensajeMaterialNoElegido);
            return false;
        }
        Entero k = f.EstratoEnEdición;
        if (k < 1 || k > m.NúmeroEstratos) return false;

        EliminarDatosEstrato(m, k);
        m.NúmeroEstratos -= 1;
        if (m.NúmeroEstratos > 0) {
            f.EstratoEliminado = Verdadero;
            m.NúmeroPuntosEstrato.ReDimPreserve(m.NúmeroEstratos);
            const Entero máximo = MáximoArregloEnteros(m.NúmeroPuntosEstrato);
            if (máximo > 0) RedimensionarCoordenadasEstratos(m, f, m.NúmeroEstratos, máximo);
        } else {
            m.NúmeroPuntosEstrato.Borrar();
            m.YEstrato.Borrar();
            m.XEstrato.Borrar();
        }
        // The deletion exists only in memory until the project is saved.
        m.DatosGuardados = Falso;
        OlvidarPreparación(f);

        if (m.NúmeroEstratos == 0) {
            f.NúmeroPuntosEditor = 0;
            MostrarCoordenadasEditor(m, f, CoordenadasTalud, 0);
        } else {
            if (f.EstratoEnEdición > m.NúmeroEstratos) f.EstratoEnEdición = m.NúmeroEstratos;
            MostrarCoordenadasEditor(m, f, CoordenadasEstrato, f.EstratoEnEdición);
        }
        return true;
    });
}

bool EliminarNivelFreático(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&]() -> bool {
        bool eliminado = false;
        if (f.NúmeroPuntosEditor > 0 && m.NúmeroPuntosFreático == 0 && f.CoordenadasEnEdición == CoordenadasFreático) {
            if (!ui.Pregunta(mensajes::comandos::PreguntaDescartarFreático)) return false;
            f.XEditor.Borrar();
            f.YEditor.Borrar();
            f.NúmeroPuntosEditor = 0;
            MostrarCoordenadasEditor(m, f, CoordenadasTalud, 0);
            eliminado = true;
        }
        if (m.NúmeroPuntosFreático > 0 && f.CoordenadasEnEdición != CoordenadasFreático) {
            ui.Mensaje(mensajes::comandos::MensajeSeleccioneFreático);
            return eliminado;
        }
        if (m.NúmeroPuntosFreático > 0 && f.CoordenadasEnEdición == CoordenadasFreático) {
            if (ui.Pregunta(mensajes::comandos::PreguntaEliminarFreático)) {
                m.XFreático.Borrar();
                m.YFreático.Borrar();
                m.NúmeroPuntosFreático = 0;
                MostrarCoordenadasEditor(m, f, CoordenadasTalud, 0);
                eliminado = true;
            }
        }
        // The deletion exists only in memory until the project is saved.
        if (eliminado) {
            m.DatosGuardados = Falso;
            OlvidarPreparación(f);
        }
        return eliminado;
    });
}

}  // namespace pendix
