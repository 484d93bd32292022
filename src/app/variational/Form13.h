#pragma once
// The stress-check dialog of the variational methods. Every rule is in ChequeoEsfuerzos;
// the dialog copies its texts to and from the widgets.

#include <QDialog>

// moc cannot read the core's accented enumerators; it needs nothing from these headers.
#ifndef Q_MOC_RUN
#include "project/Interaccion.h"
#include "variational/ChequeoEsfuerzos.h"
#endif

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pendix {

class Form13 : public QDialog {
    Q_OBJECT
public:
    Form13(const ResumenChequeo& r, Interacción& ui, QWidget* padre = nullptr);

    // Shows the dialog modally; it fills and checks itself first. The user's answer: the
    // accepted stresses, or nothing.
    std::optional<std::vector<double>> Mostrar();
    // The one dialog is shown again for another failed check.
    void Cargar(const ResumenChequeo& r);
    void Form_Activate();
    void ListaValoresDeSigma3_ItemClick(QTreeWidgetItem* fila);
    void Modificar_Click();
    void BotónAceptar_Click();
    void BotónSalir_Click();

    // Escape and the close box ask what "Salir" asks.
    void reject() override;

    QTreeWidget* ListaValoresDeSigma3 = nullptr;
    QLineEdit* TextoSigma3Actual = nullptr;
    QLabel* TextoDelNúmeroDeDovela = nullptr;
    QPushButton* Modificar = nullptr;
    QPushButton* BotónAceptar = nullptr;
    QPushButton* BotónSalir = nullptr;

private:
    void MostrarFilas();
    void MostrarTextos();

    Interacción& ui_;
    std::optional<ChequeoEsfuerzos> núcleo_;
};

}  // namespace pendix
