/*
 * Tests the per-slice parameter dialogs Form18 and Form19 and the main-window menu items that open
 * them. Form18 is given a summary, shown through Mostrar, and returns the accepted rows. Its
 * clicks run inside a callback registered beforehand, because Mostrar keeps the dialog open until
 * it is accepted. Form19 is driven directly: Form_Activate fills the list from the module, and
 * BotónAceptar_Click writes the values back. Form1's refusals are message boxes, and each one is
 * closed by a timer armed before the click that opens it.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "InteraccionGuionada.h"
#include "UsuarioEnVentanas.h"
#include "dialogs/Form18.h"
#include "dialogs/Form19.h"
#include "dialogs/Mensajes.h"
#include "project/Form1.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;
namespace msj = pendix::mensajes::diálogos;

TEST(Form18, CopiaLasCeldasYDevuelveLoAceptado) {
    ResumenParámetrosDovelas r;
    r.opción = 3;
    // The second row has no third value, so its fourth column must show as empty text.
    r.filas = {{1.234, 30.0, 0.5}, {2.0, 31.0, std::nullopt}};
    InteracciónGuionada ui;
    Form18 d(ui);
    // These steps run while Mostrar below has the dialog open; the answer to the acceptance
    // question is queued before the click that asks it.
    prueba::CuandoEspere(d, [&] {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Cambio de la presión de poros y parámetros de resistencia"));
        ASSERT_EQ(d.CambioPresiónPorosParámetrosResistencia->topLevelItemCount(), 2);
        QTreeWidgetItem* fila2 = d.CambioPresiónPorosParámetrosResistencia->topLevelItem(1);
        EXPECT_EQ(fila2->text(0), QStringLiteral(" 2"));
        EXPECT_EQ(fila2->text(3), QString());
        d.CambioPresiónPorosParámetrosResistencia_ItemClick(fila2);
        EXPECT_EQ(d.TextoCambioFricción->text(), QStringLiteral("31.00"));
        d.TextoCambioPresiónPoros->setText(QStringLiteral("2.5"));
        d.Modificar_Click();
        EXPECT_EQ(fila2->text(3), QStringLiteral("2.50"));
        ui.EsperarPregunta(msj::PreguntaAceptarCambios, true);
        d.BotónAceptar_Click();
    });
    const std::optional<std::vector<ParámetrosDovela>> aceptados = d.Mostrar(r);
    ASSERT_TRUE(aceptados);
    // Only the edited field changes: 2.5 replaces the missing value, and the other two are
    // returned as given.
    EXPECT_EQ((*aceptados)[1], (ParámetrosDovela{2.0, 31.0, 2.5}));
}

TEST(Form19, AceptarEscribeLasPresiones) {
    Module1 m;
    m.NúmeroLíneasDovelas = 3;
    // With three slice lines and two pressures the list shows two rows; the second row's value
    // lands in PresiónPorosDovela(2), so the indices start at 1.
    m.PresiónPorosDovela.ReDim(2);
    InteracciónGuionada ui;
    Form19 d(m, ui);
    d.Form_Activate();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Presiones de poros controladas por el usuario"));
    ASSERT_EQ(d.ListaDePresiónDePoros->topLevelItemCount(), 2);
    d.ListaDePresiónDePoros_ItemClick(d.ListaDePresiónDePoros->topLevelItem(1));
    d.TextoPresiónDePoros->setText(QStringLiteral("2.50"));
    d.Modificar_Click();
    EXPECT_EQ(d.ListaDePresiónDePoros->topLevelItem(1)->text(1), QStringLiteral("2.50"));
    d.BotónAceptar_Click();
    EXPECT_EQ(m.PresiónPorosDovela(2), 2.5);
    // Accepting changes the module, so it is marked as unsaved.
    EXPECT_EQ(m.DatosGuardados, Falso);
}

TEST(Form1, MenúsDeParámetrosPorDovelaHabilitadosYProtegidos) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    for (QAction* a : {ventana.CambioParámetrosResistenciaPresiónPoros, ventana.PresionesDePorosEquilibrioLímite,
                       ventana.CálculoParámetrosInstantáneos})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // A new project: option 0, no calculation. Each refusal is a message box that the test closes.
    QStringList vistos;
    // Each call arms one zero-delay shot that records and closes the modal box the next click
    // opens; a shot fires once, so one is armed before each click.
    auto cerrar = [&vistos, &ventana] {
        QTimer::singleShot(0, &ventana, [&vistos] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                vistos << w->windowTitle();
                w->close();
            }
        });
    };
    cerrar();
    ventana.CambioParámetrosResistenciaPresiónPoros_Click();
    cerrar();
    ventana.PresionesDePorosEquilibrioLímite_Click();
    EXPECT_EQ(vistos, (QStringList{"PARAMETROS INSTANTANEOS", "Pendix"}));
    EXPECT_EQ(ventana.findChild<Form19*>(), nullptr);  // never opened
}
