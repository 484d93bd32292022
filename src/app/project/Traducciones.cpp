#include "project/Traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pendix {

bool CargarTraduccionesQt(QCoreApplication& aplicación) {
    // One translator for the life of the application, loaded once however often this is called.
    static QTranslator* traductor = nullptr;
    if (traductor != nullptr) return true;
    auto* nuevo = new QTranslator(&aplicación);
    if (!nuevo->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete nuevo;
        return false;
    }
    QCoreApplication::installTranslator(nuevo);
    traductor = nuevo;
    return true;
}

}  // namespace pendix
