#include "commands/NuevoProyecto.h"

#include <gtest/gtest.h>

using namespace pendix;

namespace {

// A project with something in every part of the data and of the main window's state.
void Llenar(Module1& m, EstadoForm1& f) {
    auto uno = [](Arreglo<double>& a) { a.ReDim(2); a(1) = 1.5; };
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
                    &m.PrimerMultiplicador, &m.SegundoMultiplicador, &f.XEditor, &f.YEditor})
        uno(*a);
    m.TipoUnión.ReDim(1);
    m.NúmeroUniones = 1;
    m.UnionesDefinidas = Verdadero;
    m.NúmeroEstratos = 2;
    m.NúmeroPuntosEstrato.ReDim(2);
    m.TipoEstrato.ReDim(2);
    m.NúmeroEnsayosEstrato.ReDim(2);
    for (auto* a : {&m.XEstrato, &m.YEstrato, &m.Sigma1Laboratorio, &m.Sigma3Laboratorio}) a->ReDim(2, 2);
    m.NúmeroEstratosCaracterizados = 2;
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
    f.EsfuerzosUsuario = EsfuerzosDelUsuario{"S", 2, {1.0}};
    m.TipoDeGráfico = 4;
    m.DatosGuardados = Falso;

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
    f.BúsquedaRadioActiva = f.ReutilizarParámetrosInstantáneos = f.CálculoPorParámetrosInstantáneos = Verdadero;
    f.InterseccionesCalculadas = f.AbscisasCambioEstratoOrdenadas = f.DovelasGeneradas = Verdadero;
    f.CotasTerrenoFreáticoCalculadas = f.PropiedadesBaseAsignadas = f.PresionesPorosEstimadas = Verdadero;
}

}  // namespace

TEST(NuevoProyecto, ReiniciaLoQueDebeReiniciar) {
    Module1 m;
    EstadoForm1 f;
    Llenar(m, f);
    NuevoProyecto(m, f);

    // Erased arrays.
    for (const Arreglo<double>* a :
         {&m.XTalud, &m.YTalud, &m.XFalla, &m.YFalla, &m.XFreático, &m.YFreático, &m.PuntoInicialUnión,
          &m.PuntoFinalUnión, &m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado,
          &m.ParámetroPresiónIntersticial, &m.CoeficienteConsolidaciónVertical, &m.TiempoDeConstrucción,
          &m.Parámetro_m_intacto, &m.Parámetro_GSI, &m.Parámetro_m, &m.Parámetro_s, &m.CompresiónSimple,
          &m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf, &m.CargaUniformeQx,
          &m.CargaUniformeQy, &m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy,
          &m.PresiónPorosDovela, &m.FricciónDovela, &m.CohesiónDovela, &m.AlturaAguaSobreTalud,
          &m.EsfuerzoNormalTotal, &m.EsfuerzoTangencialMovilizado, &m.AbscisaCentroDovela, &m.FactorDeSeguridad,
          &m.SegundoMultiplicador, &m.PrimerMultiplicador, &m.OrdenadaCentroDovela, &m.EsfuerzoPrincipalMenor,
          &m.EsfuerzoNormalEfectivo, &m.EsfuerzoPrincipalMayor, &f.XEditor, &f.YEditor})
        EXPECT_FALSE(a->Dimensionado()) << a->Nombre();
    for (const Arreglo2<double>* a : {&m.XEstrato, &m.YEstrato, &m.Sigma1Laboratorio, &m.Sigma3Laboratorio})
        EXPECT_FALSE(a->Dimensionado()) << a->Nombre();
    EXPECT_FALSE(f.EsfuerzosUsuario.has_value());
    EXPECT_FALSE(m.TipoUnión.Dimensionado());
    EXPECT_FALSE(m.NúmeroPuntosEstrato.Dimensionado());
    EXPECT_FALSE(m.TipoEstrato.Dimensionado());
    EXPECT_FALSE(m.NúmeroEnsayosEstrato.Dimensionado());

    // Counts, sums, anchors and the crack.
    for (int n : {m.NúmeroPuntosTalud, m.NúmeroPuntosFalla, m.NúmeroPuntosFreático, m.NúmeroEstratos, m.NúmeroUniones,
                  m.NúmeroCargasUniformes, m.NúmeroCargasPuntuales, m.NúmeroLíneasDovelas})
        EXPECT_EQ(n, 0);
    for (double v : {m.SumaFuerzasHorizontales, m.SumaFuerzasVerticales, m.SumaMomentos, m.SumaEsfuerzosTangenciales,
                     m.SumaEsfuerzosNormalesTotales, m.SumaEsfuerzosPrincipalesMayores,
                     m.SumaEsfuerzosNormalesEfectivos, m.SumaEsfuerzosPrincipalesMenores,
                     m.FactorSeguridadConAnclaje, m.InclinaciónAnclajes, m.DiámetroAnclajes, m.EsfuerzoRoturaAnclaje,
                     m.NúmeroGuayasObarras, m.SeparaciónAnclajesActivos, m.SeparaciónAnclajesPasivos,
                     m.AbscisaPrimerPuntoGrieta, m.OrdenadaPrimerPuntoGrieta, m.AbscisaSegundoPuntoGrieta,
                     m.OrdenadaSegundoPuntoGrieta, m.OrdenadaNivelFreáticoGrieta, m.AbscisaNivelFreáticoGrieta,
                     m.EmpujeAguaGrieta})
        EXPECT_EQ(v, 0.0);

    // Flags.
    for (Bandera b : {m.CaracterísticasEstratosDadas, m.ParámetrosInicialesDados, m.VaríaElRadio, m.UnionesDefinidas,
                      m.CargasUniformesDadas, m.CargasPuntualesDadas, m.EstratoInsertado, m.DesplazarEstratoInsertado,
                      m.CálculoRealizado, m.ParámetrosRocaDeLaboratorio,
                      m.InformaciónProyectoDada, m.DatosLaboratorioDados, m.ExistenPresionesDePoros,
                      m.ParámetrosInstantáneos, m.ParámetrosInstantáneosDisponibles, m.AlturasEmpujeDadas,
                      f.BúsquedaRadioActiva, f.ReutilizarParámetrosInstantáneos, f.CálculoPorParámetrosInstantáneos,
                      f.InterseccionesCalculadas, f.AbscisasCambioEstratoOrdenadas, f.DovelasGeneradas,
                      f.CotasTerrenoFreáticoCalculadas, f.PropiedadesBaseAsignadas, f.PresionesPorosEstimadas,
                      f.IgnorarClicEstrato, f.EstratoEliminado})
        EXPECT_EQ(b, Falso);
    EXPECT_EQ(m.DatosGuardados, Verdadero);
    EXPECT_EQ(f.EditorSinCambios, Verdadero);
    EXPECT_EQ(m.ParámetrosInstantáneosSN, "N");

    // Project information defaults.
    EXPECT_EQ(m.ProgresivaInicial, "0 + 000.000");
    EXPECT_EQ(m.ProgresivaFinal, "1 + 500.000");
    EXPECT_EQ(m.FechaProyecto, "31 / 12 / 2015");
    EXPECT_EQ(m.IngResponsable, "Zeduzirodidudodu");
    EXPECT_EQ(m.Empresa, "Zeduzirodidudodu");

    // Editor: the slope, empty.
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
    EXPECT_EQ(f.EstratoEnEdición, 1);
    EXPECT_EQ(f.NúmeroPuntosEditor, 0);
    EXPECT_EQ(f.FilaSeleccionada, 0);
    EXPECT_EQ(m.PosiciónInsertarEstrato, 0);
    EXPECT_EQ(f.EtiquetaCoordenadas, "Coordenadas del talud");
    EXPECT_FALSE(f.ListaEstratoVisible);
    EXPECT_EQ(f.NombreArchivo, "");
    EXPECT_EQ(f.TextoProyecto, "");
    EXPECT_EQ(f.TextoX, "");
    EXPECT_EQ(f.TextoY, "");
}

TEST(NuevoProyecto, ConservaLosParámetrosDeCálculoYLoQueNadieLeeAntesDeCalcular) {
    Module1 m;
    EstadoForm1 f;
    Llenar(m, f);
    NuevoProyecto(m, f);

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
    for (const Arreglo<double>* a :
         {&m.AnchoDovela, &m.PesoUnitarioDovela, &m.OrdenadaTaludDovela, &m.TangenteFricciónDovela})
        EXPECT_TRUE(a->Dimensionado()) << a->Nombre();
}
