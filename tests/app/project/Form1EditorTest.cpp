/*
 * Tests drive the Form1 coordinate editor the way a user would: they type into the x and y boxes,
 * click buttons, click rows with synthetic mouse events, press Enter and trigger menu actions, and
 * then read the lists back as strings. The helpers flatten the tree and list widgets into
 * QStringLists, so a whole list is compared in one assertion. Modal Form4 dialogs are answered by
 * a zero-delay timer that is queued before the action that opens them. The last test runs Form4
 * alone and checks both the accepted and the closed outcome.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "project/Form1.h"
#include "project/Form4.h"
#include "UsuarioEnVentanas.h"

using namespace pendix;

namespace {

// Each row becomes "column 0 | column 1", for example "10.00 | 2.35", so the expected lists read
// like the table on screen.
QStringList Filas(const QTreeWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        r << lista->topLevelItem(i)->text(0) + " | " + lista->topLevelItem(i)->text(1);
    return r;
}

QStringList Elementos(const QListWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
    return r;
}

// Only the text is set here. Parsing and placing the point are left to the Agregar button's own
// handler.
void Agregar(Form1& v, const char* x, const char* y) {
    v.TextoX->setText(QString::fromUtf8(x));
    v.TextoY->setText(QString::fromUtf8(y));
    v.BotónAgregar->click();
}

// Clicks the rows as the user would: the first alone, each other one with Ctrl held.
void Seleccionar(Form1& v, std::initializer_list<int> filas) {
    // The window must be shown so that visualItemRect returns real geometry and the viewport gets
    // the events. Rows are numbered from 1 here, so row 3 is topLevelItem(2).
    QTreeWidget* lista = v.ListaCoordenadas;
    if (!v.isVisible()) v.show();
    lista->clearSelection();
    Qt::KeyboardModifiers teclas = Qt::NoModifier;
    for (int fila : filas) {
        const QPoint punto = lista->visualItemRect(lista->topLevelItem(fila - 1)).center();
        // A press carries LeftButton in its buttons state and a release carries none, as a real
        // click does.
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent evento(tipo, punto, lista->viewport()->mapToGlobal(punto), Qt::LeftButton,
                               tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, teclas);
            QApplication::sendEvent(lista->viewport(), &evento);
        }
        // Only the first row is clicked without modifiers. Every later row gets Ctrl.
        teclas = Qt::ControlModifier;
    }
}

}  // namespace

TEST(Form1Editor, LosBotonesYElMenúMantienenLasListasOrdenadas) {
    Module1 m;
    EstadoForm1 f;
    Form1 v(m, f);
    EXPECT_EQ(v.EtiquetaCoordenadas->text(), QStringLiteral("Coordenadas del talud"));
    EXPECT_TRUE(v.ListaEstrato->isHidden());

    Agregar(v, "5", "1");
    Agregar(v, "10", "2.345");
    Agregar(v, "7", "-0.004");
    // Rows are sorted by x from largest to smallest and shown with two decimals. So 2.345 shows as
    // 2.35, and -0.004 shows as 0.00 with no sign.
    EXPECT_EQ(Filas(v.ListaCoordenadas), (QStringList{"10.00 | 2.35", "7.00 | 0.00", "5.00 | 1.00"}));

    // A click copies the row into the boxes; Modificar moves the point to its place and keeps
    // it selected.
    Seleccionar(v, {3});
    // The boxes get a leading-space form of the values (" 5"), not the two-decimal form that the
    // table shows.
    EXPECT_EQ(v.TextoX->text(), QStringLiteral(" 5"));
    EXPECT_EQ(v.TextoY->text(), QStringLiteral(" 1"));
    v.TextoX->setText(QStringLiteral("12.5"));
    v.BotónModificar->click();
    // At 12.5 the point now has the largest x, so it moves from the bottom to row 0, and the
    // selection moves with it.
    EXPECT_EQ(Filas(v.ListaCoordenadas), (QStringList{"12.50 | 1.00", "10.00 | 2.35", "7.00 | 0.00"}));
    ASSERT_EQ(v.ListaCoordenadas->selectedItems().size(), 1);
    EXPECT_EQ(v.ListaCoordenadas->indexOfTopLevelItem(v.ListaCoordenadas->selectedItems()[0]), 0);

    // One row at a time: a Ctrl-click on row 3 leaves row 1 unselected, and Borrar removes
    // row 3 only.
    Seleccionar(v, {1, 3});
    EXPECT_EQ(v.ListaCoordenadas->selectedItems().size(), 1);
    v.BotónBorrar->click();
    EXPECT_EQ(Filas(v.ListaCoordenadas), (QStringList{"12.50 | 1.00", "10.00 | 2.35"}));
    Seleccionar(v, {1});
    v.BotónBorrar->click();
    EXPECT_EQ(Filas(v.ListaCoordenadas), (QStringList{"10.00 | 2.35"}));
    // Nothing selected now: Modificar does nothing.
    v.TextoX->setText(QStringLiteral("1"));
    v.BotónModificar->click();
    EXPECT_EQ(Filas(v.ListaCoordenadas), (QStringList{"10.00 | 2.35"}));

    // The water table, then back to the slope, which was committed on the way.
    v.MenúCoordenadasFreático->trigger();
    EXPECT_EQ(v.EtiquetaCoordenadas->text(), QStringLiteral("Coordenadas del nivel freático"));
    EXPECT_TRUE(v.MenúCoordenadasFreático->isChecked());
    EXPECT_FALSE(v.MenúCoordenadasTalud->isChecked());
    // The water table has a list of its own, and it starts empty.
    EXPECT_EQ(Filas(v.ListaCoordenadas), QStringList{});
    Agregar(v, "3", "3");
    v.MenúCoordenadasTalud->trigger();
    EXPECT_EQ(Filas(v.ListaCoordenadas), (QStringList{"10.00 | 2.35"}));
    // Switching back to the slope stored the one water-table point in the module.
    EXPECT_EQ(m.NúmeroPuntosFreático, 1);
    EXPECT_TRUE(v.MenúCoordenadasTalud->isChecked());

    // The first stratum needs no dialog; the second is placed before it through Form4.
    v.MenúInsertarEstrato->trigger();
    EXPECT_FALSE(v.ListaEstrato->isHidden());
    EXPECT_EQ(Elementos(v.ListaEstrato), (QStringList{" 1"}));
    EXPECT_EQ(v.EtiquetaDeEstratos->text(), QStringLiteral("Seleccione el estrato"));
    Agregar(v, "0", "-1");
    Agregar(v, "20", "-2");
    QStringList ofrecidos;
    // The action blocks in the dialog's modal loop until the dialog closes. This timer, queued
    // first, fires inside that loop. If the ASSERT_NE fails, it only leaves the lambda.
    QTimer::singleShot(0, &v, [&ofrecidos] {
        auto* d = qobject_cast<Form4*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        ofrecidos = Elementos(d->ListaEntre);
        d->ListaEntre->setCurrentRow(0);
        d->Aceptar->click();
    });
    v.MenúInsertarEstrato->trigger();
    // With one stratum, only two positions are offered. Row 0, "antes del primero", puts the new
    // stratum first.
    EXPECT_EQ(ofrecidos, (QStringList{"antes del primero", "después del último"}));
    EXPECT_EQ(Elementos(v.ListaEstrato), (QStringList{" 1", " 2"}));
    EXPECT_EQ(v.ListaEstrato->currentRow(), 0);
    // The new stratum sits at row 0, is current, and has no points. The old stratum is now " 2"
    // and keeps its two points, sorted by x.
    EXPECT_EQ(Filas(v.ListaCoordenadas), QStringList{});
    v.ListaEstrato->setCurrentRow(1);
    EXPECT_EQ(Filas(v.ListaCoordenadas), (QStringList{"20.00 | -2.00", "0.00 | -1.00"}));
    EXPECT_TRUE(v.MenúCoordenadasEstratos->isChecked());
    // Any of these edits leaves the module marked as not saved.
    EXPECT_EQ(m.DatosGuardados, Falso);
}

// Enter in the x or the y box adds the point typed, or changes the point clicked.
TEST(Form1Editor, IntroEnLasCajasAgregaOModifica) {
    Module1 m;
    EstadoForm1 f;
    Form1 v(m, f);
    v.show();
    // Focus is set before the Return key is sent straight to the box, as a user's Enter would
    // arrive.
    auto intro = [](QLineEdit* caja) {
        caja->setFocus();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(caja, &tecla);
    };
    v.TextoX->setText(QStringLiteral("5"));
    v.TextoY->setText(QStringLiteral("1"));
    // With no row selected, Enter in the y box adds the point. Enter in the x box does the same at
    // 151.
    intro(v.TextoY);
    v.TextoX->setText(QStringLiteral("10"));
    v.TextoY->setText(QStringLiteral("2"));
    intro(v.TextoX);
    EXPECT_EQ(Filas(v.ListaCoordenadas), (QStringList{"10.00 | 2.00", "5.00 | 1.00"}));

    // With row 2 clicked, Enter changes that point instead. Its y goes from 1 to 3, and its place
    // by x stays the same.
    Seleccionar(v, {2});
    v.TextoY->setText(QStringLiteral("3"));
    intro(v.TextoY);
    EXPECT_EQ(Filas(v.ListaCoordenadas), (QStringList{"10.00 | 2.00", "5.00 | 3.00"}));
    m.DatosGuardados = Verdadero;
    f.EditorSinCambios = Verdadero;  // the window closes without a question
}

TEST(Form4, ListaLasPosicionesYCerrarEsCancelar) {
    Form4 d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Insertar un nuevo estrato"));
    EXPECT_EQ(d.Etiqueta->text(), QStringLiteral("Insertar un nuevo estrato:"));
    // The lambda runs while the dialog is open. That is needed because the list is only filled and
    // shown there.
    prueba::CuandoEspere(d, [&] {
        EXPECT_EQ(Elementos(d.ListaEntre),
                  (QStringList{"antes del primero", "entre 1 y  2", "entre 2 y  3", "después del último"}));
        EXPECT_EQ(d.ListaEntre->currentRow(), 0);
        d.ListaEntre->setCurrentRow(2);
        d.Aceptar_Click();
    });
    // Elegir(3) opens the dialog. The lambda picks row 2 and accepts, so Elegir returns 2.
    EXPECT_EQ(d.Elegir(3), 2);

    // Opened again and closed by its close box: no position.
    prueba::CuandoEspere(d, [&] {
        d.ListaEntre->setCurrentRow(1);
        d.close();
    });
    // Closing by the close box gives an empty result even though row 1 was selected, and the
    // dialog ends Rejected.
    EXPECT_FALSE(d.Elegir(3).has_value());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}
