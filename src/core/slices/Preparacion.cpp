#include "slices/Preparacion.h"

namespace pendix {

bool EjecutarCadenaPreparación(Module1& m, EstadoForm1& f, Interacción& ui) {
    return InterseccionesFallaEstratos(m, f, ui) && OrdenarAbscisasCambioDeEstrato(m, f, ui) &&
           GenerarDovelas(m, f, ui) && CalcularCotasTerrenoYFreático(m, f, ui) &&
           AsignarPropiedadesBaseDovelas(m, f, ui) && EstimaciónPresionesDePoros(m, f, ui);
}

Preparación PrepararDovelas(Module1& m, EstadoForm1& f, Interacción& ui) {
    // The flags are copied before any step runs, so the chain runs at most once here.
    const bool todosHechos = f.InterseccionesCalculadas && f.AbscisasCambioEstratoOrdenadas && f.DovelasGeneradas &&
                             f.CotasTerrenoFreáticoCalculadas && f.PropiedadesBaseAsignadas &&
                             f.PresionesPorosEstimadas;
    if (todosHechos && !ui.Pregunta(PreguntaPrimeraVez)) return Preparación::Conservada;
    return EjecutarCadenaPreparación(m, f, ui) ? Preparación::Hecha : Preparación::Fallida;
}

}  // namespace pendix
