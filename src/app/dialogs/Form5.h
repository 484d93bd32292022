#pragma once
// Soil strata characteristics: one row per stratum, edited through eight boxes. The rows are
// the core's working copy; the project data change only on an accepted OK.

#include <QDialog>

#include <array>

#include "dialogs/EstratosSuelo.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace pendix {

class Form5 : public QDialog {
    Q_OBJECT
public:
    Form5(Module1& m, Interacción& ui, QWidget* padre = nullptr);

    // Fills the dialog and shows it modally.
    void Mostrar();
    void Form_Activate();
    void CaracterísticasEstratos_ItemClick();
    void Modificar_Click();
    void BotónAceptar_Click();
    void BotónCancelar_Click();
    // The close box and Esc act as "Cancelar".
    void reject() override;

    QTreeWidget* CaracterísticasEstratos = nullptr;
    QLineEdit* TextoCohesión = nullptr;
    QLineEdit* TextoFricción = nullptr;
    QLineEdit* TextoPesoUnitarioHúmedo = nullptr;
    QLineEdit* TextoPesoUnitarioSaturado = nullptr;
    QLineEdit* TextoCondiciónDeDrenaje = nullptr;
    QLineEdit* TextoParámetroPresión = nullptr;
    QLineEdit* TextoCoeficienteConsolidaciónVertical = nullptr;
    QLineEdit* TextoTiempoDeConstrucción = nullptr;
    QPushButton* Modificar = nullptr;
    QPushButton* BotónAceptar = nullptr;
    QPushButton* BotónCancelar = nullptr;

private:
    std::array<QLineEdit*, EstratosSuelo::Columnas> Cajas() const;
    void LeerCajas();
    void MostrarCajas();
    void MostrarFilas();

    Module1& m_;
    Interacción& ui_;
    EstratosSuelo núcleo_;
};

}  // namespace pendix
