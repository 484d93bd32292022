/*
 * Dialog that lets the user change the height at which the thrust between slices acts. Each slice
 * has a row with its inclination, its current height and its new height. The AlturasEmpuje core
 * holds every text, and the dialog copies them to and from the widgets. Mostrar shows the window,
 * fills it and lets the core ask its questions before any modal loop. exec runs only when the
 * answers leave the dialog open, and the result is always the core's Respuesta.
 */
#include "methods/Form17.h"

#include <QApplication>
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
#include "project/EnPantalla.h"

namespace pendix {

Form17::Form17(const ResumenAlturasEmpuje& r, Interacción& ui, QWidget* padre) : QDialog(padre), núcleo_(r, ui) {
    setModal(true);
    // Sets a property on the dialog so that PreguntaAlLado reports true for it.
    PreguntasAlLado(*this);
    setWindowTitle(QStringLiteral("Form17"));

    auto* marco = new QGroupBox(
        QStringLiteral("alfa_t: Inclinación del empuje entre dovelas         ht:  altura  de aplicación"), this);
    ListaValoresDEht = new QTreeWidget(marco);
    ListaValoresDEht->setRootIsDecorated(false);
    ListaValoresDEht->setColumnCount(4);
    ListaValoresDEht->setHeaderLabels({QStringLiteral("Dovela"), QStringLiteral("alfa_t (radianes)"),
                                       QStringLiteral("  ht (m)"), QStringLiteral("Nuevo ht(m)")});
    ListaValoresDEht->setToolTip(QStringLiteral(
        " Recuadros superiores para insertar un número. Si existe ya la información en la lista de coordenadas, "
        "seleccione con el ratón para eliminar o modificar."));
    // Every column is sized to its contents, with none stretched.
    ListaValoresDEht->header()->setStretchLastSection(false);
    ListaValoresDEht->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListaValoresDEht->setMinimumWidth(420);
    auto* columnaMarco = new QVBoxLayout(marco);
    columnaMarco->addWidget(ListaValoresDEht);

    auto* marco2 = new QGroupBox(this);
    auto* datos = new QGridLayout(marco2);
    datos->addWidget(new QLabel(QStringLiteral("Ud. puede variar la altura de aplicación del empuje entre dovelas"), this),
                     0, 0, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral(" ht de aplicación del empuje :"), this), 1, 0);
    TextoNuevoValorDeht = new QLineEdit(this);
    datos->addWidget(TextoNuevoValorDeht, 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("Iteración No:"), this), 2, 0);
    // The iteration number and both safety factors are read-only; only the core sets them.
    TextoNúmeroIteración = new QLabel(this);
    datos->addWidget(TextoNúmeroIteración, 2, 1);
    datos->addWidget(new QLabel(QStringLiteral("Factor de seguridad anterior:"), this), 3, 0);
    TextoFsAnterior = new QLineEdit(this);
    TextoFsAnterior->setReadOnly(true);
    datos->addWidget(TextoFsAnterior, 3, 1);
    datos->addWidget(new QLabel(QStringLiteral("Factor de seguridad actual:"), this), 4, 0);
    TextoFsActual = new QLineEdit(this);
    TextoFsActual->setReadOnly(true);
    datos->addWidget(TextoFsActual, 4, 1);
    auto* nota = new QLabel(QStringLiteral("Nota: Antes de cambiar la altura de empuje permita hacer varias iteraciones "
                                           "para ver si con esas alturas Ud. puede lograr la convergencia."),
                            this);
    nota->setWordWrap(true);
    datos->addWidget(nota, 5, 0, 1, 2);

    auto* botones = BotonesEdición(this, Modificar, BotónAceptar, BotónSalir, "Salir");

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(marco);
    columna->addWidget(marco2);
    columna->addLayout(botones);

    connect(ListaValoresDEht, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* fila, int) { ListaValoresDEht_ItemClick(fila); });
    IntroAplicaLaFila(*this, {TextoNuevoValorDeht}, [this] { Modificar_Click(); });
    connect(Modificar, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(BotónAceptar, &QPushButton::clicked, this, [this] { BotónAceptar_Click(); });
    connect(BotónSalir, &QPushButton::clicked, this, [this] { BotónSalir_Click(); });
}

// The window is shown before Form_Activate so it is on screen while the core asks its questions.
// It is hidden whether or not exec ran.
RespuestaAlturasEmpuje Form17::Mostrar() {
    show();
    if (Form_Activate()) exec();
    hide();
    return núcleo_.Respuesta();
}

bool Form17::Form_Activate() {
    núcleo_.Llenar();
    MostrarFilas();
    TextoNúmeroIteración->setText(QString::fromStdString(núcleo_.TextoNúmeroIteración));
    TextoFsAnterior->setText(QString::fromStdString(núcleo_.TextoFsAnterior));
    TextoFsActual->setText(QString::fromStdString(núcleo_.TextoFsActual));
    // Lets the newly filled window paint before the core's questions block.
    QApplication::processEvents();
    // True means an answer closes the dialog at once. The core's new-height text is still copied
    // to the box.
    const bool cerrar = núcleo_.Preguntar();
    TextoNuevoValorDeht->setText(QString::fromStdString(núcleo_.TextoNuevoValorDeht));
    return !cerrar;
}

void Form17::MostrarFilas() {
    ListaValoresDEht->clear();
    for (const FilaAltura& f : núcleo_.Filas) {
        auto* fila = new QTreeWidgetItem(ListaValoresDEht);
        fila->setText(0, QString::fromStdString(f.Dovela));
        fila->setText(1, QString::fromStdString(f.Inclinación));
        fila->setText(2, QString::fromStdString(f.Altura));
        fila->setText(3, QString::fromStdString(f.NuevaAltura));
        // Columns 1 to 3 hold numbers and are right-aligned; the slice column is left as it is.
        for (int c = 1; c < 4; ++c) fila->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void Form17::ListaValoresDEht_ItemClick(QTreeWidgetItem* fila) {
    if (fila == nullptr) return;
    // The row is passed 1-based, so the third row becomes 3.
    núcleo_.SeleccionarFila(ListaValoresDEht->indexOfTopLevelItem(fila) + 1);
    TextoNuevoValorDeht->setText(QString::fromStdString(núcleo_.TextoNuevoValorDeht));
}

// The core reads the box and applies it. Only the chosen row's new-height cell is redrawn, from
// Filas: r = 2 updates item 1 from Filas[1]. When r is 0, no row was chosen and nothing is
// redrawn.
void Form17::Modificar_Click() {
    núcleo_.TextoNuevoValorDeht = TextoNuevoValorDeht->text().toStdString();
    núcleo_.Modificar();
    const int r = núcleo_.FilaSeleccionada;
    if (r > 0)
        ListaValoresDEht->topLevelItem(r - 1)->setText(
            3, QString::fromStdString(núcleo_.Filas[static_cast<std::size_t>(r - 1)].NuevaAltura));
}

void Form17::BotónAceptar_Click() {
    // The dialog closes only when the core accepts.
    if (núcleo_.Aceptar()) accept();
}

void Form17::BotónSalir_Click() {
    // Calls QDialog::reject because this class's reject override leads back here.
    if (núcleo_.Salir()) QDialog::reject();
}

void Form17::reject() { BotónSalir_Click(); }

}  // namespace pendix
