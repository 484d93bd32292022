// The drawing windows on the screen and on paper: what they paint, their legend, their
// redrawing when the user comes back, and printing to a PDF file.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "FixturasResultados.h"
#include "InteraccionGuionada.h"
#include "UsuarioEnVentanas.h"
#include "commands/Editor.h"
#include "project/Form1.h"
#include "results/Form11.h"
#include "results/Form3.h"
#include "results/Graficos.h"
#include "results/LienzoEscena.h"
#include "results/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = pendix::mensajes::resultados;

namespace {

// Spins the event loop for the given time instead of sleeping, so timers, message boxes and
// activation events are handled in the meantime. Each pass waits at most 10 ms for events.
void Esperar(int milisegundos) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milisegundos) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Whether a pixel within one of p has that colour.
bool ColorCerca(const QImage& imagen, QPointF p, QColor color) {
    // Checks the 3×3 block around the truncated point and skips pixels outside the image. For
    // example, p = (15.7, 20.2) checks x 14–16 and y 19–21, which allows for one pixel of
    // rounding.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint q(int(p.x()) + dx, int(p.y()) + dy);
            if (imagen.rect().contains(q) && imagen.pixelColor(q) == color) return true;
        }
    return false;
}

// Answers "No" to every message box that comes up, counting them.
struct RespondedorNo {
    int preguntas = 0;
    QTimer reloj;
    RespondedorNo() {
        // Every 20 ms the timer looks at the active modal widget. It acts only when that widget is
        // a QMessageBox with a button reading exactly "&No", and each click adds one to preguntas.
        QObject::connect(&reloj, &QTimer::timeout, [this] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (caja == nullptr) return;
            for (QAbstractButton* b : caja->buttons())
                if (b->text() == QStringLiteral("&No")) {
                    ++preguntas;
                    b->click();
                }
        });
        // Polling starts when the object is built and lasts as long as the object does, because
        // the timer is a member.
        reloj.start(20);
    }
};

}  // namespace

TEST(Form11, PintaElGráficoSobreFondoBlancoYLoGuardaEnPNG) {
    Module1 m = TaludPlanoCalculado();
    m.TipoDeGráfico = 1;
    InteracciónGuionada ui;
    Form11 ventana(m, &ui);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Gráficos de esfuerzos"));
    // Mostrar replaces the generic title with one for the chosen chart type.
    ventana.Mostrar();
    QApplication::processEvents();
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Esfuerzos en la superficie de falla"));

    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("Form11.png"));
    ASSERT_TRUE(ventana.grab().save(archivo));
    QImage imagen(archivo);
    ASSERT_FALSE(imagen.isNull());
    // A pixel 5 from the left and from the bottom is expected to be background, which must be pure
    // white.
    EXPECT_EQ(imagen.pixelColor(5, imagen.height() - 5), QColor(Qt::white));
    // The middle of the first segment of σ', (17.5, 4)-(12.5, 7.5), in the window's pixels: where
    // the frame of the scene the window draws, built again from the same data, puts it.
    InteracciónGuionada otra;
    const std::optional<Escena> e = EscenaEsfuerzos(m, m.TipoDeGráfico, otra);
    ASSERT_TRUE(e && e->marco);
    // The midpoint is ((17.5 + 12.5)/2, (4 + 7.5)/2) = (15, 5.75). It is mapped to window pixels
    // through the scene's frame and the window size.
    const QPointF medio = LienzoEscena::Pixel(*e->marco, ventana.size(), {15, 5.75});
    EXPECT_TRUE(ColorCerca(imagen, medio, QColor(128, 0, 0)));
}

TEST(Form11, ElTipoOchoTrasElSieteDejaLaTerceraEtiquetaVacía) {
    Module1 m = TaludPlanoCalculado();
    InteracciónGuionada ui;
    Form11 ventana(m, &ui);
    // Type 7 fills the third label. Type 8 must then empty it rather than leave type 7's text
    // behind.
    m.TipoDeGráfico = 7;
    ventana.Mostrar();
    EXPECT_EQ(ventana.EsfuerzosTangenciales->text(), QStringLiteral("Esf. tangencial"));
    m.TipoDeGráfico = 8;
    ventana.Mostrar();
    EXPECT_EQ(ventana.EsfuerzosNormalesTotales->text(), QStringLiteral("Esf. princiapal mayor"));
    EXPECT_EQ(ventana.EsfuerzosNormalesEfectivos->text(), QStringLiteral("Esf. principal menor"));
    EXPECT_EQ(ventana.EsfuerzosTangenciales->text(), QString());
    // The whole legend shows, on screen as on paper.
    for (const QLabel* l : {ventana.EsfuerzosNormalesTotales, ventana.EsfuerzosNormalesEfectivos}) {
        EXPECT_TRUE(ventana.rect().contains(l->geometry())) << l->text().toStdString();
        // Each label must be at least as wide as its text, so that no part of it is cut off.
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
    }

    // Without a calculation: the message, and the drawing stays.
    m.CálculoRealizado = Falso;
    // The scripted interaction expects exactly this message and title. Form_Activate is called
    // directly, as it would be when the window becomes active again.
    ui.EsperarMensaje(msj::OrdeneElCálculo, msj::TítuloSinCálculo);
    ventana.Form_Activate();
    EXPECT_EQ(ventana.EsfuerzosNormalesTotales->text(), QStringLiteral("Esf. princiapal mayor"));
    EXPECT_TRUE(MuestraUnDibujo(ventana));
    // Closing hides the window and clears the legend labels.
    ventana.BotónCerrar->click();
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(ventana.EsfuerzosNormalesTotales->text(), QString());
}

// The title stands clear of the Imprimir button beside it at every size the window takes: its
// first size, after the widest legend, narrowed by the user as far as it goes, and widened.
TEST(Form11, ElTítuloQuedaApartadoDelBotónImprimir) {
    Module1 m = TaludPlanoCalculado();
    InteracciónGuionada ui;
    Form11 ventana(m, &ui);
    // Each type is shown in turn, at 659 wide, at 300 (narrowed as far as the window allows) and
    // at 1300.
    for (int tipo : {8, 4, 3, 7, 1, 2, 5, 6}) {
        SCOPED_TRACE(tipo);
        m.TipoDeGráfico = tipo;
        ventana.Mostrar();
        for (int ancho : {659, 300, 1300}) {
            SCOPED_TRACE(ancho);
            ventana.resize(ancho, 506);
            QApplication::processEvents();
            const QImage imagen = ventana.grab().toImage();
            const QRect botón = ventana.Imprimir->geometry();
            // The title's pixels: those beside the button, left of it.
            int izquierda = botón.left(), derecha = -1;
            for (int y = 0; y <= botón.bottom(); ++y)
                for (int x = 0; x < botón.left(); ++x)
                    if (imagen.pixelColor(x, y) != QColor(Qt::white)) {
                        izquierda = std::min(izquierda, x);
                        derecha = std::max(derecha, x);
                    }
            ASSERT_GE(derecha, 0);
            EXPECT_GT(izquierda, 0);
            // At least 8 pixels must be left between the title and the button.
            EXPECT_LT(derecha, botón.left() - 8) << "ventana de " << ventana.width();
            for (const QLabel* l : {ventana.EsfuerzosNormalesTotales, ventana.EsfuerzosNormalesEfectivos})
                EXPECT_TRUE(ventana.rect().contains(l->geometry())) << l->text().toStdString();
        }
    }
}

TEST(Form3, AlVolverPreguntaUnaSolaVez) {
    Module1 m = TaludPlanoCalculado();
    QWidget otra;
    otra.show();
    RespondedorNo respondedor;
    // Without a scripted interaction, real message boxes come up, and RespondedorNo answers them.
    Form3 ventana(m);  // real message boxes
    ventana.Mostrar();
    Esperar(400);
    // Showing the window asks exactly one question.
    EXPECT_EQ(respondedor.preguntas, 1);
    EXPECT_TRUE(MuestraUnDibujo(ventana));

    otra.activateWindow();
    Esperar(200);
    ventana.activateWindow();
    // Moving activation to another window and back asks once more, for a total of two.
    Esperar(600);
    EXPECT_EQ(respondedor.preguntas, 2);
}

TEST(Form3, ImprimeEnPDFVectorialConTítuloYSinBotones) {
    Module1 m = TaludPlanoCalculado();
    InteracciónGuionada ui;
    // The question about the modified surface is answered "no" in advance.
    ui.EsperarPregunta(msj::PreguntaSuperficieModificada, false);
    Form3 ventana(m, &ui);
    ventana.Mostrar();
    QApplication::processEvents();

    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("geometria.pdf"));
    {
        QPdfWriter pdf(archivo);
        ASSERT_TRUE(ventana.ImprimirEn(pdf));
    }
    // After printing, the buttons that were left off the page are visible again.
    EXPECT_TRUE(ventana.Imprimir->isVisible());
    EXPECT_TRUE(ventana.BotónCerrar->isVisible());
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));  // lines and text, not a picture of them

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // When pdftotext is missing, the test is skipped at this point. The checks above have already
    // run.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext no está instalado";
    QProcess p;
    p.start(pdftotext, {archivo, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("GEOMETRIA DEL TALUD"))) << texto.toStdString();
    // The button captions must not appear in the printed text.
    EXPECT_FALSE(texto.contains(QStringLiteral("Imprimir")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Cerrar")));
}

TEST(Form1Gráficos, LosDiezComandosAbrenSuVentana) {
    Module1 m;
    EstadoForm1 f;
    Form1 principal(m, f);
    principal.show();
    QApplication::processEvents();
    // The module is replaced after the window is built. The call below then loads its slope into
    // the editor.
    m = TaludPlanoCalculado();
    MostrarCoordenadasEditor(m, f, CoordenadasTalud, 0);  // as opening the file would
    QAction* comandos[] = {principal.GráficoEsfuerzoNormalesEfectivos, principal.GráficoEsfuerzoNormalesTotales,
                           principal.GráficoEsfuerzoPrincipalMayor, principal.GráficoEsfuerzoPrincipalMenor,
                           principal.GráficoEsfuerzosTangencialesMovilizados,
                           principal.GráficoResistenciaAlCorteVsEsfuerzoNormal,
                           principal.GráficoEsfuerzosNormalesTotalesEfectivosTangenciales,
                           principal.GráficoDeEsfuerzosPrincipales, principal.GráficoGeometríaAdaptadaEscalaEsfuerzos};
    // comandos[tipo - 1] must follow chart types 1 to 9 in order. Each trigger sets TipoDeGráfico
    // to that number and shows a Form11 with a drawing.
    for (int tipo = 1; tipo <= 9; ++tipo) {
        QAction* a = comandos[tipo - 1];
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        EXPECT_EQ(m.TipoDeGráfico, tipo);
        const Form11* gráfico = Hallar<Form11>(principal);
        ASSERT_NE(gráfico, nullptr);
        EXPECT_TRUE(gráfico->isVisible());
        EXPECT_TRUE(MuestraUnDibujo(*gráfico)) << tipo;
    }
    EXPECT_TRUE(principal.GráficoGeometría->isEnabled());
    RespondedorNo respondedor;
    // The tenth command opens Form3 instead of Form11, and that asks one question, which is
    // answered "No".
    principal.GráficoGeometría->trigger();
    Esperar(300);
    const Form3* geometría = Hallar<Form3>(principal);
    ASSERT_NE(geometría, nullptr);
    EXPECT_TRUE(geometría->isVisible());
    EXPECT_EQ(respondedor.preguntas, 1);
}

// Points typed into the editor are in the geometry plot at once, without switching lists.
TEST(Form3, DibujaLosPuntosEscritosEnElEditor) {
    Module1 m;
    EstadoForm1 f;
    Form1 v(m, f);
    for (const auto& [x, y] : {std::pair{"0", "0"}, {"10", "5"}, {"20", "5"}}) {
        v.TextoX->setText(QString::fromUtf8(x));
        v.TextoY->setText(QString::fromUtf8(y));
        v.BotónAgregar->click();
    }
    // The typed points are still only in the editor and not yet in the module.
    EXPECT_EQ(m.NúmeroPuntosTalud, 0);
    RespondedorNo respondedor;
    v.GráficoGeometría->trigger();
    Esperar(300);
    // Triggering the geometry plot stored all three typed points in the module.
    EXPECT_EQ(m.NúmeroPuntosTalud, 3);
    EXPECT_EQ(m.YTalud(2), 5);
    // The geometry window is found by its title and hidden, so it does not stay on screen after
    // the test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QStringLiteral("Geometría del Talud")) w->hide();
}
