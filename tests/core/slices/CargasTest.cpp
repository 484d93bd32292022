#include <gtest/gtest.h>

#include <array>

#include "FixturasDovelas.h"
#include "InteraccionGuionada.h"
#include "TablaDePrueba.h"
#include "slices/Cargas.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

void PonerCargaUniforme(Module1& m, double xo, double xf, double qx, double qy) {
    const int n = ++m.NúmeroCargasUniformes;
    for (Arreglo<double>* a : {&m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf,
                               &m.CargaUniformeQx, &m.CargaUniformeQy})
        a->ReDimPreserve(n);
    m.CargaUniformeXo(n) = xo;
    m.CargaUniformeXf(n) = xf;
    m.CargaUniformeQx(n) = qx;
    m.CargaUniformeQy(n) = qy;
}

void PonerCargaPuntual(Module1& m, double x, double y, double px, double py) {
    const int n = ++m.NúmeroCargasPuntuales;
    for (Arreglo<double>* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy})
        a->ReDimPreserve(n);
    m.CargaPuntualX(n) = x;
    m.CargaPuntualY(n) = y;
    m.CargaPuntualPx(n) = px;
    m.CargaPuntualPy(n) = py;
}

}  // namespace

TEST(MomentoCargasExternas, CargasSobreCadaDovela) {
    // The planar slide: boundaries 30, 25, 20, 15, 10; centres 27.5, 22.5, 17.5, 12.5; widths 5;
    // ground above the centres 10, 10, 7.5, 2.5 with slopes 0, 0, 1, 1. Moment point (0, 20)
    // unless the surface is a single circle.
    struct Caso {
        const char* nombre;
        std::function<void(Module1&)> cargas;
        std::array<double, 4> momento;  // added to each slice
    } casos[] = {
        {"sin cargas", [](Module1&) {}, {0, 0, 0, 0}},
        // qx = 1, qy = 2 over [15, 30]: 5·1·mg·(yt - 20) + 5·2·xo: 0 + 275, 0 + 225,
        // 5·1·1·(7.5 - 20) + 175 = 112.5; the centre 12.5 is outside.
        {"carga repartida", [](Module1& m) { PonerCargaUniforme(m, 15, 30, 1, 2); }, {275, 225, 112.5, 0}},
        // A span ending exactly at the centre 17.5 acts on that slice: 5·1·17.5.
        {"tramo que acaba en un centro", [](Module1& m) { PonerCargaUniforme(m, 17.5, 20, 0, 1); }, {0, 0, 87.5, 0}},
        // On the boundary 20 shared by slices 2 and 3: once in all, half in each, as a narrow
        // distributed load over the boundary would act: (20·3 + (10 - 20)·1) / 2 = 25.
        {"puntual en un borde", [](Module1& m) { PonerCargaPuntual(m, 20, 10, 1, 3); }, {0, 25, 25, 0}},
        // The two outer ends belong to the first and last slice: 30·2, 10·1.
        {"puntuales en los extremos",
         [](Module1& m) {
             PonerCargaPuntual(m, 30, 10, 0, 2);
             PonerCargaPuntual(m, 10, 0, 0, 1);
         },
         {60, 0, 0, 10}},
        // Thrust 4.5 at a third of the crack water (7 to 10) on slice 1 only: 4.5·(20 - 8).
        {"agua en la grieta",
         [](Module1& m) {
             m.EmpujeAguaGrieta = 4.5;
             m.OrdenadaSegundoPuntoGrieta = 7;
             m.OrdenadaNivelFreáticoGrieta = 10;
         },
         {54, 0, 0, 0}},
        // A single circle takes its centre (15, 30) whatever the caller passes: 5·2·(27.5 - 15) ...
        {"círculo único",
         [](Module1& m) {
             m.TipoUnión(1) = "C";
             m.AbscisaCentroCírculo = 15;
             m.OrdenadaCentroCírculo = 30;
             PonerCargaUniforme(m, 15, 30, 0, 2);
         },
         {125, 75, 25, 0}},
        // ... a single polynomial union takes the caller's point: 5·2·xo.
        {"polinomio único",
         [](Module1& m) {
             m.TipoUnión(1) = "P";
             m.AbscisaCentroCírculo = 15;
             PonerCargaUniforme(m, 15, 30, 0, 2);
         },
         {275, 225, 175, 0}},
        {"sin uniones",
         [](Module1& m) {
             m.NúmeroUniones = 0;
             PonerCargaUniforme(m, 15, 30, 1, 2);
         },
         {0, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        DeslizamientoPlano(m, f);
        InteracciónGuionada ui;
        ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
        c.cargas(m);
        // The moments read only the geometry; strength and pressures are not needed here.
        for (Arreglo<double>* a : {&m.PesoUnitarioDovela, &m.AlturaAguaSobreTalud, &m.PresiónPorosDovela,
                                   &m.CohesiónDovela, &m.TangenteFricciónDovela, &f.PendienteBaseDovela})
            if (!a->Dimensionado()) a->ReDim(4);
        const auto tabla = ConstruirTablaDovelas(m, f, LecturaDovelas::Fellenius);
        ASSERT_TRUE(std::holds_alternative<TablaDovelas>(tabla)) << std::get<std::string>(tabla);
        for (int i = 1; i <= 4; ++i)
            EXPECT_NEAR(MomentoCargasExternas(std::get<TablaDovelas>(tabla), 0, 20, i),
                        c.momento[static_cast<std::size_t>(i - 1)], 1e-12)
                << "dovela " << i;
    }
}
