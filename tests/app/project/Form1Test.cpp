/*
 * Tests check the main window as built for a new project: its title, the exact text of every menu
 * and submenu including accelerator marks and separators, which coordinate list starts checked,
 * and that every leaf command is enabled. They also check the project-information dialog Form15
 * and the about box. Menus are read by walking their QAction lists. The Form15 dialog is answered
 * from a zero-delay timer, because the menu action blocks in the dialog's modal loop.
 */
#include "project/Form1.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <functional>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "project/Form15.h"
#include "project/frmAbout.h"

#include <QLabel>
#include <QLineEdit>

using namespace pendix;

namespace {

// Separators become "---", so a menu's layout compares as one list of strings.
QStringList Textos(const QList<QAction*>& acciones) {
    QStringList r;
    for (QAction* a : acciones) r << (a->isSeparator() ? QStringLiteral("---") : a->text());
    return r;
}

// Returns the submenu of the first action whose text matches exactly. It returns nullptr when no
// action matches, or when the matching action has no menu.
QMenu* Submenú(QMenu* menú, const QString& texto) {
    for (QAction* a : menú->actions())
        if (a->text() == texto) return a->menu();
    return nullptr;
}

}  // namespace

TEST(Form1, TítuloYMenúsDeUnProyectoNuevo) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    // A project that has no file yet shows the bracketed placeholder in place of a file name.
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("[Nuevo proyecto] - Pendix"));
    EXPECT_EQ(Textos(ventana.menuBar()->actions()),
              (QStringList{"&Archivo", "&Coordenadas", "&Cargas", "&Gráfico", "A&utor"}));

    QMenu* archivo = ventana.menuBar()->actions()[0]->menu();
    // The texts are compared byte for byte, including the trailing spaces, double spaces and dots.
    // Any change to a menu string has to be repeated here.
    EXPECT_EQ(Textos(archivo->actions()),
              (QStringList{"&Nuevo", "&Abrir", "&Guardar", "G&uardar como...", "---", "&Información del proyecto",
                           "Pará&metros de cálculo iniciales...", "Cambio de parámetros de &Resistencia.... ",
                           "&Presiones de poros controladas por el usuario", "&Calcular factor de seguridad", "---",
                           "&Presentación del cálculo de esfuerzos", "&Imprimir", "---", "&Salir"}));
    QMenu* calcular = Submenú(archivo, "&Calcular factor de seguridad");
    ASSERT_NE(calcular, nullptr);
    EXPECT_EQ(Textos(calcular->actions()),
              (QStringList{"&Suelos", "&Rocas", "&Suelos o Rocas  (parámetros instantáneos c,fi)"}));
    // Entry 0 of the calculate submenu is "&Suelos", and it has a submenu of its own. Entry 1 is
    // "&Rocas".
    EXPECT_EQ(Textos(calcular->actions()[0]->menu()->actions()),
              (QStringList{"&Dov Leshchinsky and Ching-Chuan Huang ", "&Bishop A. W.", "&Fellenius W.", "&Janbu"}));
    EXPECT_EQ(Textos(calcular->actions()[1]->menu()->actions()),
              (QStringList{"&Dov Leshchinsky - Ching and Hoek - Brow (m,s)", "&Método de Janbu aplicado a rocas"}));
    EXPECT_EQ(Textos(Submenú(archivo, "&Presentación del cálculo de esfuerzos")->actions()),
              (QStringList{"&Resultados cálculo  para rocas", "&Resultados cálculo para suelos"}));

    QMenu* coordenadas = ventana.menuBar()->actions()[1]->menu();
    EXPECT_EQ(Textos(coordenadas->actions()),
              (QStringList{"&Entre aquí  si existe coordenadas de talud, de estratos y nivel freático.", "&Talud",
                           "&Superficie potencial de falla", "&Geometría entre puntos de la superficie de falla",
                           "&Nivel freático", "&Estratos", "---", "Inser&tar estrato...",
                           "&Características de los estratos...", "---", "Elimina&r estrato",
                           "Eliminar &Nivel freático"}));
    QMenu* características = Submenú(coordenadas, "&Características de los estratos...");
    EXPECT_EQ(Textos(características->actions()), (QStringList{"&Suelos", "&Rocas"}));
    // Entry 1 of the characteristics submenu is "&Rocas", which has its own two choices.
    EXPECT_EQ(Textos(características->actions()[1]->menu()->actions()),
              (QStringList{"&Sin datos de pruebas de laboratorio", "&Con datos de pruebas de laboratorio"}));

    EXPECT_EQ(Textos(ventana.menuBar()->actions()[2]->menu()->actions()),
              (QStringList{"&Uniformemente distribuidas", "&Puntuales"}));
    EXPECT_EQ(Textos(ventana.menuBar()->actions()[3]->menu()->actions()),
              (QStringList{"EsfuerzoPrincipal&Menor", "EsfuerzoPrincipal&Mayor ", "EsfuerzoNormales&Totales",
                           "EsfuerzoNormales&Efectivos", "EsfuerzosTangenciales&Movilizados",
                           "ResistenciaAlCorte&VsEsfuerzosNormalesEfectivos",
                           "&EsfuerzosNormalesTotalesEfectivosTangenciales", "&EsfuerzosPrincipalesVsAbscisas",
                           "GeometríaDel&TaludAdaptadaEsfuerzos", "GeometríaDel&Talud"}));
    EXPECT_EQ(Textos(ventana.menuBar()->actions()[4]->menu()->actions()), (QStringList{"&Contenido", "&Acerca de..."}));

    // The slope is the list shown in a new project.
    EXPECT_TRUE(ventana.MenúCoordenadasTalud->isChecked());
    EXPECT_FALSE(ventana.MenúCoordenadasFalla->isChecked());
    EXPECT_FALSE(ventana.MenúCoordenadasFreático->isChecked());
    EXPECT_FALSE(ventana.MenúCoordenadasEstratos->isChecked());
    // A new project starts as saved, so there is nothing to ask about when it closes.
    EXPECT_EQ(m.DatosGuardados, Verdadero);
}

TEST(Form15, MuestraLasProgresivasEnMayúsculasYGuardaAlAceptar) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    // A lower-case value is set before the dialog opens. It must be shown in upper case, and after
    // acceptance it must be stored in upper case.
    m.ProgresivaInicial = "km 0 + 000";
    bool visto = false;
    QTimer::singleShot(0, &ventana, [&] {
        auto* diálogo = qobject_cast<Form15*>(QApplication::activeModalWidget());
        // If no Form15 is modal, the lambda returns, visto stays false, and the ASSERT_TRUE below
        // reports it.
        if (diálogo == nullptr) return;
        visto = true;
        EXPECT_EQ(diálogo->TextoProgresivaInicial->text(), QStringLiteral("KM 0 + 000"));
        EXPECT_EQ(diálogo->TextoEmpresa->text(), QStringLiteral("Zeduzirodidudodu"));
        diálogo->TextoEmpresa->setText(QStringLiteral("Geotecnia"));
        diálogo->Aceptar_Click();
        if (diálogo->isVisible()) diálogo->done(QDialog::Rejected);  // refused: fails below, without waiting
    });
    ventana.MenúInformaciónProyecto->trigger();
    ASSERT_TRUE(visto);
    EXPECT_EQ(m.Empresa, "Geotecnia");
    // Accepting writes the upper-case form back into the module, not the lower-case one it was
    // given.
    EXPECT_EQ(m.ProgresivaInicial, "KM 0 + 000");
    EXPECT_EQ(m.InformaciónProyectoDada, Verdadero);
    // Accepting the dialog marks the project as not saved.
    EXPECT_EQ(m.DatosGuardados, Falso);
}

TEST(frmAbout, VersiónDelProyecto) {
    frmAbout acerca;
    EXPECT_EQ(acerca.windowTitle(), QStringLiteral("Acerca de Pendix"));
    EXPECT_EQ(acerca.lblVersion->text(), QStringLiteral("Versión 1.0.0"));
}

// Every command of the menus is built: none is left shown but disabled.
TEST(Form1, TodosLosComandosDeLosMenúsEstánHabilitados) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    // The lambda is held in a std::function so that it can call itself for nested submenus.
    // Actions that open a submenu are not checked themselves; only the leaves are.
    std::function<void(QMenu*)> recorrer = [&](QMenu* menú) {
        for (QAction* a : menú->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu() != nullptr) {
                recorrer(a->menu());
                continue;
            }
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        }
    };
    // Each top-level entry of the menu bar has its menu walked.
    for (QAction* a : ventana.menuBar()->actions()) recorrer(a->menu());
}
