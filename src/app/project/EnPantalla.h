#pragma once
// Every window of the program opens wholly inside the screen's available area, shrunk to fit
// when it is larger, and a dialog opens centred on the window that opened it. When a dialog
// closes, the keyboard goes back to that window.

#include <QMargins>
#include <QObject>
#include <QRect>

class QApplication;
class QWidget;

namespace pendix {

// The frame `marco` moved, and shrunk when it is larger, so that it lies inside `disponible`.
QRect EncajarEnPantalla(QRect marco, const QRect& disponible);

// What the window manager adds around a window: measured on a window already on screen, or a
// generous guess before any is.
QMargins MargenesDeMarco(const QWidget* ventana);

// A window whose questions are about the numbers it shows (the progress windows): they stand
// beside or below it rather than over the numbers.
void PreguntasAlLado(QWidget& ventana);
bool PreguntaAlLado(const QWidget* ventana);

// Places a message box centred on `ventana` (or, with `alLado`, beside or below it, so that
// the numbers it asks about stay readable), wholly inside the screen.
void ColocarCaja(QWidget& caja, const QWidget* ventana, bool alLado);

// The application's one event filter, owned by main() and installed on the application while it
// lives: places every top-level window as it is shown and keeps it on the screen when the
// program makes it larger, and gives the keyboard back to the window a dialog was opened from
// when the dialog closes.
class GuardiánDePantalla : public QObject {
public:
    explicit GuardiánDePantalla(QApplication& aplicación);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool colocando_ = false;  // the window is being moved in from a resize of its own
};

}  // namespace pendix
