#pragma once
// The prepared slices as the methods read them: one read-only table built from the project
// data and the slice state once the preparation is done, and checked once, so that a method
// never meets a missing or non-finite per-slice value and never divides by a zero width.

#include <string>
#include <utility>
#include <vector>

#include "project/Module1.h"
#include "slices/EstadoDovelas.h"

namespace pendix {

enum class Superficie {
    Ninguna,    // no joints: nothing to compute
    Círculo,    // one circular joint: moments about the circle centre
    Compuesta,  // anything else: moments about a point of the method
};
Superficie TipoDeSuperficie(const Module1& m);

// +1 when the first failure point is not lower than the last (the slope faces the usual
// way, sliding towards smaller abscissas); -1 when it rises to the left. A section that rises
// to the left is computed as its mirror image: every abscissa difference, base slope, ground
// slope and horizontal point force changes sign, and so do the external-load moments, so a
// section and its mirror give the same factor of safety and the same stresses.
double SentidoDeCálculo(const EstadoDovelas& d);

// Which per-slice values beyond the common ones a reader of the table needs: only these are
// required to be present, the others are NaN when the slice state lacks them. Every reader but
// the variational method for rock, which works with the Hoek-Brown parameters, takes the
// strength from the cohesion and the friction angle.
enum class LecturaDovelas { Fellenius, Bishop, Variacional, VariacionalRoca, Janbu };

struct Dovela {
    double xDerecha = 0, xIzquierda = 0;             // boundaries i and i + 1
    double yFallaDerecha = 0, yFallaIzquierda = 0;   // failure ordinates at those boundaries
    double ancho = 0, xo = 0, yo = 0, yt = 0;        // width, centre, base and ground ordinates
    double pesoUnitario = 0, alturaAgua = 0;         // unit weight, free water over the ground
    double u = 0, c = 0, tanφ = 0;                   // pore pressure, cohesion, tan of friction
    double yFreático = 0, gradienteU = 0;            // water-table ordinate, pore-pressure gradient
    double pendienteBase = 0, pendienteTerreno = 0;  // real slopes (not mirrored)
    double yTerrenoDerecha = 0, yTerrenoIzquierda = 0;  // ground ordinates at boundaries i and i + 1
    double yEstrato1 = 0;                            // boundary of stratum 1 above the centre
    // Hoek-Brown m, s, exponent a and intact compressive strength of the base stratum (NaN
    // where the project holds no rock values).
    double mHB = 0, sHB = 0, aHB = 0, σci = 0;
    // Weight of the column per unit width: soil and the free water over the ground.
    double PesoPorAncho() const { return (yt - yo) * pesoUnitario + alturaAgua; }
};

// The share of a point load at abscissa xp that acts on the slice between the boundaries
// derecha > izquierda: all of it inside the slice or on an outer end of the surface (primera:
// the slice is the first, última: the last), half of it on the boundary between two slices (as
// a narrow distributed load over that boundary would), none elsewhere. A load therefore counts
// once in all, and a section and its mirror image share it alike.
double FracciónCargaPuntualEntre(double derecha, double izquierda, bool primera, bool última, double xp);

struct CargaUniforme {
    double xo = 0, xf = 0, qx = 0, qy = 0;
};
struct CargaPuntual {
    double x = 0, y = 0, px = 0, py = 0;
};

class TablaDovelas {
public:
    // Slices 1..Dovelas().
    int Dovelas() const { return static_cast<int>(dovelas_.size()) - 1; }
    const Dovela& operator()(int i) const { return dovelas_.at(static_cast<std::size_t>(i)); }

    // A distributed load acts on the slice whose centre lies in its span (both ends included).
    bool CargaUniformeEn(const CargaUniforme& q, int i) const;
    // The share of a point load at abscissa xp that acts on slice i.
    double FracciónCargaPuntual(int i, double xp) const;
    bool HayCargasExternas() const { return !uniformes.empty() || !puntuales.empty() || empujeGrieta != 0; }

    Superficie superficie = Superficie::Ninguna;
    double sentido = 1;
    double kh = 0, kv = 0;
    double radio = 0, xCentro = 0, yCentro = 0;        // the circle of a single circular joint
    double xReferencia = 0, yReferencia = 0;           // moment point of Bishop's composite surfaces
    double abscisaMáximaFalla = 0, abscisaMínimaFalla = 0;
    double ordenadaPrimerPuntoFalla = 0, ordenadaÚltimoPuntoFalla = 0;
    // The water in the tension crack: its thrust and the ordinate where it acts, both from the
    // crack's water level (project/Grieta.h), and the crack's lower point.
    double empujeGrieta = 0, ordenadaEmpujeGrieta = 0;
    double xSegundoPuntoGrieta = 0, ySegundoPuntoGrieta = 0;
    bool desembalseRápido = false;
    double fsInicial = 0;                              // start value of the iterations
    std::vector<CargaUniforme> uniformes;
    std::vector<CargaPuntual> puntuales;
    // Where the base of the slices bends or changes material: the points where two joints of
    // the failure surface meet, and the abscissas where the base passes from one stratum to
    // another (the slices have a boundary there).
    std::vector<std::pair<double, double>> esquinasFalla;
    std::vector<double> cambiosEstrato;

private:
    friend bool ReconstruirTablaDovelas(TablaDovelas&, const Module1&, const EstadoDovelas&, LecturaDovelas,
                                        std::string&);
    std::vector<Dovela> dovelas_;  // index 0 unused
};

// The table into t, reusing its storage (a calculation that builds a table for every trial
// surface allocates once): true when the slices stand, otherwise false with the message that
// refuses them in `rechazo` and t unusable: no slices, a value missing from a per-slice array, a
// width that is not positive, a value that is not finite, a base above the ground, and for a
// reader of the cohesion and friction a negative cohesion or a friction angle outside [0°, 90°).
bool ReconstruirTablaDovelas(TablaDovelas& t, const Module1& m, const EstadoDovelas& d, LecturaDovelas lectura,
                             std::string& rechazo);

}  // namespace pendix
