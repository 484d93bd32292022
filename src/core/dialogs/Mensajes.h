/*
 * Holds, as named string constants, the Spanish texts that the dialogs' rules pass to Interacción
 * as messages, titles and yes/no questions, grouped by dialog. Some names take their text from the
 * project, slices and data message sets, so that both places show one text. A few inline functions
 * build texts that name a stratum or its number.
 */
#pragma once
// Every message and title of the dialogs' rules, in one place.

#include <string>

#include "project/Mensajes.h"
#include "slices/Mensajes.h"

namespace pendix::mensajes::diálogos {

// Calculation parameters and tension crack.
inline constexpr const char* SinUniones =
    "Debe dar las coordenadas de la superficie potencial de falla y definir la geoemetría entre sus puntos.";
// Asks for both the failure-surface coordinates and the joints between its points; the title that
// goes with it is the next constant.
inline constexpr const char* SinFallaNiUniones =
    "Debe introducir coordenadas de la superficie de falla y definir las uniones entre los puntos de la "
    "superficie de falla";
inline constexpr const char* TítuloSinFallaNiUniones = "Coordenadas superficie de falla";
// A circle through both ends of a chord of length L has a radius of at least L/2; e.g. a 10 m
// chord needs a radius above 5.
inline constexpr const char* RadioMenorQueMediaCuerda =
    "Debe cumplirse que el radio sea mayor que la Mitad de la cuerda del arco de círculo";
// The material letter: S for soils, R for rocks.
inline constexpr const char* Material =
    "Para el análisis debe introducir  una 'S' en el caso de suelos y una 'R' para estabilidad en rocas";
// Both texts name methods 1 to 4. This one is for an entry that is not a number, the next for a
// number outside 1..4.
inline constexpr const char* MétodoNoNumérico =
    "Debe introducir el número <1> o <2> o <3> o <4> dependiendo del método de cálculo que Ud. considere";
inline constexpr const char* MétodoFueraDeRango =
    "Ud. debe seleccionar el número <1> o <2> o <3> o <4> dependiendo del método de cálculo que Ud. considere";
// A yes/no question for method 1 on soils: every stratum the failure surface crosses must have
// cohesion and friction above zero. The following text names methods 4 and 2 as the alternatives.
inline constexpr const char* PreguntaLeshchinskySuelos =
    "Se ha indicado que el método de estimación del factor de seguridad, es el identificado con el númerto 1 "
    "(Leshchinsky). En este caso todos los materiales o estratos por donde pase la SPF, deben ser cohesivos - "
    "friccionantes (cohesión y fricción mayor a cero). Se cumple ésto en los parámetros de resistencia?.";
inline constexpr const char* OtrosMétodosSuelos = "Para este caso puede aplicar el método 4 (Janbu)  o el método 2 (Bishop).";
// In rock, Bishop is refused unless instantaneous-parameter option 3 is chosen, while Fellenius,
// in the next text, is refused in rock outright.
inline constexpr const char* BishopEnRoca =
    "Al menos que seleccione la opción <3> para parámetros instantáneos, el método de Bishop no aplica para "
    "trabajar en ROCA.";
inline constexpr const char* FelleniusEnRoca = "El método de Fellenius no aplica para trabajar en ROCA.";
// Instantaneous parameters take option 1, 2 or 3; 0 or an empty box means none are used.
inline constexpr const char* OpciónInstantáneos =
    "Para los parámetros instantáneos introduzca 1, 2 o 3, o deje 0 (o la casilla vacía) si no los considera.";
inline constexpr const char* PrimerMultiplicador = "Debe introducir un número para este primer multiplicador";
inline constexpr const char* SegundoMultiplicador = "Debe introducir un número para este segundo multiplicador";
inline constexpr const char* FSNoNumérico = "Debe introducir un número para el factor de seguridad";
// The safety factor must be a number above zero.
inline constexpr const char* FSNoPositivo = "Debe dar un factor de seguridad mayor que cero y razonable";
inline constexpr const char* EsfuerzoCresta = "Debe introducir un número para el esfuerzo inicial, en el rango recomendado";
// The radius is ignored when the failure surface is not a circular arc.
inline constexpr const char* RadioNoConsiderado =
    "La Superficie potencial de falla, no es un arco de círculo, por tanto el radio no se considera en el análisis.";
inline constexpr const char* RadioNegativo =
    "Debe introducir un número mayor que cero para el radio del arco de círculo de falla y razonable para el "
    "cálculo";
inline constexpr const char* RadioNoNumérico = "Introduzca un valor razonable para el radio";
// S varies the radius, N keeps it constant.
inline constexpr const char* VaríaElRadio = "Introduzca  una 'S' para variar el RADIO y 'N' para mantener su valor CONSTANTE";
// Zero is a valid seismic coefficient, horizontal and vertical alike.
inline constexpr const char* SísmicoHorizontal =
    "Debe introducir un número para el coeficiente sísmico horizontal 'incluyendo el cero'";
inline constexpr const char* SísmicoVertical =
    "Debe introducir un número para el coeficiente sísmico vertical 'incluyendo el cero'";
// A slice count must first read as a number, then be whole; the too-many text is the slices' own,
// so both places show the same words.
inline constexpr const char* DovelasNoNumérico =
    "Debe introducir un número para la cantidad de dovelas a tomar en consideración en el análisis";
inline constexpr const char* DovelasNoEntero = "Debe dar un número razonable de dovelas y que sea entero";
inline constexpr const char* DovelasDemasiadas = dovelas::DovelasDemasiadas;
// Tension-crack coordinates take zero when there is no crack.
inline constexpr const char* GrietaNoNumérico = "Debe introducir un número 'incluyendo el cero' cuando no exista.";
// Titles of the six crack boxes: first point, second point, and the water level in the crack.
inline constexpr const char* TítuloAbscisaPrimero = "Abscisa del primer pto de la grieta:";
inline constexpr const char* TítuloOrdenadaPrimero = "Ordenada del primer pto de la grieta:";
inline constexpr const char* TítuloAbscisaSegundo = "Abscisa del segundo pto de la grieta:";
inline constexpr const char* TítuloOrdenadaSegundo = "Ordenada del segundo pto de la grieta:";
inline constexpr const char* TítuloAbscisaAgua = "Abscisa del N.F en la grieta de tracción:";
inline constexpr const char* TítuloOrdenadaAgua = "Ordenada del N.F en la grieta de tracción:";
// The ordinate comparison title is the project messages' text.
inline constexpr const char* TítuloOrdenadas = proyecto::TítuloComparaciónOrdenadas;
inline constexpr const char* TítuloAbscisas = "Comparación de abscisas:";
// The crack's second point lies lower than its first and at an abscissa no larger than the
// first's, give or take a little. The following texts set the same bounds against the water level
// in the crack.
inline constexpr const char* OrdenadasGrieta =
    "La ordenada del segundo punto de la grieta debe ser menor que la ordenada del primer pto de la grieta";
inline constexpr const char* AbscisasGrieta =
    "La abscisa del segundo punto de la grieta debe ser menor o aproximadamente igual que la abscisa del primer "
    "pto de la grieta";
inline constexpr const char* AguaBajoGrieta =
    "La ordenada del segundo punto de la grieta debe ser menor que la ordenada del nivel freático";
inline constexpr const char* AguaSobreGrieta = proyecto::AguaSobreGrieta;
inline constexpr const char* AbscisaAgua =
    "La abscisa del segundo punto de la grieta debe ser menor o aproximadamente igual que la abscisa del N.F en la "
    "grieta";
inline constexpr const char* TítuloInstantáneos = "Párametros instantáneos:";
// Fellenius is refused under instantaneous parameters, and for case 1 so are Bishop and Janbu,
// each pointing to method 1 instead.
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
// The second crack point must coincide exactly with the first point of the failure surface.
inline constexpr const char* GrietaEnFalla =
    "Las coordenadas del segundo pto de la grieta deben ser exactamente iguales a las coordenadas del primer "
    "punto de la superficie de falla";

// Joints of the failure surface.
inline constexpr const char* SinPuntosFalla = "Debe introducir coordenadas de la superficie de falla";
// Joint point numbers run from 1, the point of largest abscissa, to n, the point of smallest
// abscissa.
inline constexpr const char* PuntoUniónNoNumérico =
    "Debe introducir un número <1,2,3,4,..,n> sabiendo que la mayor abscisa de la primera coordenada de la "
    "superficie de falla es el pto No <1> y la menor abscisa de la superficie de falla, corresponde al pto <n>.";
// Joint types: L is a straight segment and C a circular arc between consecutive points, and P is a
// polynomial over more than two points.
inline constexpr const char* TipoUniónInválido =
    "Para el tipo de superficie de falla entre puntos: Debe introducir  una 'L' para segmentos rectos entre dos "
    "puntos consecutivos, una 'C' para arcos de círculos entre dos puntos consecutivos y una 'P' para definir un "
    "polinomio entre más de dos puntos";
// Worded as advice: partial circles sit best between the first two or the last two points, next to
// straight segments.
inline constexpr const char* CírculosParciales =
    "Si selecciona círculos como superficies parciales de falla, es recomendable que los mismos estén entre los "
    "dos primeros puntos de la S.F o entre los dos últimos ptos de la S.F y seguidos o antecedidos por segmentos "
    "rectos, dependiendo de la posición";
// The start point must be below the count of surface points, and the end point at most that count
// and above the start. Example: with 6 points, a start of 6, an end of 7 or 3 to 3 are each
// refused.
inline constexpr const char* PuntoInicialExcede =
    "El valor del punto inicial tiene que ser menor que la cantidad de coordenadas de la superficie de falla";
inline constexpr const char* PuntoFinalExcede =
    "El valor del punto final tiene que ser como máximo igual a la cantidad de coordenadas de la superficie de falla";
inline constexpr const char* PuntoFinalNoMayor = "El valor del punto final, no puede ser menor o igual que el pto inicial";
inline constexpr const char* PuntoInicialNoEntero = "El número del punto inicial debe ser entero";
inline constexpr const char* PuntoFinalNoEntero = "El número del punto final debe ser entero";
// L and C join only consecutive points, e.g. 2 to 3; P needs a gap, e.g. 2 to 4.
inline constexpr const char* PolinomioConsecutivos = "No puede seleccionar un polinomio entre dos puntos consecutivos";
inline constexpr const char* CírculoNoConsecutivos = "Debe seleccionar un círculo entre dos puntos consecutivos.";
inline constexpr const char* RectaNoConsecutivos = "Debe seleccionar un segmento recto entre dos puntos consecutivos.";
// The chain starts at point 1, each joint starts at the previous end, and the last joint ends at
// the final point; with 5 points, 1–2, 2–4, 4–5 forms a chain.
inline constexpr const char* PrimerPuntoUnión = "el valor inicial del primer punto tiene que ser igual a <1>";
inline constexpr const char* SinPuntoFinalAnterior = "El punto inicial no tiene coincidencia con ningún punto final anterior";
inline constexpr const char* DistintoDelFinalAnterior =
    "El punto inicial actual no puede ser diferente del punto final anterior";
inline constexpr const char* CadenaSinPuntoFinal =
    "El punto final debe ser igual a la cantidad de coordenadas de la superficie de falla y además Ud. debe de "
    "agregar primero todos los puntos y luego si <Aceptar> sus definiciones";
// Worded negatively, like PreguntaArchivar: "Don't you want to save…?"
inline constexpr const char* PreguntaArchivarUniones = "No desea archivar los puntos de unión de la superficie de falla?";

// Distributed loads.
inline constexpr const char* AbscisaInicialCarga = "Debe introducir un número para la abscisa inicial";
// Distributed loads take start and end coordinates plus components qx and qy, and a missing
// component is entered as zero.
inline constexpr const char* OrdenadaInicialCarga = "Debe introducir un número para la ordenada inicial";
inline constexpr const char* AbscisaFinalCarga = "Debe introducir un número para la abscisa final";
inline constexpr const char* OrdenadaFinalCarga = "Debe introducir un número para la ordenada final";
inline constexpr const char* CargaQx = "Debe introducir un número para la carga 'qx'. Si no existe el valor es cero";
inline constexpr const char* CargaQy = "Debe introducir un número para la carga 'qy'. Si no existe el valor es cero";
// The abscissa rule of a distributed load is the data messages' text.
inline constexpr const char* AbscisasCarga = datos::AbscisasCarga;
// qx and qy are positive when they compress the slope, horizontally and vertically respectively.
inline constexpr const char* LeerQx =
    "'qx' es positiva cuando aplique compresión al talud. Esta dirigida en dirección horizontal (eje de las abscisas).";
inline constexpr const char* LeerQy =
    "'qy' es positiva cuando aplique compresión al talud. Esta dirigida en dirección vertical  (eje de las ordenadas).";

// Point loads.
inline constexpr const char* AbscisaCargaPuntual = "Debe introducir un número para la abscisa de aplicación de la carga puntual";
inline constexpr const char* OrdenadaCargaPuntual =
    "Debe introducir un número para la ordenada de aplicación de la carga puntual";
inline constexpr const char* CargaPx = "Debe introducir un número para la carga puntual aplicada en dirección de las abscisas";
inline constexpr const char* CargaPy = "Debe introducir un número para la carga puntual aplicada en dirección de las ordenadas";
// Point loads follow the same sign rule, with Py along gravity.
inline constexpr const char* LeerPx =
    "'Px' es positiva cuando aplica compresión al talud y esta dirigida en dirección de las abscisas.";
inline constexpr const char* LeerPy =
    "'Py' es positiva cuando aplica compresión al talud y está dirigida en la dirección de la gravedad (eje de las "
    "ordenadas).";

// Both load dialogs.
inline constexpr const char* PreguntaArchivarCargas = "No desea archivar las cargas dadas ?";
// The count of loads is a 16-bit integer in the project data and its file.
inline constexpr const char* DemasiadasCargas =
    "La lista ya tiene el número máximo de cargas (32767); no se pueden agregar más.";

// Cases the centre construction cannot take, refused instead of dividing by zero.
inline constexpr const char* CírculoSinPuntos = "El arco de círculo de falla necesita los puntos 1 y 2 de la superficie de falla.";
// Coincident points give a zero chord, equal abscissas give a vertical chord, and coordinates that
// are too large leave the chord itself uncomputable.
inline constexpr const char* CuerdaNula =
    "Los puntos 1 y 2 de la superficie de falla coinciden: el arco de círculo no tiene cuerda.";
inline constexpr const char* CuerdaVertical =
    "Los puntos 1 y 2 de la superficie de falla tienen la misma abscisa: no se puede ubicar el centro del arco "
    "de círculo sobre una cuerda vertical.";
inline constexpr const char* CuerdaDesmedida =
    "Las coordenadas de los puntos 1 y 2 de la superficie de falla son demasiado grandes para calcular la cuerda "
    "del arco de círculo.";
// The text tells that the radius grows in 0.5 m steps, and that no centre above points 1 and 2
// turned up.
inline constexpr const char* CentroNoEncontrado =
    "No se encontró un centro del arco de círculo que quede por encima de los puntos 1 y 2 de la superficie de "
    "falla aumentando el radio de 0.5 en 0.5 m.";
// Points to the crack and water-level ordinates as the source of a water thrust too large to
// compute.
inline constexpr const char* EmpujeDesmedido =
    "El empuje del agua en la grieta es demasiado grande para calcularlo: revise las ordenadas de la grieta y del "
    "nivel freático en ella.";
// A non-circular failure surface takes its moment centre between the first and last slope points,
// so slope coordinates are required.
inline constexpr const char* SinTalud =
    "Debe introducir las coordenadas del talud: el centro de momentos de una superficie de falla que no es un "
    "arco de círculo se toma entre el primer y el último punto del talud.";

// The main window's commands that open a dialog, each with the checks it makes first.
inline constexpr const char* SinParámetrosInstantáneos =
    "Seleccione en la PANTALLA PARAMETROS INICIALES la opción PARAMETROS INSTANTANEOS ";
// Text and title pairs for the main-window commands: instantaneous parameters not chosen, no
// calculation run yet, and no slices.
inline constexpr const char* TítuloSinParámetrosInstantáneos = "PARAMETROS INSTANTANEOS";
inline constexpr const char* SinCálculoPresiones =
    "Ud.está trabajando por métodos de equilibrio límites. Ordene hacer el cálculo por el método seleccionado y "
    "luego puede ir a la Opción 'Presiones de poros controladas por el usuario'";
inline constexpr const char* SinDovelas =
    "No hay dovelas: haga primero el cálculo para que el programa divida la masa deslizante en dovelas.";
// For soil-only and rock-only commands the title says which kind the option is for, and the text
// says which kind the initial parameters selected.
inline constexpr const char* TítuloSóloSuelos = "Esta opción es para SUELOS:";
inline constexpr const char* SeleccionóRocas = "Ud ha seleccionado la opción 'Rocas' en los parámetros iniciales";
inline constexpr const char* TítuloSóloRocas = "Esta opción es para ROCAS:";
inline constexpr const char* SeleccionóSuelos = "Ud ha seleccionado la opción 'Suelos' en los parámetros iniciales";
inline constexpr const char* TítuloMenúCaracterísticas = "Características de estratos";
// Strata must exist and the initial calculation parameters must be given before any
// characteristics.
inline constexpr const char* SinEstratosNiParámetros =
    "Debe introducir estratos antes de dar sus caraterísticas y además debe dar los parámetros iniciales de cálculo";
// The laboratory command needs the simple compressive strength and unit weights, which the rock
// dialog without laboratory data supplies.
inline constexpr const char* TítuloCompresiónSimple = "Es necesario la resistencia a la compresión simple:";
inline constexpr const char* SinCompresiónSimple =
    "Por favor vaya a la opción 'SIN DATOS DE PRUEBAS DE LABORATORIO' y de los valores de la resistencia a la "
    "compresión simple Y PESOS UNITARIOS ";
// The same texts under the names the strata dialogs use.
inline constexpr const char* TítuloSoloSuelos = TítuloSóloSuelos;
// Same pointers under a second name, so a change to a text above changes both names.
inline constexpr const char* OpciónRocas = SeleccionóRocas;
inline constexpr const char* TítuloSoloRocas = TítuloSóloRocas;
inline constexpr const char* OpciónSuelos = SeleccionóSuelos;
inline constexpr const char* TítuloSinEstratos = TítuloMenúCaracterísticas;
inline constexpr const char* SinEstratos = SinEstratosNiParámetros;
inline constexpr const char* TítuloSinCompresiónSimple = TítuloCompresiónSimple;

// Strata characteristics: both dialogs. The title of their messages is also the label above the
// soil dialog's list.
inline constexpr const char* TítuloCaracterísticas = "Características de los estratos";
// Both strata dialogs' Aceptar show this with TítuloCaracterísticas when any row lacks a value. In
// both Cancelar, a yes to the negatively worded PreguntaArchivar keeps the dialog open and a no
// closes it.
inline constexpr const char* FaltanDatos =
    "Faltan datos. Debe introducir las características para todos y cada uno de los estratos";
// Also the laboratory fit's, whose pairs are characteristics of the strata too.
inline constexpr const char* PreguntaArchivar = "No desea archivar las características de los estratos?";
// Both dialogs' Modificar use these for a unit-weight box that does not read as a number.
inline constexpr const char* NúmeroPesoHúmedo = "Debe introducir un número en el peso unitario húmedo";
inline constexpr const char* NúmeroPesoSaturado = "Debe introducir un número en el peso unitario saturado";

// Soil strata.
inline constexpr const char* NúmeroCohesión = "Debe introducir un número en la cohesión";
inline constexpr const char* NúmeroFricción = "Debe introducir un número en la fricción";
// A marks fills and embankments, B natural strata; soil Modificar uppercases the box first, so
// lowercase passes.
inline constexpr const char* TipoEstrato =
    "Para el tipo de estrato debe introducir una 'A para Terraplenes y rellenos artificiales' o una 'B para "
    "estratos naturales'";
inline constexpr const char* NúmeroParámetroPresión = "Debe introducir un número en el parámetro de presión intersticial";
inline constexpr const char* NúmeroConsolidación =
    "Debe introducir un número para el coeficiente de consolidación vertical";
inline constexpr const char* NúmeroTiempo = "Debe introducir un número para el tiempo de construcción";
// A natural stratum with a construction time above zero is refused.
inline constexpr const char* NaturalSinTiempo = "Si el estrato es natural, entonces el Tiempo de construcción es cero";
// Refused outright and every box emptied. Example: moist 1.8 with saturated 1.7 is refused, while
// 1.8 with 1.8 asks the next question.
inline constexpr const char* SaturadoMenor =
    "El peso unitario saturado es menor que el peso unitario húmedo. Por favor corriga. Si no está saturado debe "
    "ser igual al peso unitario húmedo.";
// A no to either question empties the boxes and leaves the row unwritten.
inline constexpr const char* PreguntaSaturadoIgual =
    "El peso unitario saturado es igual que el peso unitario húmedo. Observe bien los valores antes de salir de "
    "esta pantalla. ¿Es correcto el valor dado para peso unitario saturado?";
inline constexpr const char* PreguntaSaturadoMayor =
    "El peso unitario saturado es mayor que el peso unitario húmedo. Observe bien los valores antes de salir de "
    "esta pantalla. ¿Es correcto el valor dado para peso unitario saturado?";

// Rock strata.
inline constexpr const char* PreguntaLaboratorioDeNuevo =
    "Los parámetros 'm' y 's' ya están definidos. Sin embargo, ud desea dar datos de laboratorio para estimarlos "
    "de nuevo, a través de los esfuerzos principales obtenidos en muestras de roca.?";
// Asked when laboratory data exist but their m and s are not in use; the previous text is asked
// when no laboratory data exist yet but characteristics were given.
inline constexpr const char* PreguntaLaboratorioOtraVez =
    "¿Ud desea calcular los parámetros 'm' y 's' nuevamente con datos de laboratorio?";
// Asked when characteristics were never given, where a yes sets computed mode. The recalculation
// text, asked otherwise, also recomputes m and s at once in every row that has mi and GSI.
inline constexpr const char* PreguntaCalcularMS =
    "¿Desea calcular  los parámetros 'm' y 's' a través de los 'm intacto' y el indice GSI?";
inline constexpr const char* PreguntaRecalcularMS =
    "¿Desea recalcular nuevamente los parámetros 'm' y 's' a través de los 'm intacto' y el indice GSI?";
// Each refuses a box that does not read as a number; s faces no further check.
inline constexpr const char* NúmeroGSI = "Debe introducir un número para el índice de calidad de la roca";
inline constexpr const char* NúmeroMIntacto = "Debe introducir un número para este parámetro";
inline constexpr const char* NúmeroM = "Debe introducir un número para el parámetro 'm'";
inline constexpr const char* NúmeroS = "Debe introducir un número para el parámetro 's'";
inline constexpr const char* NúmeroCompresión = "Debe introducir un número para la resistencia a la compresión simple";
// The range checks of Modificar and Aceptar: mi and σc above zero, GSI from 0 to 100 inclusive,
// and m above zero except in computed mode.
inline constexpr const char* MIntactoPositivo = "El parámetro 'm' de la roca intacta debe ser mayor que cero";
inline constexpr const char* GSIEnRango = "El índice de calidad de la roca GSI debe estar entre 0 y 100";
inline constexpr const char* CompresiónPositiva = "La resistencia a la compresión simple debe ser mayor que cero";
inline constexpr const char* MPositivo = "El parámetro 'm' debe ser mayor que cero";
// In laboratory mode rows need only mi, GSI, the weights and σc, because m and s come from the
// fit; a row still without m fails FaltaMLaboratorio next.
inline constexpr const char* FaltanDatosLaboratorio =
    "Faltan datos. Debe introducir el GSI, los pesos unitarios y compresión simple para todos y cada uno de los "
    "estratos";
inline constexpr const char* FaltaMLaboratorio =
    "Falta el parámetro 'm' ajustado con los datos de laboratorio";
// Shown when m, s, c or φ comes out infinite or NaN. EnEstrato appends the stratum, so
// MIntactoPositivo with 3 ends in "mayor que cero (estrato 3)."
inline constexpr const char* ValoresNoFinitos =
    "Los valores dados no permiten calcular los parámetros del macizo (resultan valores no finitos)";
// A check of OK names the stratum whose row fails it.
inline std::string EnEstrato(const char* texto, int k) { return std::string(texto) + " (estrato " + std::to_string(k) + ")."; }

// Laboratory fit.
inline constexpr const char* SinEstratosLaboratorio = "Actualmente no hay estratos. Seleccione primero una de las opciones: \nInsertar estrato";
// The fit reads the principal stresses sigma 1 and sigma 3 of rock samples, each box checked as a
// number.
inline constexpr const char* NúmeroSigma1 = "Debe introducir un número para el esfuerzo principal sigma '1'";
inline constexpr const char* NúmeroSigma3 = "Debe introducir un número para el esfuerzo principal sigma '3'";
inline constexpr const char* EstratoUnoAlFrente = "Por favor ponga al frente los datos del estrato 1";
// These functions name the stratum by number; e.g. PuntosInsuficientes(2) ends in "estrato No 2".
inline std::string PuntosInsuficientes(int i) {
    return "Ud. no ha dado los suficientes puntos para el estrato No " + std::to_string(i);
}
inline std::string PreguntaRocaIntacta(int i) {
    return "Los datos corresponden a roca intacta para el estrato " + std::to_string(i);
}
// As the texts state, σ3 values that are all equal block the line fit for m and s, and a σ3 sum of
// zero blocks estimating m with s at zero.
inline std::string Sigma3Iguales(int i) {
    return "Los esfuerzos sigma '3' del estrato " + std::to_string(i) +
           " son todos iguales: no se puede ajustar la recta de los parámetros 'm' y 's'.";
}
inline std::string Sigma3SumaNula(int i) {
    return "La suma de los esfuerzos sigma '3' del estrato " + std::to_string(i) +
           " es cero: no se puede estimar el parámetro 'm' con 's' igual a cero.";
}
// The fit also refuses a σc that is not above zero, and any result whose m is not positive.
inline std::string CompresiónNoPositiva(int i) {
    return "La resistencia a la compresión simple del estrato " + std::to_string(i) +
           " debe ser mayor que cero para ajustar los parámetros 'm' y 's'.";
}
inline std::string AjusteSinM(int i) {
    return "El ajuste de los datos de laboratorio del estrato " + std::to_string(i) +
           " no da un parámetro 'm' positivo: revise los esfuerzos principales.";
}
// Strength and pore-pressure change of the slices.
inline constexpr const char* TítuloCambioParámetros = "Cambio de la presión de poros y parámetros de resistencia";
// Changing slice strength needs the instantaneous-parameters option, which
// PuedeCambiarParámetrosResistencia requires as 1 to 3.
inline constexpr const char* OpciónCeroCambioParámetros =
    "Ud. debe seleccionar en PARAMETROS INICIALES LA OPCION PARAMETROS INSTANTANEOS";
inline constexpr const char* TítuloOpciónCeroCambioParámetros = "Parámetros instantáneos";
inline constexpr const char* CohesiónNoNumérica = "Debe introducir un número para la cohesión";
inline constexpr const char* FricciónNoNumérica = "Debe introducir un número para la fricción";
inline constexpr const char* PresiónNoNumérica = "Debe introducir un número para la presión de poros";
// Accepting edited slice values alters the original calculation; the cancel question that follows
// is worded negatively.
inline constexpr const char* PreguntaAceptarCambios =
    "Si Ud. modificó algun valor de la tabla eso afectará el cálculo oroginal. ¿Acepta los cambios?";
inline constexpr const char* PreguntaCancelarCambios =
    "No desea cambiar algunos valores de los parámetros de resistencia en las dovelas o presión de poros?";

// Pore pressures given by the user.
inline constexpr const char* TítuloPresionesUsuario = "Presiones de poros controladas por el usuario";
// Pore pressures typed for the slice elements must be numbers, and by the closing question's
// wording only Aceptar records them.
inline constexpr const char* PresiónUsuarioNoNumérica = "Debe introducir un número ";
inline constexpr const char* PreguntaDescartarPresiones =
    "Si hizo algún cambio en las presiones de poros de los elementos, debe presionar el botón Aceptar para "
    "tomarlos en cuenta en los análisis. ¿No desea registrar ningún cambio?";

}  // namespace pendix::mensajes::diálogos
