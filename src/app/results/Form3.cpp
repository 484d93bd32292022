/*
 * Sets up the geometry plot window, with both buttons side by side at its top-left, and draws the
 * scene EscenaGeometría makes from the project data.
 */
#include "results/Form3.h"

#include <QPushButton>

#include "results/Graficos.h"
#include "results/Mensajes.h"

namespace pendix {

Form3::Form3(Module1& m, Interacción* ui, QWidget* padre)
    : VentanaDibujo(m, ui, padre, mensajes::resultados::ErrorImpresiónGeometría) {
    setWindowTitle(QString::fromUtf8(mensajes::resultados::TítuloVentanaGeometría));
    resize(659, 573);
    Imprimir->setGeometry(24, 0, 65, 33);
    BotónCerrar->setGeometry(96, 0, 65, 33);
    // Tab goes from Cerrar to Imprimir.
    setTabOrder(BotónCerrar, Imprimir);
}

std::optional<Escena> Form3::Construir() { return EscenaGeometría(m_, ui_); }

}  // namespace pendix
