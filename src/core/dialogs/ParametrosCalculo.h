#pragma once
// The calculation-parameters and tension-crack dialog's rules: what its boxes show, what its
// OK accepts, and the quantities derived from an accepted set of parameters (the chord and
// centre of a single circle, the reference centre, the water thrust in the crack).

#include <optional>
#include <string>

#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/GeometriaFalla.h"

namespace pendix {

// What each box of the dialog holds, named after the box.
struct TextosParámetrosCálculo {
    std::string TextoSueloRoca;
    std::string TextoMétodoDeCálculo;
    std::string TextoDefiniciónDeParámetrosInstantáneos;
    std::string TextoMultiplicadorLagrange1;
    std::string TextoMultiplicadorLagrange2;
    std::string TextoFSInicial;
    std::string TextoEsfuerzoInicialCresta;
    std::string TextoRadioCírculoFalla;
    std::string TextoVaríaElRadio;
    std::string TextoCoeficienteSísmicoHorizontal;
    std::string TextoCoeficienteSísmicoVertical;
    std::string TextoNúmeroDovelas;
    std::string TextoAbscisaPrimerPuntoGrieta;
    std::string TextoOrdenadaPrimerPuntoGrieta;
    std::string TextoAbscisaSegundoPuntoGrieta;
    std::string TextoOrdenadaSegundoPuntoGrieta;
    std::string TextoAbscisaNivelFreáticoGrieta;
    std::string TextoOrdenadaNivelFreáticoGrieta;
    // The label beside "Cuerda del arco de círculo (m):", filled when a radius is too short.
    std::string TextoDeLaCuerda;

    friend bool operator==(const TextosParámetrosCálculo&, const TextosParámetrosCálculo&) = default;
};

// The menu command's precondition: failure points exist and their joints are defined; otherwise
// shows why and returns false.
bool PuedeMostrarParámetrosCálculo(const Module1& m, Interacción& ui);

// Runs every time the dialog opens: fills the boxes from the project data once the parameters
// were given, clears them before that; warns when the stored radius no longer spans the chord,
// which the chord label then shows, and is empty otherwise, whatever an earlier showing left.
void ActivarParámetrosCálculo(Module1& m, TextosParámetrosCálculo& t, Interacción& ui);

// Fills the boxes from the project data.
void MostrarParámetrosIniciales(Module1& m, TextosParámetrosCálculo& t);

// The OK button: validates every box in order with a message for the first failure, and
// stores the parameters and their derived quantities only when every check passed; a refusal
// leaves the project data as they were. Returns whether the dialog may close. The texts are
// not changed except for the chord label.
bool AceptarParámetrosCálculo(Module1& m, TextosParámetrosCálculo& t, Interacción& ui);

// Copies into `hacia` every value the OK button stores (the parameters, the circle, the crack
// and what is derived from them), as accepted into `desde`.
void CopiarParámetrosCálculo(const Module1& desde, Module1& hacia);

}  // namespace pendix
