#include "project/Estratos.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "project/Mensajes.h"
#include "project/TransaccionForm1.h"
#include "project/Editor.h"
#include "project/Numeros.h"

namespace pendix {

std::vector<std::string> ElementosListaEntre(Entero númeroEstratos) {
    std::vector<std::string> elementos{"antes del primero"};
    for (int i = 1; i <= númeroEstratos - 1; ++i)
        elementos.push_back("entre" + Str(i) + " y " + Str(i + 1));
    elementos.push_back("después del último");
    return elementos;
}

bool InsertarEstrato(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&]() -> bool {
        f.EtiquetaDeEstratos = mensajes::proyecto::RótuloSeleccioneEstrato;
        // The count is a 16-bit integer in the project data and its file.
        if (m.NúmeroEstratos >= std::numeric_limits<Entero>::max()) {
            ui.Mensaje(mensajes::proyecto::MensajeDemasiadosEstratos);
            return false;
        }
        const bool conDiálogo = m.NúmeroEstratos > 0;
        if (conDiálogo) {
            std::optional<int> posición = ui.MostrarInsertarEstrato(m.NúmeroEstratos);
            if (posición && (*posición < 0 || *posición > m.NúmeroEstratos)) posición.reset();
            m.EstratoInsertado = ABandera(posición.has_value());
            if (!posición) return false;
            f.PosiciónInsertarEstrato = static_cast<Entero>(*posición);
        }
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);

        m.NúmeroEstratos += 1;
        m.DesplazarEstratoInsertado = Verdadero;
        const Entero máximo = m.NúmeroEstratos > 1 ? MáximoArregloEnteros(m.NúmeroPuntosEstrato) : Entero{0};
        m.NúmeroPuntosEstrato.ReDimPreserve(m.NúmeroEstratos);
        f.EstratoEnEdición = m.NúmeroEstratos;
        if (máximo > 0) RedimensionarCoordenadasEstratos(m, f, m.NúmeroEstratos, máximo);
        if (conDiálogo) {
            const Entero nuevo = static_cast<Entero>(f.PosiciónInsertarEstrato + 1);
            DesplazarEstratosArriba(m, nuevo);
            m.NúmeroPuntosEstrato(nuevo) = 0;
            f.EstratoEnEdición = nuevo;
        }
        // A stratum that exists only in memory must not be lost on leaving without a question.
        m.DatosGuardados = Falso;
        MostrarCoordenadasEditor(m, f, CoordenadasEstrato, f.EstratoEnEdición);
        return true;
    });
}

void DesplazarEstratosArriba(Module1& m, Entero k) {
    for (int i = m.NúmeroEstratos; i >= k + 1; --i) {
        m.NúmeroPuntosEstrato(i) = m.NúmeroPuntosEstrato(i - 1);
        for (int j = 1; j <= m.NúmeroPuntosEstrato(i); ++j) {
            m.XEstrato(i, j) = m.XEstrato(i - 1, j);
            m.YEstrato(i, j) = m.YEstrato(i - 1, j);
        }
    }
}

void RedimensionarCoordenadasEstratos(Module1& m, EstadoForm1& f, Entero estratos, Entero puntos) {
    // Keeping every element whose indices stay inside the new bounds keeps the points of every
    // stratum that remains; after a deletion the strata beyond the new bound are the ones gone.
    f.EstratoEliminado = Falso;
    m.XEstrato.ReDimPreserve(estratos, puntos);
    m.YEstrato.ReDimPreserve(estratos, puntos);
}

namespace {

// Removes row r of a per-stratum array, moving the following rows down, and leaves it with the
// bounds 0 To nuevoLímite. An erased array stays erased.
template <class T>
void QuitarFila(Arreglo<T>& a, int r, int nuevoLímite) {
    if (!a.Dimensionado()) return;
    const int límite = a.UBound();
    for (int i = r + 1; i <= límite; ++i) a(i - 1) = a(i);
    if (r >= 1 && r <= límite) a.ReDimPreserve(límite - 1);
    a.ReDimPreserve(std::max(nuevoLímite, 0));
}

void QuitarFila(Arreglo2<double>& a, int r, int nuevoLímite) {
    if (!a.Dimensionado()) return;
    const int límite = a.UBound(1);
    const int columnas = a.UBound(2);
    for (int i = r + 1; i <= límite; ++i)
        for (int j = 0; j <= columnas; ++j) a(i - 1, j) = a(i, j);
    if (r >= 1 && r <= límite) a.ReDimPreserve(límite - 1, columnas);
    a.ReDimPreserve(std::max(nuevoLímite, 0), columnas);
}

}  // namespace

void EliminarDatosEstrato(Module1& m, EstadoForm1& f, Entero k) {
    const int n = m.NúmeroEstratos;
    if (k < 1 || k > n) return;

    // Geometry: stratum k's row goes, the following ones move down.
    for (int i = k + 1; i <= n; ++i) {
        m.NúmeroPuntosEstrato(i - 1) = m.NúmeroPuntosEstrato(i);
        for (int j = 1; j <= m.NúmeroPuntosEstrato(i); ++j) {
            m.XEstrato(i - 1, j) = m.XEstrato(i, j);
            m.YEstrato(i - 1, j) = m.YEstrato(i, j);
        }
    }

    // Properties and laboratory pairs: find the row that belongs to stratum k.
    const bool insertadoPendiente = m.DesplazarEstratoInsertado != Falso && m.NúmeroEstratosCaracterizados > 0 &&
                                    m.NúmeroEstratosCaracterizados < n;
    const int insertado = f.PosiciónInsertarEstrato + 1;
    int fila = k;
    if (insertadoPendiente) {
        if (k == insertado) {
            // The inserted stratum has no row yet: deleting it withdraws the insertion.
            m.DesplazarEstratoInsertado = Falso;
            m.EstratoInsertado = Falso;
            fila = 0;
        } else if (k < insertado) {
            f.PosiciónInsertarEstrato -= 1;
        } else {
            fila = k - 1;
        }
    }
    const int nuevoLímite = n - 1;
    if (fila == 0) return;
    for (Arreglo<double>* a :
         {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.ParámetroPresiónIntersticial,
          &m.CoeficienteConsolidaciónVertical, &m.TiempoDeConstrucción, &m.Parámetro_m_intacto, &m.Parámetro_GSI,
          &m.Parámetro_m, &m.Parámetro_s, &m.CompresiónSimple})
        QuitarFila(*a, fila, nuevoLímite);
    QuitarFila(m.TipoEstrato, fila, nuevoLímite);
    QuitarFila(m.NúmeroEnsayosEstrato, fila, nuevoLímite);
    QuitarFila(m.Sigma1Laboratorio, fila, nuevoLímite);
    QuitarFila(m.Sigma3Laboratorio, fila, nuevoLímite);
    if (fila <= m.NúmeroEstratosCaracterizados) m.NúmeroEstratosCaracterizados -= 1;
}

bool EliminarEstrato(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&]() -> bool {
        if (m.NúmeroEstratos < 1) return false;
        if (f.CoordenadasEnEdición != CoordenadasEstrato) {
            ui.Mensaje(mensajes::proyecto::MensajeSeleccioneEstrato);
            return false;
        }
        if (!ui.Pregunta(mensajes::proyecto::PreguntaEliminarEstrato)) return false;
        if (m.SueloRoca.empty()) {
            ui.Mensaje(mensajes::proyecto::MensajeMaterialNoElegido);
            return false;
        }
        Entero k = f.EstratoEnEdición;
        if (k < 1 || k > m.NúmeroEstratos) return false;

        EliminarDatosEstrato(m, f, k);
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
            if (!ui.Pregunta(mensajes::proyecto::PreguntaDescartarFreático)) return false;
            f.XEditor.Borrar();
            f.YEditor.Borrar();
            f.NúmeroPuntosEditor = 0;
            MostrarCoordenadasEditor(m, f, CoordenadasTalud, 0);
            eliminado = true;
        }
        if (m.NúmeroPuntosFreático > 0 && f.CoordenadasEnEdición != CoordenadasFreático) {
            ui.Mensaje(mensajes::proyecto::MensajeSeleccioneFreático);
            return eliminado;
        }
        if (m.NúmeroPuntosFreático > 0 && f.CoordenadasEnEdición == CoordenadasFreático) {
            if (ui.Pregunta(mensajes::proyecto::PreguntaEliminarFreático)) {
                m.XFreático.Borrar();
                m.YFreático.Borrar();
                m.NúmeroPuntosFreático = 0;
                MostrarCoordenadasEditor(m, f, CoordenadasTalud, 0);
                eliminado = true;
            }
        }
        // The deletion exists only in memory until the project is saved.
        if (eliminado) m.DatosGuardados = Falso;
        return eliminado;
    });
}

}  // namespace pendix
