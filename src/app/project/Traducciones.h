#pragma once
// Qt's own windows (the file dialogs, the standard buttons) speak the program's language.

class QCoreApplication;

namespace pendix {

// Loads Qt's Spanish translations into the application; returns whether they were found.
bool CargarTraduccionesQt(QCoreApplication& aplicación);

}  // namespace pendix
