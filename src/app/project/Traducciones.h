#pragma once
// Qt's own windows (the file dialogs, the standard buttons) speak the program's language.

#include <QString>

class QCoreApplication;

namespace pendix {

// Loads Qt's Spanish translations into the application; returns whether they were found.
bool CargarTraduccionesQt(QCoreApplication& aplicación);

// What those translations make of one of Qt's texts; empty when they leave it in English.
QString TextoQtEnEspañol(const char* contexto, const char* texto, const char* desambiguación = nullptr);

}  // namespace pendix
