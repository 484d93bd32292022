#pragma once
// Calculated projects small enough to check by hand, filled directly into the project data
// as a calculation would leave them.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "project/Module1.h"
#include "SeccionDePrueba.h"

namespace pendix::prueba {

// Joints from each failure point to the next, of the given types.
inline void Uniones(Module1& m, const std::vector<std::string>& tipos) {
    std::vector<Unión> u;
    for (int j = 1; j <= static_cast<int>(tipos.size()); ++j) u.push_back({j, j + 1, tipos[static_cast<std::size_t>(j - 1)]});
    SecciónDePrueba(m).Uniones(u);
}

// A planar soil slide: slope face from (10, 10) down to (0, 0) at 45°, a crest platform at
// 10 m, failure plane from (20, 10) to the toe (0, 0), four slices 5 m wide whose base
// centres lie on the plane y = x / 2. Bishop result FS = 1.2 at iteration 2.
inline Module1 TaludPlanoCalculado() {
    Module1 m;
    m.SueloRoca = "S";
    m.MétodoDeCálculo = 2;
    SecciónDePrueba(m).Talud({{30, 10}, {10, 10}, {0, 0}, {-10, 0}}).Falla({{20, 10}, {0, 0}}, {{1, 2, "L"}});
    m.NúmeroLíneasDovelas = 5;
    Llenar(m.AnchoDovela, {5, 5, 5, 5});
    Llenar(m.AbscisaCentroDovela, {17.5, 12.5, 7.5, 2.5});
    Llenar(m.OrdenadaTaludDovela, {10, 10, 7.5, 2.5});
    Llenar(m.OrdenadaCentroDovela, {8.75, 6.25, 3.75, 1.25});
    Llenar(m.PresiónPorosDovela, {0, 0.5, -0.004, 0});
    Llenar(m.CohesiónDovela, {2.346, 2.346, 1, 1});
    Llenar(m.FricciónDovela, {30, 30, 30, 30});
    Llenar(m.TangenteFricciónDovela, {std::tan(30 * 3.141592 / 180), 0, 0, 0});
    Llenar(m.PesoUnitarioDovela, {1.8, 1.8, 2, 2});
    Llenar(m.EsfuerzoNormalTotal, {4, 8, 8, 4});
    Llenar(m.EsfuerzoNormalEfectivo, {4, 7.5, 8, 4});
    Llenar(m.EsfuerzoTangencialMovilizado, {2, 4, 4, 2});
    m.SumaEsfuerzosNormalesTotales = 24;
    m.SumaEsfuerzosNormalesEfectivos = 23.5;
    m.SumaEsfuerzosTangenciales = 12;
    m.NúmeroDeIteración = 2;
    Llenar(m.FactorDeSeguridad, {1.3, 1.2});
    m.CálculoRealizado = Verdadero;
    m.DatosGuardados = Verdadero;
    return m;
}

// The same slide computed as rock by the variational method: Hoek-Brown m and s per slice
// and principal stresses whose means are σ̄3 = 1, σ̄1 = 9, σ̄n = 3 (ton/m2) and m̄ = 10.
inline Module1 TaludPlanoRoca() {
    Module1 m = TaludPlanoCalculado();
    m.SueloRoca = "R";
    m.MétodoDeCálculo = 1;
    Llenar(m.PrimerMultiplicador, {0.5, 0.125});
    Llenar(m.SegundoMultiplicador, {0.5, -0.3333});
    Llenar(m.Parámetro_sDovela, {0.0019, 0.0019, 0.001, 0.001});
    Llenar(m.Parámetro_aDovela, {0.5, 0.5, 0.5, 0.5});
    Llenar(m.EsfuerzoNormalTotal, {2, 4, 2, 4});
    Llenar(m.EsfuerzoPrincipalMenor, {0.5, 1.5, 0.5, 1.5});
    Llenar(m.EsfuerzoPrincipalMayor, {8, 10, 8, 10});
    Llenar(m.Parámetro_mDovela, {1.2345678, 18.7654322, 8, 12});
    m.SumaEsfuerzosNormalesTotales = 12;
    m.SumaEsfuerzosPrincipalesMenores = 4;
    m.SumaEsfuerzosPrincipalesMayores = 36;
    m.CohesiónDovela.Borrar();
    m.FricciónDovela.Borrar();
    return m;
}

// A single circle of radius 10 centred at (0, 10): crest end (10, 10) level with the centre,
// toe end (0, 0) straight below it; slope face at 45° from (10, 10) to (0, 0). Four slices
// 2.5 m wide with the base centres on the arc and a uniform mobilised shear stress of 3.
inline Module1 TaludCircularCalculado() {
    Module1 m = TaludPlanoCalculado();
    SecciónDePrueba(m).Talud({{20, 10}, {10, 10}, {0, 0}, {-10, 0}}).Falla({{10, 10}, {0, 0}}, {{1, 2, "C"}});
    m.RadioCírculoFalla = 10;
    m.AbscisaCentroCírculo = 0;
    m.OrdenadaCentroCírculo = 10;
    std::vector<double> xo = {8.75, 6.25, 3.75, 1.25}, yo;
    for (double x : xo) yo.push_back(10 - std::sqrt(100 - x * x));
    Llenar(m.AnchoDovela, {2.5, 2.5, 2.5, 2.5});
    Llenar(m.AbscisaCentroDovela, xo);
    Llenar(m.OrdenadaCentroDovela, yo);
    Llenar(m.EsfuerzoTangencialMovilizado, {3, 3, 3, 3});
    return m;
}

}  // namespace pendix::prueba
