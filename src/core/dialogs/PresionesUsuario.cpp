/*
 * Turns the project's per-slice pore pressures into editable rows, takes one edited value at a
 * time, and writes the values back to the project only in Aceptar. Activar must run first: it
 * fills valores_ and Filas in step, one entry per slice, and every later call indexes both by the
 * 1-based selected row. valores_ holds the full-precision value and Filas only its two-decimal
 * text, so a row left unedited goes back unchanged.
 */
#include "dialogs/PresionesUsuario.h"

#include "dialogs/Mensajes.h"
#include "project/Numeros.h"

namespace pendix {

namespace msj = mensajes::diálogos;

void PresionesUsuario::Activar() {
    // One row fewer than slice lines: for example, 6 lines give 5 rows, and 1 line or none gives
    // no rows.
    const int filas = m_.NúmeroLíneasDovelas - 1;
    TextoPresiónDePoros.clear();
    DatosModificados = false;
    FilaSeleccionada = 0;
    Filas.clear();
    valores_.clear();
    const Arreglo<double>& u = m_.PresiónPorosDovela;
    for (int i = 1; i <= filas; ++i) {
        std::optional<double> v;
        // A slice past the stored array's upper bound, or an array never dimensioned, gives an
        // empty row rather than 0.
        if (u.Dimensionado() && u.UBound() >= i) v = u(i);
        valores_.push_back(v);
        Filas.push_back({Str(i), v ? Formato(*v, "#0.00") : std::string()});
    }
}

void PresionesUsuario::SeleccionarFila(int i) {
    if (i < 1 || i > static_cast<int>(Filas.size())) return;
    FilaSeleccionada = i;
    TextoPresiónDePoros = Filas[static_cast<std::size_t>(i - 1)].Presión;
}

void PresionesUsuario::Modificar() {
    const std::optional<double> v = LeerNúmero(TextoPresiónDePoros);
    if (!v) return ui_.Mensaje(msj::PresiónUsuarioNoNumérica);
    if (FilaSeleccionada >= 1 && FilaSeleccionada <= static_cast<int>(Filas.size())) {
        valores_[static_cast<std::size_t>(FilaSeleccionada - 1)] = v;
        Filas[static_cast<std::size_t>(FilaSeleccionada - 1)].Presión = Formato(*v, "#0.00");
    }
    DatosModificados = true;
}

void PresionesUsuario::Aceptar() {
    const int n = static_cast<int>(valores_.size());
    if (n >= 1) {
        Arreglo<double>& u = m_.PresiónPorosDovela;
        // The array is only ever grown, keeping its entries; a longer array keeps its entries past
        // n.
        if (!u.Dimensionado() || u.UBound() < n) u.ReDimPreserve(n);
        for (int i = 1; i <= n; ++i) u(i) = valores_[static_cast<std::size_t>(i - 1)].value_or(0.0);
        // Pressures the user gave exist, whatever their values: zeros or suctions too are
        // offered for keeping before a preparation estimates them from the water table.
        m_.ExistenPresionesDePoros = Verdadero;
    }
    m_.DatosGuardados = Falso;
}

bool PresionesUsuario::Cancelar() {
    // With edits pending, a yes to the question keeps the dialog open; otherwise the flag is
    // cleared and it closes.
    if (DatosModificados && ui_.Pregunta(msj::PreguntaDescartarPresiones)) return false;
    DatosModificados = false;
    return true;
}

}  // namespace pendix
