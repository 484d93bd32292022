/*
 * Wraps a notes widget in a frameless scroll area with no horizontal bar, which fits the notes to
 * its width.
 */
#include "dialogs/NotasDesplazables.h"

#include <QScrollArea>

namespace pendix {

QWidget* NotasDesplazables(QWidget* notas, QWidget* padre) {
    auto* desplazable = new QScrollArea(padre);
    desplazable->setWidget(notas);
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return desplazable;
}

}  // namespace pendix
