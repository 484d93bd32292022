#pragma once
// The printed report as pages of texts placed on a grid of character cells: a column is 1/12
// inch wide and a line 1/6 inch high, both counted from 0 at the top left corner of the
// printable area. The whole report is built here, from the project data alone, before anything
// is painted; a painter only places the cells on a device.

#include <string>
#include <vector>

#include "project/Module1.h"

namespace pendix {

struct CeldaInforme {
    int columna = 0;
    int línea = 0;
    std::string texto;
    int puntos = 10;  // font size in points
    bool negrita = false;
    bool subrayado = false;
    friend bool operator==(const CeldaInforme&, const CeldaInforme&) = default;
};

struct PáginaInforme {
    std::vector<CeldaInforme> celdas;  // in the order they were printed
};

struct Informe {
    std::vector<PáginaInforme> páginas;
};

// Lines a page holds for the page checks, the last line a row may take, and where the page
// number goes.
inline constexpr int ÚltimaLíneaDePágina = 55;
inline constexpr int ÚltimaLíneaDeFila = 60;
inline constexpr int LíneaNúmeroDePágina = 61;
inline constexpr int ColumnaNúmeroDePágina = 48;

// The whole report of the project as it stands, with the text of the description box. Missing
// values (results never computed, erased arrays, a stratum without properties) print as empty
// cells; nothing in the project data is read outside its bounds, and nothing is changed.
Informe ConstruirInforme(const Module1& m, const std::string& textoProyecto);

// The PDF file a report is offered under: the project's file with the extension ".pdf" in
// place of its own, or "informe.pdf" in the home folder for a project never saved.
std::string NombreArchivoInforme(const std::string& archivoProyecto, const std::string& carpetaPersonal);

}  // namespace pendix
