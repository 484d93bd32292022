/*
 * The rock strata dialog builds a list and seven boxes, then leaves every rule to the EstratosRoca
 * core. Data moves one way at a time: LeerCajas copies the boxes into núcleo_.cajas, a core call
 * acts on them, and MostrarFilas and MostrarCajas redisplay the result. Module1 is touched only
 * through the core's Llenar, Aceptar and Cancelar. Mostrar is the entry point: it shows the
 * dialog, fills it and runs the modal loop.
 */
#include "dialogs/Form10.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"
#include "dialogs/BotonesEdicion.h"
#include "dialogs/CajasEstratos.h"

namespace pendix {

Form10::Form10(Module1& m, Interacción& ui, QWidget* padre) : QDialog(padre), m_(m), ui_(ui) {
    setModal(true);
    setWindowTitle(QStringLiteral("Características de los estratos en macizos rocosos"));

    CaracterísticasEstratosEnRoca = new QTreeWidget(this);
    CaracterísticasEstratosEnRoca->setRootIsDecorated(false);
    // Eight columns hold the stratum number plus one column per box, in the same order as the
    // boxes.
    CaracterísticasEstratosEnRoca->setColumnCount(8);
    CaracterísticasEstratosEnRoca->setHeaderLabels(
        {"Estrato", "m_intacta", "GSI", "m_macizo", "s_macizo", "Pesohúmedo", "Pesosaturado", "C_Simple"});
    CaracterísticasEstratosEnRoca->setSelectionMode(QAbstractItemView::SingleSelection);
    CaracterísticasEstratosEnRoca->setMinimumHeight(150);

    // The order of these entries sets the grid's columns. Cajas() must list the same members in
    // the same order, because its positions index núcleo_.cajas.
    auto* rejilla = estratos::RejillaDeCajas(
        this,
        {{&TextoParámetro_m_intacto, "Parámetro\nroca intacta\n\"m\"",
          "Constante que depende de las propiedades de la roca  intacta."},
         {&TextoParámetro_GSI, "Indice de\ncalidad del\n rocozo\nGSI",
          "Constante que depende de las propiedades de la roca y controla la localización de la curva entre los "
          "esfuerzos principales"},
         {&TextoParámetro_m, "Parámetros del macizo\nmacizo\nrocoso\n\"m\"",
          "Constante que depende de las propiedades del macizo rocoso."},
         {&TextoParámetro_s, "\"s\"", "Constante que depende del macizo rocoso."},
         {&TextoPesoUnitarioHúmedo, "γh (ton/m3)", "Peso unitario húmedo del material (ton/m3)"},
         {&TextoPesoUnitarioSaturado, "γsat (ton/m3)", "Peso unitario saturado (ton/m3)"},
         {&TextoCompresiónSimple, "σc\nton/m2", "Resistencia a la compresión simple en roca intacta (ton/m2)"}});
    auto* botones = BotonesEdición(this, Modificar, BotónAceptar, BotónCancelar);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(estratos::EtiquetaDeCaja("Caracteríticas de los estratos", this));
    todo->addWidget(CaracterísticasEstratosEnRoca, 1);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
    resize(860, 420);

    connect(CaracterísticasEstratosEnRoca, &QTreeWidget::itemClicked, this,
            [this] { CaracterísticasEstratosEnRoca_ItemClick(); });
    const auto cajas = Cajas();
    // The array is turned into the vector IntroAplicaLaFila takes; Enter in any box does what
    // "Modificar  Agregar" does.
    IntroAplicaLaFila(*this, {cajas.begin(), cajas.end()}, [this] { Modificar_Click(); });
    connect(Modificar, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(BotónAceptar, &QPushButton::clicked, this, [this] { BotónAceptar_Click(); });
    connect(BotónCancelar, &QPushButton::clicked, this, [this] { BotónCancelar_Click(); });
}

// Position c here pairs with núcleo_.cajas[c] and with column c+1 of the list.
std::array<QLineEdit*, EstratosRoca::Columnas> Form10::Cajas() const {
    return {TextoParámetro_m_intacto, TextoParámetro_GSI,        TextoParámetro_m,     TextoParámetro_s,
            TextoPesoUnitarioHúmedo,  TextoPesoUnitarioSaturado, TextoCompresiónSimple};
}

void Form10::Mostrar() {
    // Its questions are about the table: they come once the dialog is on screen.
    show();
    QApplication::processEvents();
    Form_Activate();
    // exec on an already visible dialog runs the modal loop until accept or reject.
    exec();
}

void Form10::Form_Activate() {
    // Rows and boxes are shown twice: once before Preguntar so the table is visible while it asks,
    // and again afterwards because the answers may change them.
    núcleo_.Llenar(m_);
    MostrarFilas();
    MostrarCajas();
    núcleo_.Preguntar(ui_);
    MostrarFilas();
    MostrarCajas();
}

void Form10::MostrarFilas() { estratos::MostrarFilas(CaracterísticasEstratosEnRoca, núcleo_); }

void Form10::LeerCajas() { estratos::LeerCajas(Cajas(), núcleo_.cajas); }

void Form10::MostrarCajas() { estratos::MostrarCajas(Cajas(), núcleo_.cajas); }

void Form10::CaracterísticasEstratosEnRoca_ItemClick() {
    const int i = estratos::FilaActual(CaracterísticasEstratosEnRoca);
    // FilaActual returns 0 when there is no current item.
    if (i < 1) return;
    // The typed texts reach the core before the selection changes, so Seleccionar works on the
    // boxes as the user left them.
    LeerCajas();
    núcleo_.Seleccionar(i);
    MostrarCajas();
}

void Form10::Modificar_Click() {
    LeerCajas();
    // The core modifies from the box texts just read, and both the list and the boxes are then
    // redrawn from the core.
    núcleo_.Modificar(ui_);
    MostrarFilas();
    MostrarCajas();
}

void Form10::BotónAceptar_Click() {
    // The dialog closes only when the core accepts; otherwise it stays open.
    if (núcleo_.Aceptar(m_, ui_)) QDialog::accept();
}

void Form10::BotónCancelar_Click() {
    if (núcleo_.Cancelar(m_, ui_)) QDialog::reject();
}

// Esc and the close box end up here, and the dialog is rejected only when the core's Cancelar
// agrees.
void Form10::reject() { BotónCancelar_Click(); }

}  // namespace pendix
