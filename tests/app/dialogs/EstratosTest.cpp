#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

#include "InteraccionGuionada.h"
#include "UsuarioEnVentanas.h"
#include "dialogs/AjusteLaboratorio.h"
#include "dialogs/Form10.h"
#include "dialogs/Form16.h"
#include "dialogs/Form5.h"
#include "dialogs/Mensajes.h"
#include "project/Form1.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;
namespace msj = pendix::mensajes::diálogos;

namespace {

Module1 Proyecto(const char* material, int n) {
    Module1 m;
    m.SueloRoca = material;
    m.ParámetrosInicialesDados = Verdadero;
    m.NúmeroEstratos = static_cast<Entero>(n);
    m.DatosGuardados = Verdadero;
    return m;
}

// A rock project whose n strata are characterised: every rock array dimensioned, values to set.
Module1 RocaCaracterizada(int n) {
    Module1 m = Proyecto("R", n);
    m.CaracterísticasEstratosDadas = Verdadero;
    m.NúmeroEstratosCaracterizados = static_cast<Entero>(n);
    for (Arreglo<double>* a : {&m.Parámetro_m_intacto, &m.Parámetro_GSI, &m.Parámetro_m, &m.Parámetro_s,
                               &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.CompresiónSimple})
        a->ReDim(n);
    return m;
}

void Teclear(std::initializer_list<std::pair<QLineEdit*, const char*>> textos) {
    for (auto [caja, texto] : textos) caja->setText(QString::fromUtf8(texto));
}

void Clic(QTreeWidget* lista, int fila) {
    lista->setCurrentItem(lista->topLevelItem(fila - 1));
    emit lista->itemClicked(lista->topLevelItem(fila - 1), 0);
}

}  // namespace

TEST(Form5, FilasTecleadasSeGuardanAlAceptar) {
    Module1 m = Proyecto("S", 2);
    InteracciónGuionada ui;
    Form5 d(m, ui);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Características de los estratos en suelos"));
    EXPECT_EQ(d.Modificar->text(), QStringLiteral("Modificar  Agregar"));
    d.Form_Activate();
    ASSERT_EQ(d.CaracterísticasEstratos->topLevelItemCount(), 2);
    EXPECT_EQ(d.CaracterísticasEstratos->topLevelItem(1)->text(0), QStringLiteral(" 2"));

    for (int i = 1; i <= 2; ++i) {
        Clic(d.CaracterísticasEstratos, i);
        Teclear({{d.TextoCohesión, "12.3456"}, {d.TextoFricción, "30"}, {d.TextoPesoUnitarioHúmedo, "1.8"},
                 {d.TextoPesoUnitarioSaturado, "1.8"}, {d.TextoCondiciónDeDrenaje, "a"},
                 {d.TextoParámetroPresión, "0.2"}, {d.TextoCoeficienteConsolidaciónVertical, "0.00012345678"},
                 {d.TextoTiempoDeConstrucción, "3"}});
        ui.EsperarPregunta(msj::PreguntaSaturadoIgual, true);
        d.Modificar->click();
        EXPECT_EQ(d.TextoCohesión->text(), QString());
    }
    const QTreeWidgetItem* fila = d.CaracterísticasEstratos->topLevelItem(0);
    EXPECT_EQ(fila->text(1), QStringLiteral("12.35"));
    EXPECT_EQ(fila->text(5), QStringLiteral("A"));
    EXPECT_EQ(fila->text(7), QStringLiteral("0.0001235"));

    // A click shows every digit stored, not the cell.
    Clic(d.CaracterísticasEstratos, 1);
    EXPECT_EQ(d.TextoCohesión->text(), QStringLiteral("12.3456"));

    d.BotónAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.Cohesión(2), 12.3456);
    EXPECT_EQ(m.TipoEstrato(1), 1);
    EXPECT_EQ(m.CaracterísticasEstratosDadas, Verdadero);
    EXPECT_EQ(m.DatosGuardados, Falso);
}

TEST(Form10, ModoCalculadoYAjusteDeLaboratorio) {
    Module1 m = Proyecto("R", 1);
    InteracciónGuionada ui;
    Form10 d(m, ui);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Características de los estratos en macizos rocosos"));
    EXPECT_EQ(d.TextoCompresiónSimple->toolTip(),
              QStringLiteral("Resistencia a la compresión simple en roca intacta (ton/m2)"));
    ui.EsperarPregunta(msj::PreguntaCalcularMS, true);
    d.Form_Activate();
    Clic(d.CaracterísticasEstratosEnRoca, 1);
    Teclear({{d.TextoParámetro_m_intacto, "10"}, {d.TextoParámetro_GSI, "50"}, {d.TextoPesoUnitarioHúmedo, "2.5"},
             {d.TextoPesoUnitarioSaturado, "2.6"}, {d.TextoCompresiónSimple, "100"}});
    d.Modificar->click();
    const QTreeWidgetItem* fila = d.CaracterísticasEstratosEnRoca->topLevelItem(0);
    EXPECT_EQ(fila->text(3), QStringLiteral("1.677"));
    EXPECT_EQ(fila->text(4), QStringLiteral("0.00387"));
    d.BotónAceptar->click();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.CaracterísticasEstratosDadas, Verdadero);

    // The laboratory offer opens the fit dialog on the copy; accepted, its m and s come back.
    ui.EsperarPregunta(msj::PreguntaLaboratorioDeNuevo, true).EsperarAjusteLaboratorio([&](const Module1& c) {
        Form16 lab(ui);
        EXPECT_EQ(lab.windowTitle(), QStringLiteral("Form16"));
        prueba::CuandoEspere(lab, [&] {
            EXPECT_EQ(lab.ListaDeEstratos->count(), 1);
            Teclear({{lab.TextoSigma1, "100"}, {lab.TextoSigma3, "0"}});
            lab.BotónAgregar->click();
            Teclear({{lab.TextoSigma1, "300"}, {lab.TextoSigma3, "50"}});
            lab.BotónAgregar->click();
            EXPECT_EQ(lab.EsfuerzosPrincipalesLab->topLevelItemCount(), 2);
            EXPECT_EQ(lab.EsfuerzosPrincipalesLab->topLevelItem(0)->text(0), QStringLiteral("300.00"));
            ui.EsperarPregunta(msj::PreguntaRocaIntacta(1), false);
            lab.BotónAceptar->click();
        });
        std::optional<Module1> ajustado = lab.Mostrar(c);
        EXPECT_EQ(lab.result(), QDialog::Accepted);
        return ajustado;
    });
    d.Form_Activate();
    fila = d.CaracterísticasEstratosEnRoca->topLevelItem(0);
    EXPECT_EQ(fila->text(3), QStringLiteral("10.500"));
    EXPECT_EQ(fila->text(4), QStringLiteral("1.00000"));
    EXPECT_EQ(m.DatosLaboratorioDados, Falso);  // only the copy has it until OK
    d.BotónCancelar->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(m.DatosLaboratorioDados, Falso);
}

// The questions of the activation are about the table behind them: the dialog and its rows
// are on screen when they come.
TEST(Form10, PreguntaYaVisible) {
    Module1 m = Proyecto("R", 1);
    struct Mirón : InteracciónGuionada {
        std::function<void()> alPreguntar;
        bool Pregunta(const std::string& texto, const std::string& título, BotónPredeterminado p) override {
            alPreguntar();
            return InteracciónGuionada::Pregunta(texto, título, p);
        }
    } ui;
    Form10 d(m, ui);
    bool visible = false;
    int filas = 0;
    ui.alPreguntar = [&] {
        visible = d.isVisible();
        filas = d.CaracterísticasEstratosEnRoca->topLevelItemCount();
        QTimer::singleShot(0, &d, [&d] { d.reject(); });  // then the user leaves
    };
    ui.EsperarPregunta(msj::PreguntaCalcularMS, false);
    d.Mostrar();
    EXPECT_TRUE(visible);
    EXPECT_EQ(filas, 1);
    EXPECT_FALSE(d.isVisible());
}

// The boxes the questions of the activation stand over show nothing of an earlier showing: a
// row clicked then, of the project open at the time, is not offered for the one open now.
TEST(Form10, LasPreguntasNoMuestranLasCajasDeLaVezAnterior) {
    Module1 m = RocaCaracterizada(1);
    m.Parámetro_m_intacto(1) = 10;
    m.Parámetro_GSI(1) = 50;
    m.CompresiónSimple(1) = 1000;
    struct Mirón : InteracciónGuionada {
        std::function<void()> alPreguntar = [] {};
        bool Pregunta(const std::string& texto, const std::string& título, BotónPredeterminado p) override {
            alPreguntar();
            return InteracciónGuionada::Pregunta(texto, título, p);
        }
    } ui;
    Form10 d(m, ui);
    d.show();
    ui.EsperarPregunta(msj::PreguntaLaboratorioDeNuevo, false).EsperarPregunta(msj::PreguntaRecalcularMS, false);
    d.Form_Activate();
    Clic(d.CaracterísticasEstratosEnRoca, 1);
    ASSERT_EQ(d.TextoCompresiónSimple->text(), QStringLiteral("1000"));
    d.BotónCancelar->click();

    m = Proyecto("R", 2);  // another project, not characterised yet
    QStringList vistas;
    ui.alPreguntar = [&] {
        for (QLineEdit* caja : {d.TextoParámetro_m_intacto, d.TextoParámetro_GSI, d.TextoParámetro_m,
                                d.TextoParámetro_s, d.TextoPesoUnitarioHúmedo, d.TextoPesoUnitarioSaturado,
                                d.TextoCompresiónSimple})
            if (!caja->text().isEmpty()) vistas << caja->text();
    };
    ui.EsperarPregunta(msj::PreguntaCalcularMS, false);
    d.show();
    d.Form_Activate();
    EXPECT_EQ(vistas.join(QLatin1Char('|')).toStdString(), "");
}

// A value longer than its box shows its leading digits, not its tail.
TEST(Form10, LasCajasMuestranElComienzoDelValor) {
    Module1 m = RocaCaracterizada(1);
    m.Parámetro_m(1) = 1.6769968647975;
    m.Parámetro_s(1) = 0.0038659201394728;
    InteracciónGuionada ui;
    ui.EsperarPregunta(msj::PreguntaLaboratorioDeNuevo, false).EsperarPregunta(msj::PreguntaRecalcularMS, false);
    Form10 d(m, ui);
    d.show();
    d.Form_Activate();
    Clic(d.CaracterísticasEstratosEnRoca, 1);
    for (const QLineEdit* caja : {d.TextoParámetro_m, d.TextoParámetro_s}) {
        EXPECT_GT(caja->text().size(), 12) << caja->text().toStdString();
        EXPECT_EQ(caja->cursorPosition(), 0) << caja->text().toStdString();
    }
}

TEST(Form16, BorrarModificarYCancelar) {
    Module1 m = Proyecto("R", 2);
    m.CaracterísticasEstratosDadas = Verdadero;
    InteracciónGuionada ui;
    Form16 d(ui);
    prueba::CuandoEspere(d, [&] {
        Teclear({{d.TextoSigma1, "200"}, {d.TextoSigma3, "10"}});
        d.BotónAgregar->click();
        Teclear({{d.TextoSigma1, "100"}, {d.TextoSigma3, "5"}});
        d.BotónAgregar->click();
        Clic(d.EsfuerzosPrincipalesLab, 2);
        EXPECT_EQ(d.TextoSigma1->text(), QStringLiteral(" 100"));
        d.TextoSigma1->setText(QStringLiteral("400"));
        d.BotónModificar->click();
        EXPECT_EQ(d.EsfuerzosPrincipalesLab->topLevelItem(0)->text(0), QStringLiteral("400.00"));
        EXPECT_EQ(d.EsfuerzosPrincipalesLab->topLevelItem(0)->text(1), QStringLiteral("5.00"));
        d.EsfuerzosPrincipalesLab->setCurrentItem(d.EsfuerzosPrincipalesLab->topLevelItem(1));
        d.BotónBorrar->click();
        EXPECT_EQ(d.EsfuerzosPrincipalesLab->topLevelItemCount(), 1);

        // Stratum 2 in front, with no pairs yet: Aceptar asks for stratum 1 first.
        d.ListaDeEstratos->setCurrentRow(1);
        EXPECT_EQ(d.ListaDeEstratos->currentRow(), 1);
        EXPECT_EQ(d.EsfuerzosPrincipalesLab->topLevelItemCount(), 0);
        ui.EsperarMensaje(msj::EstratoUnoAlFrente);
        d.BotónAceptar->click();
        EXPECT_TRUE(d.isVisible());
        ui.EsperarPregunta(msj::PreguntaArchivar, false);
        d.BotónCancelar->click();
    });
    EXPECT_FALSE(d.Mostrar(m));
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

namespace {

// A rock project of two strata characterised (mi = 10, GSI = 50, m = 1.677, s = 0.0039,
// σc = 100) with laboratory pairs stored: (300, 50), (100, 0) and (200, 50), (10, 0).
Module1 RocaConPares() {
    Module1 m = RocaCaracterizada(2);
    for (int k = 1; k <= 2; ++k) {
        m.Parámetro_m_intacto(k) = 10;
        m.Parámetro_GSI(k) = 50;
        m.Parámetro_m(k) = 1.677;
        m.Parámetro_s(k) = 0.0039;
        m.PesoUnitarioHúmedo(k) = 2.5;
        m.PesoUnitarioSaturado(k) = 2.6;
        m.CompresiónSimple(k) = 100;
    }
    m.DatosLaboratorioDados = Verdadero;
    m.NúmeroEnsayosEstrato.ReDim(2);
    m.Sigma1Laboratorio.ReDim(2, 2);
    m.Sigma3Laboratorio.ReDim(2, 2);
    const double pares[2][2][2] = {{{300, 50}, {100, 0}}, {{200, 50}, {10, 0}}};
    for (int k = 1; k <= 2; ++k) {
        m.NúmeroEnsayosEstrato(k) = 2;
        for (int j = 1; j <= 2; ++j) {
            m.Sigma1Laboratorio(k, j) = pares[k - 1][j - 1][0];
            m.Sigma3Laboratorio(k, j) = pares[k - 1][j - 1][1];
        }
    }
    return m;
}

enum class Salida { Cancelar, Escape, Cierre };
constexpr Salida Salidas[] = {Salida::Cancelar, Salida::Escape, Salida::Cierre};

const char* Nombre(Salida s) { return s == Salida::Cancelar ? "Cancelar" : s == Salida::Escape ? "Escape" : "cierre"; }

void Salir(QDialog& d, QPushButton* cancelar, Salida s) {
    if (s == Salida::Cancelar) {
        cancelar->click();
    } else if (s == Salida::Escape) {
        // Escape goes where the keyboard is, which leaves it to the window.
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d.focusWidget() != nullptr ? d.focusWidget() : &d, &pulsada);
    } else {
        d.close();
    }
}

QStringList Sigma1Mostrados(const Form16& d) {
    QStringList r;
    for (int j = 0; j < d.EsfuerzosPrincipalesLab->topLevelItemCount(); ++j)
        r << d.EsfuerzosPrincipalesLab->topLevelItem(j)->text(0);
    return r;
}

// The user adds (150, 20) to stratum 1, leaves it for stratum 2, removes its pair (10, 0) and
// comes back to stratum 1: both strata changed, stratum 2 already left.
void CambiarDosEstratos(Form16& d) {
    Teclear({{d.TextoSigma1, "150"}, {d.TextoSigma3, "20"}});
    d.TextoSigma1->setFocus();
    d.BotónAgregar->click();
    d.ListaDeEstratos->setCurrentRow(1);
    d.EsfuerzosPrincipalesLab->setCurrentItem(d.EsfuerzosPrincipalesLab->topLevelItem(1));
    d.BotónBorrar->click();
    d.ListaDeEstratos->setCurrentRow(0);
    EXPECT_EQ(Sigma1Mostrados(d), (QStringList{"300.00", "150.00", "100.00"}));
}

// Leaving with every change of the showing on screen: Yes keeps the dialog with them all, No
// closes it.
void SalirPreguntando(Form16& d, InteracciónGuionada& ui, Salida s) {
    ui.EsperarPregunta(msj::PreguntaArchivar, true);
    Salir(d, d.BotónCancelar, s);
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(Sigma1Mostrados(d), (QStringList{"300.00", "150.00", "100.00"}));
    d.ListaDeEstratos->setCurrentRow(1);
    EXPECT_EQ(Sigma1Mostrados(d), QStringList{"200.00"});
    d.ListaDeEstratos->setCurrentRow(0);
    ui.EsperarPregunta(msj::PreguntaArchivar, false);
    Salir(d, d.BotónCancelar, s);
    EXPECT_FALSE(d.isVisible());
}

}  // namespace

// Cancelar, Escape and the close box of the laboratory fit ask what the strata dialogs ask once
// pairs were changed in the showing, on any stratum; No leaves the project's pairs as they were
// on every stratum, those of a stratum already left included. Nothing changed: no question.
TEST(Form16, SalirConParesCambiadosPregunta) {
    for (const Salida s : Salidas) {
        SCOPED_TRACE(Nombre(s));
        Module1 m = RocaConPares();
        const Module1 antes = m;
        InteracciónGuionada ui;
        Form16 d(ui);

        // From the menu.
        ui.EsperarAjusteLaboratorio([&](const Module1& c) {
            prueba::CuandoEspere(d, [&] {
                CambiarDosEstratos(d);
                SalirPreguntando(d, ui, s);
            });
            return d.Mostrar(c);
        });
        AjustarConLaboratorio(m, ui);
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(m, antes);

        // The next showing has the pairs as they were; only looked at, it closes at once.
        prueba::CuandoEspere(d, [&] {
            EXPECT_EQ(Sigma1Mostrados(d), (QStringList{"300.00", "100.00"}));
            d.ListaDeEstratos->setCurrentRow(1);
            EXPECT_EQ(Sigma1Mostrados(d), (QStringList{"200.00", "10.00"}));
            Clic(d.EsfuerzosPrincipalesLab, 1);
            d.ListaDeEstratos->setCurrentRow(0);
            Salir(d, d.BotónCancelar, s);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_FALSE(d.Mostrar(m));
        EXPECT_EQ(ui.Pendientes(), 0u);
    }
}

// Shown from the rock strata dialog's laboratory offer, the fit asks the same; after No the
// rock dialog's rows and its OK keep the project's pairs, m and s.
TEST(Form16, DesdeLasRocasSalirPreguntaIgual) {
    for (const Salida s : Salidas) {
        SCOPED_TRACE(Nombre(s));
        Module1 m = RocaConPares();
        const Module1 antes = m;
        InteracciónGuionada ui;
        Form10 rocas(m, ui);
        ui.EsperarPregunta(msj::PreguntaLaboratorioOtraVez, true).EsperarAjusteLaboratorio([&](const Module1& c) {
            Form16 lab(ui, &rocas);
            prueba::CuandoEspere(lab, [&] {
                CambiarDosEstratos(lab);
                SalirPreguntando(lab, ui, s);
            });
            std::optional<Module1> ajustado = lab.Mostrar(c);
            ui.EsperarPregunta(msj::PreguntaRecalcularMS, false);
            return ajustado;
        });
        rocas.show();
        rocas.Form_Activate();
        EXPECT_EQ(rocas.CaracterísticasEstratosEnRoca->topLevelItem(1)->text(3), QStringLiteral("1.677"));
        rocas.BotónAceptar->click();
        ASSERT_EQ(rocas.result(), QDialog::Accepted);
        EXPECT_EQ(m.NúmeroEnsayosEstrato, antes.NúmeroEnsayosEstrato);
        EXPECT_EQ(m.Sigma1Laboratorio, antes.Sigma1Laboratorio);
        EXPECT_EQ(m.Sigma3Laboratorio, antes.Sigma3Laboratorio);
        EXPECT_EQ(m.Parámetro_m, antes.Parámetro_m);
        EXPECT_EQ(m.Parámetro_s, antes.Parámetro_s);
        EXPECT_EQ(ui.Pendientes(), 0u);
    }
}

TEST(Form1, LosMenúsDeLasCaracterísticasDeLosEstratos) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    EXPECT_TRUE(ventana.CaracterísticasGeomecánicasSuelos->isEnabled());
    EXPECT_TRUE(ventana.ParámetrosCaracterizaciónRocaSinLaboratorio->isEnabled());
    EXPECT_TRUE(ventana.ParámetrosDeCaracterizaciónRocaConLaboratorio->isEnabled());
}
