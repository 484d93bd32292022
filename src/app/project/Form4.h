#pragma once
// Where to insert a new stratum: before the first, between two, or after the last.

#include <QDialog>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace pendix {

class Form4 : public QDialog {
    Q_OBJECT
public:
    explicit Form4(QWidget* padre = nullptr);

    // Fills the list for that many strata, shows the dialog modally and returns the position
    // chosen, or nothing when it was cancelled or closed.
    std::optional<int> Elegir(int númeroEstratos);

    void Form_Activate(int númeroEstratos);
    void Aceptar_Click();
    void Cancelar_Click();

    QLabel* Etiqueta = nullptr;
    QListWidget* ListaEntre = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;

private:
    std::optional<int> posición_;
};

}  // namespace pendix
