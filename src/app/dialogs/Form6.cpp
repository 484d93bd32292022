/*
 * Edits the failure surface as a list of joins, each with a start point, an end point and a join
 * type, all kept by the core in núcleo_. The widgets only carry texts to and from it. Boxes are
 * read into the core before an action and redrawn from it afterwards. MostrarLista rebuilds the
 * whole list each time and reselects the row the core remembers. Selected rows reach the core as
 * numbers counted from 1, and both closing paths wait for the core to answer true.
 */
#include "dialogs/Form6.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"

namespace pendix {

namespace {

// Shorthand for turning core strings into QString.
QString Q(const std::string& t) { return QString::fromStdString(t); }

QLabel* Etiqueta(const char* texto, QWidget* padre, bool ajustar = false) {
    auto* e = new QLabel(QString::fromUtf8(texto), padre);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(ajustar);
    return e;
}

}  // namespace

// m_, d_ and ui_ are references kept for the dialog's whole life.
Form6::Form6(Module1& m, EstadoDovelas& d, Interacción& ui, QWidget* padre)
    : QDialog(padre), m_(m), d_(d), ui_(ui) {
    setWindowTitle(QStringLiteral("Definición del tipo de superficie de falla"));

    GeometríaDeFalla = new QTreeWidget(this);
    GeometríaDeFalla->setColumnCount(3);
    GeometríaDeFalla->setHeaderLabels({QStringLiteral("Inicio"), QStringLiteral("Fin"), QStringLiteral("Gráfica")});
    GeometríaDeFalla->setRootIsDecorated(false);
    GeometríaDeFalla->setUniformRowHeights(true);
    // Extended selection lets Borrar remove several rows at once, and a click passes the whole
    // selection to the core too.
    GeometríaDeFalla->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every column in view: as wide as its heading and values, the last one taking what is left.
    GeometríaDeFalla->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    GeometríaDeFalla->header()->setStretchLastSection(true);
    GeometríaDeFalla->setMinimumWidth(260);
    GeometríaDeFalla->setToolTip(QStringLiteral(
        "Introduzca el No del pto en la caja de texto, de acuerdo al orden de las coordenadas dadas para la "
        "superficie de falla."));

    TextoPuntoI = new QLineEdit(this);
    TextoPuntoI->setToolTip(QStringLiteral(
        "De el pto inicio para el tipo de gráfica que desea seleccionar \"L segmentos rectos\"  \"C: arcos de "
        "círculos\"  \"P: polinomios\""));
    TextoPuntoF = new QLineEdit(this);
    TextoPuntoF->setToolTip(QStringLiteral(
        "De el pto final para el tipo de gráfica que desea seleccionar \"L segmentos rectos\"  \"C: arcos de "
        "círculos\"  \"P: polinomios\""));
    TextoTipoG = new QLineEdit(this);
    TextoTipoG->setToolTip(QStringLiteral(
        "Seleccione: \"L: para segmentos rectos entre dos ptos\" \"C: para arcos de círculos entre dos ptos "
        "consecutivos\" \"P: para polinomios entre más de dos puntos\""));
    for (QLineEdit* caja : {TextoPuntoI, TextoPuntoF, TextoTipoG}) caja->setFixedWidth(90);

    TextoTotalCoordenadasDeFalla = new QLabel(this);
    TextoTotalCoordenadasDeFalla->setTextFormat(Qt::PlainText);
    // Filled in Form_Activate with the point labels the core lists.
    PtoDeCoordenada = new QComboBox(this);

    Agregar = new QPushButton(QStringLiteral("Agregar"), this);
    Modificar = new QPushButton(QStringLiteral("Modificar"), this);
    Borrar = new QPushButton(QStringLiteral("Borrar"), this);
    Aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    Cancelar = new QPushButton(QStringLiteral("Salir"), this);
    AceptarConIntro(*this, *Aceptar);

    auto* cajas = new QGridLayout;
    cajas->addWidget(Etiqueta("Pto Inicial ", this), 0, 0);
    cajas->addWidget(TextoPuntoI, 0, 1);
    cajas->addWidget(Etiqueta("Pto Final", this), 1, 0);
    cajas->addWidget(TextoPuntoF, 1, 1);
    cajas->addWidget(Etiqueta("Tipo de unión", this), 2, 0);
    cajas->addWidget(TextoTipoG, 2, 1);

    auto* total = new QHBoxLayout;
    total->addWidget(Etiqueta("No de coordenadas de la superficie de falla:", this));
    total->addWidget(TextoTotalCoordenadasDeFalla);
    total->addStretch(1);

    auto* edición = new QVBoxLayout;
    edición->addLayout(cajas);
    edición->addSpacing(8);
    edición->addLayout(total);
    edición->addWidget(Etiqueta("Ptos que identifican las coordenadas de la superficie de falla", this, true));
    edición->addWidget(PtoDeCoordenada);
    edición->addSpacing(8);
    edición->addWidget(Etiqueta("Nota:", this));
    edición->addWidget(Etiqueta("Si la superficie potencial de falla (SPF) es un arco de círculo ud solamente debe "
                                "tener el punto inicial y el punto final donde la SPF intersecta a la superfice del "
                                "talud.",
                                this, true));
    edición->addStretch(1);

    auto* columnas = new QHBoxLayout;
    columnas->addWidget(GeometríaDeFalla, 1);
    auto* derecha = new QWidget(this);
    derecha->setLayout(edición);
    derecha->setFixedWidth(320);
    columnas->addWidget(derecha);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {Agregar, Modificar, Borrar}) botones->addWidget(b);
    botones->addStretch(1);
    botones->addWidget(Aceptar);
    botones->addWidget(Cancelar);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(columnas, 1);
    todo->addLayout(botones);
    resize(640, 380);

    connect(GeometríaDeFalla, &QTreeWidget::itemClicked, this, [this] { GeometríaDeFalla_Click(); });
    // Enter in the boxes changes the row the user clicked, or adds a new one when none is.
    IntroAplicaLaFila(*this, {TextoPuntoI, TextoPuntoF, TextoTipoG}, [this] {
        if (núcleo_.ClicEnFila()) Modificar_Click();
        else Agregar_Click();
    });
    connect(Agregar, &QPushButton::clicked, this, [this] { Agregar_Click(); });
    connect(Modificar, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(Borrar, &QPushButton::clicked, this, [this] { Borrar_Click(); });
    connect(Aceptar, &QPushButton::clicked, this, [this] { Aceptar_Click(); });
    connect(Cancelar, &QPushButton::clicked, this, [this] { Cancelar_Click(); });
}

void Form6::Mostrar() {
    Form_Activate();
    exec();
}

void Form6::Form_Activate() {
    núcleo_.Form_Activate(m_);
    MostrarLista();
    MostrarCajas();
    TextoTotalCoordenadasDeFalla->setText(Q(núcleo_.TextoTotalCoordenadasDeFalla()));
    // Cleared before refilling, so repeated showings do not pile up entries.
    PtoDeCoordenada->clear();
    for (const std::string& p : núcleo_.PtoDeCoordenada()) PtoDeCoordenada->addItem(Q(p));
}

void Form6::GeometríaDeFalla_Click() {
    // While MostrarLista is rebuilding the list, clicks are ignored, so the core never acts on a
    // half-built list.
    if (mostrando_) return;
    // The boxes are read first, so the core has the typed texts when it handles the new selection;
    // the boxes then show what it left.
    LeerCajas();
    núcleo_.GeometríaDeFalla_Click(FilasSeleccionadas());
    MostrarCajas();
}

void Form6::Agregar_Click() {
    LeerCajas();
    // The list is redrawn only when the core reports success; on refusal the boxes keep what was
    // typed.
    if (núcleo_.Agregar_Click(ui_)) MostrarLista();
}

void Form6::Modificar_Click() {
    LeerCajas();
    if (núcleo_.Modificar_Click(ui_)) MostrarLista();
}

void Form6::Borrar_Click() {
    // The boxes are not read, because deletion uses only the selected rows; the list is always
    // redrawn.
    núcleo_.Borrar_Click(FilasSeleccionadas());
    MostrarLista();
}

void Form6::Aceptar_Click() {
    // d_ goes to the core along with m_, and a false answer keeps the dialog open.
    if (núcleo_.Aceptar_Click(m_, d_, ui_)) QDialog::accept();
}

void Form6::Cancelar_Click() {
    if (núcleo_.Cancelar_Click(ui_)) QDialog::reject();
}

void Form6::reject() { Cancelar_Click(); }

// Agregar, Modificar and row clicks call this first, so the core sees the boxes as they are now.
void Form6::LeerCajas() {
    núcleo_.TextoPuntoI = TextoPuntoI->text().toStdString();
    núcleo_.TextoPuntoF = TextoPuntoF->text().toStdString();
    núcleo_.TextoTipoG = TextoTipoG->text().toStdString();
}

void Form6::MostrarCajas() {
    TextoPuntoI->setText(Q(núcleo_.TextoPuntoI));
    TextoPuntoF->setText(Q(núcleo_.TextoPuntoF));
    TextoTipoG->setText(Q(núcleo_.TextoTipoG));
}

void Form6::MostrarLista() {
    // mostrando_ stays true for the whole rebuild, and GeometríaDeFalla_Click checks it.
    mostrando_ = true;
    GeometríaDeFalla->clear();
    QList<QTreeWidgetItem*> filas;
    // Each row from the core has three cells, in column order Inicio, Fin, Gráfica.
    for (const auto& celdas : núcleo_.Lista())
        filas << new QTreeWidgetItem(QStringList{Q(celdas[0]), Q(celdas[1]), Q(celdas[2])});
    // All rows are added in one call before any selection is set.
    GeometríaDeFalla->addTopLevelItems(filas);
    // The row remembered for Modificar stays selected where it is now.
    if (núcleo_.ClicEnFila() && núcleo_.FilaSeleccionada() >= 1 && núcleo_.FilaSeleccionada() <= filas.size())
        filas[núcleo_.FilaSeleccionada() - 1]->setSelected(true);
    mostrando_ = false;
}

// Rows are counted from 1, top to bottom: with the first and third rows selected the result is {1,
// 3}, and with none it is empty.
std::vector<int> Form6::FilasSeleccionadas() const {
    std::vector<int> filas;
    for (int i = 0; i < GeometríaDeFalla->topLevelItemCount(); ++i)
        if (GeometríaDeFalla->topLevelItem(i)->isSelected()) filas.push_back(i + 1);
    return filas;
}

}  // namespace pendix
