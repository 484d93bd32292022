/*
 * Runs the modal progress dialog shown after each iteration of the variational methods. The
 * constructor builds the title label and seven label pairs, caption and value. Mostrar fills the
 * values from the iteration summary and shows the dialog. It then processes pending events so the
 * values are painted before PreguntarResultadosIteraciones blocks on its questions through ui,
 * hides the dialog and returns the answer.
 */
#include "variational/Mensajes.h"
#include "variational/form9.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

#include "project/EnPantalla.h"
#include "variational/ResultadosIteraciones.h"

namespace pendix {

form9::form9(QWidget* padre) : QDialog(padre) {
    setWindowTitle(QString::fromUtf8(mensajes::variacional::TítuloResultadosIteraciones));
    setModal(true);
    PreguntasAlLado(*this);
    auto* rejilla = new QGridLayout(this);
    EtiquetaDeTexto = new QLabel(QStringLiteral("RESULTADOS DE LAS ITERACIONES:"), this);
    rejilla->addWidget(EtiquetaDeTexto, 0, 0, 1, 2);
    int fila = 1;
    // fila is captured by reference and advanced on every call, so the pairs fill rows 1 to 7 in
    // the order of the calls below.
    auto par = [&](const char* título) {
        rejilla->addWidget(new QLabel(QString::fromUtf8(título), this), fila, 0);
        auto* valor = new QLabel(this);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(140);
        rejilla->addWidget(valor, fila++, 1);
        return valor;
    };
    TextoDelNúmeroDeIteración = par("Número de la iteración:");
    TextoDelPrimerMultiplicadorDeLagrange = par("Primer multiplicador de Lagrange: ");
    TextoDelSegundoMultiplicadorDeLagrange = par("Segundo multiplicador de Lagrange: ");
    TextoDelFactorDeSeguridad = par("Factor de seguridad:");
    TextoDeLaSumaDeFuerzasHorizontales = par("Suma de fuerzas horizontales:");
    TextoDeLaSumaDeFuerzasVerticales = par("Suma de fuerzas verticales:");
    TextoDeLaSumaDeMomentos = par("Suma de momentos:");
}

void form9::Llenar(const ResumenIteración& r) {
    const TextosResultadosIteraciones t = LlenarResultadosIteraciones(r);
    TextoDelNúmeroDeIteración->setText(QString::fromStdString(t.NúmeroDeIteración));
    TextoDelPrimerMultiplicadorDeLagrange->setText(QString::fromStdString(t.PrimerMultiplicador));
    TextoDelSegundoMultiplicadorDeLagrange->setText(QString::fromStdString(t.SegundoMultiplicador));
    TextoDelFactorDeSeguridad->setText(QString::fromStdString(t.FactorDeSeguridad));
    TextoDeLaSumaDeFuerzasHorizontales->setText(QString::fromStdString(t.SumaFuerzasHorizontales));
    TextoDeLaSumaDeFuerzasVerticales->setText(QString::fromStdString(t.SumaFuerzasVerticales));
    TextoDeLaSumaDeMomentos->setText(QString::fromStdString(t.SumaMomentos));
}

RespuestaIteración form9::Mostrar(const ResumenIteración& r, Interacción& ui) {
    Llenar(r);
    show();
    raise();
    // Lets the newly shown labels paint before the question blocks the program.
    QApplication::processEvents();
    const RespuestaIteración respuesta = PreguntarResultadosIteraciones(ui);
    hide();
    return respuesta;
}

}  // namespace pendix
