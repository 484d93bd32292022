#pragma once
// The modeless windows that fill or draw themselves from the project data do it again when the
// user comes back to them from another window of the program. Not when the user comes back
// from another application, and not when a message box that the window itself opened closes
// back to it: a window that asks a question as it fills would otherwise ask it forever.

#include <QObject>
#include <functional>

class QWidget;
class QWindow;

namespace pendix {

class RegresoVentana : public QObject {
public:
    // `alRegresar` runs when the user comes back to `ventana`.
    RegresoVentana(QWidget* ventana, std::function<void()> alRegresar);

    // Runs the filling, which may open message boxes of its own; a later change of window
    // counts from here on.
    void Llenar(const std::function<void()>& llenado);
    // Runs a handler of the window whose message boxes take the focus for a moment.
    void Atender(const std::function<void()>& manejador);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CambioDeVentanaActiva(QWindow* ventana);

    QWidget* ventana_;
    std::function<void()> alRegresar_;
    // The user went to another window of the program since the last filling.
    bool otraVentanaActiva_ = false;
    // Inside a filling or handler.
    bool ocupado_ = false;
};

}  // namespace pendix
