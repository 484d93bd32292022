// What every window of the program shares: nothing typed is dropped without the window's own
// question.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "InteraccionGuionada.h"
#include "dialogs/Form18.h"
#include "dialogs/Form19.h"
#include "dialogs/Mensajes.h"
#include "methods/Form17.h"
#include "methods/Mensajes.h"
#include "variational/Form13.h"
#include "variational/Mensajes.h"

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

// One dialog with a row edited but not accepted, and what shows that the edit is still there or
// was dropped.
struct DiálogoEditado {
    QDialog* diálogo;
    std::function<QString()> celdaEditada;
    std::function<bool()> nadaDevuelto;
};

struct CasoCierre {
    const char* nombre;
    std::string pregunta;  // its own leaving button's question; Yes keeps the dialog open
    std::function<DiálogoEditado(InteracciónGuionada&, Module1&)> abrir;
};

// Four slices of soil, every stress above its limit: the check shows no message.
ResumenChequeo ChequeoSinFallos() {
    ResumenChequeo r;
    r.modo = ModoChequeo::Suelo;
    r.DovelaQueNoChequea = 1;
    for (int i = 1; i <= 4; ++i) {
        FilaChequeo f;
        f.c = 1;
        f.tanφ = 0.5;
        f.mínimo = -2;
        f.anterior = i;
        f.actual = 2 * i;
        r.filas.push_back(f);
    }
    return r;
}

void EditarFila(QTreeWidget* lista, int fila, const std::function<void(QTreeWidgetItem*)>& clic, QLineEdit* caja,
                const char* texto, const std::function<void()>& modificar) {
    clic(lista->topLevelItem(fila));
    caja->setFocus();
    caja->setText(QString::fromUtf8(texto));
    modificar();
}

const CasoCierre CasosCierre[] = {
    {"Form13", mensajes::variacional::PreguntaUsarSigmaActuales,
     [](InteracciónGuionada& ui, Module1&) {
         auto* d = new Form13(ChequeoSinFallos(), ui);
         d->show();
         d->Form_Activate();
         EditarFila(d->ListaValoresDeSigma3, 2, [d](QTreeWidgetItem* f) { d->ListaValoresDeSigma3_ItemClick(f); },
                    d->TextoSigma3Actual, "-1.5", [d] { d->Modificar_Click(); });
         return DiálogoEditado{d, [d] { return d->ListaValoresDeSigma3->topLevelItem(2)->text(2); },
                               [d] { return !d->Núcleo().Respuesta().has_value(); }};
     }},
    {"Form17", mensajes::métodos::PreguntaUsarNuevasAlturas,
     [](InteracciónGuionada& ui, Module1&) {
         ResumenAlturasEmpuje r;
         r.SueloRoca = "S";
         r.NúmeroDeIteración = 3;
         r.inclinación = {0.25, -0.125, 0};
         r.alturas = {1.5, 0.75, 0};
         ui.EsperarPregunta(mensajes::métodos::PreguntaEsLaSolución, false)
             .EsperarPregunta(mensajes::métodos::PreguntaSalirDelCálculo, false);
         auto* d = new Form17(r, ui);
         d->show();
         EXPECT_TRUE(d->Form_Activate());
         EditarFila(d->ListaValoresDEht, 2, [d](QTreeWidgetItem* f) { d->ListaValoresDEht_ItemClick(f); },
                    d->TextoNuevoValorDeht, "-1.5", [d] { d->Modificar_Click(); });
         return DiálogoEditado{d, [d] { return d->ListaValoresDEht->topLevelItem(2)->text(3); },
                               [d] { return d->Núcleo().Respuesta().alturas == std::vector<double>{1.5, 0.75, 0}; }};
     }},
    {"Form18", mensajes::diálogos::PreguntaCancelarCambios,
     [](InteracciónGuionada& ui, Module1&) {
         ResumenParámetrosDovelas r;
         r.opción = 3;
         r.filas = {{1.0, 30.0, 0.0}, {2.0, 31.0, 0.5}, {3.0, 32.0, 1.0}};
         auto* d = new Form18(ui);
         d->Cargar(r);
         d->show();
         d->Form_Activate();
         d->CambioPresiónPorosParámetrosResistencia_ItemClick(d->CambioPresiónPorosParámetrosResistencia->topLevelItem(2));
         d->TextoCambioPresiónPoros->setFocus();
         d->TextoCambioPresiónPoros->setText(QStringLiteral("-1.5"));
         d->Modificar_Click();
         return DiálogoEditado{d, [d] { return d->CambioPresiónPorosParámetrosResistencia->topLevelItem(2)->text(3); },
                               [d] { return !d->Núcleo()->Respuesta().has_value(); }};
     }},
    {"Form19", mensajes::diálogos::PreguntaDescartarPresiones,
     [](InteracciónGuionada& ui, Module1& m) {
         m.NúmeroLíneasDovelas = 4;
         m.PresiónPorosDovela.ReDim(3);
         m.DatosGuardados = Verdadero;
         auto* d = new Form19(m, ui);
         d->show();
         d->Form_Activate();
         EditarFila(d->ListaDePresiónDePoros, 2, [d](QTreeWidgetItem* f) { d->ListaDePresiónDePoros_ItemClick(f); },
                    d->TextoPresiónDePoros, "-1.5", [d] { d->Modificar_Click(); });
         return DiálogoEditado{d, [d] { return d->ListaDePresiónDePoros->topLevelItem(2)->text(1); },
                               [&m] { return m.PresiónPorosDovela(3) == 0 && m.DatosGuardados == Verdadero; }};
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
            const DiálogoEditado e = caso.abrir(ui, m);
            std::unique_ptr<QDialog> dueño(e.diálogo);
            ASSERT_EQ(e.celdaEditada(), QStringLiteral("-1.50"));

            ui.EsperarPregunta(caso.pregunta, true);
            Salir(*e.diálogo, salida);
            EXPECT_TRUE(e.diálogo->isVisible());
            EXPECT_EQ(e.celdaEditada(), QStringLiteral("-1.50"));
            EXPECT_EQ(ui.Pendientes(), 0u);

            ui.EsperarPregunta(caso.pregunta, false);
            Salir(*e.diálogo, salida);
            EXPECT_FALSE(e.diálogo->isVisible());
            EXPECT_TRUE(e.nadaDevuelto());
        }
    }
}
