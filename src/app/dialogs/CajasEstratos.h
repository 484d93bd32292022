#pragma once
// What the soil and the rock strata windows share: the row of labelled boxes under the list,
// the core's rows in the list and the boxes' texts to and from the core.

#include <QString>
#include <QTreeWidget>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "project/Numeros.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pendix::estratos {

struct Caja {
    QLineEdit** caja;  // where the window keeps the box
    const char* etiqueta;
    const char* ayuda;
};

// A wrapping label that sits at the bottom left of its cell.
QLabel* EtiquetaDeCaja(const char* texto, QWidget* padre);

// One box under each label, left to right.
QGridLayout* RejillaDeCajas(QWidget* padre, std::initializer_list<Caja> cajas);

// The texts of the boxes, in order, as the core holds them.
std::string Texto(const QLineEdit* caja);
void PonerTexto(QLineEdit* caja, const std::string& texto);

// The core's rows (NúmeroFilas, Celda, Seleccionada) in the list, the stratum number first.
template <class Núcleo>
void MostrarFilas(QTreeWidget* lista, const Núcleo& n) {
    lista->clear();
    for (int i = 1; i <= n.NúmeroFilas(); ++i) {
        auto* fila = new QTreeWidgetItem(lista);
        fila->setText(0, QString::fromStdString(Str(i)));
        for (int c = 1; c <= Núcleo::Columnas; ++c) fila->setText(c, QString::fromStdString(n.Celda(i, c)));
        if (i == n.Seleccionada()) lista->setCurrentItem(fila);
    }
}

template <std::size_t N>
void LeerCajas(const std::array<QLineEdit*, N>& cajas, std::array<std::string, N>& textos) {
    for (std::size_t c = 0; c < N; ++c) textos[c] = Texto(cajas[c]);
}

template <std::size_t N>
void MostrarCajas(const std::array<QLineEdit*, N>& cajas, const std::array<std::string, N>& textos) {
    for (std::size_t c = 0; c < N; ++c) PonerTexto(cajas[c], textos[c]);
}

// The 1-based row of the list's current item, 0 when none.
int FilaActual(const QTreeWidget* lista);

}  // namespace pendix::estratos
