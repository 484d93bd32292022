/*
 * Keeps one point list of the project at a time in the form state (XEditor, YEditor,
 * NúmeroPuntosEditor), loads it with MostrarCoordenadasEditor and writes it back with
 * GuardarCoordenadasEditor. The add, modify and delete commands change only that working copy,
 * mark the data unsaved, and keep the descending order through one insertion routine. Switching
 * lists always commits the list shown before it loads the next one. A commit compares the stored
 * points before and after, and only a real change clears the preparation flags. Every command
 * except ConfirmarCopiaDeTrabajo runs inside EnTransacción.
 */
#include "commands/Editor.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "project/Estratos.h"
#include "commands/Mensajes.h"
#include "commands/TransaccionForm1.h"
#include "results/Mensajes.h"
#include "project/Numeros.h"

namespace pendix {

namespace {

// Points at the count and the two 1-based coordinate arrays of one of the three single lists
// inside Module1, so slope, failure surface and water table share the same code.
struct Lista {
    Entero* número;
    Arreglo<double>* x;
    Arreglo<double>* y;
};

// Any other kind gives null pointers, so every caller checks that the kind is 1 to 3 before it
// dereferences them.
Lista ListaDelTipo(Module1& m, Entero tipo) {
    switch (tipo) {
        case CoordenadasTalud: return {&m.NúmeroPuntosTalud, &m.XTalud, &m.YTalud};
        case CoordenadasFalla: return {&m.NúmeroPuntosFalla, &m.XFalla, &m.YFalla};
        case CoordenadasFreático: return {&m.NúmeroPuntosFreático, &m.XFreático, &m.YFreático};
        default: return {nullptr, nullptr, nullptr};
    }
}

// Any kind outside 1 to 3, stratum or not, gets the stratum label.
const char* RótuloDelTipo(Entero tipo) {
    switch (tipo) {
        case CoordenadasTalud: return mensajes::resultados::informe::CoordenadasTalud;
        case CoordenadasFalla: return mensajes::comandos::RótuloCoordenadasFalla;
        case CoordenadasFreático: return mensajes::resultados::informe::CoordenadasFreático;
        default: return mensajes::comandos::RótuloCoordenadasEstrato;
    }
}

}  // namespace

namespace {

// The points of one list as the project data hold them, to tell whether a commit changed it.
std::vector<std::pair<double, double>> PuntosDeLista(const Module1& m, Entero tipo, Entero estrato) {
    std::vector<std::pair<double, double>> puntos;
    // When the arrays are not dimensioned or are shorter than the count, the list is read as n
    // pairs of zeros. A change of count is still seen, for example 3 stored points against 5.
    if (tipo >= CoordenadasTalud && tipo <= CoordenadasFreático) {
        Lista l = ListaDelTipo(const_cast<Module1&>(m), tipo);
        const int n = *l.número;
        if (n > 0 && l.x->Dimensionado() && l.y->Dimensionado() && l.x->UBound() >= n && l.y->UBound() >= n)
            for (int i = 1; i <= n; ++i) puntos.emplace_back((*l.x)(i), (*l.y)(i));
        else
            puntos.resize(static_cast<std::size_t>(std::max(n, 0)));
    } else if (tipo == CoordenadasEstrato && estrato >= 1 && estrato <= m.NúmeroEstratos &&
               m.NúmeroPuntosEstrato.Dimensionado() && m.NúmeroPuntosEstrato.UBound() >= estrato) {
        const int n = m.NúmeroPuntosEstrato(estrato);
        const bool legibles = n > 0 && m.XEstrato.Dimensionado() && m.YEstrato.Dimensionado() &&
                              m.XEstrato.UBound(1) >= estrato && m.XEstrato.UBound(2) >= n &&
                              m.YEstrato.UBound(1) >= estrato && m.YEstrato.UBound(2) >= n;
        if (legibles)
            for (int i = 1; i <= n; ++i) puntos.emplace_back(m.XEstrato(estrato, i), m.YEstrato(estrato, i));
        else
            puntos.resize(static_cast<std::size_t>(std::max(n, 0)));
    }
    return puntos;
}

}  // namespace

bool GuardarCoordenadasEditor(Module1& m, EstadoForm1& f, Entero tipo, Entero estrato) {
    // Taken before anything is written, so that the result compares the stored points and not just
    // the count.
    const auto antes = PuntosDeLista(m, tipo, estrato);
    const Entero n = f.NúmeroPuntosEditor;
    if (tipo >= CoordenadasTalud && tipo <= CoordenadasFreático) {
        Lista l = ListaDelTipo(m, tipo);
        // With no points the arrays keep their old size and contents, and only the count drops to
        // 0.
        if (n > 0) {
            l.x->ReDim(n);
            l.y->ReDim(n);
            for (int i = 1; i <= n; ++i) {
                (*l.x)(i) = f.XEditor(i);
                (*l.y)(i) = f.YEditor(i);
            }
        }
        *l.número = n;
    } else if (tipo == CoordenadasEstrato) {
        if (estrato < 1 || estrato > m.NúmeroEstratos) return false;
        m.NúmeroPuntosEstrato(estrato) = n;
        // Takes the largest count of all strata, the one just written included, because XEstrato
        // holds every stratum in one table of strata by points. With counts 5, 8 and 3, raising
        // stratum 3 to 10 widens the table to 10. ReDimPreserve keeps the points of the other
        // strata.
        const Entero máximo = MáximoArregloEnteros(m.NúmeroPuntosEstrato);
        if (n > 0) {
            m.XEstrato.ReDimPreserve(m.NúmeroEstratos, máximo);
            m.YEstrato.ReDimPreserve(m.NúmeroEstratos, máximo);
            for (int i = 1; i <= n; ++i) {
                m.XEstrato(estrato, i) = f.XEditor(i);
                m.YEstrato(estrato, i) = f.YEditor(i);
            }
        }
    } else {
        return false;
    }
    // Committing the same points gives false and keeps the slice preparation.
    const bool cambió = PuntosDeLista(m, tipo, estrato) != antes;
    if (cambió) OlvidarPreparación(f);
    return cambió;
}

bool ConfirmarCopiaDeTrabajo(Module1& m, EstadoForm1& f) {
    // With no list loaded into the editor there is nothing to commit.
    if (!f.CopiaCargada) return false;
    return GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
}

void MostrarCoordenadasEditor(const Module1& m, EstadoForm1& f, Entero tipo, Entero estrato) {
    // An invalid kind or stratum leaves the editor exactly as it was.
    if (tipo < CoordenadasTalud || tipo > CoordenadasEstrato) return;
    if (tipo == CoordenadasEstrato && (estrato < 1 || estrato > m.NúmeroEstratos)) return;
    Entero n = 0;
    if (tipo == CoordenadasEstrato) {
        n = m.NúmeroPuntosEstrato(estrato);
        // With no points the editor arrays keep their old contents; only NúmeroPuntosEditor bounds
        // the rows.
        if (n > 0) {
            f.XEditor.ReDim(n);
            f.YEditor.ReDim(n);
            for (int i = 1; i <= n; ++i) {
                f.XEditor(i) = m.XEstrato(estrato, i);
                f.YEditor(i) = m.YEstrato(estrato, i);
            }
        }
        f.ListaEstratoVisible = true;
        f.EstratoEnEdición = estrato;
    } else {
        Lista l = ListaDelTipo(const_cast<Module1&>(m), tipo);
        n = *l.número;
        if (n > 0) {
            f.XEditor.ReDim(n);
            f.YEditor.ReDim(n);
            for (int i = 1; i <= n; ++i) {
                f.XEditor(i) = (*l.x)(i);
                f.YEditor(i) = (*l.y)(i);
            }
        }
        // The strata caption is blanked because no stratum is being edited.
        f.EtiquetaDeEstratos = " ";
        f.ListaEstratoVisible = false;
    }
    f.NúmeroPuntosEditor = n;
    f.EtiquetaCoordenadas = RótuloDelTipo(tipo);
    // The boxes are cleared, because their text belonged to the list shown before.
    f.TextoX = " ";
    f.TextoY = " ";
    f.FilaSeleccionada = 0;
    f.CoordenadasEnEdición = tipo;
    f.CopiaCargada = true;
}

namespace {

// Inserts (x, y) at its place in the working copy and returns its row.
int InsertarEnOrden(EstadoForm1& f, double x, double y) {
    // Grows both arrays by one row before searching, so there is room to shift the later rows
    // down.
    const int n = f.NúmeroPuntosEditor + 1;
    f.XEditor.ReDimPreserve(n);
    f.YEditor.ReDimPreserve(n);
    f.NúmeroPuntosEditor = static_cast<Entero>(n);
    int p = n;
    // p is the first row whose abscissa is less than or equal to x. This keeps the list descending
    // and puts an equal abscissa before the existing one. For abscissas 10, 6, 2, adding 6 gives p
    // = 2 (10, new 6, 6, 2); adding 1 finds no such row and appends at p = 4.
    for (int i = 1; i <= n - 1; ++i) {
        if (x >= f.XEditor(i)) {
            p = i;
            break;
        }
    }
    // Moves rows p to n−1 down one place from the end, so that none is overwritten before it is
    // copied.
    for (int i = n; i > p; --i) {
        f.XEditor(i) = f.XEditor(i - 1);
        f.YEditor(i) = f.YEditor(i - 1);
    }
    f.XEditor(p) = x;
    f.YEditor(p) = y;
    return p;
}

// Reads both boxes, x first; a refused box shows its message.
std::optional<std::pair<double, double>> LeerCajas(const EstadoForm1& f, Interacción& ui) {
    // When x is refused, y is not read and only the x message is shown.
    std::optional<double> x = LeerNúmero(f.TextoX);
    if (!x) {
        ui.Mensaje(mensajes::comandos::MensajeNúmeroEnX);
        return std::nullopt;
    }
    std::optional<double> y = LeerNúmero(f.TextoY);
    if (!y) {
        ui.Mensaje(mensajes::comandos::MensajeNúmeroEnY);
        return std::nullopt;
    }
    return std::pair{*x, *y};
}

// Clears both the project's saved flag and the editor's unchanged flag.
void MarcarCambio(Module1& m, EstadoForm1& f) {
    m.DatosGuardados = Falso;
    f.EditorSinCambios = Falso;
}

}  // namespace

std::optional<int> AgregarPunto(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&]() -> std::optional<int> {
        std::optional<std::pair<double, double>> punto = LeerCajas(f, ui);
        if (!punto) return std::nullopt;
        // The count is a 16-bit integer in the project data and its file.
        if (f.NúmeroPuntosEditor >= std::numeric_limits<Entero>::max()) {
            ui.Mensaje(mensajes::comandos::MensajeDemasiadosPuntos);
            return std::nullopt;
        }
        const int fila = InsertarEnOrden(f, punto->first, punto->second);
        // The remembered row keeps naming the point the user clicked.
        if (f.FilaSeleccionada >= fila) f.FilaSeleccionada += 1;
        MarcarCambio(m, f);
        return fila;
    });
}

bool BorrarPuntos(Module1& m, EstadoForm1& f, const std::vector<int>& filasSeleccionadas) {
    return EnTransacción(m, f, [&]() -> bool {
        const int n = f.NúmeroPuntosEditor;
        // Indexed by row from 1 with slot 0 unused; a row given twice just sets its mark again.
        std::vector<bool> borrar(static_cast<std::size_t>(n) + 1, false);
        bool alguna = false;
        for (int fila : filasSeleccionadas) {
            if (fila >= 1 && fila <= n) {
                borrar[static_cast<std::size_t>(fila)] = true;
                alguna = true;
            }
        }
        if (!alguna) return false;
        int quedan = 0;
        // Compacts in place and keeps the order. quedan never passes i, so each row is read before
        // it can be overwritten.
        for (int i = 1; i <= n; ++i) {
            if (borrar[static_cast<std::size_t>(i)]) continue;
            ++quedan;
            f.XEditor(quedan) = f.XEditor(i);
            f.YEditor(quedan) = f.YEditor(i);
        }
        f.XEditor.ReDimPreserve(quedan);
        f.YEditor.ReDimPreserve(quedan);
        f.NúmeroPuntosEditor = static_cast<Entero>(quedan);
        // The rows below moved up: the remembered row no longer names the point clicked.
        f.FilaSeleccionada = 0;
        m.DatosGuardados = Falso;
        return true;
    });
}

std::optional<int> ModificarPunto(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&]() -> std::optional<int> {
        const int fila = f.FilaSeleccionada;
        if (fila < 1 || fila > f.NúmeroPuntosEditor) return std::nullopt;
        std::optional<std::pair<double, double>> punto = LeerCajas(f, ui);
        if (!punto) return std::nullopt;
        const int n = f.NúmeroPuntosEditor;
        // Removes the old point by moving the rows below it up one place. The arrays keep n rows
        // while the count is n−1, and InsertarEnOrden then grows them back to n.
        for (int i = fila; i < n; ++i) {
            f.XEditor(i) = f.XEditor(i + 1);
            f.YEditor(i) = f.YEditor(i + 1);
        }
        f.NúmeroPuntosEditor = static_cast<Entero>(n - 1);
        const int nueva = InsertarEnOrden(f, punto->first, punto->second);
        // The remembered row follows the modified point to its new place. For abscissas 10, 6, 2
        // with row 3 changed to 8, the new row is 2.
        f.FilaSeleccionada = static_cast<Entero>(nueva);
        MarcarCambio(m, f);
        return nueva;
    });
}

void SeleccionarFilaCoordenadas(EstadoForm1& f, const std::vector<int>& filasSeleccionadas) {
    // Takes the smallest valid row whatever the order of the given rows; invalid rows are skipped.
    int primera = 0;
    for (int fila : filasSeleccionadas)
        if (fila >= 1 && fila <= f.NúmeroPuntosEditor && (primera == 0 || fila < primera)) primera = fila;
    if (primera == 0) {
        f.FilaSeleccionada = 0;
        return;
    }
    f.TextoX = Str(f.XEditor(primera));
    f.TextoY = Str(f.YEditor(primera));
    f.FilaSeleccionada = static_cast<Entero>(primera);
}

void SeleccionarEstrato(Module1& m, EstadoForm1& f, int índice) {
    return EnTransacción(m, f, [&]() -> void {
        // While IgnorarClicEstrato is set, a click changes nothing.
        if (f.IgnorarClicEstrato != Falso) return;
        // The list index counts from 0 and strata count from 1, so index 0 is stratum 1.
        const int k = índice + 1;
        if (k < 1 || k > m.NúmeroEstratos) return;
        // Clicking the stratum already shown does nothing; reloading it would clear the boxes and
        // the remembered row.
        if (k == f.EstratoEnEdición && f.CoordenadasEnEdición == CoordenadasEstrato) return;
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
        MostrarCoordenadasEditor(m, f, CoordenadasEstrato, static_cast<Entero>(k));
    });
}

void CambiarCoordenadas(Module1& m, EstadoForm1& f, Entero tipo) {
    return EnTransacción(m, f, [&]() -> void {
        if (tipo < CoordenadasTalud || tipo > CoordenadasFreático) return;
        // Choosing the kind already shown keeps its boxes and remembered row.
        if (f.CoordenadasEnEdición == tipo) return;
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
        // For these kinds MostrarCoordenadasEditor ignores the stratum and leaves EstratoEnEdición
        // as it was, so the "&Estratos" command can return to the stratum edited last.
        MostrarCoordenadasEditor(m, f, tipo, f.EstratoEnEdición);
    });
}

void MostrarCoordenadasEstratos(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&]() -> void {
        if (m.NúmeroEstratos < 1) {
            ui.Mensaje(mensajes::comandos::MensajeSinEstratos);
            return;
        }
        if (f.CoordenadasEnEdición == CoordenadasEstrato) return;
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
        // Set here because MostrarCoordenadasEditor sets no strata caption when it loads a
        // stratum.
        f.EtiquetaDeEstratos = mensajes::comandos::RótuloSeleccioneEstrato;
        Entero k = f.EstratoEnEdición;
        // Falls back to stratum 1 when the remembered one is out of range, such as 0 before any
        // stratum was shown or a number above the current count.
        if (k < 1 || k > m.NúmeroEstratos) k = 1;
        MostrarCoordenadasEditor(m, f, CoordenadasEstrato, k);
    });
}

}  // namespace pendix
