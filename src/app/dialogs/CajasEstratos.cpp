/*
 * Helpers shared by the strata windows: a grid of labelled boxes, text transfer between boxes and
 * std::string, and the 1-based row of a list's current item.
 */
#include "dialogs/CajasEstratos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pendix::estratos {

QLabel* EtiquetaDeCaja(const char* texto, QWidget* padre) {
    auto* e = new QLabel(QString::fromUtf8(texto), padre);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    return e;
}

QGridLayout* RejillaDeCajas(QWidget* padre, std::initializer_list<Caja> cajas) {
    auto* rejilla = new QGridLayout;
    int columna = 0;
    for (const Caja& c : cajas) {
        auto* caja = new QLineEdit(padre);
        caja->setToolTip(QString::fromUtf8(c.ayuda));
        *c.caja = caja;
        rejilla->addWidget(EtiquetaDeCaja(c.etiqueta, padre), 0, columna);
        rejilla->addWidget(caja, 1, columna);
        ++columna;
    }
    return rejilla;
}

// toStdString yields UTF-8, which PonerTexto reads back with fromStdString.
std::string Texto(const QLineEdit* caja) { return caja->text().toStdString(); }

void PonerTexto(QLineEdit* caja, const std::string& texto) {
    caja->setText(QString::fromStdString(texto));
    // A value longer than the box (an m or s at full precision) shows its leading digits.
    caja->setCursorPosition(0);
}

// indexOfTopLevelItem gives -1 for a null current item, so no item yields 0 and the first row
// yields 1.
int FilaActual(const QTreeWidget* lista) { return lista->indexOfTopLevelItem(lista->currentItem()) + 1; }

}  // namespace pendix::estratos
