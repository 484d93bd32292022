#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "project/EnPantalla.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Widget tests never need a screen; test discovery runs this program too. The screen they
    // get is the smallest the program is made for, 1366 × 768, and its windows have frames.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile pantalla;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && pantalla.open()) {
        pantalla.write(R"({"windowFrameMargins": true, "screens": [{"name": "Pantalla", "x": 0, "y": 0,
                           "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        pantalla.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(pantalla.fileName()));
    }
    QApplication aplicación(argc, argv);
    // Every window is placed as in the program.
    pendix::GuardiánDePantalla guardián(aplicación);
    return RUN_ALL_TESTS();
}
