#pragma once
// Calculation parameters and tension crack. The boxes keep their text between showings; the
// rules of filling and accepting live in the core.

#include <QDialog>
#include <optional>

#include "dialogs/ParametrosCalculo.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pendix {

class Form2 : public QDialog {
    Q_OBJECT
public:
    Form2(Module1& m, Interacción& ui, QWidget* padre = nullptr);

    // Fills the boxes from a copy of the data and shows the dialog modally on it: the copy with
    // the parameters accepted, or nothing when the user left without them.
    std::optional<Module1> Editar(const Module1& datos);
    void Form_Activate();
    void Aceptar_Click();
    void Cancelar_Click();

    QLineEdit* TextoSueloRoca = nullptr;
    QLineEdit* TextoMétodoDeCálculo = nullptr;
    QLineEdit* TextoDefiniciónDeParámetrosInstantáneos = nullptr;
    QLineEdit* TextoMultiplicadorLagrange1 = nullptr;
    QLineEdit* TextoMultiplicadorLagrange2 = nullptr;
    QLineEdit* TextoFSInicial = nullptr;
    QLineEdit* TextoEsfuerzoInicialCresta = nullptr;
    QLineEdit* TextoRadioCírculoFalla = nullptr;
    QLineEdit* TextoVaríaElRadio = nullptr;
    QLineEdit* TextoCoeficienteSísmicoHorizontal = nullptr;
    QLineEdit* TextoCoeficienteSísmicoVertical = nullptr;
    QLineEdit* TextoNúmeroDovelas = nullptr;
    QLineEdit* TextoAbscisaPrimerPuntoGrieta = nullptr;
    QLineEdit* TextoOrdenadaPrimerPuntoGrieta = nullptr;
    QLineEdit* TextoAbscisaSegundoPuntoGrieta = nullptr;
    QLineEdit* TextoOrdenadaSegundoPuntoGrieta = nullptr;
    QLineEdit* TextoAbscisaNivelFreáticoGrieta = nullptr;
    QLineEdit* TextoOrdenadaNivelFreáticoGrieta = nullptr;
    QLabel* TextoDeLaCuerda = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;

private:
    TextosParámetrosCálculo Textos() const;
    void MostrarTextos(const TextosParámetrosCálculo& t);

    Module1* m_;  // the data the boxes are filled from and accepted into
    Interacción& ui_;
};

}  // namespace pendix
