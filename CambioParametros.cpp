/*
 * Lets the user view and edit each slice's cohesion, friction and pore pressure, then write the
 * result back to the project. ResumirParámetrosDovelas takes the slice values out of the project,
 * keeping any missing entry empty. CambioParámetros fills its rows from that summary in Activar,
 * copies a selected row into the edit boxes, stores parsed edits in valores_, and on Aceptar keeps
 * them in respuesta_. EscribirParámetrosDovelas then stores complete rows back, recomputing a
 * friction tangent only when it may be stale.
 */
#include "dialogs/CambioParametros.h"

#include <cmath>

#include "dialogs/Mensajes.h"
#include "project/Numeros.h"

namespace pendix {

namespace msj = mensajes::diálogos;

namespace {

std::optional<double> Valor(const Arreglo<double>& a, int i) {
    // An undimensioned array or an index past its upper bound gives an empty value rather than a
    // read out of range.
    if (!a.Dimensionado() || a.UBound() < i) return std::nullopt;
    return a(i);
}

// An empty value shows as an empty cell, so Aceptar can tell it apart from a real 0.
std::string Celda(const std::optional<double>& v) { return v ? Formato(*v, "#0.00") : std::string(); }

void Alcanzar(Arreglo<double>& a, int n) {
    if (!a.Dimensionado() || a.UBound() < n) a.ReDimPreserve(n);
}

}  // namespace

ResumenParámetrosDovelas ResumirParámetrosDovelas(const Module1& m) {
    ResumenParámetrosDovelas r;
    r.opción = m.DefiniciónDeParámetrosInstantáneos;
    // There is one slice fewer than slice lines: 41 lines give rows 1 to 40.
    for (int i = 1; i <= m.NúmeroLíneasDovelas - 1; ++i)
        r.filas.push_back({Valor(m.CohesiónDovela, i), Valor(m.FricciónDovela, i), Valor(m.PresiónPorosDovela, i)});
    return r;
}

void EscribirParámetrosDovelas(Module1& m, const std::vector<ParámetrosDovela>& valores) {
    const int n = static_cast<int>(valores.size());
    if (n < 1) return;
    // Captured before Alcanzar grows the arrays, since afterwards the bound always reaches n. With
    // a previous bound of 3 and n = 5, this is false and every written tangent is recomputed.
    const bool teníaTangentes = m.TangenteFricciónDovela.Dimensionado() && m.TangenteFricciónDovela.UBound() >= n;
    for (Arreglo<double>* a : {&m.CohesiónDovela, &m.FricciónDovela, &m.TangenteFricciónDovela, &m.PresiónPorosDovela})
        Alcanzar(*a, n);
    const double pi = 4 * std::atan(1.0);
    for (int i = 1; i <= n; ++i) {
        const ParámetrosDovela& p = valores[static_cast<std::size_t>(i - 1)];
        // A row missing any of its three values is skipped, and that slice keeps what the project
        // already held.
        if (!p.c || !p.φ || !p.u) continue;
        const bool otraFricción = !teníaTangentes || m.FricciónDovela(i) != *p.φ;
        m.CohesiónDovela(i) = *p.c;
        m.FricciónDovela(i) = *p.φ;
        m.PresiónPorosDovela(i) = *p.u;
        // The angle is in degrees: 30 gives tan(pi/6), about 0.577.
        if (otraFricción) m.TangenteFricciónDovela(i) = std::tan(pi * *p.φ / 180);
    }
}

void CambioParámetros::Activar() {
    respuesta_.reset();
    FilaSeleccionada = 0;
    Filas.clear();
    valores_.assign(r_.filas.size(), ParámetrosDovela{});
    // Only options 1 to 3 load the current values; any other option leaves every row empty and
    // shows a message instead.
    const bool llenar = r_.opción >= 1 && r_.opción <= 3;
    for (std::size_t j = 0; j < r_.filas.size(); ++j) {
        FilaCambioParámetros f;
        f.Dovela = Str(static_cast<double>(j + 1));
        Filas.push_back(std::move(f));
        if (llenar) valores_[j] = r_.filas[j];
    }
    if (llenar)
        for (int i = 1; i <= static_cast<int>(Filas.size()); ++i) MostrarFila(i);
    else
        ui_.Mensaje(msj::OpciónCeroCambioParámetros, msj::TítuloOpciónCeroCambioParámetros);
    TextoCambioCohesión.clear();
    TextoCambioFricción.clear();
    TextoCambioPresiónPoros.clear();
}

void CambioParámetros::MostrarFila(int i) {
    const ParámetrosDovela& v = valores_[static_cast<std::size_t>(i - 1)];
    FilaCambioParámetros& f = Filas[static_cast<std::size_t>(i - 1)];
    f.Cohesión = Celda(v.c);
    f.Fricción = Celda(v.φ);
    f.Presión = Celda(v.u);
}

void CambioParámetros::SeleccionarFila(int i) {
    if (i < 1 || i > static_cast<int>(Filas.size())) return;
    FilaSeleccionada = i;
    const FilaCambioParámetros& f = Filas[static_cast<std::size_t>(i - 1)];
    TextoCambioCohesión = f.Cohesión;
    TextoCambioFricción = f.Fricción;
    TextoCambioPresiónPoros = f.Presión;
}

void CambioParámetros::Modificar() {
    const std::optional<double> c = LeerNúmero(TextoCambioCohesión);
    if (!c) return ui_.Mensaje(msj::CohesiónNoNumérica);
    const std::optional<double> φ = LeerNúmero(TextoCambioFricción);
    if (!φ) return ui_.Mensaje(msj::FricciónNoNumérica);
    const std::optional<double> u = LeerNúmero(TextoCambioPresiónPoros);
    if (!u) return ui_.Mensaje(msj::PresiónNoNumérica);
    // The three texts are checked before the row. With no row selected (0 after Activar), valid
    // numbers are parsed but not stored.
    if (FilaSeleccionada < 1 || FilaSeleccionada > static_cast<int>(Filas.size())) return;
    valores_[static_cast<std::size_t>(FilaSeleccionada - 1)] = {c, φ, u};
    MostrarFila(FilaSeleccionada);
}

bool CambioParámetros::Aceptar() {
    // An empty cell has no value to store; taking it as 0 would wipe the slice's strength.
    for (const ParámetrosDovela& v : valores_) {
        if (!v.c || !v.φ || !v.u) {
            ui_.Mensaje(msj::FaltanDatosDovelas);
            return false;
        }
    }
    if (!ui_.Pregunta(msj::PreguntaAceptarCambios)) return false;
    respuesta_ = valores_;
    return true;
}

bool CambioParámetros::Cancelar() {
    if (ui_.Pregunta(msj::PreguntaCancelarCambios)) return false;
    respuesta_.reset();
    return true;
}

}  // namespace pendix
