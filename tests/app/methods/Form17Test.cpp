// The thrust-height dialog copies the core's texts to its widgets and hands the edited heights
// back.
#include "methods/Form17.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "InteraccionGuionada.h"
#include "UsuarioEnVentanas.h"

using namespace pendix;

TEST(Form17, CopiaLasFilasYDevuelveLasAlturasEditadas) {
    ResumenAlturasEmpuje r;
    r.SueloRoca = "S";
    r.NúmeroDeIteración = 5;
    r.FsAnterior = 2.03;
    r.FsActual = 2.0378;
    r.inclinación = {0.25, -0.125, 0};
    r.alturas = {1.5, 0.754, 0};
    prueba::InteracciónGuionada ui;
    ui.EsperarPregunta("¿Considera que es la solución?", false).EsperarPregunta("¿Desea salir del cálculo?", false);
    Form17 d(r, ui);
    prueba::CuandoEspere(d, [&] {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Form17"));
        EXPECT_EQ(d.TextoNúmeroIteración->text(), QStringLiteral("5.00"));
        EXPECT_EQ(d.TextoFsActual->text(), QStringLiteral("2.0378"));
        ASSERT_EQ(d.ListaValoresDEht->topLevelItemCount(), 3);
        QTreeWidgetItem* fila2 = d.ListaValoresDEht->topLevelItem(1);
        EXPECT_EQ(fila2->text(0), QStringLiteral(" 2"));
        EXPECT_EQ(fila2->text(1), QStringLiteral("-0.1250"));
        EXPECT_EQ(fila2->text(2), QStringLiteral("0.75"));

        d.ListaValoresDEht_ItemClick(fila2);
        EXPECT_EQ(d.TextoNuevoValorDeht->text(), QStringLiteral("0.75"));
        d.TextoNuevoValorDeht->setText(QStringLiteral("1.006"));
        d.Modificar_Click();
        EXPECT_EQ(fila2->text(3), QStringLiteral("1.01"));
        d.BotónAceptar_Click();
    });
    // Shown only when both questions were answered No.
    const RespuestaAlturasEmpuje respuesta = d.Mostrar();
    EXPECT_EQ(respuesta.respuesta, RespuestaIteración::Continuar);
    EXPECT_EQ(respuesta.alturas, (std::vector<double>{1.5, 1.01, 0}));
}
