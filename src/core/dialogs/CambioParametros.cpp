/*
 * Edits the cohesion, friction and pore pressure of each slice, taken from a summary of the
 * slices. The values are kept at full precision in valores_, while Filas only shows them rounded.
 * Activar must run on each showing before the other calls. SeleccionarFila copies a row's cells
 * into the boxes, and Modificar reads the boxes back into valores_ and redraws the row. Aceptar
 * hands valores_ over as the answer, which CambioParámetrosResistenciaPresiónPoros writes into the
 * project data.
 */
#include "dialogs/CambioParametros.h"

#include "dialogs/ComandosProtegidos.h"
#include "dialogs/Mensajes.h"
#include "project/Numeros.h"

namespace pendix {

namespace msj = mensajes::diálogos;

namespace {

std::string Celda(const std::optional<double>& v) { return v ? Formato(*v, "#0.00") : std::string(); }

}  // namespace

void CambioParámetrosResistenciaPresiónPoros(Module1& m, Interacción& ui) {
    // A failing check shows its own message, and the dialog never opens.
    if (!PuedeCambiarParámetrosResistencia(m, ui)) return;
    if (const auto valores = ui.MostrarCambioParámetros(ResumirParámetrosDovelas(m))) {
        EscribirParámetrosDovelas(m, *valores);
        m.DatosGuardados = Falso;
    }
}

void CambioParámetros::Activar() {
    respuesta_.reset();
    FilaSeleccionada = 0;
    Filas.clear();
    valores_.assign(r_.filas.size(), ParámetrosDovela{});
    // Options outside 1 to 3 still give one row per slice, but every value is empty, so Aceptar
    // refuses until each row has been set with Modificar.
    const bool llenar = r_.opción >= 1 && r_.opción <= 3;
    for (std::size_t j = 0; j < r_.filas.size(); ++j) {
        FilaCambioParámetros f;
        f.Dovela = Str(static_cast<double>(j + 1));
        Filas.push_back(std::move(f));
        if (llenar) valores_[j] = r_.filas[j];
    }
    if (llenar)
        for (int i = 1; i <= static_cast<int>(Filas.size()); ++i) MostrarFila(i);
    else
        ui_.Mensaje(msj::OpciónCeroCambioParámetros, msj::TítuloOpciónCeroCambioParámetros);
    TextoCambioCohesión.clear();
    TextoCambioFricción.clear();
    TextoCambioPresiónPoros.clear();
}

void CambioParámetros::MostrarFila(int i) {
    const ParámetrosDovela& v = valores_[static_cast<std::size_t>(i - 1)];
    FilaCambioParámetros& f = Filas[static_cast<std::size_t>(i - 1)];
    f.Cohesión = Celda(v.c);
    f.Fricción = Celda(v.φ);
    f.Presión = Celda(v.u);
}

void CambioParámetros::SeleccionarFila(int i) {
    if (i < 1 || i > static_cast<int>(Filas.size())) return;
    FilaSeleccionada = i;
    const FilaCambioParámetros& f = Filas[static_cast<std::size_t>(i - 1)];
    TextoCambioCohesión = f.Cohesión;
    TextoCambioFricción = f.Fricción;
    TextoCambioPresiónPoros = f.Presión;
}

// After a click the boxes hold the cells' rounded text, so modifying a row stores 12.3456 as
// 12.35, while an untouched row keeps its full value. The boxes are checked before the selection,
// so a bad number is reported even when no row is selected.
void CambioParámetros::Modificar() {
    const std::optional<double> c = LeerNúmero(TextoCambioCohesión);
    if (!c) return ui_.Mensaje(msj::CohesiónNoNumérica);
    const std::optional<double> φ = LeerNúmero(TextoCambioFricción);
    if (!φ) return ui_.Mensaje(msj::FricciónNoNumérica);
    const std::optional<double> u = LeerNúmero(TextoCambioPresiónPoros);
    if (!u) return ui_.Mensaje(msj::PresiónNoNumérica);
    if (FilaSeleccionada < 1 || FilaSeleccionada > static_cast<int>(Filas.size())) return;
    valores_[static_cast<std::size_t>(FilaSeleccionada - 1)] = {c, φ, u};
    MostrarFila(FilaSeleccionada);
}

bool CambioParámetros::Aceptar() {
    // An empty cell has no value to store; taking it as 0 would wipe the slice's strength.
    for (const ParámetrosDovela& v : valores_) {
        if (!v.c || !v.φ || !v.u) {
            ui_.Mensaje(mensajes::dovelas::FaltanValoresDovelas);
            return false;
        }
    }
    // Answering No keeps the dialog open with the values.
    if (!ui_.Pregunta(msj::PreguntaAceptarCambios)) return false;
    respuesta_ = valores_;
    return true;
}

bool CambioParámetros::Cancelar() {
    // Yes to the cancel question keeps the dialog open.
    if (ui_.Pregunta(msj::PreguntaCancelarCambios)) return false;
    respuesta_.reset();
    return true;
}

}  // namespace pendix
