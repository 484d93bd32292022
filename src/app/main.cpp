/*
 * Starts the program. It sets up an application that reports exceptions escaping event handling,
 * loads the Qt translations, installs the screen guard that keeps windows on the screen, and then
 * creates the project data and the main window and runs the event loop.
 */
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "commands/EstadoForm1.h"
#include "project/EnPantalla.h"
#include "project/Form1.h"
#include "project/Mensajes.h"
#include "project/Module1.h"
#include "project/Traducciones.h"

namespace {

// A fault of the program must not take the user's work with it silently: say what happened.
class Aplicación : public QApplication {
public:
    using QApplication::QApplication;
    // An std::exception escaping a handler is shown in a message box and the event counts as not
    // handled; exceptions of other types are not caught here.
    bool notify(QObject* receptor, QEvent* evento) override {
        try {
            return QApplication::notify(receptor, evento);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, QString::fromUtf8(pendix::mensajes::proyecto::TítuloAplicación),
                                  QStringLiteral("Error interno del programa: %1").arg(QString::fromUtf8(e.what())));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    Aplicación aplicación(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(pendix::mensajes::proyecto::TítuloAplicación));
    pendix::CargarTraduccionesQt(aplicación);
    pendix::GuardiánDePantalla guardián(aplicación);
    pendix::Module1 datos;
    pendix::EstadoForm1 estado;
    pendix::Form1 ventana(datos, estado);
    ventana.show();
    return aplicación.exec();
}
