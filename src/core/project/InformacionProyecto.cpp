/*
 * Moves the five project-information texts between Module1 and the dialog. One function gives the
 * texts to show; the other stores the edited texts only when no box reads as a number.
 */
#include "project/InformacionProyecto.h"

#include "project/Mensajes.h"
#include "project/Numeros.h"
#include "project/Texto.h"

namespace pendix {

TextosInformaciónProyecto MostrarInformaciónProyecto(const Module1& m) {
    return {Mayúsculas(m.ProgresivaInicial), Mayúsculas(m.ProgresivaFinal), m.FechaProyecto, m.IngResponsable,
            m.Empresa};
}

bool AceptarInformaciónProyecto(Module1& m, const TextosInformaciónProyecto& textos, Interacción& ui) {
    struct Regla {
        const char* título;
        const char* mensaje;
    };
    namespace msj = mensajes::proyecto;
    // The rules are in box order, so reglas[i] holds the refusal for textos[i]. The first numeric
    // box, such as "1001" as the start chainage, shows its message and leaves m untouched.
    static constexpr Regla reglas[5] = {
        {msj::TítuloProgresivaInicial, msj::MensajeProgresivaInicial},
        {msj::TítuloProgresivaFinal, msj::MensajeProgresivaFinal},
        {msj::TítuloFechaProyecto, msj::MensajeFechaProyecto},
        {msj::TítuloIngResponsable, msj::MensajeIngResponsable},
        {msj::TítuloEmpresa, msj::MensajeEmpresa},
    };
    for (std::size_t i = 0; i < textos.size(); ++i) {
        if (EsNúmero(textos[i])) {
            ui.Mensaje(reglas[i].mensaje, reglas[i].título);
            return false;
        }
    }
    m.ProgresivaInicial = textos[0];
    m.ProgresivaFinal = textos[1];
    m.FechaProyecto = textos[2];
    m.IngResponsable = textos[3];
    m.Empresa = textos[4];
    // Storing new information marks the project unsaved, so that a later save prompt sees the
    // change.
    m.DatosGuardados = Falso;
    m.InformaciónProyectoDada = Verdadero;
    return true;
}

}  // namespace pendix
