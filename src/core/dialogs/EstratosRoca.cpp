/*
 * Runs the rock strata dialog on a working copy of the project. Llenar copies the project and
 * fills one optional-valued row per stratum. Preguntar may swap in a laboratory-fitted copy and
 * settles whether m and s are typed, computed from mi and GSI, or fitted. Seleccionar and
 * Modificar move values between the boxes and the selected row. Aceptar checks every row, writes
 * the columns back with cohesion and friction from EquivalentesMohrCoulomb, and commits the copy
 * only when it differs. The caller's project sees nothing before Aceptar except the laboratory
 * flag that Cancelar clears.
 */
#include "dialogs/EstratosRoca.h"
#include "dialogs/ComandosProtegidos.h"

#include <algorithm>
#include <cmath>

#include "dialogs/ListasEstratos.h"
#include "dialogs/Mensajes.h"
#include "project/Numeros.h"

namespace pendix {

namespace {

namespace msj = mensajes::diálogos;

// Indices into a Fila, into the boxes and into ArreglosRoca alike, so column k means the same
// quantity in each.
enum : std::size_t { Mi = 0, Gsi = 1, M = 2, S = 3, Húmedo = 4, Saturado = 5, Sigmac = 6 };

// The project arrays of the columns, in column order.
std::array<Arreglo<double>*, 7> ArreglosRoca(Module1& m) {
    return {&m.Parámetro_m_intacto, &m.Parámetro_GSI,        &m.Parámetro_m,      &m.Parámetro_s,
            &m.PesoUnitarioHúmedo,  &m.PesoUnitarioSaturado, &m.CompresiónSimple};
}

// Reads stratum i, or 0 when the array was never dimensioned or stops below i. So a fit covering
// fewer strata leaves the rest with m and s at 0.
double Leído(const Arreglo<double>& a, int i) { return a.Dimensionado() && a.UBound() >= i ? a(i) : 0.0; }

}  // namespace

ParámetrosMacizo MacizoDesdeGSI(double mi, double gsi) {
    ParámetrosMacizo r;
    // Example: mi = 10, GSI = 72 gives m = 10·e^(−1) ≈ 3.68; at GSI = 100, m equals mi.
    r.m = mi * std::exp((gsi - 100) / 28);
    // GSI 24 gives 0, GSI 25 gives e^(−75/9) ≈ 0.00024, and GSI 100 gives 1.
    r.s = gsi >= 25 ? std::exp((gsi - 100) / 9) : 0.0;
    return r;
}

CohesiónFricción EquivalentesMohrCoulomb(double mi, double gsi, double σc) {
    CohesiónFricción r;
    const double lnMi = std::log(mi);
    // ln mi is NaN for negative mi and −∞ for zero; the callers' mi > 0 checks keep those out.
    r.c = (0.0004 * mi + 0.0058) * σc * std::exp((0.0455 - 0.0073 * lnMi) * gsi);
    r.φ = 0.424 * gsi - 0.0016 * gsi * gsi - 6 + 9 * lnMi;
    // Clamps φ ≤ 0 to 0 but lets NaN through, so Aceptar's finiteness check still catches it.
    // Example: mi = 1, GSI = 0 gives φ = −6, stored as 0.
    if (!(r.φ > 0) && !std::isnan(r.φ)) r.φ = 0;
    return r;
}

bool PuedeMostrarEstratosRoca(const Module1& m, Interacción& ui) { return PuedeCaracterizarRocasSinLaboratorio(m, ui); }

void EstratosRoca::Llenar(const Module1& m) {
    // The boxes stand on screen under the questions that follow: what an earlier showing left
    // in them, perhaps of another project, goes now, not only once the questions are answered.
    cajas.fill("");
    // Every showing starts unmodified, with no row selected and in typed mode until Preguntar
    // decides otherwise.
    datosModificados_ = false;
    seleccionada_ = 0;
    modo_ = ModoRoca::Tecleado;
    copia_ = m;
    const int n = std::max<int>(copia_.NúmeroEstratos, 0);
    filas_.assign(static_cast<std::size_t>(n), Fila{});
    // Cleared per showing, so stored GSI values show two decimals until Modificar writes their
    // row.
    gsiEditado_.assign(static_cast<std::size_t>(n), false);
    const auto arreglos = ArreglosRoca(copia_);
    const bool dadas = copia_.CaracterísticasEstratosDadas != Falso;
    // When characteristics were given, every row is filled from the arrays, zeros included, except
    // the pending inserted stratum, whose row stays blank. Otherwise the arrays are sized to n and
    // every row stays blank.
    if (dadas) {
        const int blanca = PrepararFilasEstratos(
            copia_, {arreglos[0], arreglos[1], arreglos[2], arreglos[3], arreglos[4], arreglos[5], arreglos[6]});
        for (int i = 1; i <= n; ++i) {
            if (i == blanca) continue;
            for (std::size_t c = 0; c < Columnas; ++c) filas_[static_cast<std::size_t>(i - 1)][c] = (*arreglos[c])(i);
        }
    } else {
        for (Arreglo<double>* a : arreglos) a->ReDim(n);
    }
}

void EstratosRoca::Preguntar(Interacción& ui) {
    const int n = NúmeroFilas();
    const bool dadas = copia_.CaracterísticasEstratosDadas != Falso;
    // The laboratory offer: the fit works on the copy and comes back only when accepted.
    bool ofrecer = false;
    // The fit is offered when no laboratory data exist yet but characteristics were given, or when
    // laboratory data exist but their m and s are not in use. Otherwise nothing is asked.
    if (copia_.DatosLaboratorioDados == Falso && dadas)
        ofrecer = ui.Pregunta(msj::PreguntaLaboratorioDeNuevo);
    else if (copia_.DatosLaboratorioDados != Falso && copia_.ParámetrosRocaDeLaboratorio == Falso)
        ofrecer = ui.Pregunta(msj::PreguntaLaboratorioOtraVez);
    if (ofrecer) {
        // A cancelled fit returns nothing and the copy stays as it was. An accepted one replaces
        // the whole copy, yet only the m and s columns of the rows are refreshed from it.
        if (std::optional<Module1> ajustado = ui.MostrarAjusteLaboratorio(copia_)) {
            copia_ = std::move(*ajustado);
            for (int i = 1; i <= n; ++i) {
                filas_[static_cast<std::size_t>(i - 1)][M] = Leído(copia_.Parámetro_m, i);
                filas_[static_cast<std::size_t>(i - 1)][S] = Leído(copia_.Parámetro_s, i);
            }
        }
    }

    // The flag, possibly just set by the fit, forces laboratory mode without a question. Otherwise
    // computed mode needs a yes, and a no leaves m and s typed.
    if (copia_.ParámetrosRocaDeLaboratorio != Falso) {
        modo_ = ModoRoca::Laboratorio;
    } else if (!dadas) {
        if (ui.Pregunta(msj::PreguntaCalcularMS)) modo_ = ModoRoca::Calculado;
    } else if (ui.Pregunta(msj::PreguntaRecalcularMS)) {
        modo_ = ModoRoca::Calculado;
        // Recalculation happens at once so the list shows the new m and s; rows missing mi or GSI
        // keep theirs.
        for (Fila& f : filas_) {
            if (!f[Mi] || !f[Gsi]) continue;
            const ParámetrosMacizo p = MacizoDesdeGSI(*f[Mi], *f[Gsi]);
            f[M] = p.m;
            f[S] = p.s;
        }
    }
    cajas.fill("");
}

void EstratosRoca::Seleccionar(int i) {
    // An out-of-range click changes neither the selection nor the boxes.
    if (i < 1 || i > NúmeroFilas()) return;
    seleccionada_ = i;
    const Fila& f = Valores(i);
    for (std::size_t c = 0; c < Columnas; ++c) {
        // In laboratory mode the m and s boxes keep whatever text they held, since Modificar then
        // ignores them. In computed mode they are emptied, because m and s come from mi and GSI.
        if (c == M || c == S) {
            if (modo_ == ModoRoca::Laboratorio) continue;
            if (modo_ == ModoRoca::Calculado) {
                cajas[c].clear();
                continue;
            }
        }
        cajas[c] = f[c] ? TextoExacto(*f[c]) : std::string();
    }
}

// Checks the boxes in a fixed order and stops at the first failure with its message, leaving the
// row and the boxes untouched so the user can correct them. m and s are read only in typed mode,
// and s may be any number.
void EstratosRoca::Modificar(Interacción& ui) {
    Fila v;
    v[Gsi] = LeerNúmero(cajas[Gsi]);
    if (!v[Gsi]) return ui.Mensaje(msj::NúmeroGSI);
    // Both 0 and 100 are accepted.
    if (*v[Gsi] < 0 || *v[Gsi] > 100) return ui.Mensaje(msj::GSIEnRango);
    // mi enters a logarithm at OK, whatever the mode.
    v[Mi] = LeerNúmero(cajas[Mi]);
    if (!v[Mi]) return ui.Mensaje(msj::NúmeroMIntacto);
    if (!(*v[Mi] > 0)) return ui.Mensaje(msj::MIntactoPositivo);
    if (modo_ == ModoRoca::Tecleado) {
        v[M] = LeerNúmero(cajas[M]);
        if (!v[M]) return ui.Mensaje(msj::NúmeroM);
        if (!(*v[M] > 0)) return ui.Mensaje(msj::MPositivo);
        v[S] = LeerNúmero(cajas[S]);
        if (!v[S]) return ui.Mensaje(msj::NúmeroS);
    }
    v[Húmedo] = LeerNúmero(cajas[Húmedo]);
    if (!v[Húmedo]) return ui.Mensaje(msj::NúmeroPesoHúmedo);
    v[Saturado] = LeerNúmero(cajas[Saturado]);
    if (!v[Saturado]) return ui.Mensaje(msj::NúmeroPesoSaturado);
    v[Sigmac] = LeerNúmero(cajas[Sigmac]);
    if (!v[Sigmac]) return ui.Mensaje(msj::NúmeroCompresión);
    if (!(*v[Sigmac] > 0)) return ui.Mensaje(msj::CompresiónPositiva);
    // Checking here keeps an infinite or NaN m or s out of any row in computed mode.
    if (modo_ == ModoRoca::Calculado) {
        const ParámetrosMacizo p = MacizoDesdeGSI(*v[Mi], *v[Gsi]);
        if (!std::isfinite(p.m) || !std::isfinite(p.s)) return ui.Mensaje(msj::ValoresNoFinitos);
        v[M] = p.m;
        v[S] = p.s;
    }

    // Without a selected row the values are checked but stored nowhere, while the modified flag is
    // still set, so Cancelar will ask.
    if (seleccionada_ >= 1 && seleccionada_ <= NúmeroFilas()) {
        Fila& f = filas_[static_cast<std::size_t>(seleccionada_ - 1)];
        // Laboratory mode keeps the row's fitted m and s, since the boxes were not read for them.
        if (modo_ == ModoRoca::Laboratorio) {
            v[M] = f[M];
            v[S] = f[S];
        }
        f = v;
        // Marks the row so Celda shows its GSI with five decimals.
        gsiEditado_[static_cast<std::size_t>(seleccionada_ - 1)] = true;
    }
    datosModificados_ = true;
}

bool EstratosRoca::Aceptar(Module1& m, Interacción& ui) {
    // Completeness first, row by row.
    for (const Fila& f : filas_) {
        // Completeness is checked for every row before any value, so a blank cell anywhere is
        // reported first. Computed mode needs no m or s here, typed mode needs both, and
        // laboratory mode has its own message.
        const bool básicos = f[Mi] && f[Gsi] && f[Húmedo] && f[Saturado] && f[Sigmac];
        if (modo_ == ModoRoca::Laboratorio && !básicos) {
            ui.Mensaje(msj::FaltanDatosLaboratorio, msj::TítuloCaracterísticas);
            return false;
        }
        if (!básicos || (modo_ == ModoRoca::Tecleado && (!f[M] || !f[S]))) {
            ui.Mensaje(msj::FaltanDatos, msj::TítuloCaracterísticas);
            return false;
        }
    }
    // Then the values, which may come from the project data without passing through Modificar.
    for (int i = 1; i <= NúmeroFilas(); ++i) {
        const Fila& f = Valores(i);
        // A laboratory row that was blank when Modificar wrote it carries no m, because Modificar
        // copied the row's empty m.
        if (modo_ == ModoRoca::Laboratorio && !f[M]) {
            ui.Mensaje(msj::EnEstrato(msj::FaltaMLaboratorio, i));
            return false;
        }
        // Stored rows never passed through Modificar, so mi > 0 is checked again; the logarithm in
        // EquivalentesMohrCoulomb needs it.
        if (!(*f[Mi] > 0)) {
            ui.Mensaje(msj::EnEstrato(msj::MIntactoPositivo, i));
            return false;
        }
        if (*f[Gsi] < 0 || *f[Gsi] > 100) {
            ui.Mensaje(msj::EnEstrato(msj::GSIEnRango, i));
            return false;
        }
        // Computed mode skips the m check because m is recomputed below.
        if (modo_ != ModoRoca::Calculado && !(*f[M] > 0)) {
            ui.Mensaje(msj::EnEstrato(msj::MPositivo, i));
            return false;
        }
        if (!(*f[Sigmac] > 0)) {
            ui.Mensaje(msj::EnEstrato(msj::CompresiónPositiva, i));
            return false;
        }
    }

    // Built on a local copy, so any refusal below returns with both copia_ and the project
    // untouched, and Aceptar can be retried.
    Module1 c = copia_;
    const int n = NúmeroFilas();
    const auto arreglos = ArreglosRoca(c);
    c.Cohesión.ReDim(n);
    c.Fricción.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        Fila f = Valores(i);
        if (modo_ == ModoRoca::Calculado) {
            const ParámetrosMacizo p = MacizoDesdeGSI(*f[Mi], *f[Gsi]);
            f[M] = p.m;
            f[S] = p.s;
        }
        // value_or(0) fills only a missing s in laboratory mode; every other column is present
        // after the checks above.
        for (std::size_t k = 0; k < Columnas; ++k) (*arreglos[k])(i) = f[k].value_or(0.0);
        const CohesiónFricción e = EquivalentesMohrCoulomb(*f[Mi], *f[Gsi], *f[Sigmac]);
        c.Cohesión(i) = e.c;
        c.Fricción(i) = e.φ;
        // Checks m, s, c and φ of each stratum in turn, naming the first stratum whose value is
        // infinite or NaN.
        for (const double x : {c.Parámetro_m(i), c.Parámetro_s(i), e.c, e.φ}) {
            if (!std::isfinite(x)) {
                ui.Mensaje(msj::EnEstrato(msj::ValoresNoFinitos, i));
                return false;
            }
        }
    }
    // The laboratory flag is cleared on every commit, so a later showing opens in laboratory mode
    // only after a new fit.
    c.CaracterísticasEstratosDadas = Verdadero;
    c.NúmeroEstratosCaracterizados = c.NúmeroEstratos;
    c.ParámetrosRocaDeLaboratorio = Falso;
    // Unchanged data leaves the project and its saved flag alone; any difference marks it unsaved.
    if (!(c == m)) {
        c.DatosGuardados = Falso;
        m = std::move(c);
    }
    return true;
}

bool EstratosRoca::Cancelar(Module1& m, Interacción& ui) {
    // The archive question is worded negatively: a yes keeps the dialog open. Unchanged rows close
    // without asking.
    if (datosModificados_ && ui.Pregunta(msj::PreguntaArchivar)) return false;
    // Writes the caller's project directly; the fitted copy itself was never committed.
    m.ParámetrosRocaDeLaboratorio = Falso;
    datosModificados_ = false;
    return true;
}

std::string EstratosRoca::Celda(int i, int c) const {
    const std::optional<double>& v = Valores(i).at(static_cast<std::size_t>(c - 1));
    if (!v) return "";
    switch (c - 1) {
        case Mi:
        case M:
            return Formato(*v, "#0.000");
        case Gsi:
            // Example: a GSI of 45 read from the project shows "45.00", and once Modificar has
            // written the row it shows "45.00000".
            return Formato(*v, gsiEditado_[static_cast<std::size_t>(i - 1)] ? "#0.00000" : "#0.00");
        case S:
            return Formato(*v, "#0.00000");
        default:
            return Formato(*v, "#0.00");
    }
}

}  // namespace pendix
