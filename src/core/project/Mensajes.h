#pragma once
// Every text of the project and main-window commands: the editor, strata, import, file
// commands and the application's captions, in one place so that the tests compare them byte
// for byte.

namespace pendix::mensajes::proyecto {

// Editor
inline constexpr const char* MensajeNúmeroEnX = "Debe introducir un número en x";
inline constexpr const char* MensajeNúmeroEnY = "Debe introducir un número en y";
inline constexpr const char* MensajeSinEstratos =
    "Actualmente no hay estratos. Seleccione primero una de las opciones: \rInsertar estrato";
inline constexpr const char* MensajeDemasiadosPuntos =
    "La lista ya tiene el número máximo de puntos (32767); no se pueden agregar más.";
inline constexpr const char* RótuloSeleccioneEstrato = "Seleccione el estrato";

// Estratos
inline constexpr const char* MensajeSeleccioneEstrato = "Seleccione la opción coordenadas estrato";
inline constexpr const char* PreguntaEliminarEstrato = "Desea eleminar el estrato que se muestra en pantalla?";
inline constexpr const char* MensajeMaterialNoElegido =
    "Por favor vaya a la opción PARAMETROS INICIALES DE CALCULO e indique si está trabajando en SUELO o ROCA";
inline constexpr const char* PreguntaDescartarFreático =
    "Desea eliminar todas las coordenadas y que serán las correspondientes al nivel freático?";
inline constexpr const char* MensajeSeleccioneFreático = "Seleccione la opción coordenadas nivel freático";
inline constexpr const char* PreguntaEliminarFreático = "Desea eleminar las coordenadas del nivel freático?";
inline constexpr const char* MensajeDemasiadosEstratos =
    "El proyecto ya tiene el número máximo de estratos (32767); no se pueden insertar más.";

// ImportarGeometria
inline constexpr const char* PreguntaReemplazarGeometría =
    "Ya existen coordenadas de la superficie del talud y número de estratos. Desea cargar la geometría del "
    "talud, de los estratos y nivel freático, a partir de un archivo ya creado.?";

// NuevoProyecto
inline constexpr const char* TítuloAplicación = "Pendix";
inline constexpr const char* TítuloNuevoProyecto = "[Nuevo proyecto] - Pendix";

// ComandosArchivo
inline constexpr const char* PreguntaSinCálculo = "Ud. no ha realizado el cálculo, ¿Desea guardar y luego calcular?";
inline constexpr const char* PreguntaSobreescribir = "El archivo ya existe. ¿Desea sobreescribirlo?";
inline constexpr const char* PreguntaAbrirSinGuardar = "No ha guardado los datos actuales, ¿desea continuar y abrir otro archivo?";
inline constexpr const char* PreguntaGuardar = "No ha guardado los datos actuales, ¿desea guardarlos?";
inline constexpr const char* ErrorLeyendoArchivo = "Error leyendo archivo";

}  // namespace pendix::mensajes::proyecto
