#include "slices/Preparacion.h"

#include "project/Estratos.h"
#include "slices/GeometriaFalla.h"
#include "slices/Mensajes.h"

#include "slices/PresionesPoros.h"

namespace pendix {

namespace {

// While an inserted stratum has no property rows, the rows after it belong to the stratum
// before: no slice may be given properties from them.
bool EstratosCaracterizados(const Module1& m, Interacción& ui) {
    if (!InserciónPendiente(m)) return true;
    ui.Mensaje(mensajes::dovelas::EstratoInsertadoSinCaracterísticas(m.PosiciónInsertarEstrato + 1));
    return false;
}

}  // namespace

bool EjecutarCadenaPreparación(Module1& m, EstadoDovelas& f, Interacción& ui) {
    if (!EstratosCaracterizados(m, ui)) return false;
    // A surface that is not a single circle takes moments about the middle of the slope, from
    // the slope as it is now: a centre kept from elsewhere (a file, an earlier slope) would make
    // the factor of safety depend on where the section lies.
    if (!EsCírculoÚnico(m)) {
        if (const std::optional<PuntoPlano> centro = CentroDeReferencia(m)) {
            m.AbscisaCentroReferencia = m.AbscisaCentroCírculo = centro->x;
            m.OrdenadaCentroReferencia = m.OrdenadaCentroCírculo = centro->y;
        }
    }
    // Before any step has run on an opened project, its pore pressures are the file's and
    // belong to the file's slices, which step 3 is about to replace.
    if (!f.InterseccionesCalculadas && !f.AbscisasCambioEstratoOrdenadas && !f.DovelasGeneradas &&
        !f.CotasTerrenoFreáticoCalculadas && !f.PropiedadesBaseAsignadas && !f.PresionesPorosEstimadas)
        AnotarDovelasDePresiones(m, f);
    return InterseccionesFallaEstratos(m, f, ui) && OrdenarAbscisasCambioDeEstrato(m, f, ui) &&
           GenerarDovelas(m, f, ui) && CalcularCotasTerrenoYFreático(m, f, ui) &&
           AsignarPropiedadesBaseDovelas(m, f, ui) && EstimaciónPresionesDePoros(m, f, ui);
}

Preparación PrepararDovelas(Module1& m, EstadoDovelas& f, Interacción& ui) {
    if (!EstratosCaracterizados(m, ui)) return Preparación::Fallida;
    // The flags are copied before any step runs, so the chain runs at most once here.
    const bool todosHechos = f.InterseccionesCalculadas && f.AbscisasCambioEstratoOrdenadas && f.DovelasGeneradas &&
                             f.CotasTerrenoFreáticoCalculadas && f.PropiedadesBaseAsignadas &&
                             f.PresionesPorosEstimadas;
    if (todosHechos && !ui.Pregunta(PreguntaPrimeraVez)) return Preparación::Conservada;
    return EjecutarCadenaPreparación(m, f, ui) ? Preparación::Hecha : Preparación::Fallida;
}

}  // namespace pendix
