// The printed report's page model: golden dumps written from the layout rules, page breaks of
// the slice table, descriptions, and reports of projects with missing data.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "InteraccionGuionada.h"
#include "commands/AbrirGuardar.h"
#include "commands/ComandosVentana.h"
#include "commands/Editor.h"
#include "commands/NuevoProyecto.h"
#include "project/Numeros.h"
#include "results/Informe.h"

namespace pendix {
namespace {

// One line per cell, pages in order and each page's cells by line and column, for example
// "p1 l4 c15 12BU Descripción del proyecto:".
std::string VolcadoInforme(const Informe& informe) {
    std::string volcado;
    for (std::size_t p = 0; p < informe.páginas.size(); ++p) {
        std::vector<CeldaInforme> celdas = informe.páginas[p].celdas;
        std::stable_sort(celdas.begin(), celdas.end(), [](const CeldaInforme& a, const CeldaInforme& b) {
            return a.línea != b.línea ? a.línea < b.línea : a.columna < b.columna;
        });
        for (const CeldaInforme& c : celdas) {
            volcado += "p" + std::to_string(p + 1) + " l" + std::to_string(c.línea) + " c" + std::to_string(c.columna) +
                       " " + std::to_string(c.puntos) + (c.negrita ? "B" : "") + (c.subrayado ? "U" : "") + " " +
                       c.texto + "\n";
        }
    }
    return volcado;
}

void Llenar(Arreglo<double>& a, const std::vector<double>& v) {
    a.ReDim(static_cast<int>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) a(static_cast<int>(i) + 1) = v[i];
}

void Puntos(Arreglo<double>& x, Arreglo<double>& y, Entero& n, const std::vector<std::pair<double, double>>& p) {
    n = static_cast<Entero>(p.size());
    x.ReDim(n);
    y.ReDim(n);
    for (std::size_t i = 0; i < p.size(); ++i) {
        x(static_cast<int>(i) + 1) = p[i].first;
        y(static_cast<int>(i) + 1) = p[i].second;
    }
}

// Slices laid out by a rule, so that any number of them can be printed.
void Dovelas(Module1& m, int n) {
    m.NúmeroLíneasDovelas = static_cast<Entero>(n + 1);
    for (Arreglo<double>* a : {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaCentroDovela, &m.OrdenadaTaludDovela,
                               &m.PresiónPorosDovela, &m.CohesiónDovela, &m.FricciónDovela, &m.PesoUnitarioDovela,
                               &m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo, &m.EsfuerzoTangencialMovilizado})
        a->ReDim(n);
    for (int i = 1; i <= n; ++i) {
        m.AnchoDovela(i) = 1;
        m.AbscisaCentroDovela(i) = 20.5 - i;
        m.EsfuerzoNormalTotal(i) = i;
    }
}

// A small soil project calculated by Bishop: three slope points, a planar failure surface of
// two points, a tension crack, no water table, one stratum of two points, no loads and four
// slices. Its report takes three pages.
Module1 SueloPequeño() {
    Module1 m;
    m.ProgresivaInicial = "0+100";
    m.ProgresivaFinal = "0+180";
    m.FechaProyecto = "14/12/2026";
    m.IngResponsable = "Ana Pérez";
    m.Empresa = "Geotecnia Andina";
    m.SueloRoca = "S";
    m.MétodoDeCálculo = 2;
    m.MultiplicadorLagrange1 = 12.5;
    m.MultiplicadorLagrange2 = 0.04;
    m.FSInicial = 1.5;
    m.NúmeroDovelas = 4;
    m.AbscisaCentroCírculo = 25.3;
    m.OrdenadaCentroCírculo = 31.25;
    m.RadioCírculoFalla = 30;
    m.CoeficienteSísmicoHorizontal = 0.15;
    m.CoeficienteSísmicoVertical = -0.05;
    m.AbscisaPrimerPuntoGrieta = 20;
    m.OrdenadaPrimerPuntoGrieta = 10;
    m.AbscisaSegundoPuntoGrieta = 20;
    m.OrdenadaSegundoPuntoGrieta = 8;
    m.AbscisaNivelFreáticoGrieta = 20;
    m.OrdenadaNivelFreáticoGrieta = 9;
    Puntos(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, {{30, 10}, {10, 10}, {0, 0}});
    Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{20, 10}, {0, 0}});
    m.NúmeroUniones = 1;
    Llenar(m.PuntoInicialUnión, {1});
    Llenar(m.PuntoFinalUnión, {2});
    m.TipoUnión.ReDim(1);
    m.TipoUnión(1) = "L";
    m.NúmeroEstratos = 1;
    m.NúmeroPuntosEstrato.ReDim(1);
    m.NúmeroPuntosEstrato(1) = 2;
    m.XEstrato.ReDim(1, 2);
    m.YEstrato.ReDim(1, 2);
    m.XEstrato(1, 1) = 30;
    m.YEstrato(1, 1) = 4;
    m.XEstrato(1, 2) = -10;
    m.YEstrato(1, 2) = -2.5;
    Llenar(m.Cohesión, {2.5});
    Llenar(m.Fricción, {30});
    Llenar(m.PesoUnitarioHúmedo, {1.8});
    Llenar(m.PesoUnitarioSaturado, {2.05});
    m.TipoEstrato.ReDim(1);
    m.TipoEstrato(1) = 1;
    Llenar(m.ParámetroPresiónIntersticial, {0.25});
    Llenar(m.CoeficienteConsolidaciónVertical, {0.000123});
    Llenar(m.TiempoDeConstrucción, {6});
    m.NúmeroLíneasDovelas = 5;
    Llenar(m.AnchoDovela, {5, 5, 5, 5});
    Llenar(m.AbscisaCentroDovela, {17.5, 12.5, 7.5, 2.5});
    Llenar(m.OrdenadaCentroDovela, {8.75, 6.25, 3.75, 1.25});
    Llenar(m.OrdenadaTaludDovela, {10, 10, 7.5, 2.5});
    Llenar(m.PresiónPorosDovela, {0, 0.5, -0.004, 0});
    Llenar(m.CohesiónDovela, {2.5, 2.5, 2.5, 2.5});
    Llenar(m.FricciónDovela, {30, 30, 30, 30});
    Llenar(m.PesoUnitarioDovela, {1.8, 1.8, 2, 2});
    Llenar(m.EsfuerzoNormalTotal, {4, 8, 8, 4});
    Llenar(m.EsfuerzoNormalEfectivo, {4, 7.5, 8, 4});
    Llenar(m.EsfuerzoTangencialMovilizado, {2, 4, 4, 2});
    m.SumaEsfuerzosNormalesTotales = 24;
    m.SumaEsfuerzosNormalesEfectivos = 23.5;
    m.SumaEsfuerzosTangenciales = 12;
    // Left by an earlier rock calculation: a soil report prints them as they stand.
    m.SumaEsfuerzosPrincipalesMenores = 99;
    m.SumaEsfuerzosPrincipalesMayores = 99;
    m.NúmeroDeIteración = 2;
    Llenar(m.FactorDeSeguridad, {1.3, 1.2346});
    m.CálculoRealizado = Verdadero;
    return m;
}

const char* const DescripciónSuelo = "Terraplén de prueba\r\nsobre arcilla blanda";

// Page 1 down to the strata coordinates, common to both materials but for the note (line 13).
const char* const PrimerasLíneas = R"(p1 l4 c15 12BU Descripción del proyecto:
p1 l6 c15 10 Terraplén de prueba  sobre arcilla blanda
p1 l7 c15 12 Progresiva inicial: 0+100
p1 l8 c15 12 Progresiva final: 0+180
p1 l9 c15 12 Fecha del proyecto: 14/12/2026
p1 l10 c15 12 Ing. Responsable: Ana Pérez
p1 l11 c15 12 Empresa responsable: Geotecnia Andina
)";

const char* const CoordenadasPágina1 = R"(p1 l15 c30 12BU Coordenadas del talud
p1 l17 c32 12BU X (m)
p1 l17 c42 12BU Y (m)
p1 l19 c32 10 30.00
p1 l19 c42 10 10.00
p1 l20 c32 10 10.00
p1 l20 c42 10 10.00
p1 l21 c32 10 0.00
p1 l21 c42 10 0.00
p1 l23 c30 12BU Coordenadas de superficie de falla
p1 l25 c32 12BU X (m)
p1 l25 c42 12BU Y (m)
p1 l27 c32 10 20.00
p1 l27 c42 10 10.00
p1 l28 c32 10 0.00
p1 l28 c42 10 0.00
p1 l29 c30 12BU Coordenadas de la grieta de tracción
p1 l31 c32 12BU X (m)
p1 l31 c42 12BU Y (m)
p1 l32 c32 10 20.00
p1 l32 c42 10 10.00
p1 l33 c32 10 20.00
p1 l33 c42 10 8.00
p1 l34 c30 12BU Coordenadas del nivel freático en la grieta
p1 l36 c32 12BU X (m)
p1 l36 c42 12BU Y (m)
p1 l37 c32 10 20.00
p1 l37 c42 10 9.00
p1 l38 c30 12BU Coordenadas del nivel freático
p1 l40 c32 12BU X (m)
p1 l40 c42 12BU Y (m)
p1 l43 c30 12BU Coordenadas de los estratos
p1 l45 c32 12BU X (m)
p1 l45 c42 12BU Y (m)
p1 l47 c32 10U Estrato No 1
p1 l48 c32 10 30.00
p1 l48 c42 10 4.00
p1 l49 c32 10 -10.00
p1 l49 c42 10 -2.50
p1 l52 c22 12BU Propiedades geomecánicas de los estratos
)";

// Page 2 from the initial parameters to the circle (the strata table above it differs).
const char* const ParámetrosPágina2 = R"(p2 l9 c22 12BU Parámetros iniciales de cálculo
p2 l10 c22 10 µ1,µ2: Multiplicadores de Lagrange
p2 l11 c22 10 µ1/µ2: Abscisa definida a través de los multiplicadores
p2 l12 c22 10 1/µ2: Ordenada definida a través de los multiplicadores
p2 l13 c22 10 FS: Factor de seguridad
p2 l14 c22 10 σo: Esfuerzo inicial en la cresta del talud
p2 l15 c22 10 ND: Número de dovelas iniciales consideradas
p2 l17 c22 12BU µ1/µ2 (m)
p2 l17 c32 12BU 1/µ2 (m)
p2 l17 c42 12BU FS
p2 l17 c52 12BU σo
p2 l17 c62 12BU ND
p2 l18 c23 10 12.50
p2 l18 c32 10 0.04
p2 l18 c42 10 1.50
p2 l18 c52 10 0.00
p2 l18 c62 10 4.00
p2 l20 c22 12BU Coordenadas y radio del círculo de falla
p2 l22 c22 12BU xo(m)
p2 l22 c32 12BU yo((m)
p2 l22 c42 12BU RC((m)
p2 l23 c22 10 25.30
p2 l23 c32 10 31.25
p2 l23 c42 10 30.00
p2 l25 c22 12BU Parámetros finales de cálculo
p2 l26 c22 12BU µ1/µ2 (m)
p2 l26 c32 12BU 1/µ2((m)
p2 l26 c42 12BU FS
)";

// Page 2 from the seismic coefficients, and page 3 down to the slice table's legend.
const char* const CargasPáginas2y3 = R"(p2 l30 c22 12BU Coeficientes Sísmicos
p2 l31 c22 10 kh: Coeficiente sísmico horizontal
p2 l32 c22 10 kv: Coeficiente sísmico vertical
p2 l34 c22 12BU kh
p2 l34 c32 12BU kv
p2 l35 c22 10 0.15
p2 l35 c32 10 -0.05
p2 l37 c22 12BU Tipo de falla entre los puntos que la definen.
p2 l38 c22 10 Ejemplo:
p2 l39 c22 10 Pto I = 1: Punto inicial donde comienza el tipo de falla entre puntos.
p2 l40 c22 10 Pto F = 2: Punto final donde finaliza el tipo de falla entre puntos.
p2 l41 c22 10 Tipo de falla = L: Falla planar entre los puntos 1 y 2.
p2 l42 c22 10 Tipo de falla = C: Círculo de falla entre los puntos 1 y 2.
p2 l43 c22 10 Tipo de falla = P: Curva ajustada de falla entre los puntos 1 y 3.
p2 l45 c22 12BU Pto I
p2 l45 c32 12BU Pto F
p2 l45 c42 12BU Tipo falla
p2 l46 c23 10 1
p2 l46 c33 10 2
p2 l46 c44 10 L
p2 l48 c22 12BU Cargas uniformemente distribuidas.
p2 l49 c22 10 xo: Abscisa inicial del tramo de carga uniformemente distribuida .
p2 l50 c22 10 yo: Ordenada inicial del tramo de carga uniformemente distribuida .
p2 l51 c22 10 xf: Abscisa final del tramo de carga uniformemente distribuida .
p2 l52 c22 10 yf: Ordenada final del tramo de carga uniformemente distribuida .
p2 l53 c22 10 qx: Carga uniformemente distribuida en la dirección x.
p2 l54 c22 10 qy: Carga uniformemente distribuida en la dirección y.
p2 l61 c48 10  2
p3 l5 c22 12BU xo (m)
p3 l5 c32 12BU yo (m)
p3 l5 c42 12BU xf (m)
p3 l5 c52 12BU yf (m)
p3 l5 c62 12BU qx (ton/m2)
p3 l5 c75 12BU qy (ton/m2)
p3 l8 c22 12BU Cargas puntuales.
p3 l9 c22 10 xp: Abscisa de aplicación de la carga puntual.
p3 l10 c22 10 yp: Ordenada de aplicación de la carga puntual.
p3 l11 c22 10 Px: Carga puntual en la dirección 'X'.
p3 l12 c22 10 Py: Carga puntual en la dirección 'Y'.
p3 l14 c22 12BU xp (m)
p3 l14 c32 12BU yp (m)
p3 l14 c42 12BU Px (ton)
p3 l14 c52 12BU Py (ton)
p3 l17 c10 8BU Características geométricas y geomecánicas de las dovelas.
p3 l18 c10 10 No: Número de dovela.
p3 l19 c10 10 dx (m): Ancho de dovela.
p3 l20 c10 10 xo, yo (m): Abscisa y ordenada del centro de cada dovela.
p3 l21 c10 10 yt (m): Ordenada del talud en el centro de cada dovela.
p3 l22 c10 10 u (ton/m2): Presión de poros en el centro de cada dovela.
)";

const char* const LeyendaDovelasComún = R"(p3 l24 c10 10 γ (ton/m3): Peso unitario promedio.
p3 l25 c10 10 σ (ton/m2): Esfuerzo normal en la base de cada dovela.
p3 l26 c10 10 σ' (ton/m2): Esfuerzo efectivo en la base de cada dovela.
p3 l27 c10 10 tau (ton/m2): Esfuerzo tangencial movilizado.
)";

TEST(Informe, ProyectoDeSueloPequeñoEnTresPáginas) {
    const std::string esperado = std::string(PrimerasLíneas) +
        "p1 l13 c15 12 Nota:Cálculo hecho por el método de Bishop\n" + CoordenadasPágina1 +
        R"(p1 l53 c22 10 C, Ø: Cohesión y fricción del material
p1 l55 c22 10 γh: Peso unitario húmedo
p1 l56 c22 10 γs: Peso unitario saturado
p1 l57 c22 10 A/B: A: Terraplenes o rellenos. B: Estratos naturales.
p1 l58 c22 10 B: Parámetro de presión de poros
p1 l59 c22 10 Cv:Coeficiente de consolidación vertical.
p1 l60 c22 10 t: Tiempo de construcción.
p1 l61 c48 10  1
p2 l6 c12 12BU Est No
p2 l6 c20 12BU c (ton/m2)
p2 l6 c31 12BU Ø º
p2 l6 c38 12BU γh(ton/m3)
p2 l6 c50 12BU γs(ton/m3
p2 l6 c62 12BU A/B
p2 l6 c67 12BU B 
p2 l6 c72 12BU CV(cm2/s
p2 l6 c82 12BU t(meses)
p2 l7 c14 10  1
p2 l7 c22 10 2.50
p2 l7 c31 10 30.00
p2 l7 c42 10 1.80
p2 l7 c53 10 2.05
p2 l7 c63 10 A
p2 l7 c67 10 0.25
p2 l7 c72 10 0.00012
p2 l7 c82 10 6.00
)" + ParámetrosPágina2 +
        R"(p2 l28 c22 10 0.00
p2 l28 c32 10 0.00
p2 l28 c42 10 1.235
)" + CargasPáginas2y3 +
        "p3 l23 c10 10 c (ton/m2), Ø (°): Cohesión  y fricción del material en la base de cada dovela.\n" +
        LeyendaDovelasComún +
        R"(p3 l30 c10 10BU No
p3 l30 c15 10BU dx
p3 l30 c20 10BU xo
p3 l30 c25 10BU yo
p3 l30 c30 10BU yt
p3 l30 c35 10BU u
p3 l30 c40 10BU c
p3 l30 c45 10BU Ø
p3 l30 c51 10BU γ
p3 l30 c55 10BU σ
p3 l30 c60 10BU σ'
p3 l30 c65 10BU tau
p3 l32 c10 10  1
p3 l32 c15 10 5.00
p3 l32 c20 10 17.50
p3 l32 c25 10 8.75
p3 l32 c30 10 10.00
p3 l32 c35 10 0.00
p3 l32 c40 10 2.50
p3 l32 c45 10 30.00
p3 l32 c51 10 1.80
p3 l32 c55 10 4.00
p3 l32 c60 10 4.00
p3 l32 c65 10 2.00
p3 l33 c10 10  2
p3 l33 c15 10 5.00
p3 l33 c20 10 12.50
p3 l33 c25 10 6.25
p3 l33 c30 10 10.00
p3 l33 c35 10 0.50
p3 l33 c40 10 2.50
p3 l33 c45 10 30.00
p3 l33 c51 10 1.80
p3 l33 c55 10 8.00
p3 l33 c60 10 7.50
p3 l33 c65 10 4.00
p3 l34 c10 10  3
p3 l34 c15 10 5.00
p3 l34 c20 10 7.50
p3 l34 c25 10 3.75
p3 l34 c30 10 7.50
p3 l34 c35 10 0.00
p3 l34 c40 10 2.50
p3 l34 c45 10 30.00
p3 l34 c51 10 2.00
p3 l34 c55 10 8.00
p3 l34 c60 10 8.00
p3 l34 c65 10 4.00
p3 l35 c10 10  4
p3 l35 c15 10 5.00
p3 l35 c20 10 2.50
p3 l35 c25 10 1.25
p3 l35 c30 10 2.50
p3 l35 c35 10 0.00
p3 l35 c40 10 2.50
p3 l35 c45 10 30.00
p3 l35 c51 10 2.00
p3 l35 c55 10 4.00
p3 l35 c60 10 4.00
p3 l35 c65 10 2.00
p3 l36 c10 12BU Suma esfuerzos actuantes en la superficie de falla (ton/m2)
p3 l37 c14 12BU σ
p3 l37 c22 12BU σ'
p3 l37 c30 12BU tau
p3 l37 c38 12BU σ3
p3 l37 c46 12BU σ1
p3 l38 c12 10 24.00
p3 l38 c20 10 23.50
p3 l38 c28 10 12.00
p3 l38 c36 10 99.00
p3 l38 c44 10 99.00
)";
    EXPECT_EQ(VolcadoInforme(ConstruirInforme(SueloPequeño(), DescripciónSuelo)), esperado);
}

// The same section as rock, calculated by the variational method, with anchors designed.
Module1 RocaPequeña() {
    Module1 m = SueloPequeño();
    m.SueloRoca = "R";
    m.MétodoDeCálculo = 1;
    Llenar(m.Parámetro_m_intacto, {10});
    Llenar(m.Parámetro_GSI, {45});
    Llenar(m.Parámetro_m, {1.402});
    Llenar(m.Parámetro_s, {0.00222});
    Llenar(m.PesoUnitarioHúmedo, {2.5});
    Llenar(m.PesoUnitarioSaturado, {2.6});
    Llenar(m.CompresiónSimple, {5000});
    m.NúmeroDeIteración = 3;
    Llenar(m.PrimerMultiplicador, {1, 2, 3.456});
    Llenar(m.SegundoMultiplicador, {0.1, 0.2, -0.0312});
    Llenar(m.FactorDeSeguridad, {1.5, 1.45, 1.4321});
    m.NúmeroLíneasDovelas = 4;
    Llenar(m.AnchoDovela, {5, 5, 10});
    Llenar(m.AbscisaCentroDovela, {17.5, 12.5, 5});
    Llenar(m.OrdenadaCentroDovela, {8.75, 6.25, 2.5});
    Llenar(m.OrdenadaTaludDovela, {10, 10, 5});
    Llenar(m.PresiónPorosDovela, {0, 0, 0});
    Llenar(m.Parámetro_mDovela, {1.402, 1.402, 1.402});
    Llenar(m.Parámetro_sDovela, {0.00222, 0.00222, 0.00222});
    Llenar(m.PesoUnitarioDovela, {2.5, 2.5, 2.5});
    Llenar(m.EsfuerzoNormalTotal, {4, 8, 6});
    Llenar(m.EsfuerzoNormalEfectivo, {4, 8, 6});
    Llenar(m.EsfuerzoTangencialMovilizado, {2, 4, 3});
    Llenar(m.EsfuerzoPrincipalMenor, {1, 2, 1.5});
    Llenar(m.EsfuerzoPrincipalMayor, {9, 18, 13.5});
    m.SumaEsfuerzosNormalesTotales = 18;
    m.SumaEsfuerzosNormalesEfectivos = 18;
    m.SumaEsfuerzosTangenciales = 9;
    m.SumaEsfuerzosPrincipalesMenores = 4.5;
    m.SumaEsfuerzosPrincipalesMayores = 40.5;
    m.FactorSeguridadConAnclaje = 1.5;
    m.InclinaciónAnclajes = 15;
    m.DiámetroAnclajes = 1;
    m.EsfuerzoRoturaAnclaje = 10500;
    m.NúmeroGuayasObarras = 4;
    m.SeparaciónAnclajesActivos = 2.35;
    m.SeparaciónAnclajesPasivos = 3.1;
    return m;
}

TEST(Informe, ProyectoDeRocaPequeñoConAnclajes) {
    const std::string esperado = std::string(PrimerasLíneas) +
        "p1 l13 c15 12 Nota:Cálculo hecho por el método de Leshchinsky and Ching-Chuan Huang\n" + CoordenadasPágina1 +
        R"(p1 l53 c22 10 (mi,si); (m,s): Parámetros de la roca roca intacta y del macizo rocoso.
p1 l54 c22 10 GSI: Indice de calidad del macizo rocoso.
p1 l55 c22 10 γh: Peso unitario húmedo
p1 l56 c22 10 γs: Peso unitario saturado
p1 l57 c22 10 cs: Compresión simple
p1 l61 c48 10  1
p2 l6 c12 12BU Est No
p2 l6 c21 12BU mi
p2 l6 c30 12BU GSI
p2 l6 c39 12BU m
p2 l6 c48 12BU s
p2 l6 c57 12BU γn(ton/m3)
p2 l6 c70 12BU γs(ton/m3)
p2 l6 c83 12BU cs (ton/m2)
p2 l7 c13 10  1
p2 l7 c20 10 10.0000
p2 l7 c29 10 45.0000
p2 l7 c38 10 1.4020
p2 l7 c47 10 0.0022
p2 l7 c58 10 2.50
p2 l7 c71 10 2.60
p2 l7 c85 10 5000.00
)" + ParámetrosPágina2 +
        R"(p2 l28 c22 10 3.46
p2 l28 c32 10 -0.03
p2 l28 c42 10 1.432
)" + CargasPáginas2y3 + "p3 l23 c10 10 m,s: Parámetros de caracterización de la roca.\n" +
        LeyendaDovelasComún +
        R"(p3 l28 c10 10 σ3 (ton/m2): Esfuerzo principal menor.
p3 l29 c10 10 σ1 (ton/m2): Esfuerzo principal mayor.
p3 l30 c10 10BU No
p3 l30 c15 10BU dx
p3 l30 c20 10BU xo
p3 l30 c25 10BU yo
p3 l30 c30 10BU yt
p3 l30 c35 10BU u
p3 l30 c40 10BU m
p3 l30 c46 10BU s
p3 l30 c53 10BU γ
p3 l30 c57 10BU σ
p3 l30 c61 10BU σ'
p3 l30 c65 10BU tau
p3 l30 c70 10BU σ3
p3 l30 c75 10BU σ1
p3 l32 c10 10  1
p3 l32 c15 10 5.00
p3 l32 c20 10 17.50
p3 l32 c25 10 8.75
p3 l32 c30 10 10.00
p3 l32 c35 10 0.00
p3 l32 c40 10 1.4020
p3 l32 c46 10 0.00222
p3 l32 c53 10 2.50
p3 l32 c57 10 4.00
p3 l32 c61 10 4.00
p3 l32 c65 10 2.00
p3 l32 c70 10 1.00
p3 l32 c75 10 9.00
p3 l33 c10 10  2
p3 l33 c15 10 5.00
p3 l33 c20 10 12.50
p3 l33 c25 10 6.25
p3 l33 c30 10 10.00
p3 l33 c35 10 0.00
p3 l33 c40 10 1.4020
p3 l33 c46 10 0.00222
p3 l33 c53 10 2.50
p3 l33 c57 10 8.00
p3 l33 c61 10 8.00
p3 l33 c65 10 4.00
p3 l33 c70 10 2.00
p3 l33 c75 10 18.00
p3 l34 c10 10  3
p3 l34 c15 10 10.00
p3 l34 c20 10 5.00
p3 l34 c25 10 2.50
p3 l34 c30 10 5.00
p3 l34 c35 10 0.00
p3 l34 c40 10 1.4020
p3 l34 c46 10 0.00222
p3 l34 c53 10 2.50
p3 l34 c57 10 6.00
p3 l34 c61 10 6.00
p3 l34 c65 10 3.00
p3 l34 c70 10 1.50
p3 l34 c75 10 13.50
p3 l35 c10 12BU Suma esfuerzos actuantes en la superficie de falla (ton/m2)
p3 l36 c14 12BU σ
p3 l36 c22 12BU σ'
p3 l36 c30 12BU tau
p3 l36 c38 12BU σ3
p3 l36 c46 12BU σ1
p3 l37 c12 10 18.00
p3 l37 c20 10 18.00
p3 l37 c28 10 9.00
p3 l37 c36 10 4.50
p3 l37 c44 10 40.50
p3 l39 c10 12BU Datos de anclajes y separación aproximada de los anclajes
p3 l41 c10 10 (FS)a: Factor de seguridad proporcionado por los anclajes.
p3 l42 c10 10 i(º: Inclinación de los anclajes. Si su valor es positivo su orientación es hacia abajo.
p3 l43 c10 10 d(pulg): Diámetros de las barras o guayas de los anclajes en pulgadas.
p3 l44 c10 10 Esf_u (Kg/cm2): Resistencia última de las barras o guayas del anclaje en (Kg/cm2).
p3 l45 c10 10 Ng:Número de barras o guayas del anclaje.
p3 l46 c10 10 Sa: Separación de los anclajes para el caso activo (m).
p3 l47 c10 10 Sp: Separación de los anclajes para el caso pasivo (m).
p3 l48 c14 12BU (FS)a
p3 l48 c22 12BU i(º)
p3 l48 c30 12BU d(pulg)
p3 l48 c40 12BU Esf_u (Kg/cm2)
p3 l48 c57 12BU Ng
p3 l48 c62 12BU Sa (m)
p3 l48 c70 12BU Sp (m)
p3 l50 c14 10 1.50
p3 l50 c22 10 15.00
p3 l50 c31 10 1.00
p3 l50 c43 10 10500.00
p3 l50 c57 10 4.00
p3 l50 c63 10 2.35
p3 l50 c71 10 3.10
)";
    EXPECT_EQ(VolcadoInforme(ConstruirInforme(RocaPequeña(), DescripciónSuelo)), esperado);
}

// A soil report prints all five stress sums: the two principal-stress sums as the project data
// hold them, 0 in a project no rock calculation touched.
TEST(Informe, LasSumasDeSueloIncluyenLasPrincipales) {
    struct Caso {
        double menores, mayores;
        const char* textoMenores;
        const char* textoMayores;
    } casos[] = {{0, 0, "0.00", "0.00"}, {4.5, 40.5, "4.50", "40.50"}, {-1.234, 1234.5, "-1.23", "1234.50"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.textoMayores);
        Module1 m = SueloPequeño();
        m.SumaEsfuerzosPrincipalesMenores = c.menores;
        m.SumaEsfuerzosPrincipalesMayores = c.mayores;
        const std::string volcado = VolcadoInforme(ConstruirInforme(m, DescripciónSuelo));
        const std::string sumas = "p3 l38 c12 10 24.00\np3 l38 c20 10 23.50\np3 l38 c28 10 12.00\np3 l38 c36 10 " +
                                  std::string(c.textoMenores) + "\np3 l38 c44 10 " + c.textoMayores + "\n";
        EXPECT_NE(volcado.find(sumas), std::string::npos) << volcado.substr(volcado.find("p3 l36"));
    }
}

// The columns of the slice table's headings line, by heading.
std::map<std::string, int> ColumnasDeLaTabla(const Informe& informe) {
    std::map<std::string, int> columnas;
    int línea = -1;
    for (const PáginaInforme& p : informe.páginas)
        for (const CeldaInforme& c : p.celdas) {
            if (c.texto == "No" && c.negrita && c.puntos == 10 && línea < 0) línea = c.línea;
            if (línea >= 0 && c.línea == línea && c.negrita) columnas[c.texto] = c.columna;
        }
    return columnas;
}

// A column of the slice table moves right, by whole columns of 6 points, when a value of the
// column before it would come closer than 2 points to it; what follows moves only as far as
// it must. Widths at 10 points: a figure 5.56, the point 2.78, the minus 3.33.
TEST(Informe, LasColumnasDeLaTablaDeDovelasQuedanSeparadas) {
    const std::map<std::string, int> suelo = {{"No", 10}, {"dx", 15}, {"xo", 20}, {"yo", 25}, {"yt", 30}, {"u", 35},
                                              {"c", 40},  {"Ø", 45},  {"γ", 51},  {"σ", 55},  {"σ'", 60}, {"tau", 65}};
    struct Caso {
        const char* nombre;
        bool roca;
        std::function<void(Module1&)> cambiar;
        std::map<std::string, int> movidas;  // the columns that leave their place, and where to
    } casos[] = {
        // "17.50" is 25.02 points: 27.02 fit in the 5 columns (30 points) up to yo.
        {"lo que cabe no se mueve", false, [](Module1&) {}, {}},
        // "123.45", 30.58 points, needs 6 columns: yo at 26; "8.75" needs 4, and yt stays at 30.
        {"abscisa de tres cifras", false, [](Module1& m) { m.AbscisaCentroDovela(1) = 123.45; }, {{"yo", 26}}},
        // "-1234.50", 39.47 points, needs 7: yo 27; "8.75" (4) yt 31; "10.00" (5) u 36; "0.50"
        // (4) leaves c at 40.
        {"abscisa negativa de cuatro cifras", false, [](Module1& m) { m.AbscisaCentroDovela(2) = -1234.5; },
         {{"yo", 27}, {"yt", 31}, {"u", 36}}},
        // "12.5000", 36.14 points, needs 7: s 47; "0.00222" (7) γ 54; "2.50" (4) σ 58; σ' 62,
        // tau 66; then σ3 keeps 70 and σ1 75.
        {"m de dos cifras", true, [](Module1& m) { m.Parámetro_mDovela(2) = 12.5; },
         {{"s", 47}, {"γ", 54}, {"σ", 58}, {"σ'", 62}, {"tau", 66}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m = c.roca ? RocaPequeña() : SueloPequeño();
        c.cambiar(m);
        std::map<std::string, int> esperadas = suelo;
        if (c.roca) {
            esperadas.erase("c");
            esperadas.erase("Ø");
            // "1.4020", 30.58 points, needs 6 columns: s at 46 at the least.
            esperadas.insert({{"m", 40}, {"s", 46}, {"γ", 53}, {"σ", 57}, {"σ'", 61}, {"σ3", 70}, {"σ1", 75}});
        }
        for (const auto& [encabezado, columna] : c.movidas) esperadas[encabezado] = columna;
        EXPECT_EQ(ColumnasDeLaTabla(ConstruirInforme(m, DescripciónSuelo)), esperadas);
    }
}

// Where a kind of cell lands: page and line of each cell whose text is given.
std::vector<std::pair<int, int>> Lugares(const Informe& informe, const std::string& texto, int puntos = -1,
                                         int columna = -1) {
    std::vector<std::pair<int, int>> lugares;
    for (std::size_t p = 0; p < informe.páginas.size(); ++p)
        for (const CeldaInforme& c : informe.páginas[p].celdas)
            if (c.texto == texto && (puntos < 0 || c.puntos == puntos) && (columna < 0 || c.columna == columna))
                lugares.emplace_back(static_cast<int>(p) + 1, c.línea);
    return lugares;
}

// Holds for every report: no empty page; the page number of every page but the last at column
// 48 of line 61, and at most that on the last, and nothing else below line 60; every
// slice-table heading has a row below it on its page (when the project has slices at all).
void ComprobarPáginas(const Informe& informe, bool hayDovelas = true) {
    ASSERT_FALSE(informe.páginas.empty());
    for (std::size_t p = 0; p < informe.páginas.size(); ++p) {
        SCOPED_TRACE("página " + std::to_string(p + 1));
        const auto& celdas = informe.páginas[p].celdas;
        ASSERT_FALSE(celdas.empty());
        int númerosDePágina = 0;
        std::set<int> líneasEncabezado;
        std::set<int> líneasFila;
        for (const CeldaInforme& c : celdas) {
            if (c.línea == LíneaNúmeroDePágina) {
                ++númerosDePágina;
                EXPECT_EQ(c.columna, ColumnaNúmeroDePágina);
                EXPECT_EQ(c.texto, " " + std::to_string(p + 1));
            } else {
                EXPECT_GE(c.línea, 4) << c.texto;
                EXPECT_LE(c.línea, ÚltimaLíneaDeFila) << c.texto;
            }
            if (c.texto == "No" && c.negrita) líneasEncabezado.insert(c.línea);
            if (c.columna == 10 && !c.negrita && c.texto.size() > 1 && c.texto[0] == ' ') líneasFila.insert(c.línea);
        }
        if (p + 1 < informe.páginas.size()) EXPECT_EQ(númerosDePágina, 1);
        else EXPECT_LE(númerosDePágina, 1);
        for (int línea : líneasEncabezado)
            if (hayDovelas) {
                EXPECT_TRUE(líneasFila.upper_bound(línea) != líneasFila.end()) << "encabezados solos en la línea " << línea;
            }
    }
}

// Whether the last page carries its number.
bool ÚltimaNumerada(const Informe& informe) {
    const std::string número = " " + std::to_string(informe.páginas.size());
    for (const CeldaInforme& c : informe.páginas.back().celdas)
        if (c.línea == LíneaNúmeroDePágina && c.columna == ColumnaNúmeroDePágina && c.texto == número) return true;
    return false;
}

// The small soil project with n slices. The table's headings are on line 30 of page 3 and its
// first row on line 32, so page 3 holds rows 1 to 24 (lines 32 to 55); every further page
// holds 51 rows on lines 5 to 55 under headings repeated on line 4.
TEST(Informe, SaltosDePáginaDeLaTablaDeDovelas) {
    struct Caso {
        int dovelas;
        int páginas;
        std::pair<int, int> sumas;        // page and line of the sums' title
        std::pair<int, int> últimaFila;   // page and line of the last row
        int encabezados;                  // times the headings are printed
        // The last page closed with its number: no anchors follow sums whose title is on line
        // 52 or below, so that L + 1 > 55 after them.
        bool últimaNumerada;
    } casos[] = {
        {20, 3, {3, 52}, {3, 51}, 1, true},
        {22, 3, {3, 54}, {3, 53}, 1, true},
        {23, 3, {3, 55}, {3, 54}, 1, true},
        // The last row on line 55: the sums go to the next page, under no headings.
        {24, 4, {4, 5}, {3, 55}, 1, false},
        {25, 4, {4, 6}, {4, 5}, 2, false},
        {75, 5, {5, 5}, {4, 55}, 2, false},
        {76, 5, {5, 6}, {5, 5}, 3, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dovelas) + " dovelas");
        Module1 m = SueloPequeño();
        Dovelas(m, c.dovelas);
        const Informe informe = ConstruirInforme(m, DescripciónSuelo);
        ComprobarPáginas(informe);
        EXPECT_EQ(informe.páginas.size(), static_cast<std::size_t>(c.páginas));
        EXPECT_EQ(Lugares(informe, "Suma esfuerzos actuantes en la superficie de falla (ton/m2)"),
                  (std::vector<std::pair<int, int>>{c.sumas}));
        EXPECT_EQ(Lugares(informe, " " + std::to_string(c.dovelas), 10, 10), (std::vector<std::pair<int, int>>{c.últimaFila}));
        EXPECT_EQ(Lugares(informe, "No", 10).size(), static_cast<std::size_t>(c.encabezados));
        EXPECT_EQ(Lugares(informe, " 1", 10, 10), (std::vector<std::pair<int, int>>{{3, 32}}));
        EXPECT_EQ(ÚltimaNumerada(informe), c.últimaNumerada);
    }
}

// The project of bishop_circulo.cod with 9 to 12 slices and without its factor of safety with
// anchors: the sums' title is on line 52 to 55 of the last page, so that L + 1 > 55 after
// them. That page is closed with its number like every page before it, and nothing follows it.
TEST(Informe, LasSumasAlPieDeLaÚltimaPáginaLaCierranConSuNúmero) {
    for (int dovelas = 9; dovelas <= 12; ++dovelas) {
        SCOPED_TRACE(std::to_string(dovelas) + " dovelas");
        Module1 m;
        EstadoForm1 f;
        NuevoProyecto(m, f);
        prueba::InteracciónGuionada ui;
        ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/bishop_circulo.cod", ui));
        Dovelas(m, dovelas);
        m.FactorSeguridadConAnclaje = 0;  // the file's anchor design taken away

        const Informe informe = PrepararInforme(m, f);
        ComprobarPáginas(informe);
        const auto sumas = Lugares(informe, "Suma esfuerzos actuantes en la superficie de falla (ton/m2)");
        ASSERT_EQ(sumas.size(), 1u);
        EXPECT_EQ(sumas[0].first, static_cast<int>(informe.páginas.size()));
        EXPECT_GE(sumas[0].second, 52);
        EXPECT_LE(sumas[0].second, 55);
        EXPECT_TRUE(ÚltimaNumerada(informe));
        // A negative factor of safety with anchors prints no anchors and closes no page.
        m.FactorSeguridadConAnclaje = -1;
        const Informe sinPrueba = PrepararInforme(m, f);
        ComprobarPáginas(sinPrueba);
        EXPECT_EQ(sinPrueba.páginas.size(), informe.páginas.size());
        EXPECT_FALSE(ÚltimaNumerada(sinPrueba));
    }
}

// With n point loads the slice table starts from L = 15 + n on page 3 and its legend ends on
// line 29 + n. Its headings go on one page with the first row below them.
TEST(Informe, EncabezadosDeLaTablaConSuPrimeraFila) {
    struct Caso {
        int cargas;
        int dovelas;
        std::vector<std::pair<int, int>> encabezados;
        std::pair<int, int> primeraFila;
    } casos[] = {
        // Legend to line 52: headings on 53, row 1 on 55, row 2 below headings repeated on page 4.
        {23, 4, {{3, 53}, {4, 4}}, {3, 55}},
        // Legend to line 53: headings on 54 would leave row 1 for line 56: both go to page 4.
        {24, 4, {{4, 5}}, {4, 7}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cargas);
        Module1 m = SueloPequeño();
        std::vector<double> v(static_cast<std::size_t>(c.cargas), 1.0);
        m.NúmeroCargasPuntuales = static_cast<Entero>(c.cargas);
        for (auto* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy}) Llenar(*a, v);
        Dovelas(m, c.dovelas);
        const Informe informe = ConstruirInforme(m, DescripciónSuelo);
        ComprobarPáginas(informe);
        EXPECT_EQ(Lugares(informe, "Características geométricas y geomecánicas de las dovelas."),
                  (std::vector<std::pair<int, int>>{{3, 17 + c.cargas}}));
        EXPECT_EQ(Lugares(informe, "No", 10), c.encabezados);
        EXPECT_EQ(Lugares(informe, " 1", 10, 10), (std::vector<std::pair<int, int>>{c.primeraFila}));
    }
    // Without slices the headings keep their place, and the sums follow on the next page.
    Module1 m = SueloPequeño();
    std::vector<double> v(24, 1.0);
    m.NúmeroCargasPuntuales = 24;
    for (auto* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy}) Llenar(*a, v);
    Dovelas(m, 0);
    const Informe informe = ConstruirInforme(m, DescripciónSuelo);
    ComprobarPáginas(informe, false);
    EXPECT_EQ(Lugares(informe, "No", 10), (std::vector<std::pair<int, int>>{{3, 54}}));
    EXPECT_EQ(Lugares(informe, "Suma esfuerzos actuantes en la superficie de falla (ton/m2)"),
              (std::vector<std::pair<int, int>>{{4, 5}}));
}

TEST(Informe, DescripciónCortaYLarga) {
    // 125 characters, accented ones counted once: printed as typed on line 6; L stays 5.
    std::string corta = "Cañón " + std::string(119, 'x');
    ASSERT_GT(corta.size(), 125u);
    Informe informe = ConstruirInforme(Module1{}, corta);
    EXPECT_EQ(Lugares(informe, corta), (std::vector<std::pair<int, int>>{{1, 6}}));
    EXPECT_EQ(Lugares(informe, "Progresiva inicial: ").front(), (std::pair<int, int>{1, 7}));

    // 150 characters with the first blank after the hundredth at character 106: line 6 holds
    // characters 1 to 106, line 7 the other 44; the strings begin on line 9.
    std::string primera = "ñ" + std::string(104, 'a') + " ";
    std::string segunda = std::string(20, 'b') + "\r\n" + std::string(22, 'c');
    informe = ConstruirInforme(Module1{}, primera + segunda);
    EXPECT_EQ(Lugares(informe, primera), (std::vector<std::pair<int, int>>{{1, 6}}));
    EXPECT_EQ(Lugares(informe, std::string(20, 'b') + "  " + std::string(22, 'c')),
              (std::vector<std::pair<int, int>>{{1, 7}}));
    EXPECT_EQ(Lugares(informe, "Progresiva inicial: ").front(), (std::pair<int, int>{1, 9}));

    // A line break after the hundredth character ends no line: one line of 150 characters.
    std::string sinBlancos = std::string(110, 'd') + "\n" + std::string(39, 'e');
    informe = ConstruirInforme(Module1{}, sinBlancos);
    EXPECT_EQ(Lugares(informe, std::string(110, 'd') + " " + std::string(39, 'e')),
              (std::vector<std::pair<int, int>>{{1, 6}}));

    // A short text's line breaks are blanks too.
    informe = ConstruirInforme(Module1{}, "uno\r\ndos");
    EXPECT_EQ(Lugares(informe, "uno  dos"), (std::vector<std::pair<int, int>>{{1, 6}}));
}

TEST(Informe, DescripciónDeVariasPáginas) {
    // 70 lines of 101 characters: lines 6 to 60 on page 1, the other 15 on lines 5 to 19 of
    // page 2; the strings and the note then fit below them (19 + 8 <= 55).
    std::string línea = std::string(100, 'x') + " ";
    std::string texto;
    for (int i = 0; i < 70; ++i) texto += línea;
    const Informe informe = ConstruirInforme(Module1{}, texto);
    ComprobarPáginas(informe, false);
    const auto lugares = Lugares(informe, línea);
    ASSERT_EQ(lugares.size(), 70u);
    EXPECT_EQ(lugares[0], (std::pair<int, int>{1, 6}));
    EXPECT_EQ(lugares[54], (std::pair<int, int>{1, 60}));
    EXPECT_EQ(lugares[55], (std::pair<int, int>{2, 5}));
    EXPECT_EQ(lugares[69], (std::pair<int, int>{2, 19}));
    EXPECT_EQ(Lugares(informe, "Progresiva inicial: ").front(), (std::pair<int, int>{2, 21}));

    // 45 lines end on line 50: 50 + 8 > 55, so the strings begin a page of their own.
    std::string cuarentaYCinco;
    for (int i = 0; i < 45; ++i) cuarentaYCinco += línea;
    const Informe otro = ConstruirInforme(Module1{}, cuarentaYCinco);
    EXPECT_EQ(Lugares(otro, "Progresiva inicial: ").front(), (std::pair<int, int>{2, 6}));
}

// Long lists go on below headings on a new page at line 5 instead of running off the paper.
TEST(Informe, ListasLargasSiguenEnLaPáginaSiguiente) {
    Module1 m = SueloPequeño();
    std::vector<std::pair<double, double>> puntos;
    for (int i = 0; i < 130; ++i) puntos.emplace_back(200 - i, 1);
    Puntos(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, puntos);
    Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, puntos);
    Puntos(m.XFreático, m.YFreático, m.NúmeroPuntosFreático, puntos);
    m.NúmeroEstratos = 2;
    m.NúmeroPuntosEstrato.ReDim(2);
    m.NúmeroPuntosEstrato(1) = 130;
    m.NúmeroPuntosEstrato(2) = 130;
    m.XEstrato.ReDim(2, 130);
    m.YEstrato.ReDim(2, 130);
    m.NúmeroUniones = 100;
    Llenar(m.PuntoInicialUnión, std::vector<double>(100, 1));
    Llenar(m.PuntoFinalUnión, std::vector<double>(100, 2));
    m.TipoUnión.ReDim(100);
    m.NúmeroCargasUniformes = 100;
    for (auto* a : {&m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf,
                    &m.CargaUniformeQx, &m.CargaUniformeQy})
        Llenar(*a, std::vector<double>(100, 1));
    Dovelas(m, 200);
    ComprobarPáginas(ConstruirInforme(m, DescripciónSuelo));
}

// The slope keeps its own rule: with L = 13, 38 points end on line 56; the 39th is on line 57
// and closes the page; the 40th is the first on page 2, on line 10.
TEST(Informe, TaludConSuPropiaReglaDePágina) {
    for (int n : {38, 39, 40}) {
        SCOPED_TRACE(n);
        Module1 m;
        std::vector<std::pair<double, double>> puntos;
        for (int i = 1; i <= n; ++i) puntos.emplace_back(1000 + i, 0);
        Puntos(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, puntos);
        const Informe informe = ConstruirInforme(m, "");
        const auto último = Lugares(informe, Formato(1000 + n));
        ASSERT_EQ(último.size(), 1u);
        EXPECT_EQ(último[0], (n == 38 ? std::pair<int, int>{1, 56}
                              : n == 39 ? std::pair<int, int>{1, 57}
                                        : std::pair<int, int>{2, 10}));
    }
}

// Missing data print as empty cells and never stop the report: a new project, a stratum
// inserted after its properties were given, erased per-slice arrays, histories never filled.
TEST(Informe, DatosQueFaltanQuedanVacíos) {
    Module1 nuevo;
    EstadoForm1 f;
    NuevoProyecto(nuevo, f);
    Informe informe = ConstruirInforme(nuevo, f.TextoProyecto);
    ComprobarPáginas(informe, false);
    EXPECT_TRUE(Lugares(informe, "Parámetros finales de cálculo").size() == 1);

    Module1 m = SueloPequeño();
    m.NúmeroEstratos = 2;  // the second stratum has neither points nor properties
    m.NúmeroLíneasDovelas = 7;  // two rows more than the arrays hold
    m.EsfuerzoNormalTotal.Borrar();
    m.MétodoDeCálculo = 1;
    m.PrimerMultiplicador.Borrar();
    m.NúmeroDeIteración = 5;
    informe = ConstruirInforme(m, DescripciónSuelo);
    ComprobarPáginas(informe);
    EXPECT_EQ(Lugares(informe, "Estrato No 2").size(), 1u);
    // Stratum 2's row holds only its number; slice rows 5 and 6 only theirs.
    const auto fila2 = Lugares(informe, " 2", 10);
    ASSERT_GE(fila2.size(), 2u);
    for (int fila : {5, 6}) {
        const auto lugar = Lugares(informe, " " + std::to_string(fila), 10);
        ASSERT_EQ(lugar.size(), 1u);
        int celdas = 0;
        for (const CeldaInforme& c : informe.páginas[static_cast<std::size_t>(lugar[0].first - 1)].celdas)
            if (c.línea == lugar[0].second) ++celdas;
        EXPECT_EQ(celdas, 1);
    }
    // No σ column anywhere: the array is erased.
    for (const auto& página : informe.páginas)
        for (const CeldaInforme& c : página.celdas)
            if (c.columna == 55 && !c.negrita) ADD_FAILURE() << "σ impresa: " << c.texto;
}

// Printing a project leaves its data as they were, multiplier histories included; only the
// editor's working copy is stored first, as a save stores it.
TEST(Informe, ImprimirNoCambiaElProyecto) {
    std::vector<std::string> archivos;
    for (const char* carpeta : {PENDIX_EXAMPLES, PENDIX_TEST_DATA})
        for (const auto& e : std::filesystem::directory_iterator(carpeta))
            if (e.path().extension() == ".cod") archivos.push_back(e.path().string());
    std::sort(archivos.begin(), archivos.end());
    ASSERT_GE(archivos.size(), 6u);
    for (const std::string& archivo : archivos) {
        SCOPED_TRACE(archivo);
        Module1 m;
        EstadoForm1 f;
        NuevoProyecto(m, f);
        prueba::InteracciónGuionada ui;
        ASSERT_TRUE(LeerArchivoProyecto(m, f, archivo, ui));
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
        const Module1 antes = m;
        const Informe informe = PrepararInforme(m, f);
        ComprobarPáginas(informe, m.NúmeroLíneasDovelas > 1);
        const auto sumas = Lugares(informe, "Suma esfuerzos actuantes en la superficie de falla (ton/m2)");
        ASSERT_EQ(sumas.size(), 1u);
        EXPECT_EQ(ÚltimaNumerada(informe), m.FactorSeguridadConAnclaje == 0 &&
                                               sumas[0].first == static_cast<int>(informe.páginas.size()) &&
                                               sumas[0].second >= 52);
        EXPECT_TRUE(m == antes);
    }

    Module1 m = SueloPequeño();
    Llenar(m.PrimerMultiplicador, {7, 8});
    Llenar(m.SegundoMultiplicador, {9});
    const Module1 antes = m;
    const Informe informe = ConstruirInforme(m, "");
    EXPECT_TRUE(m == antes);
    EXPECT_NE(VolcadoInforme(informe).find("p2 l28 c22 10 0.00\np2 l28 c32 10 0.00\n"), std::string::npos);
}

// The editor's working copy is what the report shows.
TEST(Informe, ElEditorSeGuardaAntes) {
    Module1 m = SueloPequeño();
    EstadoForm1 f;
    MostrarCoordenadasEditor(m, f, CoordenadasTalud, 1);
    f.XEditor(1) = 31.5;
    const Informe informe = PrepararInforme(m, f);
    EXPECT_EQ(m.XTalud(1), 31.5);
    EXPECT_EQ(Lugares(informe, "31.50"), (std::vector<std::pair<int, int>>{{1, 19}}));
}

TEST(Informe, NombreDelArchivoPdf) {
    EXPECT_EQ(NombreArchivoInforme("/datos/presa sur.cod", "/home/ana"), "/datos/presa sur.pdf");
    EXPECT_EQ(NombreArchivoInforme("/datos/presa.v2/talud", "/home/ana"), "/datos/presa.v2/talud.pdf");
    EXPECT_EQ(NombreArchivoInforme("/datos/.cod", "/home/ana"), "/datos/.cod.pdf");
    EXPECT_EQ(NombreArchivoInforme("", "/home/ana"), "/home/ana/informe.pdf");
    EXPECT_EQ(NombreArchivoInforme("", "/home/ana/"), "/home/ana/informe.pdf");
}

}  // namespace
}  // namespace pendix
