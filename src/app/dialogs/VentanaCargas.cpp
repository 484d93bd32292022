/*
 * Builds the load-editing window that Form7 and Form8 share, from a table of texts and an
 * EditorCargas core that the window owns. Before each action the window copies the boxes' texts
 * into the core's Textos, lets the core act, then redraws the list and the boxes from the core.
 * Rows pass between the two as 1-based positions. Form_Activate must run before exec so that the
 * core loads the project first. Form7 and Form8 differ only in their core and texts, and they
 * expose the shared widgets under their own names.
 */
#include "dialogs/VentanaCargas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

#include "dialogs/BotonAceptar.h"
#include "dialogs/NotasDesplazables.h"
#include "results/Mensajes.h"

namespace pendix {

namespace {

// Converts a core string to a QString, read as UTF-8.
QString Q(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

// The core is owned from here on. Cajas gets one box per label, in label order, and LeerCajas and
// MostrarCajas index the core's Textos by that same position. The core must therefore hold at
// least as many texts as there are labels.
VentanaCargas::VentanaCargas(std::unique_ptr<EditorCargas> núcleo, const TextosVentanaCargas& textos, Module1& m,
                             EstadoDovelas& d, Interacción& ui, QWidget* padre)
    : QDialog(padre), núcleo_(std::move(núcleo)), m_(m), d_(d), ui_(ui) {
    setWindowTitle(QString::fromUtf8(textos.título));

    Lista = new QTreeWidget(this);
    QStringList encabezados;
    for (const char* c : textos.columnas) encabezados << QString::fromUtf8(c);
    // The column count comes from the number of headings, not from the number of boxes.
    Lista->setColumnCount(encabezados.size());
    Lista->setHeaderLabels(encabezados);
    Lista->setRootIsDecorated(false);
    Lista->setUniformRowHeights(true);
    // The user can select several rows; Borrar and Lista_Click pass all of them to the core.
    Lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every column as wide as its heading and values, the last one taking what is left; the
    // headings stand over their numbers, right-aligned like them.
    Lista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Lista->header()->setStretchLastSection(true);
    Lista->header()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Each box under its label, in the order of the list's columns.
    auto* cajas = new QGridLayout;
    // Label c goes in row 0 and box c in row 1 of grid column c. The tooltip is taken from ayudas
    // at the same index, so ayudas must be at least as long as etiquetas.
    for (std::size_t c = 0; c < textos.etiquetas.size(); ++c) {
        auto* etiqueta = new QLabel(QString::fromUtf8(textos.etiquetas[c]), this);
        // Plain text keeps a label from being read as rich text.
        etiqueta->setTextFormat(Qt::PlainText);
        auto* caja = new QLineEdit(this);
        caja->setToolTip(QString::fromUtf8(textos.ayudas[c]));
        caja->setMinimumWidth(80);
        cajas->addWidget(etiqueta, 0, static_cast<int>(c));
        cajas->addWidget(caja, 1, static_cast<int>(c));
        Cajas.push_back(caja);
    }

    Agregar = new QPushButton(QStringLiteral("Agregar"), this);
    Modificar = new QPushButton(QStringLiteral("Modificar"), this);
    Borrar = new QPushButton(QStringLiteral("Borrar"), this);
    Aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    Cancelar = new QPushButton(QString::fromUtf8(textos.cancelar), this);
    BotónLeer = new QPushButton(QStringLiteral(" Favor leer"), this);
    AceptarConIntro(*this, *Aceptar);

    auto* notas = new QVBoxLayout;
    for (const char* n : textos.notas) {
        auto* nota = new QLabel(QString::fromUtf8(n), this);
        nota->setTextFormat(Qt::PlainText);
        nota->setWordWrap(true);
        notas->addWidget(nota);
    }
    // The stretch keeps the notes at the top of the scrolling area.
    notas->addStretch(1);
    // The point loads' notes are long: they scroll rather than squeeze each other.
    auto* textoNotas = new QWidget;
    textoNotas->setLayout(notas);
    auto* columna = new QVBoxLayout;
    columna->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the notes area the column's spare height, with the button kept below it.
    columna->addWidget(NotasDesplazables(textoNotas, this), 1);
    columna->addWidget(BotónLeer, 0, Qt::AlignLeft);
    auto* columnaNotas = new QWidget(this);
    columnaNotas->setLayout(columna);
    // The fixed width stops the notes from widening the window; the boxes and the list take what
    // is left, through the stretch on izquierda.
    columnaNotas->setFixedWidth(380);

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(cajas);
    izquierda->addWidget(Lista, 1);
    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda, 1);
    columnas->addWidget(columnaNotas);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {Agregar, Modificar, Borrar}) botones->addWidget(b);
    botones->addStretch(1);
    botones->addWidget(Aceptar);
    botones->addWidget(Cancelar);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(columnas, 1);
    todo->addLayout(botones);
    resize(980, 520);

    connect(Lista, &QTreeWidget::itemClicked, this, [this] { Lista_Click(); });
    // Enter in the boxes changes the load the user clicked, or adds a new one when none is.
    IntroAplicaLaFila(*this, Cajas, [this] {
        if (núcleo_->ClicEnFila()) Modificar_Click();
        else Agregar_Click();
    });
    connect(Agregar, &QPushButton::clicked, this, [this] { Agregar_Click(); });
    connect(Modificar, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(Borrar, &QPushButton::clicked, this, [this] { Borrar_Click(); });
    connect(Aceptar, &QPushButton::clicked, this, [this] { Aceptar_Click(); });
    connect(Cancelar, &QPushButton::clicked, this, [this] { Cancelar_Click(); });
    connect(BotónLeer, &QPushButton::clicked, this, [this] { FavorLeer_Click(); });
}

// exec blocks until Aceptar or Cancelar closes the dialog.
void VentanaCargas::Mostrar() {
    Form_Activate();
    exec();
}

// The list is drawn before the boxes, and MostrarLista reselects the row the core remembers.
void VentanaCargas::Form_Activate() {
    núcleo_->Form_Activate(m_);
    MostrarLista();
    MostrarCajas();
}

// Lista_Click does nothing while MostrarLista is rebuilding the rows. The boxes are read first, so
// the core gets the current texts together with the selected rows, and the boxes then show
// whatever the core put in Textos.
void VentanaCargas::Lista_Click() {
    if (mostrando_) return;
    LeerCajas();
    núcleo_->Lista_Click(FilasSeleccionadas());
    MostrarCajas();
}

// The list is redrawn only when the core reports the row was added; the boxes keep what was typed.
void VentanaCargas::Agregar_Click() {
    LeerCajas();
    if (núcleo_->Agregar_Click(ui_)) MostrarLista();
}

void VentanaCargas::Modificar_Click() {
    LeerCajas();
    if (núcleo_->Modificar_Click(ui_)) MostrarLista();
}

// The boxes are not read here. The list is redrawn whatever the core did.
void VentanaCargas::Borrar_Click() {
    núcleo_->Borrar_Click(FilasSeleccionadas());
    MostrarLista();
}

// The project and slice state go to the core; the dialog stays open while the core returns false.
void VentanaCargas::Aceptar_Click() {
    if (núcleo_->Aceptar_Click(m_, d_)) QDialog::accept();
}

// Calls QDialog::reject directly, because this class's reject override comes back here.
void VentanaCargas::Cancelar_Click() {
    if (núcleo_->Cancelar_Click(ui_)) QDialog::reject();
}

void VentanaCargas::FavorLeer_Click() { núcleo_->FavorLeer_Click(ui_); }

void VentanaCargas::reject() { Cancelar_Click(); }

// Box c is copied to Textos[c], converted to UTF-8.
void VentanaCargas::LeerCajas() {
    for (std::size_t c = 0; c < Cajas.size(); ++c) núcleo_->Textos[c] = Cajas[c]->text().toStdString();
}

void VentanaCargas::MostrarCajas() {
    for (std::size_t c = 0; c < Cajas.size(); ++c) Cajas[c]->setText(Q(núcleo_->Textos[c]));
}

// The core's rows replace the list's rows, each cell right-aligned. The remembered row is 1-based:
// with FilaSeleccionada 3 and a clicked row, filas[2] is selected. A value of zero, or one past
// the end, selects nothing.
void VentanaCargas::MostrarLista() {
    mostrando_ = true;
    Lista->clear();
    QList<QTreeWidgetItem*> filas;
    for (const std::vector<std::string>& celdas : núcleo_->Lista()) {
        QStringList textos;
        for (const std::string& c : celdas) textos << Q(c);
        auto* fila = new QTreeWidgetItem(textos);
        for (int c = 0; c < textos.size(); ++c) fila->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        filas << fila;
    }
    Lista->addTopLevelItems(filas);
    // The row remembered for Modificar stays selected where it is now.
    const int elegida = núcleo_->FilaSeleccionada();
    if (núcleo_->ClicEnFila() && elegida >= 1 && elegida <= filas.size()) filas[elegida - 1]->setSelected(true);
    mostrando_ = false;
}

// Returns the 1-based positions of the selected rows in list order. For example, the first and
// third rows selected give {1, 3}.
std::vector<int> VentanaCargas::FilasSeleccionadas() const {
    std::vector<int> filas;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (Lista->topLevelItem(i)->isSelected()) filas.push_back(i + 1);
    return filas;
}

namespace {

// Six columns, six tooltips and six boxes. Because the loop takes a tooltip for each label, the
// report's heading array must not have more entries than the six tooltips.
const TextosVentanaCargas TextosForm7{
    "Cargas distribuidas",
    {"Abscisa xo", "OrdenadaYo", "Abscisaxf", "Ordenadayf", "Cargaqx", "Cargaqy"},
    // The boxes are labelled as the report heads the loads' columns.
    {std::begin(mensajes::resultados::informe::EncabezadosCargasUniformes),
     std::end(mensajes::resultados::informe::EncabezadosCargasUniformes)},
    {"Abscisa inicial de aplicación de la carga", "Ordenada inicial de aplicación de la carga",
     "Abscisa final de aplicación de la carga", "Ordenada final de aplicación de la carga ",
     "Carga uniformemente distribuida en dirección de \"x\"", "Carga uniformemente distribuida en dirección de \"y\""},
    {" La presión \"qx\"  se  aplica en dirección  del eje de las abscisas del sistema de referencia  usado para "
     "definir la geometría del problema. Será positiva cuando aplique compresión al talud  horizontalmente . ",
     "La presión \"qy\"  está aplicada en dirección vertical  (eje de las ordenadas) del sistema de referencia usado "
     "para definir la geometría del problema. Será positiva cuando  aplique compresión  al talud . ",
     "xo, yo: Coordenada menor donde comienza aplicarse la carga qx y qy.",
     "xf, yf: Coordenada mayor  donde finaliza la aplicación de la carga qx y qy.",
     "Se aprecia que en un mismo tramo puede existir  presión \"qx\" y \"qy\", lo cual significa que en ese tramo "
     "lel esfuerzo aplicado al  talud  tiene cierta inclinación."},
    "Salir",
};

// Four columns, labels, tooltips and boxes.
const TextosVentanaCargas TextosForm8{
    "Caragas lineales",
    {"Xpuntual", "Ypuntual", "CargaPx", "CargaPy"},
    {"x (m)", "y  (m)", "Px (ton/m)", "Py (ton/m)"},
    {"Abscisa de aplicación de la carga puntual", "Ordenada de aplicación de la carga puntual.",
     "Carga puntual en dirección de las abscisas.", "Carga puntual en dirección de las ordenadas."},
    {"La carga lineal \"Px\" es positiva cuando aplique compresión al talud  ( dirigida eje de las  abscisas.)",
     "La carga lineal \"Py\" es positiva si aplica compresión al talud  (dirigida en eje ordenadas) .",
     "El punto de aplicación de la fuerza Px por embalse lleno, debe estar en la cara del talud aguas arriba (1/3 "
     "de la altura del agua del embalse). Introduzca ese punto de coordenadas.",
     " El empuje horizontal del agua de un embalse sobre el talud aguas arriba (análisis embalse lleno), se tomará "
     "como una carga Px por metro lineal,  y tendrá  signo POSITIVO ya que se considera que aplica compresión al "
     "talud.  Esta carga lineal  estará aplicada en el talud aguas arriba, a un tercio de la altura de agua del "
     "embalse, medida a partir de el fondo del embalse o del pie del talud. Se tomará en cuanta  para el análisis "
     "del talud aguas arriba con embalse lleno. Logicamente si se trata de un análisis de desembalse rápido está "
     "fuerza no está presente.  El peso del agua ya lo considera el programa, por tanto Py =0 en análisis de "
     "Desembalse Rápido.",
     "La existencia de un muro como estructura al pie del talud para incrementar el factor de seguridad,  la cara "
     "de éste (su paramento interno) pasa a formar  parte de la cara del talud. La fuerza estabilizadora Px del "
     "muro debe aplicarse a 1/3 central de su altura. Introduzca  la  coordenada donde está aplicada el empuje del "
     "muro.",
     "La existencia de un muro como estructura estabilizadora de un talud, aplicará una carga  \"Px\"  por metro "
     "lineal de muro. Esta fuerza Px es   igual al empuje de tierras que produzca la masa potencialmente deslizante "
     "sobre el muro.  Se dará un valor de Px al programa y se determina en cuanto incrementa el factor de seguridad "
     "al deslizamiento del talud. Una vez conocida Px, se estima  las dimensiones del muro."},
    "Cancelar",
};

}  // namespace

// The six box names follow the order of the labels in TextosForm7.
Form7::Form7(Module1& m, EstadoDovelas& d, Interacción& ui, QWidget* padre)
    : VentanaCargas(std::make_unique<CargasDistribuidas>(), TextosForm7, m, d, ui, padre) {
    CargaUniformementeDistribuida = Lista;
    TextoXo = Cajas[0];
    TextoYo = Cajas[1];
    TextoXf = Cajas[2];
    TextoYf = Cajas[3];
    Textoqx = Cajas[4];
    Textoqy = Cajas[5];
    Command1 = BotónLeer;
}

// The four box names follow the order of the labels in TextosForm8.
Form8::Form8(Module1& m, EstadoDovelas& d, Interacción& ui, QWidget* padre)
    : VentanaCargas(std::make_unique<CargasLineales>(), TextosForm8, m, d, ui, padre) {
    CargasPuntuales = Lista;
    TextoX = Cajas[0];
    TextoY = Cajas[1];
    TextoPx = Cajas[2];
    TextoPy = Cajas[3];
    FavorLeer = BotónLeer;
}

}  // namespace pendix
