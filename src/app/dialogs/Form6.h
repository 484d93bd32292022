#pragma once
// The joints of the failure surface. One instance, shown modally and hidden by its buttons;
// the rows and every rule live in the core.

#include <QDialog>
#include <vector>

#include "dialogs/UnionesFalla.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/EstadoDovelas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace pendix {

class Form6 : public QDialog {
    Q_OBJECT
public:
    Form6(Module1& m, EstadoDovelas& d, Interacción& ui, QWidget* padre = nullptr);

    // Fills the dialog from the project data and shows it modally.
    void Mostrar();
    void Form_Activate();
    void GeometríaDeFalla_Click();
    void Agregar_Click();
    void Modificar_Click();
    void Borrar_Click();
    void Aceptar_Click();
    void Cancelar_Click();

    // The close box and Escape ask what "Salir" asks.
    void reject() override;

    QTreeWidget* GeometríaDeFalla = nullptr;
    QLineEdit* TextoPuntoI = nullptr;
    QLineEdit* TextoPuntoF = nullptr;
    QLineEdit* TextoTipoG = nullptr;
    QLabel* TextoTotalCoordenadasDeFalla = nullptr;
    QComboBox* PtoDeCoordenada = nullptr;
    QPushButton* Agregar = nullptr;
    QPushButton* Modificar = nullptr;
    QPushButton* Borrar = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;

private:
    void LeerCajas();
    void MostrarCajas();
    void MostrarLista();
    std::vector<int> FilasSeleccionadas() const;

    Module1& m_;
    EstadoDovelas& d_;
    Interacción& ui_;
    UnionesSuperficieFalla núcleo_;
    bool mostrando_ = false;
};

}  // namespace pendix
