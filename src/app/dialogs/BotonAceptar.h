#pragma once
// Enter accepts a dialog every time it opens, whatever button closed it the time before.

class QDialog;
class QPushButton;

namespace pendix {

// Makes `aceptar` the button Enter presses each time `diálogo` is shown. A button that had the
// keyboard when the dialog was hidden would take it back, and Enter with it: the keyboard goes
// to the first control that is not a button instead.
void AceptarConIntro(QDialog& diálogo, QPushButton& aceptar);

}  // namespace pendix
