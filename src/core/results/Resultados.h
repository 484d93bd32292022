#pragma once
// The result tables of the last calculation, for rock (Form12) and for soil (Form14): the
// per-slice rows, the texts of the final values, sums and stored anchor values, and the
// geometric quantities that the anchor design reads, all taken from the project data.
// The windows only copy these texts into their controls.

#include <optional>
#include <string>
#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// Which of the two twin windows: Form12 shows rock results, Form14 soil results.
enum class MaterialResultados { Roca, Suelo };

// The shape of the failure surface as the result windows and the anchor design see it.
enum class ClaseSuperficie { Ninguna, CírculoÚnico, NoCircular };
ClaseSuperficie ClaseSuperficieFalla(const Module1& m);

// The main window's commands: a result window opens unless the material is the other one
// (an empty material passes); otherwise its message is shown and false returned.
bool PermitirResultados(const Module1& m, MaterialResultados material, Interacción& ui);

// Column headings of ResultadosDelCálculo: 14 for rock, 12 for soil.
std::vector<std::string> EncabezadosResultados(MaterialResultados material);
// The window's caption for the project shown: the rock window says when the calculation used
// instantaneous parameters found point by point or between points (options 1 and 2).
std::string TítuloResultados(const Module1& m, MaterialResultados material);

// One row per slice 1..K-1: the slice number (" 1", " 2", ...) and the values of the
// other columns through their masks. K <= 1 gives no rows; a value whose array the project
// does not hold shows as an empty text.
std::vector<std::vector<std::string>> FilasResultados(const Module1& m, MaterialResultados material);

// Window-level values that every activation recomputes and the anchor design reads. Each is
// 0 when the window is created; an empty value means the project data give it no finite
// value, and the anchor design then refuses with a message.
struct ValoresVentanaResultados {
    std::optional<double> InclinaciónMediaTalud = 0.0;  // β, radians
    std::optional<double> InclinaciónMediaFalla = 0.0;  // α, radians
    std::optional<double> AlturaTalud = 0.0;            // H, m
    std::optional<double> FricciónMedia = 0.0;          // φ̄, degrees
    std::optional<double> ÁnguloInicialArco = 0.0;      // θ1, radians
    std::optional<double> ÁnguloFinalArco = 0.0;        // θ2, radians

    friend bool operator==(const ValoresVentanaResultados&, const ValoresVentanaResultados&) = default;
};

// β: length-weighted mean inclination of the slope face between the two ends of the
// failure surface; horizontal pieces are left out. Empty with no inclined piece or with a
// vertical piece.
std::optional<double> MediaInclinaciónTalud(const Module1& m);
// α: length-weighted mean inclination of the failure-surface segments. Empty with fewer than
// two points, no length or a vertical segment.
std::optional<double> MediaInclinaciónFalla(const Module1& m);
// H: ordinate of the crest end of the failure surface minus that of its toe end.
std::optional<double> DesnivelSuperficieFalla(const Module1& m);
// Angle of (x, y) seen from the centre (xc, yc), measured downward from the horizontal that
// points to increasing abscissa: a point straight below the centre is at π/2, one to the
// left of it at π. The cut lies straight above the centre, where no slip surface passes, so
// the result is in (-π/2, 3π/2]. Empty when the point is the centre.
std::optional<double> ÁnguloDesdeCentro(double xc, double yc, double x, double y);
// φ̄ in degrees: the mean slice friction (soil; rock calculated with instantaneous
// parameters), else the equivalent friction angle of the mean Hoek-Brown stresses.
std::optional<double> MediaFricción(const Module1& m, MaterialResultados material);
// Equivalent friction angle, degrees, of the Hoek-Brown envelope at the mean stresses: with
// k = dσ1/dσ3 its slope there, sin φ = (k - 1)/(k + 1).
std::optional<double> FricciónEquivalenteHoekBrown(double sigma1, double sigma3, double sigmaN, double m);

// Recomputes β, H and φ̄; α only for a non-circular surface, θ1 and θ2 only for a single
// circle; the others keep their values.
void CalcularValoresVentana(const Module1& m, MaterialResultados material, ValoresVentanaResultados& v);

// The anchor inputs and spacings as their boxes show them.
struct TextosAnclaje {
    std::string FactorSeguridadConAnclaje;
    std::string InclinaciónAnclajes;
    std::string DiámetroAnclajes;
    std::string EsfuerzoRoturaAnclaje;
    std::string NúmeroGuayasObarras;

    friend bool operator==(const TextosAnclaje&, const TextosAnclaje&) = default;
};

// Everything an activation puts into the window.
struct ContenidoResultados {
    std::string Título;  // the window's caption, which follows the project shown
    std::vector<std::vector<std::string>> Filas;
    std::string PrimerMultiplicador;
    std::string SegundoMultiplicador;
    std::string FactorDeSeguridad;
    std::string SumaEsfuerzosNormalesTotales;
    std::string SumaEsfuerzosNormalesEfectivos;
    std::string SumaEsfuerzosTangenciales;
    std::string SumaEsfuerzosPrincipalesMayores;  // rock window only
    std::string SumaEsfuerzosPrincipalesMenores;  // rock window only
    TextosAnclaje Anclaje;
    std::string SeparaciónAnclajesActivos;
    std::string SeparaciónAnclajesPasivos;

    friend bool operator==(const ContenidoResultados&, const ContenidoResultados&) = default;
};

// The activation of a result window. Without a finished calculation it shows its message and
// returns nothing: the window keeps what it showed. Otherwise it recomputes the window-level
// values and returns the texts. It writes nothing into the project data.
std::optional<ContenidoResultados> ActivarResultados(const Module1& m, MaterialResultados material,
                                                     ValoresVentanaResultados& v, Interacción& ui);

// What a result window shows once the project whose results it showed is no longer the open one
// (Abrir, Nuevo): what it showed when it was made, its designed caption, no rows and every box
// empty; the window-level values go back to 0, so that nothing of that project is left for an
// anchor design.
ContenidoResultados VaciarResultados(MaterialResultados material, ValoresVentanaResultados& v);

}  // namespace pendix
