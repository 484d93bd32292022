#pragma once
// Rock strata characteristics for the Hoek-Brown criterion: one row per stratum, edited through
// seven boxes. The rows are the core's working copy, on which the laboratory fit may also run;
// the project data change only on an accepted OK.

#include <QDialog>

#include <array>

#include "dialogs/EstratosRoca.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace pendix {

class Form10 : public QDialog {
    Q_OBJECT
public:
    Form10(Module1& m, Interacción& ui, QWidget* padre = nullptr);

    // Fills the dialog and shows it modally.
    void Mostrar();
    void Form_Activate();
    void CaracterísticasEstratosEnRoca_ItemClick();
    void Modificar_Click();
    void BotónAceptar_Click();
    void BotónCancelar_Click();
    // The close box and Esc act as "Cancelar".
    void reject() override;

    QTreeWidget* CaracterísticasEstratosEnRoca = nullptr;
    QLineEdit* TextoParámetro_m_intacto = nullptr;
    QLineEdit* TextoParámetro_GSI = nullptr;
    QLineEdit* TextoParámetro_m = nullptr;
    QLineEdit* TextoParámetro_s = nullptr;
    QLineEdit* TextoPesoUnitarioHúmedo = nullptr;
    QLineEdit* TextoPesoUnitarioSaturado = nullptr;
    QLineEdit* TextoCompresiónSimple = nullptr;
    QPushButton* Modificar = nullptr;
    QPushButton* BotónAceptar = nullptr;
    QPushButton* BotónCancelar = nullptr;

private:
    std::array<QLineEdit*, EstratosRoca::Columnas> Cajas() const;
    void LeerCajas();
    void MostrarCajas();
    void MostrarFilas();

    Module1& m_;
    Interacción& ui_;
    EstratosRoca núcleo_;
};

}  // namespace pendix
