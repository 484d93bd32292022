#pragma once
// The thrust-height dialog of the Janbu methods. Every rule is in AlturasEmpuje; the dialog
// copies its texts to and from the widgets.

#include <QDialog>

// moc cannot read the core's accented enumerators; it needs nothing from these headers.
#ifndef Q_MOC_RUN
#include "methods/AlturasEmpuje.h"
#include "project/Interaccion.h"
#endif

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pendix {

class Form17 : public QDialog {
    Q_OBJECT
public:
    Form17(const ResumenAlturasEmpuje& r, Interacción& ui, QWidget* padre = nullptr);

    // Shows the dialog modally: it fills itself and asks its two questions first, and stays
    // only when both were answered No.
    RespuestaAlturasEmpuje Mostrar();
    // False when an answer closed the dialog at once.
    bool Form_Activate();
    void ListaValoresDEht_ItemClick(QTreeWidgetItem* fila);
    void Modificar_Click();
    void BotónAceptar_Click();
    void BotónSalir_Click();

    // Escape and the close box ask what "Salir" asks.
    void reject() override;

    QTreeWidget* ListaValoresDEht = nullptr;
    QLineEdit* TextoNuevoValorDeht = nullptr;
    QPushButton* Modificar = nullptr;
    QPushButton* BotónAceptar = nullptr;
    QPushButton* BotónSalir = nullptr;
    QLabel* TextoNúmeroIteración = nullptr;
    QLineEdit* TextoFsAnterior = nullptr;
    QLineEdit* TextoFsActual = nullptr;

private:
    void MostrarFilas();

    AlturasEmpuje núcleo_;
};

}  // namespace pendix
