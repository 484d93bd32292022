#pragma once
// The per-slice strength and pore-pressure change dialog. Every rule is in CambioParámetros;
// the dialog copies its texts to and from the widgets. One instance, hidden between showings.

#include <QDialog>

#include <optional>

// moc cannot read the core's accented names; it needs nothing from these headers.
#ifndef Q_MOC_RUN
#include "dialogs/CambioParametros.h"
#include "project/Interaccion.h"
#endif

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pendix {

class Form18 : public QDialog {
    Q_OBJECT
public:
    Form18(Interacción& ui, QWidget* padre = nullptr);

    // Shows the dialog modally for these slices: the values the user accepted, or nothing.
    std::optional<std::vector<ParámetrosDovela>> Mostrar(const ResumenParámetrosDovelas& r);
    // The slices the next activation shows.
    void Cargar(const ResumenParámetrosDovelas& r);
    void Form_Activate();
    void CambioPresiónPorosParámetrosResistencia_ItemClick(QTreeWidgetItem* fila);
    void Modificar_Click();
    void BotónAceptar_Click();
    void BotónCancelar_Click();

    // Escape and the close box ask what "Cancelar" asks.
    void reject() override;

    QTreeWidget* CambioPresiónPorosParámetrosResistencia = nullptr;
    QLineEdit* TextoCambioCohesión = nullptr;
    QLineEdit* TextoCambioFricción = nullptr;
    QLineEdit* TextoCambioPresiónPoros = nullptr;
    QPushButton* Modificar = nullptr;
    QPushButton* BotónAceptar = nullptr;
    QPushButton* BotónCancelar = nullptr;

private:
    void MostrarFilas();
    void MostrarFila(int i);
    void LeerCajas();
    void MostrarCajas();

    Interacción& ui_;
    std::optional<CambioParámetros> núcleo_;
};

}  // namespace pendix
