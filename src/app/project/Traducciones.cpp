#include "project/Traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace pendix {

namespace {

// Texts of Qt's own dialogs that its Spanish catalogue does not translate (the print dialog's
// page ranges and two-sided printing came after the catalogue was made). Asked only when the
// catalogue has no translation of its own.
class TraducciónComplementaria : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* texto, const char* desambiguación, int) const override {
        for (const Entrada& e : Entradas)
            if (Igual(contexto, e.contexto) && Igual(texto, e.texto) &&
                (e.desambiguación == nullptr || Igual(desambiguación, e.desambiguación)))
                return QString::fromUtf8(e.traducción);
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    struct Entrada {
        const char* contexto;
        const char* texto;
        const char* desambiguación;  // nullptr: any
        const char* traducción;
    };
    static constexpr Entrada Entradas[] = {
        {"QPrintSettingsOutput", "Pages", nullptr, "Páginas"},
        {"QPrintSettingsOutput",
         "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
         "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
         nullptr,
         "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados por un guion. "
         "Por ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
        {"QPrintSettingsOutput", "Double Sided Printing", nullptr, "Impresión a doble cara"},
        {"QPrintSettingsOutput", "Off", nullptr, "Desactivada"},
        {"QPrintSettingsOutput", "Long side binding", nullptr, "Encuadernación por el lado largo"},
        {"QPrintSettingsOutput", "Short side binding", nullptr, "Encuadernación por el lado corto"},
        {"QPrintPropertiesWidget", "Advanced", nullptr, "Avanzado"},
        {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", nullptr,
         "Algunas opciones están en conflicto. Corríjalas, por favor."},
        {"QAbstractFileIconProvider", "Drive", nullptr, "Unidad"},
        {"QAbstractFileIconProvider", "Folder", nullptr, "Carpeta"},
    };

    static bool Igual(const char* a, const char* b) { return a != nullptr && std::strcmp(a, b) == 0; }
};

// Qt's catalogue, loaded once for the life of the application.
QTranslator* catálogo = nullptr;

}  // namespace

bool CargarTraduccionesQt(QCoreApplication& aplicación) {
    // Loaded once however often this is called. The catalogue goes in last, so that it is
    // asked first.
    if (catálogo != nullptr) return true;
    auto* nuevo = new QTranslator(&aplicación);
    if (!nuevo->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete nuevo;
        return false;
    }
    QCoreApplication::installTranslator(new TraducciónComplementaria(&aplicación));
    QCoreApplication::installTranslator(nuevo);
    catálogo = nuevo;
    return true;
}

}  // namespace pendix
