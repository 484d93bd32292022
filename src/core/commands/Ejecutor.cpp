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

Fin DarPaso(Paso paso, const ComandoCálculo& c, const Module1& m, DeLaCorrida& corrida, Interacción& ui) {
    switch (paso) {
        case Paso::Aviso: ui.Mensaje(c.aviso, mensajes::métodos::TítuloNoEsSuelo); return std::nullopt;
        case Paso::Desembalse: PreguntarDesembalseRápido(corrida, ui); return std::nullopt;
        case Paso::Recalcular: return PreguntarRecalcular(m, ui);
        case Paso::Método: return ComprobarMétodo(m, ui, c.método);
        case Paso::Grieta: return ComprobarGrieta(m, ui);
        case Paso::Material: return ComprobarMaterial(m, ui, c.material);
        case Paso::ModoInstantáneo: return ComprobarModoInstantáneo(m, corrida, ui, c.instantáneos);
    }
    return std::nullopt;
}

// The row's steps in order, inside the command's transaction. A command that chooses the row it
// goes on as runs its own checks first; `fila` is the row that computes. `buscó`: Bishop's radius
// search ran, so that its last circle may stay.
Desenlace Correr(const ComandoCálculo& c, const ComandoCálculo*& fila, Module1& m, EstadoForm1& f, Interacción& ui,
                 const EvaluarRadio& evaluarRadio, EntradaAceptada& aceptada, bool& buscó) {
    DeLaCorrida deLaCorrida;
    ConfirmarCopiaDeTrabajo(m, f);
    if (c.elegir != nullptr) {
        Desenlace fin = Desenlace::Abandonado;
        const ComandoCálculo* elegida = c.elegir(m, deLaCorrida, ui, fin);
        if (elegida == nullptr) return fin;
        fila = elegida;
    }
    const ComandoCálculo& r = *fila;
    for (Paso paso : r.pasos)
        if (Fin fin = DarPaso(paso, r, m, deLaCorrida, ui)) return *fin;
    const Entero iteraciónAnterior = m.NúmeroDeIteración;
    if (r.antesDePreparar != nullptr)
        if (Fin fin = r.antesDePreparar(m, ui)) return *fin;

    // The radius search prepares its trial circles again: each question once in the command.
    RespuestasRecordadas preparación(ui);
    std::optional<CopiaParámetrosDovelas> copia;
    if (Fin fin = PrepararCálculo(m, f, preparación, r.caminoInstantáneo, iteraciónAnterior, deLaCorrida, copia))
        return *fin;
    if (r.caminoInstantáneo) {
        if (Fin fin = PasoInstantáneo(m, f, deLaCorrida, ui, copia)) return *fin;
        if (Fin fin = RecalcularTangentesFricción(m, ui)) return *fin;
    }
    TablaDovelas& tabla = (*f.borrador).tabla;
    if (TablaParaMétodo(m, f, ui, r.lectura, tabla) == nullptr) return Desenlace::Fallido;

    Corrida corrida{m, f, ui, preparación, tabla, iteraciónAnterior, evaluarRadio, aceptada, deLaCorrida, 0, false, {}, {}, false};
    const Fin fin = r.calcular(corrida);
    buscó = corrida.buscó;
    if (fin) {
        if (corrida.dejar) corrida.dejar();
        return *fin;
    }
    if (Fin fin = ComprobarFactorFinal(corrida.factor, r.nombreMétodo, ui)) return *fin;
    BorrarResultados(m, f);
    corrida.escribir();
    m.MétodoDeCálculo = r.método;  // the result is saved under the method that made it
    m.CálculoRealizado = Verdadero;
    if (!corrida.aceptado || r.mensajeAlAceptar) ui.Mensaje(r.mensajeFinal);
    return Desenlace::Resultado;
}

// Puts `valor` into `destino`: whether that changed it.
template <class T>
bool Poner(T& destino, const T& valor) {
    if (destino == valor) return false;
    destino = valor;
    return true;
}

// What stays of the work of a command that ended without a result, as `q` says: taken from the
// project it left (dejado) into the project and slice state put back (m, d); `buscó` as Correr
// gives it. Whether that changed what the project file holds.
bool Quedar(Queda q, const Module1& dejado, bool buscó, Module1& m, EstadoDovelas& d) {
    switch (q) {
        case Queda::PasadasJanbu: {
            const bool número = Poner(m.NúmeroDeIteración, dejado.NúmeroDeIteración);
            return Poner(m.FactorDeSeguridad, dejado.FactorDeSeguridad) || número;
        }
        case Queda::CírculoDeLaBúsqueda: {
            const CírculoBishop c{dejado.RadioCírculoFalla, dejado.AbscisaCentroCírculo, dejado.OrdenadaCentroCírculo};
            const bool mismo =
                c.radio == m.RadioCírculoFalla && c.x == m.AbscisaCentroCírculo && c.y == m.OrdenadaCentroCírculo;
            if (!buscó || mismo) return false;
            PonerCírculo(m, d, c);
            // The slices are those of the circle the command began with.
            OlvidarPreparación(d);
            return true;
        }
    }
    return false;
}

Desenlace Ejecutar(const ComandoCálculo& c, Module1& m, EstadoForm1& f, Interacción& ui,
                   const EvaluarRadio& evaluarRadio, EntradaAceptada& aceptada) {
    Transacción transacción(m, f);
    const ComandoCálculo* fila = &c;
    bool buscó = false;
    const Desenlace fin = Correr(c, fila, m, f, ui, evaluarRadio, aceptada, buscó);
    if (fin == Desenlace::Resultado) {
        transacción.Confirmar();
        return fin;
    }
    transacción.Conservar([&](const Module1& mDejado, const EstadoDovelas&, Module1& antes, EstadoDovelas& dAntes) {
        bool cambió = false;
        for (Queda q : fila->quedan) cambió = Quedar(q, mDejado, buscó, antes, dAntes) || cambió;
        if (cambió) antes.DatosGuardados = Falso;
    });
    return fin;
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
    EntradaAceptada aceptada;
    ParámetrosAnotados anotados(ui, aceptada);
    Desenlace fin;
    try {
        fin = Ejecutar(c, m, f, anotados, evaluarRadio, aceptada);
    } catch (const std::bad_alloc&) {
        // The transaction has put the project back.
        ui.Mensaje(mensajes::comandos::SinMemoria);
        fin = Desenlace::Fallido;
    } catch (...) {
        // A fault of the program: the transaction has put the project back, and nothing the
        // command computed is kept; what the user accepted in a window was checked by that
        // window, and is not lost with the command. The program's handler reports the fault.
        Conservar(aceptada, Desenlace::Fallido, m, f);
        throw;
    }
    Conservar(aceptada, fin, m, f);
    return fin;
}

}  // namespace pendix
