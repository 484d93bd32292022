#include "variational/ChequeoEsfuerzos.h"

#include "project/Numeros.h"
#include "variational/SueloVariacional.h"

namespace pendix {

namespace {

constexpr const char* TítuloEsfuerzoNormal = "Chequeo de los esfuerzo normal (total) a la SPF.";
constexpr const char* TítuloSigma3 = "Chequeo de sigma '3'";

constexpr const char* AvisoSuelo =
    "Compare la columna '3' con la '4' para observar en cuales dovelas no le chequea el valor del esfuerzo normal "
    "total, el cual es determinante en la resistencia al esfuerzo de tensión del suelo. Modifique los valores de la "
    "columna '3' si lo desea, tomando en consideración que éstos deben ser mayores que los valores de la columna "
    "'4',  de lo contrario cancele y modifique los multiplicadores de Lagrange, el factor de seguridad y el sigma "
    "inicial en la opción Parámetros Iniciales.";
constexpr const char* AvisoRocaInstantáneos =
    "Compare la columna '3' con la '4' para observar en cuales dovelas no le chequea el valor del esfuerzo normal "
    "total, el cual es determinante en la resistencia al esfuerzo de tensión del roca. Ud. puede modificar el valor "
    "si lo desea tomando en consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna, "
    "de lo contrario cancele y modifica los multiplicadores de Lagrange y el factor de seguridad en la opción "
    "Parámetros Iniciales.";
constexpr const char* AvisoRoca =
    "Compare la columna '3' con la '4' para observar en cuales dovelas no le chequea el valor de esfuerzo principal "
    "menor sigma '3', el cual es determinante en la resistencia al corte de la roca. Modifique los valores de la "
    "columna '3' si lo desea tomando en consideración que éstos deben ser mayores que los valores de la columna "
    "'4', de lo contrario cancele y modifique los multiplicadores de Lagrange y el factor de seguridad en la opción "
    "Parámetros Iniciales.";

constexpr const char* RechazoSuelo =
    "Observe en la parte inferior en cuál dovela no le chequea el valor del esfuerzo normal total, el cual es "
    "determinante en la resistencia al esfuerzo de tensión del suelo. Ud. puede modificar el valor si lo desea "
    "tomando en consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna, de lo "
    "contrario cancele y modifica los multiplicadores de Lagrange,  el factor de seguridad y el sigma inicial  en la "
    "opción Parámetros Iniciales.";
constexpr const char* RechazoRocaInstantáneos =
    "Observe en la parte inferior en cuál dovela no le chequea el valor del esfuerzo normal total, el cual es "
    "determinante en la resistencia al esfuerzo de tensión del roca. Ud. puede modificar el valor si lo desea "
    "tomando en consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna, de lo "
    "contrario cancele y modifica los multiplicadores de Lagrange y el factor de seguridad en la opción Parámetros "
    "Iniciales.";
constexpr const char* RechazoRoca =
    "Observe en la parte inferior en cuál dovela no chequeó un valor de esfuerzo principal menor sigma '3', el cual "
    "es determinante en la resistencia al corte de la roca. Ud. puede modificar el valor si lo desea tomando en "
    "consideración que el mismo debe ser mayor que el valor presentado en la cuarta columna,de lo contrario cancele "
    "y modifique los multiplicadores de Lagrange y el factor de seguridad en la opción Parámetros Iniciales.";

}  // namespace

ModoChequeo ModoDeChequeo(const Module1& m) {
    if (m.SueloRoca == "R") return m.ParámetrosInstantáneos != Falso ? ModoChequeo::RocaInstantáneos : ModoChequeo::Roca;
    return ModoChequeo::Suelo;
}

bool ChequeoEsfuerzos::Mínimo(int i, double& valor) const {
    const double u = m_.PresiónPorosDovela(i);
    if (modo_ == ModoChequeo::Roca) {
        // A rock mass without the parameter m has no finite tensile limit in this criterion.
        const double mm = m_.Parámetro_mDovela(i);
        if (mm == 0) return false;
        valor = u - m_.Parámetro_sDovela(i) * m_.CompresiónSimpleDovela(i) / mm;
        return true;
    }
    const std::optional<double> mínimo = EsfuerzoMínimoSuelo(u, m_.CohesiónDovela(i), m_.TangenteFricciónDovela(i));
    if (!mínimo) return false;
    valor = *mínimo;
    return true;
}

bool ChequeoEsfuerzos::NoChequea(int i, double v) const {
    const double u = m_.PresiónPorosDovela(i);
    if (modo_ == ModoChequeo::Roca) {
        const double mm = m_.Parámetro_mDovela(i);
        if (mm == 0) return false;
        return m_.Parámetro_sDovela(i) * m_.CompresiónSimpleDovela(i) / mm + v - u <= 0;
    }
    const double tanφ = m_.TangenteFricciónDovela(i);
    if (tanφ == 0) return false;
    return v - u < -m_.CohesiónDovela(i) / tanφ;
}

int ChequeoEsfuerzos::PrimeraQueNoChequea() const {
    for (std::size_t j = 0; j < Filas.size(); ++j) {
        const int i = static_cast<int>(j) + 1;
        const std::optional<double> v = LeerNúmero(Filas[j].SigAct);
        if (v && NoChequea(i, *v)) return i;
    }
    return 0;
}

void ChequeoEsfuerzos::Activar() {
    modo_ = ModoDeChequeo(m_);
    Título = modo_ == ModoChequeo::Roca ? TítuloChequeoRoca : TítuloChequeoSuelo;
    TextoDelNúmeroDeDovela = std::to_string(m_.DovelaQueNoChequea);
    FilaSeleccionada = 0;

    // The rows.
    const int K = m_.NúmeroLíneasDovelas;
    const int N = K - 1;
    const int k = m_.NúmeroDeIteración;
    Filas.assign(static_cast<std::size_t>(N > 0 ? N : 0), {});
    const int últimoMínimo = modo_ == ModoChequeo::Roca ? N : K;
    if (!m_.SigmaMínimo.Dimensionado() || m_.SigmaMínimo.UBound() < últimoMínimo)
        m_.SigmaMínimo.ReDimPreserve(últimoMínimo);
    for (int i = 1; i <= N; ++i) {
        FilaSigma& fila = Filas[static_cast<std::size_t>(i - 1)];
        fila.Dovela = Str(i);
        if (modo_ == ModoChequeo::Roca) {
            fila.SigAnt = Formato(m_.Sigma3PorIteración(i, k - 1), "#0.00");
            fila.SigAct = Formato(m_.Sigma3PorIteración(i, k), "#0.00");
        } else {
            fila.SigAnt = Formato(m_.SigmaPorIteración(i + 1, k - 1), "#0.00");
            fila.SigAct = Formato(m_.SigmaPorIteración(i + 1, k), "#0.00");
        }
        double mínimo = 0;
        const bool hay = Mínimo(i, mínimo);
        m_.SigmaMínimo(modo_ == ModoChequeo::Roca ? i : i + 1) = hay ? mínimo : SinEsfuerzoMínimo();
        fila.SigMín = hay ? Formato(mínimo, "#0.00") : std::string();
    }

    // The check only informs.
    if (PrimeraQueNoChequea() != 0) {
        const char* aviso = modo_ == ModoChequeo::Suelo              ? AvisoSuelo
                            : modo_ == ModoChequeo::RocaInstantáneos ? AvisoRocaInstantáneos
                                                                     : AvisoRoca;
        ui_.Mensaje(aviso, modo_ == ModoChequeo::Roca ? TítuloSigma3 : TítuloEsfuerzoNormal);
        return;
    }
    TextoSigma3Actual.clear();
}

void ChequeoEsfuerzos::SeleccionarFila(int i) {
    if (i < 1 || i > static_cast<int>(Filas.size())) return;
    FilaSeleccionada = i;
    TextoSigma3Actual = Filas[static_cast<std::size_t>(i - 1)].SigAct;
}

void ChequeoEsfuerzos::Modificar() {
    const std::optional<double> v = LeerNúmero(TextoSigma3Actual);
    if (!v) {
        ui_.Mensaje(MensajeSigmaNoNumérico);
        return;
    }
    if (FilaSeleccionada < 1 || FilaSeleccionada > static_cast<int>(Filas.size())) return;
    Filas[static_cast<std::size_t>(FilaSeleccionada - 1)].SigAct = Formato(*v, "#0.00");
}

bool ChequeoEsfuerzos::Aceptar() {
    for (const FilaSigma& fila : Filas) {
        if (fila.SigAnt.empty() || fila.SigAct.empty()) {
            ui_.Mensaje(MensajeFaltanDatosSigma,
                        modo_ == ModoChequeo::Roca ? "Valores de sigma3" : "Valores de esfuerzos normales");
            return false;
        }
    }
    // A cell that does not read as a number cannot be handed back either.
    for (const FilaSigma& fila : Filas) {
        if (!LeerNúmero(fila.SigAct)) {
            ui_.Mensaje(MensajeSigmaNoNumérico);
            return false;
        }
    }
    if (const int i = PrimeraQueNoChequea(); i != 0) {
        TextoDelNúmeroDeDovela = Formato(i, "#0.00");
        const char* rechazo = modo_ == ModoChequeo::Suelo              ? RechazoSuelo
                              : modo_ == ModoChequeo::RocaInstantáneos ? RechazoRocaInstantáneos
                                                                       : RechazoRoca;
        ui_.Mensaje(rechazo, modo_ == ModoChequeo::Roca ? TítuloSigma3 : TítuloEsfuerzoNormal);
        return false;
    }

    const int K = m_.NúmeroLíneasDovelas;
    const bool roca = modo_ == ModoChequeo::Roca;
    m_.SigmaUsuario.ReDim(roca ? K - 1 : K, 100);
    for (std::size_t j = 0; j < Filas.size(); ++j) {
        const int i = static_cast<int>(j) + 1;
        m_.SigmaUsuario(roca ? i : i + 1, 1) = *LeerNúmero(Filas[j].SigAct);
    }
    m_.SigmaUsuarioAceptado = Verdadero;
    m_.SigmaUsuarioTipo = roca ? "R" : "S";
    m_.SigmaUsuarioLíneasDovelas = static_cast<Entero>(K);
    return true;
}

bool ChequeoEsfuerzos::Salir() {
    if (m_.SigmaUsuarioAceptado == Falso) return !ui_.Pregunta(PreguntaUsarSigmaActuales);
    return true;
}

}  // namespace pendix
