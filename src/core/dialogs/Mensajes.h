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

// The main window's commands that open a dialog, each with the checks it makes first.
inline constexpr const char* SinParámetrosInstantáneos =
    "Seleccione en la PANTALLA PARAMETROS INICIALES la opción PARAMETROS INSTANTANEOS ";
inline constexpr const char* TítuloSinParámetrosInstantáneos = "PARAMETROS INSTANTANEOS";
inline constexpr const char* SinCálculoPresiones =
    "Ud.está trabajando por métodos de equilibrio límites. Ordene hacer el cálculo por el método seleccionado y "
    "luego puede ir a la Opción 'Presiones de poros controladas por el usuario'";
inline constexpr const char* SinDovelas =
    "No hay dovelas: haga primero el cálculo para que el programa divida la masa deslizante en dovelas.";
inline constexpr const char* SinPuntosFalla = "Debe introducir coordenadas de la superficie de falla";
inline constexpr const char* TítuloSóloSuelos = "Esta opción es para SUELOS:";
inline constexpr const char* SeleccionóRocas = "Ud ha seleccionado la opción 'Rocas' en los parámetros iniciales";
inline constexpr const char* TítuloSóloRocas = "Esta opción es para ROCAS:";
inline constexpr const char* SeleccionóSuelos = "Ud ha seleccionado la opción 'Suelos' en los parámetros iniciales";
inline constexpr const char* TítuloCaracterísticas = "Características de estratos";
inline constexpr const char* SinEstratosNiParámetros =
    "Debe introducir estratos antes de dar sus caraterísticas y además debe dar los parámetros iniciales de cálculo";
inline constexpr const char* TítuloCompresiónSimple = "Es necesario la resistencia a la compresión simple:";
inline constexpr const char* SinCompresiónSimple =
    "Por favor vaya a la opción 'SIN DATOS DE PRUEBAS DE LABORATORIO' y de los valores de la resistencia a la "
    "compresión simple Y PESOS UNITARIOS ";

// Strength and pore-pressure change of the slices.
inline constexpr const char* TítuloCambioParámetros = "Cambio de la presión de poros y parámetros de resistencia";
inline constexpr const char* OpciónCeroCambioParámetros =
    "Ud. debe seleccionar en PARAMETROS INICIALES LA OPCION PARAMETROS INSTANTANEOS";
inline constexpr const char* TítuloOpciónCeroCambioParámetros = "Parámetros instantáneos";
inline constexpr const char* CohesiónNoNumérica = "Debe introducir un número para la cohesión";
inline constexpr const char* FricciónNoNumérica = "Debe introducir un número para la fricción";
inline constexpr const char* PresiónNoNumérica = "Debe introducir un número para la presión de poros";
inline constexpr const char* PreguntaAceptarCambios =
    "Si Ud. modificó algun valor de la tabla eso afectará el cálculo oroginal. ¿Acepta los cambios?";
inline constexpr const char* PreguntaCancelarCambios =
    "No desea cambiar algunos valores de los parámetros de resistencia en las dovelas o presión de poros?";
inline constexpr const char* FaltanDatosDovelas =
    "Faltan datos. Debe introducir los valores deseados para todos y cada una de las dovelas";

// Pore pressures given by the user.
inline constexpr const char* TítuloPresionesUsuario = "Presiones de poros controladas por el usuario";
inline constexpr const char* PresiónUsuarioNoNumérica = "Debe introducir un número ";
inline constexpr const char* PreguntaDescartarPresiones =
    "Si hizo algún cambio en las presiones de poros de los elementos, debe presionar el botón Aceptar para "
    "tomarlos en cuenta en los análisis. ¿No desea registrar ningún cambio?";

}  // namespace pendix::mensajes::diálogos
