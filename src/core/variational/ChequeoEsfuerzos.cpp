/*
 * Builds and drives the stress-check dialog of the variational run. ResumirChequeo turns a run's
 * last two iterations into one row per slice, with a lower limit set by the slice's strength.
 * ChequeoEsfuerzos formats those rows as text and keeps its answer in respuesta_. Llenar must run
 * first, because it sets the mode that every check reads. Comprobar and Aceptar test the text in
 * Filas rather than the numbers of the summary.
 */
#include "variational/ChequeoEsfuerzos.h"

#include "project/Numeros.h"
#include "slices/Mensajes.h"
#include "variational/Mensajes.h"
#include "variational/SueloVariacional.h"

namespace pendix {

ModoChequeo ModoDeChequeo(const Module1& m) {
    // Only the "R" value selects a rock mode; the flag for instantaneous parameters then picks
    // between the two rock modes.
    if (m.SueloRoca == "R") return m.ParámetrosInstantáneos != Falso ? ModoChequeo::RocaInstantáneos : ModoChequeo::Roca;
    return ModoChequeo::Suelo;
}

ResumenChequeo ResumirChequeo(const TablaDovelas& t, const CorridaVariacional& r, ModoChequeo modo, int dovela) {
    ResumenChequeo resumen;
    resumen.modo = modo;
    resumen.DovelaQueNoChequea = dovela;
    const int N = t.Dovelas();
    const int k = r.NúmeroDeIteración;
    // RocaInstantáneos takes the soil branch below: it reads the normal stresses, cohesion and
    // tangent, and not the Hoek-Brown values.
    const bool roca = modo == ModoChequeo::Roca;
    for (int i = 1; i <= N; ++i) {
        const Dovela& d = t(i);
        FilaChequeo f;
        f.u = d.u;
        if (roca) {
            f.anterior = r.Sigma3PorIteración(i, k - 1);
            f.actual = r.Sigma3PorIteración(i, k);
            f.m = d.mHB;
            f.s = d.sHB;
            f.σci = d.σci;
            // A rock mass without the parameter m has no finite tensile limit in this criterion.
            if (f.m != 0) f.mínimo = f.u - f.s * f.σci / f.m;
        } else {
            // Slice i reads entry i + 1 of the normal-stress array, while the σ3 array above is
            // read at i.
            f.anterior = r.SigmaPorIteración(i + 1, k - 1);
            f.actual = r.SigmaPorIteración(i + 1, k);
            f.c = d.c;
            f.tanφ = d.tanφ;
            f.mínimo = EsfuerzoMínimoSuelo(f.u, f.c, f.tanφ);
        }
        resumen.filas.push_back(f);
    }
    return resumen;
}

// The row reached is the one built for slice i. A slice without m, or with a zero tangent, never
// fails. The soil test, traced: u = 10, c = 5, tanφ = 0.5 gives a limit of 10 - 10 = 0, so v = -1
// fails and v = 0 passes. The rock test counts v equal to its limit as failing.
bool ChequeoEsfuerzos::NoChequea(int i, double v) const {
    const FilaChequeo& f = r_.filas[static_cast<std::size_t>(i - 1)];
    if (modo_ == ModoChequeo::Roca) {
        if (f.m == 0) return false;
        return f.s * f.σci / f.m + v - f.u <= 0;
    }
    if (f.tanφ == 0) return false;
    return v - f.u < -f.c / f.tanφ;
}

int ChequeoEsfuerzos::PrimeraQueNoChequea() const {
    for (std::size_t j = 0; j < Filas.size(); ++j) {
        const int i = static_cast<int>(j) + 1;
        // A cell that does not read as a number is passed over here. Aceptar rejects such a cell
        // before it calls this.
        const std::optional<double> v = LeerNúmero(Filas[j].SigAct);
        if (v && NoChequea(i, *v)) return i;
    }
    return 0;
}

void ChequeoEsfuerzos::Llenar() {
    modo_ = r_.modo;
    Título = modo_ == ModoChequeo::Roca ? mensajes::variacional::TítuloChequeoRoca : mensajes::variacional::TítuloChequeoSuelo;
    TextoDelNúmeroDeDovela = std::to_string(r_.DovelaQueNoChequea);
    FilaSeleccionada = 0;
    // A previous answer is dropped, so Respuesta stays empty until Aceptar succeeds again.
    respuesta_.reset();

    // The rows.
    Filas.clear();
    for (std::size_t j = 0; j < r_.filas.size(); ++j) {
        const FilaChequeo& f = r_.filas[j];
        FilaSigma fila;
        fila.Dovela = Str(static_cast<int>(j) + 1);
        fila.SigAnt = Formato(f.anterior, "#0.00");
        fila.SigAct = Formato(f.actual, "#0.00");
        fila.SigMín = f.mínimo ? Formato(*f.mínimo, "#0.00") : std::string();
        Filas.push_back(std::move(fila));
    }
}

void ChequeoEsfuerzos::Comprobar() {
    // The check only warns and leaves the rows unchanged. The box is cleared only when every row
    // passes.
    if (PrimeraQueNoChequea() != 0) {
        const char* aviso = modo_ == ModoChequeo::Suelo              ? mensajes::variacional::AvisoSuelo
                            : modo_ == ModoChequeo::RocaInstantáneos ? mensajes::variacional::AvisoRocaInstantáneos
                                                                     : mensajes::variacional::AvisoRoca;
        ui_.Mensaje(aviso, modo_ == ModoChequeo::Roca ? mensajes::variacional::TítuloSigma3 : mensajes::variacional::TítuloEsfuerzoNormal);
        return;
    }
    TextoSigma3Actual.clear();
}

void ChequeoEsfuerzos::SeleccionarFila(int i) {
    // A row index out of range leaves both the selection and the box as they were.
    if (i < 1 || i > static_cast<int>(Filas.size())) return;
    FilaSeleccionada = i;
    TextoSigma3Actual = Filas[static_cast<std::size_t>(i - 1)].SigAct;
}

void ChequeoEsfuerzos::Modificar() {
    const std::optional<double> v = LeerNúmero(TextoSigma3Actual);
    if (!v) {
        ui_.Mensaje(mensajes::variacional::MensajeSigmaNoNumérico);
        return;
    }
    if (FilaSeleccionada < 1 || FilaSeleccionada > static_cast<int>(Filas.size())) return;
    // The stored text is rounded to two decimals, so the checks later test the rounded value.
    Filas[static_cast<std::size_t>(FilaSeleccionada - 1)].SigAct = Formato(*v, "#0.00");
}

// The tests run in a fixed order: every cell filled, every current cell numeric, every slice above
// its limit. Only when all three pass is the answer stored.
bool ChequeoEsfuerzos::Aceptar() {
    for (const FilaSigma& fila : Filas) {
        if (fila.SigAnt.empty() || fila.SigAct.empty()) {
            ui_.Mensaje(mensajes::dovelas::FaltanValoresDovelas,
                        modo_ == ModoChequeo::Roca ? mensajes::variacional::TítuloFaltanSigma3
                                                   : mensajes::variacional::TítuloFaltanSigmaNormales);
            return false;
        }
    }
    // A cell that does not read as a number cannot be handed back either.
    for (const FilaSigma& fila : Filas) {
        if (!LeerNúmero(fila.SigAct)) {
            ui_.Mensaje(mensajes::variacional::MensajeSigmaNoNumérico);
            return false;
        }
    }
    if (const int i = PrimeraQueNoChequea(); i != 0) {
        TextoDelNúmeroDeDovela = Formato(i, "#0.00");
        const char* rechazo = modo_ == ModoChequeo::Suelo              ? mensajes::variacional::RechazoSuelo
                              : modo_ == ModoChequeo::RocaInstantáneos ? mensajes::variacional::RechazoRocaInstantáneos
                                                                       : mensajes::variacional::RechazoRoca;
        ui_.Mensaje(rechazo, modo_ == ModoChequeo::Roca ? mensajes::variacional::TítuloSigma3 : mensajes::variacional::TítuloEsfuerzoNormal);
        return false;
    }

    std::vector<double> corregidos;
    // Dereferencing is sound here, because the loop above returned false on any cell that does not
    // parse.
    for (const FilaSigma& fila : Filas) corregidos.push_back(*LeerNúmero(fila.SigAct));
    respuesta_ = std::move(corregidos);
    return true;
}

bool ChequeoEsfuerzos::Salir() {
    // When the run has not accepted user stresses and no answer was given, the result is the
    // negation of the user's reply to the question. In every other case the dialog hides.
    if (!r_.SigmaUsuarioAceptado && respuesta_ == std::nullopt) return !ui_.Pregunta(mensajes::variacional::PreguntaUsarSigmaActuales);
    return true;
}

}  // namespace pendix
