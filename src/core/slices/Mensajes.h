/*
 * Holds the refusals, questions and notices of the slice preparation as fixed texts and as
 * functions that splice numbers into fixed Spanish text. Counts and point numbers go through N
 * (plain std::to_string), lengths and coordinates through M (Formato with "#0.00"), and values
 * read as doubles through NúmeroATexto or Formato. The dovelas namespace serves the preparation
 * and slice table. The datos namespace builds its texts from a subject ("El estrato 2", "La dovela
 * 5") and a shared tail, so one wording serves strata and slices alike. Callers hand the result to
 * the interaction's Mensaje, as the crossing search does with FueraDelCírculo and
 * DemasiadasIntersecciones.
 */
#pragma once
// Every text of the slice preparation (failure surface, slice boundaries, ground, strength and pore
// pressures) and of the slice table, in one place so that the tests compare them byte for byte.

#include <string>

#include "project/Numeros.h"

namespace pendix::mensajes::dovelas {

// The question asked before a calculation whose slices were all prepared already.
inline constexpr const char* PreguntaPrimeraVez =
    "¿Es primera vez que está haciendo el cálculo o modificó las características geométricas o geomecánicas "
    "del problema o niveles freáticos?";

// An empty cell of a table of values per slice (the strength change, the thrust heights, the
// stress check): the dialogs, the Janbu methods and the variational methods refuse it alike.
inline constexpr const char* FaltanValoresDovelas =
    "Faltan datos. Debe introducir los valores deseados para todos y cada una de las dovelas";
// The title of the tension-crack checks, a calculation's and the calculation parameters'.
inline constexpr const char* TítuloGrieta = "OJO PELAO con este mensaje:";

// Shown when nothing is left to slice; it points at the two inputs the text names, the failure
// surface and the number of slices.
inline constexpr const char* SinDovelas =
    "No hay dovelas que calcular. Revise la superficie de falla y el número de dovelas.";

// The advice at the end refers to the question in PreguntaPrimeraVez: answering Yes there prepares
// the slices again, which is how slice i gets its missing data back.
inline std::string FaltanDatos(int i) {
    return "Faltan datos de la dovela " + std::to_string(i) +
           " para el cálculo. Prepare de nuevo las dovelas respondiendo Sí a la pregunta sobre cambios en el problema.";
}
// k names the inserted stratum as the user counts them, printed with std::to_string.
inline std::string EstratoInsertadoSinCaracterísticas(int k) {
    return "El estrato " + std::to_string(k) +
           " insertado no tiene características: dé sus características antes de calcular.";
}
// Names one slice by number; for i = 7 it reads "La dovela 7 tiene ancho nulo."
inline std::string AnchoNulo(int i) { return "La dovela " + std::to_string(i) + " tiene ancho nulo."; }
// Covers slice data that are not finite numbers, without saying which value of slice i it is.
inline std::string NoFinita(int i) {
    return "La dovela " + std::to_string(i) + " tiene datos que no permiten el cálculo (valores no finitos).";
}

// Failure surface, circle and slice boundaries.
inline std::string M(double v) { return Formato(v, "#0.00"); }
// Integers such as point, joint and stratum numbers print here with no decimals, while M pads
// every length to two, so 3 prints "3" but a length of 3 prints "3.00".
inline std::string N(int v) { return std::to_string(v); }

// Geometry that cannot be sliced.
inline std::string NúmeroDovelasInválido(double n) {
    // n is a double and goes through NúmeroATexto rather than M, so the text echoes the number
    // asked for rather than a length rounded to two places.
    return "El número de dovelas (" + NúmeroATexto(n) +
           ") debe ser un número entero mayor que 2. Corríjalo en \"Parámetros de cálculo iniciales...\".";
}
// The calculation-parameters dialog's own words, for a file that asks for more.
inline constexpr const char* DovelasDemasiadas = "Debe dar un número de dovelas no mayor que 1000.";
// A failure surface needs two points, the least that can carry one joint.
inline const char* FallaSinPuntos = "La superficie de falla debe tener al menos dos puntos.";
// k is the point that breaks the order and k - 1 the one before it: for k = 4 the text blames
// point 4 against point 3, so a caller passes the later point of the pair.
inline std::string FallaDesordenada(int k) {
    return "Las abscisas de la superficie de falla deben ir de mayor a menor: el punto " + N(k) +
           " tiene mayor abscisa que el punto " + N(k - 1) + ".";
}
// Shown when the first and last failure points share an abscissa, leaving the surface no
// horizontal extent to divide.
inline const char* FallaSinExtensión =
    "La superficie de falla no tiene extensión horizontal: su primer y su último punto tienen la misma abscisa.";
// The quoted dialog name is where the joints are entered; the tests compare this quote byte for
// byte too.
inline const char* FallaSinUniones =
    "La superficie de falla no tiene definidas las uniones entre sus puntos. Defínalas en "
    "\"Geometría entre puntos de la superficie de falla\".";
// tipo is echoed inside quotes exactly as stored, so a blank or lower-case kind shows as it is,
// next to the three accepted letters.
inline std::string UniónTipoInválido(int u, const std::string& tipo) {
    return "La unión " + N(u) + " de la superficie de falla es de tipo \"" + tipo +
           "\"; debe ser \"L\", \"C\" o \"P\".";
}
// pi and pf are doubles and print through NúmeroATexto, so an end read as 2.5 shows as read; n is
// the number of failure points, the top of the range.
inline std::string UniónPuntosInválidos(int u, double pi, double pf, int n) {
    return "La unión " + N(u) + " de la superficie de falla va del punto " + NúmeroATexto(pi) + " al " +
           NúmeroATexto(pf) + ": deben ser puntos enteros entre 1 y " + N(n) + ", el inicial menor que el final.";
}
// Used for kinds whose joint must span exactly one pair of neighbouring points, the type quoted as
// in UniónTipoInválido.
inline std::string UniónNoConsecutiva(int u, const std::string& tipo) {
    return "La unión " + N(u) + " de la superficie de falla es de tipo \"" + tipo +
           "\" y debe unir dos puntos consecutivos.";
}
// A polynomial joint needs more than two points, as the text says.
inline std::string PolinomioCorto(int u) {
    return "La unión " + N(u) + " de la superficie de falla es un polinomio y debe unir más de dos puntos.";
}
// Two points of one abscissa are refused for a polynomial joint.
inline std::string PolinomioAbscisasRepetidas(int u) {
    return "La unión " + N(u) + " de la superficie de falla es un polinomio con dos puntos de la misma abscisa.";
}
// n is the last failure point; the chain must run without gaps from point 1 to it, each joint
// starting at the previous joint's end.
inline std::string UnionesSinCadena(int n) {
    return "Las uniones de la superficie de falla no forman una cadena del punto 1 al punto " + N(n) +
           ": cada unión debe empezar donde termina la anterior.";
}
inline const char* TaludSinPuntos = "El talud debe tener al menos dos puntos.";
// Both ranges go through M, so a surface from 2.004 to 30 against a ground from 2.01 to 30 reads
// "2.00 a 30.00" against "2.01 a 30.00": differences under a centimetre can show as equal.
inline std::string FallaFueraDelTalud(double fMín, double fMáx, double tMín, double tMáx) {
    return "La superficie de falla (abscisas de " + M(fMín) + " a " + M(fMáx) + ") sale del rango del talud (abscisas de " +
           M(tMín) + " a " + M(tMáx) + ").";
}
// Shown when no stratum exists at all; EstratoSinPuntos covers a stratum whose outline is too
// short.
inline const char* SinEstratos = "No hay estratos definidos: dé el contorno de al menos un estrato.";
inline std::string EstratoSinPuntos(int j) {
    return "El contorno del estrato " + N(j) + " tiene menos de dos puntos.";
}
// desde and hasta bound the stretch of failure-surface abscissas that no stratum outline reaches.
inline std::string EstratosNoCubren(double desde, double hasta) {
    return "Los estratos no cubren la superficie de falla: ningún contorno de estrato llega a las abscisas entre " +
           M(desde) + " y " + M(hasta) + ".";
}

// The single circle.
inline std::string RadioInsuficiente(double radio, double mitadCuerda) {
    // mitadCuerda is half the distance between failure points 1 and 2; with a chord of 10 m the
    // radius must exceed 5.00 m, so exactly 5 is refused.
    return "El radio del círculo de falla (" + M(radio) +
           " m) debe ser mayor que la mitad de la cuerda entre los puntos 1 y 2 de la superficie de falla (" +
           M(mitadCuerda) + " m). Corríjalo en \"Parámetros de cálculo iniciales...\".";
}
// A vertical chord leaves the circle with no abscissa range to divide into slices.
inline const char* CuerdaVertical =
    "Los puntos 1 y 2 de la superficie de falla circular tienen la misma abscisa: la cuerda es vertical y el "
    "círculo no puede dividirse en dovelas.";
inline const char* CuerdaNula = "Los puntos 1 y 2 de la superficie de falla circular coinciden.";
// Shown when no radius puts the centre above both failure points 1 and 2.
inline const char* RadioSinCentro =
    "No se encontró un radio del círculo de falla que deje su centro por encima de los puntos 1 y 2 de la "
    "superficie de falla.";
// Speaks of the reference centre; its sentence after the coordinates matches
// CentroGuardadoInconsistente's, and the coordinates are separated by "; ".
inline std::string CentroReferenciaInconsistente(double x, double y, double radio) {
    return "El centro de referencia (" + M(x) + "; " + M(y) + ") no corresponde al radio del círculo de falla (" +
           M(radio) + " m): debe estar a esa distancia de los puntos 1 y 2 de la superficie de falla y no debajo de ellos. "
           "Acepte de nuevo los parámetros de cálculo iniciales para que el centro se calcule a partir del radio.";
}
// The same check for the centre stored with the project, with the same advice to accept the
// parameters again so the centre is rebuilt from the radius.
inline std::string CentroGuardadoInconsistente(double x, double y, double radio) {
    return "El centro del círculo de falla guardado (" + M(x) + "; " + M(y) + ") no corresponde al radio (" + M(radio) +
           " m): debe estar a esa distancia de los puntos 1 y 2 de la superficie de falla y no debajo de ellos. "
           "Acepte de nuevo los parámetros de cálculo iniciales para que el centro se calcule a partir del radio.";
}
// The crossing search and the single-circle polyline both raise this with the abscissa where the
// lower half-circle had no ordinate, even after its 0.01 m tolerance.
inline std::string FueraDelCírculo(double x) {
    return "La abscisa " + M(x) + " queda fuera del círculo de falla.";
}
// Raised when the single circle's horizontal extent reaches 32000, before the pieces shorter than
// one metre are counted.
inline const char* SuperficieCircularExtensa =
    "La superficie de falla circular es demasiado extensa para dividirla en tramos de menos de un metro.";

// Circular arcs of a composite surface.
inline const char* DeterminanteNulo = "Determinante =0, Ordene la matriz";
// pi and pf are the arc's two failure points; a shared abscissa makes its chord vertical.
inline std::string ArcoCuerdaVertical(int pi, int pf) {
    return "Los puntos " + N(pi) + " y " + N(pf) +
           " del arco circular de la superficie de falla tienen la misma abscisa: la cuerda del arco es vertical.";
}
// Raised when the arc has no straight neighbour to be tangent to, on either side.
inline std::string ArcoSinTangente(int pi, int pf) {
    return "El arco circular entre los puntos " + N(pi) + " y " + N(pf) +
           " de la superficie de falla no tiene un segmento vecino al que ser tangente.";
}
// A vertical neighbour has no finite slope for the arc to match.
inline std::string ArcoTangenteVertical(int pi, int pf) {
    return "El segmento vecino del arco circular entre los puntos " + N(pi) + " y " + N(pf) +
           " de la superficie de falla es vertical: el arco no puede ser tangente a él.";
}
// A chord in line with the tangent segment would need an infinite radius, so the arc is refused.
inline std::string ArcoAlineado(int pi, int pf) {
    return "La cuerda del arco circular entre los puntos " + N(pi) + " y " + N(pf) +
           " de la superficie de falla está alineada con el segmento vecino: el radio sería infinito.";
}
// An arc whose centre lies below one of its ends cannot have slices cut beneath it.
inline std::string ArcoConvexo(int pi, int pf) {
    return "El arco circular entre los puntos " + N(pi) + " y " + N(pf) +
           " de la superficie de falla tiene su centro debajo de uno de sus extremos: la superficie no puede "
           "dividirse en dovelas bajo ese arco.";
}
// The count of 49 is part of the fixed text, not an argument, so it stays as written whatever
// limit a caller uses.
inline std::string ArcoSinConvergencia(int pi, int pf) {
    return "El centro del arco circular entre los puntos " + N(pi) + " y " + N(pf) +
           " de la superficie de falla no convergió en 49 correcciones.";
}

// Crossings and slices.
inline const char* DemasiadasIntersecciones =
    "La superficie de falla corta los contornos de los estratos en demasiados puntos (más de 10000).";
// The 32767 in the text bounds the slice boundaries, not the slices asked for.
inline const char* DemasiadasDovelas =
    "Hay demasiadas dovelas: el número de bordes de dovela no puede pasar de 32767. Reduzca el número de dovelas.";
// Raised for an abscissa where no ordinate of the failure surface was found, printed in metres
// with two decimals.
inline std::string SinOrdenadaFalla(double x) {
    return "No se encontró la ordenada de la superficie de falla en la abscisa " + M(x) + ".";
}

// Ground, strength and pore pressures.
inline constexpr const char* PreguntaPresionesExistentes =
    "Ya existen presión de poros. ¿Desea estimarlas a partir de las coordenadas del nivel freático?";

// The water table needs two points, as a polyline does.
inline constexpr const char* MensajeFreáticoCorto = "El nivel freático debe tener al menos dos puntos.";
inline constexpr const char* MensajeEstratosNoDefinidos = "No hay estratos definidos. Inserte los estratos antes de calcular.";
inline constexpr const char* MensajeSinCaracterísticas = "No se han dado las características de los estratos.";
// The GSI bounds 0 and 100 are in the text; estrato is printed with std::to_string.
inline std::string GSIFueraDeRango(int estrato) {
    return "El índice de calidad GSI del estrato " + std::to_string(estrato) +
           " debe estar entre 0 y 100. Corríjalo en las características de los estratos.";
}
// The crest must lie above the fill base before construction pore pressures of the fills can be
// estimated.
inline constexpr const char* MensajeCrestaBajoLosRellenos =
    "La cresta del talud debe quedar por encima de la base de los rellenos para estimar la presión de poros de "
    "construcción de los rellenos.";
inline constexpr const char* MensajePrimerPuntoFallaBajoLosRellenos =
    "El primer punto de la superficie de falla debe quedar por encima de la base de los rellenos para estimar la "
    "presión de poros de construcción de los rellenos.";

// Formato is called here without the "#0.00" pattern that M passes, so the abscissa prints in
// Formato's default form.
inline std::string MensajeFueraDelTalud(double x) {
    return "Las dovelas llegan a la abscisa " + Formato(x) +
           ", fuera de las coordenadas del talud. Revise las coordenadas del talud y de la superficie de falla.";
}
inline std::string MensajeFueraDelFreático(double x) {
    return "Las dovelas llegan a la abscisa " + Formato(x) +
           ", a la derecha del primer punto del nivel freático. Revise las coordenadas del nivel freático.";
}
// Covers a slice base below the last stratum; MensajeSinEstratoBase covers a base inside no
// stratum.
inline std::string MensajeBajoÚltimoEstrato(int dovela) {
    return "La base de la dovela " + std::to_string(dovela) +
           " queda por debajo del último estrato. Revise las coordenadas de los estratos y de la superficie de falla.";
}
inline std::string MensajeSinEstratoBase(int dovela) {
    return "La base de la dovela " + std::to_string(dovela) +
           " no queda dentro de ningún estrato. Revise las coordenadas de los estratos.";
}
// Names both the slice and the stratum with no drainage height, since one slice can cross several
// strata.
inline std::string MensajeDrenajeNulo(int dovela, int estrato) {
    return "En la dovela " + std::to_string(dovela) + " el estrato " + std::to_string(estrato) +
           " no tiene altura de drenaje: no se puede estimar su consolidación.";
}
inline std::string MensajeTiempoNegativo(int dovela) {
    return "El tiempo efectivo de consolidación resulta negativo en la dovela " + std::to_string(dovela) +
           ". Revise los tiempos de construcción de los estratos.";
}

}  // namespace pendix::mensajes::dovelas

// Data that no section can have: the preparation refuses them before it cuts any slice.
namespace pendix::mensajes::datos {

// Subject prefix; joined to a tail constant that begins with a space, it makes a whole sentence.
inline std::string Estrato(int e) { return "El estrato " + std::to_string(e); }
inline std::string Dovela(int i) { return "La dovela " + std::to_string(i); }
// Shared tail, so "El estrato 2" and "La dovela 2" get the same words about cohesion.
inline constexpr const char* TieneCohesiónNegativa =
    " tiene cohesión negativa; la cohesión debe ser mayor o igual que cero.";
inline constexpr const char* TieneFricciónFueraDeRango =
    " tiene un ángulo de fricción fuera de rango; debe ser mayor o igual que 0° y menor que 90°.";
// CohesiónNegativa(3) reads "El estrato 3 tiene cohesión negativa; la cohesión debe ser mayor o
// igual que cero."
inline std::string CohesiónNegativa(int e) { return Estrato(e) + TieneCohesiónNegativa; }
inline std::string FricciónFueraDeRango(int e) { return Estrato(e) + TieneFricciónFueraDeRango; }
// The same for the strength of one slice, wherever it came from (the strata, a file, the
// per-slice edit, the instantaneous parameters).
inline std::string CohesiónNegativaDovela(int i) { return Dovela(i) + TieneCohesiónNegativa; }
// A slice's friction angle is held to the same bounds as a stratum's, at least 0° and below 90°.
inline std::string FricciónFueraDeRangoDovela(int i) { return Dovela(i) + TieneFricciónFueraDeRango; }
// Unlike the other stratum checks, this one has its own tail, requiring the unit weight to be
// above zero.
inline std::string PesoNoPositivo(int e) {
    return Estrato(e) + " tiene un peso unitario que no es positivo; los pesos unitarios deben ser mayores que cero.";
}
// The distributed-load dialog's own words, and the same for a load read from a file.
inline constexpr const char* AbscisasCarga = "El valor de la abscisa inicial tiene que ser menor la abscisa final";
// j numbers the distributed load; the dialog's own sentence follows it, so the dialog and a file
// refuse the same case in the same words.
inline std::string CargaAlRevés(int j) { return "Carga distribuida " + std::to_string(j) + ": " + AbscisasCarga; }
// Refused when 1 + kv is not positive; kv = -1.2 gives -0.2, which would flip the weight of every
// slice.
inline constexpr const char* SísmicoVertical =
    "El coeficiente sísmico vertical hace que 1 + kv no sea positivo: el peso de las dovelas cambiaría de sentido.";
// A point of a polyline whose abscissa is larger than that of the point before it: the ground's
// words, and the same for the other lines.
inline std::string VuelveAtrás(int i, const std::string& línea) {
    // Ends in ": " so the caller adds why going back is wrong; línea carries its article, such as
    // "del talud".
    return "El punto " + std::to_string(i) + " " + línea + " vuelve atrás en abscisa: ";
}
// The ground gets its own reason; the other lines share DeMayorAMenor.
inline std::string TaludRetrocede(int i) {
    return VuelveAtrás(i, "del talud") + "el terreno no puede volver sobre sí mismo.";
}
inline constexpr const char* DeMayorAMenor = "sus puntos deben ir de mayor a menor abscisa.";
inline std::string FallaRetrocede(int i) { return VuelveAtrás(i, "de la superficie de falla") + DeMayorAMenor; }
inline std::string FreáticoRetrocede(int i) { return VuelveAtrás(i, "del nivel freático") + DeMayorAMenor; }
// The stratum number goes into línea, so ContornoRetrocede(2, 5) reads "El punto 5 del contorno
// del estrato 2 vuelve atrás en abscisa: sus puntos deben ir de mayor a menor abscisa."
inline std::string ContornoRetrocede(int estrato, int i) {
    return VuelveAtrás(i, "del contorno del estrato " + std::to_string(estrato)) + DeMayorAMenor;
}
// A ground point forming an overhang, where three points in a row share one vertical without going
// one way, is refused.
inline std::string TaludVoladizo(int i) {
    return "El punto " + std::to_string(i) +
           " del talud forma un voladizo (tres puntos seguidos en la misma vertical, sin ir en un solo sentido).";
}
// The 0.01 m in the text is the allowance over the ground; a base higher than that is refused.
inline std::string DovelaSobreTerreno(int i) {
    return "La base de la dovela " + std::to_string(i) +
           " queda por encima del terreno en más de 0.01 m: la superficie de falla pasa por el aire. "
           "Revise la superficie de falla y el radio del círculo.";
}
// The same 0.01 m allowance, applied to a failure-surface point rather than a slice base.
inline std::string FallaSobreTerreno(int i) {
    return "El punto " + std::to_string(i) +
           " de la superficie de falla queda por encima del terreno en más de 0.01 m.";
}

}  // namespace pendix::mensajes::datos
