#pragma once
// The two load dialogs, "Cargas distribuidas" (a pressure qx, qy over the stretch from
// (xo, yo) to (xf, yf)) and "Caragas lineales" (a load Px, Py per metre run at (x, y)): list
// editors of one design over a working copy of the loads, kept in descending order of their
// first abscissa and stored into the project data only by an accepted OK.

#include <optional>
#include <string>
#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/EstadoDovelas.h"

namespace pendix {

// One column of a load dialog: its box's message when the box holds no number, and the
// project array it is stored in.
struct ColumnaCarga {
    const char* noNumérico;
    Arreglo<double> Module1::*arreglo;
};

struct DescripciónCargas {
    std::vector<ColumnaCarga> columnas;  // in the order of the list's columns and boxes
    bool abscisasCrecientes;             // the second abscissa (column 3) must exceed the first
    Entero Module1::*número;
    Bandera Module1::*dadas;
    const char* leer1;  // the two texts of " Favor leer"
    const char* leer2;
};

class EditorCargas {
public:
    // The boxes, in column order; activation sets each to a single blank.
    std::vector<std::string> Textos;

    // Runs every time the dialog opens: the rows are the project's loads when they were
    // given, else none.
    void Form_Activate(const Module1& m);

    // The rows as the list shows them, every value with "#0.00".
    std::vector<std::vector<std::string>> Lista() const;

    // A click on the list with these rows selected (from 1): the first of them goes into the
    // boxes as typed and is remembered for Modificar. With none selected nothing happens.
    void Lista_Click(const std::vector<int>& seleccionadas);
    // Adds the load typed at its place in the order; returns whether it was accepted.
    bool Agregar_Click(Interacción& ui);
    // Replaces the remembered row by the load typed. A refusal keeps the row; without a
    // remembered row nothing happens. Returns whether the row was replaced.
    bool Modificar_Click(Interacción& ui);
    // Removes the last of the selected rows; with none selected nothing happens.
    void Borrar_Click(const std::vector<int>& seleccionadas);
    // Stores the rows when something changed since the dialog last stored or discarded;
    // otherwise does nothing at all. Returns whether the dialog closes.
    bool Aceptar_Click(Module1& m, EstadoDovelas& d);
    // Asks first while changes are pending; returns whether the dialog closes. Closing
    // discards the rows and the pending changes.
    bool Cancelar_Click(Interacción& ui);
    // " Favor leer": what a positive component means.
    void FavorLeer_Click(Interacción& ui) const;

    Entero FilaSeleccionada() const { return filaSeleccionada_; }
    bool ClicEnFila() const { return clicEnFila_; }

protected:
    explicit EditorCargas(DescripciónCargas d);

private:
    struct Colocada {
        std::vector<std::vector<double>> filas;
        int fila;  // where the new load went, from 1
    };
    std::optional<Colocada> Agregar(std::vector<std::vector<double>> filas, Interacción& ui) const;

    DescripciónCargas d_;
    std::vector<std::vector<double>> filas_;  // filas_[k - 1][c]: row k, column c
    bool cambiosPendientes_ = false;
    Entero filaSeleccionada_ = 0;
    bool clicEnFila_ = false;
};

// "Cargas distribuidas": xo, yo, xf, yf, qx, qy; xo < xf.
class CargasDistribuidas : public EditorCargas {
public:
    CargasDistribuidas();
};

// "Caragas lineales": x, y, Px, Py.
class CargasLineales : public EditorCargas {
public:
    CargasLineales();
};

}  // namespace pendix
