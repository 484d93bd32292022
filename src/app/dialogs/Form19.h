#pragma once
// The user pore-pressure dialog. Every rule is in PresionesUsuario; the dialog copies its
// texts to and from the widgets. One instance, hidden between showings.

#include <QDialog>

#ifndef Q_MOC_RUN
#include "dialogs/PresionesUsuario.h"
#endif

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pendix {

class Form19 : public QDialog {
    Q_OBJECT
public:
    Form19(Module1& m, Interacción& ui, QWidget* padre = nullptr);

    // Fills the table and shows the dialog modally.
    void Mostrar();
    void Form_Activate();
    void ListaDePresiónDePoros_ItemClick(QTreeWidgetItem* fila);
    void Modificar_Click();
    void BotónAceptar_Click();
    void BotónCancelar_Click();

    // Escape and the close box ask what "Cancelar" asks.
    void reject() override;

    QTreeWidget* ListaDePresiónDePoros = nullptr;
    QLineEdit* TextoPresiónDePoros = nullptr;
    QPushButton* Modificar = nullptr;
    QPushButton* BotónAceptar = nullptr;
    QPushButton* BotónCancelar = nullptr;

private:
    PresionesUsuario núcleo_;
};

}  // namespace pendix
