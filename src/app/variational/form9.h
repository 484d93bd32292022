#pragma once
// The progress window of the variational methods: the state after an iteration and the two
// questions that decide how the calculation goes on. It has no buttons: it fills its labels,
// asks, and hides.

#include <QDialog>

// moc cannot read the core's accented enumerators; it needs nothing from these headers.
#ifndef Q_MOC_RUN
#include "project/Interaccion.h"
#endif

class QLabel;

namespace pendix {

class form9 : public QDialog {
    Q_OBJECT
public:
    explicit form9(QWidget* padre = nullptr);

    // Form_Activate: shows the window with the iteration's summary, asks through ui and
    // hides again.
    RespuestaIteración Mostrar(const ResumenIteración& r, Interacción& ui);
    void Llenar(const ResumenIteración& r);

    QLabel* EtiquetaDeTexto = nullptr;
    QLabel* TextoDelNúmeroDeIteración = nullptr;
    QLabel* TextoDelPrimerMultiplicadorDeLagrange = nullptr;
    QLabel* TextoDelSegundoMultiplicadorDeLagrange = nullptr;
    QLabel* TextoDelFactorDeSeguridad = nullptr;
    QLabel* TextoDeLaSumaDeFuerzasHorizontales = nullptr;
    QLabel* TextoDeLaSumaDeFuerzasVerticales = nullptr;
    QLabel* TextoDeLaSumaDeMomentos = nullptr;
};

}  // namespace pendix
