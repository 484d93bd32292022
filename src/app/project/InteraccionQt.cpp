#include "project/InteraccionQt.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

#include "methods/Form17.h"
#include "dialogs/Form16.h"
#include "dialogs/Form18.h"
#include "project/EnPantalla.h"
#include "project/Form4.h"
#include "project/Mensajes.h"
#include "commands/NuevoProyecto.h"
#include "variational/Form13.h"
#include "variational/form9.h"

namespace pendix {

namespace {
QString Título(const std::string& título) {
    return QString::fromStdString(título.empty() ? std::string(mensajes::proyecto::TítuloAplicación) : título);
}

// Whether `ventana` was opened from `principal`, directly or through other windows.
bool AbiertaDesde(const QWidget* ventana, const QWidget* principal) {
    for (const QWidget* w = ventana->parentWidget(); w != nullptr; w = w->parentWidget())
        if (w->window() == principal) return true;
    return false;
}

// The window the box is asked from: a modal window open in front (a progress window, a
// dialog), the active window when it was opened from the owner of this interaction, or nothing
// for the owner itself. A result or drawing window asks from itself even while the main window
// is still the active one, as it is when the window has just been shown.
QWidget* VentanaQuePregunta(QWidget* principal) {
    QWidget* activa = QApplication::activeModalWidget();
    if (activa == nullptr) {
        activa = QApplication::activeWindow();
        if (activa != nullptr && !AbiertaDesde(activa, principal)) activa = nullptr;
    }
    if (activa != nullptr && activa != principal && activa->isVisible() && !qobject_cast<QMessageBox*>(activa))
        return activa;
    return nullptr;
}

// The window manager prints a box's title in bold, centred between the buttons of its title bar,
// and cuts what does not fit. Openbox's default theme leaves the title 110 pixels less than the
// box is wide: its icon on the left and three buttons on the right, each a little narrower than
// the bar is high, and as much again on the other side to keep the title centred. The box is made
// as wide as the title needs there, the screen permitting: the title in bold with an eighth to
// spare (a window manager may print it a point larger than the program's letter), and three bars
// and a half on either side, the bar as high as the frame the window manager draws says, and
// never lower than the bold letter with a few pixels above and below.
void ReservarAnchoDelTítulo(QMessageBox& caja) {
    auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
    if (rejilla == nullptr) return;
    QFont letra = caja.font();
    letra.setBold(true);
    const QFontMetrics métrica(letra);
    const int barra = std::max(MargenesDeMarco(&caja).top(), métrica.height() + 6);
    int ancho = métrica.horizontalAdvance(caja.windowTitle()) * 9 / 8 + 7 * barra;
    if (const QScreen* pantalla = caja.screen()) ancho = std::min(ancho, pantalla->availableGeometry().width() - 16);
    const QMargins m = rejilla->contentsMargins();
    rejilla->addItem(new QSpacerItem(ancho - m.left() - m.right(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0,
                     1, rejilla->columnCount());
}

// Alt+S and Alt+N answer a question from the keyboard.
constexpr const char* TextoSí = "&Sí";
constexpr const char* TextoNo = "&No";

// A box that places itself once its size is known: centred on the window it is asked from, or
// beside or below a window whose numbers the question is about.
class Caja : public QMessageBox {
public:
    Caja(const std::string& texto, const std::string& título, QWidget* ventana, QWidget* principal, bool pregunta)
        : QMessageBox(QMessageBox::NoIcon, Título(título), QString::fromStdString(texto), QMessageBox::NoButton,
                      ventana != nullptr ? ventana : principal),
          ventana_(ventana != nullptr ? ventana : principal),
          alLado_(pregunta && ventana != nullptr && PreguntaAlLado(ventana)) {
        if (ventana_ != nullptr) ventana_->installEventFilter(this);
    }

protected:
    void showEvent(QShowEvent* evento) override {
        // Before the box takes its size, which it does as it is shown.
        if (!anchoReservado_) ReservarAnchoDelTítulo(*this);
        anchoReservado_ = true;
        QMessageBox::showEvent(evento);
        ColocarCaja(*this, ventana_, alLado_);
    }

    // A window just shown may still be moving into place when the box is placed: the window
    // system can report it first where it was made, at the size it had before its layout, and
    // only then where it stands. The box follows the window to wherever it ends.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (objeto == ventana_ && isVisible() && (tipo == QEvent::Move || tipo == QEvent::Resize))
            ColocarCaja(*this, ventana_, alLado_);
        return QMessageBox::eventFilter(objeto, evento);
    }

private:
    QWidget* ventana_;
    bool alLado_;
    bool anchoReservado_ = false;
};

}  // namespace

void InteracciónQt::Mensaje(const std::string& texto, const std::string& título) {
    Caja caja(texto, título, VentanaQuePregunta(padre_), padre_, false);
    caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.exec();
}

bool InteracciónQt::Pregunta(const std::string& texto, const std::string& título,
                             BotónPredeterminado predeterminado) {
    Caja caja(texto, título, VentanaQuePregunta(padre_), padre_, true);
    QPushButton* sí = caja.addButton(QString::fromUtf8(TextoSí), QMessageBox::YesRole);
    QPushButton* no = caja.addButton(QString::fromUtf8(TextoNo), QMessageBox::NoRole);
    caja.setDefaultButton(predeterminado == BotónPredeterminado::No ? no : sí);
    caja.exec();
    return caja.clickedButton() == sí;
}

std::optional<bool> InteracciónQt::PreguntaCancelable(const std::string& texto, const std::string& título) {
    Caja caja(texto, título, VentanaQuePregunta(padre_), padre_, true);
    QPushButton* sí = caja.addButton(QString::fromUtf8(TextoSí), QMessageBox::YesRole);
    QPushButton* no = caja.addButton(QString::fromUtf8(TextoNo), QMessageBox::NoRole);
    // Escape and the close box press this unseen button: closing the box is no answer.
    QPushButton* cerrar = caja.addButton(QMessageBox::Cancel);
    cerrar->hide();
    caja.setEscapeButton(cerrar);
    caja.setDefaultButton(sí);
    caja.exec();
    if (caja.clickedButton() == sí) return true;
    if (caja.clickedButton() == no) return false;
    return std::nullopt;
}

std::optional<Module1> InteracciónQt::MostrarParámetrosDeCálculo(const Module1& candidato) {
    if (!ventanaParámetros_) return std::nullopt;
    return ventanaParámetros_(candidato);
}

}  // namespace pendix

namespace pendix {

std::optional<int> InteracciónQt::MostrarInsertarEstrato(int númeroEstratos) {
    if (form4_.isNull()) form4_ = new Form4(padre_);
    return form4_->Elegir(númeroEstratos);
}

RespuestaIteración InteracciónQt::MostrarResultadosIteraciones(const ResumenIteración& r) {
    if (form9_.isNull()) form9_ = new form9(padre_);
    return form9_->Mostrar(r, *this);
}

std::optional<std::vector<double>> InteracciónQt::MostrarChequeoEsfuerzos(const ResumenChequeo& r) {
    if (form13_.isNull()) form13_ = new Form13(r, *this, padre_);
    else form13_->Cargar(r);
    return form13_->Mostrar();
}

}  // namespace pendix

namespace pendix {

std::optional<std::vector<ParámetrosDovela>> InteracciónQt::MostrarCambioParámetros(const ResumenParámetrosDovelas& r) {
    if (form18_.isNull()) form18_ = new Form18(*this, padre_);
    return form18_->Mostrar(r);
}

RespuestaAlturasEmpuje InteracciónQt::MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) {
    Form17 diálogo(r, *this, padre_);
    return diálogo.Mostrar();
}

std::optional<Module1> InteracciónQt::MostrarAjusteLaboratorio(const Module1& candidato) {
    if (form16_.isNull()) form16_ = new Form16(*this, padre_);
    return form16_->Mostrar(candidato);
}

}  // namespace pendix
