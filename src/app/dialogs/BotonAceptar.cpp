#include "dialogs/BotonAceptar.h"

#include <QDialog>
#include <QEvent>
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
        if (objeto == &diálogo_ && evento->type() == QEvent::Show) Preparar();
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Preparar() {
        aceptar_.setDefault(true);
        // A control keeps the keyboard it had; from a button it goes to the first control.
        const QWidget* foco = diálogo_.focusWidget();
        if (foco != nullptr && qobject_cast<const QPushButton*>(foco) == nullptr) return;
        if (QWidget* primero = PrimerControl()) primero->setFocus(Qt::OtherFocusReason);
        else aceptar_.setFocus(Qt::OtherFocusReason);
    }

    QWidget* PrimerControl() const {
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

}  // namespace

void AceptarConIntro(QDialog& diálogo, QPushButton& aceptar) { new AperturaConAceptar(diálogo, aceptar); }

}  // namespace pendix
