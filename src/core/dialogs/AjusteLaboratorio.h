#pragma once
// The laboratory fit dialog's rules: the pairs of principal stresses measured on rock samples,
// stratum by stratum, on a candidate copy of the project data, and the least-squares fit of the
// Hoek-Brown m and s of every stratum to them. The copy goes back only on an accepted OK.

#include <optional>
#include <string>
#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// The fit of (σ1 − σ3)² = m·σc·σ3 + s·σc², a straight line of y = (σ1 − σ3)² against x = σ3.
// Intact rock takes s = 1; otherwise s is the intercept, and an intercept below 0.00001 gives
// s = 0 and m = (Σy / Σx) / σc.
// Qt's moc, which reads this header through the window that includes it, cannot tokenise an
// enumerator's accented name.
#ifndef Q_MOC_RUN
enum class FalloAjuste {
    Ninguno,
    Sigma3Iguales,         // every σ3 the same: the line has no slope
    SumaSigma3Nula,        // the fallback divides by Σx
    CompresiónNoPositiva,  // σc ≤ 0
    MNoPositivo,           // m not finite or not positive
};
#endif
struct AjusteHoekBrown {
    FalloAjuste fallo = FalloAjuste::Ninguno;
    double m = 0;
    double s = 0;
};
AjusteHoekBrown AjustarHoekBrown(const std::vector<double>& sigma1, const std::vector<double>& sigma3, double σc,
                                 bool rocaIntacta);

// The menu command's checks (PuedeCaracterizarRocasConLaboratorio), before the dialog opens.
bool PuedeMostrarAjusteLaboratorio(const Module1& m, Interacción& ui);

// The menu command: the dialog on a copy of the project data, committed when accepted.
void AjustarConLaboratorio(Module1& m, Interacción& ui);

class AjusteLaboratorio {
public:
    // Runs every time the dialog opens: takes the candidate copy and shows stratum 1.
    void Activar(const Module1& candidato, Interacción& ui);
    // A click on stratum k of the strata list: the pairs shown stay in the copy, stratum k's
    // are shown.
    void SeleccionarEstrato(int k);
    // A click on pair j (from 1): the boxes receive its stresses.
    void SeleccionarPar(int j);
    void Agregar(Interacción& ui);
    // Removes pair j (from 1; 0 = no row selected).
    void Borrar(int j);
    // Replaces the pair clicked since the list last changed by the boxes' pair.
    void Modificar(Interacción& ui);
    // Stratum 1 in front, at least two pairs per stratum, every stratum fitted: the copy with
    // the pairs and the fitted m and s. Nothing when refused (the dialog stays open).
    std::optional<Module1> Aceptar(Interacción& ui);
    // "Cancelar", Escape and the close box: once pairs were added, changed or removed in this
    // showing (on any stratum), asks what the strata dialogs ask; Yes keeps the dialog open so
    // that Aceptar can still store them. Returns whether to close, handing nothing back: the
    // project keeps the pairs it had when the dialog opened, on every stratum.
    bool Cancelar(Interacción& ui);

    int EstratoAlFrente() const { return estratoAlFrente_; }
    int NúmeroEstratos() const { return copia_.NúmeroEstratos; }
    int NúmeroPares() const { return static_cast<int>(sigma1_.size()); }
    // The pair last clicked, which Modificar changes; 0 when none is.
    int ParSeleccionado() const { return parSeleccionado_; }
    double Sigma1(int j) const { return sigma1_.at(static_cast<std::size_t>(j - 1)); }
    double Sigma3(int j) const { return sigma3_.at(static_cast<std::size_t>(j - 1)); }

    std::string TextoSigma1;
    std::string TextoSigma3;

private:
    void MostrarEnsayosEstrato(int k);
    void GuardarEnsayosEstrato(int k);
    void Insertar(double s1, double s3);
    std::optional<std::pair<double, double>> LeerPar(Interacción& ui) const;

    Module1 copia_;
    std::vector<double> sigma1_;  // the stratum in front, in descending order of σ1
    std::vector<double> sigma3_;
    int parSeleccionado_ = 0;     // 0: no pair clicked since the list last changed
    int estratoAlFrente_ = 1;
    bool datosModificados_ = false;  // a pair added, changed or removed in this showing
};

}  // namespace pendix
