/*
 * Builds the five test projects of the hand-written data files field by field, and compares an
 * expected project with a loaded one over every value a file carries. Each builder starts from
 * NuevoProyecto, then sets the project information, the section through SecciónDePrueba, the
 * strata through PonerEstratos and the material properties. Calculated projects then add slice
 * results. Completo comes last, because it sets the flags, replaces the circle centre with the one
 * CentroLeído derives and fills the editor. ExpectMismosDatosDelArchivo takes the expected project
 * first and the loaded one second, and compares only the fields that the material, the method and
 * the flags make meaningful; arrays are read from index 1.
 */
#include "ProyectosDePrueba.h"

#include <algorithm>
#include <cmath>

namespace pendix::prueba {

namespace {

// Each list holds one value per stratum in stratum order; in SueloSinCalcular, {1.2, 2.5} gives
// cohesion 1.2 to stratum 1 and 2.5 to stratum 2.
void PropiedadesSuelo(Module1& m, std::initializer_list<double> c, std::initializer_list<double> fi,
                      std::initializer_list<double> gh, std::initializer_list<double> gs, std::initializer_list<Entero> tipo,
                      std::initializer_list<double> b, std::initializer_list<double> cv, std::initializer_list<double> t) {
    Llenar(m.Cohesión, c);
    Llenar(m.Fricción, fi);
    Llenar(m.PesoUnitarioHúmedo, gh);
    Llenar(m.PesoUnitarioSaturado, gs);
    Llenar(m.TipoEstrato, tipo);
    Llenar(m.ParámetroPresiónIntersticial, b);
    Llenar(m.CoeficienteConsolidaciónVertical, cv);
    Llenar(m.TiempoDeConstrucción, t);
}

// The rock counterpart of PropiedadesSuelo, again one value per stratum; both unit weights share
// their arrays with the soil properties.
void PropiedadesRoca(Module1& m, std::initializer_list<double> mi, std::initializer_list<double> gsi,
                     std::initializer_list<double> mm, std::initializer_list<double> s, std::initializer_list<double> gh,
                     std::initializer_list<double> gs, std::initializer_list<double> sc) {
    Llenar(m.Parámetro_m_intacto, mi);
    Llenar(m.Parámetro_GSI, gsi);
    Llenar(m.Parámetro_m, mm);
    Llenar(m.Parámetro_s, s);
    Llenar(m.PesoUnitarioHúmedo, gh);
    Llenar(m.PesoUnitarioSaturado, gs);
    Llenar(m.CompresiónSimple, sc);
}

// K counts the lines between slices, so the checker compares K - 1 slices: BishopCírculo passes 4
// and stores three slices. N is the iteration whose safety factor and multipliers the checker
// compares.
void Calculado(Module1& m, Entero K, Entero N) {
    m.CálculoRealizado = Verdadero;
    m.NúmeroLíneasDovelas = K;
    m.NúmeroDeIteración = N;
}

// The geometry of the two rock projects: a 20 m cut at about 70 degrees.
void GeometríaRoca(Module1& m) {
    // "R" sends ExpectMismosDatosDelArchivo down its rock branches: Hoek–Brown parameters per
    // stratum, principal stresses per slice and laboratory pairs.
    m.SueloRoca = "R";
    // Method 1 is the one for which the checker also compares both Lagrange multipliers at the
    // final iteration.
    m.MétodoDeCálculo = 1;
    m.MultiplicadorLagrange1 = 31;
    m.MultiplicadorLagrange2 = 50;
    m.FSInicial = 1.5;
    m.AbscisaCentroReferencia = 30;
    m.OrdenadaCentroReferencia = 10;
    m.AbscisaCentroCírculo = 30;
    m.OrdenadaCentroCírculo = 10;
    m.NúmeroDovelas = 3;
    m.ProgresivaInicial = "2 + 040.000";
    m.ProgresivaFinal = "2 + 110.000";
    m.FechaProyecto = "01 / 06 / 2023";
    m.IngResponsable = "Ing. José Núñez";
    m.Empresa = "Ñandú Ingeniería";
    // The slope runs from x = 60 down to 0. The joint links failure points 1 and 3 with a straight
    // "L" type, passing through (30, 27) between the crest point (42, 40) and (21, 20).
    SecciónDePrueba(m)
        .Talud({{60, 40}, {30, 40}, {23, 20}, {0, 20}})
        .Falla({{42, 40}, {30, 27}, {21, 20}})
        .Uniones({{1, 3, "L"}});
}

// Two slices of a rock result: the columns common to both rock files.
void DovelasRoca(Module1& m) {
    // Both rock builders pass 3 to Calculado, so these two slices are every slice the checker
    // reads.
    Llenar(m.AnchoDovela, {9.0, 12.0});
    Llenar(m.AbscisaCentroDovela, {37.5, 27.0});
    Llenar(m.OrdenadaTaludDovela, {40.0, 33.5});
    Llenar(m.OrdenadaCentroDovela, {35.125, 24.75});
    Llenar(m.PresiónPorosDovela, {0.0, 0.0});
    Llenar(m.Parámetro_aDovela, {0.5, 0.5});
    Llenar(m.PesoUnitarioDovela, {2.5, 2.5});
    Llenar(m.EsfuerzoNormalTotal, {11.5, 21.25});
    Llenar(m.EsfuerzoNormalEfectivo, {11.5, 21.25});
    Llenar(m.EsfuerzoTangencialMovilizado, {6.25, 9.375});
    Llenar(m.EsfuerzoPrincipalMenor, {2.125, 4.5});
    Llenar(m.EsfuerzoPrincipalMayor, {24.5, 40.25});
    // The totals are stored values that the checker compares exactly; it does not recompute them
    // from the slice columns.
    m.SumaEsfuerzosTangenciales = 32.75;
    m.SumaEsfuerzosNormalesTotales = 32.75;
    m.SumaEsfuerzosPrincipalesMayores = 64.75;
    m.SumaEsfuerzosNormalesEfectivos = 32.75;
    m.SumaEsfuerzosPrincipalesMenores = 6.625;
}

}  // namespace

// The only builder that leaves the project uncalculated, so the checker skips every slice and
// iteration field for it.
void SueloSinCalcular(Module1& m, EstadoForm1& f) {
    NuevoProyecto(m, f);
    // The description has a newline, accents and a double quote inside one string.
    f.TextoProyecto = "Terraplén de acceso \"norte\"\nsección 3, km 12";
    m.ProgresivaInicial = "0 + 120.000";
    m.ProgresivaFinal = "0 + 480.000";
    m.FechaProyecto = "15 / 03 / 2024";
    m.IngResponsable = "Ing. María Peña";
    m.Empresa = "Geotecnia Andina C.A.";
    m.SueloRoca = "S";
    m.MétodoDeCálculo = 3;
    m.FSInicial = 1.5;
    // Left from an earlier circular surface: a surface of two straight joints has no circle.
    m.RadioCírculoFalla = 12.5;
    // Completo overwrites these with the centre CentroLeído derives from the reference centre;
    // they only have to differ from that result.
    m.AbscisaCentroCírculo = 7;
    m.OrdenadaCentroCírculo = 8;
    m.AbscisaCentroReferencia = 20;  // (40 - 0)/2
    m.OrdenadaCentroReferencia = 5;  // (20 - 10)/2
    m.CoeficienteSísmicoHorizontal = 0.15;
    m.CoeficienteSísmicoVertical = -0.05;
    // The requested slice count is kept even though no slices are stored.
    m.NúmeroDovelas = 25;
    SecciónDePrueba(m)
        .Talud({{40, 20}, {25, 20}, {15, 10}, {0, 10}})
        .Falla({{30, 20}, {22, 13.5}, {16, 8.25}, {8, 10}})
        .Uniones({{1, 3, "L"}, {3, 4, "L"}})
        .Freático({{40, 16.5}, {0, 9.5}});
    // Two boundaries: one through three points falling from y = 14 to 9, and a flat one at y = 0
    // that has two points.
    PonerEstratos(m, {{{40, 14}, {20, 11}, {0, 9}}, {{40, 0}, {0, 0}}});
    // Stratum 1: c 1.2, φ 28.5, wet 1.85, saturated 1.95, type 1, B 0.35, cv 0.0012, time 6.
    // Stratum 2 is type 2 and has 0 for B, cv and time.
    PropiedadesSuelo(m, {1.2, 2.5}, {28.5, 32}, {1.85, 1.9}, {1.95, 2.05}, {1, 2}, {0.35, 0}, {0.0012, 0}, {6, 0});
    // One uniform load from x = 38 to 32 along the crest at y = 20, vertical 2.5 and horizontal 0.
    // The flag below makes it count as given.
    m.NúmeroCargasUniformes = 1;
    Llenar(m.CargaUniformeXo, {38.0});
    Llenar(m.CargaUniformeYo, {20.0});
    Llenar(m.CargaUniformeXf, {32.0});
    Llenar(m.CargaUniformeYf, {20.0});
    Llenar(m.CargaUniformeQx, {0.0});
    Llenar(m.CargaUniformeQy, {2.5});
    m.CargasUniformesDadas = Verdadero;
    // One point load on the crest at (35, 20), with components 0.5 and 10.
    m.NúmeroCargasPuntuales = 1;
    Llenar(m.CargaPuntualX, {35.0});
    Llenar(m.CargaPuntualY, {20.0});
    Llenar(m.CargaPuntualPx, {0.5});
    Llenar(m.CargaPuntualPy, {10.0});
    m.CargasPuntualesDadas = Verdadero;
    // Completo loads the slope into the editor, so the water table has to be loaded after it to be
    // the thing the editor shows.
    Completo(m, f);
    // The water table in the editor, one point more than the two committed.
    MostrarCoordenadasEditor(m, f, CoordenadasFreático, 1);
    // The committed last point moves to slot 3 and (20, 12) takes slot 2. The typed point then
    // sits between the two committed ones, and NúmeroPuntosEditor counts three while
    // m.NúmeroPuntosFreático is not touched.
    f.XEditor.ReDimPreserve(3);
    f.YEditor.ReDimPreserve(3);
    f.XEditor(3) = f.XEditor(2), f.YEditor(3) = f.YEditor(2);
    f.XEditor(2) = 20, f.YEditor(2) = 12;
    f.NúmeroPuntosEditor = 3;
}

// This is method 2 on a single circular joint, with a negative initial crest stress and the radius
// allowed to vary; both the "S" text and the flag are set.
void BishopCírculo(Module1& m, EstadoForm1& f) {
    NuevoProyecto(m, f);
    f.TextoProyecto = "Talud homogéneo, círculo único";
    m.SueloRoca = "S";
    m.MétodoDeCálculo = 2;
    m.FSInicial = 1.5;
    m.EsfuerzoInicialCresta = -0.5;
    m.RadioCírculoFalla = 20;
    m.AbscisaCentroCírculo = 14.41;  // found by the centre construction, not written
    m.OrdenadaCentroCírculo = 29.51;
    m.VaríaElRadioSN = "S";
    m.VaríaElRadio = Verdadero;
    m.NúmeroDovelas = 3;
    // A single "C" joint from (32, 20) to (10, 10) is what makes the checker take its
    // circle-centre branch instead of the slope midpoint.
    SecciónDePrueba(m)
        .Talud({{40, 20}, {25, 20}, {15, 10}, {0, 10}})
        .Falla({{32, 20}, {10, 10}})
        .Uniones({{1, 2, "C"}});
    PonerEstratos(m, {{{40, 0}, {0, 0}}});
    // One stratum: c 1, φ 30, unit weights 1.8 and 2, type 2. It has no pore-pressure parameter,
    // consolidation or construction time.
    PropiedadesSuelo(m, {1}, {30}, {1.8}, {2}, {2}, {0}, {0}, {0});
    // 4 lines give three slices; the result is read at iteration 5.
    Calculado(m, 4, 5);
    Llenar(m.AnchoDovela, {7.5, 7.25, 7.25});
    Llenar(m.AbscisaCentroDovela, {28.25, 20.875, 13.625});
    Llenar(m.OrdenadaTaludDovela, {20.0, 15.875, 10.0});
    Llenar(m.OrdenadaCentroDovela, {15.125, 10.0625, 9.6875});
    Llenar(m.PresiónPorosDovela, {0.0, 0.0, 0.0});
    Llenar(m.FricciónDovela, {30.0, 30.0, 30.0});
    Llenar(m.CohesiónDovela, {1.0, 1.0, 1.0});
    Llenar(m.PesoUnitarioDovela, {1.8, 1.8, 1.8});
    Llenar(m.EsfuerzoNormalTotal, {8.775, 10.4625, 0.5625});
    Llenar(m.EsfuerzoNormalEfectivo, {8.775, 10.4625, 0.5625});
    Llenar(m.EsfuerzoTangencialMovilizado, {4.0625, 4.5, 0.875});
    // Sized to exactly N = 5. Only entries 4 and 5 are given, and the checker reads entry N alone.
    m.FactorDeSeguridad.ReDim(5);
    m.FactorDeSeguridad(4) = 1.52;
    m.FactorDeSeguridad(5) = 1.4873;
    m.SumaEsfuerzosTangenciales = 9.4375;
    m.SumaEsfuerzosNormalesTotales = 19.8;
    m.SumaEsfuerzosNormalesEfectivos = 19.8;
    // The anchor design inputs and spacings, which the checker compares as plain scalars.
    m.FactorSeguridadConAnclaje = 1.8;
    m.InclinaciónAnclajes = 15;
    m.DiámetroAnclajes = 1;
    m.EsfuerzoRoturaAnclaje = 4200;
    m.NúmeroGuayasObarras = 4;
    m.SeparaciónAnclajesActivos = 2.35;
    m.SeparaciónAnclajesPasivos = 3.1;
    Completo(m, f);
}

// Rock, method 1, with two strata, seismic coefficient 0.1, laboratory pairs and a final iteration
// of 12.
void RocaVariacionalLaboratorio(Module1& m, EstadoForm1& f) {
    NuevoProyecto(m, f);
    f.TextoProyecto = "Corte en roca caliza";
    GeometríaRoca(m);
    m.CoeficienteSísmicoHorizontal = 0.1;
    PonerEstratos(m, {{{60, 30}, {0, 18}}, {{60, 10}, {0, 10}}});
    // Per stratum: m intact 10 and 12, GSI 50 and 65, m 1.676 and 3.4, s 0.00387 and 0.0205, unit
    // weights, and uniaxial strength 300 and 650.
    PropiedadesRoca(m, {10, 12}, {50, 65}, {1.676, 3.4}, {0.00387, 0.0205}, {2.5, 2.6}, {2.6, 2.7}, {300, 650});
    Calculado(m, 3, 12);
    DovelasRoca(m);
    Llenar(m.Parámetro_mDovela, {1.676, 1.676});
    Llenar(m.Parámetro_sDovela, {0.00387, 0.00387});
    Llenar(m.CohesiónDovela, {41.1, 41.1});
    Llenar(m.FricciónDovela, {31.9, 31.9});
    // Sized to 100 while N is 12; the checker requires the loaded array to end at N, so only entry
    // 12 comes through.
    m.PrimerMultiplicador.ReDim(100);
    m.SegundoMultiplicador.ReDim(100);
    m.FactorDeSeguridad.ReDim(100);
    m.PrimerMultiplicador(12) = 30.5;
    m.SegundoMultiplicador(12) = 51.25;
    m.FactorDeSeguridad(12) = 1.732;
    // Stratum 1 has three tests and stratum 2 has two, so the zero third pair of stratum 2 is
    // never compared.
    m.DatosLaboratorioDados = Verdadero;
    m.NúmeroEnsayosEstrato.ReDim(2);
    m.NúmeroEnsayosEstrato(1) = 3;
    m.NúmeroEnsayosEstrato(2) = 2;
    m.Sigma1Laboratorio.ReDim(2, 3);
    m.Sigma3Laboratorio.ReDim(2, 3);
    // Indexed [stratum][test][σ1, σ3]; for example, stratum 1, test 2 gives Sigma1 5400 and Sigma3
    // 250.
    const double pares[2][3][2] = {{{3200, 0}, {5400, 250}, {7100, 500}}, {{6500, 0}, {9800, 400}, {0, 0}}};
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= 3; ++j)
            m.Sigma1Laboratorio(k, j) = pares[k - 1][j - 1][0], m.Sigma3Laboratorio(k, j) = pares[k - 1][j - 1][1];
    // The method here is 1, so ExpectMismosDatosDelArchivo does not compare these heights.
    Llenar(m.AlturaAplicaciónEmpuje, {1.0, 2.0});  // left from an earlier Janbu run
    Completo(m, f);
}

// Rock with the instantaneous parameters, definition 2. The flag and the "S" text are both set,
// and the checker keys off the text.
void RocaInstantáneos(Module1& m, EstadoForm1& f) {
    NuevoProyecto(m, f);
    f.TextoProyecto = "Corte en roca con parámetros instantáneos";
    GeometríaRoca(m);
    m.ParámetrosInstantáneos = Verdadero;
    m.ParámetrosInstantáneosSN = "S";
    m.DefiniciónDeParámetrosInstantáneos = 2;
    PonerEstratos(m, {{{60, 10}, {0, 10}}});
    PropiedadesRoca(m, {10}, {50}, {1.676}, {0.00387}, {2.5}, {2.6}, {300});
    // Two slices, final iteration 7, and the arrays below are sized to 7 so that N is their upper
    // bound.
    Calculado(m, 3, 7);
    DovelasRoca(m);
    // With instantaneous parameters, per-slice friction and cohesion are compared. The m and s
    // columns are set too, but the checker skips them.
    Llenar(m.FricciónDovela, {38.5, 41.75});
    Llenar(m.CohesiónDovela, {4.25, 6.5});
    Llenar(m.Parámetro_mDovela, {1.676, 1.676});
    Llenar(m.Parámetro_sDovela, {0.00387, 0.00387});
    m.PrimerMultiplicador.ReDim(7);
    m.SegundoMultiplicador.ReDim(7);
    m.FactorDeSeguridad.ReDim(7);
    m.PrimerMultiplicador(7) = 29.75;
    m.SegundoMultiplicador(7) = 48.5;
    m.FactorDeSeguridad(7) = 1.915;
    Completo(m, f);
}

// Method 4 on straight joints, with a water table that puts pore pressure on every slice.
void JanbuEmpujes(Module1& m, EstadoForm1& f) {
    NuevoProyecto(m, f);
    f.TextoProyecto = "Talud de corte con nivel freático";
    m.ProgresivaInicial = "1 + 000.000";
    m.ProgresivaFinal = "1 + 060.000";
    m.FechaProyecto = "20 / 11 / 2022";
    m.IngResponsable = "Ing. Ana Díaz";
    m.Empresa = "Suelos y Taludes S.R.L.";
    m.SueloRoca = "S";
    m.MétodoDeCálculo = 4;
    m.FSInicial = 1.5;
    m.AbscisaCentroReferencia = 25;  // (50 - 0)/2
    m.OrdenadaCentroReferencia = 6;  // (20 - 8)/2
    m.AbscisaCentroCírculo = 25;
    m.OrdenadaCentroCírculo = 6;
    m.NúmeroDovelas = 3;
    SecciónDePrueba(m)
        .Talud({{50, 20}, {30, 20}, {12, 8}, {0, 8}})
        .Falla({{36, 20}, {20, 7}, {4, 8}})
        .Uniones({{1, 3, "L"}})
        .Freático({{50, 16}, {0, 7.5}});
    // One stratum whose boundary at y = -5 lies below the whole section.
    PonerEstratos(m, {{{50, -5}, {0, -5}}});
    PropiedadesSuelo(m, {1.5}, {25}, {1.85}, {1.95}, {2}, {0}, {0}, {0});
    // Three slices, final iteration 9.
    Calculado(m, 4, 9);
    Llenar(m.AnchoDovela, {7.0, 9.0, 13.0});
    Llenar(m.AbscisaCentroDovela, {32.5, 24.5, 13.5});
    Llenar(m.OrdenadaTaludDovela, {20.0, 16.5, 9.0});
    Llenar(m.OrdenadaCentroDovela, {14.5, 9.25, 6.875});
    Llenar(m.PresiónPorosDovela, {1.5, 2.75, 0.5});
    Llenar(m.FricciónDovela, {25.0, 25.0, 25.0});
    Llenar(m.CohesiónDovela, {1.5, 1.5, 1.5});
    Llenar(m.PesoUnitarioDovela, {1.85, 1.85, 1.85});
    Llenar(m.EsfuerzoNormalTotal, {9.25, 13.5, 3.75});
    Llenar(m.EsfuerzoNormalEfectivo, {7.75, 10.75, 3.25});
    Llenar(m.EsfuerzoTangencialMovilizado, {4.125, 5.5, 2.25});
    // One thrust height per slice; these are compared because the method is 4.
    Llenar(m.AlturaAplicaciónEmpuje, {1.25, 2.5, 1.125});
    m.AlturasEmpujeDadas = Verdadero;
    // Sized to 100 while N is 9; see RocaVariacionalLaboratorio for what the checker expects after
    // loading.
    m.FactorDeSeguridad.ReDim(100);
    m.FactorDeSeguridad(9) = 1.362;
    m.SumaEsfuerzosTangenciales = 26.5;
    m.SumaEsfuerzosNormalesTotales = 26.5;
    m.SumaEsfuerzosNormalesEfectivos = 21.75;
    Completo(m, f);
}

// ---------------------------------------------------------------------------------------------

namespace {

// Compares entries 1 to n and labels each failure with the array's name and index; with n = 0 it
// compares nothing.
template <class T>
void ExpectIguales(const Arreglo<T>& a, const Arreglo<T>& b, int n) {
    for (int i = 1; i <= n; ++i) EXPECT_EQ(a(i), b(i)) << a.Nombre() << "(" << i << ")";
}

}  // namespace

// Counts are checked with ASSERT_EQ before the loops that use them, so a count mismatch returns at
// once. The loops never index either project past its own data.
void ExpectMismosDatosDelArchivo(const Module1& e, const Module1& l) {
    EXPECT_EQ(l.ProgresivaInicial, e.ProgresivaInicial);
    EXPECT_EQ(l.ProgresivaFinal, e.ProgresivaFinal);
    EXPECT_EQ(l.FechaProyecto, e.FechaProyecto);
    EXPECT_EQ(l.IngResponsable, e.IngResponsable);
    EXPECT_EQ(l.Empresa, e.Empresa);
    EXPECT_EQ(l.SueloRoca, e.SueloRoca);
    EXPECT_EQ(l.ParámetrosInstantáneosSN, e.ParámetrosInstantáneosSN);
    EXPECT_EQ(l.MétodoDeCálculo, e.MétodoDeCálculo);
    EXPECT_EQ(l.MultiplicadorLagrange1, e.MultiplicadorLagrange1);
    EXPECT_EQ(l.MultiplicadorLagrange2, e.MultiplicadorLagrange2);
    EXPECT_EQ(l.FSInicial, e.FSInicial);
    EXPECT_EQ(l.EsfuerzoInicialCresta, e.EsfuerzoInicialCresta);
    EXPECT_EQ(l.RadioCírculoFalla, e.RadioCírculoFalla);
    // The file carries the reference centre. A single circle takes it as its centre, or, with
    // the ordinate 0, the centre its radius places above the chord; any other surface shows the
    // middle of its slope, as a preparation leaves it.
    if (e.NúmeroUniones == 1 && e.TipoUnión(1) == "C") {
        if (e.OrdenadaCentroReferencia != 0) {
            EXPECT_EQ(l.AbscisaCentroCírculo, e.AbscisaCentroReferencia);
            EXPECT_EQ(l.OrdenadaCentroCírculo, e.OrdenadaCentroReferencia);
        } else {
            for (int k = 1; k <= 2; ++k)
                EXPECT_NEAR(std::hypot(l.AbscisaCentroCírculo - e.XFalla(k), l.OrdenadaCentroCírculo - e.YFalla(k)),
                            e.RadioCírculoFalla, 1e-9);
            // The centre must also lie no lower than the higher end of the chord.
            EXPECT_GE(l.OrdenadaCentroCírculo, std::max(e.YFalla(1), e.YFalla(2)));
        }
    } else {
        const int n = e.NúmeroPuntosTalud;
        EXPECT_EQ(l.AbscisaCentroCírculo, (e.XTalud(1) + e.XTalud(n)) / 2);
        EXPECT_EQ(l.OrdenadaCentroCírculo, (e.YTalud(1) + e.YTalud(n)) / 2);
    }
    EXPECT_EQ(l.CoeficienteSísmicoHorizontal, e.CoeficienteSísmicoHorizontal);
    EXPECT_EQ(l.CoeficienteSísmicoVertical, e.CoeficienteSísmicoVertical);
    EXPECT_EQ(l.NúmeroDovelas, e.NúmeroDovelas);

    ASSERT_EQ(l.NúmeroPuntosTalud, e.NúmeroPuntosTalud);
    ExpectIguales(l.XTalud, e.XTalud, e.NúmeroPuntosTalud);
    ExpectIguales(l.YTalud, e.YTalud, e.NúmeroPuntosTalud);
    ASSERT_EQ(l.NúmeroPuntosFalla, e.NúmeroPuntosFalla);
    ExpectIguales(l.XFalla, e.XFalla, e.NúmeroPuntosFalla);
    ExpectIguales(l.YFalla, e.YFalla, e.NúmeroPuntosFalla);
    ASSERT_EQ(l.NúmeroUniones, e.NúmeroUniones);
    ExpectIguales(l.PuntoInicialUnión, e.PuntoInicialUnión, e.NúmeroUniones);
    ExpectIguales(l.PuntoFinalUnión, e.PuntoFinalUnión, e.NúmeroUniones);
    ExpectIguales(l.TipoUnión, e.TipoUnión, e.NúmeroUniones);
    ASSERT_EQ(l.NúmeroPuntosFreático, e.NúmeroPuntosFreático);
    ExpectIguales(l.XFreático, e.XFreático, e.NúmeroPuntosFreático);
    ExpectIguales(l.YFreático, e.YFreático, e.NúmeroPuntosFreático);

    ASSERT_EQ(l.NúmeroEstratos, e.NúmeroEstratos);
    EXPECT_EQ(l.NúmeroEstratosCaracterizados, e.NúmeroEstratosCaracterizados);
    const int NE = e.NúmeroEstratos;
    ExpectIguales(l.NúmeroPuntosEstrato, e.NúmeroPuntosEstrato, NE);
    for (int k = 1; k <= NE; ++k)
        for (int j = 1; j <= e.NúmeroPuntosEstrato(k); ++j) {
            EXPECT_EQ(l.XEstrato(k, j), e.XEstrato(k, j));
            EXPECT_EQ(l.YEstrato(k, j), e.YEstrato(k, j));
        }
    // A SueloRoca that is neither "S" nor "R" skips both sets of stratum properties.
    const bool suelo = e.SueloRoca == "S", roca = e.SueloRoca == "R";
    if (suelo) {
        for (auto campo : {&Module1::Cohesión, &Module1::Fricción, &Module1::PesoUnitarioHúmedo,
                           &Module1::PesoUnitarioSaturado, &Module1::ParámetroPresiónIntersticial,
                           &Module1::CoeficienteConsolidaciónVertical, &Module1::TiempoDeConstrucción})
            ExpectIguales(l.*campo, e.*campo, NE);
        // TipoEstrato is kept out of the list above because it is an Entero array, and one
        // initializer list can only hold member pointers of a single type.
        ExpectIguales(l.TipoEstrato, e.TipoEstrato, NE);
    }
    if (roca)
        for (auto campo : {&Module1::Parámetro_m_intacto, &Module1::Parámetro_GSI, &Module1::Parámetro_m,
                           &Module1::Parámetro_s, &Module1::PesoUnitarioHúmedo, &Module1::PesoUnitarioSaturado,
                           &Module1::CompresiónSimple})
            ExpectIguales(l.*campo, e.*campo, NE);

    ASSERT_EQ(l.NúmeroCargasUniformes, e.NúmeroCargasUniformes);
    for (auto campo : {&Module1::CargaUniformeXo, &Module1::CargaUniformeYo, &Module1::CargaUniformeXf,
                       &Module1::CargaUniformeYf, &Module1::CargaUniformeQx, &Module1::CargaUniformeQy})
        ExpectIguales(l.*campo, e.*campo, e.NúmeroCargasUniformes);
    ASSERT_EQ(l.NúmeroCargasPuntuales, e.NúmeroCargasPuntuales);
    for (auto campo : {&Module1::CargaPuntualX, &Module1::CargaPuntualY, &Module1::CargaPuntualPx, &Module1::CargaPuntualPy})
        ExpectIguales(l.*campo, e.*campo, e.NúmeroCargasPuntuales);

    ASSERT_EQ(l.CálculoRealizado, e.CálculoRealizado);
    // The instantaneous choice is read from the "S"/"N" text that the file carries, not from the
    // Verdadero/Falso flag.
    const bool instantáneos = e.ParámetrosInstantáneosSN == "S";
    if (e.CálculoRealizado != Falso) {
        ASSERT_EQ(l.NúmeroLíneasDovelas, e.NúmeroLíneasDovelas);
        // For example, NúmeroLíneasDovelas 4 in BishopCírculo gives n = 3.
        const int n = e.NúmeroLíneasDovelas - 1;
        for (auto campo : {&Module1::AnchoDovela, &Module1::AbscisaCentroDovela, &Module1::OrdenadaTaludDovela,
                           &Module1::OrdenadaCentroDovela, &Module1::PresiónPorosDovela, &Module1::PesoUnitarioDovela,
                           &Module1::EsfuerzoNormalTotal, &Module1::EsfuerzoNormalEfectivo,
                           &Module1::EsfuerzoTangencialMovilizado})
            ExpectIguales(l.*campo, e.*campo, n);
        // Per-slice friction and cohesion are compared for soil and for rock with instantaneous
        // parameters.
        if (suelo || instantáneos) {
            ExpectIguales(l.FricciónDovela, e.FricciónDovela, n);
            ExpectIguales(l.CohesiónDovela, e.CohesiónDovela, n);
        }
        if (roca) {
            for (auto campo : {&Module1::Parámetro_aDovela, &Module1::EsfuerzoPrincipalMenor, &Module1::EsfuerzoPrincipalMayor})
                ExpectIguales(l.*campo, e.*campo, n);
            // Per-slice m and s are compared only for rock without instantaneous parameters.
            if (!instantáneos) {
                ExpectIguales(l.Parámetro_mDovela, e.Parámetro_mDovela, n);
                ExpectIguales(l.Parámetro_sDovela, e.Parámetro_sDovela, n);
            }
        }
        const int N = e.NúmeroDeIteración;
        ASSERT_EQ(l.NúmeroDeIteración, N);
        // The loaded array must end at N even when the expected one is sized to 100.
        EXPECT_EQ(l.FactorDeSeguridad.UBound(), N);
        EXPECT_EQ(l.FactorDeSeguridad(N), e.FactorDeSeguridad(N));
        if (e.MétodoDeCálculo == 1) {
            EXPECT_EQ(l.PrimerMultiplicador(N), e.PrimerMultiplicador(N));
            EXPECT_EQ(l.SegundoMultiplicador(N), e.SegundoMultiplicador(N));
        }
        if (e.MétodoDeCálculo == 4) ExpectIguales(l.AlturaAplicaciónEmpuje, e.AlturaAplicaciónEmpuje, n);
    }

    // These scalars are compared for every project whether it is calculated or not, so a builder
    // that leaves them untouched expects NuevoProyecto's values back.
    for (auto campo : {&Module1::AbscisaPrimerPuntoGrieta, &Module1::OrdenadaPrimerPuntoGrieta,
                       &Module1::AbscisaSegundoPuntoGrieta, &Module1::OrdenadaSegundoPuntoGrieta,
                       &Module1::OrdenadaNivelFreáticoGrieta, &Module1::AbscisaNivelFreáticoGrieta,
                       &Module1::EmpujeAguaGrieta, &Module1::SumaEsfuerzosTangenciales,
                       &Module1::SumaEsfuerzosNormalesTotales, &Module1::SumaEsfuerzosPrincipalesMayores,
                       &Module1::SumaEsfuerzosNormalesEfectivos, &Module1::SumaEsfuerzosPrincipalesMenores,
                       &Module1::FactorSeguridadConAnclaje, &Module1::InclinaciónAnclajes, &Module1::DiámetroAnclajes,
                       &Module1::EsfuerzoRoturaAnclaje, &Module1::NúmeroGuayasObarras,
                       &Module1::SeparaciónAnclajesActivos, &Module1::SeparaciónAnclajesPasivos})
        EXPECT_EQ(l.*campo, e.*campo);
    // The laboratory pairs are compared only for rock with laboratory data given, test by test up
    // to each stratum's count.
    if (roca && e.DatosLaboratorioDados != Falso) {
        for (int k = 1; k <= NE; ++k) {
            ASSERT_EQ(l.NúmeroEnsayosEstrato(k), e.NúmeroEnsayosEstrato(k));
            for (int j = 1; j <= e.NúmeroEnsayosEstrato(k); ++j) {
                EXPECT_EQ(l.Sigma1Laboratorio(k, j), e.Sigma1Laboratorio(k, j));
                EXPECT_EQ(l.Sigma3Laboratorio(k, j), e.Sigma3Laboratorio(k, j));
            }
        }
    }
    if (instantáneos) {
        EXPECT_EQ(l.DefiniciónDeParámetrosInstantáneos, e.DefiniciónDeParámetrosInstantáneos);
    }
}

}  // namespace pendix::prueba
