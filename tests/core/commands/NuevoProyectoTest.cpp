/*
 * Checks what NuevoProyecto does to a Module1 project and an EstadoForm1 window state that were
 * filled beforehand. Llenar puts a non-default value into every data field and window field. One
 * test checks what a new project shows afterwards. Another checks that only the deliberately kept
 * fields survive, by comparing a filled-and-reset pair with a default pair given just those
 * fields. A third checks the kept values one by one.
 */
#include "commands/NuevoProyecto.h"

#include <gtest/gtest.h>

using namespace pendix;

namespace {

// A project with something in every part of the data and of the main window's state.
void Llenar(Module1& m, EstadoForm1& f) {
    // Two elements and a non-zero value in element 1, so a reset that leaves an array in place is
    // caught both by Dimensionado and by operator==.
    auto uno = [](Arreglo<double>& a) { a.ReDim(2); a(1) = 1.5; };
    // Chained assignment sets all five project-information strings to "x", which differs from
    // every default a new project sets.
    m.ProgresivaInicial = m.ProgresivaFinal = m.FechaProyecto = m.IngResponsable = m.Empresa = "x";
    m.InformaciónProyectoDada = Verdadero;
    m.SueloRoca = "R";
    m.MétodoDeCálculo = 1;
    m.MultiplicadorLagrange1 = 3;
    m.MultiplicadorLagrange2 = 4;
    m.FSInicial = 1.2;
    m.EsfuerzoInicialCresta = 5;
    m.RadioCírculoFalla = 20;
    m.CuerdaArco = 12;
    m.NúmeroDovelas = 30;
    m.VaríaElRadioSN = "S";
    m.VaríaElRadio = Verdadero;
    m.AbscisaCentroCírculo = m.OrdenadaCentroCírculo = 7;
    m.AbscisaCentroReferencia = m.OrdenadaCentroReferencia = 8;
    m.CoeficienteSísmicoHorizontal = 0.1;
    m.CoeficienteSísmicoVertical = 0.05;
    m.DefiniciónDeParámetrosInstantáneos = 2;
    m.ParámetrosInicialesDados = Verdadero;
    m.ParámetrosInstantáneos = Verdadero;
    m.ParámetrosInstantáneosSN = "S";
    m.AbscisaPrimerPuntoGrieta = m.OrdenadaPrimerPuntoGrieta = m.AbscisaSegundoPuntoGrieta = 1;
    m.OrdenadaSegundoPuntoGrieta = m.OrdenadaNivelFreáticoGrieta = m.AbscisaNivelFreáticoGrieta = 1;
    m.EmpujeAguaGrieta = 2;
    m.NúmeroPuntosTalud = m.NúmeroPuntosFalla = m.NúmeroPuntosFreático = 1;
    // One loop covers the project arrays and the window's editor and slice-drawing arrays alike,
    // since each is an Arreglo<double>.
    for (auto* a : {&m.XTalud, &m.YTalud, &m.XFalla, &m.YFalla, &m.XFreático, &m.YFreático, &m.PuntoInicialUnión,
                    &m.PuntoFinalUnión, &m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado,
                    &m.ParámetroPresiónIntersticial, &m.CoeficienteConsolidaciónVertical, &m.TiempoDeConstrucción,
                    &m.Parámetro_m_intacto, &m.Parámetro_GSI, &m.Parámetro_m, &m.Parámetro_s, &m.CompresiónSimple,
                    &m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf,
                    &m.CargaUniformeQx, &m.CargaUniformeQy, &m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx,
                    &m.CargaPuntualPy, &m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela,
                    &m.OrdenadaCentroDovela, &m.PresiónPorosDovela, &m.PesoUnitarioDovela, &m.AlturaAguaSobreTalud,
                    &m.CohesiónDovela, &m.FricciónDovela, &m.TangenteFricciónDovela,
                    &m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo, &m.EsfuerzoTangencialMovilizado,
                    &m.EsfuerzoPrincipalMayor, &m.EsfuerzoPrincipalMenor, &m.FactorDeSeguridad,
                    &m.PrimerMultiplicador, &m.SegundoMultiplicador, &m.Parámetro_mDovela, &m.Parámetro_sDovela,
                    &m.Parámetro_aDovela, &m.CompresiónSimpleDovela, &m.AlturaAplicaciónEmpuje, &f.XEditor, &f.YEditor,
                    &f.XBordeDovela, &f.YFallaBordeDovela, &f.AbscisaCentroPresiones, &f.FuerzaNormalDovela})
        uno(*a);
    // Unions, strata and laboratory tables get sizes and counts so that their reset is visible
    // too; the strata and pair tables are 2 by 2.
    m.TipoUnión.ReDim(1);
    m.NúmeroUniones = 1;
    m.UnionesDefinidas = Verdadero;
    m.NúmeroEstratos = 2;
    m.NúmeroPuntosEstrato.ReDim(2);
    m.TipoEstrato.ReDim(2);
    m.NúmeroEnsayosEstrato.ReDim(2);
    for (auto* a : {&m.XEstrato, &m.YEstrato, &m.Sigma1Laboratorio, &m.Sigma3Laboratorio}) a->ReDim(2, 2);
    m.NúmeroEstratosCaracterizados = 2;
    // Raises the insertion flags so that a pending insertion surviving the reset would be caught.
    m.CaracterísticasEstratosDadas = m.EstratoInsertado = m.DesplazarEstratoInsertado = Verdadero;
    m.DatosLaboratorioDados = m.ParámetrosRocaDeLaboratorio = Verdadero;
    m.NúmeroCargasUniformes = m.NúmeroCargasPuntuales = 1;
    m.CargasUniformesDadas = m.CargasPuntualesDadas = Verdadero;
    m.NúmeroLíneasDovelas = 2;
    m.ExistenPresionesDePoros = m.ParámetrosInstantáneosDisponibles = m.AlturasEmpujeDadas = Verdadero;
    m.NúmeroDeIteración = 5;
    m.SumaFuerzasHorizontales = m.SumaFuerzasVerticales = m.SumaMomentos = 1;
    m.SumaEsfuerzosTangenciales = m.SumaEsfuerzosNormalesTotales = m.SumaEsfuerzosPrincipalesMayores = 1;
    m.SumaEsfuerzosNormalesEfectivos = m.SumaEsfuerzosPrincipalesMenores = 1;
    m.CálculoRealizado = Verdadero;
    m.CálculoRealizadoSN = "S";
    m.FactorSeguridadConAnclaje = m.InclinaciónAnclajes = m.DiámetroAnclajes = m.EsfuerzoRoturaAnclaje = 1;
    m.NúmeroGuayasObarras = m.SeparaciónAnclajesActivos = m.SeparaciónAnclajesPasivos = 1;
    // A user stress set is present so the test can see NuevoProyecto empty the optional.
    f.EsfuerzosUsuario = EsfuerzosDelUsuario{"S", 2, {1.0}};
    f.DesembalseRápido = Verdadero;
    f.FactorSeguridadActual = 1.3;
    f.OrdenadaPrimerPuntoFalla = 4;
    m.TipoDeGráfico = 4;
    // Marked unsaved, so the Verdadero after the reset comes from the reset itself.
    m.DatosGuardados = Falso;

    // The editor is on stratum 2 with one typed point, so a reset must bring it back to the slope
    // with no points.
    f.NúmeroPuntosEditor = 1;
    f.CoordenadasEnEdición = CoordenadasEstrato;
    f.EstratoEnEdición = 2;
    f.FilaSeleccionada = 1;
    f.IgnorarClicEstrato = f.EstratoEliminado = Verdadero;
    f.EditorSinCambios = Falso;
    m.PosiciónInsertarEstrato = 2;
    f.TextoX = f.TextoY = "3";
    f.EtiquetaCoordenadas = "Coordenadas del estrato";
    f.ListaEstratoVisible = true;
    f.NombreArchivo = "/tmp/a.cod";
    f.TextoProyecto = "Presa";
    // Raises the calculation-stage flags; a new project must lower them so the next calculation
    // redoes each stage.
    f.InterseccionesCalculadas = f.AbscisasCambioEstratoOrdenadas = f.DovelasGeneradas = Verdadero;
    f.CotasTerrenoFreáticoCalculadas = f.PropiedadesBaseAsignadas = f.PresionesPorosEstimadas = Verdadero;
}

}  // namespace

// What a freshly started program and Archivo > Nuevo show: the new-project caption, the slope
// in the editor with empty lists, nothing to save, the five project-information defaults,
// no instantaneous parameters, nothing given, no slices, no loads.
TEST(NuevoProyecto, LoQueMuestraUnProyectoNuevo) {
    Module1 m;
    EstadoForm1 f;
    // Filled first, so each default checked below comes from NuevoProyecto and not from
    // construction.
    Llenar(m, f);
    NuevoProyecto(m, f);

    EXPECT_EQ(TítuloVentanaPrincipal(f), "[Nuevo proyecto] - Pendix");
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
    EXPECT_EQ(f.EtiquetaCoordenadas, "Coordenadas del talud");
    EXPECT_EQ(f.NúmeroPuntosEditor, 0);
    EXPECT_FALSE(f.XEditor.Dimensionado());
    EXPECT_FALSE(f.ListaEstratoVisible);
    EXPECT_EQ(f.TextoProyecto, "");
    EXPECT_EQ(m.DatosGuardados, Verdadero);
    EXPECT_EQ(f.EditorSinCambios, Verdadero);

    // The project-information defaults are compared as exact strings, spaces included.
    EXPECT_EQ(m.ProgresivaInicial, "0 + 000.000");
    EXPECT_EQ(m.ProgresivaFinal, "1 + 500.000");
    EXPECT_EQ(m.FechaProyecto, "31 / 12 / 2015");
    EXPECT_EQ(m.IngResponsable, "Zeduzirodidudodu");
    EXPECT_EQ(m.Empresa, "Zeduzirodidudodu");
    EXPECT_EQ(m.ParámetrosInstantáneosSN, "N");
    EXPECT_EQ(m.ParámetrosInstantáneos, Falso);

    // Copies of the flags; each one saying that data was given must be Falso.
    for (Bandera dado : {m.InformaciónProyectoDada, m.ParámetrosInicialesDados, m.UnionesDefinidas,
                         m.CaracterísticasEstratosDadas, m.CargasUniformesDadas, m.CargasPuntualesDadas,
                         m.DatosLaboratorioDados, m.CálculoRealizado})
        EXPECT_EQ(dado, Falso);
    // The entity counts are read as int, and each must be 0.
    for (int n : {m.NúmeroPuntosTalud, m.NúmeroPuntosFalla, m.NúmeroPuntosFreático, m.NúmeroEstratos,
                  m.NúmeroCargasUniformes, m.NúmeroCargasPuntuales, m.NúmeroLíneasDovelas})
        EXPECT_EQ(n, 0);
    // The load dialogs open empty and a calculation sees no load.
    EXPECT_FALSE(m.CargaUniformeQy.Dimensionado());
    EXPECT_FALSE(m.CargaPuntualPy.Dimensionado());
    // The next calculation prepares its slices without asking whether anything changed.
    for (Bandera hecho : {f.InterseccionesCalculadas, f.AbscisasCambioEstratoOrdenadas, f.DovelasGeneradas,
                          f.CotasTerrenoFreáticoCalculadas, f.PropiedadesBaseAsignadas, f.PresionesPorosEstimadas})
        EXPECT_EQ(hecho, Falso);
    // The user-entered stresses are gone entirely: the optional holds no value.
    EXPECT_FALSE(f.EsfuerzosUsuario.has_value());
}

// Nothing of the old project survives but what a new project keeps on purpose: a filled project
// made new equals a fresh one made new that was given only those values.
TEST(NuevoProyecto, SoloSobreviveLoQueSeConservaAPropósito) {
    Module1 lleno;
    EstadoForm1 fLleno;
    Llenar(lleno, fLleno);

    // Default-constructed and never filled; it receives only the fields that a new project keeps.
    Module1 vacío;
    EstadoForm1 fVacío;
    // The calculation parameters.
    vacío.SueloRoca = lleno.SueloRoca;
    vacío.MétodoDeCálculo = lleno.MétodoDeCálculo;
    vacío.MultiplicadorLagrange1 = lleno.MultiplicadorLagrange1;
    vacío.MultiplicadorLagrange2 = lleno.MultiplicadorLagrange2;
    vacío.FSInicial = lleno.FSInicial;
    vacío.EsfuerzoInicialCresta = lleno.EsfuerzoInicialCresta;
    vacío.RadioCírculoFalla = lleno.RadioCírculoFalla;
    vacío.CuerdaArco = lleno.CuerdaArco;
    vacío.NúmeroDovelas = lleno.NúmeroDovelas;
    vacío.VaríaElRadioSN = lleno.VaríaElRadioSN;
    vacío.AbscisaCentroCírculo = lleno.AbscisaCentroCírculo;
    vacío.OrdenadaCentroCírculo = lleno.OrdenadaCentroCírculo;
    vacío.AbscisaCentroReferencia = lleno.AbscisaCentroReferencia;
    vacío.OrdenadaCentroReferencia = lleno.OrdenadaCentroReferencia;
    vacío.CoeficienteSísmicoHorizontal = lleno.CoeficienteSísmicoHorizontal;
    vacío.CoeficienteSísmicoVertical = lleno.CoeficienteSísmicoVertical;
    vacío.DefiniciónDeParámetrosInstantáneos = lleno.DefiniciónDeParámetrosInstantáneos;
    // The strata last characterised, the last entry, graph kind and calculated text.
    vacío.NúmeroEstratosCaracterizados = lleno.NúmeroEstratosCaracterizados;
    vacío.NúmeroDeIteración = lleno.NúmeroDeIteración;
    vacío.TipoDeGráfico = lleno.TipoDeGráfico;
    vacío.CálculoRealizadoSN = lleno.CálculoRealizadoSN;
    // The per-slice values no step of a new project erases.
    vacío.AnchoDovela = lleno.AnchoDovela;
    vacío.PesoUnitarioDovela = lleno.PesoUnitarioDovela;
    vacío.OrdenadaTaludDovela = lleno.OrdenadaTaludDovela;
    vacío.TangenteFricciónDovela = lleno.TangenteFricciónDovela;
    vacío.Parámetro_mDovela = lleno.Parámetro_mDovela;
    vacío.Parámetro_sDovela = lleno.Parámetro_sDovela;
    vacío.Parámetro_aDovela = lleno.Parámetro_aDovela;
    vacío.CompresiónSimpleDovela = lleno.CompresiónSimpleDovela;
    vacío.AlturaAplicaciónEmpuje = lleno.AlturaAplicaciónEmpuje;

    // Both pairs are reset the same way, so any field of the filled pair that survives but is not
    // copied above makes the comparison below fail.
    NuevoProyecto(lleno, fLleno);
    NuevoProyecto(vacío, fVacío);
    // Whole-struct equality, so a field that NuevoProyecto is made to keep must also be copied
    // into vacío above, or this check fails.
    EXPECT_TRUE(lleno == vacío);
    // The window state has no kept fields, so the two reset states must match outright.
    EXPECT_TRUE(fLleno == fVacío);
}

TEST(NuevoProyecto, ConservaLosParámetrosDeCálculoYLoQueNadieLeeAntesDeCalcular) {
    Module1 m;
    EstadoForm1 f;
    Llenar(m, f);
    NuevoProyecto(m, f);

    // The calculation parameters keep the values Llenar gave them.
    EXPECT_EQ(m.SueloRoca, "R");
    EXPECT_EQ(m.MétodoDeCálculo, 1);
    EXPECT_EQ(m.MultiplicadorLagrange1, 3);
    EXPECT_EQ(m.MultiplicadorLagrange2, 4);
    EXPECT_EQ(m.FSInicial, 1.2);
    EXPECT_EQ(m.EsfuerzoInicialCresta, 5);
    EXPECT_EQ(m.RadioCírculoFalla, 20);
    EXPECT_EQ(m.CuerdaArco, 12);
    EXPECT_EQ(m.NúmeroDovelas, 30);
    EXPECT_EQ(m.VaríaElRadioSN, "S");
    EXPECT_EQ(m.AbscisaCentroCírculo, 7);
    EXPECT_EQ(m.OrdenadaCentroReferencia, 8);
    EXPECT_EQ(m.CoeficienteSísmicoHorizontal, 0.1);
    EXPECT_EQ(m.CoeficienteSísmicoVertical, 0.05);
    EXPECT_EQ(m.DefiniciónDeParámetrosInstantáneos, 2);
    EXPECT_EQ(m.NúmeroEstratosCaracterizados, 2);
    EXPECT_EQ(m.NúmeroDeIteración, 5);
    EXPECT_EQ(m.TipoDeGráfico, 4);
    EXPECT_EQ(m.CálculoRealizadoSN, "S");
    EXPECT_EQ(m.OrdenadaCentroCírculo, 7);
    EXPECT_EQ(m.AbscisaCentroReferencia, 8);
    // These per-slice arrays stay dimensioned, and Nombre() names the one that failed.
    for (const Arreglo<double>* a :
         {&m.AnchoDovela, &m.PesoUnitarioDovela, &m.OrdenadaTaludDovela, &m.TangenteFricciónDovela,
          &m.Parámetro_mDovela, &m.Parámetro_sDovela, &m.Parámetro_aDovela, &m.CompresiónSimpleDovela,
          &m.AlturaAplicaciónEmpuje})
        EXPECT_TRUE(a->Dimensionado()) << a->Nombre();
    // Kept, but not given: the commands that need them ask for them again.
    EXPECT_EQ(m.ParámetrosInicialesDados, Falso);
    // VaríaElRadio drops to Falso while VaríaElRadioSN keeps "S".
    EXPECT_EQ(m.VaríaElRadio, Falso);
}
