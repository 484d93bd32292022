#pragma once
// The two drawing windows, the geometry plot (Form3) and the stress graphs (Form11): a scene of
// the core painted over the whole window, with two buttons that print the window's image and
// close it. Modeless; drawn again each time they are shown and each time the user comes back
// to them from another window of the program.

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "project/Interaccion.h"
#include "project/Module1.h"
#include "results/Escena.h"

class QPagedPaintDevice;
class QPushButton;

namespace pendix {

class LienzoEscena;
class RegresoVentana;

class VentanaDibujo : public QWidget {
public:
    // Without an Interacción of its own the window shows its message boxes over itself.
    VentanaDibujo(Module1& m, Interacción* ui, QWidget* padre, std::string errorImpresión);
    ~VentanaDibujo() override;

    // The main window's command: shows the window, brings it to the front and draws it.
    void Mostrar();

    void Form_Activate();
    void Imprimir_Click();
    virtual void BotónCerrar_Click();
    // Closes the window as its Cerrar does and clears its drawing: the window shows nothing of
    // a project that is no longer the open one.
    void Vaciar();

    // Paints the window's image, without its buttons, on a page of the device; false when the
    // device cannot be painted on.
    bool ImprimirEn(QPagedPaintDevice& dispositivo);

    QPushButton* Imprimir = nullptr;
    QPushButton* BotónCerrar = nullptr;

protected:
    // The scene of the current project data, or nothing to keep the drawing shown.
    virtual std::optional<Escena> Construir() = 0;
    // What a window shows of a scene besides the drawing.
    virtual void MostrarExtras(const Escena&) {}
    void resizeEvent(QResizeEvent* evento) override;

    Module1& m_;

private:
    std::unique_ptr<Interacción> uiPropia_;

protected:
    Interacción& ui_;

private:
    LienzoEscena* lienzo_ = nullptr;
    RegresoVentana* regreso_ = nullptr;
    const std::string errorImpresión_;
};

}  // namespace pendix
