/*
 * Edits soil strata characteristics through a nine-column table of rows held by the EstratosSuelo
 * core in núcleo_ and eight boxes for the selected row. Form_Activate loads the core from the
 * project data and draws both rows and boxes. A click selects a row in the core and refills the
 * boxes. Modificar, by button or by Enter in any box, reads the boxes into the core, applies them
 * and redraws everything. The core receives m_ only at activation and on OK, and both OK and
 * Cancelar close the dialog only when the core answers true.
 */
#include "dialogs/Form5.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"
#include "dialogs/BotonesEdicion.h"
#include "dialogs/CajasEstratos.h"
#include "dialogs/Mensajes.h"

namespace pendix {

namespace {

// Plain text, so the quotes and symbols in the notes show as typed; labels wrap only when ajustar
// is true.
QLabel* Etiqueta(const char* texto, QWidget* padre, bool ajustar = false) {
    auto* e = new QLabel(QString::fromUtf8(texto), padre);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(ajustar);
    return e;
}

// Fixed help notes, each shown as one wrapped label in the scrolled area at the bottom.
constexpr const char* notas[] = {
    "Nota1: si el primer estrato no es un terraplén, significa que no existe ningún tipo de relleno que pueda "
    "generar exceso de sobrepresión y los valores del párametro intersticial de todos los estratos subyacentes son "
    "todos ceros.",
    "Nota 2: En la caja de texto \"Tipo de estrato A/B\",  debe insertar la letra \"A\" para terraplenes o rellenos "
    "y la letra \"B\" para estratos naturales\".",
    "Nota3: El terraplén puede estar conformado por varios tipos de materiales, que deben ser considerados como "
    "estratos independientes.",
    "Nota4: Si determinado estrato, bien sea material de terraplén o suelo natural, es un suelo granular su "
    "parámetro de presión intersticial es cero.",
    "Nota5: En el  caso de presas, para el análisis del talud aguas arriba y aguas abajo con embalse lleno y para "
    "el caso de desembalse se recomienda ver la ayuda en tópico 10.",
    "Nota 6: Los valores del Cv, deben darse al programa para  los estratos  que corresponde a un terraplén o "
    "rellenos y cuando  el material de construcción del mismo tenga un suficente porcentaje de finos plásticos que "
    "se considere va a  generar cierta consolidación durante la construcción y que por tanto reduciría las "
    "presiones de poros dentro del terraplén. También debe darse  los coeficentes  de consolidación vertical para "
    "los estratos naturales  conformados por suelos predominantemente plásticos, de manera de estimar la reducción "
    "de exceso de sobrepresión  debido a la construcción de terraplenes o rellenos.",
    "Nota 7: El tiempo de construcción se dará al programa logicamente para el caso en que existan terraplenes o "
    "rellenos (ver ayuda  si el suelo es natural y existe un terraplén).  ",
    "Nota 8: Queda a criterio del ingeniero si toma o no en cuenta la consolidación que pueda ocurrir durante la "
    "construcción de un terraplén.  Si se determina  no considerar esta consolidación o los suelos de construcción "
    "y naturales son predominantemente granulares los valores a dar al programa son cero.",
    "Nota 9: En el caso de terraplenes construidos con suelo con propiedades plásticas y donde se requiera drenes "
    "intercalados en su estructura, será un requerimiento dar al programa los valores del coeficiente de "
    "consolidación vertical y el tiempo de construcción de los avances de los rellenos a los niveles donde se "
    "colocarán los drenes. Ver ayuda.",
};

}  // namespace

// m_ and ui_ are kept as references, so the dialog must not outlive the project data or the
// interaction object.
Form5::Form5(Module1& m, Interacción& ui, QWidget* padre) : QDialog(padre), m_(m), ui_(ui) {
    setWindowTitle(QStringLiteral("Características de los estratos en suelos"));

    CaracterísticasEstratos = new QTreeWidget(this);
    CaracterísticasEstratos->setRootIsDecorated(false);
    CaracterísticasEstratos->setColumnCount(9);
    CaracterísticasEstratos->setHeaderLabels({"Estrato", "Cohesión", "Fricción", "Pesohúmedo", "Pesosaturado",
                                              "TipoEstrato", "Parámetro", "Cv", "tc"});
    CaracterísticasEstratos->setSelectionMode(QAbstractItemView::SingleSelection);
    CaracterísticasEstratos->setMinimumHeight(150);

    // Each entry names a box member to fill, its caption and its tooltip. The eight entries are in
    // the same order as Cajas() and as the headings after Estrato.
    auto* rejilla = estratos::RejillaDeCajas(
        this,
        {{&TextoCohesión, "C (ton/m2) ",
          "Introduzca el valor numérico de la cohesión del estrato seleccionado en condición drenada o no drenada."},
         {&TextoFricción, "φ", "Angulo de fricción del material  en grados"},
         {&TextoPesoUnitarioHúmedo, "γh (ton/m3)", "Peso unitario húmedo del material (ton/m3)"},
         {&TextoPesoUnitarioSaturado, "γsat (ton/m3)", "Peso unitario saturado (ton/m3)"},
         {&TextoCondiciónDeDrenaje, "Tipo de\nestrato\nA/B",
          "Introduzca la letra \"A\" terraplenes o rellenos artificiales  y la letra  \"B\" para estratos naturales "},
         {&TextoParámetroPresión, "Parámetro de\nPresión\nintersticial",
          "Introduzca el valor del parámetro de presión intersticial. Si el primer estrato no es u n relleno, entonces "
          "estos valoes todos deben ser cero.   "},
         {&TextoCoeficienteConsolidaciónVertical, "Coeficiente  consolidación vertical (cm2/seg)",
          "Cv este coeficiente se obtiene en el laboratorio por el método de Casagrande o de Taylor."},
         {&TextoTiempoDeConstrucción, "Tiempo de construcción  terraplenes (meses)",
          "El tiempo de construcción se tomará aquí  haciendo referencia a cuando se culmine  totalmente la obra o  "
          "por fases   cuando inserte drenes dentro del terraplén."}});
    // The three button members are handed over to be filled, so they exist before they are
    // connected below.
    auto* botones = BotonesEdición(this, Modificar, BotónAceptar, BotónCancelar);

    auto* hojaNotas = new QWidget;
    auto* columnaNotas = new QVBoxLayout(hojaNotas);
    for (const char* n : notas) columnaNotas->addWidget(Etiqueta(n, hojaNotas, true));
    // The notes scroll, so their length does not push the table and boxes off the screen.
    auto* desplazable = new QScrollArea(this);
    desplazable->setWidget(hojaNotas);
    desplazable->setWidgetResizable(true);
    desplazable->setMinimumHeight(160);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Etiqueta(mensajes::diálogos::TítuloCaracterísticas, this));
    // The table and the notes, each added with stretch 1, share the extra height equally.
    todo->addWidget(CaracterísticasEstratos, 1);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
    todo->addWidget(desplazable, 1);
    resize(900, 620);

    connect(CaracterísticasEstratos, &QTreeWidget::itemClicked, this, [this] { CaracterísticasEstratos_ItemClick(); });
    // The std::array from Cajas() is passed as an iterator range, so Enter in any of the eight
    // boxes applies them.
    const auto cajas = Cajas();
    IntroAplicaLaFila(*this, {cajas.begin(), cajas.end()}, [this] { Modificar_Click(); });
    connect(Modificar, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(BotónAceptar, &QPushButton::clicked, this, [this] { BotónAceptar_Click(); });
    connect(BotónCancelar, &QPushButton::clicked, this, [this] { BotónCancelar_Click(); });
}

// The position of each box here pairs it with the same position in núcleo_.cajas, for reading and
// showing alike; reordering this array moves values between columns.
std::array<QLineEdit*, EstratosSuelo::Columnas> Form5::Cajas() const {
    return {TextoCohesión,         TextoFricción,
            TextoPesoUnitarioHúmedo, TextoPesoUnitarioSaturado,
            TextoCondiciónDeDrenaje, TextoParámetroPresión,
            TextoCoeficienteConsolidaciónVertical, TextoTiempoDeConstrucción};
}

void Form5::Mostrar() {
    // The dialog is refilled from the core at each showing before the modal loop starts.
    Form_Activate();
    exec();
}

void Form5::Form_Activate() {
    núcleo_.Activar(m_);
    MostrarFilas();
    MostrarCajas();
}

void Form5::MostrarFilas() { estratos::MostrarFilas(CaracterísticasEstratos, núcleo_); }

void Form5::LeerCajas() { estratos::LeerCajas(Cajas(), núcleo_.cajas); }

void Form5::MostrarCajas() { estratos::MostrarCajas(Cajas(), núcleo_.cajas); }

void Form5::CaracterísticasEstratos_ItemClick() {
    // FilaActual gives a row counted from 1, and anything below 1 leaves the selection and the
    // boxes as they were.
    const int i = estratos::FilaActual(CaracterísticasEstratos);
    if (i < 1) return;
    núcleo_.Seleccionar(i);
    MostrarCajas();
}

void Form5::Modificar_Click() {
    // The boxes are read before the core applies them, and rows and boxes are both redrawn
    // afterwards, so the dialog shows what the core holds.
    LeerCajas();
    núcleo_.Modificar(ui_);
    MostrarFilas();
    MostrarCajas();
}

void Form5::BotónAceptar_Click() {
    // A false answer from the core keeps the dialog open with the rows as edited.
    if (núcleo_.Aceptar(m_, ui_)) QDialog::accept();
}

void Form5::BotónCancelar_Click() {
    // QDialog::reject is called directly so the reject override below does not call back into this
    // method.
    if (núcleo_.Cancelar(ui_)) QDialog::reject();
}

void Form5::reject() { BotónCancelar_Click(); }

}  // namespace pendix
