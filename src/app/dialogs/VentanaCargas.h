#pragma once
// The window both load dialogs share: a list, one box per column, the buttons and the
// explanatory texts. One instance of each dialog, shown modally and hidden by its buttons;
// the rows and every rule live in the core.

#include <QDialog>
#include <memory>
#include <vector>

#include "dialogs/CargasDialogo.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/EstadoDovelas.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace pendix {

// The texts that tell the two windows apart.
struct TextosVentanaCargas {
    const char* título;
    std::vector<const char*> columnas;  // the list's headers
    std::vector<const char*> etiquetas; // the boxes' labels
    std::vector<const char*> ayudas;    // the boxes' tooltips
    std::vector<const char*> notas;     // explanatory labels
    const char* cancelar;               // the cancel button's caption
};

class VentanaCargas : public QDialog {
    Q_OBJECT
public:
    // Fills the dialog from the project data and shows it modally.
    void Mostrar();
    void Form_Activate();
    void Lista_Click();
    void Agregar_Click();
    void Modificar_Click();
    void Borrar_Click();
    void Aceptar_Click();
    void Cancelar_Click();
    void FavorLeer_Click();

    // The close box and Escape ask what the cancel button asks.
    void reject() override;

    QTreeWidget* Lista = nullptr;
    std::vector<QLineEdit*> Cajas;
    QPushButton* Agregar = nullptr;
    QPushButton* Modificar = nullptr;
    QPushButton* Borrar = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;
    QPushButton* BotónLeer = nullptr;

protected:
    VentanaCargas(std::unique_ptr<EditorCargas> núcleo, const TextosVentanaCargas& textos, Module1& m, EstadoDovelas& d,
                  Interacción& ui, QWidget* padre);

private:
    void LeerCajas();
    void MostrarCajas();
    void MostrarLista();
    std::vector<int> FilasSeleccionadas() const;

    std::unique_ptr<EditorCargas> núcleo_;
    Module1& m_;
    EstadoDovelas& d_;
    Interacción& ui_;
    bool mostrando_ = false;
};

// "Cargas distribuidas".
class Form7 : public VentanaCargas {
public:
    Form7(Module1& m, EstadoDovelas& d, Interacción& ui, QWidget* padre = nullptr);

    QTreeWidget* CargaUniformementeDistribuida = nullptr;
    QLineEdit* TextoXo = nullptr;
    QLineEdit* TextoYo = nullptr;
    QLineEdit* TextoXf = nullptr;
    QLineEdit* TextoYf = nullptr;
    QLineEdit* Textoqx = nullptr;
    QLineEdit* Textoqy = nullptr;
    QPushButton* Command1 = nullptr;
};

// "Caragas lineales": the point loads.
class Form8 : public VentanaCargas {
public:
    Form8(Module1& m, EstadoDovelas& d, Interacción& ui, QWidget* padre = nullptr);

    QTreeWidget* CargasPuntuales = nullptr;
    QLineEdit* TextoX = nullptr;
    QLineEdit* TextoY = nullptr;
    QLineEdit* TextoPx = nullptr;
    QLineEdit* TextoPy = nullptr;
    QPushButton* FavorLeer = nullptr;
};

}  // namespace pendix
