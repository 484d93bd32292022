#pragma once
// Project information: chainages, date, engineer and company.

#include <QDialog>

#include "project/Interaccion.h"
#include "project/Module1.h"

class QLineEdit;

namespace pendix {

class Form15 : public QDialog {
    Q_OBJECT
public:
    Form15(Module1& m, Interacción& ui, QWidget* padre = nullptr);

    // Fills the boxes and shows the dialog modally.
    void Mostrar();
    void Form_Activate();
    void Aceptar_Click();
    void Cancelar_Click();

    QLineEdit* TextoProgresivaInicial = nullptr;
    QLineEdit* TextoProgresivaFinal = nullptr;
    QLineEdit* TextoFechaProyecto = nullptr;
    QLineEdit* TextoIngResponsable = nullptr;
    QLineEdit* TextoEmpresa = nullptr;

private:
    Module1& m_;
    Interacción& ui_;
};

}  // namespace pendix
