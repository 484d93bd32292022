/*
 * Runs the modal stress-check dialog. All of its state lives in the ChequeoEsfuerzos held in
 * núcleo_: the rows, the 1-based selected row and the texts. The dialog copies those texts to its
 * widgets and copies the sigma box back before each edit. Mostrar shows the dialog, fills and
 * checks it through Form_Activate, then blocks in exec until Aceptar accepts or Salir rejects, and
 * returns the core's answer. Cargar rebuilds the core so the same dialog can serve another failed
 * check.
 */
#include "variational/Mensajes.h"
#include "variational/Form13.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"
#include "dialogs/BotonesEdicion.h"

namespace pendix {

// The core is built in place from r and ui. It is held in an optional so that Cargar can emplace a
// fresh one.
Form13::Form13(const ResumenChequeo& r, Interacción& ui, QWidget* padre) : QDialog(padre), ui_(ui), núcleo_(std::in_place, r, ui) {
    setModal(true);
    setWindowTitle(QString::fromUtf8(mensajes::variacional::TítuloChequeoSuelo));

    auto* marco = new QGroupBox(QStringLiteral("Valores de los sigma"), this);
    ListaValoresDeSigma3 = new QTreeWidget(marco);
    ListaValoresDeSigma3->setRootIsDecorated(false);
    ListaValoresDeSigma3->setColumnCount(4);
    ListaValoresDeSigma3->setHeaderLabels(
        {QStringLiteral("Dovela"), QStringLiteral("Sig_ant"), QStringLiteral("Sig_act"), QStringLiteral("Sig_mín")});
    ListaValoresDeSigma3->header()->setStretchLastSection(false);
    auto* columnaMarco = new QVBoxLayout(marco);
    columnaMarco->addWidget(ListaValoresDeSigma3);

    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Valor de sigma actual (ton/m3):"), this), 0, 0);
    TextoSigma3Actual = new QLineEdit(this);
    datos->addWidget(TextoSigma3Actual, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Número de dovela donde no chequea la resistencia al corte:"), this), 1, 0);
    TextoDelNúmeroDeDovela = new QLabel(this);
    datos->addWidget(TextoDelNúmeroDeDovela, 1, 1);

    auto* leyenda = new QVBoxLayout;
    leyenda->addWidget(new QLabel(QStringLiteral("Sig_ant: Esfuerzo del paso iterativo anterior "), this));
    leyenda->addWidget(new QLabel(QStringLiteral("Sig_act: Esfuerzo del paso iterativo actual"), this));
    leyenda->addWidget(
        new QLabel(QStringLiteral("Sig_mín: Esfuerzo mínimo. El Sig_ant y Sig_act deben ser mayores a él."), this));

    // BotonesEdición sets the Modificar, BotónAceptar and BotónSalir pointers, so the connects
    // below must come after this call.
    auto* botones = BotonesEdición(this, Modificar, BotónAceptar, BotónSalir, "Salir");

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(marco);
    columna->addLayout(datos);
    columna->addLayout(leyenda);
    columna->addLayout(botones);

    connect(ListaValoresDeSigma3, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* fila, int) { ListaValoresDeSigma3_ItemClick(fila); });
    // Pressing Enter in the sigma box applies it just as Modificar does.
    IntroAplicaLaFila(*this, {TextoSigma3Actual}, [this] { Modificar_Click(); });
    connect(Modificar, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(BotónAceptar, &QPushButton::clicked, this, [this] { BotónAceptar_Click(); });
    connect(BotónSalir, &QPushButton::clicked, this, [this] { BotónSalir_Click(); });
}

void Form13::Cargar(const ResumenChequeo& r) { núcleo_.emplace(r, ui_); }

// Form_Activate runs between show and exec, so the message of the check appears over a visible
// dialog. Respuesta is read after exec returns, by either button.
std::optional<std::vector<double>> Form13::Mostrar() {
    show();
    Form_Activate();
    exec();
    return núcleo_->Respuesta();
}

void Form13::Form_Activate() {
    // The message of the check is about the rows: they are on screen before it.
    núcleo_->Llenar();
    setWindowTitle(QString::fromStdString(núcleo_->Título));
    MostrarFilas();
    MostrarTextos();
    // Comprobar may change the texts, so they are shown both before and after it.
    núcleo_->Comprobar();
    MostrarTextos();
}

void Form13::MostrarFilas() {
    ListaValoresDeSigma3->clear();
    for (const FilaSigma& f : núcleo_->Filas) {
        auto* fila = new QTreeWidgetItem(ListaValoresDeSigma3);
        fila->setText(0, QString::fromStdString(f.Dovela));
        fila->setText(1, QString::fromStdString(f.SigAnt));
        fila->setText(2, QString::fromStdString(f.SigAct));
        fila->setText(3, QString::fromStdString(f.SigMín));
        for (int c = 1; c < 4; ++c) fila->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // FilaSeleccionada is 1-based, and 0 means no row is selected. A value of 3 selects
    // topLevelItem(2).
    if (núcleo_->FilaSeleccionada > 0)
        ListaValoresDeSigma3->setCurrentItem(ListaValoresDeSigma3->topLevelItem(núcleo_->FilaSeleccionada - 1));
}

void Form13::MostrarTextos() {
    TextoSigma3Actual->setText(QString::fromStdString(núcleo_->TextoSigma3Actual));
    TextoDelNúmeroDeDovela->setText(QString::fromStdString(núcleo_->TextoDelNúmeroDeDovela));
}

void Form13::ListaValoresDeSigma3_ItemClick(QTreeWidgetItem* fila) {
    if (fila == nullptr) return;
    // Converts Qt's 0-based index to the core's 1-based numbering.
    núcleo_->SeleccionarFila(ListaValoresDeSigma3->indexOfTopLevelItem(fila) + 1);
    MostrarTextos();
}

void Form13::Modificar_Click() {
    // The typed text must reach the core before Modificar reads it. Only column 2 of the selected
    // row is redrawn: for FilaSeleccionada 2, that is item 1 with Filas[1].SigAct.
    núcleo_->TextoSigma3Actual = TextoSigma3Actual->text().toStdString();
    núcleo_->Modificar();
    const int i = núcleo_->FilaSeleccionada;
    if (i > 0)
        ListaValoresDeSigma3->topLevelItem(i - 1)->setText(
            2, QString::fromStdString(núcleo_->Filas[static_cast<std::size_t>(i - 1)].SigAct));
}

void Form13::BotónAceptar_Click() {
    // The slice text is updated whether or not the check passes, so a refusal shows which slice
    // failed.
    const bool ocultar = núcleo_->Aceptar();
    TextoDelNúmeroDeDovela->setText(QString::fromStdString(núcleo_->TextoDelNúmeroDeDovela));
    if (ocultar) accept();
}

void Form13::BotónSalir_Click() {
    // The base QDialog::reject is called directly, since the override would call back into this
    // method.
    if (núcleo_->Salir()) QDialog::reject();
}

// Escape and the close box go through Salir, so the core decides whether the dialog may close.
void Form13::reject() { BotónSalir_Click(); }

}  // namespace pendix
