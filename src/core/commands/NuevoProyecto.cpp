#include "project/Mensajes.h"
#include "commands/NuevoProyecto.h"

namespace pendix {

void NuevoProyecto(Module1& m, EstadoForm1& f) {
    // Editor.
    f.FilaSeleccionada = 0;
    m.NúmeroLíneasDovelas = 0;
    f.XEditor.Borrar();
    f.YEditor.Borrar();
    f.NúmeroPuntosEditor = 0;
    f.CoordenadasEnEdición = CoordenadasTalud;
    f.CopiaCargada = true;
    f.EstratoEnEdición = 1;

    // Geometry.
    m.NúmeroPuntosTalud = 0;
    m.NúmeroPuntosFalla = 0;
    m.NúmeroPuntosFreático = 0;
    m.NúmeroEstratos = 0;
    m.XTalud.Borrar();
    m.YTalud.Borrar();
    m.XFalla.Borrar();
    m.YFalla.Borrar();
    m.XFreático.Borrar();
    m.YFreático.Borrar();
    m.NúmeroPuntosEstrato.Borrar();
    m.XEstrato.Borrar();
    m.YEstrato.Borrar();

    // Per-slice inputs and the strata properties.
    m.PresiónPorosDovela.Borrar();
    m.FricciónDovela.Borrar();
    m.CohesiónDovela.Borrar();
    m.AlturaAguaSobreTalud.Borrar();
    m.Cohesión.Borrar();
    m.Fricción.Borrar();
    m.PesoUnitarioHúmedo.Borrar();
    m.PesoUnitarioSaturado.Borrar();
    m.TipoEstrato.Borrar();
    m.ParámetroPresiónIntersticial.Borrar();
    m.CoeficienteConsolidaciónVertical.Borrar();
    m.TiempoDeConstrucción.Borrar();
    m.Parámetro_m.Borrar();
    m.Parámetro_s.Borrar();
    m.Parámetro_m_intacto.Borrar();
    m.Parámetro_GSI.Borrar();
    m.CompresiónSimple.Borrar();

    m.PosiciónInsertarEstrato = 0;
    f.IgnorarClicEstrato = Falso;
    f.ListaEstratoVisible = false;
    f.EstratoEliminado = Falso;
    m.ExistenPresionesDePoros = Falso;

    f.EtiquetaCoordenadas = "Coordenadas del talud";
    f.EtiquetaDeEstratos = " ";
    f.TextoProyecto.clear();

    f.EditorSinCambios = Verdadero;
    f.NombreArchivo.clear();
    m.DatosGuardados = Verdadero;
    f.TextoX.clear();
    f.TextoY.clear();

    m.CaracterísticasEstratosDadas = Falso;
    m.ParámetrosInicialesDados = Falso;
    m.VaríaElRadio = Falso;
    m.UnionesDefinidas = Falso;
    m.CargasUniformesDadas = Falso;
    m.CargasPuntualesDadas = Falso;
    m.EstratoInsertado = Falso;
    m.DesplazarEstratoInsertado = Falso;

    // Joints and loads.
    m.NúmeroUniones = 0;
    m.NúmeroCargasUniformes = 0;
    m.NúmeroCargasPuntuales = 0;
    m.TipoUnión.Borrar();
    m.PuntoFinalUnión.Borrar();
    m.PuntoInicialUnión.Borrar();
    m.CargaUniformeXo.Borrar();
    m.CargaUniformeYo.Borrar();
    m.CargaUniformeXf.Borrar();
    m.CargaUniformeYf.Borrar();
    m.CargaUniformeQx.Borrar();
    m.CargaUniformeQy.Borrar();
    m.CargaPuntualX.Borrar();
    m.CargaPuntualY.Borrar();
    m.CargaPuntualPx.Borrar();
    m.CargaPuntualPy.Borrar();

    // Results.
    m.EsfuerzoNormalTotal.Borrar();
    m.EsfuerzoTangencialMovilizado.Borrar();
    m.AbscisaCentroDovela.Borrar();
    m.FactorDeSeguridad.Borrar();
    m.SegundoMultiplicador.Borrar();
    m.PrimerMultiplicador.Borrar();
    m.OrdenadaCentroDovela.Borrar();
    m.EsfuerzoPrincipalMenor.Borrar();
    m.EsfuerzoNormalEfectivo.Borrar();
    m.EsfuerzoPrincipalMayor.Borrar();
    m.SumaEsfuerzosTangenciales = 0;
    m.SumaEsfuerzosNormalesTotales = 0;
    m.SumaEsfuerzosPrincipalesMayores = 0;
    m.SumaEsfuerzosNormalesEfectivos = 0;
    m.SumaEsfuerzosPrincipalesMenores = 0;
    m.FactorSeguridadConAnclaje = 0;
    m.InclinaciónAnclajes = 0;
    m.DiámetroAnclajes = 0;
    m.EsfuerzoRoturaAnclaje = 0;
    m.NúmeroGuayasObarras = 0;
    m.SeparaciónAnclajesActivos = 0;
    m.SeparaciónAnclajesPasivos = 0;
    m.SumaFuerzasHorizontales = 0;
    m.SumaFuerzasVerticales = 0;
    m.SumaMomentos = 0;

    m.CálculoRealizado = Falso;
    f.EsfuerzosUsuario.reset();
    f.PrincipalesRoca.reset();
    m.ParámetrosRocaDeLaboratorio = Falso;
    m.InformaciónProyectoDada = Falso;

    m.ProgresivaInicial = "0 + 000.000";
    m.ProgresivaFinal = "1 + 500.000";
    m.FechaProyecto = "31 / 12 / 2015";
    m.IngResponsable = "Zeduzirodidudodu";
    m.Empresa = "Zeduzirodidudodu";

    m.AbscisaPrimerPuntoGrieta = 0;
    m.OrdenadaPrimerPuntoGrieta = 0;
    m.AbscisaSegundoPuntoGrieta = 0;
    m.OrdenadaSegundoPuntoGrieta = 0;
    m.OrdenadaNivelFreáticoGrieta = 0;
    m.AbscisaNivelFreáticoGrieta = 0;
    m.EmpujeAguaGrieta = 0;

    m.NúmeroEnsayosEstrato.Borrar();
    m.Sigma3Laboratorio.Borrar();
    m.Sigma1Laboratorio.Borrar();
    m.DatosLaboratorioDados = Falso;

    f.BúsquedaRadioActiva = Falso;
    m.ParámetrosInstantáneos = Falso;
    m.ParámetrosInstantáneosSN = "N";
    m.ParámetrosInstantáneosDisponibles = Falso;
    m.AlturasEmpujeDadas = Falso;
    f.ReutilizarParámetrosInstantáneos = Falso;
    f.CálculoPorParámetrosInstantáneos = Falso;

    OlvidarPreparación(f);

    // Kept on purpose: the calculation parameters (not given until accepted again),
    // NúmeroEstratosCaracterizados, NúmeroDeIteración, TipoDeGráfico, CálculoRealizadoSN
    // and the per-slice arrays not erased above:
    // with K = 0 and no calculation nothing reads them before they are dimensioned again.
}

std::string TítuloVentanaPrincipal(const EstadoForm1& f) {
    if (f.NombreArchivo.empty()) return mensajes::proyecto::TítuloNuevoProyecto;
    std::size_t barra = f.NombreArchivo.find_last_of("/\\");
    std::string nombre = barra == std::string::npos ? f.NombreArchivo : f.NombreArchivo.substr(barra + 1);
    return nombre + " - Pendix";
}

}  // namespace pendix
