#pragma once
// The project file (.cod): the project data record by record, its meaning fixed by position
// alone. The writer and the reader are exact mirrors: same values, same types, same order,
// same conditions.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/ArchivoSecuencial.h"
#include "project/Module1.h"

namespace pendix {

// Largest project file the reader takes; a real one is a few kilobytes.
inline constexpr std::size_t MáximoTamañoArchivoProyecto = 64u << 20;

// Whether thrust heights are given: some height of slices 1..n is not zero. The file writes a
// zero for every slice of a Janbu project that holds none, so zeros alone say nothing was given,
// and a Janbu calculation whose heights are all zero gives none either.
bool HayAlturasDeEmpuje(const Arreglo<double>& alturas, int n);

// The text with every CR and every LF replaced by one blank (a CR LF pair gives two).
std::string DescripciónEnUnaLínea(std::string_view texto);

// What the records hold in another form, given apart because the reader would not rebuild it
// as the project has it: the circle's centre, when the file's centre slot (the reference
// centre) and the preparation's rules do not give it back.
struct Aparte {
    std::optional<std::array<double, 2>> centroCírculo;
    // The stresses the stress check of a variational run handed back for the next run of the same
    // method ("S" soil, "R" rock) on the same slices, slice i at index i - 1.
    struct Esfuerzos {
        std::string tipo;
        Entero líneasDovelas = 0;
        std::vector<double> sigma;
    };
    std::optional<Esfuerzos> esfuerzosUsuario;
};

// The records of the project file for the project and the text of its description; the project
// stays as it is. An erased or short array is written as what it means: 0, or "" for a text.
// Throws ErrorDeEscritura on a value the format cannot carry. When `noAdmitidos` is given it
// gets the characters of the texts written that the file's code page lacks, each once, in the
// order met: the file holds "?" in their place.
std::string RegistrosProyecto(const Module1& m, std::string_view descripción,
                              std::vector<char32_t>* noAdmitidos = nullptr, const Aparte& aparte = {});

// Called with the group's name before the reader reads each group of records, so that a test
// can make the reader fail inside a group the way a fault of the program would.
using ObservadorLectura = std::function<void(std::string_view grupo)>;

// Reads the records of a whole project file into m, a new project, and the description, and
// what the file gives apart into `aparte`. Throws ErrorDeLectura at the first value that is not
// what the format holds at that place; m is then only partly read.
void LeerRegistrosProyecto(std::string_view bytes, Module1& m, std::string& descripción,
                           const ObservadorLectura& alLeerGrupo = {}, Aparte* aparte = nullptr);

}  // namespace pendix
