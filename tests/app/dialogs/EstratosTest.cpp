#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

#include "InteraccionGuionada.h"
#include "UsuarioEnVentanas.h"
#include "dialogs/Form10.h"
#include "dialogs/Form16.h"
#include "dialogs/Form5.h"
#include "dialogs/Mensajes.h"
#include "project/Form1.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;
namespace texto = pendix::mensajes::diálogos;

namespace {

Module1 Proyecto(const char* material, int n) {
    Module1 m;
    m.SueloRoca = material;
    m.ParámetrosInicialesDados = Verdadero;
    m.NúmeroEstratos = static_cast<Entero>(n);
    m.DatosGuardados = Verdadero;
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
        ui.EsperarPregunta(texto::PreguntaSaturadoIgual, true);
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
    ui.EsperarPregunta(texto::PreguntaCalcularMS, true);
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
    ui.EsperarPregunta(texto::PreguntaLaboratorioDeNuevo, true).EsperarAjusteLaboratorio([&](const Module1& c) {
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
            ui.EsperarPregunta(texto::PreguntaRocaIntacta(1), false);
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
    ui.EsperarPregunta(texto::PreguntaCalcularMS, false);
    d.Mostrar();
    EXPECT_TRUE(visible);
    EXPECT_EQ(filas, 1);
    EXPECT_FALSE(d.isVisible());
}

// A value longer than its box shows its leading digits, not its tail.
TEST(Form10, LasCajasMuestranElComienzoDelValor) {
    Module1 m = Proyecto("R", 1);
    m.CaracterísticasEstratosDadas = Verdadero;
    m.NúmeroEstratosCaracterizados = 1;
    for (Arreglo<double>* a : {&m.Parámetro_m_intacto, &m.Parámetro_GSI, &m.Parámetro_m, &m.Parámetro_s,
                               &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.CompresiónSimple})
        a->ReDim(1);
    m.Parámetro_m(1) = 1.6769968647975;
    m.Parámetro_s(1) = 0.0038659201394728;
    InteracciónGuionada ui;
    ui.EsperarPregunta(texto::PreguntaLaboratorioDeNuevo, false).EsperarPregunta(texto::PreguntaRecalcularMS, false);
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
        ui.EsperarMensaje(texto::EstratoUnoAlFrente);
        d.BotónAceptar->click();
        EXPECT_TRUE(d.isVisible());
        d.BotónCancelar->click();
    });
    EXPECT_FALSE(d.Mostrar(m));
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST(Form1, LosMenúsDeLasCaracterísticasDeLosEstratos) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    EXPECT_TRUE(ventana.CaracterísticasGeomecánicasSuelos->isEnabled());
    EXPECT_TRUE(ventana.ParámetrosCaracterizaciónRocaSinLaboratorio->isEnabled());
    EXPECT_TRUE(ventana.ParámetrosDeCaracterizaciónRocaConLaboratorio->isEnabled());
}
