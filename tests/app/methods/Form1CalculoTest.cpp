/*
 * Checks that the main window, built on a new empty project, enables the Bishop and Fellenius
 * method actions.
 */
#include <QAction>
#include <gtest/gtest.h>

#include "project/Form1.h"

using namespace pendix;

TEST(Form1Calculo, BishopYFelleniusHabilitados) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    EXPECT_TRUE(ventana.MétodoBishop->isEnabled());
    EXPECT_TRUE(ventana.MétodoFellenius->isEnabled());
    // The ampersand marks each menu's shortcut letter.
    EXPECT_EQ(ventana.MétodoBishop->text(), QStringLiteral("&Bishop A. W."));
    EXPECT_EQ(ventana.MétodoFellenius->text(), QStringLiteral("&Fellenius W."));
}
