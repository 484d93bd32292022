/*
 * Runs the soil strata dialog on a working copy. Activar copies the project and fills one row per
 * stratum, and Seleccionar puts a row into the boxes. Modificar checks the boxes and writes the
 * selected row. Aceptar, once no cell is blank, writes the rows back into the copy's arrays and
 * commits the copy only when it differs from the project.
 */
#include "dialogs/EstratosSuelo.h"
#include "dialogs/ComandosProtegidos.h"

#include <algorithm>

#include "dialogs/ListasEstratos.h"
#include "dialogs/Mensajes.h"
#include "project/Numeros.h"
#include "project/Texto.h"

namespace pendix {

namespace {

namespace msj = mensajes::diálogos;

// The type sits inside the row but has no double array; Columna skips it when mapping the seven
// arrays.
constexpr int ColumnaTipo = 4;  // index in a row (column 5 of the list)
// Celda shows this column with seven decimals; the other numeric columns take two.
constexpr int ColumnaCv = 6;

// The project arrays of the columns other than the type, in column order.
std::array<Arreglo<double>*, 7> ArreglosSuelo(Module1& m) {
    // Array a goes to row index Columna(a): arrays 0..3 to indices 0..3 and arrays 4..6 to 5..7,
    // e.g. the time array (6) to index 7.
    return {&m.Cohesión,
            &m.Fricción,
            &m.PesoUnitarioHúmedo,
            &m.PesoUnitarioSaturado,
            &m.ParámetroPresiónIntersticial,
            &m.CoeficienteConsolidaciónVertical,
            &m.TiempoDeConstrucción};
}

// Index in a row of the i-th array of ArreglosSuelo.
constexpr int Columna(int i) { return i < ColumnaTipo ? i : i + 1; }

}  // namespace

bool PuedeMostrarEstratosSuelo(const Module1& m, Interacción& ui) { return PuedeCaracterizarSuelos(m, ui); }

void EstratosSuelo::Activar(const Module1& m) {
    datosModificados_ = false;
    seleccionada_ = 0;
    copia_ = m;
    const int n = copia_.NúmeroEstratos;
    filas_.assign(static_cast<std::size_t>(std::max(n, 0)), Fila{});
    const auto arreglos = ArreglosSuelo(copia_);
    if (copia_.CaracterísticasEstratosDadas != Falso) {
        const int blanca = PrepararFilasEstratos(copia_, {arreglos[0], arreglos[1], arreglos[2], arreglos[3],
                                                          arreglos[4], arreglos[5], arreglos[6]},
                                                 &copia_.TipoEstrato);
        for (int i = 1; i <= n; ++i) {
            if (i == blanca) continue;
            Fila& f = filas_[static_cast<std::size_t>(i - 1)];
            for (int a = 0; a < 7; ++a) f[static_cast<std::size_t>(Columna(a))] = (*arreglos[static_cast<std::size_t>(a)])(i);
            // A stored type of 1 shows as A; any other stored value becomes 2, shown as B.
            f[ColumnaTipo] = copia_.TipoEstrato(i) == 1 ? 1.0 : 2.0;
        }
    } else {
        for (Arreglo<double>* a : arreglos) a->ReDim(n);
        // The type array is sized alongside the others so Aceptar can write every stratum.
        copia_.TipoEstrato.ReDim(n);
    }
    cajas.fill("");
}

void EstratosSuelo::Seleccionar(int i) {
    if (i < 1 || i > NúmeroFilas()) return;
    seleccionada_ = i;
    const Fila& f = Valores(i);
    for (int c = 0; c < Columnas; ++c) {
        const std::optional<double>& v = f[static_cast<std::size_t>(c)];
        // Blank cells empty their box, so no value of a previously selected row lingers.
        if (!v)
            cajas[static_cast<std::size_t>(c)].clear();
        else if (c == ColumnaTipo)
            cajas[static_cast<std::size_t>(c)] = *v == 1 ? "A" : "B";
        else
            cajas[static_cast<std::size_t>(c)] = TextoExacto(*v);
    }
}

void EstratosSuelo::Modificar(Interacción& ui) {
    // Indexed by column; the type's slot is never read because the type is checked separately.
    const char* mensajesNúmero[Columnas] = {msj::NúmeroCohesión,     msj::NúmeroFricción,
                                            msj::NúmeroPesoHúmedo,   msj::NúmeroPesoSaturado,
                                            nullptr,                   msj::NúmeroParámetroPresión,
                                            msj::NúmeroConsolidación, msj::NúmeroTiempo};
    Fila valores;
    // Reads in column order and stops at the first bad box, leaving the boxes as typed.
    for (int c = 0; c < Columnas; ++c) {
        if (c == ColumnaTipo) {
            // Uppercased first, so "a" and "b" pass too.
            const std::string tipo = Mayúsculas(cajas[ColumnaTipo]);
            if (tipo != "A" && tipo != "B") {
                ui.Mensaje(msj::TipoEstrato);
                return;
            }
            valores[ColumnaTipo] = tipo == "A" ? 1.0 : 2.0;
            continue;
        }
        valores[static_cast<std::size_t>(c)] = LeerNúmero(cajas[static_cast<std::size_t>(c)]);
        if (!valores[static_cast<std::size_t>(c)]) {
            ui.Mensaje(mensajesNúmero[c]);
            return;
        }
    }
    // Index 7 is the construction time: a natural stratum with a positive time is refused, while 0
    // or a negative value passes.
    if (*valores[ColumnaTipo] == 2 && *valores[7] > 0) {
        ui.Mensaje(msj::NaturalSinTiempo);
        return;
    }
    const double húmedo = *valores[2];
    const double saturado = *valores[3];
    // A lower saturated weight is refused and empties every box. Equal or higher only asks, and a
    // no empties the boxes as well. Example: moist 1.8 and saturated 2.0 asks
    // PreguntaSaturadoMayor.
    if (húmedo > saturado) {
        ui.Mensaje(msj::SaturadoMenor);
        cajas.fill("");
        return;
    }
    if (húmedo == saturado && !ui.Pregunta(msj::PreguntaSaturadoIgual)) {
        cajas.fill("");
        return;
    }
    if (saturado > húmedo && !ui.Pregunta(msj::PreguntaSaturadoMayor)) {
        cajas.fill("");
        return;
    }
    // With no selected row nothing is stored, yet the dialog still counts as modified.
    if (seleccionada_ >= 1 && seleccionada_ <= NúmeroFilas()) filas_[static_cast<std::size_t>(seleccionada_ - 1)] = valores;
    datosModificados_ = true;
    cajas.fill("");
}

bool EstratosSuelo::Aceptar(Module1& m, Interacción& ui) {
    // Any blank cell, such as one in an inserted stratum's row, refuses OK.
    for (const Fila& f : filas_)
        for (const std::optional<double>& v : f)
            if (!v) {
                ui.Mensaje(msj::FaltanDatos, msj::TítuloCaracterísticas);
                return false;
            }
    Module1 c = copia_;
    const auto arreglos = ArreglosSuelo(c);
    for (int i = 1; i <= NúmeroFilas(); ++i) {
        const Fila& f = filas_[static_cast<std::size_t>(i - 1)];
        for (int a = 0; a < 7; ++a) (*arreglos[static_cast<std::size_t>(a)])(i) = *f[static_cast<std::size_t>(Columna(a))];
        c.TipoEstrato(i) = *f[ColumnaTipo] == 1 ? Entero{1} : Entero{2};
    }
    c.CaracterísticasEstratosDadas = Verdadero;
    c.NúmeroEstratosCaracterizados = c.NúmeroEstratos;
    // Unchanged data keeps the project's saved flag; any difference marks it unsaved.
    if (!(c == m)) {
        c.DatosGuardados = Falso;
        m = std::move(c);
    }
    return true;
}

bool EstratosSuelo::Cancelar(Interacción& ui) {
    // The question is negative: a yes keeps the dialog open.
    if (datosModificados_ && ui.Pregunta(msj::PreguntaArchivar)) return false;
    datosModificados_ = false;
    return true;
}

std::string EstratosSuelo::Celda(int i, int c) const {
    const std::optional<double>& v = Valores(i).at(static_cast<std::size_t>(c - 1));
    if (!v) return "";
    if (c - 1 == ColumnaTipo) return *v == 1 ? "A" : "B";
    // c is 1-based, so c − 1 is the row index compared with the column constants.
    return Formato(*v, c - 1 == ColumnaCv ? "#0.0000000" : "#0.00");
}

}  // namespace pendix
