#pragma once
// The rock strata dialog's rules: the Hoek-Brown values of a rock mass, a working copy of the
// project data filled at activation (where the laboratory fit may run on it), one row of values
// per stratum, the checks of Modificar, and an OK that derives the equivalent cohesion and
// friction and commits the copy.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// m and s of the rock mass from mi of the intact rock and the index GSI:
// m = mi·e^((GSI − 100)/28); s = e^((GSI − 100)/9) for GSI ≥ 25, else 0.
struct ParámetrosMacizo {
    double m = 0;
    double s = 0;
};
ParámetrosMacizo MacizoDesdeGSI(double mi, double gsi);

// Equivalent cohesion (ton/m2, like σc) and friction angle (degrees) of a rock mass:
// c = (0.0004·mi + 0.0058)·σc·e^((0.0455 − 0.0073·ln mi)·GSI);
// φ = 0.424·GSI − 0.0016·GSI² − 6 + 9·ln mi, replaced by 0 when it is not positive. Needs mi > 0.
struct CohesiónFricción {
    double c = 0;
    double φ = 0;
};
CohesiónFricción EquivalentesMohrCoulomb(double mi, double gsi, double σc);

// The menu command's checks (PuedeCaracterizarRocasSinLaboratorio), before the dialog opens.
bool PuedeMostrarEstratosRoca(const Module1& m, Interacción& ui);

// How m and s reach the rows.
enum class ModoRoca {
    Tecleado,     // typed by the user
    Calculado,    // computed from mi and GSI
    Laboratorio,  // fitted to laboratory pairs: left alone
};

class EstratosRoca {
public:
    // Columns after the stratum number: mi, GSI, m, s, moist and saturated unit weight, σc.
    static constexpr int Columnas = 7;
    using Fila = std::array<std::optional<double>, Columnas>;  // nothing = blank cell

    // Every time the dialog opens, Llenar, then Preguntar. Copies the project data and fills the
    // rows.
    void Llenar(const Module1& m);
    // Offers the laboratory fit (which runs on the copy) and asks how m and s are given; the
    // window shows the rows the questions are about first.
    void Preguntar(Interacción& ui);
    void Seleccionar(int i);
    void Modificar(Interacción& ui);
    // Checks every row, derives c and φ and commits the copy. Returns whether to close.
    bool Aceptar(Module1& m, Interacción& ui);
    // Asks when rows were changed; closing ends the laboratory mode. Returns whether to close.
    bool Cancelar(Module1& m, Interacción& ui);

    int NúmeroFilas() const { return static_cast<int>(filas_.size()); }
    std::string Celda(int i, int c) const;
    const Fila& Valores(int i) const { return filas_.at(static_cast<std::size_t>(i - 1)); }
    int Seleccionada() const { return seleccionada_; }

    // The seven boxes, in column order.
    std::array<std::string, Columnas> cajas;

private:
    Module1 copia_;
    std::vector<Fila> filas_;
    std::vector<bool> gsiEditado_;  // GSI written by Modificar in this showing: five decimals
    ModoRoca modo_ = ModoRoca::Tecleado;
    int seleccionada_ = 0;
    bool datosModificados_ = false;
};

}  // namespace pendix
