/*
 * Builds the slice table a method computes on, turns slice geometry into base angles, forms and
 * checks the factor of safety, derives base stresses from a pass, and copies results into the
 * project data and slice state. A method calls TablaParaMétodo first, then CalcularÁngulosBase,
 * runs its passes, and closes with FactorDeLasSumas and ComprobarFactorFinal. Each refusal shows
 * its message through `ui` and returns Fallido, while success returns an empty Fin. Every
 * per-slice vector keeps slice i at index i with slot 0 unused, and Copiar carries that layout
 * into the 1-based Arreglo.
 */
#include "methods/CalculoDovelas.h"

#include <cmath>
#include <string>

#include "methods/Mensajes.h"
#include "slices/BorradorDovelas.h"

namespace pendix {

const TablaDovelas* TablaParaMétodo(const Module1& m, const EstadoDovelas& d, Interacción& ui, LecturaDovelas lectura,
                                    TablaDovelas& tabla) {
    if (TipoDeSuperficie(m) == Superficie::Ninguna) {
        ui.Mensaje(mensajes::métodos::SinUniones);
        return nullptr;
    }
    std::string rechazo;
    // On refusal ReconstruirTablaDovelas leaves its reason in `rechazo`, which is shown as is. On
    // success the pointer returned is the caller's own `tabla`.
    if (!ReconstruirTablaDovelas(tabla, m, d, lectura, rechazo)) {
        ui.Mensaje(rechazo);
        return nullptr;
    }
    return &tabla;
}

Fin CalcularÁngulosBase(const TablaDovelas& t, Interacción& ui, std::vector<double>& ángulo) {
    const int n = t.Dovelas();
    const double R = t.radio;
    const bool círculo = t.superficie == Superficie::Círculo;
    // Written as !(R > 0) so that a NaN radius is refused as well as zero or negative ones.
    if (círculo && !(R > 0)) {
        ui.Mensaje(mensajes::métodos::RadioNoPositivo);
        return Desenlace::Fallido;
    }
    // Sizing to n + 1 lets slice i sit at index i. Slot 0 stays zero.
    ángulo.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        double a;
        if (círculo) {
            // `sentido` sets the sign so the angle follows the section's sense of calculation. For
            // example, with the slice centre 3 m past the circle centre, R = 10 and sentido 1,
            // seno is 0.3 and the angle is about 0.3047 rad.
            const double seno = t.sentido * (t(i).xo - t.xCentro) / R;
            // At |seno| = 1 the base is vertical and the methods divide by its cosine.
            if (!(std::abs(seno) < 1)) {
                ui.Mensaje(mensajes::métodos::FueraDelCírculo(i));
                return Desenlace::Fallido;
            }
            a = std::asin(seno);
        } else {
            // For example, a base slope of 1 with sentido −1 gives atan(−1) = −π/4.
            a = std::atan(t.sentido * t(i).pendienteBase);
        }
        ángulo[static_cast<std::size_t>(i)] = a;
    }
    return std::nullopt;
}

Fin FactorDeLasSumas(double sumaResistente, double sumaMotora, bool círculo, double R, const char* método,
                     Interacción& ui, double& factor) {
    // Only an exact zero is caught here. A sum that is merely tiny against the resisting one is
    // caught just below.
    if (sumaMotora == 0) {
        ui.Mensaje(mensajes::métodos::MomentoMotorNulo);
        return Desenlace::Fallido;
    }
    // For a circle the resisting forces become a moment about the centre. For example, R = 10 and
    // a resisting sum of 50 give 500, and a driving sum of 250 then gives a factor of 2.
    const double resistente = círculo ? R * sumaResistente : sumaResistente;
    if (MotorDespreciable(sumaMotora, resistente)) {
        ui.Mensaje(mensajes::métodos::NadaMueveLaMasa);
        return Desenlace::Fallido;
    }
    factor = resistente / sumaMotora;
    // Rejects infinite and NaN quotients as well as zero or negative factors.
    if (!std::isfinite(factor) || !(factor > 0)) {
        ui.Mensaje(mensajes::métodos::FactorNoPositivo(método));
        return Desenlace::Fallido;
    }
    return std::nullopt;
}

Fin ComprobarFactorFinal(double factor, const char* método, Interacción& ui) {
    // The negated test also sends NaN to the failure branch. A finite positive factor below the
    // minimum gets its own message.
    if (!(factor >= FactorSeguridadMínimo)) {
        const bool positivo = std::isfinite(factor) && factor > 0;
        ui.Mensaje(positivo ? mensajes::métodos::FactorMenorQueElMínimo(método) : mensajes::métodos::FactorNoPositivo(método));
        return Desenlace::Fallido;
    }
    return std::nullopt;
}

EsfuerzosBases EsfuerzosEnLasBases(const TablaDovelas& t, const ResultadoDovelas& r) {
    std::vector<double> σ(static_cast<std::size_t>(t.Dovelas()) + 1, 0.0);
    for (int i = 1; i <= t.Dovelas(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // The normal force over the base length (ancho / cos α) gives σ. For example, N = 100,
        // ancho 2 and α = 0 give σ = 50.
        σ[k] = std::cos(r.ángulo[k]) * r.normal[k] / t(i).ancho;
    }
    return EsfuerzosConNormales(t, σ, r.factor);
}

EsfuerzosBases EsfuerzosConNormales(const TablaDovelas& t, const std::vector<double>& σ, double F) {
    const int n = t.Dovelas();
    EsfuerzosBases e(n);
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const Dovela& v = t(i);
        const double sigma = σ[k];
        // Mobilized shear is (σ − u)·tanφ + c divided by F. For example, σ 50, u 10, tanφ 0.5, c 5
        // and F 1.25 give (20 + 5)/1.25 = 20.
        e.Poner(k, ((sigma - v.u) * v.tanφ + v.c) / F, sigma, sigma - v.u);
    }
    return e;
}

EsfuerzosBases::EsfuerzosBases(int dovelas) {
    for (auto* v : {&tangencial, &normalTotal, &normalEfectivo}) v->assign(static_cast<std::size_t>(dovelas) + 1, 0.0);
}

void EsfuerzosBases::Poner(std::size_t k, double tau, double sigma, double efectivo) {
    // at() throws for k past the sized range. The sums grow on every call, so a slice put twice
    // counts twice in them.
    tangencial.at(k) = tau;
    normalTotal.at(k) = sigma;
    normalEfectivo.at(k) = efectivo;
    sumaTangencial += tau;
    sumaNormalTotal += sigma;
    sumaNormalEfectivo += efectivo;
}

PrincipalesBases::PrincipalesBases(int dovelas) {
    for (auto* v : {&mayor, &menor}) v->assign(static_cast<std::size_t>(dovelas) + 1, 0.0);
}

void PrincipalesBases::Poner(std::size_t k, double σ1, double σ3) {
    mayor.at(k) = σ1;
    menor.at(k) = σ3;
    sumaMayor += σ1;
    sumaMenor += σ3;
}

namespace {

void Copiar(const std::vector<double>& v, Arreglo<double>& a) {
    const int n = static_cast<int>(v.size()) - 1;
    DimensionarParaLlenar(a, n);
    for (int i = 1; i <= n; ++i) a(i) = v[static_cast<std::size_t>(i)];
}

}  // namespace

void BorrarResultados(Module1& m, EstadoDovelas& d) {
    // Only a pair with both arrays sized is set aside, and emplace replaces any earlier pair held
    // in the slice state.
    if (m.EsfuerzoPrincipalMayor.Dimensionado() && m.EsfuerzoPrincipalMenor.Dimensionado()) {
        PrincipalesDeRoca& p = d.PrincipalesRoca.emplace();
        p.mayor.Intercambiar(m.EsfuerzoPrincipalMayor);
        p.menor.Intercambiar(m.EsfuerzoPrincipalMenor);
    }
    for (Arreglo<double>* a : {&m.EsfuerzoTangencialMovilizado, &m.EsfuerzoNormalEfectivo, &m.EsfuerzoNormalTotal,
                               &m.EsfuerzoPrincipalMayor, &m.EsfuerzoPrincipalMenor, &m.PrimerMultiplicador,
                               &m.SegundoMultiplicador, &m.AlturaAplicaciónEmpuje})
        a->Borrar();
    for (double* v : {&m.SumaEsfuerzosTangenciales, &m.SumaEsfuerzosNormalesTotales, &m.SumaEsfuerzosNormalesEfectivos,
                      &m.SumaEsfuerzosPrincipalesMayores, &m.SumaEsfuerzosPrincipalesMenores,
                      &m.SumaFuerzasHorizontales, &m.SumaFuerzasVerticales, &m.SumaMomentos})
        *v = 0;
    m.AlturasEmpujeDadas = Falso;
}

const PrincipalesDeRoca* PrincipalesApartados(const Module1& m, const EstadoDovelas& d, int dovelas) {
    const std::optional<PrincipalesDeRoca>& g = d.PrincipalesRoca;
    // The set-aside pair is returned only while the project has no principal stresses of its own
    // and the pair's upper bound equals the slice count.
    if (m.EsfuerzoPrincipalMayor.Dimensionado() || !g || !g->mayor.Dimensionado() || g->mayor.UBound() != dovelas)
        return nullptr;
    return &*g;
}

void ApartarPrincipalesLeídos(Module1& m, EstadoDovelas& d) {
    // Applies only to a rock project that has results whose principal sums are both zero and whose
    // two arrays are sized.
    if (m.SueloRoca != "R" || !m.CálculoRealizado || m.SumaEsfuerzosPrincipalesMayores != 0 ||
        m.SumaEsfuerzosPrincipalesMenores != 0 || !m.EsfuerzoPrincipalMayor.Dimensionado() ||
        !m.EsfuerzoPrincipalMenor.Dimensionado())
        return;
    bool alguno = false;
    for (const Arreglo<double>* a : {&m.EsfuerzoPrincipalMayor, &m.EsfuerzoPrincipalMenor})
        for (int i = 1; i <= a->UBound(); ++i) alguno = alguno || (*a)(i) != 0;
    if (alguno) {
        PrincipalesDeRoca& p = d.PrincipalesRoca.emplace();
        p.mayor.Intercambiar(m.EsfuerzoPrincipalMayor);
        p.menor.Intercambiar(m.EsfuerzoPrincipalMenor);
    }
    // Once the conditions hold, the project's arrays are erased whether or not the pair was kept.
    m.EsfuerzoPrincipalMayor.Borrar();
    m.EsfuerzoPrincipalMenor.Borrar();
}

void EscribirPasada(EstadoDovelas& d, const ResultadoDovelas& r) {
    d.FactorSeguridadActual = r.factor;
    Copiar(r.ángulo, d.ÁnguloBaseDovela);
    Copiar(r.normal, d.FuerzaNormalDovela);
}

void EscribirPasada(Module1& m, EstadoDovelas& d, const ResultadoDovelas& r) {
    EscribirPasada(d, r);
    // The history is 1-based and grows by one entry while keeping earlier ones. For example, after
    // three passes the counter becomes 4 and entry 4 holds this factor.
    m.NúmeroDeIteración = static_cast<Entero>(m.NúmeroDeIteración + 1);
    m.FactorDeSeguridad.ReDimPreserve(m.NúmeroDeIteración);
    m.FactorDeSeguridad(m.NúmeroDeIteración) = r.factor;
}

void EscribirEsfuerzos(Module1& m, const EsfuerzosBases& e) {
    Copiar(e.tangencial, m.EsfuerzoTangencialMovilizado);
    Copiar(e.normalEfectivo, m.EsfuerzoNormalEfectivo);
    Copiar(e.normalTotal, m.EsfuerzoNormalTotal);
    m.SumaEsfuerzosTangenciales = e.sumaTangencial;
    m.SumaEsfuerzosNormalesTotales = e.sumaNormalTotal;
    m.SumaEsfuerzosNormalesEfectivos = e.sumaNormalEfectivo;
}

void EscribirPrincipales(Module1& m, const PrincipalesBases& p) {
    Copiar(p.mayor, m.EsfuerzoPrincipalMayor);
    Copiar(p.menor, m.EsfuerzoPrincipalMenor);
    m.SumaEsfuerzosPrincipalesMayores = p.sumaMayor;
    m.SumaEsfuerzosPrincipalesMenores = p.sumaMenor;
}

}  // namespace pendix
