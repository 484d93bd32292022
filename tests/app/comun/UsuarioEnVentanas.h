#pragma once
// The user's side of the program's windows in the widget tests: a window found among those the
// main window opened, by its class; a modal dialog played while it waits for the user, shown by
// the program's own call; and whether a drawing window shows a drawing.

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "results/LienzoEscena.h"

namespace pendix::prueba {

// The window (or control) of that class among the children of `ventana`, or nothing. By the
// class itself: the drawing windows have no meta-object of their own, so that Qt's findChild
// would take any widget for one of them.
template <class Clase>
Clase* Hallar(const QWidget& ventana) {
    for (QWidget* w : ventana.findChildren<QWidget*>())
        if (auto* hallada = dynamic_cast<Clase*>(w)) return hallada;
    return nullptr;
}

// Plays `usuario` once `diálogo` waits for the user in its own event loop, as the program shows
// it (its Mostrar, exec), and not before: a dialog may process events while it fills itself and
// asks its questions. A dialog `usuario` leaves open fails the test and is closed, so that the
// program's call returns.
inline void CuandoEspere(QDialog& diálogo, std::function<void()> usuario) {
    auto* reloj = new QTimer(&diálogo);
    reloj->setInterval(5);
    const int nivel = QThread::currentThread()->loopLevel();
    QObject::connect(reloj, &QTimer::timeout, &diálogo, [&diálogo, reloj, nivel, usuario = std::move(usuario)] {
        if (QThread::currentThread()->loopLevel() <= nivel || QApplication::activeModalWidget() != &diálogo) return;
        reloj->stop();
        reloj->deleteLater();
        usuario();
        if (diálogo.isVisible()) {
            ADD_FAILURE() << diálogo.windowTitle().toStdString() << " quedó abierto";
            diálogo.done(QDialog::Rejected);
        }
    });
    reloj->start();
}

// Whether a drawing window shows a drawing: anything but white where its scene is painted.
inline bool MuestraUnDibujo(const QWidget& ventana) {
    LienzoEscena* lienzo = Hallar<LienzoEscena>(ventana);
    if (lienzo == nullptr) return false;
    const QImage imagen = lienzo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

}  // namespace pendix::prueba
