#pragma once
// Every message and title of the dialogs' rules, in one place.

namespace pendix::mensajes::diálogos {

// Calculation parameters and tension crack.
inline constexpr const char* SinUniones =
    "Debe dar las coordenadas de la superficie potencial de falla y definir la geoemetría entre sus puntos.";
inline constexpr const char* SinFallaNiUniones =
    "Debe introducir coordenadas de la superficie de falla y definir las uniones entre los puntos de la "
    "superficie de falla";
inline constexpr const char* TítuloSinFallaNiUniones = "Coordenadas superficie de falla";
inline constexpr const char* RadioMenorQueMediaCuerda =
    "Debe cumplirse que el radio sea mayor que la Mitad de la cuerda del arco de círculo";
inline constexpr const char* Material =
    "Para el análisis debe introducir  una 'S' en el caso de suelos y una 'R' para estabilidad en rocas";
inline constexpr const char* MétodoNoNumérico =
    "Debe introducir el número <1> o <2> o <3> o <4> dependiendo del método de cálculo que Ud. considere";
inline constexpr const char* MétodoFueraDeRango =
    "Ud. debe seleccionar el número <1> o <2> o <3> o <4> dependiendo del método de cálculo que Ud. considere";
inline constexpr const char* PreguntaLeshchinskySuelos =
    "Se ha indicado que el método de estimación del factor de seguridad, es el identificado con el númerto 1 "
    "(Leshchinsky). En este caso todos los materiales o estratos por donde pase la SPF, deben ser cohesivos - "
    "friccionantes (cohesión y fricción mayor a cero). Se cumple ésto en los parámetros de resistencia?.";
inline constexpr const char* OtrosMétodosSuelos = "Para este caso puede aplicar el método 4 (Janbu)  o el método 2 (Bishop).";
inline constexpr const char* BishopEnRoca =
    "Al menos que seleccione la opción <3> para parámetros instantáneos, el método de Bishop no aplica para "
    "trabajar en ROCA.";
inline constexpr const char* FelleniusEnRoca = "El método de Fellenius no aplica para trabajar en ROCA.";
inline constexpr const char* OpciónInstantáneos =
    "Para los parámetros instantáneos introduzca 1, 2 o 3, o deje 0 (o la casilla vacía) si no los considera.";
inline constexpr const char* PrimerMultiplicador = "Debe introducir un número para este primer multiplicador";
inline constexpr const char* SegundoMultiplicador = "Debe introducir un número para este segundo multiplicador";
inline constexpr const char* FSNoNumérico = "Debe introducir un número para el factor de seguridad";
inline constexpr const char* FSNoPositivo = "Debe dar un factor de seguridad mayor que cero y razonable";
inline constexpr const char* EsfuerzoCresta = "Debe introducir un número para el esfuerzo inicial, en el rango recomendado";
inline constexpr const char* RadioNoConsiderado =
    "La Superficie potencial de falla, no es un arco de círculo, por tanto el radio no se considera en el análisis.";
inline constexpr const char* RadioNegativo =
    "Debe introducir un número mayor que cero para el radio del arco de círculo de falla y razonable para el "
    "cálculo";
inline constexpr const char* RadioNoNumérico = "Introduzca un valor razonable para el radio";
inline constexpr const char* VaríaElRadio = "Introduzca  una 'S' para variar el RADIO y 'N' para mantener su valor CONSTANTE";
inline constexpr const char* SísmicoHorizontal =
    "Debe introducir un número para el coeficiente sísmico horizontal 'incluyendo el cero'";
inline constexpr const char* SísmicoVertical =
    "Debe introducir un número para el coeficiente sísmico vertical 'incluyendo el cero'";
inline constexpr const char* DovelasNoNumérico =
    "Debe introducir un número para la cantidad de dovelas a tomar en consideración en el análisis";
inline constexpr const char* DovelasNoEntero = "Debe dar un número razonable de dovelas y que sea entero";
inline constexpr const char* DovelasDemasiadas = "Debe dar un número de dovelas no mayor que 1000.";
inline constexpr const char* GrietaNoNumérico = "Debe introducir un número 'incluyendo el cero' cuando no exista.";
inline constexpr const char* TítuloAbscisaPrimero = "Abscisa del primer pto de la grieta:";
inline constexpr const char* TítuloOrdenadaPrimero = "Ordenada del primer pto de la grieta:";
inline constexpr const char* TítuloAbscisaSegundo = "Abscisa del segundo pto de la grieta:";
inline constexpr const char* TítuloOrdenadaSegundo = "Ordenada del segundo pto de la grieta:";
inline constexpr const char* TítuloAbscisaAgua = "Abscisa del N.F en la grieta de tracción:";
inline constexpr const char* TítuloOrdenadaAgua = "Ordenada del N.F en la grieta de tracción:";
inline constexpr const char* TítuloOrdenadas = "Comparación de ordenadas:";
inline constexpr const char* TítuloAbscisas = "Comparación de abscisas:";
inline constexpr const char* OrdenadasGrieta =
    "La ordenada del segundo punto de la grieta debe ser menor que la ordenada del primer pto de la grieta";
inline constexpr const char* AbscisasGrieta =
    "La abscisa del segundo punto de la grieta debe ser menor o aproximadamente igual que la abscisa del primer "
    "pto de la grieta";
inline constexpr const char* AguaBajoGrieta =
    "La ordenada del segundo punto de la grieta debe ser menor que la ordenada del nivel freático";
inline constexpr const char* AguaSobreGrieta =
    "La ordenada del nivel freático en la grieta debe ser menor o igual que la ordenada del primer punto de la "
    "grieta";
inline constexpr const char* AbscisaAgua =
    "La abscisa del segundo punto de la grieta debe ser menor o aproximadamente igual que la abscisa del N.F en la "
    "grieta";
inline constexpr const char* TítuloInstantáneos = "Párametros instantáneos:";
inline constexpr const char* FelleniusInstantáneos =
    "El método de Cálculo de Fellenius no aplica en este programa para ser usado en la metodología de  "
    "Parámetros instantáneos.";
inline constexpr const char* BishopInstantáneos =
    "El método de Cálculo de Bishop no aplica  en la metodología de  Parámetros instantáneos caso <1>. En este "
    "caso aplique  el método de cálculo <1> de Leshchinsky, D. and Huang. Se considera que ud ya hizo previamente "
    "el análisis para material rocoso por los métodos de los mismos autores y Brown.";
inline constexpr const char* JanbuInstantáneos =
    "El método de Cálculo de Janbu no aplica  en la metodología de  Parámetros instantáneos caso <1>. En este "
    "caso aplique  el método de cálculo <1> de Leshchinsky, D. and Huang. Se considera que ud ya hizo previamente "
    "el análisis para material rocoso por los métodos de los mismos autores y Brown.";
inline constexpr const char* GrietaEnFalla =
    "Las coordenadas del segundo pto de la grieta deben ser exactamente iguales a las coordenadas del primer "
    "punto de la superficie de falla";
inline constexpr const char* TítuloGrietaEnFalla = "OJO PELAO con este mensaje:";

// Cases the centre construction cannot take, refused instead of dividing by zero.
inline constexpr const char* CírculoSinPuntos = "El arco de círculo de falla necesita los puntos 1 y 2 de la superficie de falla.";
inline constexpr const char* CuerdaNula =
    "Los puntos 1 y 2 de la superficie de falla coinciden: el arco de círculo no tiene cuerda.";
inline constexpr const char* CuerdaVertical =
    "Los puntos 1 y 2 de la superficie de falla tienen la misma abscisa: no se puede ubicar el centro del arco "
    "de círculo sobre una cuerda vertical.";
inline constexpr const char* CuerdaDesmedida =
    "Las coordenadas de los puntos 1 y 2 de la superficie de falla son demasiado grandes para calcular la cuerda "
    "del arco de círculo.";
inline constexpr const char* CentroNoEncontrado =
    "No se encontró un centro del arco de círculo que quede por encima de los puntos 1 y 2 de la superficie de "
    "falla aumentando el radio de 0.5 en 0.5 m.";
inline constexpr const char* EmpujeDesmedido =
    "El empuje del agua en la grieta es demasiado grande para calcularlo: revise las ordenadas de la grieta y del "
    "nivel freático en ella.";
inline constexpr const char* SinTalud =
    "Debe introducir las coordenadas del talud: el centro de momentos de una superficie de falla que no es un "
    "arco de círculo se toma entre el primer y el último punto del talud.";

}  // namespace pendix::mensajes::diálogos
