#pragma once
// Laboratory fit: pairs of principal stresses stratum by stratum and the fit of m and s. It
// works on the candidate copy it is given and hands it back only when accepted.

#include <QDialog>

#include <optional>

#include "dialogs/AjusteLaboratorio.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace pendix {

class Form16 : public QDialog {
    Q_OBJECT
public:
    Form16(Interacción& ui, QWidget* padre = nullptr);

    // Fills the dialog from the candidate and shows it modally.
    std::optional<Module1> Mostrar(const Module1& candidato);
    void Form_Activate(const Module1& candidato);
    void ListaDeEstratos_Click();
    void EsfuerzosPrincipalesLab_Click();
    void BotónAgregar_Click();
    void BotónModificar_Click();
    void BotónBorrar_Click();
    void BotónAceptar_Click();
    void BotónCancelar_Click();
    // Escape and the close box ask what "Cancelar" asks.
    void reject() override;

    QListWidget* ListaDeEstratos = nullptr;
    QTreeWidget* EsfuerzosPrincipalesLab = nullptr;
    QLineEdit* TextoSigma1 = nullptr;
    QLineEdit* TextoSigma3 = nullptr;
    QPushButton* BotónAgregar = nullptr;
    QPushButton* BotónModificar = nullptr;
    QPushButton* BotónBorrar = nullptr;
    QPushButton* BotónAceptar = nullptr;
    QPushButton* BotónCancelar = nullptr;

private:
    void LeerCajas();
    void Mostrar();

    Interacción& ui_;
    AjusteLaboratorio núcleo_;
    std::optional<Module1> resultado_;
    bool ignorarClicEstratos_ = false;
};

}  // namespace pendix
