#include "results/Form11.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "results/Graficos.h"
#include "results/Mensajes.h"

namespace pendix {

namespace {

// The column of the two buttons and the legend stands at the window's right edge, as far from it
// as in the window's first size (659 pixels): the buttons' left edge 83 pixels from it, the
// legend's 99, or further when a legend text needs it.
constexpr int DesdeLaDerechaBotones = 83;
constexpr int DesdeLaDerechaLeyenda = 99;
constexpr int Margen = 8;
// Between the end of the title and the Imprimir button beside it.
constexpr int SeparaciónTítulo = 16;

}  // namespace

Form11::Form11(Module1& m, Interacción* ui, QWidget* padre)
    : VentanaDibujo(m, ui, padre, mensajes::resultados::ErrorImpresiónEsfuerzos) {
    setWindowTitle(QStringLiteral("Gráficos de esfuerzos"));
    resize(659, 506);
    Imprimir->resize(73, 25);
    BotónCerrar->resize(73, 25);
    EsfuerzosNormalesTotales = new QLabel(this);
    EsfuerzosNormalesEfectivos = new QLabel(this);
    EsfuerzosTangenciales = new QLabel(this);
    EsfuerzosNormalesTotales->resize(97, 17);
    EsfuerzosNormalesEfectivos->resize(105, 17);
    EsfuerzosTangenciales->resize(97, 17);
    setTabOrder(Imprimir, BotónCerrar);
    ColocarColumna();
}

std::optional<Escena> Form11::Construir() { return EscenaEsfuerzos(m_, m_.TipoDeGráfico, ui_); }

void Form11::MostrarExtras(const Escena& e) {
    if (e.leyenda) {
        QLabel* etiquetas[] = {EsfuerzosNormalesTotales, EsfuerzosNormalesEfectivos, EsfuerzosTangenciales};
        for (int i = 0; i < 3; ++i) {
            const EtiquetaLeyenda& l = (*e.leyenda)[i];
            etiquetas[i]->setText(QString::fromStdString(l.texto));
            etiquetas[i]->setStyleSheet(
                QStringLiteral("color: rgb(%1, %2, %3)").arg(l.color.r).arg(l.color.g).arg(l.color.b));
            etiquetas[i]->adjustSize();
        }
        ColocarColumna();
    }
    // The title is centred over the window, beside the buttons: the window is never so narrow
    // that the title reaches them.
    int ancho = 0;
    for (const TextoEscena& t : e.textos) {
        if (t.anclaje != Anclaje::SuperiorCentro) continue;
        QFont letra = font();
        letra.setPointSize(t.tamaño);
        ancho = std::max(ancho, QFontMetrics(letra).horizontalAdvance(QString::fromStdString(t.texto)));
    }
    setMinimumWidth(ancho > 0 ? ancho + 2 * (DesdeLaDerechaBotones + SeparaciónTítulo) : 0);
}

void Form11::resizeEvent(QResizeEvent* evento) {
    VentanaDibujo::resizeEvent(evento);
    ColocarColumna();
}

void Form11::ColocarColumna() {
    const int botones = width() - DesdeLaDerechaBotones;
    Imprimir->move(botones, 8);
    BotónCerrar->move(botones, 40);
    // The legend's labels in one column, each text whole inside the window.
    int leyenda = width() - DesdeLaDerechaLeyenda;
    for (const QLabel* l : {EsfuerzosNormalesTotales, EsfuerzosNormalesEfectivos, EsfuerzosTangenciales})
        if (!l->text().isEmpty()) leyenda = std::min(leyenda, width() - Margen - l->width());
    EsfuerzosNormalesTotales->move(leyenda, 72);
    EsfuerzosNormalesEfectivos->move(leyenda, 96);
    EsfuerzosTangenciales->move(leyenda, 120);
}

void Form11::BotónCerrar_Click() {
    VentanaDibujo::BotónCerrar_Click();
    for (QLabel* l : {EsfuerzosNormalesTotales, EsfuerzosNormalesEfectivos, EsfuerzosTangenciales}) l->clear();
}

}  // namespace pendix
