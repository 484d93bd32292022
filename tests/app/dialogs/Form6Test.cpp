/*
 * Tests Form6, which assigns a segment type to each span between failure-surface points. The types
 * are L, P and C, and L and P carry the checks shown below. Rows are added, modified and deleted
 * in the dialog's list, but nothing reaches Module1 until Aceptar succeeds, and Aceptar needs the
 * last row to end at the final point. The helpers reduce the list to comparable strings, fill the
 * three entry boxes, and select a row as a click would. The second test follows the main window's
 * path: editor commands enter the points, the menu opens the dialog, and the menu then opens
 * Form2.
 */
#include "dialogs/Form6.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "InteraccionGuionada.h"
#include "dialogs/Form2.h"
#include "commands/Editor.h"
#include "project/Form1.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

// Each row becomes "start,end,type", so a whole list can be checked in one expectation.
QStringList Filas(const QTreeWidget* lista) {
    QStringList filas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* f = lista->topLevelItem(i);
        filas << f->text(0) + "," + f->text(1) + "," + f->text(2);
    }
    return filas;
}

void Teclear(Form6& d, const char* pi, const char* pf, const char* tipo) {
    d.TextoPuntoI->setText(QString::fromUtf8(pi));
    d.TextoPuntoF->setText(QString::fromUtf8(pf));
    d.TextoTipoG->setText(QString::fromUtf8(tipo));
}

// fila starts at 1; clearing first leaves only this row selected when the dialog receives
// itemClicked.
void Clic(QTreeWidget* lista, int fila) {
    lista->clearSelection();
    QTreeWidgetItem* item = lista->topLevelItem(fila - 1);
    item->setSelected(true);
    emit lista->itemClicked(item, 0);
}

}  // namespace

TEST(Form6, AgregaModificaYBorraEnLaLista) {
    Module1 m;
    m.NúmeroPuntosFalla = 4;
    m.XFalla.ReDim(4);
    m.YFalla.ReDim(4);
    EstadoDovelas d;
    InteracciónGuionada ui;
    Form6 v(m, d, ui);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Definición del tipo de superficie de falla"));
    EXPECT_EQ(v.Cancelar->text(), QStringLiteral("Salir"));

    v.Form_Activate();
    EXPECT_EQ(v.TextoTotalCoordenadasDeFalla->text(), QStringLiteral("4"));
    EXPECT_EQ(v.PtoDeCoordenada->count(), 4);
    // The lower-case type is stored as "L", as the list check below shows.
    Teclear(v, "1", "2", "l");
    v.Agregar->click();
    // A straight segment from 2 to 4 is refused because its points are not consecutive; the same
    // span as a polynomial is accepted.
    Teclear(v, "2", "4", "L");
    ui.EsperarMensaje("Debe seleccionar un segmento recto entre dos puntos consecutivos.");
    v.Agregar->click();
    Teclear(v, "2", "4", "P");
    v.Agregar->click();
    EXPECT_EQ(Filas(v.GeometríaDeFalla), (QStringList{"1,2,L", "2,4,P"}));

    // A click puts the row back in the boxes; a refused Modificar keeps it.
    Clic(v.GeometríaDeFalla, 2);
    EXPECT_EQ(v.TextoPuntoF->text(), QStringLiteral("4"));
    EXPECT_EQ(v.TextoTipoG->text(), QStringLiteral("P"));
    // Ending at 3 makes the polynomial span consecutive points, which is refused, so the row stays
    // as it was.
    v.TextoPuntoF->setText(QStringLiteral("3"));
    ui.EsperarMensaje("No puede seleccionar un polinomio entre dos puntos consecutivos");
    v.Modificar->click();
    EXPECT_EQ(Filas(v.GeometríaDeFalla), (QStringList{"1,2,L", "2,4,P"}));
    v.TextoTipoG->setText(QStringLiteral("C"));
    ui.EsperarMensaje(
        "Si selecciona círculos como superficies parciales de falla, es recomendable que los mismos estén entre los "
        "dos primeros puntos de la S.F o entre los dos últimos ptos de la S.F y seguidos o antecedidos por segmentos "
        "rectos, dependiendo de la posición");
    // A circle between consecutive points is accepted after an advisory message, and it replaces
    // the row.
    v.Modificar->click();
    EXPECT_EQ(Filas(v.GeometríaDeFalla), (QStringList{"1,2,L", "2,3,C"}));

    // Ending at 3 of 4 points, OK is refused.
    ui.EsperarMensaje(
        "El punto final debe ser igual a la cantidad de coordenadas de la superficie de falla y además Ud. debe de "
        "agregar primero todos los puntos y luego si <Aceptar> sus definiciones");
    // The last row ends at 3 of 4 points, so OK is refused and no joints are defined.
    v.Aceptar->click();
    EXPECT_EQ(m.UnionesDefinidas, Falso);
    Teclear(v, "3", "4", "L");
    v.Agregar->click();
    // The boxes still hold 3, 4 and L after the delete, so the next Agregar adds the same row
    // again.
    Clic(v.GeometríaDeFalla, 3);
    v.Borrar->click();
    EXPECT_EQ(Filas(v.GeometríaDeFalla), (QStringList{"1,2,L", "2,3,C"}));
    v.Agregar->click();
    v.Aceptar->click();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    // One joint is stored per row, and TipoUnión is indexed from 1.
    EXPECT_EQ(m.NúmeroUniones, 3);
    EXPECT_EQ(m.TipoUnión(2), "C");

    // Reopened it shows the stored joints; Escape asks what Salir asks.
    v.Form_Activate();
    EXPECT_EQ(Filas(v.GeometríaDeFalla), (QStringList{"1,2,L", "2,3,C", "3,4,L"}));
    EXPECT_EQ(v.TextoPuntoI->text(), QString());
    ui.EsperarPregunta("No desea archivar los puntos de unión de la superficie de falla?", false);
    // reject(), which Escape calls, asks the archive question; answering no closes the dialog as
    // Rejected.
    v.reject();
    EXPECT_EQ(v.result(), QDialog::Rejected);
}

// A new user's way: a slope and three failure points typed in the editor, the joints
// dialog from the menu, then the calculation parameters open.
TEST(Form6, DesdeElMenúHastaLosParámetrosDeCálculo) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    ASSERT_TRUE(ventana.MénuGeometríaEntrePuntosSuperficieFalla->isEnabled());
    InteracciónGuionada ui;
    // The slope points and then the failure points go through the editor's commands, as typed
    // input would.
    CambiarCoordenadas(m, f, CoordenadasTalud);
    for (auto [x, y] : {std::pair{"40", "10"}, {"20", "10"}, {"10", "0"}, {"0", "0"}}) {
        f.TextoX = x;
        f.TextoY = y;
        ASSERT_TRUE(AgregarPunto(m, f, ui));
    }
    CambiarCoordenadas(m, f, CoordenadasFalla);
    for (auto [x, y] : {std::pair{"30", "10"}, {"20", "4"}, {"5", "0"}}) {
        f.TextoX = x;
        f.TextoY = y;
        ASSERT_TRUE(AgregarPunto(m, f, ui));
    }
    ventana.MostrarEstado();

    QString total;
    // The zero-delay shot runs once the modal dialog is up, because trigger returns only after the
    // dialog closes.
    QTimer::singleShot(0, &ventana, [&] {
        auto* v = qobject_cast<Form6*>(QApplication::activeModalWidget());
        ASSERT_NE(v, nullptr);
        total = v->TextoTotalCoordenadasDeFalla->text();
        Teclear(*v, "1", "2", "L");
        v->Agregar->click();
        Teclear(*v, "2", "3", "L");
        v->Agregar->click();
        v->Aceptar->click();
    });
    ventana.MénuGeometríaEntrePuntosSuperficieFalla->trigger();
    // The three failure points typed earlier give the total the dialog shows.
    EXPECT_EQ(total, QStringLiteral("3"));
    EXPECT_EQ(m.NúmeroUniones, 2);
    EXPECT_EQ(m.UnionesDefinidas, Verdadero);

    QWidget* visto = nullptr;
    QTimer::singleShot(0, &ventana, [&] {
        visto = QApplication::activeModalWidget();
        if (visto != nullptr) visto->close();
    });
    ventana.MenúArchivoConstantes->trigger();
    EXPECT_NE(visto, nullptr);
    // The calculation parameters dialog opened from the menu is the Form2 child of the main
    // window.
    EXPECT_EQ(visto, ventana.findChild<Form2*>());
}
