#pragma once
// What the slice preparation and the methods keep between trial surfaces: the arrays each step
// fills before it stores its results, and the slice table. Every array keeps its storage, and
// each step sizes it with room to spare, so a later surface with a few more slices reuses it.

#include <string>
#include <vector>

#include "project/Module1.h"
#include "slices/Polilineas.h"
#include "slices/Preparacion.h"
#include "slices/TablaDovelas.h"

namespace pendix {

// A circle of the failure surface: centre and radius.
struct ArcoDeUnión {
    double xc = 0, yc = 0, radio = 0;
};

// Where the failure surface crosses a stratum boundary.
struct CruceEstrato {
    double x;
    Entero estrato;
    double pendienteFalla;
    double pendienteEstrato;
};

// The working polyline of the failure surface and, per segment, its piece type and the joint
// that holds it (index 0 unused).
struct PolilíneaFalla {
    std::vector<double> x, y;
    std::vector<std::string> tipo;
    std::vector<int> unión;
    int tramos = 0;
    int N() const { return static_cast<int>(x.size()) - 1; }
};

// A joint of the failure surface as the slicing reads it: end points, their abscissas, the
// chord slope and its kind ('L', 'C' or 'P'; 0 for any other text).
struct UniónPreparada {
    int pi = 0, pf = 0;
    double xi = 0, xf = 0, pendiente = 0;
    char tipo = 0;
};

// Per-slice terms of Bishop's iteration that do not depend on the factor of safety.
struct TérminoBishop {
    double ca, sa, tf, satf, N0, cu, uBase, cBase, motor, coefN, brazoR, cargas;
};

struct BorradorDovelas {
    // Crossings with the strata.
    PolilíneaFalla polilínea;
    std::vector<ArcoDeUnión> arcos;
    std::vector<CruceEstrato> cruces;
    std::vector<double> muestras;
    std::vector<std::pair<double, double>> tramosEstratos;

    // Key abscissas.
    std::vector<int> orden;
    std::vector<double> xCruce, pendienteFalla, pendienteEstrato;
    std::vector<Entero> estratoCruce;

    // Slice boundaries.
    std::vector<double> claves, clavesOrdenadas;
    BordesDovelas bordes;
    Arreglo<double> centrosPrevios{"AbscisaCentroDovela"}, ordenadasPrevias{"OrdenadaCentroDovela"};
    std::vector<UniónPreparada> uniones;

    // Ground and water table.
    TaludOrdenado talud;
    Arreglo<double> terrenoBorde{"YTerrenoBordeDovela"}, ancho{"AnchoDovela"},
        pendienteTerreno{"PendienteTerrenoDovela"}, terrenoCentro{"OrdenadaTaludDovela"},
        freáticoCentro{"YFreáticoDovela"}, freáticoBorde{"YFreáticoBordeDovela"};

    // Strata and base properties.
    Arreglo2<double> yEstrato{"YEstratoDovela"};
    std::vector<int> estratoBase;
    std::vector<double> tangenteEstrato;
    Arreglo<double> cohesión{"CohesiónDovela"}, fricción{"FricciónDovela"}, tangente{"TangenteFricciónDovela"},
        pm{"Parámetro_mDovela"}, ps{"Parámetro_sDovela"}, sc{"CompresiónSimpleDovela"}, pa{"Parámetro_aDovela"};

    // Pore pressures.
    Arreglo<double> u{"PresiónPorosDovela"}, pendienteBase{"PendienteBaseDovela"},
        gradiente{"GradientePresiónPorosDovela"}, pesoUnitario{"PesoUnitarioDovela"},
        aguaSobreTalud{"AlturaAguaSobreTalud"}, exceso{"ExcesoConstrucciónDovela"};

    // The methods.
    TablaDovelas tabla;
    std::vector<TérminoBishop> términosBishop;
};

// Room for a few more elements than asked, so that the next surfaces, whose slice counts
// differ by a few, find the storage made.
inline int ConHolgura(int n) { return n + n / 2 + 16; }
template <class T>
void Dimensionar(Arreglo<T>& a, int n) {
    a.Reservar(ConHolgura(n));
    a.ReDim(n);
}
// The same for an array whose elements 1..n the caller writes in full right after.
template <class T>
void DimensionarParaLlenar(Arreglo<T>& a, int n) {
    a.Reservar(ConHolgura(n));
    a.ReDimParaLlenar(n);
}
template <class T>
void Dimensionar(Arreglo2<T>& a, int n1, int n2) {
    a.Reservar(n1, ConHolgura(n2));
    a.ReDim(n1, n2);
}
template <class V>
void Despejar(V& v, int n) {
    v.clear();
    v.reserve(static_cast<std::size_t>(ConHolgura(n)));
}

}  // namespace pendix
