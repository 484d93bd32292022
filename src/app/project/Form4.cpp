/*
 * Implements the modal dialog that asks where to insert a new stratum. Elegir fills the list for
 * the given count, runs exec, and returns posición_. Only Aceptar_Click sets posición_, so every
 * other way out returns no position.
 */
#include "project/Form4.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"
#include "project/Estratos.h"

namespace pendix {

Form4::Form4(QWidget* padre) : QDialog(padre) {
    setWindowTitle(QStringLiteral("Insertar un nuevo estrato"));
    Etiqueta = new QLabel(QStringLiteral("Insertar un nuevo estrato:"), this);
    ListaEntre = new QListWidget(this);
    ListaEntre->setToolTip(QStringLiteral("Seleccione donde desea insertar el estrato."));
    Aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    AceptarConIntro(*this, *Aceptar);
    connect(Aceptar, &QPushButton::clicked, this, [this] { Aceptar_Click(); });
    connect(Cancelar, &QPushButton::clicked, this, [this] { Cancelar_Click(); });
    // A double click on a row accepts that row, as Aceptar does.
    connect(ListaEntre, &QListWidget::itemDoubleClicked, this, [this] { Aceptar_Click(); });

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Aceptar);
    botones->addWidget(Cancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(Etiqueta);
    columna->addWidget(ListaEntre);
    columna->addLayout(botones);
    resize(300, 260);
}

std::optional<int> Form4::Elegir(int númeroEstratos) {
    Form_Activate(númeroEstratos);
    exec();
    // exec's own result is not used: posición_ alone carries the answer.
    return posición_;
}

void Form4::Form_Activate(int númeroEstratos) {
    // Every way out but Aceptar (Cancelar, the close box, Esc) leaves no position.
    posición_.reset();
    ListaEntre->clear();
    for (const std::string& e : ElementosListaEntre(static_cast<Entero>(númeroEstratos)))
        ListaEntre->addItem(QString::fromStdString(e));
    // The first row is made current, so Aceptar or Enter works without a click.
    ListaEntre->setCurrentRow(0);
}

void Form4::Aceptar_Click() {
    const int fila = ListaEntre->currentRow();
    // With no current row, such as on an empty list, Aceptar leaves the dialog open.
    if (fila < 0) return;
    // The 0-based row is stored, in the order ElementosListaEntre gave the entries.
    posición_ = fila;
    accept();
}

void Form4::Cancelar_Click() {
    posición_.reset();
    reject();
}

}  // namespace pendix
