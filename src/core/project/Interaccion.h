#pragma once
// What the core needs of the user in the middle of work: message boxes, Yes/No questions
// and the modal windows shown while a calculation runs. A window gets a read-only summary of
// what it shows and returns the user's answer; only the calculation writes the project data.
// The program implements it with Qt windows; the tests with a scripted fake that records
// every call.

#include <optional>
#include <string>
#include <vector>

#include "project/Module1.h"

namespace pendix {

// The user's answer in the progress window of an iterative calculation.
enum class RespuestaIteración {
    Continuar,     // neither the solution nor leave: the calculation tests convergence and goes on
    EsLaSolución,  // take the iteration just shown as the result
    Salir,         // leave the calculation without results
};

// The variational methods share their windows between soil and rock.
enum class MaterialVariacional { Suelo, Roca };

// What the progress window shows after an iteration: the iteration's entry of the histories
// and the three residual sums.
struct ResumenIteración {
    MaterialVariacional material = MaterialVariacional::Suelo;
    int NúmeroDeIteración = 0;
    double PrimerMultiplicador = 0;
    double SegundoMultiplicador = 0;
    double FactorDeSeguridad = 0;
    double SumaFuerzasHorizontales = 0;
    double SumaFuerzasVerticales = 0;
    double SumaMomentos = 0;
};

// Which stress the stress check shows and which strength limits it. Qt's moc, which reads
// this header through the windows that include it, cannot tokenise this enumerator's name.
#ifndef Q_MOC_RUN
enum class ModoChequeo {
    Suelo,             // normal stresses by point, Mohr-Coulomb limit
    RocaInstantáneos,  // rock computed with instantaneous c and φ: as soil
    Roca,              // σ3 by slice, Hoek-Brown limit
};
#endif

// One slice of the stress check: its stress in the previous and the current iteration and
// the strength that sets its lower limit.
struct FilaChequeo {
    double anterior = 0;
    double actual = 0;
    std::optional<double> mínimo;  // none when the slice's strength sets no lower limit
    double u = 0;                  // pore pressure
    double c = 0, tanφ = 0;        // Mohr-Coulomb (soil and instantaneous rock)
    double m = 0, s = 0, σci = 0;  // Hoek-Brown (rock)
};

// What the stress check shows when a stress of the current iteration falls below its limit.
struct ResumenChequeo {
    ModoChequeo modo = ModoChequeo::Suelo;
    int DovelaQueNoChequea = 0;
    bool SigmaUsuarioAceptado = false;  // corrected stresses are already waiting for the next run
    std::vector<FilaChequeo> filas;     // filas[i - 1] is slice i
};

// What the thrust-height dialog of the Janbu methods shows after a pass with inter-slice
// forces: per slice r (at index r − 1) the inclination of the line of thrust and the height of
// application of the thrust on the slice's toe-side boundary, the pass and its last two
// factors of safety.
struct ResumenAlturasEmpuje {
    std::string SueloRoca;              // the dialog lists its rows only for "S" and "R"
    int NúmeroDeIteración = 0;
    double FsAnterior = 0, FsActual = 0;
    std::vector<double> inclinación;    // alfa_t, radians
    std::vector<double> alturas;        // ht, m
};

// The user's answer in the thrust-height dialog and the heights of the next pass (those of the
// summary when the user changed none).
struct RespuestaAlturasEmpuje {
    RespuestaIteración respuesta = RespuestaIteración::Continuar;
    std::vector<double> alturas;
};

// One slice of the per-slice strength and pore-pressure dialog: cohesion (ton/m2), friction
// angle (degrees) and pore pressure (ton/m2); empty where the project holds no value.
struct ParámetrosDovela {
    std::optional<double> c, φ, u;
    friend bool operator==(const ParámetrosDovela&, const ParámetrosDovela&) = default;
};

// What the per-slice strength and pore-pressure dialog shows: the instantaneous-parameter
// option of the calculation parameters and one row per slice (filas[i - 1] is slice i).
struct ResumenParámetrosDovelas {
    int opción = 0;
    std::vector<ParámetrosDovela> filas;
};

// The button of a Yes/No question that Enter presses: No for a question whose Yes would start
// something the user must choose on purpose.
enum class BotónPredeterminado { Sí, No };

class Interacción {
public:
    virtual ~Interacción() = default;

    // A message box with an OK button. An empty title shows the application title.
    virtual void Mensaje(const std::string& texto, const std::string& título = "") = 0;
    // A Yes/No question; true for Yes.
    virtual bool Pregunta(const std::string& texto, const std::string& título = "",
                          BotónPredeterminado predeterminado = BotónPredeterminado::Sí) = 0;

    // The calculation-parameters dialog on a candidate copy of the project data: the copy with
    // the parameters the user accepted, or nothing when the dialog was cancelled.
    virtual std::optional<Module1> MostrarParámetrosDeCálculo(const Module1& candidato) = 0;

    // The stratum-insertion dialog for that many strata: the position chosen (0 before the
    // first, k between k and k+1, the count after the last), or nothing when it was cancelled
    // or closed by its close box.
    virtual std::optional<int> MostrarInsertarEstrato(int númeroEstratos) = 0;
    // The progress window of the variational methods, shown after every iteration; it asks
    // whether the iteration is the solution and, if not, whether to leave.
    virtual RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) = 0;
    // The stress-check dialog of the variational methods, shown when a stress of the current
    // iteration falls below its slice's limit: the corrected stresses of every slice (slice i
    // at index i − 1) for the next run, or nothing when the user left without them.
    virtual std::optional<std::vector<double>> MostrarChequeoEsfuerzos(const ResumenChequeo& r) = 0;
    // The thrust-height dialog of the Janbu methods, shown after every pass with inter-slice
    // forces: whether the pass is the solution, whether to leave, and the heights to go on with.
    virtual RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) = 0;
    // The laboratory-fit dialog on a candidate copy of the project data (the rock strata
    // dialog's working copy, or the project's): the copy with the pairs and the fitted m and s
    // when the user accepted, nothing when cancelled.
    virtual std::optional<Module1> MostrarAjusteLaboratorio(const Module1& candidato) = 0;
    // The per-slice strength and pore-pressure dialog, shown in the middle of a calculation
    // whose parameters are given on screen: the values of every slice the user accepted (each
    // member present), or nothing when the user cancelled.
    virtual std::optional<std::vector<ParámetrosDovela>> MostrarCambioParámetros(const ResumenParámetrosDovelas& r) = 0;

    // A Yes/No question that the user may also close without answering (Escape, the close
    // box): true for Yes, false for No, nothing when closed. For questions where closing must
    // not count as an answer, such as whether to save before the work is discarded.
    virtual std::optional<bool> PreguntaCancelable(const std::string& texto, const std::string& título = "") = 0;
};

// An interaction that passes every call on to another one; a derived one changes the calls it
// is about.
class InteracciónDelegada : public Interacción {
public:
    explicit InteracciónDelegada(Interacción& ui) : ui_(ui) {}

    void Mensaje(const std::string& texto, const std::string& título = "") override { ui_.Mensaje(texto, título); }
    bool Pregunta(const std::string& texto, const std::string& título = "",
                  BotónPredeterminado predeterminado = BotónPredeterminado::Sí) override {
        return ui_.Pregunta(texto, título, predeterminado);
    }
    std::optional<Module1> MostrarParámetrosDeCálculo(const Module1& candidato) override {
        return ui_.MostrarParámetrosDeCálculo(candidato);
    }
    std::optional<int> MostrarInsertarEstrato(int númeroEstratos) override {
        return ui_.MostrarInsertarEstrato(númeroEstratos);
    }
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) override {
        return ui_.MostrarResultadosIteraciones(r);
    }
    std::optional<std::vector<double>> MostrarChequeoEsfuerzos(const ResumenChequeo& r) override {
        return ui_.MostrarChequeoEsfuerzos(r);
    }
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override {
        return ui_.MostrarAlturasEmpuje(r);
    }
    std::optional<Module1> MostrarAjusteLaboratorio(const Module1& candidato) override {
        return ui_.MostrarAjusteLaboratorio(candidato);
    }
    std::optional<std::vector<ParámetrosDovela>> MostrarCambioParámetros(const ResumenParámetrosDovelas& r) override {
        return ui_.MostrarCambioParámetros(r);
    }
    std::optional<bool> PreguntaCancelable(const std::string& texto, const std::string& título = "") override {
        return ui_.PreguntaCancelable(texto, título);
    }

private:
    Interacción& ui_;
};

}  // namespace pendix
