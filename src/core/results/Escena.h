#pragma once
// What the geometry plot and the stress graphs draw, without Qt: a frame in user coordinates
// (ordinates growing upwards), lines, filled marks, texts and the three legend labels of the
// stress graphs. The windows paint a scene in their rectangle; printing paints the same scene.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pendix {

struct Color {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// The colours the drawings use: four of the 16-colour palette, and the colour whose RGB value
// is 1, black to the eye, that the water lines of the plots have always had.
namespace colores {
inline constexpr Color Negro{0, 0, 0};
inline constexpr Color Azul{0, 0, 128};
inline constexpr Color Verde{0, 128, 0};
inline constexpr Color Rojo{128, 0, 0};
inline constexpr Color RGB1{1, 0, 0};
}  // namespace colores

struct PuntoEscena {
    double x = 0, y = 0;
    friend bool operator==(const PuntoEscena&, const PuntoEscena&) = default;
};

// User coordinates of the window's rectangle: left and right abscissas, top and bottom
// ordinates, top above bottom.
struct MarcoEscena {
    double izquierda = 0, arriba = 1, derecha = 1, abajo = 0;
};

// A polyline of two or more points; width in pixels.
struct Trazo {
    std::vector<PuntoEscena> puntos;
    Color color;
    int ancho = 1;
};

// A filled circle; its radius is in horizontal user units.
struct Marca {
    PuntoEscena centro;
    double radio = 0;
    Color color;
};

enum class Anclaje {
    SuperiorIzquierda,  // the text's top-left corner at the point
    SuperiorCentro,     // the middle of the text's top edge at the point
};

struct TextoEscena {
    PuntoEscena punto;
    std::string texto;
    int tamaño = 8;  // points
    Color color;
    Anclaje anclaje = Anclaje::SuperiorIzquierda;
};

// A legend label of the stress graphs; an empty text leaves the label blank.
struct EtiquetaLeyenda {
    std::string texto;
    Color color;
    friend bool operator==(const EtiquetaLeyenda&, const EtiquetaLeyenda&) = default;
};

struct Escena {
    // Without a frame the window is blank.
    std::optional<MarcoEscena> marco;
    std::vector<Trazo> trazos;  // painted first, in order
    std::vector<Marca> marcas;  // then the marks
    std::vector<TextoEscena> textos;  // then the texts
    // The window caption the drawing sets, if any.
    std::optional<std::string> títuloVentana;
    // The stress graphs' labels EsfuerzosNormalesTotales, EsfuerzosNormalesEfectivos and
    // EsfuerzosTangenciales; the geometry plot has none.
    std::optional<std::array<EtiquetaLeyenda, 3>> leyenda;
};

// Tick values of one axis from mín to máx. The plots' own rule starts at mín rounded to the
// nearest whole number (halves to even), ends at máx truncated and steps by `paso`; when that
// gives fewer than 2 or more than 100 ticks the step comes from the range instead
// (PasoDeEje(máx − mín)). Values beyond ±2^53 give no ticks.
std::vector<std::int64_t> ValoresMarcasEje(double mín, double máx, double paso);

// The geometry plot's step for an axis with maximum m: m/10, truncated when m ≥ 10, rounded to
// the nearest whole number (halves to even), at least 1.
double PasoDeEje(double m);

// A tick label: the whole number, with a blank in place of the sign when it is not negative.
std::string RótuloMarca(std::int64_t valor);

// Whether every coordinate and size of the scene is finite.
bool EscenaFinita(const Escena& e);

}  // namespace pendix
