/*
 * Lists the pore pressure of each element or slice kept in núcleo_ and edits the selected row
 * through one box. Rows are selected in the core by their position counted from 1. Modificar
 * copies the box back, lets the core apply it and redraws only that row's pressure cell. Cancelar,
 * Escape and the close box close the dialog only when the core's Cancelar agrees.
 */
#include "dialogs/Form19.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"
#include "dialogs/BotonesEdicion.h"
#include "dialogs/Mensajes.h"

namespace pendix {

Form19::Form19(Module1& m, Interacción& ui, QWidget* padre) : QDialog(padre), núcleo_(m, ui) {
    setModal(true);
    setWindowTitle(QString::fromUtf8(mensajes::diálogos::TítuloPresionesUsuario));

    ListaDePresiónDePoros = new QTreeWidget(this);
    ListaDePresiónDePoros->setRootIsDecorated(false);
    ListaDePresiónDePoros->setColumnCount(2);
    ListaDePresiónDePoros->setHeaderLabels({QStringLiteral("E / D"), QStringLiteral("u(ton/m2)")});
    ListaDePresiónDePoros->setMinimumSize(260, 260);
    TextoPresiónDePoros = new QLineEdit(this);

    // The three button members are handed over here to be filled, so they are set before the
    // connections below use them.
    auto* botones = BotonesEdición(this, Modificar, BotónAceptar, BotónCancelar);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(ListaDePresiónDePoros);
    auto* etiqueta =
        new QLabel(QStringLiteral("Presión de poros en el elemento (E) o dovela (D) seleccionado"), this);
    etiqueta->setWordWrap(true);
    columna->addWidget(etiqueta);
    columna->addWidget(TextoPresiónDePoros);
    columna->addLayout(botones);

    resize(440, 480);  // wide enough for the caption

    connect(ListaDePresiónDePoros, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* fila, int) { ListaDePresiónDePoros_ItemClick(fila); });
    // Enter in the pressure box applies it just as the Modificar button does.
    IntroAplicaLaFila(*this, {TextoPresiónDePoros}, [this] { Modificar_Click(); });
    connect(Modificar, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(BotónAceptar, &QPushButton::clicked, this, [this] { BotónAceptar_Click(); });
    connect(BotónCancelar, &QPushButton::clicked, this, [this] { BotónCancelar_Click(); });
}

void Form19::Mostrar() {
    show();
    // Runs after show() and before exec(), so the table is rebuilt from the core at each showing.
    Form_Activate();
    exec();
}

void Form19::Form_Activate() {
    núcleo_.Activar();
    ListaDePresiónDePoros->clear();
    for (const FilaPresión& f : núcleo_.Filas) {
        auto* fila = new QTreeWidgetItem(ListaDePresiónDePoros);
        fila->setText(0, QString::fromStdString(f.Dovela));
        fila->setText(1, QString::fromStdString(f.Presión));
        fila->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    TextoPresiónDePoros->setText(QString::fromStdString(núcleo_.TextoPresiónDePoros));
}

void Form19::ListaDePresiónDePoros_ItemClick(QTreeWidgetItem* fila) {
    if (fila == nullptr) return;
    // The core counts rows from 1: the first table row, at index 0, is selected as row 1.
    núcleo_.SeleccionarFila(ListaDePresiónDePoros->indexOfTopLevelItem(fila) + 1);
    TextoPresiónDePoros->setText(QString::fromStdString(núcleo_.TextoPresiónDePoros));
}

void Form19::Modificar_Click() {
    núcleo_.TextoPresiónDePoros = TextoPresiónDePoros->text().toStdString();
    núcleo_.Modificar();
    const int i = núcleo_.FilaSeleccionada;
    // Zero means no row is selected, so nothing is redrawn; otherwise core row i is table item i -
    // 1.
    if (i > 0)
        ListaDePresiónDePoros->topLevelItem(i - 1)->setText(
            1, QString::fromStdString(núcleo_.Filas[static_cast<std::size_t>(i - 1)].Presión));
}

void Form19::BotónAceptar_Click() {
    // The dialog is accepted after the core's Aceptar in every case.
    núcleo_.Aceptar();
    accept();
}

void Form19::BotónCancelar_Click() {
    // QDialog::reject is called directly so the reject override below is not entered again.
    if (núcleo_.Cancelar()) QDialog::reject();
}

void Form19::reject() { BotónCancelar_Click(); }

}  // namespace pendix
