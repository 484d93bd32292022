#pragma once
// Anchor design of the result windows: how far apart anchors must be placed on the slope
// face to raise the calculated factor of safety to a chosen value, for an active and a
// passive anchor.

#include <optional>
#include <string>
#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"
#include "results/Resultados.h"

namespace pendix {

// Working capacity of one anchor, tonnes: n bars or cables of diameter D (inches) at half
// their ultimate stress σr (kg/cm2).
double CapacidadAnclaje(double diámetro, double esfuerzoRotura, double número);

// Base length of every slice 1..K-1 (element 0 is slice 1): the chord between the failure
// ordinates at the slice's boundaries. Exact for straight joints and a single circle; for
// other joints the ordinates are interpolated through the ends of the failure surface and
// the ordinates below the slice centres. Empty when a width is missing, negative or not
// finite.
std::optional<std::vector<double>> LongitudesBaseDovelas(const Module1& m);

// Mean mobilised shear stress along the failure surface, Σ τi·li / Σ li (ton/m2).
std::optional<double> EsfuerzoTangencialMedio(const Module1& m);

// Accepted inputs of the design.
struct DatosAnclaje {
    double FactorDeSeguridad = 0;          // FS of the calculation
    double FactorSeguridadConAnclaje = 0;  // (FS)a
    double InclinaciónAnclajes = 0;        // degrees, positive below the horizontal
    double DiámetroAnclajes = 0;           // inches
    double EsfuerzoRoturaAnclaje = 0;      // kg/cm2
    double NúmeroGuayasObarras = 0;
};

struct SeparacionesAnclaje {
    double Activos = 0;  // m
    double Pasivos = 0;  // m
};

// The spacings, or the message that says why there are none.
struct ResultadoAnclajes {
    std::optional<SeparacionesAnclaje> Separaciones;
    const char* Mensaje = nullptr;
};

// The spacings for a surface of the given class (a single circle or a non-circular
// surface), from the mean shear stress, the circle radius and the window-level values.
ResultadoAnclajes CalcularSeparacionesAnclajes(ClaseSuperficie clase, const DatosAnclaje& datos,
                                               double esfuerzoTangencialMedio, double radioCírculo,
                                               const ValoresVentanaResultados& v);

// The spacing boxes after the design.
struct TextosSeparación {
    std::string Activos;
    std::string Pasivos;
};

// The "Aceptar" button of the anchor block. Checks that stress results exist, validates the
// five inputs in the order (FS)a, D, i, σr, n, computes the spacings and stores inputs and
// spacings in the project, which then counts as not saved. With no joints on the failure
// surface only the inputs are stored. A refusal shows its message and stores nothing.
// Returns the texts of the spacing boxes, or nothing when refused.
std::optional<TextosSeparación> DiseñarAnclajes(Module1& m, const TextosAnclaje& textos,
                                                const ValoresVentanaResultados& v, Interacción& ui);

}  // namespace pendix
