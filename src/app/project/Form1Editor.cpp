/*
 * Builds the coordinate editor of the main window and wires it and the geometry menu actions to
 * the core commands. The editor is a two-column list of points, two text boxes with Agregar,
 * Borrar and Modificar buttons, and a list of strata. Each handler passes the project data m_ and
 * the editor state f_ (and ui_ where needed) to a command, then calls MostrarEstado. MostrarEditor
 * copies f_ back into the widgets with mostrando_ raised, so the signals it causes neither write
 * into f_ nor run the click handlers. Point rows are numbered from 1 in f_ and in
 * FilasSeleccionadas, but from 0 in the Qt list.
 */
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "commands/ComandosEstratos.h"
#include "commands/Editor.h"
#include "project/Estratos.h"
#include "project/Form1.h"
#include "commands/ImportarGeometria.h"
#include "project/Numeros.h"

namespace pendix {

namespace {
// fromStdString reads the bytes as UTF-8, so the core's accented texts show correctly.
QString Q(const std::string& texto) { return QString::fromStdString(texto); }
}  // namespace

void Form1::CrearEditor(QWidget* central, QVBoxLayout* columna) {
    EtiquetaCoordenadas = new QLabel(central);
    ListaCoordenadas = new QTreeWidget(central);
    ListaCoordenadas->setColumnCount(2);
    ListaCoordenadas->setHeaderLabels({QStringLiteral("x (m)"), QStringLiteral("y (m)")});
    ListaCoordenadas->setRootIsDecorated(false);
    ListaCoordenadas->setUniformRowHeights(true);
    // Borrar removes one point, the one selected.
    ListaCoordenadas->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaCoordenadas->setToolTip(QStringLiteral(
        " Recuadros superiores para insertar un número. Si existe ya la información en la lista de coordenadas, "
        "seleccione con el ratón para eliminar o modificar."));

    EtiquetaX = new QLabel(QStringLiteral(" x  (m): "), central);
    TextoX = new QLineEdit(central);
    TextoX->setToolTip(QStringLiteral(
        "Abscisa de  la geometría que está  analizando. Utilice el pto (.), para los decimales.   "));
    EtiquetaY = new QLabel(QStringLiteral(" y (m): "), central);
    TextoY = new QLineEdit(central);
    TextoY->setToolTip(
        QStringLiteral("Ordenada de  la geometría que está analizando. Utilice el pto (.), para los decimales."));
    BotónAgregar = new QPushButton(QStringLiteral("Agregar"), central);
    BotónBorrar = new QPushButton(QStringLiteral("Borrar"), central);
    BotónModificar = new QPushButton(QStringLiteral("Modificar"), central);

    EtiquetaDeEstratos = new QLabel(central);
    ListaEstrato = new QListWidget(central);
    ListaEstrato->setToolTip(QStringLiteral("Seleccione el estrato que desea ver o eliminar. "));
    ListaEstrato->setMaximumWidth(160);
    // The editor keeps its place whether or not the strata list is shown.
    QSizePolicy política = ListaEstrato->sizePolicy();
    política.setRetainSizeWhenHidden(true);
    ListaEstrato->setSizePolicy(política);

    auto* cajas = new QGridLayout;
    cajas->addWidget(EtiquetaX, 0, 0);
    cajas->addWidget(TextoX, 0, 1);
    cajas->addWidget(EtiquetaY, 1, 0);
    cajas->addWidget(TextoY, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BotónAgregar);
    botones->addWidget(BotónBorrar);
    botones->addWidget(BotónModificar);
    auto* edición = new QVBoxLayout;
    edición->addLayout(cajas);
    edición->addLayout(botones);
    edición->addStretch(1);
    auto* estratos = new QVBoxLayout;
    estratos->addWidget(EtiquetaDeEstratos);
    estratos->addWidget(ListaEstrato, 1);

    auto* fila = new QHBoxLayout;
    // The stretch factors 2, 2 and 1 give the point list and the edit column equal widths, and the
    // strata column half of either.
    fila->addWidget(ListaCoordenadas, 2);
    fila->addLayout(edición, 2);
    fila->addLayout(estratos, 1);
    columna->addWidget(EtiquetaCoordenadas);
    columna->addLayout(fila, 1);

    // The boxes' texts live in the core, which reads them when a point is added or changed.
    connect(TextoX, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The guard stops MostrarEditor's own setText from echoing the text back into the core.
        if (!mostrando_) f_.TextoX = t.toStdString();
    });
    connect(TextoY, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!mostrando_) f_.TextoY = t.toStdString();
    });
    // Enter in either box changes the point the user clicked, or adds a new one when none is.
    for (QLineEdit* caja : {TextoX, TextoY})
        connect(caja, &QLineEdit::returnPressed, this, [this] {
            // With single selection, an empty list of selected rows means no point is clicked, so
            // Enter adds a new point.
            if (FilasSeleccionadas().empty()) BotónAgregar_Click();
            else BotónModificar_Click();
        });
    connect(BotónAgregar, &QPushButton::clicked, this, [this] { BotónAgregar_Click(); });
    connect(BotónBorrar, &QPushButton::clicked, this, [this] { BotónBorrar_Click(); });
    connect(BotónModificar, &QPushButton::clicked, this, [this] { BotónModificar_Click(); });
    // Selection changes made while MostrarEditor runs are ignored here, so only a click by the
    // user reaches ListaCoordenadas_Click.
    connect(ListaCoordenadas, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!mostrando_) ListaCoordenadas_Click();
    });
    connect(ListaEstrato, &QListWidget::currentRowChanged, this, [this] {
        if (!mostrando_) ListaEstrato_Click();
    });
}

void Form1::ConectarEditor() {
    // Each action is enabled only here, once its handler is connected, and a pointer to a member
    // runs that handler on this window.
    auto conectar = [this](QAction* acción, void (Form1::*manejador)()) {
        connect(acción, &QAction::triggered, this, [this, manejador] { (this->*manejador)(); });
        acción->setEnabled(true);
    };
    conectar(MenúCoordenadasTalud_Estratos_Nivelfreático_DeArchivo,
             &Form1::MenúCoordenadasTalud_Estratos_Nivelfreático_DeArchivo_Click);
    conectar(MenúCoordenadasTalud, &Form1::MenúCoordenadasTalud_Click);
    conectar(MenúCoordenadasFalla, &Form1::MenúCoordenadasFalla_Click);
    conectar(MenúCoordenadasFreático, &Form1::MenúCoordenadasFreático_Click);
    conectar(MenúCoordenadasEstratos, &Form1::MenúCoordenadasEstratos_Click);
    conectar(MenúInsertarEstrato, &Form1::MenúInsertarEstrato_Click);
    conectar(MenúEliminarEstrato, &Form1::MenúEliminarEstrato_Click);
    conectar(MenúEliminarNivelFreático, &Form1::MenúEliminarNivelFreático_Click);
}

void Form1::MostrarEditor() {
    // The previous value is restored at the end rather than cleared, so a nested call does not
    // lower the flag while an outer call still needs it.
    const bool antes = mostrando_;
    mostrando_ = true;
    EtiquetaCoordenadas->setText(Q(f_.EtiquetaCoordenadas));

    // The rows are rebuilt only when they differ from the working copy, so that a refresh
    // for another command keeps the user's selection.
    const int n = f_.NúmeroPuntosEditor;
    // The comparison is on the formatted text, so with n = 3 and a point moving from 1.001 to
    // 1.004, both show "1.00" and the rows are kept.
    bool iguales = ListaCoordenadas->topLevelItemCount() == n;
    for (int i = 1; iguales && i <= n; ++i) {
        const QTreeWidgetItem* fila = ListaCoordenadas->topLevelItem(i - 1);
        iguales = fila->text(0) == Q(Formato(f_.XEditor(i), "#0.00")) &&
                  fila->text(1) == Q(Formato(f_.YEditor(i), "#0.00"));
    }
    if (!iguales) {
        ListaCoordenadas->clear();
        QList<QTreeWidgetItem*> filas;
        // XEditor and YEditor are indexed from 1 to NúmeroPuntosEditor, and row i of the list
        // shows point i.
        for (int i = 1; i <= n; ++i)
            filas << new QTreeWidgetItem(
                QStringList{Q(Formato(f_.XEditor(i), "#0.00")), Q(Formato(f_.YEditor(i), "#0.00"))});
        ListaCoordenadas->addTopLevelItems(filas);
    }
    // The selection follows the remembered row: the point the user clicked stays selected
    // wherever it moved, and nothing is selected once the core forgot the row.
    const std::vector<int> seleccionadas = FilasSeleccionadas();
    // FilaSeleccionada 0 means no remembered row; the selection is cleared with the list's signals
    // blocked, so no click handler runs.
    if (f_.FilaSeleccionada == 0 && !seleccionadas.empty()) {
        QSignalBlocker bloqueo(ListaCoordenadas);
        ListaCoordenadas->clearSelection();
    } else if (f_.FilaSeleccionada > 0 && (seleccionadas.empty() || seleccionadas.front() != f_.FilaSeleccionada)) {
        // SeleccionarFila ignores a remembered row past the end of the list, which leaves the
        // current selection as it is.
        SeleccionarFila(f_.FilaSeleccionada);
    }
    // setText is called only on a difference, so an equal text keeps the cursor where the user
    // left it and raises no textChanged.
    if (TextoX->text().toStdString() != f_.TextoX) TextoX->setText(Q(f_.TextoX));
    if (TextoY->text().toStdString() != f_.TextoY) TextoY->setText(Q(f_.TextoY));

    EtiquetaDeEstratos->setText(Q(f_.EtiquetaDeEstratos));
    // A negative strata count is treated as zero, which empties the list.
    const int estratos = std::max<int>(m_.NúmeroEstratos, 0);
    while (ListaEstrato->count() > estratos) delete ListaEstrato->takeItem(ListaEstrato->count() - 1);
    while (ListaEstrato->count() < estratos)
        ListaEstrato->addItem(Q(TextoEstrato(static_cast<Entero>(ListaEstrato->count() + 1))));
    ListaEstrato->setVisible(f_.ListaEstratoVisible);
    if (f_.CoordenadasEnEdición == CoordenadasEstrato && f_.EstratoEnEdición >= 1 &&
        f_.EstratoEnEdición <= estratos) {
        // IgnorarClicEstrato is raised in the core state only for the duration of this
        // programmatic row change.
        f_.IgnorarClicEstrato = Verdadero;
        // EstratoEnEdición counts from 1 and rows count from 0: stratum 2 selects row 1.
        ListaEstrato->setCurrentRow(f_.EstratoEnEdición - 1);
        f_.IgnorarClicEstrato = Falso;
    }
    mostrando_ = antes;
}

// Returns the selected rows as numbers from 1, in list order; single selection keeps this to at
// most one.
std::vector<int> Form1::FilasSeleccionadas() const {
    std::vector<int> filas;
    for (int i = 0; i < ListaCoordenadas->topLevelItemCount(); ++i)
        if (ListaCoordenadas->topLevelItem(i)->isSelected()) filas.push_back(i + 1);
    return filas;
}

void Form1::SeleccionarFila(int fila) {
    // Row 0, a negative row or a row past the end is ignored.
    if (fila < 1 || fila > ListaCoordenadas->topLevelItemCount()) return;
    // Blocking the list's signals keeps this programmatic selection from raising
    // itemSelectionChanged.
    QSignalBlocker bloqueo(ListaCoordenadas);
    ListaCoordenadas->clearSelection();
    QTreeWidgetItem* elemento = ListaCoordenadas->topLevelItem(fila - 1);
    elemento->setSelected(true);
    // NoUpdate makes the item current without changing the selection just set, so keyboard
    // movement starts from this row.
    ListaCoordenadas->setCurrentItem(elemento, 0, QItemSelectionModel::NoUpdate);
    ListaCoordenadas->scrollToItem(elemento);
}

void Form1::BotónAgregar_Click() {
    AgregarPunto(m_, f_, ui_);
    MostrarEstado();
}

void Form1::BotónBorrar_Click() {
    // The selected row numbers go to the core, even when none is selected.
    BorrarPuntos(m_, f_, FilasSeleccionadas());
    MostrarEstado();
}

void Form1::BotónModificar_Click() {
    ModificarPunto(m_, f_, ui_);
    MostrarEstado();
}

void Form1::ListaCoordenadas_Click() {
    SeleccionarFilaCoordenadas(f_, FilasSeleccionadas());
    MostrarEstado();
}

void Form1::ListaEstrato_Click() {
    // currentRow is -1 when the list has no current row, for instance once it was emptied; the
    // 0-based row is what SeleccionarEstrato receives.
    if (ListaEstrato->currentRow() < 0) return;
    SeleccionarEstrato(m_, f_, ListaEstrato->currentRow());
    MostrarEstado();
}

void Form1::MenúCoordenadasTalud_Click() {
    CambiarCoordenadas(m_, f_, CoordenadasTalud);
    MostrarEstado();
}

void Form1::MenúCoordenadasFalla_Click() {
    CambiarCoordenadas(m_, f_, CoordenadasFalla);
    MostrarEstado();
}

void Form1::MenúCoordenadasFreático_Click() {
    CambiarCoordenadas(m_, f_, CoordenadasFreático);
    MostrarEstado();
}

void Form1::MenúCoordenadasEstratos_Click() {
    // The Estratos entry goes through MostrarCoordenadasEstratos with ui_, not through
    // CambiarCoordenadas like the other coordinate kinds.
    MostrarCoordenadasEstratos(m_, f_, ui_);
    MostrarEstado();
}

void Form1::MenúInsertarEstrato_Click() {
    InsertarEstrato(m_, f_, ui_);
    MostrarEstado();
}

void Form1::MenúEliminarEstrato_Click() {
    EliminarEstrato(m_, f_, ui_);
    MostrarEstado();
}

void Form1::MenúEliminarNivelFreático_Click() {
    EliminarNivelFreático(m_, f_, ui_);
    MostrarEstado();
}

void Form1::MenúCoordenadasTalud_Estratos_Nivelfreático_DeArchivo_Click() {
    ImportarGeometría(m_, f_, ui_, CarpetaPersonal());
    MostrarEstado();
}

}  // namespace pendix
