/*
 * Fits the Hoek-Brown m and s of each stratum to laboratory pairs of principal stresses, and runs
 * the dialog that edits those pairs on a copy of the project data. Only the stratum in front keeps
 * its pairs in sigma1_ and sigma3_. SeleccionarEstrato writes them back into the copy's tables
 * with GuardarEnsayosEstrato before MostrarEnsayosEstrato loads the next stratum. Activar has to
 * run first on each showing, since it takes the copy and resets that state. Aceptar fits every
 * stratum from the tables and hands back a new copy, which AjustarConLaboratorio puts in place of
 * the project data.
 */
#include "dialogs/AjusteLaboratorio.h"
#include "dialogs/ComandosProtegidos.h"

#include <algorithm>
#include <cmath>

#include "dialogs/Mensajes.h"
#include "project/Estratos.h"
#include "project/Numeros.h"

namespace pendix {

namespace {
namespace msj = mensajes::diálogos;
}  // namespace

AjusteHoekBrown AjustarHoekBrown(const std::vector<double>& sigma1, const std::vector<double>& sigma3, double σc,
                                 bool rocaIntacta) {
    AjusteHoekBrown r;
    if (!(σc > 0)) {
        r.fallo = FalloAjuste::CompresiónNoPositiva;
        return r;
    }
    // Only the first n entries of each vector count; the extra entries of a longer vector are
    // ignored.
    const std::size_t n = std::min(sigma1.size(), sigma3.size());
    // n == 0 is tested first, so sigma3[0] is read only when it exists.
    if (n == 0 || std::all_of(sigma3.begin(), sigma3.begin() + static_cast<std::ptrdiff_t>(n),
                              [&](double x) { return x == sigma3[0]; })) {
        r.fallo = FalloAjuste::Sigma3Iguales;
        return r;
    }
    double sxy = 0, sxx = 0, sx = 0, sy = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const double x = sigma3[j];
        const double d = sigma1[j] - sigma3[j];
        const double y = d * d;
        sxy += x * y;
        sxx += x * x;
        sx += x;
        sy += y;
    }
    const double N = static_cast<double>(n);
    const double Sxy = sxy - sy * sx / N;
    const double Sxx = sxx - sx * sx / N;
    // Rounding can leave Sxx at or below zero even when the σ3 values differ, and m would then
    // divide by it.
    if (!(Sxx > 0)) {
        r.fallo = FalloAjuste::Sigma3Iguales;
        return r;
    }
    r.m = (1 / σc) * Sxy / Sxx;
    if (rocaIntacta) {
        r.s = 1;
    } else {
        r.s = (sy / N - σc * r.m * sx / N) / (σc * σc);
        // The negated test also sends a NaN intercept to the fallback, a line through the origin.
        if (!(r.s >= 0.00001)) {
            // With Σx = 0 the fallback's division has no meaning, so the fit stops here instead.
            if (sx == 0) {
                r.fallo = FalloAjuste::SumaSigma3Nula;
                return r;
            }
            r.s = 0;
            r.m = (sy / sx) / σc;
        }
    }
    // Also catches a slope at or below zero, including one the fallback gives when Σx is negative.
    if (!std::isfinite(r.m) || !(r.m > 0) || !std::isfinite(r.s)) r.fallo = FalloAjuste::MNoPositivo;
    return r;
}

bool PuedeMostrarAjusteLaboratorio(const Module1& m, Interacción& ui) {
    return PuedeCaracterizarRocasConLaboratorio(m, ui);
}

void AjustarConLaboratorio(Module1& m, Interacción& ui) {
    // The project data is replaced only when the dialog returns a copy; a cancelled dialog leaves
    // m as it was.
    if (std::optional<Module1> ajustado = ui.MostrarAjusteLaboratorio(m)) m = std::move(*ajustado);
}

void AjusteLaboratorio::Activar(const Module1& candidato, Interacción& ui) {
    copia_ = candidato;
    datosModificados_ = false;
    // Pairs of the last showing belong to another copy, perhaps another stratum.
    sigma1_.clear();
    sigma3_.clear();
    parSeleccionado_ = 0;
    TextoSigma1.clear();
    TextoSigma3.clear();
    // A negative stratum count is treated as none, and the count array is sized to n so that
    // NúmeroEnsayosEstrato(k) can be read for every stratum k from 1 to n.
    const int n = std::max<int>(copia_.NúmeroEstratos, 0);
    copia_.NúmeroEnsayosEstrato.ReDimPreserve(n);
    estratoAlFrente_ = 1;
    if (n > 0) {
        // Without laboratory data, stratum 1 is shown with no pairs and the tables are not read.
        if (copia_.DatosLaboratorioDados != Falso) MostrarEnsayosEstrato(1);
    } else {
        ui.Mensaje(msj::SinEstratosLaboratorio);
    }
    // m and s get one entry per stratum here, so that Aceptar can write into them.
    if (copia_.CaracterísticasEstratosDadas == Falso) {
        copia_.Parámetro_m.ReDim(n);
        copia_.Parámetro_s.ReDim(n);
    }
}

// Replaces the shown pairs with stratum k's pairs from the copy's tables; the caller must store
// the pairs shown first, or they are lost.
void AjusteLaboratorio::MostrarEnsayosEstrato(int k) {
    int c = copia_.NúmeroEnsayosEstrato(k);
    const Arreglo2<double>& t1 = copia_.Sigma1Laboratorio;
    const Arreglo2<double>& t3 = copia_.Sigma3Laboratorio;
    // A count the tables cannot hold (a damaged file) shows what they do hold.
    if (c > 0 && (!t1.Dimensionado() || !t3.Dimensionado() || t1.UBound(1) < k || t3.UBound(1) < k)) c = 0;
    // For example, a count of 5 with tables only 3 columns wide shows 3 pairs.
    if (c > 0) c = std::min({c, t1.UBound(2), t3.UBound(2)});
    sigma1_.clear();
    sigma3_.clear();
    for (int j = 1; j <= c; ++j) {
        sigma1_.push_back(t1(k, j));
        sigma3_.push_back(t3(k, j));
    }
    parSeleccionado_ = 0;
    TextoSigma1.clear();
    TextoSigma3.clear();
    estratoAlFrente_ = k;
}

// The count is written first, so the maximum over all strata includes it. With counts 3 and 5,
// storing 7 pairs into stratum 1 widens both tables to 7 columns, and ReDimPreserve keeps the
// other stratum's pairs. With no pairs the tables are left as they are, and the count of 0 alone
// hides the old values.
void AjusteLaboratorio::GuardarEnsayosEstrato(int k) {
    const int n = NúmeroPares();
    copia_.NúmeroEnsayosEstrato(k) = static_cast<Entero>(n);
    const Entero máximo = MáximoArregloEnteros(copia_.NúmeroEnsayosEstrato);
    if (n > 0) {
        copia_.Sigma1Laboratorio.ReDimPreserve(copia_.NúmeroEstratos, máximo);
        copia_.Sigma3Laboratorio.ReDimPreserve(copia_.NúmeroEstratos, máximo);
    }
    for (int j = 1; j <= n; ++j) {
        copia_.Sigma1Laboratorio(k, j) = sigma1_[static_cast<std::size_t>(j - 1)];
        copia_.Sigma3Laboratorio(k, j) = sigma3_[static_cast<std::size_t>(j - 1)];
    }
}

void AjusteLaboratorio::SeleccionarEstrato(int k) {
    // Clicking the stratum already in front does nothing, so its pairs and selection stay as they
    // are.
    if (k < 1 || k > NúmeroEstratos() || k == estratoAlFrente_) return;
    GuardarEnsayosEstrato(estratoAlFrente_);
    MostrarEnsayosEstrato(k);
}

void AjusteLaboratorio::SeleccionarPar(int j) {
    // Out-of-range indexes, including 0, are ignored.
    if (j < 1 || j > NúmeroPares()) return;
    TextoSigma1 = Str(Sigma1(j));
    TextoSigma3 = Str(Sigma3(j));
    parSeleccionado_ = j;
}

std::optional<std::pair<double, double>> AjusteLaboratorio::LeerPar(Interacción& ui) const {
    // σ1 is read first, so when both boxes are bad only the σ1 message is shown.
    const std::optional<double> s1 = LeerNúmero(TextoSigma1);
    if (!s1) {
        ui.Mensaje(msj::NúmeroSigma1);
        return std::nullopt;
    }
    const std::optional<double> s3 = LeerNúmero(TextoSigma3);
    if (!s3) {
        ui.Mensaje(msj::NúmeroSigma3);
        return std::nullopt;
    }
    return std::make_pair(*s1, *s3);
}

// The scan stops at the first pair whose σ1 is not greater than the new one: with σ1 = {300, 200,
// 200, 100}, a new 200 goes in at index 1. The selection is cleared because the indexes after p
// have moved.
void AjusteLaboratorio::Insertar(double s1, double s3) {
    // Descending σ1; a new pair goes before the pairs of equal σ1.
    std::size_t p = 0;
    while (p < sigma1_.size() && !(s1 >= sigma1_[p])) ++p;
    sigma1_.insert(sigma1_.begin() + static_cast<std::ptrdiff_t>(p), s1);
    sigma3_.insert(sigma3_.begin() + static_cast<std::ptrdiff_t>(p), s3);
    parSeleccionado_ = 0;
    datosModificados_ = true;
}

void AjusteLaboratorio::Agregar(Interacción& ui) {
    // With no strata there is nowhere to store a pair, and nothing is said.
    if (NúmeroEstratos() < 1) return;
    if (const auto par = LeerPar(ui)) Insertar(par->first, par->second);
}

void AjusteLaboratorio::Borrar(int j) {
    if (j < 1 || j > NúmeroPares()) return;
    sigma1_.erase(sigma1_.begin() + (j - 1));
    sigma3_.erase(sigma3_.begin() + (j - 1));
    parSeleccionado_ = 0;
    datosModificados_ = true;
}

void AjusteLaboratorio::Modificar(Interacción& ui) {
    if (parSeleccionado_ < 1 || parSeleccionado_ > NúmeroPares()) return;
    // The pair is read before the row is removed, so a refused pair leaves the row in place.
    // Insertar re-sorts the pair, so the changed pair may end up in another row.
    const auto par = LeerPar(ui);
    if (!par) return;
    Borrar(parSeleccionado_);
    Insertar(par->first, par->second);
}

std::optional<Module1> AjusteLaboratorio::Aceptar(Interacción& ui) {
    const int n = NúmeroEstratos();
    if (n < 1) {
        ui.Mensaje(msj::SinEstratosLaboratorio);
        return std::nullopt;
    }
    // Only the front stratum's pairs live outside the tables, and they are stored here as stratum
    // 1; the other strata were stored when the user moved away from them.
    if (estratoAlFrente_ != 1) {
        ui.Mensaje(msj::EstratoUnoAlFrente);
        return std::nullopt;
    }
    GuardarEnsayosEstrato(1);
    for (int i = 1; i <= n; ++i) {
        // The fit needs two distinct σ3 values, so fewer than two pairs is refused before any
        // question is asked.
        if (copia_.NúmeroEnsayosEstrato(i) < 2) {
            ui.Mensaje(msj::PuntosInsuficientes(i));
            return std::nullopt;
        }
    }
    std::vector<AjusteHoekBrown> ajustes;
    for (int i = 1; i <= n; ++i) {
        const Arreglo<double>& sc = copia_.CompresiónSimple;
        // A compression array shorter than the strata list gives 0, which is refused like any
        // non-positive value.
        const double σc = sc.Dimensionado() && sc.UBound() >= i ? sc(i) : 0.0;
        if (!(σc > 0)) {
            ui.Mensaje(msj::CompresiónNoPositiva(i));
            return std::nullopt;
        }
        // The question is asked stratum by stratum, so a refusal at stratum i comes after the
        // questions for strata 1 to i.
        const bool intacta = ui.Pregunta(msj::PreguntaRocaIntacta(i));
        std::vector<double> s1, s3;
        for (int j = 1; j <= copia_.NúmeroEnsayosEstrato(i); ++j) {
            s1.push_back(copia_.Sigma1Laboratorio(i, j));
            s3.push_back(copia_.Sigma3Laboratorio(i, j));
        }
        // The first stratum whose fit fails refuses the whole OK, and no stratum's m and s are
        // stored.
        const AjusteHoekBrown a = AjustarHoekBrown(s1, s3, σc, intacta);
        switch (a.fallo) {
            case FalloAjuste::Ninguno:
                break;
            case FalloAjuste::Sigma3Iguales:
                ui.Mensaje(msj::Sigma3Iguales(i));
                return std::nullopt;
            case FalloAjuste::SumaSigma3Nula:
                ui.Mensaje(msj::Sigma3SumaNula(i));
                return std::nullopt;
            case FalloAjuste::CompresiónNoPositiva:
                ui.Mensaje(msj::CompresiónNoPositiva(i));
                return std::nullopt;
            case FalloAjuste::MNoPositivo:
                ui.Mensaje(msj::AjusteSinM(i));
                return std::nullopt;
        }
        ajustes.push_back(a);
    }
    Module1 c = copia_;
    // Parámetro_m and Parámetro_s are enlarged only when too short, so any extra entries they hold
    // are kept.
    if (!c.Parámetro_m.Dimensionado() || c.Parámetro_m.UBound() < n) c.Parámetro_m.ReDimPreserve(n);
    if (!c.Parámetro_s.Dimensionado() || c.Parámetro_s.UBound() < n) c.Parámetro_s.ReDimPreserve(n);
    for (int i = 1; i <= n; ++i) {
        c.Parámetro_m(i) = ajustes[static_cast<std::size_t>(i - 1)].m;
        c.Parámetro_s(i) = ajustes[static_cast<std::size_t>(i - 1)].s;
    }
    c.DatosLaboratorioDados = Verdadero;
    c.ParámetrosRocaDeLaboratorio = Verdadero;
    // Marks the project unsaved, since the pairs and the fitted parameters are now part of it.
    c.DatosGuardados = Falso;
    // The copy keeps the pairs in its tables; only the working lists are emptied.
    sigma1_.clear();
    sigma3_.clear();
    parSeleccionado_ = 0;
    datosModificados_ = false;
    return c;
}

bool AjusteLaboratorio::Cancelar(Interacción& ui) {
    // Yes keeps the dialog open; No, or no change in this showing, closes it.
    if (datosModificados_ && ui.Pregunta(msj::PreguntaArchivar)) return false;
    datosModificados_ = false;
    return true;
}

}  // namespace pendix
