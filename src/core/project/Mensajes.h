#pragma once
// Every text of the project and main-window commands: the editor, strata, import, file
// commands and the application's captions, in one place so that the tests compare them byte
// for byte.

#include <string>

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
inline constexpr const char* MensajeInserciónPendiente =
    "Dé primero las características del estrato insertado (Coordenadas > Características de los estratos) antes "
    "de insertar otro estrato.";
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

// Estratos: the places the insertion dialog offers for a new stratum.
inline constexpr const char* AntesDelPrimerEstrato = "antes del primero";
inline constexpr const char* DespuésDelÚltimoEstrato = "después del último";
inline std::string EntreEstratos(const std::string& anterior, const std::string& siguiente) {
    return "entre" + anterior + " y " + siguiente;
}

// InformacionProyecto: each box refused when its text reads as a number, with its title.
inline constexpr const char* TítuloProgresivaInicial = "Progresiva inicial";
inline constexpr const char* MensajeProgresivaInicial = "Debe dar la progresiva de la forma 1+001.00 ";
inline constexpr const char* TítuloProgresivaFinal = "Progresiva final";
inline constexpr const char* MensajeProgresivaFinal = "Debe dar la progresiva de la forma 1+001.00";
inline constexpr const char* TítuloFechaProyecto = "Fecha del proyecto";
inline constexpr const char* MensajeFechaProyecto = "Debe dar la fecha de la forma 30 / 12/ 1999";
inline constexpr const char* TítuloIngResponsable = "Nombre del Ing.";
inline constexpr const char* MensajeIngResponsable = "Nombre de la persona responsable.";
inline constexpr const char* TítuloEmpresa = "Empresa";
inline constexpr const char* MensajeEmpresa = "Debe dar un nombre para la Empresa encargada del proyecto";

// ArchivoSecuencial: why a file could not be written, as the save message gives it.
inline constexpr const char* MotivoValorNoFinito = "el proyecto contiene un valor que no es un número finito";
inline constexpr const char* MotivoSinPermiso = "no tiene permiso para escribir en esa carpeta";
inline constexpr const char* MotivoSinEspacio = "no queda espacio en el disco";
inline constexpr const char* MotivoDiscoDeSoloLectura = "el disco es de solo lectura";
inline constexpr const char* MotivoCarpetaInexistente = "la carpeta no existe";
inline constexpr const char* MotivoEsCarpeta = "ese nombre corresponde a una carpeta";
inline constexpr const char* MotivoTamañoExcedido = "el archivo excede el tamaño permitido";
inline constexpr const char* MotivoEnlaceRoto = "el enlace no lleva a ningún archivo";
inline constexpr const char* MotivoNoEsArchivoComún = "ese nombre no corresponde a un archivo común";
inline constexpr const char* MotivoArchivoDeSoloLectura = "el archivo es de solo lectura";
inline std::string MotivoOtroError(int código) {
    return "error de escritura (código " + std::to_string(código) + ")";
}

}  // namespace pendix::mensajes::proyecto
