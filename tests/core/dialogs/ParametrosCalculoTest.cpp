#include "dialogs/ParametrosCalculo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <stdexcept>
#include <vector>

#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "TransformarSeccion.h"
#include "project/Grieta.h"
#include "project/Numeros.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

void Puntos(Arreglo<double>& x, Arreglo<double>& y, Entero& n, const prueba::Puntos& p) { prueba::Poligonal(x, y, n, p); }

// Joints of kind "L" between consecutive points, or one "C" for a single circle.
void Uniones(Module1& m, bool círculo) {
    const int n = círculo ? 1 : m.NúmeroPuntosFalla - 1;
    std::vector<prueba::Unión> u;
    for (int i = 1; i <= n; ++i) u.push_back({i, i + 1, círculo ? "C" : "L"});
    prueba::SecciónDePrueba(m).Uniones(u);
}

// A project whose stored parameters differ from every value the dialog's texts below would
// store, so that any write of a refused OK shows in the comparison.
Module1 Proyecto(bool círculo) {
    Module1 m;
    Puntos(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, {{200, 30}, {150, 20}, {100, 10}});
    if (círculo)
        Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{10, 5}, {0, 0}});
    else
        Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{10, 5}, {5, 1}, {0, 0}});
    Uniones(m, círculo);
    m.SueloRoca = "R";
    m.MétodoDeCálculo = 4;
    m.DefiniciónDeParámetrosInstantáneos = 2;
    m.MultiplicadorLagrange1 = -1;
    m.MultiplicadorLagrange2 = -2;
    m.FSInicial = 9;
    m.EsfuerzoInicialCresta = -7;
    m.RadioCírculoFalla = 3;
    m.CuerdaArco = 1;
    m.VaríaElRadioSN = "S";
    m.VaríaElRadio = Verdadero;
    m.NúmeroDovelas = 44;
    m.CoeficienteSísmicoHorizontal = 0.3;
    m.CoeficienteSísmicoVertical = 0.2;
    m.AbscisaCentroCírculo = 70;
    m.OrdenadaCentroCírculo = 80;
    m.AbscisaCentroReferencia = 7;
    m.OrdenadaCentroReferencia = 8;
    m.AbscisaPrimerPuntoGrieta = 1;
    m.OrdenadaPrimerPuntoGrieta = 1;
    m.EmpujeAguaGrieta = 9;
    m.DatosGuardados = Verdadero;
    m.ParámetrosInicialesDados = Falso;
    return m;
}

// Bishop on soil, constant radius 6, no seismic load, 10 slices, no crack.
TextosParámetrosCálculo Válidos() {
    TextosParámetrosCálculo t;
    t.TextoSueloRoca = "S";
    t.TextoMétodoDeCálculo = "2";
    t.TextoDefiniciónDeParámetrosInstantáneos = "0";
    t.TextoMultiplicadorLagrange1 = "0";
    t.TextoMultiplicadorLagrange2 = "0";
    t.TextoFSInicial = "1.5";
    t.TextoEsfuerzoInicialCresta = "0";
    t.TextoRadioCírculoFalla = "6";
    t.TextoVaríaElRadio = "N";
    t.TextoCoeficienteSísmicoHorizontal = "0";
    t.TextoCoeficienteSísmicoVertical = "0";
    t.TextoNúmeroDovelas = "10";
    t.TextoAbscisaPrimerPuntoGrieta = "0";
    t.TextoOrdenadaPrimerPuntoGrieta = "0";
    t.TextoAbscisaSegundoPuntoGrieta = "0";
    t.TextoOrdenadaSegundoPuntoGrieta = "0";
    t.TextoAbscisaNivelFreáticoGrieta = "0";
    t.TextoOrdenadaNivelFreáticoGrieta = "0";
    return t;
}

// A crack from (12, 8) down to failure point 1 (10, 5).
void Grieta(TextosParámetrosCálculo& t) {
    t.TextoAbscisaPrimerPuntoGrieta = "12";
    t.TextoOrdenadaPrimerPuntoGrieta = "8";
    t.TextoAbscisaSegundoPuntoGrieta = "10";
    t.TextoOrdenadaSegundoPuntoGrieta = "5";
}

constexpr const char* Leshchinsky =
    "Se ha indicado que el método de estimación del factor de seguridad, es el identificado con el númerto 1 "
    "(Leshchinsky). En este caso todos los materiales o estratos por donde pase la SPF, deben ser cohesivos - "
    "friccionantes (cohesión y fricción mayor a cero). Se cumple ésto en los parámetros de resistencia?.";
constexpr const char* NoNúmeroGrieta = "Debe introducir un número 'incluyendo el cero' cuando no exista.";
constexpr const char* MediaCuerda = "Debe cumplirse que el radio sea mayor que la Mitad de la cuerda del arco de círculo";

struct Paso {
    bool pregunta;  // a question answered Yes, else a message
    const char* texto;
    const char* título;
};

struct Rechazo {
    const char* nombre;
    bool círculo;
    std::function<void(TextosParámetrosCálculo&)> cambio;
    std::vector<Paso> guion;  // the last step is the refusal
    const char* cuerda = "";  // the chord label afterwards
    std::function<void(Module1&)> geometría = {};
};

}  // namespace

TEST(ParámetrosCálculo, CadaRechazoDejaElProyectoComoEstaba) {
    const std::vector<Rechazo> casos = {
        {"material", false, [](auto& t) { t.TextoSueloRoca = "x"; },
         {{false, "Para el análisis debe introducir  una 'S' en el caso de suelos y una 'R' para estabilidad en rocas", ""}}},
        {"método vacío", false, [](auto& t) { t.TextoMétodoDeCálculo = ""; },
         {{false, "Debe introducir el número <1> o <2> o <3> o <4> dependiendo del método de cálculo que Ud. considere", ""}}},
        {"método 2.5", false, [](auto& t) { t.TextoMétodoDeCálculo = "2.5"; },
         {{false, "Ud. debe seleccionar el número <1> o <2> o <3> o <4> dependiendo del método de cálculo que Ud. considere", ""}}},
        {"método 5", false, [](auto& t) { t.TextoMétodoDeCálculo = "5"; },
         {{false, "Ud. debe seleccionar el número <1> o <2> o <3> o <4> dependiendo del método de cálculo que Ud. considere", ""}}},
        // Bishop on rock needs option 3; an empty option box reads as none, yet the stored option 2 stays.
        {"Bishop en roca", false,
         [](auto& t) {
             t.TextoSueloRoca = "r";
             t.TextoDefiniciónDeParámetrosInstantáneos = "";
         },
         {{false, "Al menos que seleccione la opción <3> para parámetros instantáneos, el método de Bishop no aplica para trabajar en ROCA.", ""}}},
        {"Fellenius en roca", false,
         [](auto& t) {
             t.TextoSueloRoca = "R";
             t.TextoMétodoDeCálculo = "3";
             t.TextoDefiniciónDeParámetrosInstantáneos = "3";
         },
         {{false, "El método de Fellenius no aplica para trabajar en ROCA.", ""}}},
        {"primer multiplicador", false,
         [](auto& t) {
             t.TextoSueloRoca = "R";
             t.TextoMétodoDeCálculo = "1";
             t.TextoMultiplicadorLagrange1 = " ";
         },
         {{false, "Debe introducir un número para este primer multiplicador", ""}}},
        {"segundo multiplicador", false,
         [](auto& t) {
             t.TextoSueloRoca = "R";
             t.TextoMétodoDeCálculo = "1";
             t.TextoMultiplicadorLagrange2 = "12,5";
         },
         {{false, "Debe introducir un número para este segundo multiplicador", ""}}},
        {"FS vacío, método 1", false,
         [](auto& t) {
             t.TextoSueloRoca = "R";
             t.TextoMétodoDeCálculo = "1";
             t.TextoFSInicial = "";
         },
         {{false, "Debe introducir un número para el factor de seguridad", ""}}},
        {"FS cero, método 1", false,
         [](auto& t) {
             t.TextoSueloRoca = "R";
             t.TextoMétodoDeCálculo = "1";
             t.TextoFSInicial = "0";
         },
         {{false, "Debe dar un factor de seguridad mayor que cero y razonable", ""}}},
        {"esfuerzo en la cresta, suelo", false,
         [](auto& t) {
             t.TextoMétodoDeCálculo = "1";
             t.TextoEsfuerzoInicialCresta = "";
         },
         {{true, Leshchinsky, ""}, {false, "Debe introducir un número para el esfuerzo inicial, en el rango recomendado", ""}}},
        {"FS negativo, Bishop", false, [](auto& t) { t.TextoFSInicial = "-1"; },
         {{false, "Debe dar un factor de seguridad mayor que cero y razonable", ""}}},
        // "1,5" is not read as 1: the box that must be positive refuses it.
        {"FS con coma, Janbu", false,
         [](auto& t) {
             t.TextoMétodoDeCálculo = "4";
             t.TextoFSInicial = "1,5";
         },
         {{false, "Debe dar un factor de seguridad mayor que cero y razonable", ""}}},
        {"radio negativo", true, [](auto& t) { t.TextoRadioCírculoFalla = "-6"; },
         {{false, "Debe introducir un número mayor que cero para el radio del arco de círculo de falla y razonable para el cálculo", ""}}},
        {"radio no numérico", true, [](auto& t) { t.TextoRadioCírculoFalla = "seis"; },
         {{false, "Introduzca un valor razonable para el radio", ""}}},
        // Chord (10,5)-(0,0) = √125 ≈ 11.18.
        {"radio cero", true, [](auto& t) { t.TextoRadioCírculoFalla = "0"; }, {{false, MediaCuerda, ""}}, "11.18"},
        // Chord (10,0)-(0,0) = 10: a radius of exactly half the chord has no centre.
        {"radio igual a media cuerda", true, [](auto& t) { t.TextoRadioCírculoFalla = "5"; },
         {{false, MediaCuerda, ""}}, "10.00",
         [](Module1& m) { Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{10, 0}, {0, 0}}); }},
        {"cuerda vertical", true, [](auto&) {},
         {{false, "Los puntos 1 y 2 de la superficie de falla tienen la misma abscisa: no se puede ubicar el centro del arco de círculo sobre una cuerda vertical.", ""}},
         "", [](Module1& m) { Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{3, 9}, {3, 4}}); }},
        {"cuerda nula", true, [](auto&) {},
         {{false, "Los puntos 1 y 2 de la superficie de falla coinciden: el arco de círculo no tiene cuerda.", ""}},
         "", [](Module1& m) { Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{3, 4}, {3, 4}}); }},
        {"varía el radio", true, [](auto& t) { t.TextoVaríaElRadio = "si"; },
         {{false, "Introduzca  una 'S' para variar el RADIO y 'N' para mantener su valor CONSTANTE", ""}}},
        {"sísmico horizontal", false, [](auto& t) { t.TextoCoeficienteSísmicoHorizontal = ""; },
         {{false, "Debe introducir un número para el coeficiente sísmico horizontal 'incluyendo el cero'", ""}}},
        {"sísmico vertical", false, [](auto& t) { t.TextoCoeficienteSísmicoVertical = "0,1"; },
         {{false, "Debe introducir un número para el coeficiente sísmico vertical 'incluyendo el cero'", ""}}},
        {"dovelas vacío", false, [](auto& t) { t.TextoNúmeroDovelas = ""; },
         {{false, "Debe introducir un número para la cantidad de dovelas a tomar en consideración en el análisis", ""}}},
        // The circle's radius, chord and centre found before this refusal are not kept.
        {"dos dovelas", true, [](auto& t) { t.TextoNúmeroDovelas = "2"; },
         {{false, "Debe dar un número razonable de dovelas y que sea entero", ""}}},
        {"dovelas 10.5", false, [](auto& t) { t.TextoNúmeroDovelas = "10.5"; },
         {{false, "Debe dar un número razonable de dovelas y que sea entero", ""}}},
        {"dovelas 1001", false, [](auto& t) { t.TextoNúmeroDovelas = "1001"; },
         {{false, "Debe dar un número de dovelas no mayor que 1000.", ""}}},
        {"grieta x1", false, [](auto& t) { t.TextoAbscisaPrimerPuntoGrieta = ""; },
         {{false, NoNúmeroGrieta, "Abscisa del primer pto de la grieta:"}}},
        {"grieta y1", false, [](auto& t) { t.TextoOrdenadaPrimerPuntoGrieta = "a"; },
         {{false, NoNúmeroGrieta, "Ordenada del primer pto de la grieta:"}}},
        {"grieta x2", false, [](auto& t) { t.TextoAbscisaSegundoPuntoGrieta = ""; },
         {{false, NoNúmeroGrieta, "Abscisa del segundo pto de la grieta:"}}},
        {"grieta y2", false, [](auto& t) { t.TextoOrdenadaSegundoPuntoGrieta = ""; },
         {{false, NoNúmeroGrieta, "Ordenada del segundo pto de la grieta:"}}},
        {"grieta invertida", false,
         [](auto& t) {
             Grieta(t);
             t.TextoOrdenadaPrimerPuntoGrieta = "4";
         },
         {{false, "La ordenada del segundo punto de la grieta debe ser menor que la ordenada del primer pto de la grieta", "Comparación de ordenadas:"}}},
        {"grieta hacia la derecha", false,
         [](auto& t) {
             Grieta(t);
             t.TextoAbscisaPrimerPuntoGrieta = "9";
         },
         {{false, "La abscisa del segundo punto de la grieta debe ser menor o aproximadamente igual que la abscisa del primer pto de la grieta", "Comparación de abscisas:"}}},
        {"agua xw", false, [](auto& t) { t.TextoAbscisaNivelFreáticoGrieta = ""; },
         {{false, NoNúmeroGrieta, "Abscisa del N.F en la grieta de tracción:"}}},
        {"agua yw", false, [](auto& t) { t.TextoOrdenadaNivelFreáticoGrieta = ""; },
         {{false, NoNúmeroGrieta, "Ordenada del N.F en la grieta de tracción:"}}},
        {"agua bajo la grieta", false,
         [](auto& t) {
             Grieta(t);
             t.TextoAbscisaNivelFreáticoGrieta = "11";
             t.TextoOrdenadaNivelFreáticoGrieta = "4";
         },
         {{false, "La ordenada del segundo punto de la grieta debe ser menor que la ordenada del nivel freático", "Comparación de ordenadas:"}}},
        {"agua sobre la grieta", false,
         [](auto& t) {
             Grieta(t);
             t.TextoAbscisaNivelFreáticoGrieta = "11";
             t.TextoOrdenadaNivelFreáticoGrieta = "9";
         },
         {{false, "La ordenada del nivel freático en la grieta debe ser menor o igual que la ordenada del primer punto de la grieta", "Comparación de ordenadas:"}}},
        {"agua a la izquierda de la grieta", false,
         [](auto& t) {
             Grieta(t);
             t.TextoAbscisaNivelFreáticoGrieta = "9";
             t.TextoOrdenadaNivelFreáticoGrieta = "6";
         },
         {{false, "La abscisa del segundo punto de la grieta debe ser menor o aproximadamente igual que la abscisa del N.F en la grieta", "Comparación de abscisas:"}}},
        // Refusals of the last checks store nothing either.
        {"Fellenius con parámetros instantáneos", false,
         [](auto& t) {
             t.TextoMétodoDeCálculo = "3";
             t.TextoDefiniciónDeParámetrosInstantáneos = "2";
         },
         {{false, "El método de Cálculo de Fellenius no aplica en este programa para ser usado en la metodología de  Parámetros instantáneos.", "Párametros instantáneos:"}}},
        {"Bishop con opción 1", false, [](auto& t) { t.TextoDefiniciónDeParámetrosInstantáneos = "1"; },
         {{false, "El método de Cálculo de Bishop no aplica  en la metodología de  Parámetros instantáneos caso <1>. En este caso aplique  el método de cálculo <1> de Leshchinsky, D. and Huang. Se considera que ud ya hizo previamente el análisis para material rocoso por los métodos de los mismos autores y Brown.", "Párametros instantáneos:"}}},
        {"Janbu con opción 1", false,
         [](auto& t) {
             t.TextoMétodoDeCálculo = "4";
             t.TextoDefiniciónDeParámetrosInstantáneos = "1";
         },
         {{false, "El método de Cálculo de Janbu no aplica  en la metodología de  Parámetros instantáneos caso <1>. En este caso aplique  el método de cálculo <1> de Leshchinsky, D. and Huang. Se considera que ud ya hizo previamente el análisis para material rocoso por los métodos de los mismos autores y Brown.", "Párametros instantáneos:"}}},
        {"grieta lejos del primer punto de falla", false,
         [](auto& t) {
             Grieta(t);
             t.TextoAbscisaSegundoPuntoGrieta = "10.001";
         },
         {{false, "Las coordenadas del segundo pto de la grieta deben ser exactamente iguales a las coordenadas del primer punto de la superficie de falla", "OJO PELAO con este mensaje:"}}},
        {"sin talud", false, [](auto&) {},
         {{false, "Debe introducir las coordenadas del talud: el centro de momentos de una superficie de falla que no es un arco de círculo se toma entre el primer y el último punto del talud.", ""}},
         "", [](Module1& m) {
             m.NúmeroPuntosTalud = 0;
             m.XTalud.Borrar();
             m.YTalud.Borrar();
         }},
    };
    for (const Rechazo& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m = Proyecto(c.círculo);
        if (c.geometría) c.geometría(m);
        const Module1 antes = m;
        TextosParámetrosCálculo t = Válidos();
        if (!c.círculo) t.TextoRadioCírculoFalla = "0";  // no note on the radius of other surfaces
        c.cambio(t);
        TextosParámetrosCálculo esperados = t;
        esperados.TextoDeLaCuerda = c.cuerda;
        InteracciónGuionada ui;
        for (const Paso& p : c.guion) {
            if (p.pregunta)
                ui.EsperarPregunta(p.texto, true, p.título);
            else
                ui.EsperarMensaje(p.texto, p.título);
        }
        EXPECT_FALSE(AceptarParámetrosCálculo(m, t, ui));
        EXPECT_TRUE(m == antes);
        EXPECT_EQ(t, esperados);
    }
}

TEST(ParámetrosCálculo, LeshchinskyEnSuelosRechazadoSiNoSonCohesivosFriccionantes) {
    Module1 m = Proyecto(false);
    const Module1 antes = m;
    TextosParámetrosCálculo t = Válidos();
    t.TextoMétodoDeCálculo = "1";
    InteracciónGuionada ui;
    ui.EsperarPregunta(Leshchinsky, false)
        .EsperarMensaje("Para este caso puede aplicar el método 4 (Janbu)  o el método 2 (Bishop).");
    EXPECT_FALSE(AceptarParámetrosCálculo(m, t, ui));
    EXPECT_TRUE(m == antes);
}

TEST(ParámetrosCálculo, AceptaUnCírculoYBuscaSuCentro) {
    Module1 m = Proyecto(true);
    TextosParámetrosCálculo t = Válidos();
    t.TextoSueloRoca = "s";
    t.TextoMétodoDeCálculo = "2.0";
    t.TextoDefiniciónDeParámetrosInstantáneos = "0";
    t.TextoVaríaElRadio = "n";
    t.TextoNúmeroDovelas = "3";
    t.TextoMultiplicadorLagrange1 = "";  // not used by Bishop: may stay empty, stored as 0
    const TextosParámetrosCálculo tecleados = t;
    InteracciónGuionada ui;
    ASSERT_TRUE(AceptarParámetrosCálculo(m, t, ui));
    EXPECT_EQ(t, tecleados);  // the radius box keeps the typed text
    EXPECT_EQ(m.SueloRoca, "S");
    EXPECT_EQ(m.MétodoDeCálculo, 2);
    EXPECT_EQ(m.DefiniciónDeParámetrosInstantáneos, 0);
    EXPECT_EQ(m.MultiplicadorLagrange1, 0);
    EXPECT_EQ(m.FSInicial, 1.5);
    EXPECT_EQ(m.NúmeroDovelas, 3);
    EXPECT_EQ(m.VaríaElRadioSN, "N");
    EXPECT_EQ(m.VaríaElRadio, Falso);
    // Chord (10,5)-(0,0): L = √125. Radius 6: centre = midpoint (5, 2.5) + √(36 − 31.25)·(−0.4472, 0.8944),
    // ordinate ≈ 4.449 < 5; radius 6.5: + √11·(−0.4472, 0.8944) ≈ (3.517, 5.467), not below 5.
    EXPECT_NEAR(m.CuerdaArco, std::sqrt(125.0), 1e-12);
    EXPECT_EQ(m.RadioCírculoFalla, 6.5);
    EXPECT_NEAR(m.AbscisaCentroCírculo, 5 - std::sqrt(11.0) / std::sqrt(5.0), 1e-9);
    EXPECT_NEAR(m.OrdenadaCentroCírculo, 2.5 + 2 * std::sqrt(11.0) / std::sqrt(5.0), 1e-9);
    // The reference centre of the earlier surface is not left to override this circle.
    EXPECT_EQ(m.AbscisaCentroReferencia, 0);
    EXPECT_EQ(m.OrdenadaCentroReferencia, 0);
    EXPECT_EQ(m.EmpujeAguaGrieta, 0);  // no water: an earlier thrust of 9 is gone
    EXPECT_EQ(m.DatosGuardados, Falso);
    EXPECT_EQ(m.ParámetrosInicialesDados, Verdadero);
}

TEST(ParámetrosCálculo, UnCírculoTrasOtraSuperficieNoHeredaElCentroDeReferencia) {
    Module1 m = Proyecto(false);
    TextosParámetrosCálculo t = Válidos();
    InteracciónGuionada ui;
    ui.EsperarMensaje("La Superficie potencial de falla, no es un arco de círculo, por tanto el radio no se "
                      "considera en el análisis.");
    ASSERT_TRUE(AceptarParámetrosCálculo(m, t, ui));
    EXPECT_EQ(m.RadioCírculoFalla, 0);
    ASSERT_GT(m.OrdenadaCentroReferencia, 0);

    Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{10, 5}, {0, 0}});
    Uniones(m, true);
    t.TextoRadioCírculoFalla = "8";  // > √125/2 ≈ 5.59; the centre at 8 is well above (10, 5)
    ASSERT_TRUE(AceptarParámetrosCálculo(m, t, ui));
    EXPECT_EQ(m.RadioCírculoFalla, 8);
    EXPECT_EQ(m.OrdenadaCentroReferencia, 0);
    EXPECT_EQ(m.AbscisaCentroReferencia, 0);
    EXPECT_NEAR(std::hypot(m.AbscisaCentroCírculo - 10, m.OrdenadaCentroCírculo - 5), 8, 1e-9);
}

TEST(ParámetrosCálculo, SuperficieCompuestaConGrietaConAgua) {
    Module1 m = Proyecto(false);
    TextosParámetrosCálculo t = Válidos();
    t.TextoSueloRoca = "R";
    t.TextoDefiniciónDeParámetrosInstantáneos = "3";  // lets Bishop work on rock
    t.TextoEsfuerzoInicialCresta = "5";                // rock: stored as 0
    t.TextoRadioCírculoFalla = "0";
    Grieta(t);
    t.TextoAbscisaNivelFreáticoGrieta = "11";
    t.TextoOrdenadaNivelFreáticoGrieta = "7";
    InteracciónGuionada ui;
    ASSERT_TRUE(AceptarParámetrosCálculo(m, t, ui));
    EXPECT_EQ(m.SueloRoca, "R");
    EXPECT_EQ(m.DefiniciónDeParámetrosInstantáneos, 3);
    EXPECT_EQ(m.EsfuerzoInicialCresta, 0);
    EXPECT_EQ(m.RadioCírculoFalla, 3);  // a radius ≤ 0 leaves the stored one
    EXPECT_EQ(m.AbscisaSegundoPuntoGrieta, 10);
    EXPECT_EQ(m.OrdenadaNivelFreáticoGrieta, 7);
    EXPECT_EQ(m.AbscisaNivelFreáticoGrieta, 11);
    EXPECT_EQ(m.EmpujeAguaGrieta, 2);  // 0.5·(7 − 5)² = 2
    // Bishop's moment point comes from the failure surface (10,5)-(5,1)-(0,0): its lowest point
    // is an end, so the point lies above the chord's middle (5, 2.5) at half the chord, √125/2.
    EXPECT_DOUBLE_EQ(m.AbscisaCentroReferencia, 5);
    EXPECT_DOUBLE_EQ(m.OrdenadaCentroReferencia, 2.5 + std::sqrt(125.0) / 2);
    // Fellenius keeps the middle of the slope from (200, 30) to (100, 10).
    EXPECT_EQ(m.AbscisaCentroCírculo, 150);
    EXPECT_EQ(m.OrdenadaCentroCírculo, 20);
}

TEST(ParámetrosCálculo, ElAguaEnLaGrietaNoDependeDeLaCotaDeLaSección) {
    // The crack from (12, 8) to failure point 1 (10, 5), and the whole section moved down until
    // the crack crosses the datum, further down below it, and up. A level 2 m above the foot is
    // a thrust of 0.5·2² = 2 each time; the level 0 is no water wherever the crack lies, with
    // any abscissa, inside the crack across the datum too; a level above the top, below the
    // foot, or left of the foot is refused each time.
    constexpr const char* Ordenadas = "Comparación de ordenadas:";
    struct Caso {
        const char* nombre;
        double xw, yw;  // yw above the foot when the section is not moved; 0 is no level
        const char* mensaje = nullptr;
        const char* título = nullptr;
        double empuje = 0;
    } casos[] = {
        {"2 m de agua", 11, 7, nullptr, nullptr, 2},
        {"sin nivel", 0, 0},
        {"sin nivel, con abscisa", 3, 0},
        {"nivel sobre la grieta", 11, 9, "La ordenada del nivel freático en la grieta debe ser menor o igual que la ordenada del primer punto de la grieta", Ordenadas},
        {"nivel bajo el pie", 11, 4, "La ordenada del segundo punto de la grieta debe ser menor que la ordenada del nivel freático", Ordenadas},
        {"nivel a la izquierda del pie", 9, 7, "La abscisa del segundo punto de la grieta debe ser menor o aproximadamente igual que la abscisa del N.F en la grieta", "Comparación de abscisas:"},
    };
    for (double dy : {0.0, -5.5, -6.0, -100.0, 100.0}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + " " + NúmeroATexto(dy));
            const double yw = c.yw == 0 ? 0 : c.yw + dy;
            ASSERT_TRUE(c.yw == 0 || yw != 0);
            Module1 m = prueba::Mover(Proyecto(false), 0, dy);
            const Module1 antes = m;
            TextosParámetrosCálculo t = Válidos();
            t.TextoRadioCírculoFalla = "0";
            Grieta(t);
            t.TextoOrdenadaPrimerPuntoGrieta = NúmeroATexto(8 + dy);
            t.TextoOrdenadaSegundoPuntoGrieta = NúmeroATexto(5 + dy);
            t.TextoAbscisaNivelFreáticoGrieta = NúmeroATexto(c.xw);
            t.TextoOrdenadaNivelFreáticoGrieta = NúmeroATexto(yw);
            InteracciónGuionada ui;
            if (c.mensaje) {
                ui.EsperarMensaje(c.mensaje, c.título);
                EXPECT_FALSE(AceptarParámetrosCálculo(m, t, ui));
                EXPECT_TRUE(m == antes);
                continue;
            }
            ASSERT_TRUE(AceptarParámetrosCálculo(m, t, ui));
            EXPECT_EQ(m.OrdenadaNivelFreáticoGrieta, yw);
            EXPECT_EQ(m.AbscisaNivelFreáticoGrieta, c.xw);
            EXPECT_EQ(m.EmpujeAguaGrieta, c.empuje);
        }
    }
}

TEST(ParámetrosCálculo, SinGrietaNoHayNivelQueDar) {
    // Crack points all 0 (no crack): only the level 0 passes, whatever the sign of another.
    for (const char* nivel : {"5", "-5"}) {
        SCOPED_TRACE(nivel);
        Module1 m = Proyecto(false);
        const Module1 antes = m;
        TextosParámetrosCálculo t = Válidos();
        t.TextoRadioCírculoFalla = "0";
        t.TextoOrdenadaNivelFreáticoGrieta = nivel;
        InteracciónGuionada ui;
        ui.EsperarMensaje(nivel[0] == '-' ? "La ordenada del segundo punto de la grieta debe ser menor que la ordenada del nivel freático"
                                          : "La ordenada del nivel freático en la grieta debe ser menor o igual que la ordenada del primer punto de la grieta",
                          "Comparación de ordenadas:");
        EXPECT_FALSE(AceptarParámetrosCálculo(m, t, ui));
        EXPECT_TRUE(m == antes);
    }
}

TEST(ParámetrosCálculo, LeshchinskyEnSuelosConfirmado) {
    Module1 m = Proyecto(false);
    TextosParámetrosCálculo t = Válidos();
    t.TextoMétodoDeCálculo = "1";
    t.TextoMultiplicadorLagrange1 = "60";
    t.TextoMultiplicadorLagrange2 = " 45.5";
    t.TextoEsfuerzoInicialCresta = "-2";
    t.TextoRadioCírculoFalla = "";
    InteracciónGuionada ui;
    ui.EsperarPregunta(Leshchinsky, true);
    ASSERT_TRUE(AceptarParámetrosCálculo(m, t, ui));
    EXPECT_EQ(m.MétodoDeCálculo, 1);
    EXPECT_EQ(m.MultiplicadorLagrange1, 60);
    EXPECT_EQ(m.MultiplicadorLagrange2, 45.5);
    EXPECT_EQ(m.EsfuerzoInicialCresta, -2);
}

// For chords of every direction and radii from just above half the chord, the accepted centre
// lies at the stored radius R' from both ends and not below them, and R' = R + 0.5·k with k the
// smallest that does it. The expected centres come from the closed form: the midpoint of the
// chord plus √(R² − (L/2)²) along its upward normal.
TEST(ParámetrosCálculo, BúsquedaDelCentroPropiedades) {
    std::mt19937 azar(20240611);
    std::uniform_int_distribution<int> coordenada(-5000, 5000);  // centimetres
    std::uniform_int_distribution<int> exceso(1, 3000);
    for (int caso = 0; caso < 200; ++caso) {
        SCOPED_TRACE(caso);
        const double x1 = coordenada(azar) / 100.0, y1 = coordenada(azar) / 100.0;
        const double x2 = coordenada(azar) / 100.0, y2 = coordenada(azar) / 100.0;
        if (x1 == x2) continue;
        const double L = std::hypot(x1 - x2, y1 - y2);
        // A nearly vertical chord needs a radius beyond any section to lift the centre.
        if (std::fabs(y1 - y2) / 2 * L / std::fabs(x1 - x2) > 5000) continue;
        // Typed radius in centimetres, above half the chord.
        const long centímetros = static_cast<long>(std::floor(L * 50)) + exceso(azar);
        const double R = centímetros / 100.0;
        Module1 m = Proyecto(true);
        Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{x1, y1}, {x2, y2}});
        TextosParámetrosCálculo t = Válidos();
        t.TextoRadioCírculoFalla = std::to_string(centímetros / 100) + "." +
                                   std::to_string(centímetros % 100 / 10) + std::to_string(centímetros % 10);
        InteracciónGuionada ui;
        ASSERT_TRUE(AceptarParámetrosCálculo(m, t, ui)) << t.TextoRadioCírculoFalla;

        const double Rp = m.RadioCírculoFalla, xc = m.AbscisaCentroCírculo, yc = m.OrdenadaCentroCírculo;
        const double tolerancia = 1e-9 * (1 + Rp);
        EXPECT_NEAR(std::hypot(xc - x1, yc - y1), Rp, tolerancia);
        EXPECT_NEAR(std::hypot(xc - x2, yc - y2), Rp, tolerancia);
        EXPECT_GE(yc, std::max(y1, y2) - tolerancia);
        // Adding 0.5 to a radius such as 12.34 rounds at each step: k is whole to within that.
        const double k = std::round((Rp - R) / 0.5);
        EXPECT_NEAR(Rp, R + 0.5 * k, 1e-9 * (1 + Rp));
        EXPECT_GE(k, 0);

        auto ordenadaCentro = [&](double r) {
            const double h = std::sqrt(r * r - L * L / 4);
            const double ny = std::fabs(x1 - x2) / L;  // upward unit normal's ordinate
            return (y1 + y2) / 2 + h * ny;
        };
        EXPECT_NEAR(yc, ordenadaCentro(Rp), tolerancia);
        if (k > 0) {
            EXPECT_LT(ordenadaCentro(Rp - 0.5), std::max(y1, y2));
        }
        EXPECT_NEAR(m.CuerdaArco, L, 1e-12 * (1 + L));
    }
}

TEST(ParámetrosCálculo, EmpujeDelAguaEnLaGrieta) {
    // The water of height h = yw − y2 in the crack pushes with 0.5·h² (a triangle of pressure
    // from 0 to h), at h/3 above the crack's foot; a level not above the foot, or none (0), is no
    // water.
    struct Caso {
        double yw, y2, empuje, ordenada;
    } casos[] = {
        {7, 5, 2, 5 + 2.0 / 3},              // 0.5·2² = 2
        {3, 0, 4.5, 1},                      // 0.5·3² = 4.5
        {0, 5, 0, 5},                        // no water
        {5, 5, 0, 5},                        // the level at the foot: no water
        {-1, -3, 2, -3 + 2.0 / 3},           // the crack below the datum holds water all the same
        {0, -3, 0, -3},                      // the level 0 is no level: no water up to the datum
        {0, -2000, 0, -2000},
        {1.5, -0.5, 2, -0.5 + 2.0 / 3},      // 0.5·2² = 2
        {1007, 1005, 2, 1005 + 2.0 / 3},     // the first crack raised 1000 m: the same water
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(EmpujeAguaEnGrieta(c.yw, c.y2), c.empuje) << c.yw << " " << c.y2;
        EXPECT_DOUBLE_EQ(OrdenadaEmpujeGrieta(c.yw, c.y2), c.ordenada) << c.yw << " " << c.y2;
    }
}

TEST(ParámetrosCálculo, CentroDeReferenciaEnElPuntoMedioDelTalud) {
    Module1 m;
    EXPECT_FALSE(CentroDeReferencia(m).has_value());
    struct Caso {
        double x1, y1, xn, yn, x, y;
    } casos[] = {
        {200, 30, 100, 10, 150, 20},  // (200 + 100)/2, (30 + 10)/2
        {40, 12, 0, 0, 20, 6},        // last point at the origin
        {5, -2, -15, -8, -5, -5},
    };
    for (const Caso& c : casos) {
        Puntos(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, {{c.x1, c.y1}, {(c.x1 + c.xn) / 3, c.y1}, {c.xn, c.yn}});
        std::optional<PuntoPlano> p = CentroDeReferencia(m);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->x, c.x);
        EXPECT_EQ(p->y, c.y);
        // Moving the section moves the moment point with it.
        Puntos(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, {{c.x1 + 1000, c.y1 + 50}, {c.xn + 1000, c.yn + 50}});
        p = CentroDeReferencia(m);
        EXPECT_EQ(p->x, c.x + 1000);
        EXPECT_EQ(p->y, c.y + 50);
    }
}

TEST(ParámetrosCálculo, CondicionesDelMenú) {
    Module1 m;
    const char* texto = "Debe introducir coordenadas de la superficie de falla y definir las uniones entre los puntos "
                        "de la superficie de falla";
    {
        InteracciónGuionada ui;
        ui.EsperarMensaje(texto, "Coordenadas superficie de falla");
        EXPECT_FALSE(PuedeMostrarParámetrosCálculo(m, ui));
    }
    Puntos(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{10, 5}, {0, 0}});
    {
        InteracciónGuionada ui;
        ui.EsperarMensaje(texto, "Coordenadas superficie de falla");
        EXPECT_FALSE(PuedeMostrarParámetrosCálculo(m, ui));
    }
    Uniones(m, true);
    InteracciónGuionada ui;
    EXPECT_TRUE(PuedeMostrarParámetrosCálculo(m, ui));
}

TEST(ParámetrosCálculo, AlAbrirVacíaLasCajasHastaQueSeDenLosParámetros) {
    Module1 m = Proyecto(false);
    TextosParámetrosCálculo t = Válidos();
    t.TextoDeLaCuerda = "11.18";
    InteracciónGuionada ui;
    ActivarParámetrosCálculo(m, t, ui);
    TextosParámetrosCálculo esperados;
    esperados.TextoMultiplicadorLagrange1 = " ";
    esperados.TextoMultiplicadorLagrange2 = " ";
    esperados.TextoFSInicial = " ";
    EXPECT_EQ(t, esperados);
}

TEST(ParámetrosCálculo, AlAbrirSinUnionesSoloAvisa) {
    Module1 m = Proyecto(false);
    m.UnionesDefinidas = Falso;
    m.ParámetrosInicialesDados = Verdadero;
    TextosParámetrosCálculo t = Válidos();
    InteracciónGuionada ui;
    ui.EsperarMensaje("Debe dar las coordenadas de la superficie potencial de falla y definir la geoemetría entre "
                      "sus puntos.");
    ActivarParámetrosCálculo(m, t, ui);
    EXPECT_EQ(t, Válidos());
}

TEST(ParámetrosCálculo, AlAbrirMuestraLosValoresGuardados) {
    Module1 m = Proyecto(true);
    m.ParámetrosInicialesDados = Verdadero;
    m.SueloRoca = "r";
    m.MultiplicadorLagrange1 = 12;
    m.MultiplicadorLagrange2 = -3.25;
    m.FSInicial = 0.5;
    m.CoeficienteSísmicoHorizontal = 1e-5;
    m.VaríaElRadioSN = "N";
    m.RadioCírculoFalla = 8;
    m.CuerdaArco = 12;  // half the chord, 6, is below the radius: no warning
    TextosParámetrosCálculo t;
    InteracciónGuionada ui;
    ActivarParámetrosCálculo(m, t, ui);
    EXPECT_EQ(t.TextoSueloRoca, "R");
    EXPECT_EQ(t.TextoMétodoDeCálculo, " 4");
    EXPECT_EQ(t.TextoDefiniciónDeParámetrosInstantáneos, " 2");
    EXPECT_EQ(t.TextoMultiplicadorLagrange1, " 12");
    EXPECT_EQ(t.TextoMultiplicadorLagrange2, "-3.25");
    EXPECT_EQ(t.TextoFSInicial, " .5");
    EXPECT_EQ(t.TextoEsfuerzoInicialCresta, "-7");
    EXPECT_EQ(t.TextoRadioCírculoFalla, " 8");
    EXPECT_EQ(t.TextoVaríaElRadio, "N");
    EXPECT_EQ(t.TextoCoeficienteSísmicoHorizontal, " 1E-05");
    EXPECT_EQ(t.TextoNúmeroDovelas, " 44");
    EXPECT_EQ(t.TextoAbscisaPrimerPuntoGrieta, " 1");
    EXPECT_EQ(t.TextoOrdenadaNivelFreáticoGrieta, " 0");
    EXPECT_EQ(t.TextoDeLaCuerda, "");
    EXPECT_EQ(m.VaríaElRadio, Falso);  // follows the stored "N"
}

// The chord from (10, 5) to (0, 0) is √125 = 11.18: a radius of 5 falls short of its half.
TEST(ParámetrosCálculo, AlAbrirAvisaQueElRadioNoAlcanzaLaCuerda) {
    Module1 m = Proyecto(true);
    m.ParámetrosInicialesDados = Verdadero;
    m.RadioCírculoFalla = 5;
    TextosParámetrosCálculo t;
    InteracciónGuionada ui;
    ui.EsperarMensaje(MediaCuerda);
    ActivarParámetrosCálculo(m, t, ui);
    EXPECT_EQ(t.TextoDeLaCuerda, "11.18");
    EXPECT_EQ(t.TextoRadioCírculoFalla, " 5");
}

// The chord label is the open project's at every opening: a chord that a refused OK left
// there, of another circle or another project, does not stay unless this project's radius falls
// short of its own chord, the one its two points have now (11.18), whatever chord an earlier
// preparation kept, or none, as in a project just opened.
TEST(ParámetrosCálculo, AlAbrirLaCuerdaEsLaDelProyectoAbierto) {
    struct Caso {
        const char* nombre;
        bool círculo;
        Bandera dados;
        Bandera uniones;
        double radio;
        double cuerda;
        const char* mensaje;  // nullptr: none
        const char* esperada;
    };
    const char* sinUniones =
        "Debe dar las coordenadas de la superficie potencial de falla y definir la geoemetría entre sus puntos.";
    const Caso casos[] = {
        {"parámetros sin dar", true, Falso, Verdadero, 5, 12, nullptr, ""},
        {"sin uniones", true, Verdadero, Falso, 5, 12, sinUniones, ""},
        {"superficie no circular", false, Verdadero, Verdadero, 5, 12, nullptr, ""},
        {"radio que abarca la cuerda", true, Verdadero, Verdadero, 8, 12, nullptr, ""},
        {"cuerda guardada de otros puntos", true, Verdadero, Verdadero, 8, 20, nullptr, ""},
        {"cuerda sin calcular, como en un proyecto recién abierto", true, Verdadero, Verdadero, 5, 0, MediaCuerda,
         "11.18"},
        {"radio menor que la media cuerda", true, Verdadero, Verdadero, 5, 12, MediaCuerda, "11.18"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m = Proyecto(c.círculo);
        m.ParámetrosInicialesDados = c.dados;
        m.UnionesDefinidas = c.uniones;
        m.RadioCírculoFalla = c.radio;
        m.CuerdaArco = c.cuerda;
        TextosParámetrosCálculo t = Válidos();
        t.TextoDeLaCuerda = "24.17";  // left by a radius refused on another project
        InteracciónGuionada ui;
        if (c.mensaje != nullptr) ui.EsperarMensaje(c.mensaje);
        ActivarParámetrosCálculo(m, t, ui);
        EXPECT_EQ(t.TextoDeLaCuerda, c.esperada);
    }
}

// A fault while the acceptance is showing a message, after every section has stored its values
// on the working copy (here Bishop with option 1, refused last of all): the project is left
// exactly as it was.
TEST(ParámetrosCálculo, UnaExcepciónDuranteLaAceptaciónDejaElProyectoComoEstaba) {
    class FallaAlMostrar : public InteracciónGuionada {
    public:
        void Mensaje(const std::string&, const std::string&) override { throw std::logic_error("fallo interno"); }
    };
    Module1 m = Proyecto(true);
    const Module1 antes = m;
    TextosParámetrosCálculo t = Válidos();
    t.TextoDefiniciónDeParámetrosInstantáneos = "1";
    FallaAlMostrar ui;
    EXPECT_THROW(AceptarParámetrosCálculo(m, t, ui), std::logic_error);
    EXPECT_TRUE(m == antes);
}
