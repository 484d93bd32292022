#pragma once
// What Enter presses in a dialog: "Aceptar" every time it opens, whatever button closed it the
// time before; in the boxes that edit a row of its list, the button that applies that row.

#include <functional>
#include <vector>

class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pendix {

// Makes `aceptar` the button Enter presses each time `diálogo` is shown. A button that had the
// keyboard when the dialog was hidden would take it back, and Enter with it: the keyboard goes
// to the first control that is not a button instead.
void AceptarConIntro(QDialog& diálogo, QPushButton& aceptar);

// Enter in any of `cajas` runs `aplicar` (what the dialog's button for the row does) and goes
// no further: left to the dialog, Enter would press "Aceptar" and close it without what was
// just typed.
void IntroAplicaLaFila(QWidget& diálogo, const std::vector<QLineEdit*>& cajas, std::function<void()> aplicar);

}  // namespace pendix
