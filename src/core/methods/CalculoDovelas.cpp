#include "methods/CalculoDovelas.h"

#include <cmath>

#include "methods/MensajesMetodos.h"

namespace pendix {

namespace {

bool Alcanza(const Arreglo<double>& a, int n) { return a.Dimensionado() && a.UBound() >= n; }

}  // namespace

bool HayCargasExternas(const Module1& m) {
    return m.NúmeroCargasUniformes > 0 || m.NúmeroCargasPuntuales > 0 || m.EmpujeAguaGrieta != 0;
}

bool CargaUniformeEnDovela(const Module1& m, int j, double xo) {
    return m.CargaUniformeXo(j) <= xo && xo <= m.CargaUniformeXf(j);
}

Fin ComprobarDovelas(const Module1& m, const EstadoForm1& f, Interacción& ui, Superficie s, LecturaDovelas l) {
    const int n = m.NúmeroLíneasDovelas - 1;
    if (n < 1) {
        ui.Mensaje(mensajes::SinDovelas);
        return Desenlace::Fallido;
    }
    const Arreglo<double>* comunes[] = {&m.AnchoDovela,          &m.AbscisaCentroDovela, &m.OrdenadaCentroDovela,
                                        &m.OrdenadaTaludDovela,  &m.PesoUnitarioDovela,  &m.AlturaAguaSobreTalud,
                                        &m.PresiónPorosDovela,   &m.CohesiónDovela,      &m.TangenteFricciónDovela};
    for (int i = 1; i <= n; ++i) {
        bool completa = Alcanza(f.XBordeDovela, i + 1);
        for (const Arreglo<double>* a : comunes) completa = completa && Alcanza(*a, i);
        if (s == Superficie::Compuesta) completa = completa && Alcanza(f.PendienteBaseDovela, i);
        if (l == LecturaDovelas::Bishop && s == Superficie::Círculo)
            completa = completa && Alcanza(f.YFreáticoDovela, i);
        if (l == LecturaDovelas::Fellenius) {
            completa = completa && Alcanza(f.PendienteTerrenoDovela, i);
            if (s == Superficie::Compuesta) completa = completa && Alcanza(f.YFallaBordeDovela, i + 1);
        }
        if (!completa) {
            ui.Mensaje(mensajes::FaltanDatosDovela(i));
            return Desenlace::Fallido;
        }
        if (!(m.AnchoDovela(i) > 0)) {
            ui.Mensaje(mensajes::AnchoNulo(i));
            return Desenlace::Fallido;
        }
    }
    return std::nullopt;
}

Fin CalcularÁngulosBase(const Module1& m, EstadoForm1& f, Interacción& ui, Superficie s, double sentido) {
    const int n = m.NúmeroLíneasDovelas - 1;
    const double R = m.RadioCírculoFalla;
    if (s == Superficie::Círculo && !(R > 0)) {
        ui.Mensaje(mensajes::RadioNoPositivo);
        return Desenlace::Fallido;
    }
    f.ÁnguloBaseDovela.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        double a;
        if (s == Superficie::Círculo) {
            const double seno = sentido * (m.AbscisaCentroDovela(i) - m.AbscisaCentroCírculo) / R;
            // At |seno| = 1 the base is vertical and the methods divide by its cosine.
            if (!(std::abs(seno) < 1)) {
                ui.Mensaje(mensajes::FueraDelCírculo(i));
                return Desenlace::Fallido;
            }
            a = std::asin(seno);
        } else {
            a = std::atan(sentido * f.PendienteBaseDovela(i));
        }
        f.ÁnguloBaseDovela(i) = a;
    }
    return std::nullopt;
}

Fin FactorDeLasSumas(double sumaResistente, double sumaMotora, bool círculo, double R, const char* método,
                     Interacción& ui, double& factor) {
    if (sumaMotora == 0) {
        ui.Mensaje(mensajes::MomentoMotorNulo);
        return Desenlace::Fallido;
    }
    factor = círculo ? R * sumaResistente / sumaMotora : sumaResistente / sumaMotora;
    if (!std::isfinite(factor) || !(factor > 0)) {
        ui.Mensaje(mensajes::FactorNoPositivo(método));
        return Desenlace::Fallido;
    }
    return std::nullopt;
}

void AgregarAlHistorial(Module1& m, const EstadoForm1& f) {
    m.NúmeroDeIteración = static_cast<Entero>(m.NúmeroDeIteración + 1);
    m.FactorDeSeguridad.ReDimPreserve(m.NúmeroDeIteración);
    m.FactorDeSeguridad(m.NúmeroDeIteración) = f.FactorSeguridadActual;
}

void EsfuerzosEnLasBases(Module1& m, const EstadoForm1& f) {
    const int n = m.NúmeroLíneasDovelas - 1;
    const double F = f.FactorSeguridadActual;
    m.SumaEsfuerzosTangenciales = 0;
    m.SumaEsfuerzosNormalesTotales = 0;
    m.SumaEsfuerzosNormalesEfectivos = 0;
    m.EsfuerzoTangencialMovilizado.ReDim(n);
    m.EsfuerzoNormalEfectivo.ReDim(n);
    m.EsfuerzoNormalTotal.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        const double u = m.PresiónPorosDovela(i);
        const double sigma = std::cos(f.ÁnguloBaseDovela(i)) * f.FuerzaNormalDovela(i) / m.AnchoDovela(i);
        const double tau = ((sigma - u) * m.TangenteFricciónDovela(i) + m.CohesiónDovela(i)) / F;
        const double efectivo = sigma - u;
        m.EsfuerzoTangencialMovilizado(i) = tau;
        m.EsfuerzoNormalTotal(i) = sigma;
        m.EsfuerzoNormalEfectivo(i) = efectivo;
        m.SumaEsfuerzosTangenciales += tau;
        m.SumaEsfuerzosNormalesTotales += sigma;
        m.SumaEsfuerzosNormalesEfectivos += efectivo;
    }
}

}  // namespace pendix
