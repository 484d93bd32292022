#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "commands/EstadoForm1.h"
#include "project/EnPantalla.h"
#include "project/Form1.h"
#include "project/Module1.h"
#include "project/Traducciones.h"

namespace {

// A fault of the program must not take the user's work with it silently: say what happened.
class Aplicación : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receptor, QEvent* evento) override {
        try {
            return QApplication::notify(receptor, evento);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, QStringLiteral("Pendix"),
                                  QStringLiteral("Error interno del programa: %1").arg(QString::fromUtf8(e.what())));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    Aplicación aplicación(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pendix"));
    pendix::CargarTraduccionesQt(aplicación);
    pendix::GuardiánDePantalla guardián(aplicación);
    pendix::Module1 datos;
    pendix::EstadoForm1 estado;
    pendix::Form1 ventana(datos, estado);
    ventana.show();
    return aplicación.exec();
}
