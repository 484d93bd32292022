#pragma once
// The project data: every input, flag, per-slice intermediate array and result of the one
// open project. One instance is owned by the program and passed by reference; copying it
// gives a candidate that a command can fill and commit only when it succeeded.

#include <cstdint>
#include <string>

#include "project/Arreglo.h"

namespace pendix {

// A 16-bit integer of the project data (counts, codes).
using Entero = std::int16_t;
// A flag: True = -1, False = 0. Some rules test a flag for True itself (the report's
// ParámetrosInstantáneos, the calculation-parameters dialog's UnionesDefinidas and
// ParámetrosInicialesDados, and DatosGuardados and EditorSinCambios before Nuevo, Abrir and Salir
// ask whether to save), others for any value but False, so a flag holds only these two
// (ABandera).
// The project file holds no flag as a number: its yes/no values are the texts "S" and "N".
using Bandera = std::int16_t;
inline constexpr Bandera Verdadero = -1;
inline constexpr Bandera Falso = 0;
inline Bandera ABandera(bool b) { return b ? Verdadero : Falso; }

// The method codes of MétodoDeCálculo (0: never given, accepted by every command). They are
// here, with the project data, because the file's records, the result tables and the report
// depend on them as much as the calculations do.
enum : Entero {
    MétodoVariacional = 1,
    MétodoDeBishop = 2,
    MétodoDeFellenius = 3,
    MétodoDeJanbu = 4,
};

struct Module1 {
    // Project information.
    std::string ProgresivaInicial;
    std::string ProgresivaFinal;
    std::string FechaProyecto;
    std::string IngResponsable;
    std::string Empresa;
    Bandera InformaciónProyectoDada = Falso;

    // Calculation parameters.
    std::string SueloRoca;          // "S" soil, "R" rock, "" until first accepted
    Entero MétodoDeCálculo = 0;     // a method code above
    double MultiplicadorLagrange1 = 0;
    double MultiplicadorLagrange2 = 0;
    double FSInicial = 0;
    double EsfuerzoInicialCresta = 0;
    double RadioCírculoFalla = 0;
    std::string VaríaElRadioSN;
    Bandera VaríaElRadio = Falso;
    double NúmeroDovelas = 0;
    double AbscisaCentroCírculo = 0;
    double OrdenadaCentroCírculo = 0;
    double AbscisaCentroReferencia = 0;
    double OrdenadaCentroReferencia = 0;
    double CuerdaArco = 0;
    double CoeficienteSísmicoHorizontal = 0;
    double CoeficienteSísmicoVertical = 0;
    std::string ParámetrosInstantáneosSN;
    Bandera ParámetrosInstantáneos = Falso;
    Entero DefiniciónDeParámetrosInstantáneos = 0;
    Bandera ParámetrosInicialesDados = Falso;

    // Tension crack.
    double AbscisaPrimerPuntoGrieta = 0;
    double OrdenadaPrimerPuntoGrieta = 0;
    double AbscisaSegundoPuntoGrieta = 0;
    double OrdenadaSegundoPuntoGrieta = 0;
    double OrdenadaNivelFreáticoGrieta = 0;
    double AbscisaNivelFreáticoGrieta = 0;
    double EmpujeAguaGrieta = 0;

    // Geometry point lists, each in descending order of abscissa.
    Entero NúmeroPuntosTalud = 0;
    Arreglo<double> XTalud{"XTalud"};
    Arreglo<double> YTalud{"YTalud"};
    Entero NúmeroPuntosFalla = 0;
    Arreglo<double> XFalla{"XFalla"};
    Arreglo<double> YFalla{"YFalla"};
    Entero NúmeroPuntosFreático = 0;
    Arreglo<double> XFreático{"XFreático"};
    Arreglo<double> YFreático{"YFreático"};
    Entero NúmeroUniones = 0;
    Arreglo<double> PuntoInicialUnión{"PuntoInicialUnión"};
    Arreglo<double> PuntoFinalUnión{"PuntoFinalUnión"};
    Arreglo<std::string> TipoUnión{"TipoUnión"};
    Bandera UnionesDefinidas = Falso;

    // Strata geometry and properties.
    Entero NúmeroEstratos = 0;
    Arreglo<Entero> NúmeroPuntosEstrato{"NúmeroPuntosEstrato"};
    Arreglo2<double> XEstrato{"XEstrato"};  // (stratum, point)
    Arreglo2<double> YEstrato{"YEstrato"};
    Entero NúmeroEstratosCaracterizados = 0;
    Bandera CaracterísticasEstratosDadas = Falso;
    Bandera EstratoInsertado = Falso;
    Bandera DesplazarEstratoInsertado = Falso;
    // Where the last stratum was inserted (0 before the first, k between k and k+1); the strata
    // dialogs and the slice preparation read it while that stratum has no characteristics yet.
    Entero PosiciónInsertarEstrato = 0;
    Arreglo<double> Cohesión{"Cohesión"};
    Arreglo<double> Fricción{"Fricción"};
    Arreglo<double> PesoUnitarioHúmedo{"PesoUnitarioHúmedo"};
    Arreglo<double> PesoUnitarioSaturado{"PesoUnitarioSaturado"};
    Arreglo<Entero> TipoEstrato{"TipoEstrato"};  // 1 fill "A", otherwise natural "B"
    Arreglo<double> ParámetroPresiónIntersticial{"ParámetroPresiónIntersticial"};
    Arreglo<double> CoeficienteConsolidaciónVertical{"CoeficienteConsolidaciónVertical"};
    Arreglo<double> TiempoDeConstrucción{"TiempoDeConstrucción"};
    Arreglo<double> Parámetro_m_intacto{"Parámetro_m_intacto"};
    Arreglo<double> Parámetro_GSI{"Parámetro_GSI"};
    Arreglo<double> Parámetro_m{"Parámetro_m"};
    Arreglo<double> Parámetro_s{"Parámetro_s"};
    Arreglo<double> CompresiónSimple{"CompresiónSimple"};
    Arreglo<Entero> NúmeroEnsayosEstrato{"NúmeroEnsayosEstrato"};
    Arreglo2<double> Sigma1Laboratorio{"Sigma1Laboratorio"};  // (stratum, pair)
    Arreglo2<double> Sigma3Laboratorio{"Sigma3Laboratorio"};
    Bandera DatosLaboratorioDados = Falso;
    Bandera ParámetrosRocaDeLaboratorio = Falso;

    // Loads.
    Entero NúmeroCargasUniformes = 0;
    Arreglo<double> CargaUniformeXo{"CargaUniformeXo"};
    Arreglo<double> CargaUniformeYo{"CargaUniformeYo"};
    Arreglo<double> CargaUniformeXf{"CargaUniformeXf"};
    Arreglo<double> CargaUniformeYf{"CargaUniformeYf"};
    Arreglo<double> CargaUniformeQx{"CargaUniformeQx"};
    Arreglo<double> CargaUniformeQy{"CargaUniformeQy"};
    Bandera CargasUniformesDadas = Falso;
    Entero NúmeroCargasPuntuales = 0;
    Arreglo<double> CargaPuntualX{"CargaPuntualX"};
    Arreglo<double> CargaPuntualY{"CargaPuntualY"};
    Arreglo<double> CargaPuntualPx{"CargaPuntualPx"};
    Arreglo<double> CargaPuntualPy{"CargaPuntualPy"};
    Bandera CargasPuntualesDadas = Falso;

    // Per-slice state; K = NúmeroLíneasDovelas boundaries, slices 1..K-1.
    Entero NúmeroLíneasDovelas = 0;
    Arreglo<double> AnchoDovela{"AnchoDovela"};
    Arreglo<double> AbscisaCentroDovela{"AbscisaCentroDovela"};
    Arreglo<double> OrdenadaTaludDovela{"OrdenadaTaludDovela"};
    Arreglo<double> OrdenadaCentroDovela{"OrdenadaCentroDovela"};
    Arreglo<double> PresiónPorosDovela{"PresiónPorosDovela"};
    Arreglo<double> PesoUnitarioDovela{"PesoUnitarioDovela"};
    Arreglo<double> AlturaAguaSobreTalud{"AlturaAguaSobreTalud"};
    Arreglo<double> CohesiónDovela{"CohesiónDovela"};
    Arreglo<double> FricciónDovela{"FricciónDovela"};
    Arreglo<double> TangenteFricciónDovela{"TangenteFricciónDovela"};
    Arreglo<double> Parámetro_mDovela{"Parámetro_mDovela"};
    Arreglo<double> Parámetro_sDovela{"Parámetro_sDovela"};
    Arreglo<double> Parámetro_aDovela{"Parámetro_aDovela"};
    Arreglo<double> CompresiónSimpleDovela{"CompresiónSimpleDovela"};
    Arreglo<double> AlturaAplicaciónEmpuje{"AlturaAplicaciónEmpuje"};
    Arreglo<double> EsfuerzoNormalTotal{"EsfuerzoNormalTotal"};
    Arreglo<double> EsfuerzoNormalEfectivo{"EsfuerzoNormalEfectivo"};
    Arreglo<double> EsfuerzoTangencialMovilizado{"EsfuerzoTangencialMovilizado"};
    Arreglo<double> EsfuerzoPrincipalMayor{"EsfuerzoPrincipalMayor"};
    Arreglo<double> EsfuerzoPrincipalMenor{"EsfuerzoPrincipalMenor"};
    // The construction excess of fills that the pore pressure of each slice holds, so that a
    // later estimate that keeps the pressures replaces it rather than adds it twice. Erased when
    // it is not known (pressures read from a file that does not say).
    Arreglo<double> ExcesoConstrucciónDovela{"ExcesoConstrucciónDovela"};
    Bandera ExistenPresionesDePoros = Falso;
    Bandera ParámetrosInstantáneosDisponibles = Falso;
    Bandera AlturasEmpujeDadas = Falso;

    // Results, histories and sums.
    Entero NúmeroDeIteración = 0;
    Arreglo<double> FactorDeSeguridad{"FactorDeSeguridad"};
    Arreglo<double> PrimerMultiplicador{"PrimerMultiplicador"};
    Arreglo<double> SegundoMultiplicador{"SegundoMultiplicador"};
    double SumaFuerzasHorizontales = 0;
    double SumaFuerzasVerticales = 0;
    double SumaMomentos = 0;
    double SumaEsfuerzosTangenciales = 0;
    double SumaEsfuerzosNormalesTotales = 0;
    double SumaEsfuerzosPrincipalesMayores = 0;
    double SumaEsfuerzosNormalesEfectivos = 0;
    double SumaEsfuerzosPrincipalesMenores = 0;
    Bandera CálculoRealizado = Falso;
    std::string CálculoRealizadoSN;
    double FactorSeguridadConAnclaje = 0;
    double InclinaciónAnclajes = 0;
    double DiámetroAnclajes = 0;
    double EsfuerzoRoturaAnclaje = 0;
    double NúmeroGuayasObarras = 0;
    double SeparaciónAnclajesActivos = 0;
    double SeparaciónAnclajesPasivos = 0;

    // The graph kind the graph window shows, and whether the project is saved.
    Entero TipoDeGráfico = 0;
    Bandera DatosGuardados = Falso;

    // Whole-project comparison, for checking that a refused command left everything as it was.
    friend bool operator==(const Module1&, const Module1&) = default;
};

}  // namespace pendix
