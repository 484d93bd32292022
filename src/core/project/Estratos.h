#pragma once
// The strata of the project data as rows: making room for an inserted stratum, removing a
// deleted one, and their texts. Strata are numbered 1 to NúmeroEstratos from the first to the
// last, and everything that belongs to stratum k (its points, its soil or rock properties, its
// laboratory pairs) sits at index k.

#include <string>
#include <vector>

#include "project/Module1.h"

namespace pendix {

// Largest element over the indices 1 to the upper bound, never less than 0.
Entero MáximoArregloEnteros(const Arreglo<Entero>& arreglo);

// Text of a stratum in the strata lists: the number with a leading blank (" 1").
std::string TextoEstrato(Entero estrato);


// Items of the insertion dialog's list for that many strata; an item's index is the
// insertion position (0 before the first, k between k and k+1, n after the last).
std::vector<std::string> ElementosListaEntre(Entero númeroEstratos);

// An inserted stratum is still waiting for its characteristics: they were accepted for the
// strata that existed before, and its property rows have not been made room for yet. Until
// then the property rows after it lag one place behind the strata.
bool InserciónPendiente(const Module1& m);

// Makes room for stratum k in every per-stratum property array (the soil and rock sets,
// TipoEstrato, the laboratory pair counts and tables): rows k..NúmeroEstratos-1 move one place
// up and row k is zero. Arrays end with the bounds 0 To NúmeroEstratos; erased ones stay erased.
// The mirror of EliminarDatosEstrato.
void DesplazarPropiedadesEstratos(Module1& m, Entero k);

// Moves strata k to NúmeroEstratos-1 one place up (point counts and coordinates).
void DesplazarEstratosArriba(Module1& m, Entero k);

// Removes stratum k's point count, coordinates, soil and rock properties and laboratory pairs
// by moving every following stratum one place down; the property arrays shrink by one. While
// an insertion is still pending in the strata dialogs, the property rows lag one place behind
// the strata after the inserted one: the row that belongs to stratum k is the one removed, and
// deleting the inserted stratum itself withdraws the pending insertion. The caller lowers
// NúmeroEstratos afterwards.
void EliminarDatosEstrato(Module1& m, Entero k);

}  // namespace pendix
