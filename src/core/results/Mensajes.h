#pragma once
// Every message and title of the result tables and the anchor design, in one place.

namespace pendix::mensajes::resultados {

// Opening a result window for the other material.
inline constexpr const char* TítuloSóloRoca = "Esta presentación es para roca:";
inline constexpr const char* SeleccionóSuelos = "Ud ha seleccionado la opción 'suelos' en los parámetros iniciales  ";
inline constexpr const char* TítuloSóloSuelos = "Esta presentación es para SUELOS:";
inline constexpr const char* SeleccionóRoca = "Ud ha seleccionado la opción 'ROCA' en los parámetros iniciales  ";

// Activation without a finished calculation.
inline constexpr const char* TítuloSinCálculo = "No ha hecho el cálculo completo de esfuerzos:";
inline constexpr const char* RealiceElCálculo = "Realice el cálculo para ver resultados  ";

// Rock window caption when the calculation used instantaneous parameters (options 1, 2).
inline constexpr const char* TítuloParámetrosInstantáneos = "Cálculo con parámetros instantáneos";

// Anchor design: no stress results, then the five inputs in validation order.
inline constexpr const char* SinSumaDeEsfuerzos =
    "Debe hacer el cálculo de nuevo para poder obtener la suma de los esfuerzos normales, tangenciales ó "
    "principoales";
inline constexpr const char* FactorConAnclajeInválido =
    "Debe introducir un valor mayor al factor de seguridad calculado para este factor de seguridad que tendrá el "
    "talud anclado ó presione Cancelar para salirse";
inline constexpr const char* DiámetroInválido =
    "Debe introducir un número para definir el diámetro de las guayas o barras de los anclajes en pulgadas o "
    "presione cancelar para salirse";
inline constexpr const char* InclinaciónInválida =
    "Debe introducir un número para definir la inclinación que tendrá los anclajes. Su valor será positivo si éste "
    "está orientado por debajo de la horizontal. Presione cancelar sino no desea calcular anclajes.";
inline constexpr const char* EsfuerzoRoturaInválido =
    "Debe introducir un número para definir el esfuerzo de rotura de las barras o guayas de los anclajes. ESte "
    "valor debe estar en Kg/cm2. Presione cancelar sino desea calcular anclajes.";
inline constexpr const char* NúmeroBarrasInválido =
    "Debe introducir un número para definir el número de barras o guayas que existirá en un anclaje. Presione "
    "cancelar si no desea calcular anclajes.";

// Anchor design: geometry or results that give no finite spacing. Nothing is stored.
inline constexpr const char* SinEsfuerzoTangencialMedio =
    "No se pudo obtener el esfuerzo tangencial medio a lo largo de la superficie de falla: faltan los resultados "
    "de las dovelas o sus bases tienen longitud nula. Haga el cálculo de nuevo.";
inline constexpr const char* AlturaNula =
    "Los extremos de la superficie de falla están a la misma cota (altura del talud nula): no se puede estimar la "
    "separación de los anclajes.";
inline constexpr const char* SinInclinaciónTalud =
    "No se pudo obtener la inclinación media de la cara del talud entre los extremos de la superficie de falla (no "
    "hay tramos inclinados, o hay un tramo vertical): no se puede estimar la separación de los anclajes.";
inline constexpr const char* SinInclinaciónFalla =
    "No se pudo obtener la inclinación media de la superficie de falla (es horizontal, o tiene un tramo vertical): "
    "no se puede estimar la separación de los anclajes.";
inline constexpr const char* SinArco =
    "El círculo de falla no tiene un radio positivo, o sus extremos no definen un arco con respecto a su centro: no "
    "se puede estimar la separación de los anclajes.";
inline constexpr const char* SinFricciónMedia =
    "No se pudo obtener el ángulo de fricción medio a lo largo de la superficie de falla: no se puede estimar la "
    "separación de los anclajes.";
inline constexpr const char* FuerzaNoFinita =
    "Con esta inclinación de los anclajes la fuerza de anclaje no tiene un valor finito: no se puede estimar la "
    "separación de los anclajes.";
inline constexpr const char* FuerzaActivaNoPositiva =
    "La fuerza de anclaje del caso activo no resulta positiva con estos datos: no se puede estimar la separación "
    "de los anclajes.";
inline constexpr const char* FuerzaPasivaNoPositiva =
    "La fuerza de anclaje del caso pasivo no resulta positiva con estos datos: no se puede estimar la separación "
    "de los anclajes.";

inline constexpr const char* ValorNoFinito =
    "Los datos de los anclajes dan un valor que no es finito: no se puede estimar la separación de los anclajes.";

// The geometry plot and the stress graphs.
inline constexpr const char* SinCoordenadasTalud =
    "No existen coordenadas de la superficie del talud - de la  Presa - o túnel.";
inline constexpr const char* TítuloGeometríaTalud = "Geometría talud:";
inline constexpr const char* PreguntaSuperficieModificada =
    "Sí, ud modificó las coordenadas de la superficie potencial de falla o radio de la superficie de falla  y no ha "
    "calculado. Entonces presione SI, de lo contrario presione NO";
inline constexpr const char* TítuloValorRadio = "Valor del radio de la SPF:";
inline constexpr const char* DéElRadio =
    "La superficie potencial de falla seleccionada es un arco de cículo. Dé el valor del radio en el menú de "
    "equilibrio límite en la opción 'Parámetros de cálculo iniciales'.";
// Shown with the title TítuloSinCálculo.
inline constexpr const char* OrdeneElCálculo = "Por favor ordene el cálculo completo para poder ver el gráfico de esfuerzos ";
inline constexpr const char* ErrorImpresiónGeometría =
    "Error de impresión\rPor favor, chequee que la impresora esté lista";
inline constexpr const char* ErrorImpresiónEsfuerzos =
    "Error de impresión\rPor favor, chequee que la impresora esté lista y on-line";

}  // namespace pendix::mensajes::resultados
