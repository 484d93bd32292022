#include "results/Form11.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "results/Graficos.h"
#include "results/Mensajes.h"

namespace pendix {

Form11::Form11(Module1& m, Interacción* ui, QWidget* padre)
    : VentanaDibujo(m, ui, padre, mensajes::resultados::ErrorImpresiónEsfuerzos) {
    setWindowTitle(QStringLiteral("Gráficos de esfuerzos"));
    resize(659, 506);
    Imprimir->setGeometry(576, 8, 73, 25);
    BotónCerrar->setGeometry(576, 40, 73, 25);
    EsfuerzosNormalesTotales = new QLabel(this);
    EsfuerzosNormalesEfectivos = new QLabel(this);
    EsfuerzosTangenciales = new QLabel(this);
    EsfuerzosNormalesTotales->setGeometry(560, 72, 97, 17);
    EsfuerzosNormalesEfectivos->setGeometry(560, 96, 105, 17);
    EsfuerzosTangenciales->setGeometry(560, 120, 97, 17);
    setTabOrder(Imprimir, BotónCerrar);
}

std::optional<Escena> Form11::Construir() { return EscenaEsfuerzos(m_, m_.TipoDeGráfico, ui_); }

void Form11::MostrarExtras(const Escena& e) {
    if (!e.leyenda) return;
    QLabel* etiquetas[] = {EsfuerzosNormalesTotales, EsfuerzosNormalesEfectivos, EsfuerzosTangenciales};
    for (int i = 0; i < 3; ++i) {
        const EtiquetaLeyenda& l = (*e.leyenda)[i];
        etiquetas[i]->setText(QString::fromStdString(l.texto));
        etiquetas[i]->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3)").arg(l.color.r).arg(l.color.g).arg(l.color.b));
        etiquetas[i]->adjustSize();
    }
    // The legend is as wide as its longest text: the window widens to show it whole, on screen
    // and on paper, which prints the window.
    int derecha = 0;
    for (const QLabel* l : etiquetas) derecha = std::max(derecha, l->geometry().right() + 1);
    const int margen = 8;
    if (derecha + margen > width()) resize(derecha + margen, height());
}

void Form11::BotónCerrar_Click() {
    VentanaDibujo::BotónCerrar_Click();
    for (QLabel* l : {EsfuerzosNormalesTotales, EsfuerzosNormalesEfectivos, EsfuerzosTangenciales}) l->clear();
}

}  // namespace pendix
