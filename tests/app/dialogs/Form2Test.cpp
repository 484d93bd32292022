#include "dialogs/Form2.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

#include "InteraccionGuionada.h"
#include "commands/AbrirGuardar.h"
#include "dialogs/Mensajes.h"
#include "methods/MarcoCalculo.h"
#include "methods/Mensajes.h"
#include "project/Form1.h"
#include "slices/Mensajes.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

// A single circle through (10, 5) and (0, 0), with its joint defined.
void Círculo(Module1& m) {
    m.NúmeroPuntosFalla = 2;
    m.XFalla.ReDim(2);
    m.YFalla.ReDim(2);
    m.XFalla(1) = 10;
    m.YFalla(1) = 5;
    m.XFalla(2) = 0;
    m.YFalla(2) = 0;
    m.NúmeroUniones = 1;
    m.TipoUnión.ReDim(1);
    m.TipoUnión(1) = "C";
    m.UnionesDefinidas = Verdadero;
}

void Teclear(std::initializer_list<std::pair<QLineEdit*, const char*>> textos) {
    for (auto [caja, texto] : textos) caja->setText(QString::fromUtf8(texto));
}

}  // namespace

TEST(Form2, AceptaLoTecleadoYSeCierra) {
    Module1 m;
    Círculo(m);
    InteracciónGuionada ui;
    Form2 d(m, ui);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Constantes de cálculo y grieta de tracción"));
    EXPECT_EQ(d.Aceptar->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(d.Cancelar->text(), QStringLiteral("Salir"));

    d.Form_Activate();  // parameters not given yet: empty boxes
    EXPECT_EQ(d.TextoFSInicial->text(), QStringLiteral(" "));
    EXPECT_EQ(d.TextoSueloRoca->text(), QString());

    Teclear({{d.TextoSueloRoca, "s"}, {d.TextoMétodoDeCálculo, "2"}, {d.TextoFSInicial, "1.4"},
                {d.TextoRadioCírculoFalla, "5"}, {d.TextoVaríaElRadio, "S"}, {d.TextoCoeficienteSísmicoHorizontal, "0.1"},
                {d.TextoCoeficienteSísmicoVertical, "0"}, {d.TextoNúmeroDovelas, "20"},
                {d.TextoAbscisaPrimerPuntoGrieta, "0"}, {d.TextoOrdenadaPrimerPuntoGrieta, "0"},
                {d.TextoAbscisaSegundoPuntoGrieta, "0"}, {d.TextoOrdenadaSegundoPuntoGrieta, "0"},
                {d.TextoAbscisaNivelFreáticoGrieta, "0"}, {d.TextoOrdenadaNivelFreáticoGrieta, "0"}});
    // Half the chord √125/2 ≈ 5.59 exceeds 5: refused, the chord shown, nothing stored.
    ui.EsperarMensaje("Debe cumplirse que el radio sea mayor que la Mitad de la cuerda del arco de círculo");
    d.Aceptar->click();
    EXPECT_EQ(d.TextoDeLaCuerda->text(), QStringLiteral("11.18"));
    EXPECT_EQ(m.ParámetrosInicialesDados, Falso);
    EXPECT_EQ(m.RadioCírculoFalla, 0);

    d.TextoRadioCírculoFalla->setText(QStringLiteral("6"));
    d.Aceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.ParámetrosInicialesDados, Verdadero);
    EXPECT_EQ(m.SueloRoca, "S");
    EXPECT_EQ(m.RadioCírculoFalla, 6.5);  // raised once: at 6 the centre is below (10, 5)
    EXPECT_EQ(m.VaríaElRadio, Verdadero);
    EXPECT_EQ(m.CoeficienteSísmicoHorizontal, 0.1);
    EXPECT_EQ(d.TextoRadioCírculoFalla->text(), QStringLiteral("6"));  // the box keeps the typed radius

    // Reopened, it shows what was stored; Salir stores nothing.
    d.Form_Activate();
    EXPECT_EQ(d.TextoRadioCírculoFalla->text(), QStringLiteral(" 6.5"));
    EXPECT_EQ(d.TextoFSInicial->text(), QStringLiteral(" 1.4"));
    const Module1 antes = m;
    d.TextoNúmeroDovelas->setText(QStringLiteral("30"));
    d.Cancelar->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(m == antes);
}

// A calculation whose radius does not span the chord of its circle opens, in the slice
// preparation, the main window's one calculation-parameters dialog, the one its menu item opens.
TEST(Form2, LaPreparaciónDeDovelasAbreElMismoDiálogo) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    EXPECT_TRUE(ventana.MenúArchivoConstantes->isEnabled());
    InteracciónGuionada lectura;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, PENDIX_TEST_DATA "/bishop_circulo.cod", lectura));
    m.RadioCírculoFalla = 5;  // half the chord from (32, 20) to (10, 10) is 12.08
    m.MétodoDeCálculo = MétodoDeFellenius;
    const Module1 antes = m;
    ventana.show();
    QApplication::processEvents();

    // The dialog is closed without Aceptar; every message box is answered with its first button.
    QWidget* visto = nullptr;
    QStringList cajas;
    QTimer reloj;
    reloj.setInterval(5);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* caja = qobject_cast<QMessageBox*>(w)) {
            cajas << caja->text();
            caja->buttons().constFirst()->click();
        } else if (w != nullptr && w != visto) {
            visto = w;
            w->close();
        }
    });
    reloj.start();
    ventana.MétodoFellenius->trigger();
    reloj.stop();
    ASSERT_NE(visto, nullptr);
    EXPECT_EQ(visto, ventana.findChild<Form2*>());
    // Closed without Aceptar, it handed nothing back: the calculation ended on the radius it had.
    // Opening, the dialog says that the radius falls short of the chord, as it does from the
    // menu.
    const QStringList esperadas{
        QString::fromUtf8(mensajes::métodos::PreguntaDesembalseRápido),
        QString::fromUtf8(mensajes::métodos::PreguntaRecalcular),
        QString::fromUtf8(mensajes::diálogos::RadioMenorQueMediaCuerda),
        QString::fromStdString(mensajes::dovelas::RadioInsuficiente(5, std::hypot(32.0 - 10.0, 20.0 - 10.0) / 2)),
    };
    EXPECT_EQ(cajas, esperadas);
    EXPECT_TRUE(m == antes);

    QWidget* delMenú = nullptr;
    cajas.clear();
    QTimer delMenúReloj;
    delMenúReloj.setInterval(5);
    QObject::connect(&delMenúReloj, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* caja = qobject_cast<QMessageBox*>(w)) {
            cajas << caja->text();
            caja->buttons().constFirst()->click();
        } else if (w != nullptr && delMenú == nullptr) {
            delMenú = w;
            w->close();
        }
    });
    delMenúReloj.start();
    ventana.MenúArchivoConstantes->trigger();
    delMenúReloj.stop();
    EXPECT_EQ(delMenú, visto);
    EXPECT_EQ(cajas, QStringList{QString::fromUtf8(mensajes::diálogos::RadioMenorQueMediaCuerda)});
    m.DatosGuardados = Verdadero;  // the window closes without a question
}

// Left by Salir, the dialog opens again with Aceptar as the button Enter presses, and Enter
// accepts the parameters it shows.
TEST(Form2, IntroAceptaAunqueSalirLoCerraraLaVezAnterior) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    InteracciónGuionada lectura;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, PENDIX_TEST_DATA "/bishop_circulo.cod", lectura));
    ventana.show();
    QApplication::processEvents();
    // Whatever goes wrong, the dialog does not stay open. The guard belongs to this test and
    // stops when the command returns: a shot left pending would close the window of whatever
    // test runs three seconds later.
    QTimer cierreDeSeguridad;
    cierreDeSeguridad.setSingleShot(true);
    cierreDeSeguridad.setInterval(3000);
    QObject::connect(&cierreDeSeguridad, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });

    bool salirPredeterminado = false;
    QTimer::singleShot(100, &ventana, [&] {
        Form2* d = ventana.findChild<Form2*>();
        if (d == nullptr) return;
        d->Cancelar->setFocus();  // as a click on it leaves it
        salirPredeterminado = d->Cancelar->isDefault();
        d->Cancelar->click();
    });
    cierreDeSeguridad.start();
    ventana.MenúArchivoConstantes->trigger();
    cierreDeSeguridad.stop();
    Form2* diálogo = ventana.findChild<Form2*>();
    ASSERT_NE(diálogo, nullptr);
    ASSERT_EQ(diálogo->result(), QDialog::Rejected);
    ASSERT_TRUE(salirPredeterminado);  // what made Enter leave the dialog

    bool aceptarPredeterminado = false;
    QTimer::singleShot(100, &ventana, [&] {
        Form2* d = diálogo;
        aceptarPredeterminado = d->Aceptar->isDefault() && !d->Cancelar->isDefault();
        QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d->focusWidget() != nullptr ? d->focusWidget() : d, &intro);
    });
    cierreDeSeguridad.start();
    ventana.MenúArchivoConstantes->trigger();
    cierreDeSeguridad.stop();
    EXPECT_TRUE(aceptarPredeterminado);
    EXPECT_EQ(diálogo->result(), QDialog::Accepted);
    m.DatosGuardados = Verdadero;  // the window closes without a question
}
