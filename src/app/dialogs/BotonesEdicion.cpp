/*
 * Creates the three edit buttons as children of `padre`, hands them back through the reference
 * parameters, and returns a row layout that the caller must add. The layout puts a stretch between
 * the modify button and the other two, and makes "Aceptar" the Enter button on each showing.
 */
#include "dialogs/BotonesEdicion.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "dialogs/BotonAceptar.h"

namespace pendix {

QHBoxLayout* BotonesEdición(QDialog* padre, QPushButton*& modificar, QPushButton*& aceptar, QPushButton*& salida,
                            const char* textoSalida) {
    modificar = new QPushButton(QStringLiteral("Modificar  Agregar"), padre);
    aceptar = new QPushButton(QStringLiteral("Aceptar"), padre);
    salida = new QPushButton(QString::fromUtf8(textoSalida), padre);
    // `padre` is dereferenced here, so it must not be null.
    AceptarConIntro(*padre, *aceptar);
    auto* botones = new QHBoxLayout;
    botones->addWidget(modificar);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(salida);
    return botones;
}

}  // namespace pendix
