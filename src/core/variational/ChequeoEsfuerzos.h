#pragma once
// The stress-check dialog of the variational methods: the stresses of the previous and the
// current iteration of every slice beside the lowest admissible one, the user's corrections
// and their hand-back to the next run (SigmaUsuario, SigmaUsuarioAceptado). The window only
// copies these texts to and from its widgets.

#include <string>
#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

enum class ModoChequeo {
    Suelo,             // normal stresses by point, Mohr-Coulomb limit
    RocaInstantáneos,  // rock computed with instantaneous c and φ: as soil
    Roca,              // σ3 by slice, Hoek-Brown limit
};

ModoChequeo ModoDeChequeo(const Module1& m);

struct FilaSigma {
    std::string Dovela;   // " 1"
    std::string SigAnt;   // "#0.00"
    std::string SigAct;
    std::string SigMín;   // empty for a slice whose strength sets no lower limit
};

class ChequeoEsfuerzos {
public:
    ChequeoEsfuerzos(Module1& m, Interacción& ui) : m_(m), ui_(ui) {}

    // Form_Activate: caption, failing slice, the rows (SigmaMínimo written), then the check of
    // the current stresses, which only informs.
    void Activar();
    // A click on row i (1-based) selects it and copies its Sig_act into the box.
    void SeleccionarFila(int i);
    // Modificar: the box's number into the selected row's Sig_act.
    void Modificar();
    // Aceptar: completeness, re-check, hand-back; true when the dialog hides.
    bool Aceptar();
    // Salir: true when the dialog hides.
    bool Salir();

    ModoChequeo Modo() const { return modo_; }
    std::string Título;
    std::string TextoDelNúmeroDeDovela;
    std::string TextoSigma3Actual;
    std::vector<FilaSigma> Filas;  // Filas[i - 1] is slice i
    int FilaSeleccionada = 0;      // 0: none

private:
    // The first slice (1-based) whose Sig_act is below its limit, 0 when none.
    int PrimeraQueNoChequea() const;
    // Lowest admissible stress of slice i; false when its strength sets none.
    bool Mínimo(int i, double& valor) const;
    bool NoChequea(int i, double v) const;

    Module1& m_;
    Interacción& ui_;
    ModoChequeo modo_ = ModoChequeo::Suelo;
};

inline constexpr const char* TítuloChequeoSuelo = "Resultados de los sigma normales en el proceso iterativo";
inline constexpr const char* TítuloChequeoRoca = "Resultados de los sigma3 en el proceso iterativo";
inline constexpr const char* MensajeSigmaNoNumérico = "Debe introducir un número para los sigma";
inline constexpr const char* MensajeFaltanDatosSigma =
    "Faltan datos. Debe introducir los valores deseados para todos y cada una de las dovelas";
inline constexpr const char* PreguntaUsarSigmaActuales =
    "Ud. desea utilizar los valores actuales de sigma para el cálculo?";

}  // namespace pendix
