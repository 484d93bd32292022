#include "commands/Ejecutor.h"

#include <new>
#include <utility>

#include "commands/Editor.h"
#include "commands/Mensajes.h"
#include "commands/Transaccion.h"
#include "dialogs/ParametrosCalculo.h"
#include "methods/CalculoDovelas.h"
#include "methods/Mensajes.h"
#include "methods/RespuestasRecordadas.h"
#include "slices/BorradorDovelas.h"

namespace pendix {

namespace {

// Notes the parameters the user accepts in the calculation-parameters window.
class ParámetrosAnotados : public InteracciónDelegada {
public:
    ParámetrosAnotados(Interacción& ui, EntradaAceptada& aceptada) : InteracciónDelegada(ui), aceptada_(aceptada) {}
    std::optional<Module1> MostrarParámetrosDeCálculo(const Module1& candidato) override {
        std::optional<Module1> r = InteracciónDelegada::MostrarParámetrosDeCálculo(candidato);
        if (r) aceptada_.parámetros = *r;
        return r;
    }

private:
    EntradaAceptada& aceptada_;
};

Fin DarPaso(Paso paso, const ComandoCálculo& c, Module1& m, EstadoForm1& f, Interacción& ui) {
    switch (paso) {
        case Paso::Aviso: ui.Mensaje(c.aviso, mensajes::métodos::TítuloNoEsSuelo); return std::nullopt;
        case Paso::Desembalse: PreguntarDesembalseRápido(f, ui); return std::nullopt;
        case Paso::Recalcular: return PreguntarRecalcular(m, ui);
        case Paso::Método: return ComprobarMétodo(m, ui, c.método);
        case Paso::Grieta: return ComprobarGrieta(m, ui);
        case Paso::Material: return ComprobarMaterial(m, ui, c.material);
        case Paso::ModoInstantáneo: return ComprobarModoInstantáneo(m, f, ui, c.instantáneos);
    }
    return std::nullopt;
}

Desenlace Ejecutar(const ComandoCálculo& c, Module1& m, EstadoForm1& f, Interacción& ui,
                        const EvaluarRadio& evaluarRadio, EntradaAceptada& aceptada) {
    Transacción transacción(m, f);
    ConfirmarCopiaDeTrabajo(m, f);
    for (Paso paso : c.pasos)
        if (Fin fin = DarPaso(paso, c, m, f, ui)) return *fin;
    const Entero iteraciónAnterior = m.NúmeroDeIteración;
    if (c.antesDePreparar != nullptr)
        if (Fin fin = c.antesDePreparar(m, ui)) return *fin;

    // The radius search prepares its trial circles again: each question once in the command.
    RespuestasRecordadas preparación(ui);
    std::optional<CopiaParámetrosDovelas> copia;
    if (Fin fin = PrepararCálculo(m, f, preparación, c.caminoInstantáneo, iteraciónAnterior, copia)) return *fin;
    if (c.caminoInstantáneo) {
        if (Fin fin = PasoInstantáneo(m, f, ui, copia)) return *fin;
        if (Fin fin = RecalcularTangentesFricción(m, ui)) return *fin;
    }
    TablaDovelas& tabla = (*f.borrador).tabla;
    if (TablaParaMétodo(m, f, ui, c.lectura, tabla) == nullptr) return Desenlace::Fallido;

    Corrida corrida{m, f, ui, preparación, tabla, iteraciónAnterior, evaluarRadio, aceptada, 0, false, {}};
    if (Fin fin = c.calcular(corrida)) return *fin;
    if (Fin fin = ComprobarFactorFinal(corrida.factor, c.nombreMétodo, ui)) return *fin;
    BorrarResultados(m);
    corrida.escribir();
    m.MétodoDeCálculo = c.método;  // the result is saved under the method that made it
    m.CálculoRealizado = Verdadero;
    if (!corrida.aceptado || c.mensajeAlAceptar) ui.Mensaje(c.mensajeFinal);
    transacción.Confirmar();
    return Desenlace::Resultado;
}

// What the user accepted stays, whatever the end of the command.
void Conservar(const EntradaAceptada& aceptada, Desenlace fin, Module1& m, EstadoForm1& f) {
    if (aceptada.esfuerzosUsados) f.EsfuerzosUsuario.reset();
    if (aceptada.esfuerzos) f.EsfuerzosUsuario = aceptada.esfuerzos;
    if (aceptada.parámetros && fin != Desenlace::Resultado) {
        CopiarParámetrosCálculo(*aceptada.parámetros, m);
        m.DatosGuardados = Falso;
        OlvidarPreparación(f);
    }
}

}  // namespace

Desenlace EjecutarComando(const ComandoCálculo& c, Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarComando(c, m, f, ui, &EvaluarRadioConCadena);
}

Desenlace EjecutarComando(const ComandoCálculo& c, Module1& m, EstadoForm1& f, Interacción& ui,
                          const EvaluarRadio& evaluarRadio) {
    if (c.elegir != nullptr) {
        Desenlace fin = Desenlace::Abandonado;
        const ComandoCálculo* fila = c.elegir(m, f, ui, fin);
        return fila != nullptr ? EjecutarComando(*fila, m, f, ui, evaluarRadio) : fin;
    }
    EntradaAceptada aceptada;
    ParámetrosAnotados anotados(ui, aceptada);
    Desenlace fin;
    try {
        fin = Ejecutar(c, m, f, anotados, evaluarRadio, aceptada);
    } catch (const std::bad_alloc&) {
        // The transaction has put the project back.
        ui.Mensaje(mensajes::comandos::SinMemoria);
        fin = Desenlace::Fallido;
    }
    Conservar(aceptada, fin, m, f);
    return fin;
}

}  // namespace pendix
