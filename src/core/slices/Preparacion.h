#pragma once
// The slice preparation that runs before every calculation: six steps, always in this order,
// each setting its flag when it ends. A step returns false when it refused the data with a
// message already shown; the chain then stops and the calculation with it.

#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/EstadoDovelas.h"
#include "slices/Mensajes.h"
#include "slices/Polilineas.h"

namespace pendix {

// What the slices are cut for: the project's failure surface, or a trial circle of Bishop's
// radius search, whose centre the search placed itself (step 1 keeps it) and whose slices must
// not keep the values of the circle tried before (step 3 empties them). The search passes it
// to its own preparations: nothing of it outlives the search.
enum class CortePara { Proyecto, CírculoDePrueba };

bool InterseccionesFallaEstratos(Module1& m, EstadoDovelas& f, Interacción& ui,
                                 CortePara corte = CortePara::Proyecto);             // 1
bool OrdenarAbscisasCambioDeEstrato(Module1& m, EstadoDovelas& f, Interacción& ui);  // 2
bool GenerarDovelas(Module1& m, EstadoDovelas& f, Interacción& ui,
                    CortePara corte = CortePara::Proyecto);                          // 3
bool CalcularCotasTerrenoYFreático(Module1& m, EstadoDovelas& f, Interacción& ui);   // 4
bool AsignarPropiedadesBaseDovelas(Module1& m, EstadoDovelas& f, Interacción& ui);   // 5
bool EstimaciónPresionesDePoros(Module1& m, EstadoDovelas& f, Interacción& ui);      // 6

// The slice boundaries (decreasing, index 0 unused) and centres (index 0 unused) that step 3
// lays over the key abscissas (decreasing, as step 2 orders them) with slices of the given
// width, from the crest end (the larger key abscissa first unless reflejada, the section rising
// towards smaller abscissas). Each interval between key abscissas gets whole slices and one
// ending on its key abscissa; a last slice whose centre lies within 0.001 of the end merges
// with the one before it. The arrays of r keep their storage from call to call (after an error
// they hold no boundaries to use); `claves` is working room.
struct BordesDovelas {
    enum class Error { Ninguno, Demasiadas, Pocas };
    std::vector<double> borde, centro;
    Error error = Error::Ninguno;
};
void BordesDeDovelas(const std::vector<double>& abscisasClave, double ancho, bool reflejada, BordesDovelas& r,
                     std::vector<double>& claves);

// Refuses data no section can have, with a message naming the stratum or the point: negative
// cohesion, a friction angle outside [0°, 90°), a unit weight that is not positive, 1 + kv not
// positive, a distributed load whose initial abscissa exceeds its final one, a polyline whose
// abscissas turn back (PolilíneaQueRetrocede), a slope that folds into an overhang (equal
// abscissas of a vertical step are allowed), a failure point above the ground by more than 0.01 m.
// The ground is measured as the calculation reads it, its vertical steps ordered in `talud`.
bool ComprobarDatosDelProblema(const Module1& m, TaludOrdenado& talud, Interacción& ui);

// Runs the data check and the six steps in order; false when one of them refused.
bool EjecutarCadenaPreparación(Module1& m, EstadoDovelas& f, Interacción& ui, CortePara corte = CortePara::Proyecto);

// Every step done, on strata whose properties are still those the slices were given: nothing the
// program knows of has changed since, and only the user can say whether something did.
bool DovelasAlDía(const Module1& m, const EstadoDovelas& f);

enum class Preparación {
    Hecha,      // the six steps ran
    Conservada, // the user said nothing changed: the slices of the last run are kept
    Fallida,    // a step refused the data (its message was shown)
};

// The question PrepararDovelas asks, under the name its callers and tests know it by.
using mensajes::dovelas::PreguntaPrimeraVez;

// The decision at the start of a calculation: with the slices up to date (DovelasAlDía), ask
// whether anything changed and keep the slices on No; otherwise run the chain without asking.
Preparación PrepararDovelas(Module1& m, EstadoDovelas& f, Interacción& ui);

}  // namespace pendix
