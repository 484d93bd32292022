/*
 * Runs the Janbu thrust-height dialog on its own copy of the summary. Llenar builds the rows and
 * texts, and Preguntar may then close the dialog at once; otherwise the user edits new heights row
 * by row until Aceptar or Salir. respuesta_ starts as Continuar with the summary's heights, and
 * each closing path replaces it. Rows exist only when SueloRoca is "S" or "R"; without them
 * Aceptar checks and returns the summary's heights as they are.
 */
#include "methods/AlturasEmpuje.h"

#include <optional>

#include "methods/Mensajes.h"
#include "project/Numeros.h"
#include "slices/Mensajes.h"

namespace pendix {

namespace msj = mensajes::métodos;

AlturasEmpuje::AlturasEmpuje(const ResumenAlturasEmpuje& r, Interacción& ui) : resumen_(r), ui_(ui) {
    // Respuesta holds the summary's heights even before Llenar runs.
    respuesta_.alturas = r.alturas;
}

void AlturasEmpuje::Llenar() {
    respuesta_ = {RespuestaIteración::Continuar, resumen_.alturas};
    Filas.clear();
    FilaSeleccionada = 0;
    if (ConFilas()) {
        for (std::size_t r = 0; r < resumen_.alturas.size(); ++r) {
            // A slice without an inclination in the summary shows 0.0000.
            const double inclinación = r < resumen_.inclinación.size() ? resumen_.inclinación[r] : 0.0;
            const std::string altura = Formato(resumen_.alturas[r], "#0.00");
            // Current and new height start equal; Modificar only ever changes the new one.
            Filas.push_back({Str(static_cast<double>(r + 1)), Formato(inclinación, "#0.0000"), altura, altura});
        }
    }
    TextoNúmeroIteración = Formato(resumen_.NúmeroDeIteración, "#0.00");
    TextoFsAnterior = Formato(resumen_.FsAnterior, "#0.0000");
    TextoFsActual = Formato(resumen_.FsActual, "#0.0000");
}

bool AlturasEmpuje::Preguntar() {
    if (ui_.Pregunta(msj::PreguntaEsLaSolución)) {
        respuesta_.respuesta = RespuestaIteración::EsLaSolución;
        return true;
    }
    const bool salir = ui_.Pregunta(msj::PreguntaSalirDelCálculo);
    // The box is emptied whenever the first answer is No, whether or not the dialog then closes.
    TextoNuevoValorDeht.clear();
    if (salir) {
        respuesta_.respuesta = RespuestaIteración::Salir;
        return true;
    }
    return false;
}

void AlturasEmpuje::SeleccionarFila(int r) {
    if (r < 1 || r > static_cast<int>(Filas.size())) return;
    FilaSeleccionada = r;
    TextoNuevoValorDeht = Filas[static_cast<std::size_t>(r - 1)].NuevaAltura;
}

void AlturasEmpuje::Modificar() {
    const std::optional<double> v = LeerNúmero(TextoNuevoValorDeht);
    if (!v) {
        ui_.Mensaje(msj::AlturaNoNumérica);
        return;
    }
    // Without a selected row there is no height to change.
    if (FilaSeleccionada < 1 || FilaSeleccionada > static_cast<int>(Filas.size())) return;
    Filas[static_cast<std::size_t>(FilaSeleccionada - 1)].NuevaAltura = Formato(*v, "#0.00");
}

bool AlturasEmpuje::Aceptar() {
    std::vector<double> nuevas = resumen_.alturas;
    if (ConFilas()) {
        for (const FilaAltura& f : Filas) {
            // A cell left empty refuses the whole acceptance, so no partial set of heights goes
            // back.
            if (f.Inclinación.empty() || f.Altura.empty() || f.NuevaAltura.empty()) {
                ui_.Mensaje(mensajes::dovelas::FaltanValoresDovelas, msj::TítuloValoresDeht);
                return false;
            }
        }
        // The heights come back as shown, rounded to two decimals.
        for (std::size_t r = 0; r < Filas.size(); ++r) nuevas[r] = LeerNúmero(Filas[r].NuevaAltura).value_or(0.0);
    }
    // Also checked without rows. For example, heights 0.50, 0, 0 are refused at r = 2.
    for (std::size_t r = 1; r < nuevas.size(); ++r) {
        if (nuevas[r] == 0 && nuevas[r - 1] == 0) {
            ui_.Mensaje(msj::AlturasNulasVecinas, msj::TítuloValoresDeht);
            return false;
        }
    }
    respuesta_ = {RespuestaIteración::Continuar, std::move(nuevas)};
    return true;
}

bool AlturasEmpuje::Salir() {
    // A yes keeps the dialog open; a no closes it and drops any edited heights.
    if (ui_.Pregunta(msj::PreguntaUsarNuevasAlturas)) return false;
    respuesta_ = {RespuestaIteración::Continuar, resumen_.alturas};
    return true;
}

}  // namespace pendix
