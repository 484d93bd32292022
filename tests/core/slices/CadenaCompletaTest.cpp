// The whole preparation chain on the example projects a new user opens.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "InteraccionGuionada.h"
#include "commands/AbrirGuardar.h"
#include "slices/Preparacion.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

void TodosFinitos(const Arreglo<double>& a, int hasta) {
    ASSERT_TRUE(a.Dimensionado()) << a.Nombre();
    for (int i = 1; i <= hasta; ++i) EXPECT_TRUE(std::isfinite(a(i))) << a.Nombre() << "(" << i << ")";
}

}  // namespace

TEST(CadenaCompleta, LosEjemplosSePreparanSinMensajesYConValoresFinitos) {
    for (const char* nombre : {"talud_homogeneo_circulo.cod", "talud_estratificado_freatico.cod", "talud_roca.cod"}) {
        SCOPED_TRACE(nombre);
        Module1 m;
        EstadoForm1 f;
        InteracciónGuionada ui;
        ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_EXAMPLES) + "/" + nombre, ui));
        ASSERT_EQ(PrepararDovelas(m, f, ui), Preparación::Hecha);
        const int K = m.NúmeroLíneasDovelas;
        EXPECT_GE(K, 4);
        for (const Arreglo<double>* a :
             {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela, &m.OrdenadaCentroDovela,
              &m.PresiónPorosDovela, &m.PesoUnitarioDovela, &m.AlturaAguaSobreTalud, &m.CohesiónDovela,
              &m.FricciónDovela, &m.TangenteFricciónDovela})
            TodosFinitos(*a, K - 1);
        for (const Arreglo<double>* a : {&f.XBordeDovela, &f.YFallaBordeDovela, &f.YTerrenoBordeDovela})
            TodosFinitos(*a, K);
        for (int i = 1; i <= K - 1; ++i) {
            EXPECT_GT(m.AnchoDovela(i), 0) << i;
            EXPECT_GT(m.OrdenadaTaludDovela(i), m.OrdenadaCentroDovela(i)) << i;
        }
        EXPECT_TRUE(ui.Registro().empty());
    }
}

TEST(CadenaCompleta, ElProtocoloPreguntaSoloCuandoTodoEstáHecho) {
    Module1 m;
    EstadoForm1 f;
    InteracciónGuionada ui;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_EXAMPLES) + "/talud_estratificado_freatico.cod", ui));
    // A project just opened prepares without asking.
    ASSERT_EQ(PrepararDovelas(m, f, ui), Preparación::Hecha);
    const double anchoAntes = m.AnchoDovela(1);
    const double presiónAntes = m.PresiónPorosDovela(5);
    // The water table changes: "No" keeps the slices and the pore pressures of the last run.
    m.YFreático(1) += 3;
    ui.EsperarPregunta(PreguntaPrimeraVez, false);
    EXPECT_EQ(PrepararDovelas(m, f, ui), Preparación::Conservada);
    EXPECT_EQ(m.AnchoDovela(1), anchoAntes);
    EXPECT_EQ(m.PresiónPorosDovela(5), presiónAntes);
    // "Yes" prepares again; the existing pressures raise their own question.
    ui.EsperarPregunta(PreguntaPrimeraVez, true)
        .EsperarPregunta("Ya existen presión de poros. ¿Desea estimarlas a partir de las coordenadas del nivel freático?",
                         true);
    EXPECT_EQ(PrepararDovelas(m, f, ui), Preparación::Hecha);
    EXPECT_GE(m.PresiónPorosDovela(5), presiónAntes);
}

// The radius search prepares one state again and again, and the steps reuse the arrays of the
// surface before. Whatever that surface was, with more slices or fewer, the result must be the
// one a fresh state gets.
TEST(CadenaCompleta, UnEstadoReusadoPreparaComoUnoNuevo) {
    for (const char* nombre : {"talud_homogeneo_circulo.cod", "talud_estratificado_freatico.cod", "talud_roca.cod"}) {
        SCOPED_TRACE(nombre);
        const std::string archivo = std::string(PENDIX_EXAMPLES) + "/" + nombre;
        Module1 m;
        EstadoForm1 f;
        InteracciónGuionada ui;
        ASSERT_TRUE(LeerArchivoProyecto(m, f, archivo, ui));
        for (double dovelas : {60.0, 7.0, 45.0}) {
            SCOPED_TRACE(dovelas);
            Module1 mNuevo;
            EstadoForm1 fNuevo;
            ASSERT_TRUE(LeerArchivoProyecto(mNuevo, fNuevo, archivo, ui));
            mNuevo.NúmeroDovelas = dovelas;
            ASSERT_TRUE(EjecutarCadenaPreparación(mNuevo, fNuevo, ui));

            OlvidarPreparación(f);
            m.NúmeroDovelas = dovelas;
            ASSERT_TRUE(EjecutarCadenaPreparación(m, f, ui));
            EXPECT_TRUE(m == mNuevo);
            EXPECT_TRUE(static_cast<const EstadoDovelas&>(f) == static_cast<const EstadoDovelas&>(fNuevo));
        }
        EXPECT_TRUE(ui.Registro().empty());
    }
}
