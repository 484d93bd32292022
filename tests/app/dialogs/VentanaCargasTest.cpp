/*
 * Tests the load dialogs Form7 (distributed loads) and Form8 (point loads). Both validate the
 * typed boxes on Agregar and Modificar. Each shows new rows at the top with values rounded to two
 * decimals, and each writes to Module1 only on Aceptar. Leaving asks whether to archive the loads,
 * and the answer decides whether the dialog stays open. The helpers flatten the list and fill
 * boxes by position.
 */
#include "dialogs/VentanaCargas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "InteraccionGuionada.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

// Each row becomes its cells joined by spaces, covering every column.
QStringList Filas(const QTreeWidget* lista) {
    QStringList filas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QStringList celdas;
        for (int c = 0; c < lista->columnCount(); ++c) celdas << lista->topLevelItem(i)->text(c);
        filas << celdas.join(' ');
    }
    return filas;
}

// Texts are matched to boxes by position, so there must be no more texts than boxes.
void Teclear(const std::vector<QLineEdit*>& cajas, std::initializer_list<const char*> textos) {
    std::size_t c = 0;
    for (const char* t : textos) cajas[c++]->setText(QString::fromUtf8(t));
}

void Clic(QTreeWidget* lista, int fila) {
    lista->clearSelection();
    QTreeWidgetItem* item = lista->topLevelItem(fila - 1);
    item->setSelected(true);
    emit lista->itemClicked(item, 0);
}

}  // namespace

TEST(Form7, CargasDistribuidasEnOrdenYGuardadasAlAceptar) {
    Module1 m;
    m.DatosGuardados = Verdadero;
    EstadoDovelas d;
    InteracciónGuionada ui;
    Form7 v(m, d, ui);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Cargas distribuidas"));
    EXPECT_EQ(v.Cancelar->text(), QStringLiteral("Salir"));
    EXPECT_EQ(v.CargaUniformementeDistribuida->headerItem()->text(0), QStringLiteral("Abscisa xo"));

    v.Form_Activate();
    // An empty box shows a single space, and Agregar refuses it as not a number.
    EXPECT_EQ(v.TextoXo->text(), QStringLiteral(" "));
    ui.EsperarMensaje("Debe introducir un número para la abscisa inicial");
    v.Agregar->click();
    Teclear({v.TextoXo, v.TextoYo, v.TextoXf, v.TextoYf, v.Textoqx, v.Textoqy}, {"5", "1", "abc", "2", "0", "3"});
    ui.EsperarMensaje("Debe introducir un número para la abscisa final");
    v.Agregar->click();
    v.TextoXf->setText(QStringLiteral("8.125"));
    // 8.125 is shown as 8.13, and the row added next appears above it, so the newest row is on
    // top.
    v.Agregar->click();
    Teclear({v.TextoXo, v.TextoXf}, {"10", "12"});
    v.Agregar->click();
    EXPECT_EQ(Filas(v.CargaUniformementeDistribuida),
              (QStringList{"10.00 1.00 12.00 2.00 0.00 3.00", "5.00 1.00 8.13 2.00 0.00 3.00"}));

    // The row clicked comes back as typed; a refused Modificar keeps it.
    Clic(v.CargaUniformementeDistribuida, 2);
    // The box receives the stored 8.125, not the rounded text of the cell.
    EXPECT_EQ(v.TextoXf->text(), QStringLiteral("8.125"));
    v.TextoXf->setText(QStringLiteral("4"));
    // With the final abscissa at 4 the start of 5 is no longer smaller, so the change is refused.
    ui.EsperarMensaje("El valor de la abscisa inicial tiene que ser menor la abscisa final");
    v.Modificar->click();
    EXPECT_EQ(Filas(v.CargaUniformementeDistribuida).size(), 2);
    EXPECT_EQ(m.NúmeroCargasUniformes, 0);  // nothing stored before OK

    v.Aceptar->click();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(m.NúmeroCargasUniformes, 2);
    // Index 2 holds the row listed second, so stored order follows the list from top to bottom.
    EXPECT_EQ(m.CargaUniformeXf(2), 8.125);
    // The module started as saved; accepting marks it unsaved.
    EXPECT_EQ(m.DatosGuardados, Falso);
}

TEST(Form8, CargasPuntualesBorrarYCancelar) {
    Module1 m;
    EstadoDovelas d;
    InteracciónGuionada ui;
    Form8 v(m, d, ui);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Caragas lineales"));
    EXPECT_EQ(v.Cancelar->text(), QStringLiteral("Cancelar"));
    v.Form_Activate();
    Teclear({v.TextoX, v.TextoY, v.TextoPx, v.TextoPy}, {"3", "2", "-1.5", "4"});
    v.Agregar->click();
    v.TextoX->setText(QStringLiteral("7"));
    v.Agregar->click();
    EXPECT_EQ(Filas(v.CargasPuntuales), (QStringList{"7.00 2.00 -1.50 4.00", "3.00 2.00 -1.50 4.00"}));
    Clic(v.CargasPuntuales, 1);
    v.Borrar->click();
    EXPECT_EQ(Filas(v.CargasPuntuales), (QStringList{"3.00 2.00 -1.50 4.00"}));

    // FavorLeer shows two messages in turn, and they are queued in that order.
    ui.EsperarMensaje("'Px' es positiva cuando aplica compresión al talud y esta dirigida en dirección de las abscisas.")
        .EsperarMensaje("'Py' es positiva cuando aplica compresión al talud y está dirigida en la dirección de la "
                        "gravedad (eje de las ordenadas).");
    v.FavorLeer->click();

    ui.EsperarPregunta("No desea archivar las cargas dadas ?", true);
    // Answering yes keeps the dialog open with its row; answering no closes it as Rejected with
    // nothing stored.
    v.Cancelar->click();
    EXPECT_EQ(Filas(v.CargasPuntuales).size(), 1);
    ui.EsperarPregunta("No desea archivar las cargas dadas ?", false);
    v.Cancelar->click();
    EXPECT_EQ(v.result(), QDialog::Rejected);
    EXPECT_EQ(m.NúmeroCargasPuntuales, 0);
    EXPECT_EQ(m.CargasPuntualesDadas, Falso);
}
