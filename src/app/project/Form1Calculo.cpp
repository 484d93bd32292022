#include <QAction>

#include "commands/Comandos.h"
#include "project/Form1.h"

namespace pendix {

// Each menu item of a calculation runs its row of the command table. The commands ask and
// tell the user everything themselves; the window shows what they left.
void Form1::ConectarCálculo() {
    for (QAction* acción : {ProcesoIterativoEnSuelos, MétodoBishop, MétodoFellenius, MétodoJanbu, MétodoJanbuEnRocas,
                            ProcesoIterativoEnRocas}) {
        for (const ComandoCálculo& c : ComandosDeCálculo()) {
            if (acción->text() != QString::fromUtf8(c.menú)) continue;
            const auto ejecutar = c.ejecutar;
            connect(acción, &QAction::triggered, this, [this, ejecutar] {
                ejecutar(m_, f_, ui_);
                MostrarEstado();
            });
            acción->setEnabled(true);
        }
    }
}

}  // namespace pendix
