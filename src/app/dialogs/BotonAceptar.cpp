/*
 * Shapes what Enter does in a dialog through two event filters, each created with new and parented
 * to the dialog so that Qt deletes it with the dialog; neither free function keeps a pointer to
 * it. AperturaConAceptar watches the dialog's own Show event: it makes the given button the
 * default one and moves the keyboard off any button. IntroEnLaFila sits on line edits, swallows a
 * plain Enter and runs a callback instead. Because the first works on Show, it must be installed
 * before the dialog is first shown.
 */
#include "dialogs/BotonAceptar.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace pendix {

namespace {

class AperturaConAceptar : public QObject {
public:
    AperturaConAceptar(QDialog& diálogo, QPushButton& aceptar) : QObject(&diálogo), diálogo_(diálogo), aceptar_(aceptar) {
        diálogo_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Show arrives on every showing, not only the first, so the default button and focus are
        // set again each time the dialog reappears.
        if (objeto == &diálogo_ && evento->type() == QEvent::Show) Preparar();
        // The event is passed on and never consumed, so the dialog still shows normally.
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Preparar() {
        aceptar_.setDefault(true);
        // A control keeps the keyboard it had; from a button it goes to the first control.
        const QWidget* foco = diálogo_.focusWidget();
        // Focus on a non-button control is left alone. Null focus, or focus on any push button,
        // falls through and the focus is moved.
        if (foco != nullptr && qobject_cast<const QPushButton*>(foco) == nullptr) return;
        if (QWidget* primero = PrimerControl()) primero->setFocus(Qt::OtherFocusReason);
        else aceptar_.setFocus(Qt::OtherFocusReason);
    }

    QWidget* PrimerControl() const {
        // The loop walks the focus chain from the widget after the dialog until it comes back to
        // the dialog. It skips widgets of other windows, disabled or hidden ones, those without
        // tab focus, and buttons; when nothing is left, `aceptar` takes the focus.
        for (QWidget* w = diálogo_.nextInFocusChain(); w != &diálogo_; w = w->nextInFocusChain()) {
            if (w->window() != &diálogo_ || !w->isEnabled() || !w->isVisibleTo(&diálogo_)) continue;
            if ((w->focusPolicy() & Qt::TabFocus) == 0 || qobject_cast<QPushButton*>(w) != nullptr) continue;
            return w;
        }
        return nullptr;
    }

    QDialog& diálogo_;
    QPushButton& aceptar_;
};

class IntroEnLaFila : public QObject {
public:
    IntroEnLaFila(QWidget& diálogo, std::function<void()> aplicar) : QObject(&diálogo), aplicar_(std::move(aplicar)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<const QKeyEvent*>(evento);
            const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
            // Enter on the keypad carries KeypadModifier. Masking that bit out lets both Return
            // and keypad Enter count, while Shift+Enter or Ctrl+Enter still go on to the dialog.
            if (intro && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                aplicar_();
                // Consuming the key keeps the dialog's default button from being pressed as well.
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> aplicar_;
};

}  // namespace

void AceptarConIntro(QDialog& diálogo, QPushButton& aceptar) { new AperturaConAceptar(diálogo, aceptar); }

void IntroAplicaLaFila(QWidget& diálogo, const std::vector<QLineEdit*>& cajas, std::function<void()> aplicar) {
    // One filter serves every box; its parent is the dialog, so it lives as long as the dialog.
    auto* filtro = new IntroEnLaFila(diálogo, std::move(aplicar));
    for (QLineEdit* caja : cajas) caja->installEventFilter(filtro);
}

}  // namespace pendix
