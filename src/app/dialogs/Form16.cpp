/*
 * Laboratory fit dialog: a strata list, the table of stress pairs for the stratum in front, and
 * two boxes for a pair. All state lives in the AjusteLaboratorio core. Each handler reads the
 * boxes into the core, calls it, then redisplays everything through the private Mostrar(). The
 * public Mostrar activates the core from the candidate, runs the modal loop and returns
 * resultado_, which is set only by an accepted Aceptar. ignorarClicEstratos_ keeps the code's own
 * changes to the strata list from acting as user clicks.
 */
#include "dialogs/Form16.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"
#include "project/Numeros.h"

namespace pendix {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Form16::Form16(Interacción& ui, QWidget* padre) : QDialog(padre), ui_(ui) {
    setWindowTitle(QStringLiteral("Form16"));
    auto* marco = new QGroupBox(QStringLiteral("Esfuerzos principales obtenidos en muestras de roca en el Laboratorio"), this);

    ListaDeEstratos = new QListWidget(marco);
    ListaDeEstratos->setToolTip(QStringLiteral("Seleccione el estrato que desea  dar los resultados de los ensayos. "));
    ListaDeEstratos->setFixedWidth(80);
    auto* estratos = new QVBoxLayout;
    estratos->addWidget(new QLabel(QStringLiteral("Estrato"), marco));
    estratos->addWidget(ListaDeEstratos);

    EsfuerzosPrincipalesLab = new QTreeWidget(marco);
    EsfuerzosPrincipalesLab->setRootIsDecorated(false);
    EsfuerzosPrincipalesLab->setColumnCount(2);
    EsfuerzosPrincipalesLab->setHeaderLabels({QStringLiteral("Sigma1"), QStringLiteral("Sigma3")});
    EsfuerzosPrincipalesLab->setSelectionMode(QAbstractItemView::SingleSelection);

    TextoSigma1 = new QLineEdit(marco);
    TextoSigma3 = new QLineEdit(marco);
    auto* cajas = new QGridLayout;
    cajas->addWidget(new QLabel(QStringLiteral("Esfuerzos principales  "), marco), 0, 0, 1, 2);
    cajas->addWidget(new QLabel(QStringLiteral("   Sigma1              sigma3"), marco), 1, 0, 1, 2);
    cajas->addWidget(TextoSigma1, 2, 0);
    cajas->addWidget(TextoSigma3, 2, 1);
    cajas->addWidget(new QLabel(QStringLiteral("(ton/m2)"), marco), 3, 0, 1, 2);

    BotónAgregar = new QPushButton(QStringLiteral("Agregar"), marco);
    BotónModificar = new QPushButton(QStringLiteral("Modificar"), marco);
    BotónBorrar = new QPushButton(QStringLiteral("Borrar"), marco);
    auto* edición = new QHBoxLayout;
    edición->addWidget(BotónAgregar);
    edición->addWidget(BotónModificar);
    edición->addWidget(BotónBorrar);

    auto* pares = new QVBoxLayout;
    pares->addWidget(EsfuerzosPrincipalesLab);
    pares->addLayout(cajas);
    pares->addLayout(edición);
    auto* dentro = new QHBoxLayout(marco);
    dentro->addLayout(estratos);
    dentro->addLayout(pares, 1);

    BotónAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotónCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    AceptarConIntro(*this, *BotónAceptar);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BotónAceptar);
    botones->addWidget(BotónCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addLayout(botones);

    // currentRowChanged also fires on clear, addItem and setCurrentRow made by the code, which is
    // why ListaDeEstratos_Click checks ignorarClicEstratos_.
    connect(ListaDeEstratos, &QListWidget::currentRowChanged, this, [this] { ListaDeEstratos_Click(); });
    connect(EsfuerzosPrincipalesLab, &QTreeWidget::itemClicked, this, [this] { EsfuerzosPrincipalesLab_Click(); });
    // Enter in the boxes changes the pair the user clicked, or adds a new one when none is.
    IntroAplicaLaFila(*this, {TextoSigma1, TextoSigma3}, [this] {
        // A ParSeleccionado above 0 means a pair was clicked; 0 means none is selected, so Enter
        // adds a pair.
        if (núcleo_.ParSeleccionado() > 0) BotónModificar_Click();
        else BotónAgregar_Click();
    });
    connect(BotónAgregar, &QPushButton::clicked, this, [this] { BotónAgregar_Click(); });
    connect(BotónModificar, &QPushButton::clicked, this, [this] { BotónModificar_Click(); });
    connect(BotónBorrar, &QPushButton::clicked, this, [this] { BotónBorrar_Click(); });
    connect(BotónAceptar, &QPushButton::clicked, this, [this] { BotónAceptar_Click(); });
    connect(BotónCancelar, &QPushButton::clicked, this, [this] { BotónCancelar_Click(); });
}

std::optional<Module1> Form16::Mostrar(const Module1& candidato) {
    Form_Activate(candidato);
    exec();
    return resultado_;
}

void Form16::Form_Activate(const Module1& candidato) {
    // A result from an earlier showing must not be returned if this showing is cancelled.
    resultado_.reset();
    núcleo_.Activar(candidato, ui_);
    // Clearing and refilling the list emits currentRowChanged; the flag stops those signals from
    // reaching SeleccionarEstrato.
    ignorarClicEstratos_ = true;
    ListaDeEstratos->clear();
    for (int i = 1; i <= núcleo_.NúmeroEstratos(); ++i) ListaDeEstratos->addItem(Q(Str(i)));
    // With no strata the list is hidden, and the row is never set in the private Mostrar.
    ListaDeEstratos->setVisible(núcleo_.NúmeroEstratos() > 0);
    ignorarClicEstratos_ = false;
    Mostrar();
}

void Form16::Mostrar() {
    ignorarClicEstratos_ = true;
    // EstratoAlFrente is 1-based and rows are 0-based: stratum 3 is row 2. The flag again stops
    // this change from counting as a click.
    if (núcleo_.NúmeroEstratos() > 0) ListaDeEstratos->setCurrentRow(núcleo_.EstratoAlFrente() - 1);
    ignorarClicEstratos_ = false;
    // The pair table is rebuilt from the core on every call, so any highlighted pair is lost.
    EsfuerzosPrincipalesLab->clear();
    for (int j = 1; j <= núcleo_.NúmeroPares(); ++j) {
        auto* fila = new QTreeWidgetItem(EsfuerzosPrincipalesLab);
        fila->setText(0, Q(Formato(núcleo_.Sigma1(j))));
        fila->setText(1, Q(Formato(núcleo_.Sigma3(j))));
    }
    TextoSigma1->setText(Q(núcleo_.TextoSigma1));
    TextoSigma3->setText(Q(núcleo_.TextoSigma3));
}

void Form16::LeerCajas() {
    núcleo_.TextoSigma1 = TextoSigma1->text().toStdString();
    núcleo_.TextoSigma3 = TextoSigma3->text().toStdString();
}

void Form16::ListaDeEstratos_Click() {
    if (ignorarClicEstratos_) return;
    LeerCajas();
    // currentRow is 0-based, so row 0 selects stratum 1. The typed texts are read first, before
    // the stratum changes.
    núcleo_.SeleccionarEstrato(ListaDeEstratos->currentRow() + 1);
    Mostrar();
}

void Form16::EsfuerzosPrincipalesLab_Click() {
    // A null current item gives index -1, so j is 0 and nothing happens.
    const int j = EsfuerzosPrincipalesLab->indexOfTopLevelItem(EsfuerzosPrincipalesLab->currentItem()) + 1;
    if (j < 1) return;
    núcleo_.SeleccionarPar(j);
    // Only the boxes are refreshed: the private Mostrar would rebuild the table and drop the
    // clicked row.
    TextoSigma1->setText(Q(núcleo_.TextoSigma1));
    TextoSigma3->setText(Q(núcleo_.TextoSigma3));
}

void Form16::BotónAgregar_Click() {
    LeerCajas();
    núcleo_.Agregar(ui_);
    Mostrar();
}

void Form16::BotónModificar_Click() {
    LeerCajas();
    núcleo_.Modificar(ui_);
    Mostrar();
}

void Form16::BotónBorrar_Click() {
    LeerCajas();
    // The table allows a single selection, so back() is the one selected pair, if any.
    const QList<QTreeWidgetItem*> elegidas = EsfuerzosPrincipalesLab->selectedItems();
    if (elegidas.isEmpty()) return;
    // The 1-based pair number is passed, the same numbering SeleccionarPar uses.
    núcleo_.Borrar(EsfuerzosPrincipalesLab->indexOfTopLevelItem(elegidas.back()) + 1);
    Mostrar();
}

void Form16::BotónAceptar_Click() {
    LeerCajas();
    // An empty optional means the core refused, and the dialog stays open with resultado_ empty.
    resultado_ = núcleo_.Aceptar(ui_);
    if (resultado_) accept();
}

void Form16::BotónCancelar_Click() {
    // When the core's Cancelar refuses, the dialog stays open and keeps its state.
    if (!núcleo_.Cancelar(ui_)) return;
    resultado_.reset();
    QDialog::reject();
}

void Form16::reject() { BotónCancelar_Click(); }

}  // namespace pendix
