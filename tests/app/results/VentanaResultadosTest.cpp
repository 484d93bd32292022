#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "FixturasResultados.h"
#include "InteraccionGuionada.h"
#include "project/Form1.h"
#include "results/Form12.h"
#include "results/Form14.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

QStringList Fila(QTableView* tabla, int fila) {
    QStringList r;
    for (int c = 0; c < tabla->model()->columnCount(); ++c) r << tabla->model()->index(fila, c).data().toString();
    return r;
}

QStringList Encabezados(QTableView* tabla) {
    QStringList r;
    for (int c = 0; c < tabla->model()->columnCount(); ++c)
        r << tabla->model()->headerData(c, Qt::Horizontal).toString();
    return r;
}

// Every column at least as wide as its heading and its widest cell need to show whole.
void ComprobarColumnasEnteras(QTableView* tabla) {
    for (int c = 0; c < tabla->model()->columnCount(); ++c) {
        const QString encabezado = tabla->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(tabla->columnWidth(c), static_cast<const QAbstractItemView*>(tabla)->sizeHintForColumn(c)) << encabezado.toStdString();
        EXPECT_GE(tabla->columnWidth(c), tabla->horizontalHeader()->sectionSizeHint(c)) << encabezado.toStdString();
    }
}

// With PENDIX_CAPTURAS set, keeps a picture of the window in that folder for a visual check.
void Capturar(QWidget& ventana, const char* nombre) {
    QByteArray carpeta = qgetenv("PENDIX_CAPTURAS");
    if (carpeta.isEmpty()) return;
    ventana.show();
    QApplication::processEvents();
    ventana.grab().save(QDir(QString::fromLocal8Bit(carpeta)).filePath(QString::fromUtf8(nombre)));
}

}  // namespace

TEST(Form14, MuestraLaTablaYCalculaLosAnclajes) {
    Module1 m = TaludPlanoCalculado();
    InteracciónGuionada ui;
    Form14 ventana(m, &ui);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Resultados del suelo"));
    ventana.Form_Activate();

    QTableView* tabla = ventana.ResultadosDelCálculo;
    ASSERT_EQ(tabla->model()->rowCount(), 4);
    EXPECT_EQ(Encabezados(tabla).size(), 12);
    EXPECT_EQ(Fila(tabla, 1), (QStringList{" 2", "5.00", "12.50", "10.00", "6.25", "0.50", "2.35", "30.00", "1.80",
                                           "8.00", "7.50", "4.00"}));
    EXPECT_EQ(ventana.TextoPrimerMultiplicador->text(), QStringLiteral(" "));
    EXPECT_EQ(ventana.TextoFactorDeSeguridad->text(), QStringLiteral("1.200"));
    EXPECT_EQ(ventana.TextoSumaEsfuerzosTangenciales->text(), QStringLiteral("12.00"));
    EXPECT_EQ(ventana.TextoSumaEsfuerzosPrincipalesMayores, nullptr);

    // Plane slide, (FS)a 1.5, i 10°, one 1" bar at 4200 kg/cm2: 3.403 m active and 2.929 m
    // passive (worked out in the core tests of the anchor design).
    ventana.TextoFactorSeguridadConAnclaje->setText("1.5");
    ventana.TextoInclinaciónAnclajes->setText("10");
    ventana.TextoDiámetroAnclajes->setText("1");
    ventana.TextoEsfuerzoRoturaAnclaje->setText("4200");
    ventana.TextoNúmeroGuayasObarras->setText("1");
    ventana.BotónAceptar->click();
    EXPECT_EQ(ventana.TextoSeparaciónAnclajesActivos->text(), QStringLiteral("3.403"));
    EXPECT_EQ(ventana.TextoSeparaciónAnclajesPasivos->text(), QStringLiteral("2.929"));
    EXPECT_EQ(ventana.TextoInclinaciónAnclajes->text(), QStringLiteral("10"));  // left as typed
    EXPECT_EQ(m.DatosGuardados, Falso);
    Capturar(ventana, "Form14.png");

    // A new activation shows the stored values with two decimals, (FS)a with three.
    ventana.TextoDiámetroAnclajes->setText("7");
    ventana.Form_Activate();
    EXPECT_EQ(ventana.TextoSeparaciónAnclajesActivos->text(), QStringLiteral("3.40"));
    EXPECT_EQ(ventana.TextoFactorSeguridadConAnclaje->text(), QStringLiteral("1.500"));
    EXPECT_EQ(ventana.TextoDiámetroAnclajes->text(), QStringLiteral("1.00"));

    // A refused input: its message, nothing stored, the boxes as typed.
    ventana.TextoInclinaciónAnclajes->setText("0");
    ui.EsperarMensaje("Debe introducir un número para definir la inclinación que tendrá los anclajes. Su valor será "
                      "positivo si éste está orientado por debajo de la horizontal. Presione cancelar sino no desea "
                      "calcular anclajes.");
    ventana.BotónAceptar->click();
    EXPECT_EQ(m.InclinaciónAnclajes, 10);
    EXPECT_EQ(ventana.TextoInclinaciónAnclajes->text(), QStringLiteral("0"));
}

TEST(Form14, SinCálculoConservaLoQueMostraba) {
    Module1 m = TaludPlanoCalculado();
    InteracciónGuionada ui;
    Form14 ventana(m, &ui);
    ventana.Form_Activate();
    m.CálculoRealizado = Falso;
    ui.EsperarMensaje("Realice el cálculo para ver resultados  ", "No ha hecho el cálculo completo de esfuerzos:");
    ventana.Form_Activate();
    EXPECT_EQ(ventana.ResultadosDelCálculo->model()->rowCount(), 4);
}

// The caption says "instantaneous" for a rock project calculated with options 1 or 2, and
// only while the project shown was.
TEST(Form12, ElTítuloSigueAlProyectoMostrado) {
    Module1 m = TaludPlanoRoca();
    m.DefiniciónDeParámetrosInstantáneos = 1;
    InteracciónGuionada ui;
    Form12 ventana(m, &ui);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Resultados obtenidos del cálculo para rocas"));
    ventana.Form_Activate();
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Cálculo con parámetros instantáneos"));
    EXPECT_EQ(Encabezados(ventana.ResultadosDelCálculo).size(), 14);
    EXPECT_EQ(Fila(ventana.ResultadosDelCálculo, 0)[6], QStringLiteral("1.234568"));
    EXPECT_EQ(ventana.TextoPrimerMultiplicador->text(), QStringLiteral("0.13"));
    EXPECT_EQ(ventana.TextoSumaEsfuerzosPrincipalesMayores->text(), QStringLiteral("36.00"));
    Capturar(ventana, "Form12.png");
    for (const Entero opción : {0, 3}) {
        m.DefiniciónDeParámetrosInstantáneos = opción;
        ventana.Form_Activate();
        EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Resultados obtenidos del cálculo para rocas")) << opción;
    }
    m.DefiniciónDeParámetrosInstantáneos = 2;
    ventana.Form_Activate();
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Cálculo con parámetros instantáneos"));
}

// The table is filled again each time the window is shown, and its columns with it: the
// instantaneous command's cohesion and friction (5.00, 35.00) and then, after Janbu for rock,
// m and s at six decimals show whole.
TEST(Form12, CadaColumnaCabeSuValorMásAnchoCadaVezQueSeLlena) {
    Module1 m = TaludPlanoRoca();
    m.ParámetrosInstantáneos = Verdadero;
    Llenar(m.CohesiónDovela, {5, 5, 5, 5});
    Llenar(m.FricciónDovela, {35, 35, 35, 35});
    InteracciónGuionada ui;
    Form12 ventana(m, &ui);
    ventana.Mostrar();
    QApplication::processEvents();
    ASSERT_EQ(Fila(ventana.ResultadosDelCálculo, 1)[6], QStringLiteral("5.00"));
    ComprobarColumnasEnteras(ventana.ResultadosDelCálculo);

    m.ParámetrosInstantáneos = Falso;
    ventana.Mostrar();
    QApplication::processEvents();
    ASSERT_EQ(Fila(ventana.ResultadosDelCálculo, 1)[6], QStringLiteral("18.765432"));
    ComprobarColumnasEnteras(ventana.ResultadosDelCálculo);
    Capturar(ventana, "Form12_columnas.png");
}

TEST(Form1Resultados, LosComandosAbrenLaVentanaDeSuMaterial) {
    Module1 m;
    EstadoForm1 f;
    Form1 principal(m, f);
    principal.show();
    QApplication::processEvents();
    EXPECT_TRUE(principal.ResultadosCálculoSuelos->isEnabled());
    EXPECT_TRUE(principal.ResultadosCálculoRocas->isEnabled());
    m = TaludPlanoCalculado();
    principal.ResultadosCálculoSuelos->trigger();
    Form14* suelos = principal.findChild<Form14*>();
    ASSERT_NE(suelos, nullptr);
    EXPECT_TRUE(suelos->isVisible());
    EXPECT_EQ(suelos->ResultadosDelCálculo->model()->rowCount(), 4);

    // Coming back from another window of the program refills the window.
    m.FactorDeSeguridad(2) = 1.25;
    principal.activateWindow();
    QApplication::processEvents();
    suelos->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(suelos->TextoFactorDeSeguridad->text(), QStringLiteral("1.250"));
    Capturar(*suelos, "Form1_Form14.png");

    suelos->BotónCancelar->click();
    EXPECT_FALSE(suelos->isVisible());

    // Escape does what Salir does.
    principal.ResultadosCálculoSuelos->trigger();
    ASSERT_TRUE(suelos->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(suelos->ResultadosDelCálculo, &escape);
    QApplication::processEvents();
    EXPECT_FALSE(suelos->isVisible());
}
