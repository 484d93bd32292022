/*
 * Tests that a Transacción over a Module1 and an EstadoForm1 puts both back when its scope ends
 * without Confirmar, whether the scope is left normally or by an exception, and keeps the changes
 * once Confirmar is called.
 */
#include "commands/Transaccion.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "commands/EstadoForm1.h"
#include "commands/NuevoProyecto.h"

namespace pendix {
namespace {

struct TransacciónTest : ::testing::Test {
    Module1 m;
    EstadoForm1 f;
    // Gives FSInicial and FactorSeguridadActual values that differ from Cambiar's, so a restore is
    // observable.
    void SetUp() override {
        NuevoProyecto(m, f);
        m.FSInicial = 1.5;
        f.FactorSeguridadActual = 2.0;
    }
    void Cambiar() {
        m.FSInicial = 9;
        m.NúmeroDovelas = 77;
        f.FactorSeguridadActual = 9;
        // Resizing the array lets the tests check that undimensioned arrays come back
        // undimensioned too.
        f.XBordeDovela.ReDim(3);
    }
};

TEST_F(TransacciónTest, SinConfirmarRestauraProyectoYDovelas) {
    const Module1 antes = m;
    {
        Transacción t(m, f);
        Cambiar();
    }
    EXPECT_TRUE(m == antes);
    EXPECT_EQ(f.FactorSeguridadActual, 2.0);
    EXPECT_FALSE(f.XBordeDovela.Dimensionado());
}

TEST_F(TransacciónTest, UnaExcepciónRestauraComoUnRetorno) {
    const Module1 antes = m;
    // The exception leaves the block through t's destructor, so the restore happens during
    // unwinding.
    EXPECT_THROW(
        {
            Transacción t(m, f);
            Cambiar();
            throw std::logic_error("fallo interno");
        },
        std::logic_error);
    EXPECT_TRUE(m == antes);
    EXPECT_EQ(f.FactorSeguridadActual, 2.0);
}

TEST_F(TransacciónTest, ConfirmadaConservaElTrabajo) {
    {
        Transacción t(m, f);
        Cambiar();
        t.Confirmar();
    }
    EXPECT_EQ(m.FSInicial, 9);
    EXPECT_EQ(f.FactorSeguridadActual, 9);
}

}  // namespace
}  // namespace pendix
