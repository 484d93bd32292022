#include "commands/NuevoProyecto.h"

#include <utility>

#include "commands/Mensajes.h"
#include "results/Mensajes.h"

namespace pendix {

namespace {

// What a new project keeps of the one before: the calculation parameters, which stay in memory
// but count as not given (ParámetrosInicialesDados is False), so that every command that needs
// them asks for them again and their dialog opens empty; the number of strata last
// characterised; and what nothing reads before a calculation or the slice preparation writes it
// again (with no slices and no calculation): the last history entry, graph kind and calculated
// text, and the per-slice values that no new-project step erases. Moves only: it cannot fail.
void ConservarDelAnterior(Module1& anterior, Module1& nuevo) noexcept {
    nuevo.SueloRoca = std::move(anterior.SueloRoca);
    nuevo.MétodoDeCálculo = anterior.MétodoDeCálculo;
    nuevo.MultiplicadorLagrange1 = anterior.MultiplicadorLagrange1;
    nuevo.MultiplicadorLagrange2 = anterior.MultiplicadorLagrange2;
    nuevo.FSInicial = anterior.FSInicial;
    nuevo.EsfuerzoInicialCresta = anterior.EsfuerzoInicialCresta;
    nuevo.RadioCírculoFalla = anterior.RadioCírculoFalla;
    nuevo.CuerdaArco = anterior.CuerdaArco;
    nuevo.NúmeroDovelas = anterior.NúmeroDovelas;
    nuevo.VaríaElRadioSN = std::move(anterior.VaríaElRadioSN);
    nuevo.AbscisaCentroCírculo = anterior.AbscisaCentroCírculo;
    nuevo.OrdenadaCentroCírculo = anterior.OrdenadaCentroCírculo;
    nuevo.AbscisaCentroReferencia = anterior.AbscisaCentroReferencia;
    nuevo.OrdenadaCentroReferencia = anterior.OrdenadaCentroReferencia;
    nuevo.CoeficienteSísmicoHorizontal = anterior.CoeficienteSísmicoHorizontal;
    nuevo.CoeficienteSísmicoVertical = anterior.CoeficienteSísmicoVertical;
    nuevo.DefiniciónDeParámetrosInstantáneos = anterior.DefiniciónDeParámetrosInstantáneos;

    nuevo.NúmeroEstratosCaracterizados = anterior.NúmeroEstratosCaracterizados;
    nuevo.NúmeroDeIteración = anterior.NúmeroDeIteración;
    nuevo.TipoDeGráfico = anterior.TipoDeGráfico;
    nuevo.CálculoRealizadoSN = std::move(anterior.CálculoRealizadoSN);

    nuevo.AnchoDovela = std::move(anterior.AnchoDovela);
    nuevo.PesoUnitarioDovela = std::move(anterior.PesoUnitarioDovela);
    nuevo.OrdenadaTaludDovela = std::move(anterior.OrdenadaTaludDovela);
    nuevo.TangenteFricciónDovela = std::move(anterior.TangenteFricciónDovela);
    nuevo.Parámetro_mDovela = std::move(anterior.Parámetro_mDovela);
    nuevo.Parámetro_sDovela = std::move(anterior.Parámetro_sDovela);
    nuevo.Parámetro_aDovela = std::move(anterior.Parámetro_aDovela);
    nuevo.CompresiónSimpleDovela = std::move(anterior.CompresiónSimpleDovela);
    nuevo.AlturaAplicaciónEmpuje = std::move(anterior.AlturaAplicaciónEmpuje);
}

}  // namespace

void NuevoProyecto(Module1& m, EstadoForm1& f) {
    // Everything else starts as a fresh record has it: no geometry, strata, loads or results,
    // every given flag False. Both are built whole before either replaces the open one.
    namespace msj = mensajes::comandos;
    Module1 nuevo;
    nuevo.ProgresivaInicial = msj::ProgresivaInicialNueva;
    nuevo.ProgresivaFinal = msj::ProgresivaFinalNueva;
    nuevo.FechaProyecto = msj::FechaProyectoNueva;
    nuevo.IngResponsable = msj::ResponsableNuevo;
    nuevo.Empresa = msj::ResponsableNuevo;
    nuevo.ParámetrosInstantáneosSN = "N";
    nuevo.DatosGuardados = Verdadero;

    // The editor shows the new project's empty slope; no file, no description, and the slices
    // are prepared again from nothing. The slices' working room stays with the state it is
    // assigned to.
    EstadoForm1 estado;
    estado.CopiaCargada = true;
    estado.EtiquetaCoordenadas = mensajes::resultados::informe::CoordenadasTalud;
    estado.EtiquetaDeEstratos = " ";

    ConservarDelAnterior(m, nuevo);
    m = std::move(nuevo);
    f = std::move(estado);
}

std::string TítuloVentanaPrincipal(const EstadoForm1& f) {
    if (f.NombreArchivo.empty()) return mensajes::comandos::TítuloNuevoProyecto;
    std::size_t barra = f.NombreArchivo.find_last_of("/\\");
    return mensajes::comandos::TítuloConArchivo(barra == std::string::npos ? f.NombreArchivo
                                                                           : f.NombreArchivo.substr(barra + 1));
}

}  // namespace pendix
