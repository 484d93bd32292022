#pragma once
// What the core needs of the user in the middle of work: message boxes, Yes/No questions
// and the modal windows that hand answers back through the project data. The program
// implements it with Qt windows; the tests with a scripted fake that records every call.

#include <optional>
#include <string>

namespace pendix {

struct Module1;

// The user's answer in the progress window of an iterative calculation.
enum class RespuestaIteración {
    Continuar,     // neither the solution nor leave: the calculation tests convergence and goes on
    EsLaSolución,  // take the iteration just shown as the result
    Salir,         // leave the calculation without results
};

class Interacción {
public:
    virtual ~Interacción() = default;

    // A message box with an OK button. An empty title shows the application title.
    virtual void Mensaje(const std::string& texto, const std::string& título = "") = 0;
    // A Yes/No question; true for Yes.
    virtual bool Pregunta(const std::string& texto, const std::string& título = "") = 0;

    // The calculation-parameters dialog, shown modally while the slices are prepared;
    // on acceptance it writes the project data, which the caller reads again.
    virtual void MostrarParámetrosDeCálculo() = 0;

    // The stratum-insertion dialog for that many strata: the position chosen (0 before the
    // first, k between k and k+1, the count after the last), or nothing when it was cancelled
    // or closed by its close box.
    virtual std::optional<int> MostrarInsertarEstrato(int númeroEstratos) = 0;
    // The progress window of the variational methods, shown after every iteration once the
    // iteration's entry of the histories and the three residual sums are stored; it asks
    // whether the iteration is the solution and, if not, whether to leave.
    virtual RespuestaIteración MostrarResultadosIteraciones(Module1& m) = 0;
    // The stress-check dialog of the variational methods, shown when a stress of the current
    // iteration falls below its slice's limit; it may hand corrected stresses for the next
    // run back through SigmaUsuario and SigmaUsuarioAceptado.
    virtual void MostrarChequeoEsfuerzos(Module1& m) = 0;
};

}  // namespace pendix
