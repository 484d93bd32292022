/*
 * Groups the texts of the result windows, the anchor design dialog, the geometry and stress graphs
 * and the printed report as named compile-time C string constants, so callers pick a message by
 * name instead of writing a literal. The outer namespace serves the windows and dialogs. The
 * nested informe namespace serves the report and reuses one message from its parent rather than
 * repeating it. Several arrays are read by position: the graph titles by graph kind, and the
 * heading and legend arrays column by column. Arrays that describe the same table therefore have
 * to keep the same length and order.
 */
#pragma once
// Every message and title of the result tables, the anchor design and the printed report.

namespace pendix::mensajes::resultados {

// Opening a result window for the other material.
inline constexpr const char* TítuloSóloRoca = "Esta presentación es para roca:";
// Read with TítuloSóloRoca above it. The rock window shows this when the initial parameters chose
// soils. The same pattern holds in reverse for the next pair.
inline constexpr const char* SeleccionóSuelos = "Ud ha seleccionado la opción 'suelos' en los parámetros iniciales  ";
// Title of the refusal shown when a soil presentation is opened while the initial parameters
// selected rock; its body text follows.
inline constexpr const char* TítuloSóloSuelos = "Esta presentación es para SUELOS:";
inline constexpr const char* SeleccionóRoca = "Ud ha seleccionado la opción 'ROCA' en los parámetros iniciales  ";

// Activation without a finished calculation.
inline constexpr const char* TítuloSinCálculo = "No ha hecho el cálculo completo de esfuerzos:";
// Body shown under TítuloSinCálculo when a result window is activated before a complete
// calculation has run.
inline constexpr const char* RealiceElCálculo = "Realice el cálculo para ver resultados  ";

// The windows' captions; the rock window's when the calculation used instantaneous
// parameters (options 1, 2).
inline constexpr const char* TítuloResultadosRoca = "Resultados obtenidos del cálculo para rocas";
// Caption of the soil window. The rock window has two captions, chosen by whether instantaneous
// parameters were used; the soil window has only this one.
inline constexpr const char* TítuloResultadosSuelo = "Resultados del suelo";
// Replaces TítuloResultadosRoca, not adds to it, when the calculation used options 1 or 2.
inline constexpr const char* TítuloParámetrosInstantáneos = "Cálculo con parámetros instantáneos";

// Anchor design: no stress results, then the five inputs in validation order.
inline constexpr const char* SinSumaDeEsfuerzos =
    "Debe hacer el cálculo de nuevo para poder obtener la suma de los esfuerzos normales, tangenciales ó "
    "principoales";
// First anchor input checked. The value is accepted only when it is greater than the safety factor
// already calculated, since it is the factor the anchored slope should reach.
inline constexpr const char* FactorConAnclajeInválido =
    "Debe introducir un valor mayor al factor de seguridad calculado para este factor de seguridad que tendrá el "
    "talud anclado ó presione Cancelar para salirse";
// Second input: the diameter must be a number and is taken in inches, matching the d(pulg) report
// heading.
inline constexpr const char* DiámetroInválido =
    "Debe introducir un número para definir el diámetro de las guayas o barras de los anclajes en pulgadas o "
    "presione cancelar para salirse";
// Third input. The sign rule stated here is positive below the horizontal, the same rule the
// report legend gives for i(º).
inline constexpr const char* InclinaciónInválida =
    "Debe introducir un número para definir la inclinación que tendrá los anclajes. Su valor será positivo si éste "
    "está orientado por debajo de la horizontal. Presione cancelar sino no desea calcular anclajes.";
// Fourth input, in kg/cm², the unit of the Esf_u report heading.
inline constexpr const char* EsfuerzoRoturaInválido =
    "Debe introducir un número para definir el esfuerzo de rotura de las barras o guayas de los anclajes. ESte "
    "valor debe estar en Kg/cm2. Presione cancelar sino desea calcular anclajes.";
// Fifth and last input: the count of bars or cables in one anchor, printed later under Ng.
inline constexpr const char* NúmeroBarrasInválido =
    "Debe introducir un número para definir el número de barras o guayas que existirá en un anclaje. Presione "
    "cancelar si no desea calcular anclajes.";

// Anchor design: geometry or results that give no finite spacing. Nothing is stored.
inline constexpr const char* SinEsfuerzoTangencialMedio =
    "No se pudo obtener el esfuerzo tangencial medio a lo largo de la superficie de falla: faltan los resultados "
    "de las dovelas o sus bases tienen longitud nula. Haga el cálculo de nuevo.";
// The condition is that both ends of the failure surface lie at the same elevation, so the slope
// height they span is zero.
inline constexpr const char* AlturaNula =
    "Los extremos de la superficie de falla están a la misma cota (altura del talud nula): no se puede estimar la "
    "separación de los anclajes.";
// Raised when no inclined stretch of the slope face lies between the failure surface ends, or when
// one stretch is vertical and has no finite inclination.
inline constexpr const char* SinInclinaciónTalud =
    "No se pudo obtener la inclinación media de la cara del talud entre los extremos de la superficie de falla (no "
    "hay tramos inclinados, o hay un tramo vertical): no se puede estimar la separación de los anclajes.";
// Covers a horizontal failure surface and one with a vertical stretch; neither gives a usable mean
// inclination.
inline constexpr const char* SinInclinaciónFalla =
    "No se pudo obtener la inclinación media de la superficie de falla (es horizontal, o tiene un tramo vertical): "
    "no se puede estimar la separación de los anclajes.";
// For circular failures, two conditions: the radius is not positive, or the two ends do not span
// an arc about the centre.
inline constexpr const char* SinArco =
    "El círculo de falla no tiene un radio positivo, o sus extremos no definen un arco con respecto a su centro: no "
    "se puede estimar la separación de los anclajes.";
// The spacing also needs the mean friction angle along the failure surface; this reports that it
// could not be obtained.
inline constexpr const char* SinFricciónMedia =
    "No se pudo obtener el ángulo de fricción medio a lo largo de la superficie de falla: no se puede estimar la "
    "separación de los anclajes.";
// Tied to the inclination input: some anchor angles leave the anchor force without a finite value.
inline constexpr const char* FuerzaNoFinita =
    "Con esta inclinación de los anclajes la fuerza de anclaje no tiene un valor finito: no se puede estimar la "
    "separación de los anclajes.";
// The active case gives the Sa column of the report; a force that is not positive gives no spacing
// for it.
inline constexpr const char* FuerzaActivaNoPositiva =
    "La fuerza de anclaje del caso activo no resulta positiva con estos datos: no se puede estimar la separación "
    "de los anclajes.";
// The passive counterpart, feeding the Sp column.
inline constexpr const char* FuerzaPasivaNoPositiva =
    "La fuerza de anclaje del caso pasivo no resulta positiva con estos datos: no se puede estimar la separación "
    "de los anclajes.";

// Covers any other non-finite value produced from the anchor inputs. Like the messages above, it
// ends the estimate without storing anything.
inline constexpr const char* ValorNoFinito =
    "Los datos de los anclajes dan un valor que no es finito: no se puede estimar la separación de los anclajes.";

// The geometry plot and the stress graphs.
inline constexpr const char* SinCoordenadasTalud =
    "No existen coordenadas de la superficie del talud - de la  Presa - o túnel.";
// Title used by the geometry plot's messages.
inline constexpr const char* TítuloGeometríaTalud = "Geometría talud:";
// Yes/no question: SI means the failure surface coordinates or its radius changed after the last
// calculation, NO means they did not.
inline constexpr const char* PreguntaSuperficieModificada =
    "Sí, ud modificó las coordenadas de la superficie potencial de falla o radio de la superficie de falla  y no ha "
    "calculado. Entonces presione SI, de lo contrario presione NO";
// Title paired with DéElRadio, the message that follows.
inline constexpr const char* TítuloValorRadio = "Valor del radio de la SPF:";
// Shown when the selected failure surface is a circular arc and still needs a radius. It points
// the user to the initial calculation parameters menu.
inline constexpr const char* DéElRadio =
    "La superficie potencial de falla seleccionada es un arco de cículo. Dé el valor del radio en el menú de "
    "equilibrio límite en la opción 'Parámetros de cálculo iniciales'.";
// Shown with the title TítuloSinCálculo.
inline constexpr const char* OrdeneElCálculo = "Por favor ordene el cálculo completo para poder ver el gráfico de esfuerzos ";
// The geometry plot's printer error. The \r places a carriage return between the heading and the
// request.
inline constexpr const char* ErrorImpresiónGeometría =
    "Error de impresión\rPor favor, chequee que la impresora esté lista";
// Same layout as the geometry message, plus an on-line check. The printed report reuses this text
// through informe::ErrorDeImpresión.
inline constexpr const char* ErrorImpresiónEsfuerzos =
    "Error de impresión\rPor favor, chequee que la impresora esté lista y on-line";
// Window caption in mixed case; the drawing inside carries the upper-case title on the next line.
inline constexpr const char* TítuloVentanaGeometría = "Geometría del Talud";
inline constexpr const char* TítuloDibujoGeometría = "GEOMETRIA DEL TALUD";
// Caption of the window holding the graphs titled by TítulosGráficos.
inline constexpr const char* TítuloVentanaEsfuerzos = "Esfuerzos en la superficie de falla";
// The title of each stress graph by its kind 1 to 8; kinds 0 and 9 have none.
inline constexpr const char* TítulosGráficos[] = {
    "",
    "Esfuerzos normales efectivos (ton/m2) vs abscisas (m) ",
    "Esfuerzos normales totales (ton/m2) vs abscisas (m) ",
    "Esfuerzo principal mayor efectivo en la falla (ton/m2) vs abscisas (m) ",
    "Esfuerzo principal menor efectivo en la falla  (ton/m2) vs abscisas (m) ",
    "Esfuerzos tangenciales movilizados (ton/m2) vs abscisas (m) ",
    "Resistencia al corte (ton/m2) vs Esfuerzo normal efectivo (ton/m2) ",
    "Esf. Normales totales, efectivos y movilizados (ton/m2) vs abscisas (m)",
    "Esfuerzos principales efectivos en la falla (ton/m2) vs abscisas (m)",
    "",
};
// The legends of the graphs with more than one series (kinds 7 and 8).
inline constexpr const char* LeyendaNormalTotal = "Esf. normal total";
// Kind 7 plots total, effective and mobilized stresses, so it draws on LeyendaNormalTotal, this
// legend and LeyendaTangencial.
inline constexpr const char* LeyendaNormalEfectivo = "Esf. normal efectivo";
inline constexpr const char* LeyendaTangencial = "Esf. tangencial";
// This legend and LeyendaPrincipalMenor label the two series of kind 8, the principal stresses.
inline constexpr const char* LeyendaPrincipalMayor = "Esf. princiapal mayor";
inline constexpr const char* LeyendaPrincipalMenor = "Esf. principal menor";

// The column headings of the result tables: the first six, the strength pair of each material,
// the four stresses, and the rock's two principal stresses.
inline constexpr const char* EncabezadosComunes[] = {"No", "dx (m)", "xo (m)", "yt (m)", "yo (m)", "u (ton/m2)"};
// Only one of EncabezadosRoca and EncabezadosSuelo follows the six common headings, chosen by the
// material.
inline constexpr const char* EncabezadosRoca[] = {"m", "s"};
// Soil strength pair: cohesion and friction angle in degrees, where rock uses m and s.
inline constexpr const char* EncabezadosSuelo[] = {"c (ton/m2)", "fi (grados)"};
// Four stress columns that follow the strength pair in both tables.
inline constexpr const char* EncabezadosEsfuerzos[] = {"pu (ton/m3)", "sig (ton/m2)", "sige (ton/m2)", "tau (ton/m2)"};
// Used only by the rock table. With it, rock shows 6+2+4+2 = 14 columns; soil stops at 6+2+4 = 12.
inline constexpr const char* EncabezadosPrincipales[] = {"sig3 (ton/m2)", "sig1(ton/m2)"};

}  // namespace pendix::mensajes::resultados

// The printed report: every text, in the order the report prints them. Greek letters print as
// themselves (γ, σ, µ), except φ, printed "Ø" as engineers often write it.

namespace pendix::mensajes::resultados::informe {

// The failure of the printer or the PDF file, shown once for the whole job: the stress graphs'
// words.
inline constexpr const char* ErrorDeImpresión = resultados::ErrorImpresiónEsfuerzos;

// Project description, project strings and calculation note.
// The main window's label above the description box too.
inline constexpr const char* DescripciónDelProyecto = "Descripción del proyecto:";
// These project-string labels end in a space so the stored value can be printed right after them.
inline constexpr const char* ProgresivaInicial = "Progresiva inicial: ";
inline constexpr const char* ProgresivaFinal = "Progresiva final: ";
inline constexpr const char* FechaDelProyecto = "Fecha del proyecto: ";
inline constexpr const char* IngResponsable = "Ing. Responsable: ";
inline constexpr const char* EmpresaResponsable = "Empresa responsable: ";
// One note is printed by calculation method. Variational, Bishop and Janbu each have an
// instantaneous-parameter variant; Fellenius has only NotaFellenius.
inline constexpr const char* NotaVariacional = "Nota:Cálculo hecho por el método de Leshchinsky and Ching-Chuan Huang";
inline constexpr const char* NotaVariacionalInstantáneos =
    "Nota:Cálculo con parámetros instantáneos por el método Dov Leshchinsky and Huang";
inline constexpr const char* NotaBishop = "Nota:Cálculo hecho por el método de Bishop";
inline constexpr const char* NotaBishopInstantáneos = "Nota:Cálculo con parámetros instantáneos por el método Bishop";
inline constexpr const char* NotaFellenius = "Nota:Cálculo hecho por el método de Fellenius";
inline constexpr const char* NotaJanbu = "Nota:Cálculo hecho por el método de Janbu";
inline constexpr const char* NotaJanbuInstantáneos = "Nota:Cálculo con parámetros instantáneos por el método Janbu";

// Coordinates. The slope's and the water table's are the coordinate editor's label too.
inline constexpr const char* CoordenadasTalud = "Coordenadas del talud";
// Each coordinate block prints its title, then EncabezadoX and EncabezadoY as column headings.
inline constexpr const char* CoordenadasFalla = "Coordenadas de superficie de falla";
inline constexpr const char* CoordenadasGrieta = "Coordenadas de la grieta de tracción";
inline constexpr const char* CoordenadasAguaGrieta = "Coordenadas del nivel freático en la grieta";
inline constexpr const char* CoordenadasFreático = "Coordenadas del nivel freático";
inline constexpr const char* CoordenadasEstratos = "Coordenadas de los estratos";
inline constexpr const char* EncabezadoX = "X (m)";
inline constexpr const char* EncabezadoY = "Y (m)";
// Ends in a space so that the stratum's number follows it.
inline constexpr const char* EstratoNo = "Estrato No ";

// Strata properties.
inline constexpr const char* PropiedadesEstratos = "Propiedades geomecánicas de los estratos";
// The legend lines below it describe the headings that follow. Soil uses the Suelo ones, rock the
// Roca ones, and both use the unit weight lines.
inline constexpr const char* LeyendaSueloCohesión = "C, Ø: Cohesión y fricción del material";
inline constexpr const char* LeyendaRocaParámetros =
    "(mi,si); (m,s): Parámetros de la roca roca intacta y del macizo rocoso.";
inline constexpr const char* LeyendaRocaGSI = "GSI: Indice de calidad del macizo rocoso.";
inline constexpr const char* LeyendaPesoHúmedo = "γh: Peso unitario húmedo";
inline constexpr const char* LeyendaPesoSaturado = "γs: Peso unitario saturado";
inline constexpr const char* LeyendaSueloTipo = "A/B: A: Terraplenes o rellenos. B: Estratos naturales.";
inline constexpr const char* LeyendaRocaCompresión = "cs: Compresión simple";
inline constexpr const char* LeyendaSueloB = "B: Parámetro de presión de poros";
inline constexpr const char* LeyendaSueloCv = "Cv:Coeficiente de consolidación vertical.";
inline constexpr const char* LeyendaSueloTiempo = "t: Tiempo de construcción.";
// Heading shared by both strata tables ahead of their material columns.
inline constexpr const char* EncabezadoEstNo = "Est No";
// Soil row after Est No, in this order: c, Ø, γh, γs, A/B, B, Cv, t. That makes nine columns.
inline constexpr const char* EncabezadoSueloC = "c (ton/m2)";
inline constexpr const char* EncabezadoSueloFricción = "Ø º";
inline constexpr const char* EncabezadoSueloPesoHúmedo = "γh(ton/m3)";
inline constexpr const char* EncabezadoSueloPesoSaturado = "γs(ton/m3";
inline constexpr const char* EncabezadoSueloTipo = "A/B";
inline constexpr const char* EncabezadoSueloB = "B ";
inline constexpr const char* EncabezadoSueloCv = "CV(cm2/s";
inline constexpr const char* EncabezadoSueloTiempo = "t(meses)";
// Rock row after Est No: mi, GSI, m, s, γn, γs, cs. That makes eight columns.
inline constexpr const char* EncabezadoRocaMi = "mi";
inline constexpr const char* EncabezadoRocaGSI = "GSI";
inline constexpr const char* EncabezadoRocaM = "m";
inline constexpr const char* EncabezadoRocaS = "s";
inline constexpr const char* EncabezadoRocaPesoHúmedo = "γn(ton/m3)";
inline constexpr const char* EncabezadoRocaPesoSaturado = "γs(ton/m3)";
inline constexpr const char* EncabezadoRocaCompresión = "cs (ton/m2)";
// Printed in the A/B column for fills. TipoNatural marks natural strata, as LeyendaSueloTipo
// explains.
inline constexpr const char* TipoRelleno = "A";
inline constexpr const char* TipoNatural = "B";

// Calculation parameters.
inline constexpr const char* ParámetrosIniciales = "Parámetros iniciales de cálculo";
// Lagrange multiplier legend for the abscissa and ordinate headings defined below.
inline constexpr const char* LeyendaMultiplicadores = "µ1,µ2: Multiplicadores de Lagrange";
inline constexpr const char* LeyendaAbscisa = "µ1/µ2: Abscisa definida a través de los multiplicadores";
inline constexpr const char* LeyendaOrdenada = "1/µ2: Ordenada definida a través de los multiplicadores";
inline constexpr const char* LeyendaFS = "FS: Factor de seguridad";
inline constexpr const char* LeyendaEsfuerzoInicial = "σo: Esfuerzo inicial en la cresta del talud";
inline constexpr const char* LeyendaND = "ND: Número de dovelas iniciales consideradas";
inline constexpr const char* EncabezadoAbscisa = "µ1/µ2 (m)";
// Ordinate heading for the initial table; EncabezadoOrdenadaFinal heads the same quantity among
// the final parameters.
inline constexpr const char* EncabezadoOrdenadaInicial = "1/µ2 (m)";
inline constexpr const char* EncabezadoFS = "FS";
inline constexpr const char* EncabezadoEsfuerzoInicial = "σo";
inline constexpr const char* EncabezadoND = "ND";
// Circle block with centre xo, yo and radius RC, headed by the next three constants.
inline constexpr const char* CírculoDeFalla = "Coordenadas y radio del círculo de falla";
inline constexpr const char* EncabezadoXo = "xo(m)";
inline constexpr const char* EncabezadoYo = "yo((m)";
inline constexpr const char* EncabezadoRadio = "RC((m)";
// Final parameters section; it reuses the abscissa, FS and other headings and swaps in its own
// ordinate heading.
inline constexpr const char* ParámetrosFinales = "Parámetros finales de cálculo";
inline constexpr const char* EncabezadoOrdenadaFinal = "1/µ2((m)";
// Seismic block: two legends followed by the kh and kv headings.
inline constexpr const char* CoeficientesSísmicos = "Coeficientes Sísmicos";
inline constexpr const char* LeyendaKh = "kh: Coeficiente sísmico horizontal";
inline constexpr const char* LeyendaKv = "kv: Coeficiente sísmico vertical";
inline constexpr const char* EncabezadoKh = "kh";
inline constexpr const char* EncabezadoKv = "kv";

// Joints and loads.
inline constexpr const char* TipoDeFalla = "Tipo de falla entre los puntos que la definen.";
// Printed line by line as a worked example of the joints table below. It names the start and end
// point and the letter that picks planar, circular or fitted-curve failure.
inline constexpr const char* LeyendaUniones[] = {
    "Ejemplo:",
    "Pto I = 1: Punto inicial donde comienza el tipo de falla entre puntos.",
    "Pto F = 2: Punto final donde finaliza el tipo de falla entre puntos.",
    "Tipo de falla = L: Falla planar entre los puntos 1 y 2.",
    "Tipo de falla = C: Círculo de falla entre los puntos 1 y 2.",
    "Tipo de falla = P: Curva ajustada de falla entre los puntos 1 y 3.",
};
// The three columns of the joints table, explained by LeyendaUniones.
inline constexpr const char* EncabezadoPtoI = "Pto I";
inline constexpr const char* EncabezadoPtoF = "Pto F";
inline constexpr const char* EncabezadoTipoFalla = "Tipo falla";
inline constexpr const char* CargasUniformes = "Cargas uniformemente distribuidas.";
// Six legend lines that match EncabezadosCargasUniformes entry by entry, in the same order.
inline constexpr const char* LeyendaCargasUniformes[] = {
    "xo: Abscisa inicial del tramo de carga uniformemente distribuida .",
    "yo: Ordenada inicial del tramo de carga uniformemente distribuida .",
    "xf: Abscisa final del tramo de carga uniformemente distribuida .",
    "yf: Ordenada final del tramo de carga uniformemente distribuida .",
    "qx: Carga uniformemente distribuida en la dirección x.",
    "qy: Carga uniformemente distribuida en la dirección y.",
};
// Uniform load columns: start and end points in metres, then loads in ton/m².
inline constexpr const char* EncabezadosCargasUniformes[] = {
    "xo (m)", "yo (m)", "xf (m)", "yf (m)", "qx (ton/m2)", "qy (ton/m2)",
};
inline constexpr const char* CargasPuntuales = "Cargas puntuales.";
// Four lines that match the four headings of EncabezadosCargasPuntuales, in order.
inline constexpr const char* LeyendaCargasPuntuales[] = {
    "xp: Abscisa de aplicación de la carga puntual.",
    "yp: Ordenada de aplicación de la carga puntual.",
    "Px: Carga puntual en la dirección 'X'.",
    "Py: Carga puntual en la dirección 'Y'.",
};
inline constexpr const char* EncabezadosCargasPuntuales[] = {"xp (m)", "yp (m)", "Px (ton)", "Py (ton)"};

// Slice table.
inline constexpr const char* TablaDovelas = "Características geométricas y geomecánicas de las dovelas.";
// Each slice table legend line explains one short heading from the EncabezadoNo group below.
inline constexpr const char* LeyendaNo = "No: Número de dovela.";
inline constexpr const char* LeyendaDx = "dx (m): Ancho de dovela.";
inline constexpr const char* LeyendaXoYo = "xo, yo (m): Abscisa y ordenada del centro de cada dovela.";
inline constexpr const char* LeyendaYt = "yt (m): Ordenada del talud en el centro de cada dovela.";
inline constexpr const char* LeyendaU = "u (ton/m2): Presión de poros en el centro de cada dovela.";
// Soil explanation of the strength columns; rock prints LeyendaMS instead.
inline constexpr const char* LeyendaCohesiónFricción =
    "c (ton/m2), Ø (°): Cohesión  y fricción del material en la base de cada dovela.";
// Rock counterpart of LeyendaCohesiónFricción.
inline constexpr const char* LeyendaMS = "m,s: Parámetros de caracterización de la roca.";
inline constexpr const char* LeyendaPeso = "γ (ton/m3): Peso unitario promedio.";
inline constexpr const char* LeyendaSigma = "σ (ton/m2): Esfuerzo normal en la base de cada dovela.";
inline constexpr const char* LeyendaSigmaEfectivo = "σ' (ton/m2): Esfuerzo efectivo en la base de cada dovela.";
inline constexpr const char* LeyendaTau = "tau (ton/m2): Esfuerzo tangencial movilizado.";
inline constexpr const char* LeyendaSigma3 = "σ3 (ton/m2): Esfuerzo principal menor.";
inline constexpr const char* LeyendaSigma1 = "σ1 (ton/m2): Esfuerzo principal mayor.";
inline constexpr const char* EncabezadoNo = "No";
inline constexpr const char* EncabezadoDx = "dx";
inline constexpr const char* EncabezadoXoDovela = "xo";
inline constexpr const char* EncabezadoYoDovela = "yo";
inline constexpr const char* EncabezadoYt = "yt";
inline constexpr const char* EncabezadoU = "u";
inline constexpr const char* EncabezadoC = "c";
// Friction heading of soil slices; rock slices use EncabezadoFricciónRoca.
inline constexpr const char* EncabezadoFricciónSuelo = "Ø";
inline constexpr const char* EncabezadoFricciónRoca = "fi";
inline constexpr const char* EncabezadoPeso = "γ";
inline constexpr const char* EncabezadoSigma = "σ";
inline constexpr const char* EncabezadoSigmaEfectivo = "σ'";
inline constexpr const char* EncabezadoTau = "tau";
// Paired with LeyendaSigma3 and LeyendaSigma1 for the principal stress columns.
inline constexpr const char* EncabezadoSigma3 = "σ3";
inline constexpr const char* EncabezadoSigma1 = "σ1";

// Stress sums and anchors.
inline constexpr const char* SumaEsfuerzos = "Suma esfuerzos actuantes en la superficie de falla (ton/m2)";
inline constexpr const char* DatosAnclajes = "Datos de anclajes y separación aproximada de los anclajes";
// Seven lines that explain the seven headings from EncabezadoFSa to EncabezadoSp, in order.
inline constexpr const char* LeyendaAnclajes[] = {
    "(FS)a: Factor de seguridad proporcionado por los anclajes.",
    "i(º: Inclinación de los anclajes. Si su valor es positivo su orientación es hacia abajo.",
    "d(pulg): Diámetros de las barras o guayas de los anclajes en pulgadas.",
    "Esf_u (Kg/cm2): Resistencia última de las barras o guayas del anclaje en (Kg/cm2).",
    "Ng:Número de barras o guayas del anclaje.",
    "Sa: Separación de los anclajes para el caso activo (m).",
    "Sp: Separación de los anclajes para el caso pasivo (m).",
};
inline constexpr const char* EncabezadoFSa = "(FS)a";
inline constexpr const char* EncabezadoInclinación = "i(º)";
inline constexpr const char* EncabezadoDiámetro = "d(pulg)";
inline constexpr const char* EncabezadoRotura = "Esf_u (Kg/cm2)";
inline constexpr const char* EncabezadoNg = "Ng";
// Active-case spacing; FuerzaActivaNoPositiva is the message shown when no value can be estimated.
inline constexpr const char* EncabezadoSa = "Sa (m)";
// Passive-case spacing, paired with FuerzaPasivaNoPositiva.
inline constexpr const char* EncabezadoSp = "Sp (m)";

}  // namespace pendix::mensajes::resultados::informe
