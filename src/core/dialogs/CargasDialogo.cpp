/*
 * One list editor, EditorCargas, serves both load dialogs. Each subclass only supplies a
 * DescripciónCargas, whose columns tie each box to a project array through a member pointer, along
 * with the count and flag members. Form_Activate loads the project's loads into filas_, and the
 * click handlers edit filas_ and set cambiosPendientes_. Aceptar_Click writes every column into a
 * copy of the project before replacing it. Row indexes passed in and out count from 1.
 */
#include "dialogs/CargasDialogo.h"

#include <limits>
#include <utility>

#include "dialogs/EditorLista.h"
#include "dialogs/Mensajes.h"
#include "project/Numeros.h"

namespace pendix {

namespace {

namespace msj = mensajes::diálogos;

}  // namespace

// Textos starts with one blank per column, as activation also sets it.
EditorCargas::EditorCargas(DescripciónCargas d) : Textos(d.columnas.size(), " "), d_(std::move(d)) {}

CargasDistribuidas::CargasDistribuidas()
    : EditorCargas({{{msj::AbscisaInicialCarga, &Module1::CargaUniformeXo},
                     {msj::OrdenadaInicialCarga, &Module1::CargaUniformeYo},
                     {msj::AbscisaFinalCarga, &Module1::CargaUniformeXf},
                     {msj::OrdenadaFinalCarga, &Module1::CargaUniformeYf},
                     {msj::CargaQx, &Module1::CargaUniformeQx},
                     {msj::CargaQy, &Module1::CargaUniformeQy}},
                    true, &Module1::NúmeroCargasUniformes, &Module1::CargasUniformesDadas, msj::LeerQx,
                    msj::LeerQy}) {}

CargasLineales::CargasLineales()
    : EditorCargas({{{msj::AbscisaCargaPuntual, &Module1::CargaPuntualX},
                     {msj::OrdenadaCargaPuntual, &Module1::CargaPuntualY},
                     {msj::CargaPx, &Module1::CargaPuntualPx},
                     {msj::CargaPy, &Module1::CargaPuntualPy}},
                    false, &Module1::NúmeroCargasPuntuales, &Module1::CargasPuntualesDadas, msj::LeerPx,
                    msj::LeerPy}) {}

void EditorCargas::Form_Activate(const Module1& m) {
    filas_.clear();
    // When the loads were not given, the list starts empty whatever the count says.
    if (m.*d_.dadas) {
        for (int k = 1; k <= m.*d_.número; ++k) {
            std::vector<double> fila;
            for (const ColumnaCarga& c : d_.columnas) fila.push_back((m.*c.arreglo)(k));
            filas_.push_back(std::move(fila));
        }
    }
    Textos.assign(d_.columnas.size(), " ");
    filaSeleccionada_ = 0;
    clicEnFila_ = false;
}

std::vector<std::vector<std::string>> EditorCargas::Lista() const {
    std::vector<std::vector<std::string>> lista;
    for (const std::vector<double>& fila : filas_) {
        std::vector<std::string> celdas;
        for (double v : fila) celdas.push_back(Formato(v, "#0.00"));
        lista.push_back(std::move(celdas));
    }
    return lista;
}

void EditorCargas::Lista_Click(const std::vector<int>& seleccionadas) {
    const int fila = PrimeraSeleccionada(seleccionadas, static_cast<int>(filas_.size()));
    if (fila == 0) return;
    const std::vector<double>& valores = filas_[static_cast<std::size_t>(fila - 1)];
    // The boxes get TextoCompleto of each value, not the list's rounded "#0.00" text, so Modificar
    // does not round a load.
    for (std::size_t c = 0; c < valores.size(); ++c) Textos[c] = TextoCompleto(valores[c]);
    filaSeleccionada_ = static_cast<Entero>(fila);
    clicEnFila_ = true;
}

// Takes the rows by value and returns them with the new load placed, so a refusal leaves the
// caller's rows untouched.
std::optional<EditorCargas::Colocada> EditorCargas::Agregar(std::vector<std::vector<double>> filas,
                                                           Interacción& ui) const {
    std::vector<double> valores;
    for (std::size_t c = 0; c < d_.columnas.size(); ++c) {
        const std::optional<double> v = LeerNúmero(Textos[c]);
        if (!v) {
            ui.Mensaje(d_.columnas[c].noNumérico);
            return std::nullopt;
        }
        valores.push_back(*v);
    }
    // Only for distributed loads: the third column (xf) must exceed the first (xo).
    if (d_.abscisasCrecientes && !(valores[2] > valores[0])) {
        ui.Mensaje(msj::AbscisasCarga);
        return std::nullopt;
    }
    // The count is stored as an Entero, so the number of rows must stay below its maximum.
    if (filas.size() >= static_cast<std::size_t>(std::numeric_limits<Entero>::max())) {
        ui.Mensaje(msj::DemasiadasCargas);
        return std::nullopt;
    }
    // Descending order of the first abscissa; a load goes before those with the same one.
    std::size_t p = 0;
    while (p < filas.size() && filas[p][0] > valores[0]) ++p;
    // The scan passes only strictly greater abscissas: with first abscissas {10, 5, 5}, a new load
    // at 5 goes in at index 1 and is reported as row 2.
    filas.insert(filas.begin() + static_cast<std::ptrdiff_t>(p), std::move(valores));
    return Colocada{std::move(filas), static_cast<int>(p) + 1};
}

// If row 2 was clicked and the new load goes to row 1 or 2, the remembered row becomes 3.
bool EditorCargas::Agregar_Click(Interacción& ui) {
    std::optional<Colocada> nueva = Agregar(filas_, ui);
    if (!nueva) return false;
    // The remembered row keeps naming the load that was clicked.
    if (clicEnFila_ && nueva->fila <= filaSeleccionada_) ++filaSeleccionada_;
    filas_ = std::move(nueva->filas);
    cambiosPendientes_ = true;
    return true;
}

bool EditorCargas::Modificar_Click(Interacción& ui) {
    const int fila = filaSeleccionada_;
    if (!clicEnFila_ || fila < 1 || fila > static_cast<int>(filas_.size())) return false;
    // The row is taken out of a copy, so that a refused load leaves the rows as they were.
    std::vector<std::vector<double>> copia = filas_;
    copia.erase(copia.begin() + (fila - 1));
    std::optional<Colocada> nueva = Agregar(std::move(copia), ui);
    if (!nueva) return false;
    filas_ = std::move(nueva->filas);
    cambiosPendientes_ = true;
    // After a change the remembered row no longer names a fixed load, so the user must click a row
    // again before the next Modificar.
    clicEnFila_ = false;
    return true;
}

void EditorCargas::Borrar_Click(const std::vector<int>& seleccionadas) {
    // Only the last selected row is removed, one per click.
    const int fila = ÚltimaSeleccionada(seleccionadas, static_cast<int>(filas_.size()));
    if (fila == 0) return;
    filas_.erase(filas_.begin() + (fila - 1));
    cambiosPendientes_ = true;
    clicEnFila_ = false;
}

bool EditorCargas::Aceptar_Click(Module1& m, EstadoDovelas& d) {
    // With nothing changed the project is left alone, and returning false keeps the dialog open.
    if (!cambiosPendientes_) return false;
    // Every column is written into a copy that replaces m only at the end; each array is resized
    // to the row count, so removing rows shortens it.
    Module1 c = m;
    const int cuántas = static_cast<int>(filas_.size());
    for (std::size_t col = 0; col < d_.columnas.size(); ++col) {
        Arreglo<double>& a = c.*d_.columnas[col].arreglo;
        a.ReDim(cuántas);
        for (int k = 1; k <= cuántas; ++k) a(k) = filas_[static_cast<std::size_t>(k - 1)][col];
    }
    c.*d_.número = static_cast<Entero>(cuántas);
    c.*d_.dadas = Verdadero;
    c.DatosGuardados = Falso;
    m = std::move(c);
    // The project's loads have changed, so the slice state d goes through OlvidarPreparación.
    OlvidarPreparación(d);
    filas_.clear();
    cambiosPendientes_ = false;
    clicEnFila_ = false;
    return true;
}

bool EditorCargas::Cancelar_Click(Interacción& ui) {
    // Yes to the question keeps the dialog open with its changes.
    if (cambiosPendientes_ && ui.Pregunta(msj::PreguntaArchivarCargas)) return false;
    filas_.clear();
    cambiosPendientes_ = false;
    clicEnFila_ = false;
    return true;
}

void EditorCargas::FavorLeer_Click(Interacción& ui) const {
    ui.Mensaje(d_.leer1);
    ui.Mensaje(d_.leer2);
}

}  // namespace pendix
