/*
 * Tests for two windows of the variational calculation. form9 shows one iteration's summary, asks
 * its questions through a scripted interaction and returns the answer. Form13 lists each slice's
 * previous and current stress and its limit, lets one row's current value be edited, and returns
 * the edited column. The block handed to CuandoEspere drives the dialog and presses Aceptar;
 * Mostrar then yields the values. Soil and rock rows differ only in how their limit is derived and
 * in the titles and messages shown.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

#include "ChequeoDePrueba.h"
#include "InteraccionGuionada.h"
#include "UsuarioEnVentanas.h"
#include "variational/Form13.h"
#include "variational/Mensajes.h"
#include "variational/form9.h"

using namespace pendix;

TEST(form9, MuestraLaIteracionPreguntaYSeOculta) {
    ResumenIteración r;
    r.NúmeroDeIteración = 2;
    r.PrimerMultiplicador = 15.267;
    r.SegundoMultiplicador = 19.8;
    r.FactorDeSeguridad = 2.0075803;
    r.SumaMomentos = -0.004;
    prueba::InteracciónGuionada ui;
    // Answers are consumed in order: "no" to the first question, then "yes" to leaving, so Mostrar
    // yields Salir.
    ui.EsperarPregunta("¿Considera que es la solución?", false).EsperarPregunta("¿Desea salir del cálculo?", true);
    form9 ventana;
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Resultados de las iteraciones"));
    EXPECT_EQ(ventana.Mostrar(r, ui), RespuestaIteración::Salir);
    EXPECT_FALSE(ventana.isVisible());
    // The iteration number prints with two decimals, 15.267 rounds to 15.27, and −0.004 prints as
    // "0.00" with no minus sign.
    EXPECT_EQ(ventana.TextoDelNúmeroDeIteración->text(), QStringLiteral("2.00"));
    EXPECT_EQ(ventana.TextoDelPrimerMultiplicadorDeLagrange->text(), QStringLiteral("15.27"));
    EXPECT_EQ(ventana.TextoDelFactorDeSeguridad->text(), QStringLiteral("2.007580300"));
    EXPECT_EQ(ventana.TextoDeLaSumaDeMomentos->text(), QStringLiteral("0.00 ton.m"));
}

TEST(Form13, CopiaLasFilasYDevuelveLoEditado) {
    // Four slices of soil after iteration 2, every stress above its limit −c/tanφ = −2.
    const ResumenChequeo r = prueba::ChequeoDeSuelo(4, 2, [](int i) { return 2.0 * i; });
    prueba::InteracciónGuionada ui;
    Form13 d(r, ui);
    prueba::CuandoEspere(d, [&] {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Resultados de los sigma normales en el proceso iterativo"));
        EXPECT_EQ(d.TextoDelNúmeroDeDovela->text(), QStringLiteral("2"));
        ASSERT_EQ(d.ListaValoresDeSigma3->topLevelItemCount(), 4);
        QTreeWidgetItem* fila3 = d.ListaValoresDeSigma3->topLevelItem(2);
        // Columns are the slice number padded to two places, the previous stress (i), the current
        // one (2·i = 6) and the limit (−2).
        EXPECT_EQ(fila3->text(0), QStringLiteral(" 3"));
        EXPECT_EQ(fila3->text(1), QStringLiteral("3.00"));
        EXPECT_EQ(fila3->text(2), QStringLiteral("6.00"));
        EXPECT_EQ(fila3->text(3), QStringLiteral("-2.00"));

        // Clicking a row loads its current stress into the box; Modificar writes the box back into
        // that row.
        d.ListaValoresDeSigma3_ItemClick(fila3);
        EXPECT_EQ(d.TextoSigma3Actual->text(), QStringLiteral("6.00"));
        d.TextoSigma3Actual->setText(QStringLiteral("-1.5"));
        d.Modificar_Click();
        EXPECT_EQ(fila3->text(2), QStringLiteral("-1.50"));
        d.BotónAceptar_Click();
    });
    // Current stresses in slice order, with only the edited third row changed: 2, 4, −1.5, 8.
    EXPECT_EQ(d.Mostrar(), (std::optional<std::vector<double>>{{2.0, 4.0, -1.5, 8.0}}));
}

// Rock: the limit is u − s·σci/m = 0 − 0.01·1000/5 = −2, and a stress at the limit itself is
// refused; just above it the edited stresses come back.
TEST(Form13, RocaRechazaElLimiteYAceptaSobreEl) {
    ResumenChequeo r;
    r.modo = ModoChequeo::Roca;
    r.DovelaQueNoChequea = 1;
    // Every row gets the same m, s and σci, so every limit is −2.
    for (int i = 1; i <= 3; ++i) {
        FilaChequeo f;
        f.m = 5;
        f.s = 0.01;
        f.σci = 1000;
        f.mínimo = -2;
        f.anterior = i;
        f.actual = i;
        r.filas.push_back(f);
    }
    prueba::InteracciónGuionada ui;
    Form13 d(r, ui);
    prueba::CuandoEspere(d, [&] {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(mensajes::variacional::TítuloChequeoRoca));
        QTreeWidgetItem* fila1 = d.ListaValoresDeSigma3->topLevelItem(0);
        EXPECT_EQ(fila1->text(3), QStringLiteral("-2.00"));

        d.ListaValoresDeSigma3_ItemClick(fila1);
        d.TextoSigma3Actual->setText(QStringLiteral("-2"));
        d.Modificar_Click();
        // The message is queued before Aceptar because the accept click is what checks −2 against
        // the limit and refuses it.
        ui.EsperarMensaje(mensajes::variacional::RechazoRoca, mensajes::variacional::TítuloSigma3);
        d.BotónAceptar_Click();
        EXPECT_TRUE(d.isVisible());  // refused: the dialog stays, and hands nothing back

        d.ListaValoresDeSigma3_ItemClick(fila1);
        d.TextoSigma3Actual->setText(QStringLiteral("-1.99"));
        d.Modificar_Click();
        d.BotónAceptar_Click();
    });
    // Only the first row was edited; rows 2 and 3 keep their value i.
    EXPECT_EQ(d.Mostrar(), (std::optional<std::vector<double>>{{-1.99, 2.0, 3.0}}));
}

// The message of a failed check is about the table: the rows and the failing slice are on
// screen when it appears.
TEST(Form13, AvisaConLaTablaYaLlena) {
    // Slice 2 below its limit of −2.
    const ResumenChequeo r = prueba::ChequeoDeSuelo(3, 2, [](int i) { return i == 2 ? -2.5 : i; });
    // Records the table at the moment a message arrives, then passes the message on so the
    // scripted expectation is still checked.
    struct Mirón : prueba::InteracciónGuionada {
        std::function<void()> alAvisar;
        void Mensaje(const std::string& texto, const std::string& título) override {
            alAvisar();
            InteracciónGuionada::Mensaje(texto, título);
        }
    } ui;
    Form13 d(r, ui);
    int filasAlAvisar = -1;
    QString dovelaAlAvisar;
    ui.alAvisar = [&] {
        filasAlAvisar = d.ListaValoresDeSigma3->topLevelItemCount();
        dovelaAlAvisar = d.TextoDelNúmeroDeDovela->text();
    };
    ui.EsperarMensaje(mensajes::variacional::AvisoSuelo, mensajes::variacional::TítuloEsfuerzoNormal);
    // Activation alone fills the table and raises the warning; Mostrar is never called.
    d.Form_Activate();
    EXPECT_EQ(filasAlAvisar, 3);
    EXPECT_EQ(dovelaAlAvisar, QStringLiteral("2"));
}
