#include <QAction>
#include <QMenu>
#include <map>
#include <string>

#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "project/Form1.h"

namespace pendix {

// Each row of the command table is a menu item that runs it. The commands ask and tell the
// user everything themselves; the window shows what they left.
void Form1::CrearMenúCálculo(QMenu* calcular) {
    const std::map<std::string, QAction* Form1::*> controles{
        {"ProcesoIterativoEnSuelos", &Form1::ProcesoIterativoEnSuelos},
        {"MétodoBishop", &Form1::MétodoBishop},
        {"MétodoFellenius", &Form1::MétodoFellenius},
        {"MétodoJanbu", &Form1::MétodoJanbu},
        {"ProcesoIterativoEnRocas", &Form1::ProcesoIterativoEnRocas},
        {"MétodoJanbuEnRocas", &Form1::MétodoJanbuEnRocas},
        {"CálculoParámetrosInstantáneos", &Form1::CálculoParámetrosInstantáneos},
    };
    std::map<std::string, QMenu*> submenús;
    for (const ComandoCálculo& c : ComandosDeCálculo()) {
        QMenu* menú = calcular;
        if (c.submenú != nullptr) {
            QMenu*& s = submenús[c.submenú];
            if (s == nullptr) s = calcular->addMenu(QString::fromUtf8(c.submenú));
            menú = s;
        }
        QAction* acción = menú->addAction(QString::fromUtf8(c.menú));
        acción->setObjectName(QString::fromUtf8(c.control));
        if (const auto control = controles.find(c.control); control != controles.end()) this->*(control->second) = acción;
        connect(acción, &QAction::triggered, this, [this, &c] {
            EjecutarComando(c, m_, f_, ui_);
            MostrarEstado();
        });
    }
}

}  // namespace pendix
