#pragma once
// State the main window shares with the calculations: the coordinate editor's working copy,
// the file name and description of the open project, and the slice state. It lives in the
// core so that every command runs without a window; the window only shows it.

#include <string>

#include "project/Module1.h"
#include "slices/EstadoDovelas.h"

namespace pendix {

// Kinds of geometry the coordinate editor shows.
enum : Entero {
    CoordenadasTalud = 1,
    CoordenadasFalla = 2,
    CoordenadasFreático = 3,
    CoordenadasEstrato = 4,
};

struct EstadoEditor {
    Arreglo<double> XEditor{"XEditor"};
    Arreglo<double> YEditor{"YEditor"};
    Entero NúmeroPuntosEditor = 0;
    Entero CoordenadasEnEdición = CoordenadasTalud;
    Entero EstratoEnEdición = 1;
    Entero FilaSeleccionada = 0;
    Bandera IgnorarClicEstrato = Falso;
    Bandera EditorSinCambios = Verdadero;
    Bandera EstratoEliminado = Falso;
    // The working copy holds a list of this project (a new project's empty slope, or a list
    // shown since). A state made without the editor, as the calculation driver makes it, has
    // no working copy, and there is nothing to commit.
    bool CopiaCargada = false;

    // Texts of the editor's boxes and labels, shown by the window.
    std::string TextoX;
    std::string TextoY;
    std::string EtiquetaCoordenadas;
    std::string EtiquetaDeEstratos;
    bool ListaEstratoVisible = false;

    // The open project's file ("" = never saved) and the description box TextoProyecto.
    std::string NombreArchivo;
    std::string TextoProyecto;

    friend bool operator==(const EstadoEditor&, const EstadoEditor&) = default;
};

struct EstadoForm1 : EstadoEditor, EstadoDovelas {
    friend bool operator==(const EstadoForm1&, const EstadoForm1&) = default;
};

}  // namespace pendix
