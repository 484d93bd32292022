#include "project/EnPantalla.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace pendix {

namespace {

// A title bar and thin borders: more than most window managers draw, so that a window placed
// before its frame is known still fits once it has one.
constexpr QMargins MargenSupuesto(4, 32, 4, 4);

QRect ÁreaDisponible(const QWidget* ventana) {
    QScreen* pantalla = ventana != nullptr ? ventana->screen() : nullptr;
    if (pantalla == nullptr) pantalla = QGuiApplication::primaryScreen();
    return pantalla != nullptr ? pantalla->availableGeometry() : QRect(0, 0, 1366, 768);
}

// Qt keeps the margins it has measured around a window. Measured while the window manager was
// still building the frame, one pixel wide, they come out negative and stay so (a main window's
// frame of 1×1 has been seen on X11): such margins are no frame's.
QMargins MargenMedido(const QWidget* w) {
    if (w == nullptr || !w->isVisible() || w->windowHandle() == nullptr) return {};
    const QMargins m = w->windowHandle()->frameMargins();
    return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0 ? QMargins() : m;
}

// A window's frame is its own rectangle, which the window system keeps exact, grown by the
// margins; Qt's frame geometry is built on the margins it measured, whatever they were.
QRect MarcoDe(const QWidget& w, const QMargins& márgenes) { return w.geometry().marginsAdded(márgenes); }

QPoint EsquinaDelMarco(const QWidget& w, const QMargins& márgenes) { return MarcoDe(w, márgenes).topLeft(); }

// QWidget::move places the frame by the margins Qt measured: the move is set off by them, so
// that the window itself lands inside the frame `márgenes` give it.
void MoverMarco(QWidget& w, QPoint esquina, const QMargins& márgenes) {
    const QPoint ventana = esquina + QPoint(márgenes.left(), márgenes.top());
    w.move(ventana + w.pos() - w.geometry().topLeft());
}

// Where a window goes: inside the screen, shrunk to the screen when it is larger, centred on
// the window it was opened from, or kept where it was when it comes back.
void Colocar(QWidget& w, bool centrar) {
    const QMargins m = MargenesDeMarco(&w);
    QWidget* origen = w.parentWidget() != nullptr ? w.parentWidget()->window() : nullptr;
    if (origen != nullptr && !origen->isVisible()) origen = nullptr;
    const QRect área = ÁreaDisponible(origen != nullptr ? origen : &w);
    QRect marco(QPoint(), w.size().grownBy(m));
    if (centrar) marco.moveCenter(origen != nullptr ? MarcoDe(*origen, MargenesDeMarco(origen)).center() : área.center());
    else marco.moveTopLeft(EsquinaDelMarco(w, m));
    const QRect encajado = EncajarEnPantalla(marco, área);
    if (encajado.size() != marco.size()) w.resize(encajado.size().shrunkBy(m));
    // A window that cannot shrink that far keeps its left and top edges on the screen.
    const QRect final = EncajarEnPantalla(QRect(encajado.topLeft(), w.size().grownBy(m)), área);
    MoverMarco(w, final.topLeft(), m);
}

bool EsVentanaColocable(const QWidget* w) {
    if (w == nullptr || !w->isWindow()) return false;
    switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop:
        case Qt::SubWindow:
            return false;
        default:
            break;
    }
    // Message boxes are placed by whoever raises them, once their size is known.
    return qobject_cast<const QMessageBox*>(w) == nullptr && !w->isMaximized() && !w->isFullScreen();
}

const char* const YaColocada = "pendixYaColocada";
const char* const ConPreguntasAlLado = "pendixPreguntasAlLado";

}  // namespace

QRect EncajarEnPantalla(QRect marco, const QRect& disponible) {
    marco.setWidth(std::min(marco.width(), disponible.width()));
    marco.setHeight(std::min(marco.height(), disponible.height()));
    marco.moveLeft(std::clamp(marco.left(), disponible.left(), disponible.right() - marco.width() + 1));
    marco.moveTop(std::clamp(marco.top(), disponible.top(), disponible.bottom() - marco.height() + 1));
    return marco;
}

QMargins MargenesDeMarco(const QWidget* ventana) {
    QMargins m = MargenMedido(ventana);
    if (!m.isNull()) return m;
    for (const QWidget* otra : QApplication::topLevelWidgets()) {
        m = MargenMedido(otra);
        if (!m.isNull()) return m;
    }
    return MargenSupuesto;
}

void PreguntasAlLado(QWidget& ventana) { ventana.setProperty(ConPreguntasAlLado, true); }

bool PreguntaAlLado(const QWidget* ventana) {
    return ventana != nullptr && ventana->property(ConPreguntasAlLado).toBool();
}

void ColocarCaja(QWidget& caja, const QWidget* ventana, bool alLado) {
    const QMargins m = MargenesDeMarco(ventana);
    const QRect área = ÁreaDisponible(ventana != nullptr ? ventana : &caja);
    const QSize tamaño = caja.size().grownBy(m);
    const QRect origen = ventana != nullptr ? MarcoDe(*ventana, m) : área;
    QRect marco(QPoint(), tamaño);
    marco.moveCenter(origen.center());
    if (alLado && ventana != nullptr) {
        const int separación = 8;
        const QPoint candidatos[] = {
            {origen.left(), origen.bottom() + 1 + separación},             // below
            {origen.right() + 1 + separación, origen.top()},               // right
            {origen.left() - separación - tamaño.width(), origen.top()},   // left
        };
        for (const QPoint& p : candidatos) {
            if (área.contains(QRect(p, tamaño))) {
                marco.moveTopLeft(p);
                break;
            }
        }
    }
    MoverMarco(caja, EncajarEnPantalla(marco, área).topLeft(), m);
}

// No parent: main() owns it, and Qt takes a destroyed filter off the application.
GuardiánDePantalla::GuardiánDePantalla(QApplication& aplicación) { aplicación.installEventFilter(this); }

bool GuardiánDePantalla::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    // A spontaneous one comes from the window manager (a window given back from the task bar,
    // one the user resized), not from the program.
    if ((tipo != QEvent::Show && tipo != QEvent::Hide && tipo != QEvent::Resize) || evento->spontaneous())
        return false;
    auto* w = qobject_cast<QWidget*>(objeto);
    if (w == nullptr || !w->isWindow()) return false;
    if (tipo == QEvent::Resize) {
        // A window that grows while shown (a dialog showing more of itself, a legend wider
        // than before) stays on the screen.
        if (!colocando_ && w->isVisible() && w->property(YaColocada).toBool() && EsVentanaColocable(w)) {
            colocando_ = true;
            Colocar(*w, false);
            colocando_ = false;
        }
    } else if (tipo == QEvent::Show) {
        if (!EsVentanaColocable(w)) return false;
        // A dialog opens over the window it was opened from; another window keeps the place
        // it had, or the user gave it, once it was shown.
        const bool centrar = qobject_cast<QDialog*>(w) != nullptr || !w->property(YaColocada).toBool();
        Colocar(*w, centrar);
        w->setProperty(YaColocada, true);
    } else if (w->isModal() && w->parentWidget() != nullptr) {
        // A modal window closed: the keyboard goes back to the window it was opened from.
        QWidget* origen = w->parentWidget()->window();
        if (origen->isVisible()) origen->activateWindow();
    }
    return false;
}

}  // namespace pendix
