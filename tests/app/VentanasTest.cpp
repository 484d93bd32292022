// What every window of the program shares: nothing typed is dropped without the window's own
// question, every window opens wholly on a 1366 × 768 screen, and a message opens over the
// window it is about.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ChequeoDePrueba.h"
#include "FixturasResultados.h"
#include "InteraccionGuionada.h"
#include "UsuarioEnVentanas.h"
#include "dialogs/Form10.h"
#include "dialogs/Form16.h"
#include "dialogs/Form18.h"
#include "dialogs/Form19.h"
#include "dialogs/Form2.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "dialogs/Mensajes.h"
#include "dialogs/VentanaCargas.h"
#include "methods/Form17.h"
#include "methods/Mensajes.h"
#include "project/Form1.h"
#include "project/Form15.h"
#include "project/Form4.h"
#include "project/InteraccionQt.h"
#include "project/frmAbout.h"
#include "results/Form11.h"
#include "results/Form12.h"
#include "results/Form14.h"
#include "results/Form3.h"
#include "variational/Form13.h"
#include "variational/Mensajes.h"
#include "variational/form9.h"

using namespace pendix;
using prueba::InteracciónGuionada;

namespace {

// Escape goes where the keyboard is: the box being typed in, which leaves it to its window.
void PulsarEscape(QWidget& ventana) {
    QWidget* destino = ventana.focusWidget() != nullptr ? ventana.focusWidget() : &ventana;
    QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(destino, &pulsada);
}

enum class Salida { Escape, Cierre };

void Salir(QWidget& ventana, Salida salida) {
    if (salida == Salida::Escape) PulsarEscape(ventana);
    else ventana.close();
}

// One dialog open with a row edited but not accepted, and what shows that the edit is still there.
struct DiálogoEditado {
    QDialog* diálogo;
    std::function<QString()> celdaEditada;
};
using UsuarioEditado = std::function<void(const DiálogoEditado&)>;

struct CasoCierre {
    const char* nombre;
    std::string pregunta;  // its own leaving button's question; Yes keeps the dialog open
    // Opens the dialog as the program shows it, edits a row and plays `usuario` on it while it is
    // open; then tells whether the dialog handed nothing on.
    std::function<bool(InteracciónGuionada&, Module1&, EstadoForm1&, const UsuarioEditado& usuario)> abrir;
};

// Four slices of soil, every stress above its limit: the check shows no message.
ResumenChequeo ChequeoSinFallos() { return prueba::ChequeoDeSuelo(4, 1, [](int i) { return 2.0 * i; }); }

// The thrust-height dialog's two questions, answered No: the dialog stays for the user.
void AlturasSinRespuesta(InteracciónGuionada& ui) {
    ui.EsperarPregunta(mensajes::métodos::PreguntaEsLaSolución, false)
        .EsperarPregunta(mensajes::métodos::PreguntaSalirDelCálculo, false);
}

// The thrust-height dialog on screen after its two questions were answered No.
Form17* AlturasAbiertas(InteracciónGuionada& ui) {
    AlturasSinRespuesta(ui);
    auto* d = new Form17(prueba::TresAlturas(), ui);
    d->show();
    EXPECT_TRUE(d->Form_Activate());
    return d;
}

void EditarFila(QTreeWidget* lista, int fila, const std::function<void(QTreeWidgetItem*)>& clic, QLineEdit* caja,
                const char* texto, const std::function<void()>& modificar) {
    clic(lista->topLevelItem(fila));
    caja->setFocus();
    caja->setText(QString::fromUtf8(texto));
    modificar();
}

void ClicEnFila(QTreeWidget* lista, int fila) {
    lista->setCurrentItem(lista->topLevelItem(fila - 1));
    emit lista->itemClicked(lista->topLevelItem(fila - 1), 0);
}

void Teclear(QLineEdit* caja, const char* texto) {
    caja->setFocus();
    caja->setText(QString::fromUtf8(texto));
}

// The soil strata dialog on screen with one stratum given: c = 1, φ = 30, γh = 1.8, γsat = 2,
// natural.
Form5* SuelosAbiertos(InteracciónGuionada& ui, Module1& m) {
    m.SueloRoca = "S";
    m.NúmeroEstratos = 1;
    m.CaracterísticasEstratosDadas = Verdadero;
    m.NúmeroEstratosCaracterizados = 1;
    for (Arreglo<double>* a : {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado,
                               &m.ParámetroPresiónIntersticial, &m.CoeficienteConsolidaciónVertical,
                               &m.TiempoDeConstrucción})
        a->ReDim(1);
    m.TipoEstrato.ReDim(1);
    m.Cohesión(1) = 1;
    m.Fricción(1) = 30;
    m.PesoUnitarioHúmedo(1) = 1.8;
    m.PesoUnitarioSaturado(1) = 2;
    m.TipoEstrato(1) = 2;
    auto* d = new Form5(m, ui);
    d->show();
    d->Form_Activate();
    return d;
}

// The rock strata dialog on screen with one stratum given (mi = 10, GSI = 50, γh = 2.5,
// σc = 1000), its two questions answered No.
Form10* RocasAbiertas(InteracciónGuionada& ui, Module1& m) {
    m.SueloRoca = "R";
    m.NúmeroEstratos = 1;
    m.CaracterísticasEstratosDadas = Verdadero;
    m.NúmeroEstratosCaracterizados = 1;
    for (Arreglo<double>* a : {&m.Parámetro_m_intacto, &m.Parámetro_GSI, &m.Parámetro_m, &m.Parámetro_s,
                               &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.CompresiónSimple})
        a->ReDim(1);
    m.Parámetro_m_intacto(1) = 10;
    m.Parámetro_GSI(1) = 50;
    m.Parámetro_m(1) = 1.677;
    m.Parámetro_s(1) = 0.0039;
    m.PesoUnitarioHúmedo(1) = 2.5;
    m.PesoUnitarioSaturado(1) = 2.6;
    m.CompresiónSimple(1) = 1000;
    ui.EsperarPregunta(mensajes::diálogos::PreguntaLaboratorioDeNuevo, false)
        .EsperarPregunta(mensajes::diálogos::PreguntaRecalcularMS, false);
    auto* d = new Form10(m, ui);
    d->show();
    d->Form_Activate();
    return d;
}

// The per-slice values of three slices, as a calculation or the menu shows them.
ResumenParámetrosDovelas TresDovelas() {
    ResumenParámetrosDovelas r;
    r.opción = 3;
    r.filas = {{1.0, 30.0, 0.0}, {2.0, 31.0, 0.5}, {3.0, 32.0, 1.0}};
    return r;
}

const CasoCierre CasosCierre[] = {
    {"Form5", mensajes::diálogos::PreguntaArchivar,
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1&, const UsuarioEditado& usuario) {
         std::unique_ptr<Form5> d(SuelosAbiertos(ui, m));
         ui.EsperarPregunta(mensajes::diálogos::PreguntaSaturadoMayor, true);
         ClicEnFila(d->CaracterísticasEstratos, 1);
         Teclear(d->TextoCohesión, "-1.5");
         d->Modificar_Click();
         usuario({d.get(), [p = d.get()] { return p->CaracterísticasEstratos->topLevelItem(0)->text(1); }});
         return m.Cohesión(1) == 1;
     }},
    {"Form10", mensajes::diálogos::PreguntaArchivar,
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1&, const UsuarioEditado& usuario) {
         std::unique_ptr<Form10> d(RocasAbiertas(ui, m));
         ClicEnFila(d->CaracterísticasEstratosEnRoca, 1);
         Teclear(d->TextoPesoUnitarioHúmedo, "-1.5");
         d->Modificar_Click();
         usuario({d.get(), [p = d.get()] { return p->CaracterísticasEstratosEnRoca->topLevelItem(0)->text(5); }});
         return m.PesoUnitarioHúmedo(1) == 2.5;
     }},
    {"Form16", mensajes::diálogos::PreguntaArchivar,
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1&, const UsuarioEditado& usuario) {
         m.SueloRoca = "R";
         m.NúmeroEstratos = 1;
         m.CaracterísticasEstratosDadas = Verdadero;
         Form16 d(ui);
         prueba::CuandoEspere(d, [&] {
             Teclear(d.TextoSigma3, "0");
             Teclear(d.TextoSigma1, "-1.5");
             d.BotónAgregar_Click();
             usuario({&d, [&d] { return d.EsfuerzosPrincipalesLab->topLevelItem(0)->text(0); }});
         });
         return !d.Mostrar(m).has_value();
     }},
    {"Form7", mensajes::diálogos::PreguntaArchivarCargas,
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1& f, const UsuarioEditado& usuario) {
         Form7 d(m, f, ui);
         d.show();
         d.Form_Activate();
         const char* textos[] = {"0", "0", "5", "0", "0", "-1.5"};
         for (std::size_t c = 0; c < d.Cajas.size(); ++c) d.Cajas[c]->setText(QString::fromUtf8(textos[c]));
         d.Agregar_Click();
         usuario({&d, [&d] { return d.Lista->topLevelItem(0)->text(5); }});
         return m.NúmeroCargasUniformes == 0 && m.CargasUniformesDadas == Falso;
     }},
    {"Form13", mensajes::variacional::PreguntaUsarSigmaActuales,
     [](InteracciónGuionada& ui, Module1&, EstadoForm1&, const UsuarioEditado& usuario) {
         Form13 d(ChequeoSinFallos(), ui);
         prueba::CuandoEspere(d, [&] {
             EditarFila(d.ListaValoresDeSigma3, 2, [&d](QTreeWidgetItem* f) { d.ListaValoresDeSigma3_ItemClick(f); },
                        d.TextoSigma3Actual, "-1.5", [&d] { d.Modificar_Click(); });
             usuario({&d, [&d] { return d.ListaValoresDeSigma3->topLevelItem(2)->text(2); }});
         });
         return !d.Mostrar().has_value();
     }},
    {"Form17", mensajes::métodos::PreguntaUsarNuevasAlturas,
     [](InteracciónGuionada& ui, Module1&, EstadoForm1&, const UsuarioEditado& usuario) {
         AlturasSinRespuesta(ui);
         Form17 d(prueba::TresAlturas(), ui);
         prueba::CuandoEspere(d, [&] {
             EditarFila(d.ListaValoresDEht, 2, [&d](QTreeWidgetItem* f) { d.ListaValoresDEht_ItemClick(f); },
                        d.TextoNuevoValorDeht, "-1.5", [&d] { d.Modificar_Click(); });
             usuario({&d, [&d] { return d.ListaValoresDEht->topLevelItem(2)->text(3); }});
         });
         return d.Mostrar().alturas == std::vector<double>{1.5, 0.75, 0};
     }},
    {"Form18", mensajes::diálogos::PreguntaCancelarCambios,
     [](InteracciónGuionada& ui, Module1&, EstadoForm1&, const UsuarioEditado& usuario) {
         Form18 d(ui);
         QTreeWidget* lista = d.CambioPresiónPorosParámetrosResistencia;
         prueba::CuandoEspere(d, [&] {
             d.CambioPresiónPorosParámetrosResistencia_ItemClick(lista->topLevelItem(2));
             d.TextoCambioPresiónPoros->setFocus();
             d.TextoCambioPresiónPoros->setText(QStringLiteral("-1.5"));
             d.Modificar_Click();
             usuario({&d, [lista] { return lista->topLevelItem(2)->text(3); }});
         });
         return !d.Mostrar(TresDovelas()).has_value();
     }},
    {"Form19", mensajes::diálogos::PreguntaDescartarPresiones,
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1&, const UsuarioEditado& usuario) {
         m.NúmeroLíneasDovelas = 4;
         m.PresiónPorosDovela.ReDim(3);
         m.DatosGuardados = Verdadero;
         Form19 d(m, ui);
         d.show();
         d.Form_Activate();
         EditarFila(d.ListaDePresiónDePoros, 2, [&d](QTreeWidgetItem* f) { d.ListaDePresiónDePoros_ItemClick(f); },
                    d.TextoPresiónDePoros, "-1.5", [&d] { d.Modificar_Click(); });
         usuario({&d, [&d] { return d.ListaDePresiónDePoros->topLevelItem(2)->text(1); }});
         return m.PresiónPorosDovela(3) == 0 && m.DatosGuardados == Verdadero;
     }},
};

}  // namespace

// Escape and the close box ask what the window's own Salir/Cancelar asks: the answer that keeps
// the window keeps the edited row on screen; the other one closes it and hands nothing back.
TEST(Ventanas, EscapeYCierrePreguntanComoSuBotónDeSalida) {
    for (const CasoCierre& caso : CasosCierre) {
        for (Salida salida : {Salida::Escape, Salida::Cierre}) {
            SCOPED_TRACE(std::string(caso.nombre) + (salida == Salida::Escape ? " Escape" : " cierre"));
            InteracciónGuionada ui;
            Module1 m;
            EstadoForm1 f;
            const bool nadaDevuelto = caso.abrir(ui, m, f, [&](const DiálogoEditado& e) {
                ASSERT_EQ(e.celdaEditada(), QStringLiteral("-1.50"));

                ui.EsperarPregunta(caso.pregunta, true);
                Salir(*e.diálogo, salida);
                EXPECT_TRUE(e.diálogo->isVisible());
                EXPECT_EQ(e.celdaEditada(), QStringLiteral("-1.50"));
                EXPECT_EQ(ui.Pendientes(), 0u);

                ui.EsperarPregunta(caso.pregunta, false);
                Salir(*e.diálogo, salida);
                EXPECT_FALSE(e.diálogo->isVisible());
            });
            EXPECT_TRUE(nadaDevuelto);
        }
    }
}

namespace {

QRect Pantalla() { return QGuiApplication::primaryScreen()->availableGeometry(); }

std::string Texto(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

}  // namespace

// Every top-level window of the program, filled as a calculated rock project fills it and
// opened from a main window the user moved to the screen's lower right corner, lies wholly on
// the screen: a window larger than the screen is shrunk and scrolls inside.
TEST(Ventanas, CadaVentanaCabeEnLaPantalla) {
    ASSERT_EQ(Pantalla(), QRect(0, 0, 1366, 768));
    Module1 m = prueba::TaludPlanoRoca();
    m.NúmeroEstratos = 3;
    EstadoForm1 f;
    InteracciónGuionada ui;
    ui.OlvidarPendientes();
    Form1 principal(m, f);
    principal.show();
    QApplication::processEvents();
    EXPECT_TRUE(Pantalla().contains(principal.frameGeometry())) << Texto(principal.frameGeometry());
    principal.move(1000, 600);
    QApplication::processEvents();

    ResumenAlturasEmpuje alturas;
    alturas.SueloRoca = "R";
    alturas.inclinación.assign(30, 0.1);
    alturas.alturas.assign(30, 1.0);
    QPrinter impresora;
    std::vector<std::unique_ptr<QWidget>> ventanas;
    ventanas.emplace_back(new Form2(m, ui, &principal));
    ventanas.emplace_back(new Form4(&principal));
    ventanas.emplace_back(new Form5(m, ui, &principal));
    ventanas.emplace_back(new Form6(m, f, ui, &principal));
    ventanas.emplace_back(new Form7(m, f, ui, &principal));
    ventanas.emplace_back(new Form8(m, f, ui, &principal));
    ventanas.emplace_back(new form9(&principal));
    ventanas.emplace_back(new Form10(m, ui, &principal));
    ventanas.emplace_back(new Form13(ChequeoSinFallos(), ui, &principal));
    ventanas.emplace_back(new Form15(m, ui, &principal));
    ventanas.emplace_back(new Form16(ui, &principal));
    ventanas.emplace_back(new Form17(alturas, ui, &principal));
    ventanas.emplace_back(new Form18(ui, &principal));
    ventanas.emplace_back(new Form19(m, ui, &principal));
    ventanas.emplace_back(new frmAbout(&principal));
    ventanas.emplace_back(new Form3(m, &ui, &principal));
    ventanas.emplace_back(new Form11(m, &ui, &principal));
    ventanas.emplace_back(new Form12(m, &ui, &principal));
    ventanas.emplace_back(new Form14(m, &ui, &principal));
    ventanas.emplace_back(new QPrintDialog(&impresora, &principal));
    auto* archivos = new QFileDialog(&principal);
    archivos->setOption(QFileDialog::DontUseNativeDialog);
    ventanas.emplace_back(archivos);
    for (auto& v : ventanas) {
        v->show();
        QApplication::processEvents();
        EXPECT_TRUE(Pantalla().contains(v->frameGeometry()))
            << v->metaObject()->className() << " " << v->windowTitle().toStdString() << ": "
            << Texto(v->frameGeometry());
        // Readable as well: no box squeezed below the height of its text.
        for (const QLineEdit* caja : v->findChildren<QLineEdit*>()) {
            if (!caja->isVisible()) continue;
            EXPECT_GE(caja->height(), caja->minimumSizeHint().height())
                << v->metaObject()->className() << " " << caja->toolTip().toStdString();
        }
        v->hide();
    }
}

namespace {

// The frame of the first message box that opens while `acción` runs, and its own rectangle
// when asked for; the box is answered at once.
QRect MarcoDeLaCaja(const std::function<void()>& acción, QRect* rectángulo = nullptr) {
    QRect marco;
    QTimer reloj;
    reloj.setInterval(5);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            marco = caja->frameGeometry();
            if (rectángulo != nullptr) *rectángulo = caja->geometry();
            caja->buttons().constFirst()->click();
        }
    });
    reloj.start();
    acción();
    return marco;
}

}  // namespace

// A message raised from a dialog opens over the dialog's centre, wherever the user moved the
// dialog, and wholly on the screen.
TEST(Ventanas, UnMensajeSeAbreSobreElCentroDelDiálogo) {
    QWidget principal;
    principal.resize(900, 620);
    principal.show();
    InteracciónQt ui(&principal);
    QDialog diálogo(&principal);
    diálogo.setModal(true);
    diálogo.resize(700, 500);
    diálogo.show();
    QApplication::processEvents();
    const QRect pantalla = Pantalla();
    for (const QPoint esquina : {QPoint(0, 0), QPoint(660, 260), QPoint(300, 120), QPoint(660, 0), QPoint(0, 260)}) {
        diálogo.move(esquina);
        QApplication::processEvents();
        const QRect marco = MarcoDeLaCaja([&] { ui.Mensaje("Debe introducir un número para la cohesión"); });
        SCOPED_TRACE(Texto(diálogo.frameGeometry()) + " / " + Texto(marco));
        ASSERT_FALSE(marco.isNull());
        EXPECT_TRUE(pantalla.contains(marco));
        EXPECT_TRUE(marco.contains(diálogo.frameGeometry().center()));
    }
}

// A box is wide enough for its whole title as the window manager prints it. Openbox's default
// theme, measured on screen, prints a title whole in a box 110 pixels wider than the title in its
// own bold letter, which is narrower than the program's; the box is not much wider than that for
// a short title. A title wider than any box may be leaves the box on the screen.
TEST(Ventanas, UnaCajaEsTanAnchaComoSuTítulo) {
    QWidget principal;
    principal.show();
    InteracciónQt ui(&principal);
    QFont negrita = QApplication::font();
    negrita.setBold(true);
    const QFontMetrics métrica(negrita);
    const std::string largo(400, 'x');
    struct Caso {
        std::string título;
        std::string texto;
        bool pregunta;
    } casos[] = {{"No ha hecho el cálculo completo de esfuerzos:", "Realice el cálculo para ver resultados  ", false},
                 {"Geometría entre los puntos de la Superficie de falla",
                  "Ud. no ha realizado el cálculo, ¿Desea guardar y luego calcular?", true},
                 {"Pendix", "F1 para ayuda.", false},
                 {largo, "F1 para ayuda.", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.título);
        QRect caja;
        const QRect marco = MarcoDeLaCaja(
            [&] {
                if (c.pregunta) ui.Pregunta(c.texto, c.título);
                else ui.Mensaje(c.texto, c.título);
            },
            &caja);
        const int título = métrica.horizontalAdvance(QString::fromStdString(c.título));
        if (c.título != largo) {
            EXPECT_GE(caja.width(), título + 110) << Texto(marco);
        }
        if (c.título == "Pendix") {
            EXPECT_LE(caja.width(), 2 * (título + 110)) << Texto(marco);
        }
        EXPECT_TRUE(Pantalla().contains(marco)) << Texto(marco);
    }
}

// A question about the numbers a progress window shows stands below it, or beside it when
// there is no room below, never over it, and wholly on the screen.
TEST(Ventanas, LaPreguntaDeLaVentanaDeProgresoNoTapaSusNúmeros) {
    QWidget principal;
    principal.show();
    InteracciónQt ui(&principal);
    form9 progreso(&principal);
    progreso.show();
    QApplication::processEvents();
    const QRect pantalla = Pantalla();
    for (const QPoint esquina : {QPoint(400, 200), QPoint(400, 580), QPoint(0, 580), QPoint(970, 580)}) {
        progreso.move(esquina);
        QApplication::processEvents();
        const QRect marco = MarcoDeLaCaja([&] { ui.Pregunta("¿Considera que es la solución?"); });
        SCOPED_TRACE(Texto(progreso.frameGeometry()) + " / " + Texto(marco));
        ASSERT_FALSE(marco.isNull());
        EXPECT_TRUE(pantalla.contains(marco));
        EXPECT_FALSE(marco.intersects(progreso.frameGeometry()));
    }
}

// The window system may report a progress window just shown first where it was made, in the
// screen's corner at the size it had before its layout, and only then where it stands: the
// question placed in between follows it, and ends below it.
TEST(Ventanas, LaPreguntaSigueALaVentanaDeProgresoHastaSuLugar) {
    QWidget principal;
    principal.show();
    InteracciónQt ui(&principal);
    form9 progreso(&principal);
    progreso.show();
    QApplication::processEvents();
    const QRect lugar = progreso.geometry();
    ASSERT_GT(lugar.top(), 100);
    progreso.setGeometry(QRect(0, 0, 100, 30));
    QApplication::processEvents();

    QRect antes, después;
    QTimer reloj;
    reloj.setInterval(5);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caja == nullptr) return;
        if (antes.isNull()) {
            antes = caja->frameGeometry();
            progreso.setGeometry(lugar);
            return;
        }
        después = caja->frameGeometry();
        caja->buttons().constFirst()->click();
    });
    reloj.start();
    ui.Pregunta("¿Considera que es la solución?");
    SCOPED_TRACE(Texto(progreso.frameGeometry()) + " / " + Texto(antes) + " / " + Texto(después));
    ASSERT_EQ(progreso.geometry(), lugar);
    EXPECT_GT(después.top(), progreso.frameGeometry().bottom());
    EXPECT_LE((después.left() - progreso.frameGeometry().left()), 1);
    EXPECT_TRUE(Pantalla().contains(después));
}

namespace {

// Every heading of a list is as wide as its text, and the list's columns all fit in view.
void ComprobarEncabezadosEnteros(QTreeWidget* lista) {
    lista->show();
    QApplication::processEvents();
    const QHeaderView* cabecera = lista->header();
    const QFontMetrics métrica(cabecera->font());
    for (int c = 0; c < lista->columnCount(); ++c) {
        const QString texto = lista->headerItem()->text(c);
        EXPECT_GE(cabecera->sectionSize(c), métrica.horizontalAdvance(texto)) << texto.toStdString();
    }
    EXPECT_LE(cabecera->length(), lista->viewport()->width());
}

}  // namespace

// The thrust-height list and the load lists show their headings whole.
TEST(Ventanas, LosEncabezadosDeLasListasSeLeenEnteros) {
    Module1 m;
    EstadoForm1 f;
    InteracciónGuionada ui;
    std::unique_ptr<Form17> alturas(AlturasAbiertas(ui));
    ComprobarEncabezadosEnteros(alturas->ListaValoresDEht);
    Form7 distribuidas(m, f, ui);
    distribuidas.show();
    ComprobarEncabezadosEnteros(distribuidas.Lista);
    Form8 puntuales(m, f, ui);
    puntuales.show();
    ComprobarEncabezadosEnteros(puntuales.Lista);
    Form6 uniones(m, f, ui);
    uniones.show();
    ComprobarEncabezadosEnteros(uniones.GeometríaDeFalla);
}

// Yes/No boxes answer to Alt+S and Alt+N; Enter presses the button the question names, so
// that Enter through the questions never starts a rapid-drawdown analysis.
TEST(Ventanas, PreguntasConAtajosYBotónPredeterminado) {
    QWidget principal;
    principal.show();
    InteracciónQt ui(&principal);
    for (const BotónPredeterminado p : {BotónPredeterminado::Sí, BotónPredeterminado::No}) {
        QStringList botones;
        QString predeterminado;
        bool respuesta = false;
        QTimer reloj;
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (caja == nullptr || !botones.isEmpty()) return;
            for (const QAbstractButton* b : caja->buttons()) botones << b->text();
            predeterminado = caja->defaultButton()->text();
            QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(caja, &intro);
        });
        reloj.start();
        respuesta = ui.Pregunta(mensajes::métodos::PreguntaDesembalseRápido, "", p);
        botones.sort();
        EXPECT_EQ(botones, (QStringList{"&No", "&Sí"}));
        EXPECT_EQ(predeterminado, p == BotónPredeterminado::No ? QStringLiteral("&No") : QStringLiteral("&Sí"));
        EXPECT_EQ(respuesta, p == BotónPredeterminado::Sí);
    }
}

// Every dialog opens with its "Aceptar" as the button Enter presses, whatever button closed it
// the time before: a leaving button that kept the keyboard would take Enter with it.
TEST(Ventanas, CadaDiálogoAbreConAceptarPredeterminado) {
    Module1 m;
    EstadoForm1 f;
    InteracciónGuionada ui;
    ResumenAlturasEmpuje alturas = prueba::TresAlturas();
    struct Caso {
        const char* nombre;
        const char* salida;  // the caption of its leaving button
        std::function<QDialog*()> crear;
    } casos[] = {
        {"Form2", "Salir", [&] { return new Form2(m, ui); }},
        {"Form4", "Cancelar", [] { return new Form4(nullptr); }},
        {"Form5", "Cancelar", [&] { return new Form5(m, ui); }},
        {"Form6", "Salir", [&] { return new Form6(m, f, ui); }},
        {"Form7", "Salir", [&] { return new Form7(m, f, ui); }},
        {"Form8", "Cancelar", [&] { return new Form8(m, f, ui); }},
        {"Form10", "Cancelar", [&] { return new Form10(m, ui); }},
        {"Form13", "Salir", [&] { return new Form13(ChequeoSinFallos(), ui); }},
        {"Form15", "Cancelar", [&] { return new Form15(m, ui); }},
        {"Form16", "Cancelar", [&] { return new Form16(ui); }},
        {"Form17", "Salir", [&] { return new Form17(alturas, ui); }},
        {"Form18", "Cancelar", [&] { return new Form18(ui); }},
        {"Form19", "Cancelar", [&] { return new Form19(m, ui); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<QDialog> d(c.crear());
        QPushButton* aceptar = nullptr;
        QPushButton* salida = nullptr;
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Aceptar")) aceptar = b;
            if (b->text() == QString::fromUtf8(c.salida)) salida = b;
        }
        ASSERT_NE(aceptar, nullptr);
        ASSERT_NE(salida, nullptr);
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            d->show();
            QApplication::processEvents();
            EXPECT_TRUE(aceptar->isDefault());
            EXPECT_FALSE(salida->isDefault());
            const QWidget* foco = d->focusWidget();
            EXPECT_TRUE(foco == aceptar || qobject_cast<const QPushButton*>(foco) == nullptr)
                << (foco != nullptr ? foco->metaObject()->className() : "nada");
            // Left by its leaving button, which takes the keyboard as a click on it does.
            d->activateWindow();
            salida->setFocus();
            QApplication::processEvents();
            d->hide();
            QApplication::processEvents();
        }
    }
}

namespace {

void Intro(QWidget* destino) {
    QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(destino, &pulsada);
}

// A list dialog on screen with a value typed in one of its row's boxes and not yet applied.
struct FilaTecleada {
    QDialog* diálogo;
    QLineEdit* caja;  // the box typed in
    QWidget* fuera;  // a control that is not one of the row's boxes: the list
    std::function<QString()> celda;  // the cell of the value typed
    QString esperada;  // that cell once the row is applied
};
using UsuarioTecleando = std::function<void(const FilaTecleada&)>;

struct CasoIntro {
    const char* nombre;
    // Opens the dialog as the program shows it, types a value in a row and plays `usuario` on it
    // while it is open; then tells whether what "Aceptar" handed on holds the value typed.
    std::function<bool(InteracciónGuionada&, Module1&, EstadoForm1&, const UsuarioTecleando& usuario)> abrir;
};

const CasoIntro CasosIntro[] = {
    {"Form5 suelos",
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1&, const UsuarioTecleando& usuario) {
         std::unique_ptr<Form5> d(SuelosAbiertos(ui, m));
         ClicEnFila(d->CaracterísticasEstratos, 1);
         Teclear(d->TextoCohesión, "1.5");
         ui.EsperarPregunta(mensajes::diálogos::PreguntaSaturadoMayor, true);
         Form5* p = d.get();
         usuario({p, p->TextoCohesión, p->CaracterísticasEstratos,
                  [p] { return p->CaracterísticasEstratos->topLevelItem(0)->text(1); }, "1.50"});
         return m.Cohesión(1) == 1.5;
     }},
    {"Form10 rocas",
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1&, const UsuarioTecleando& usuario) {
         std::unique_ptr<Form10> d(RocasAbiertas(ui, m));
         ClicEnFila(d->CaracterísticasEstratosEnRoca, 1);
         Teclear(d->TextoCompresiónSimple, "1500");
         Form10* p = d.get();
         usuario({p, p->TextoCompresiónSimple, p->CaracterísticasEstratosEnRoca,
                  [p] { return p->CaracterísticasEstratosEnRoca->topLevelItem(0)->text(7); }, "1500.00"});
         return m.CompresiónSimple(1) == 1500;
     }},
    {"Form16 laboratorio",
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1&, const UsuarioTecleando& usuario) {
         m.NúmeroEstratos = 1;
         m.CaracterísticasEstratosDadas = Verdadero;
         m.DatosLaboratorioDados = Verdadero;
         m.CompresiónSimple.ReDim(1);
         m.CompresiónSimple(1) = 100;
         m.NúmeroEnsayosEstrato.ReDim(1);
         m.NúmeroEnsayosEstrato(1) = 2;
         m.Sigma1Laboratorio.ReDim(1, 2);
         m.Sigma3Laboratorio.ReDim(1, 2);
         m.Sigma1Laboratorio(1, 1) = 300;
         m.Sigma3Laboratorio(1, 1) = 50;
         m.Sigma1Laboratorio(1, 2) = 100;
         Form16 d(ui);
         prueba::CuandoEspere(d, [&] {
             ClicEnFila(d.EsfuerzosPrincipalesLab, 2);
             Teclear(d.TextoSigma1, "120");
             ui.EsperarPregunta(mensajes::diálogos::PreguntaRocaIntacta(1), false);
             usuario({&d, d.TextoSigma1, d.EsfuerzosPrincipalesLab,
                      [&d] { return d.EsfuerzosPrincipalesLab->topLevelItem(1)->text(0); }, "120.00"});
         });
         const std::optional<Module1> dados = d.Mostrar(m);
         return dados && dados->Sigma1Laboratorio(1, 2) == 120;
     }},
    {"Form6 uniones",
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1& f, const UsuarioTecleando& usuario) {
         m.NúmeroPuntosFalla = 3;
         m.UnionesDefinidas = Verdadero;
         m.NúmeroUniones = 2;
         m.PuntoInicialUnión.ReDim(2);
         m.PuntoFinalUnión.ReDim(2);
         m.TipoUnión.ReDim(2);
         m.PuntoInicialUnión(1) = 1;
         m.PuntoFinalUnión(1) = 2;
         m.PuntoInicialUnión(2) = 2;
         m.PuntoFinalUnión(2) = 3;
         m.TipoUnión(1) = "L";
         m.TipoUnión(2) = "L";
         Form6 d(m, f, ui);
         d.show();
         d.Form_Activate();
         ClicEnFila(d.GeometríaDeFalla, 2);
         Teclear(d.TextoTipoG, "c");
         ui.EsperarMensaje(mensajes::diálogos::CírculosParciales);
         usuario({&d, d.TextoTipoG, d.GeometríaDeFalla, [&d] { return d.GeometríaDeFalla->topLevelItem(1)->text(2); },
                  "C"});
         return m.NúmeroUniones == 2 && m.TipoUnión(2) == "C";
     }},
    // No row clicked: Enter adds the load typed.
    {"Form7 cargas",
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1& f, const UsuarioTecleando& usuario) {
         Form7 d(m, f, ui);
         d.show();
         d.Form_Activate();
         const char* textos[] = {"0", "0", "5", "0", "0", "2.5"};
         for (std::size_t c = 0; c < d.Cajas.size(); ++c) Teclear(d.Cajas[c], textos[c]);
         usuario({&d, d.Textoqy, d.Lista,
                  [&d] {
                      const QTreeWidgetItem* fila = d.Lista->topLevelItem(0);
                      return fila != nullptr ? fila->text(5) : QString();
                  },
                  "2.50"});
         return m.NúmeroCargasUniformes == 1 && m.CargaUniformeQy(1) == 2.5;
     }},
    {"Form18 parámetros por dovela",
     [](InteracciónGuionada& ui, Module1&, EstadoForm1&, const UsuarioTecleando& usuario) {
         Form18 d(ui);
         prueba::CuandoEspere(d, [&] {
             ClicEnFila(d.CambioPresiónPorosParámetrosResistencia, 2);
             Teclear(d.TextoCambioCohesión, "4.5");
             ui.EsperarPregunta(mensajes::diálogos::PreguntaAceptarCambios, true);
             usuario({&d, d.TextoCambioCohesión, d.CambioPresiónPorosParámetrosResistencia,
                      [&d] { return d.CambioPresiónPorosParámetrosResistencia->topLevelItem(1)->text(1); }, "4.50"});
         });
         const auto dadas = d.Mostrar(TresDovelas());
         return dadas && (*dadas)[1].c == 4.5;
     }},
    {"Form19 presiones de poros",
     [](InteracciónGuionada& ui, Module1& m, EstadoForm1&, const UsuarioTecleando& usuario) {
         m.NúmeroLíneasDovelas = 4;
         m.PresiónPorosDovela.ReDim(3);
         Form19 d(m, ui);
         d.show();
         d.Form_Activate();
         ClicEnFila(d.ListaDePresiónDePoros, 2);
         Teclear(d.TextoPresiónDePoros, "1.5");
         usuario({&d, d.TextoPresiónDePoros, d.ListaDePresiónDePoros,
                  [&d] { return d.ListaDePresiónDePoros->topLevelItem(1)->text(1); }, "1.50"});
         return m.PresiónPorosDovela(2) == 1.5;
     }},
    {"Form17 alturas de empuje",
     [](InteracciónGuionada& ui, Module1&, EstadoForm1&, const UsuarioTecleando& usuario) {
         AlturasSinRespuesta(ui);
         Form17 d(prueba::TresAlturas(), ui);
         prueba::CuandoEspere(d, [&] {
             ClicEnFila(d.ListaValoresDEht, 2);
             Teclear(d.TextoNuevoValorDeht, "0.5");
             usuario({&d, d.TextoNuevoValorDeht, d.ListaValoresDEht,
                      [&d] { return d.ListaValoresDEht->topLevelItem(1)->text(3); }, "0.50"});
         });
         return d.Mostrar().alturas == std::vector<double>{1.5, 0.5, 0};
     }},
    {"Form13 chequeo de esfuerzos",
     [](InteracciónGuionada& ui, Module1&, EstadoForm1&, const UsuarioTecleando& usuario) {
         Form13 d(ChequeoSinFallos(), ui);
         prueba::CuandoEspere(d, [&] {
             ClicEnFila(d.ListaValoresDeSigma3, 2);
             Teclear(d.TextoSigma3Actual, "5");
             usuario({&d, d.TextoSigma3Actual, d.ListaValoresDeSigma3,
                      [&d] { return d.ListaValoresDeSigma3->topLevelItem(1)->text(2); }, "5.00"});
         });
         const auto dados = d.Mostrar();
         return dados && (*dados)[1] == 5;
     }},
};

}  // namespace

// Enter in the boxes of a list's row applies the row, as its own button would, and leaves the
// dialog open; Enter anywhere else presses "Aceptar", which then stores what was typed.
TEST(Ventanas, IntroEnLasCajasDeUnaFilaLaAplica) {
    for (const CasoIntro& caso : CasosIntro) {
        SCOPED_TRACE(caso.nombre);
        InteracciónGuionada ui;
        Module1 m;
        EstadoForm1 f;
        const bool guardado = caso.abrir(ui, m, f, [&](const FilaTecleada& e) {
            Intro(e.caja);
            EXPECT_TRUE(e.diálogo->isVisible());
            EXPECT_EQ(e.celda(), e.esperada);

            e.fuera->setFocus();
            Intro(e.fuera);
            EXPECT_FALSE(e.diálogo->isVisible());
            EXPECT_EQ(e.diálogo->result(), QDialog::Accepted);
        });
        EXPECT_TRUE(guardado);
        EXPECT_EQ(ui.Pendientes(), 0u);
    }
}

// A window the program makes larger while it is shown (the print dialog showing its options)
// stays wholly on the screen.
TEST(Ventanas, UnaVentanaQueCreceSigueEnLaPantalla) {
    QDialog diálogo;
    diálogo.resize(400, 200);
    diálogo.show();
    QApplication::processEvents();
    diálogo.move(900, 520);
    QApplication::processEvents();
    ASSERT_TRUE(Pantalla().contains(diálogo.frameGeometry())) << Texto(diálogo.frameGeometry());
    diálogo.resize(400, 420);
    QApplication::processEvents();
    EXPECT_TRUE(Pantalla().contains(diálogo.frameGeometry())) << Texto(diálogo.frameGeometry());
    EXPECT_EQ(diálogo.height(), 420);
}

// A result or drawing window asks its questions over itself, even while the main window that
// opened it is still the active one (as it is the moment the window is shown).
TEST(Ventanas, UnaVentanaDeResultadosPreguntaDesdeSíMisma) {
    QWidget principal;
    principal.resize(500, 400);
    principal.show();
    principal.move(0, 0);
    QWidget dibujo(&principal, Qt::Window);
    dibujo.resize(500, 400);
    dibujo.show();
    dibujo.move(800, 300);
    principal.activateWindow();
    QApplication::processEvents();
    InteracciónQt ui(&dibujo);
    const QRect marco = MarcoDeLaCaja([&] { ui.Mensaje("Por favor ordene el cálculo completo"); });
    SCOPED_TRACE(Texto(marco));
    EXPECT_TRUE(marco.contains(dibujo.frameGeometry().center()));
}
