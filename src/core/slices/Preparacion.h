#pragma once
// The slice preparation that runs before every calculation: six steps, always in this order,
// each setting its flag when it ends. A step returns false when it refused the data with a
// message already shown; the chain then stops and the calculation with it.

#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

bool InterseccionesFallaEstratos(Module1& m, EstadoDovelas& f, Interacción& ui);     // 1
bool OrdenarAbscisasCambioDeEstrato(Module1& m, EstadoDovelas& f, Interacción& ui);  // 2
bool GenerarDovelas(Module1& m, EstadoDovelas& f, Interacción& ui);                  // 3
bool CalcularCotasTerrenoYFreático(Module1& m, EstadoDovelas& f, Interacción& ui);   // 4
bool AsignarPropiedadesBaseDovelas(Module1& m, EstadoDovelas& f, Interacción& ui);   // 5
bool EstimaciónPresionesDePoros(Module1& m, EstadoDovelas& f, Interacción& ui);      // 6

// Runs the six steps in order; false when one of them refused.
bool EjecutarCadenaPreparación(Module1& m, EstadoDovelas& f, Interacción& ui);

enum class Preparación {
    Hecha,      // the six steps ran
    Conservada, // the user said nothing changed: the slices of the last run are kept
    Fallida,    // a step refused the data (its message was shown)
};

inline constexpr const char* PreguntaPrimeraVez =
    "¿Es primera vez que está haciendo el cálculo o modificó las características geométricas o geomecánicas "
    "del problema o niveles freáticos?";

// The decision at the start of a calculation: with every step done, ask whether anything
// changed and keep the slices on No; otherwise run the chain without asking.
Preparación PrepararDovelas(Module1& m, EstadoDovelas& f, Interacción& ui);

}  // namespace pendix
