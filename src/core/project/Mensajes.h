#pragma once
// Every text of the project folder: the application's title, the stratum insertion places, the
// project-information refusals, the refusal of a crack's water level and the reasons a file could
// not be written, in one place so that the tests compare them byte for byte. The main window's
// commands keep theirs in commands/Mensajes.h.

#include <string>

namespace pendix::mensajes::proyecto {

// The application's title, which a message box without a title of its own shows.
inline constexpr const char* TítuloAplicación = "Pendix";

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

// Grieta: a water level above the crack's upper point, which the calculation-parameters dialog,
// the reader of a project and the crack checks of a calculation refuse alike.
inline constexpr const char* AguaSobreGrieta =
    "La ordenada del nivel freático en la grieta debe ser menor o igual que la ordenada del primer punto de la "
    "grieta";
inline constexpr const char* TítuloComparaciónOrdenadas = "Comparación de ordenadas:";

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
