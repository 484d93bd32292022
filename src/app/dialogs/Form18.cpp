/*
 * Dialog for changing cohesion, friction and pore pressure slice by slice: a four-column table and
 * three boxes. The CambioParámetros core is held in an optional and rebuilt by Cargar for each
 * showing. Mostrar loads the core, shows the dialog, activates it, runs the modal loop and returns
 * the core's Respuesta. Handlers copy the box texts into the core and redraw only what changed:
 * the boxes on a click, the selected row on Modificar.
 */
#include "dialogs/Form18.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"
#include "dialogs/BotonesEdicion.h"
#include "dialogs/Mensajes.h"

namespace pendix {

Form18::Form18(Interacción& ui, QWidget* padre) : QDialog(padre), ui_(ui) {
    setModal(true);
    setWindowTitle(QString::fromUtf8(mensajes::diálogos::TítuloCambioParámetros));

    CambioPresiónPorosParámetrosResistencia = new QTreeWidget(this);
    CambioPresiónPorosParámetrosResistencia->setRootIsDecorated(false);
    CambioPresiónPorosParámetrosResistencia->setColumnCount(4);
    CambioPresiónPorosParámetrosResistencia->setHeaderLabels(
        {QStringLiteral("Dovela"), QStringLiteral("cohesión"), QStringLiteral("Fricción"), QStringLiteral("Presión")});
    CambioPresiónPorosParámetrosResistencia->setMinimumSize(440, 300);

    auto* cajas = new QGridLayout;
    // Each call puts a label, a unit label and a new box in the given column and returns the box.
    auto caja = [&](int columna, const char* etiqueta, const char* unidad, const char* ayuda) {
        cajas->addWidget(new QLabel(QString::fromUtf8(etiqueta), this), 0, columna);
        cajas->addWidget(new QLabel(QString::fromUtf8(unidad), this), 1, columna);
        auto* t = new QLineEdit(this);
        t->setToolTip(QString::fromUtf8(ayuda));
        cajas->addWidget(t, 2, columna);
        return t;
    };
    TextoCambioCohesión = caja(0, "Cohesión", " (ton/m2)",
                               "Cohesión correspondiente al punto de la superficie potencial de falla en las  dovelas.");
    TextoCambioFricción = caja(1, "Fricción", "(grados)",
                               "Fricción correspondiente  al punto de la superficie potencial de falla en las dovelas ");
    TextoCambioPresiónPoros =
        caja(2, "Presión   poros", " (ton/m2)",
             "Presión de poros que actúa en  un punto de la superfice potencial de falla en las dovelas.");

    // The leaving button keeps the default text "Cancelar".
    auto* botones = BotonesEdición(this, Modificar, BotónAceptar, BotónCancelar);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(CambioPresiónPorosParámetrosResistencia);
    columna->addLayout(cajas);
    columna->addLayout(botones);

    resize(560, 520);  // wide enough for the caption and the four columns

    connect(CambioPresiónPorosParámetrosResistencia, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* fila, int) { CambioPresiónPorosParámetrosResistencia_ItemClick(fila); });
    IntroAplicaLaFila(*this, {TextoCambioCohesión, TextoCambioFricción, TextoCambioPresiónPoros},
                      [this] { Modificar_Click(); });
    connect(Modificar, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(BotónAceptar, &QPushButton::clicked, this, [this] { BotónAceptar_Click(); });
    connect(BotónCancelar, &QPushButton::clicked, this, [this] { BotónCancelar_Click(); });
}

// emplace destroys any earlier core, so each showing starts from `r` alone.
void Form18::Cargar(const ResumenParámetrosDovelas& r) { núcleo_.emplace(r, ui_); }

std::optional<std::vector<ParámetrosDovela>> Form18::Mostrar(const ResumenParámetrosDovelas& r) {
    Cargar(r);
    // The dialog is on screen before Form_Activate runs Activar.
    show();
    Form_Activate();
    exec();
    // núcleo_ is always engaged here, since Cargar has just built it.
    return núcleo_->Respuesta();
}

void Form18::Form_Activate() {
    núcleo_->Activar();
    MostrarFilas();
    MostrarCajas();
}

void Form18::MostrarFilas() {
    CambioPresiónPorosParámetrosResistencia->clear();
    for (std::size_t j = 0; j < núcleo_->Filas.size(); ++j) {
        auto* fila = new QTreeWidgetItem(CambioPresiónPorosParámetrosResistencia);
        fila->setText(0, QString::fromStdString(núcleo_->Filas[j].Dovela));
        // Columns 1 to 3 are right-aligned here; MostrarFila fills their text.
        for (int c = 1; c < 4; ++c) fila->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // j is 0-based, while MostrarFila takes the 1-based row: j 0 is row 1.
        MostrarFila(static_cast<int>(j) + 1);
    }
}

void Form18::MostrarFila(int i) {
    // `i` must lie between 1 and the row count; both the item and the Filas entry are indexed by
    // i-1.
    QTreeWidgetItem* fila = CambioPresiónPorosParámetrosResistencia->topLevelItem(i - 1);
    const FilaCambioParámetros& f = núcleo_->Filas[static_cast<std::size_t>(i - 1)];
    fila->setText(1, QString::fromStdString(f.Cohesión));
    fila->setText(2, QString::fromStdString(f.Fricción));
    fila->setText(3, QString::fromStdString(f.Presión));
}

void Form18::LeerCajas() {
    núcleo_->TextoCambioCohesión = TextoCambioCohesión->text().toStdString();
    núcleo_->TextoCambioFricción = TextoCambioFricción->text().toStdString();
    núcleo_->TextoCambioPresiónPoros = TextoCambioPresiónPoros->text().toStdString();
}

void Form18::MostrarCajas() {
    TextoCambioCohesión->setText(QString::fromStdString(núcleo_->TextoCambioCohesión));
    TextoCambioFricción->setText(QString::fromStdString(núcleo_->TextoCambioFricción));
    TextoCambioPresiónPoros->setText(QString::fromStdString(núcleo_->TextoCambioPresiónPoros));
}

void Form18::CambioPresiónPorosParámetrosResistencia_ItemClick(QTreeWidgetItem* fila) {
    // itemClicked may pass a null item, in which case there is nothing to select.
    if (fila == nullptr) return;
    núcleo_->SeleccionarFila(CambioPresiónPorosParámetrosResistencia->indexOfTopLevelItem(fila) + 1);
    MostrarCajas();
}

void Form18::Modificar_Click() {
    LeerCajas();
    núcleo_->Modificar();
    // Only the selected row is redrawn; a FilaSeleccionada of 0 means no row, and the table stays
    // as it was.
    if (núcleo_->FilaSeleccionada > 0) MostrarFila(núcleo_->FilaSeleccionada);
}

void Form18::BotónAceptar_Click() {
    // The dialog closes only when the core accepts; Mostrar then returns the core's Respuesta.
    if (núcleo_->Aceptar()) accept();
}

void Form18::BotónCancelar_Click() {
    // Before any Cargar there is no core and the dialog closes at once; otherwise it closes only
    // when the core's Cancelar agrees.
    if (!núcleo_ || núcleo_->Cancelar()) QDialog::reject();
}

// Esc and the close box take the same path as "Cancelar".
void Form18::reject() { BotónCancelar_Click(); }

}  // namespace pendix
