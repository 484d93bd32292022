#include "results/RegresoVentana.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace pendix {

namespace {

// The top-level widget behind a window of the program, if any.
QWidget* WidgetDe(QWindow* ventana) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == ventana) return w;
    return nullptr;
}

// Restores the busy state however the work ends.
class Ocupado {
public:
    explicit Ocupado(bool& bandera) : bandera_(bandera), antes_(bandera) { bandera_ = true; }
    ~Ocupado() { bandera_ = antes_; }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    bool& bandera_;
    bool antes_;
};

}  // namespace

RegresoVentana::RegresoVentana(QWidget* ventana, std::function<void()> alRegresar)
    : QObject(ventana), ventana_(ventana), alRegresar_(std::move(alRegresar)) {
    ventana_->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) { CambioDeVentanaActiva(w); });
}

void RegresoVentana::Llenar(const std::function<void()>& llenado) {
    otraVentanaActiva_ = false;
    Ocupado o(ocupado_);
    llenado();
}

void RegresoVentana::Atender(const std::function<void()>& manejador) {
    Ocupado o(ocupado_);
    manejador();
}

void RegresoVentana::CambioDeVentanaActiva(QWindow* ventana) {
    // Leaving for another application is no change of window; nor is a message box that
    // this window opened, nor one that closes back to it.
    if (ocupado_ || ventana == nullptr || !ventana_->isVisible() || ventana == ventana_->windowHandle()) return;
    QWidget* w = WidgetDe(ventana);
    if (w == nullptr || qobject_cast<QMessageBox*>(w) != nullptr) return;
    otraVentanaActiva_ = true;
}

bool RegresoVentana::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ventana_ && evento->type() == QEvent::WindowActivate && otraVentanaActiva_ && !ocupado_)
        alRegresar_();
    return QObject::eventFilter(objeto, evento);
}

}  // namespace pendix
