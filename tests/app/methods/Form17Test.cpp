// The thrust-height dialog copies the core's texts to its widgets and hands the edited heights
// back.
#include "methods/Form17.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ComandosPorNombre.h"
#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "UsuarioEnVentanas.h"
#include "commands/AbrirGuardar.h"
#include "commands/NuevoProyecto.h"
#include "methods/Mensajes.h"
#include "variational/Form13.h"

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

namespace {

namespace msj = mensajes::métodos;

enum class Salida { Escape, Cierre, BotónSalir };

// A key as the user presses it in the box being typed in, which leaves to its window what it
// does not take itself.
void Pulsar(QLineEdit* caja, Qt::Key tecla) {
    caja->setFocus();
    QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(caja, &pulsada);
}

void ClicEnFila(QTreeWidget* lista, int fila) {
    lista->setCurrentItem(lista->topLevelItem(fila - 1));
    emit lista->itemClicked(lista->topLevelItem(fila - 1), 0);
}

// The user of the stratified example on the program's windows of the stress check and the thrust
// heights: No to the rapid drawdown and to the thrust heights' two questions, `usarNuevas` to
// "use the new heights", Yes to every other question. In the stress check slice 1 is set to 5;
// on the first thrust heights, slice 3 to 1.7, and the window is left by `salida`; on the next
// ones the user leaves the calculation.
struct UsuarioDelEjemplo : prueba::InteracciónFija {
    Salida salida = Salida::Escape;
    bool usarNuevas = false;
    std::vector<std::string> vistas;  // every message and question
    std::vector<ResumenAlturasEmpuje> alturasVistas;

    UsuarioDelEjemplo() {
        responder = [this](const std::string& texto, const std::string&) {
            if (texto == msj::PreguntaUsarNuevasAlturas) return usarNuevas;
            return texto != msj::PreguntaDesembalseRápido && texto != msj::PreguntaEsLaSolución &&
                   texto != msj::PreguntaSalirDelCálculo;
        };
        anotar = [this](const std::string& texto, const std::string&) { vistas.push_back(texto); };
    }
    long Veces(const std::string& texto) const { return std::count(vistas.begin(), vistas.end(), texto); }

    std::optional<std::vector<double>> MostrarChequeoEsfuerzos(const ResumenChequeo& r) override {
        Form13 d(r, *this);
        prueba::CuandoEspere(d, [&d] {
            ClicEnFila(d.ListaValoresDeSigma3, 1);
            d.TextoSigma3Actual->setText(QStringLiteral("5"));
            Pulsar(d.TextoSigma3Actual, Qt::Key_Return);
            d.BotónAceptar->click();
        });
        return d.Mostrar();
    }

    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
        alturasVistas.push_back(r);
        if (alturasVistas.size() > 1) return {RespuestaIteración::Salir, r.alturas};
        Form17 d(r, *this);
        prueba::CuandoEspere(d, [this, &d] {
            QTreeWidgetItem* fila3 = d.ListaValoresDEht->topLevelItem(2);
            EXPECT_EQ(fila3->text(2), QStringLiteral("0.98"));
            ClicEnFila(d.ListaValoresDEht, 3);
            d.TextoNuevoValorDeht->setText(QStringLiteral("1.7"));
            Pulsar(d.TextoNuevoValorDeht, Qt::Key_Return);
            EXPECT_EQ(fila3->text(3), QStringLiteral("1.70"));
            EXPECT_TRUE(d.isVisible());

            switch (salida) {
                case Salida::Escape: Pulsar(d.TextoNuevoValorDeht, Qt::Key_Escape); break;
                case Salida::Cierre: d.close(); break;
                case Salida::BotónSalir: d.BotónSalir->click(); break;
            }
            EXPECT_EQ(Veces(msj::PreguntaUsarNuevasAlturas), 1);
            EXPECT_EQ(d.isVisible(), usarNuevas);
            if (usarNuevas) {
                EXPECT_EQ(fila3->text(3), QStringLiteral("1.70"));
                d.BotónAceptar->click();
            }
        });
        return d.Mostrar();
    }
};

}  // namespace

// After a variational stress check accepted stresses for the next run, a height typed in the
// thrust-height window is still dropped only by an answer: Escape, the close box and Salir ask,
// Yes keeps the window for Aceptar and the next pass takes the height, No closes it and the
// next pass shows the heights as they were.
TEST(Form17, TrasUnChequeoDeEsfuerzosCadaSalidaPreguntaPorLasAlturasTecleadas) {
    const std::pair<Salida, const char*> salidas[] = {
        {Salida::Escape, "Escape"}, {Salida::Cierre, "cierre"}, {Salida::BotónSalir, "Salir"}};
    for (const auto& [salida, nombre] : salidas) {
        for (bool usarNuevas : {false, true}) {
            SCOPED_TRACE(std::string(nombre) + (usarNuevas ? ", Sí" : ", No"));
            Module1 m;
            EstadoForm1 f;
            NuevoProyecto(m, f);
            UsuarioDelEjemplo ui;
            ui.salida = salida;
            ui.usarNuevas = usarNuevas;
            ASSERT_TRUE(LeerArchivoProyecto(m, f, PENDIX_EXAMPLES "/talud_estratificado_freatico.cod", ui));

            m.FSInicial = 0.5;
            ASSERT_EQ(prueba::ProcesoIterativoEnSuelos(m, f, ui), Desenlace::Fallido);
            ASSERT_TRUE(f.EsfuerzosUsuario.has_value());

            m.MétodoDeCálculo = 4;
            m.FSInicial = 1.5;
            EXPECT_EQ(prueba::MétodoJanbu(m, f, ui), Desenlace::Abandonado);
            ASSERT_EQ(ui.alturasVistas.size(), 2u);
            EXPECT_EQ(ui.alturasVistas[1].alturas[2], usarNuevas ? 1.7 : ui.alturasVistas[0].alturas[2]);
        }
    }
}
