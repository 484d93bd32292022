/*
 * Holds the Spanish texts that the limit-equilibrium calculation commands show the user:
 * questions, refusals, dialog titles and final messages, plus functions that build a message
 * around a slice, stratum, iteration or method name. Every constant is an inline variable, so each
 * translation unit that includes the header refers to one shared object and no separate definition
 * file is needed. Fixed texts are constexpr C-string pointers. Texts that carry numbers are built
 * on each call by joining std::to_string results into a std::string. The instantaneous-parameter
 * estimator passes several of them, alone or with a matching title, to Interacción::Mensaje.
 */
#pragma once
// Texts of the calculation commands: the questions, refusals and final messages of the frame
// every method shares, and the questions and messages of Fellenius and Bishop.

#include <string>

#include "project/Numeros.h"

namespace pendix::mensajes::métodos {

// Frame and methods, as the user has always seen them.
inline constexpr const char* PreguntaDesembalseRápido = "Está analizando desembalse rápido en presas de tierra?";
inline constexpr const char* PreguntaRecalcular = "El cálculo ya está hecho, ¿Desea recalcular?";
inline constexpr const char* MensajeMétodoNoSeleccionado = "Ud. no ha seleccionado este método de cálculo";
inline constexpr const char* TítuloNoEsElMétodo = "No es el METODO:";
inline constexpr const char* MensajeRocaSalvoInstantáneos =
    "Ud. ha considerado el material como una 'ROCA' y no calculará por este método a menos que Ud. seleccione parámetros instantáneos.";
inline constexpr const char* MensajeRoca = "Ud. ha considerado el material como una 'ROCA'";
inline constexpr const char* TítuloNoEsSuelo = "No es SUELO:";
inline constexpr const char* MensajeSuelo = "Ud. ha considerado el material como un 'SUELO'";
inline constexpr const char* TítuloNoEsRoca = "No es ROCA:";
inline constexpr const char* MensajeGrietaFalla =
    "Las coordenadas del segundo pto de la grieta deben ser exactamente iguales a las coordenadas del primer punto de la superficie de falla, por favor revise las coordenadas de la superficie de falla y las coordenadas de la grieta.";
inline constexpr const char* MensajeGrietaFreático =
    "Las coordenadas del N.F en la grieta deben ser exactamente iguales a la primera coordenada del N.F que Ud debe dar. Por favor revise las coordenadas del N.F y la coordenada del N.F en la grieta.";
inline constexpr const char* MensajeNoEsElCamino =
    "Este problema corresponde al método de parámetros instantáneos por favor seleccione:Suelos o Rocas (parámetros instantáneos c,fi). ";
inline constexpr const char* TítuloNoEsElCamino = "No es el camino:";
inline constexpr const char* PreguntaContinuarInstantáneos =
    "Ud. está calculando por el método de parámetros instantáneos. ¿Desea continuar el cálculo?";
inline constexpr const char* MensajeCalculandoInstantáneos =
    "Ud. está calculando por el método de parámetros instantáneos";
inline constexpr const char* MensajePantallaCambioParámetros =
    "A continuación se presenta la pantalla de la sesión 'Cambio de parámetros de resistencia' para que  dé  los valores de cohesión, fricción y presión de poros  para cada dovela.";
inline constexpr const char* TítuloCambieValores = "Cambie los valores si lo requiere.";
inline constexpr const char* MensajeParámetrosTomados =
    "Parámetros de resistencia y de presión de poros que se tomarán para las estimaciones del factor de seguridad.";
inline constexpr const char* TítuloParámetrosResistencia = "Parámetros de resistencia.";
// The two questions of every Bishop pass are strings already, so that asking them builds no
// text for each trial circle of a radius search.
inline const std::string PreguntaEsfuerzoEfectivo =
    "Existe alguna dovela donde el esfuerzo efectivo se hace cero o menor que cero. Problamente las presiones de poros son elevadas en esa dovela.  Puede reajustar las presiones de poros en el menú Equilibrio Límite en la opción 'Cambio de parámetros de resistencia' o  aplique otro método y compare resultados. Si desea que el programa continúe  y no ver más este mensaje para otra dovela presione <SI> y Si desea salir del cálculo  presione <NO> .?";
// Unlike the constexpr pointers, these two strings are built during dynamic initialization, so
// they should be read only by code that runs after static initialization, not from another
// global's initializer.
inline const std::string PreguntaCondicionesDovela =
    "Alguna dovela no cumple con ciertas condiciones de angulos o dimensiones. Cambie las dimensiones de las dovelas o geometría de la SPF, y si aún con este cambio no se obtiene el chequeo, entonces abandone el análisis por este método. Si desea que el programa continúe  y no ver más este mensaje para otra dovela presione <SI> y Si desea salir del cálculo  presione <NO> .?";
inline constexpr const char* FinalBishop =
    "Se finalizó el cálculo de esfuerzos y factor de seguridad, por el método de Bishop para suelos.";
inline constexpr const char* FinalFellenius =
    "Se finalizó el cálculo de esfuerzos y factor de seguridad, por el método de Fellenius para suelos.";
inline constexpr const char* FinalJanbuSuelos =
    "Se finalizó el cálculo de esfuerzos y factor de seguridad, por el método de Janbu para suelos.";
inline constexpr const char* FinalJanbuRocas =
    "Se finalizó el cálculo de esfuerzos y factor de seguridad, por el método de Janbu para Rocas.";
inline constexpr const char* FinalVariacionalSuelos =
    "Se finalizó el cálculo de esfuerzos y factor de seguridad, por el método de Leshchinsky and Ching-Chuan Huang para suelos.";
inline constexpr const char* FinalVariacionalRocas =
    "Se finalizó el cálculo de esfuerzos y factor de seguridad, por el método de Leshchinsky and Ching-Chuan Huang y el criterio de rotura de Hoek and Brown (m,s) para rocas.";

// Data the methods cannot compute with. Each names what is wrong so that the user can mend it.
inline constexpr const char* SinUniones =
    "La superficie de falla no tiene uniones definidas: defina la geometría entre puntos de la superficie de falla.";
inline constexpr const char* RadioNoPositivo = "El radio del círculo de falla debe ser mayor que cero.";
inline constexpr const char* FSInicialNoPositivo =
    "El factor de seguridad inicial debe ser mayor que cero. Revíselo en los parámetros de cálculo.";
inline constexpr const char* MomentoMotorNulo =
    "La suma de los momentos motores es nula: no hay momento que produzca el deslizamiento. Revise la geometría y las "
    "cargas.";
// The driving sum is negligible against the resisting one (MotorDespreciable).
inline constexpr const char* NadaMueveLaMasa =
    "Nada mueve la masa deslizante: lo que la impulsa es despreciable frente a lo que la resiste, y no se calcula un "
    "factor de seguridad. Revise la superficie de falla, la geometría y las cargas.";
// The count of 100 is written into this text and into BúsquedaLímite and JanbuSinConvergencia as a
// literal, not read from any limit, so if a method's limit changes these texts do not follow it.
inline constexpr const char* BishopSinConvergencia =
    "El método de Bishop no convergió en 100 iteraciones; se suspende el cálculo.";
inline constexpr const char* BúsquedaLímite =
    "La búsqueda del radio crítico evaluó 100 radios en un mismo sentido sin que el factor de seguridad dejara de "
    "disminuir; se toma el último radio evaluado en ese sentido.";
inline constexpr const char* BúsquedaSinCentro =
    "No se encontró un radio cuyo centro quede por encima de los extremos de la superficie de falla; se suspende la "
    "búsqueda del radio crítico.";
inline constexpr const char* BúsquedaCuerdaVertical =
    "Los extremos de la superficie de falla tienen la misma abscisa: no se puede buscar el radio crítico.";
// Instantaneous parameters are computed on the circle they belong to.
inline constexpr const char* SinBúsquedaConInstantáneos =
    "Ud. está calculando con parámetros instantáneos, que corresponden a las dovelas del círculo dado: se calcula el "
    "factor de seguridad de ese círculo, sin buscar el radio crítico.";
inline constexpr const char* TítuloSinBúsqueda = "No se busca el radio crítico:";
// The estimate has no previous results of the slices it is made for: those of `anteriores`
// slices (0: none at all) while there are `actuales`. Either path it names computes, in
// instantaneous mode as well.
inline std::string SinResultadosAnteriores(int anteriores, int actuales) {
    // Any count below one selects the short text, which offers only option 3. That includes the 0
    // the estimator passes when the previous shear-strength array was never dimensioned.
    if (anteriores < 1)
        return "No hay resultados de un cálculo anterior con los que estimar los parámetros instantáneos: dé los "
               "parámetros por pantalla (opción 3 en los parámetros de cálculo iniciales).";
    // The adjacent literals join at compile time into one C string, and adding the std::string
    // from std::to_string to it yields a std::string, so the chain stays std::string to its end.
    // The estimator passes the upper bound of the previous shear-strength array as anteriores and
    // the current slice count as actuales. For example, 12 and 10 give "...se hizo con 12 dovelas
    // y ahora hay 10. Vuelva...".
    return "No hay resultados de un cálculo anterior que correspondan a las dovelas actuales: el último cálculo se "
           "hizo con " +
           std::to_string(anteriores) + " dovelas y ahora hay " + std::to_string(actuales) +
           ". Vuelva a la división en dovelas de ese cálculo, o dé los parámetros instantáneos por pantalla (opción 3 "
           "en los parámetros de cálculo iniciales).";
}

// The thrust-height dialog of the Janbu methods; the two questions are the variational progress
// window's too.
inline constexpr const char* PreguntaEsLaSolución = "¿Considera que es la solución?";
inline constexpr const char* PreguntaSalirDelCálculo = "¿Desea salir del cálculo?";
inline constexpr const char* AlturaNoNumérica = "Debe introducir un número para los nuevo ht";
inline constexpr const char* TítuloValoresDeht = "Valores de ht";
inline constexpr const char* AlturasNulasVecinas = "Parece que Ud. va  a trabajar con ht que no pueden ser correctos";
inline constexpr const char* PreguntaUsarNuevasAlturas = "Ud. desea utilizar los nuevos valores  de ht para el cálculo?";
inline constexpr const char* PreguntaAlturasDelPrograma =
    "Desea que sea el programa el que fije la altura de aplicación de las fuerzas laterales?";
inline constexpr const char* InformaciónJanbuRocas = "Ud. va aplicar el método de Janbu para analizar el talud en  'ROCA'";

// Data the Janbu methods cannot compute with, and passes that cannot go on.
inline constexpr const char* TítuloJanbu = "Método de Janbu";
inline constexpr const char* JanbuSinFuerzaMotora =
    "La suma de las fuerzas que producen el deslizamiento no es positiva: no hay fuerza que mueva la masa deslizante. "
    "Revise la geometría, las cargas y los coeficientes sísmicos.";
inline constexpr const char* JanbuSistemaSingular =
    "Las fuerzas de corte entre dovelas no se pueden determinar: su sistema de ecuaciones es singular. Revise las "
    "alturas de aplicación del empuje.";
inline constexpr const char* JanbuSinConvergencia =
    "El método de Janbu no convergió en 100 iteraciones; se suspende el cálculo.";
// The iteration number is printed exactly as received, so the caller decides whether counting
// starts at 0 or 1.
inline std::string JanbuFactorNoPositivo(int iteración) {
    return "El factor de seguridad de la iteración " + std::to_string(iteración) +
           " del método de Janbu no es un número positivo. Revise la geometría, las cargas y los parámetros del "
           "problema.";
}
inline std::string JanbuBaseEmpinada(int i) {
    return "La base de la dovela " + std::to_string(i) +
           " es demasiado empinada: el factor n del método de Janbu se anula o se hace negativo.";
}
// estrato is printed as given, and the text asks for mi strictly above zero, so a caller refusing
// zero as well as negatives matches what the user reads.
inline std::string RocaMiNoPositivo(int estrato) {
    return "El parámetro mi de la roca intacta del estrato " + std::to_string(estrato) +
           " debe ser mayor que cero.";
}
// fricción is expected in degrees, since the text follows it with "grados". Formato from
// project/Numeros.h renders it with the pattern "#0.00", and that is what the include at the top
// serves.
inline std::string RocaFricciónFueraDeRango(int estrato, double fricción) {
    return "El ángulo de fricción que resulta para el estrato " + std::to_string(estrato) + " (" +
           Formato(fricción, "#0.00") +
           " grados) debe estar entre 0 y 90 grados. Revise el GSI y el parámetro mi de la roca intacta.";
}
// One text covers three inputs, the uniaxial compression, GSI and mi, so the caller can refuse any
// of them with the same words. The sign rule applies to the compression alone.
inline std::string RocaDatoInválido(int estrato) {
    return "La compresión simple, el GSI y el parámetro mi del estrato " + std::to_string(estrato) +
           " deben ser números, y la compresión simple no puede ser negativa.";
}

// Estimation of the instantaneous parameters of the slices.
inline constexpr const char* ParámetrosYaObtenidos = "Se utilizan los parámetros de corte ya obtenidos anteriormente.";
// The estimator shows this with TítuloNoHayCálculoDeParámetros when three things hold: the project
// holds instantaneous parameters, the run asks to reuse them and the option is 1 or 2. It then
// clears ParámetrosInstantáneosDisponibles and returns success without estimating anything.
inline constexpr const char* TítuloNoHayCálculoDeParámetros = "No hay cálculo de parámetros:";
inline constexpr const char* ParámetrosPorPantalla = "Ud ha dado los parámetros instantáneos por PANTALLA";
// For option 3 the estimator shows ParámetrosPorPantalla with this title and then opens the
// per-slice parameter dialog. It writes the slices back only when the dialog returns values.
inline constexpr const char* TítuloParámetrosPorPantalla = "PARAMETROS POR PANTALLA:";
// Per-slice parameters held for a number of slices the preparation no longer gives: the run goes
// on as without them, on screen or estimating anew.
inline std::string ParámetrosDeOtrasDovelas(int tenidas, int actuales, bool porPantalla) {
    // The conditional operator needs one type on both sides. The true branch is already a
    // std::string through its + std::to_string, and the false branch's literal is wrapped in
    // std::string for the same reason. For example, tenidas 8, actuales 10 and porPantalla true
    // end with "...de cada una de las 10 dovelas."
    return "Los parámetros instantáneos que ya se tienen corresponden a " + std::to_string(tenidas) +
           " dovelas y ahora hay " + std::to_string(actuales) + " dovelas: no se pueden utilizar con estas dovelas. " +
           (porPantalla ? "A continuación dé por pantalla los parámetros de cada una de las " + std::to_string(actuales) +
                              " dovelas."
                        : std::string("Se estimarán nuevos parámetros instantáneos en función de los últimos "
                                      "esfuerzos."));
}
inline constexpr const char* TítuloParámetrosDeOtrasDovelas = "Parámetros de otras dovelas:";

// The instantaneous-parameter command, in the order of its checks and questions.
inline constexpr const char* HagaElCálculo =
    "Por favor realice el cálculo primero usando uno de los métodos indicados en la opción 'Parámetros iniciales' del menú de equilibrio límite, y luego si aplique el método de parámetros instántaneos";
inline constexpr const char* TítuloHagaElCálculo = "Haga el cálculo:";
inline constexpr const char* DefinaLaForma =
    "Indique si el cálculo de los parámetros instantáneos lo va hacer por el método Puntual (BALMER) o ENTRE PUNTOS o por GRAFICA";
inline constexpr const char* TítuloDefinaLaForma = "Defina la forma de calcularlos:";
// Given soil and option 1, the estimator returns success without changing any slice and without
// showing this text.
inline constexpr const char* PuntualesEnSuelos =
    "Para el caso de Suelos,  Parámetros instantáneos puntuales  <caso 1>  (vea parámetros de cálculo iniciales) no es válido. El caso <1> solamente es válido si el  material es roca. Para hacer el análisis en parámetros instantaneos por el método de cálculo 1, se debe  haber realizado el análisis previamente  por el método de cálculo de Leshchinsky, D. and Huang aplicado a rocas (método cálculo 1).";
inline constexpr const char* PreguntaYaCalculóInstantáneos =
    "Ud ya calculó este problema con los parámetros instantáneos y por consiguiente ya tiene la solución. Sin embargo ud puede hacer un cálculo abriendo el archivo original de donde se obtuvo éste y aplicando el método de ROCAS o SUELOS y modificando geometría y características geomecánicas. Sin embargo ¿Desea hacer un recálculo con estos nuevos resultados de esfuerzos o calcular nuevamente con los parámetros instantáneos que ya se tienen?";
inline constexpr const char* PreguntaReutilizarInstantáneos =
    "Ud. Desea calcular con los parámetros instantáneos que ya se tienen?";
inline constexpr const char* NuevosParámetrosInstantáneos =
    "Ud. va a calcular con nuevos parámetros instantáneos en función de los últimos esfuerzos";
inline constexpr const char* TítuloOjo = "OJO:";
inline constexpr const char* OpciónTresSinRecálculo =
    "Ud. en la sesión de Parámetros de cálculo inciales, ha seleccioando la opción 3 para los parámetros instantáneos. Ejecutando su repuesta anterior, el programa no hará ningún recálculo .";
inline constexpr const char* FelleniusSinInstantáneos =
    "Por el método  de FELLENIUS, no se hace el cálculo del factor de seguridad por parámetros instantáneos";
inline constexpr const char* TítuloNoSeHaceElCálculo = "No se hace el cálculo:";
// The three continuation questions differ only in the method named. Fellenius has none, since its
// instantaneous calculation is refused with FelleniusSinInstantáneos.
inline constexpr const char* ContinuarLeshchinsky =
    "Ud va ha calcular usando los parámetros instantáneos por el Método de Dov Leshchinsky and Huang .¿Desea continuar?";
inline constexpr const char* ContinuarBishop =
    "Ud va ha calcular usando los parámetros instantáneos por el Método de Bishop .¿Desea continuar?";
inline constexpr const char* ContinuarJanbu =
    "Ud va ha calcular usando los parámetros instantáneos por el Método de Janbu .¿Desea continuar?";
inline constexpr const char* EstimaráParámetros =
    "Este nuevo cálculo estimará  los parámetros de resistencia en cada dovela para hacer el análisis de estabilidad en función de los esfuerzos previamente calculados.";

// A calculated project whose method code is none of the methods (a hand-edited or old file).
inline constexpr const char* SinMétodoDeCálculo =
    "Ud. no ha seleccionado un método de cálculo en la opción 'Parámetros de cálculo iniciales'. Seleccione el método "
    "1, 2 o 4 y repita el cálculo por parámetros instantáneos.";
inline constexpr const char* TítuloSinMétodoDeCálculo = "No hay método de cálculo:";
inline constexpr const char* MétodoNoDisponible =
    "El método elegido en los parámetros de cálculo todavía no está disponible en esta versión del programa.";

// The option-1 estimate shows this when a slice's major principal stress is not greater than its
// minor one. That test also fails when either stress is NaN. i is the slice number, from 1 to N,
// where N is NúmeroLíneasDovelas minus one.
inline std::string PrincipalesInvertidos(int i) {
    return "La dovela " + std::to_string(i) +
           " tiene en el cálculo por rocas un esfuerzo principal mayor que no supera al menor: no se puede estimar su "
           "fricción instantánea en la envolvente de Hoek y Brown. Dé los parámetros instantáneos entre puntos "
           "(opción 2) o por pantalla (opción 3).";
}
// Option 1 needs the principal stresses of a rock calculation of the current slices. In
// instantaneous mode the rock methods refuse to run, so the one way to such a calculation is
// the project as it was before.
inline std::string SinCálculoDeRocas(int dovelas) {
    // The estimator shows this with TítuloSinCálculoDeRocas in two cases for option 1: the
    // principal-stress arrays do not reach N, or the major array's upper bound is not exactly N.
    // So stresses kept from a run with more slices are refused too. dovelas is the current slice
    // count N.
    return "No hay un cálculo por un método de rocas hecho con estas " + std::to_string(dovelas) +
           " dovelas, de cuyos esfuerzos principales se estiman los parámetros instantáneos puntuales (opción 1). Abra "
           "el proyecto tal como estaba antes de calcularlo con parámetros instantáneos, calcúlelo por un método de "
           "rocas con la misma división en dovelas y luego calcule con parámetros instantáneos; o dé los parámetros "
           "entre puntos (opción 2) o por pantalla (opción 3).";
}
inline constexpr const char* TítuloSinCálculoDeRocas = "No hay cálculo por rocas:";
// Shown in either of two cases. In the first, PendienteHoekBrown gives no slope because the
// uniaxial compression or the exponent a is not positive, or the slope is not finite. In the
// second, FricciónDeLaPendiente gets a slope below 1. For example, m = −2 with a = 0.5 gives k = 1
// − σc/(σ1 − σ3), which is below 1, and so this text.
inline std::string EnvolventeInválida(int i) {
    return "La dovela " + std::to_string(i) +
           " no tiene parámetros de Hoek y Brown (m, resistencia a la compresión simple) con los que estimar su "
           "fricción instantánea.";
}

inline std::string FueraDelCírculo(int i) {
    return "La dovela " + std::to_string(i) +
           " queda fuera del círculo de falla: su abscisa dista del centro del círculo tanto como el radio o más.";
}
// The divisor named in the text vanishes when the base angle and the friction term cancel. For
// example, α = −45° with tan φ / F = 1 gives 0.707 − 0.707 = 0.
inline std::string FuerzaNormalIndefinida(int i) {
    return "La fuerza normal de la dovela " + std::to_string(i) +
           " no se puede calcular: el divisor cos α + sen α · tan φ / F se anula.";
}
// método is placed right after "método de ", so it should be the bare name. For example, "Bishop"
// gives "...por el método de Bishop no es un número positivo...".
inline std::string FactorNoPositivo(const std::string& método) {
    return "El factor de seguridad calculado por el método de " + método +
           " no es un número positivo. Revise la geometría, las cargas y los parámetros del problema.";
}
// A positive factor of safety below FactorSeguridadMínimo: no result is kept.
inline std::string FactorMenorQueElMínimo(const std::string& método) {
    // The threshold 0.001 is written into the text rather than read from FactorSeguridadMínimo, so
    // the message and the test agree only while the two are kept equal by hand.
    return "El factor de seguridad calculado por el método de " + método +
           " es menor que 0.001: no se guardan resultados. Revise la geometría, las cargas y los parámetros del "
           "problema, y el factor de seguridad inicial.";
}

}  // namespace pendix::mensajes::métodos
