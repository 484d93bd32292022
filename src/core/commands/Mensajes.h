/*
 * Holds the fixed texts as constants and builds the variable ones by concatenation from the names,
 * numbers and paths the caller passes in. The geometry-reader phrases are built to nest into one
 * another, so a reading error names the exact value the reader expected.
 */
#pragma once
// Every text of the main window's commands: the coordinate editor, strata, geometry import, new
// project, open and save, and the calculation runner, in one place so that the tests compare
// them byte for byte.

#include <string>

#include "project/Mensajes.h"

namespace pendix::mensajes::comandos {

// Editor
inline constexpr const char* MensajeNúmeroEnX = "Debe introducir un número en x";
// Pairs with MensajeNúmeroEnX, one text for each coordinate box.
inline constexpr const char* MensajeNúmeroEnY = "Debe introducir un número en y";
inline constexpr const char* MensajeSinEstratos =
    "Actualmente no hay estratos. Seleccione primero una de las opciones: \rInsertar estrato";
// The limit named here is the same 32767 that MensajeDemasiadosEstratos and CantidadInválida
// state.
inline constexpr const char* MensajeDemasiadosPuntos =
    "La lista ya tiene el número máximo de puntos (32767); no se pueden agregar más.";
inline constexpr const char* RótuloSeleccioneEstrato = "Seleccione el estrato";
// The slope's and the water table's labels are the report's headings (results/Mensajes.h).
inline constexpr const char* RótuloCoordenadasFalla = "Coordenadas de la superficie de falla";
inline constexpr const char* RótuloCoordenadasEstrato = "Coordenadas del estrato";

// Estratos
inline constexpr const char* MensajeSeleccioneEstrato = "Seleccione la opción coordenadas estrato";
inline constexpr const char* PreguntaEliminarEstrato = "Desea eleminar el estrato que se muestra en pantalla?";
inline constexpr const char* MensajeMaterialNoElegido =
    "Por favor vaya a la opción PARAMETROS INICIALES DE CALCULO e indique si está trabajando en SUELO o ROCA";
inline constexpr const char* PreguntaDescartarFreático =
    "Desea eliminar todas las coordenadas y que serán las correspondientes al nivel freático?";
inline constexpr const char* MensajeSeleccioneFreático = "Seleccione la opción coordenadas nivel freático";
inline constexpr const char* PreguntaEliminarFreático = "Desea eleminar las coordenadas del nivel freático?";
// Refuses a second insertion while the stratum inserted before still lacks its characteristics.
inline constexpr const char* MensajeInserciónPendiente =
    "Dé primero las características del estrato insertado (Coordenadas > Características de los estratos) antes "
    "de insertar otro estrato.";
inline constexpr const char* MensajeDemasiadosEstratos =
    "El proyecto ya tiene el número máximo de estratos (32767); no se pueden insertar más.";

// ImportarGeometria
inline constexpr const char* PreguntaReemplazarGeometría =
    "Ya existen coordenadas de la superficie del talud y número de estratos. Desea cargar la geometría del "
    "talud, de los estratos y nivel freático, a partir de un archivo ya creado.?";
// The geometry import calls this with a home folder that already ends in a slash. The folder and
// file names are passed in, not written here.
inline std::string PreguntaCarpetaGeometría(const std::string& carpetaPersonal, const std::string& carpeta,
                                            const std::string& archivo) {
    return "Existe una carpeta ya creada en " + carpetaPersonal + " con el nombre " + carpeta +
           "?. Esa carpeta contiene un archivo con nombre '" + archivo +
           "', con el total de las coordenadas que definen la geometría de la superficie del talud, la "
           "geometría de los estratos y del nivel freático.?";
}
// Starts with a space because it is always appended after a full sentence: after the period of the
// three messages below, and after the line-check text in the import.
inline constexpr const char* GeometríaSinCambios = " La geometría del proyecto no ha cambiado.";
inline std::string GeometríaNoSeAbrió(const std::string& ruta) {
    return "No se pudo abrir el archivo " + ruta + "." + GeometríaSinCambios;
}
inline std::string GeometríaNoSeLeyó(const std::string& ruta) {
    return "No se pudo leer el archivo " + ruta + "." + GeometríaSinCambios;
}
inline std::string GeometríaMalFormada(const std::string& ruta, const std::string& error) {
    return "El archivo " + ruta + " no tiene el formato esperado: " + error + "." + GeometríaSinCambios;
}
// What the geometry file lacks or holds wrongly, named as "qué": the value the reader expected.
inline constexpr const char* NúmeroPuntosTalud = "el número de puntos del talud";
// The "del ..." phrases name a list and are appended to the point phrases below.
inline constexpr const char* DelTalud = "del talud";
inline constexpr const char* NúmeroPuntosFreático = "el número de puntos del nivel freático";
inline constexpr const char* DelFreático = "del nivel freático";
inline constexpr const char* NúmeroDeEstratos = "el número de estratos";
// Strata are numbered from 1, as the reader counts them. DelEstrato(2) gives "del estrato 2", and
// NúmeroPuntosDe of that gives "el número de puntos del estrato 2".
inline std::string DelEstrato(int k) { return "del estrato " + std::to_string(k); }
inline std::string NúmeroPuntosDe(const std::string& lista) { return "el número de puntos " + lista; }
// AbscisaDelPunto(3, DelTalud) gives "la abscisa del punto 3 del talud". The point number is
// 1-based, as in the reader's loop.
inline std::string AbscisaDelPunto(int k, const std::string& lista) {
    return "la abscisa del punto " + std::to_string(k) + " " + lista;
}
inline std::string OrdenadaDelPunto(int k, const std::string& lista) {
    return "la ordenada del punto " + std::to_string(k) + " " + lista;
}
// The field is quoted back as the reader found it after trimming, so an empty field shows as "".
// Counts use this text even when the field is not a number at all.
inline std::string CantidadInválida(const std::string& qué, const std::string& campo) {
    return qué + " debe ser un número entero entre 0 y 32767 (se encontró \"" + campo + "\")";
}
// Used only for coordinates.
inline std::string NoEsNúmero(const std::string& qué, const std::string& campo) {
    return qué + " no es un número (se encontró \"" + campo + "\")";
}
// For "el número de estratos" the result is "el archivo termina antes del número de estratos". A
// phrase that starts with "la" keeps "de la".
inline std::string ArchivoTerminaAntes(const std::string& qué) {
    // "de" + "el" contracts to "del".
    return qué.rfind("el ", 0) == 0 ? "el archivo termina antes del " + qué.substr(3)
                                    : "el archivo termina antes de " + qué;
}

// NuevoProyecto: the captions of the main window and the project information of a new project.
inline constexpr const char* TítuloNuevoProyecto = "[Nuevo proyecto] - Pendix";
// TítuloVentanaPrincipal calls this with the file's name stripped of its folder.
inline std::string TítuloConArchivo(const std::string& nombre) {
    return nombre + " - " + proyecto::TítuloAplicación;
}
inline constexpr const char* ProgresivaInicialNueva = "0 + 000.000";
inline constexpr const char* ProgresivaFinalNueva = "1 + 500.000";
inline constexpr const char* FechaProyectoNueva = "31 / 12 / 2015";
// NuevoProyecto puts this text in both the engineer field and the company field of a new project.
inline constexpr const char* ResponsableNuevo = "Zeduzirodidudodu";

// ComandosArchivo: what a save needs, in the order it is checked, each refusal with its title.
inline constexpr const char* TítuloGuardarSinInformación = "Información adicional";
inline constexpr const char* GuardarSinInformación = "Ud. no ha dado la información adicional del proyecto ";
inline constexpr const char* TítuloGuardarSinTalud = "Coordenadas talud";
inline constexpr const char* GuardarSinTalud =
    "Si desea guardar información, debe dar primero las coordenas del talud o las coordenadas de la superficie de "
    "la Presa. Vaya al menú coordenadas.";
inline constexpr const char* TítuloGuardarSinEstratos = "Estratos e Insertar estrato";
inline constexpr const char* GuardarSinEstratos =
    "Si desea guardar información, debe insertar primero el número de estratos que definen la litología del "
    "problema y luego  dar sus coordenadas. Vaya al menú coordenadas.";
inline constexpr const char* TítuloGuardarSinCaracterísticas = "Caracteríticas Geomecánicas de los estratos";
inline constexpr const char* GuardarSinCaracterísticas =
    "Ud. no ha dado las características geomecánicas de los estratos. Vaya al menu coordenadas (Características "
    "de los estratso).";
inline constexpr const char* TítuloGuardarSinFalla = "Coordenadas de la superfcie de falla";
inline constexpr const char* GuardarSinFalla =
    "Si desea guardar información, Ud. debe dar las coordenadas de la superficie potencial de falla. Vaya al menú "
    "coordenadas.";
inline constexpr const char* TítuloGuardarSinUniones = "Geometría entre los puntos de la Superficie de falla";
inline constexpr const char* GuardarSinUniones =
    "Si desea guardar información, Ud. debe definir primero el tipo de unión  entre los ptos de la superficie de "
    "falla. Vaya al menú coordenadas.";
inline constexpr const char* TítuloGuardarSinParámetros = "Parámetros de cálculo iniciales";
inline constexpr const char* GuardarSinParámetros = "Vaya al Archivo y dé los Parámetros de cálculo iniciales.";
// A question rather than a refusal: saving without a calculation goes ahead when the user agrees.
inline constexpr const char* PreguntaSinCálculo = "Ud. no ha realizado el cálculo, ¿Desea guardar y luego calcular?";
inline constexpr const char* PreguntaSobreescribir = "El archivo ya existe. ¿Desea sobreescribirlo?";
// The two unsaved-data questions differ: this one continues to open another file, and the next one
// offers to save.
inline constexpr const char* PreguntaAbrirSinGuardar = "No ha guardado los datos actuales, ¿desea continuar y abrir otro archivo?";
inline constexpr const char* PreguntaGuardar = "No ha guardado los datos actuales, ¿desea guardarlos?";
// The characters, each once and apart, that the file stores as "?".
inline std::string PreguntaCaracteresNoAdmitidos(const std::string& caracteres) {
    // The caller passes the characters already listed. The text explains both answers, so a No
    // keeps the project open and unsaved.
    return "El archivo del proyecto no admite estos caracteres, que se guardarán como \"?\":\n\n" + caracteres +
           "\n\n¿Desea guardarlo así? Si responde No, no se guarda nada y el proyecto queda abierto, sin guardar, "
           "para que pueda cambiarlos.";
}
inline constexpr const char* TítuloErrorGuardando = "Error guardando archivo";
// The reason goes after the colon. The text states that an existing file stayed as it was and that
// the project is still unsaved.
inline std::string NoSePudoGuardar(const std::string& nombre, const std::string& motivo) {
    return "No se pudo guardar el proyecto en el archivo \"" + nombre + "\": " + motivo +
           ". Si el archivo ya existía, quedó como estaba; el proyecto sigue sin guardar.";
}

// AbrirGuardar
inline constexpr const char* ErrorLeyendoArchivo = "Error leyendo archivo";

// Autor > &Contenido: the program has no help file of its own.
inline constexpr const char* F1ParaAyuda = "F1 para ayuda.";

// Ejecutor
inline constexpr const char* SinMemoria =
    "No hay memoria suficiente para terminar el cálculo. El proyecto quedó como estaba antes de calcular; pruebe "
    "con menos dovelas.";

}  // namespace pendix::mensajes::comandos
