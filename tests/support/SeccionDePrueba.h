#pragma once
// The one builder of test sections: ground, failure surface and its joints, water table,
// strata and their soils written into the project data, and slice boundaries laid by hand
// into the slice state for the tests that start after the slices were cut. Each call writes
// at once, so a test can follow the builder with its own changes:
//
//     SecciónDePrueba(m, f).Talud({{40, 10}, {0, 0}}).FallaRecta({{30, 10}, {10, 0}}).Estratos(...);

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "commands/EstadoForm1.h"
#include "project/Module1.h"

namespace pendix::prueba {

using Puntos = std::vector<std::pair<double, double>>;

struct Unión {
    int inicial, final;
    std::string tipo;
};

struct Suelo {
    double c = 0, fi = 0, gm = 0, gs = 0;
    Entero tipo = 2;  // 1 fill, 2 natural
    double B = 0, Cv = 0, t = 0;
};

// An array dimensioned to the values given, element 1 first.
template <class T>
void Llenar(Arreglo<T>& a, const std::type_identity_t<std::vector<T>>& valores) {
    a.ReDim(static_cast<int>(valores.size()));
    for (std::size_t i = 0; i < valores.size(); ++i) a(static_cast<int>(i) + 1) = valores[i];
}

// A polyline into its abscissas, ordinates and count.
inline void Poligonal(Arreglo<double>& x, Arreglo<double>& y, Entero& n, const Puntos& puntos) {
    n = static_cast<Entero>(puntos.size());
    x.ReDim(n);
    y.ReDim(n);
    for (int k = 1; k <= n; ++k) {
        x(k) = puntos[static_cast<std::size_t>(k - 1)].first;
        y(k) = puntos[static_cast<std::size_t>(k - 1)].second;
    }
}

class SecciónDePrueba {
public:
    explicit SecciónDePrueba(Module1& m) : m_(m) {}
    SecciónDePrueba(Module1& m, EstadoForm1& f) : m_(m), f_(&f) {}

    SecciónDePrueba& Talud(const Puntos& p) {
        Poligonal(m_.XTalud, m_.YTalud, m_.NúmeroPuntosTalud, p);
        return *this;
    }
    SecciónDePrueba& Freático(const Puntos& p) {
        Poligonal(m_.XFreático, m_.YFreático, m_.NúmeroPuntosFreático, p);
        return *this;
    }
    // The failure points alone; the joints are left as they are.
    SecciónDePrueba& Falla(const Puntos& p) {
        Poligonal(m_.XFalla, m_.YFalla, m_.NúmeroPuntosFalla, p);
        return *this;
    }
    // The failure points with their joints, which count as defined.
    SecciónDePrueba& Falla(const Puntos& p, const std::vector<Unión>& uniones) {
        return Falla(p).Uniones(uniones);
    }
    // Straight joints between every pair of consecutive failure points.
    SecciónDePrueba& FallaRecta(const Puntos& p) {
        std::vector<Unión> u;
        for (int i = 1; i < static_cast<int>(p.size()); ++i) u.push_back({i, i + 1, "L"});
        return Falla(p, u);
    }
    SecciónDePrueba& Uniones(const std::vector<Unión>& uniones) {
        const int nu = static_cast<int>(uniones.size());
        m_.NúmeroUniones = static_cast<Entero>(nu);
        m_.PuntoInicialUnión.ReDim(nu);
        m_.PuntoFinalUnión.ReDim(nu);
        m_.TipoUnión.ReDim(nu);
        for (int u = 1; u <= nu; ++u) {
            const Unión& j = uniones[static_cast<std::size_t>(u - 1)];
            m_.PuntoInicialUnión(u) = j.inicial;
            m_.PuntoFinalUnión(u) = j.final;
            m_.TipoUnión(u) = j.tipo;
        }
        m_.UnionesDefinidas = Verdadero;
        return *this;
    }
    // Strata boundaries, stratum 1 on top; the point table is as wide as the longest.
    SecciónDePrueba& Estratos(const std::vector<Puntos>& fronteras) {
        const int NE = static_cast<int>(fronteras.size());
        m_.NúmeroEstratos = static_cast<Entero>(NE);
        m_.NúmeroPuntosEstrato.ReDim(NE);
        std::size_t máximo = 0;
        for (const Puntos& p : fronteras) máximo = std::max(máximo, p.size());
        m_.XEstrato.ReDim(NE, static_cast<int>(máximo));
        m_.YEstrato.ReDim(NE, static_cast<int>(máximo));
        for (int j = 1; j <= NE; ++j) {
            const Puntos& p = fronteras[static_cast<std::size_t>(j - 1)];
            m_.NúmeroPuntosEstrato(j) = static_cast<Entero>(p.size());
            for (int k = 1; k <= static_cast<int>(p.size()); ++k) {
                m_.XEstrato(j, k) = p[static_cast<std::size_t>(k - 1)].first;
                m_.YEstrato(j, k) = p[static_cast<std::size_t>(k - 1)].second;
            }
        }
        return *this;
    }
    // The soil of every stratum, in order; the section becomes a soil section.
    SecciónDePrueba& Suelos(const std::vector<Suelo>& suelos) {
        const int NE = static_cast<int>(suelos.size());
        m_.SueloRoca = "S";
        for (Arreglo<double>* a : {&m_.Cohesión, &m_.Fricción, &m_.PesoUnitarioHúmedo, &m_.PesoUnitarioSaturado,
                                   &m_.ParámetroPresiónIntersticial, &m_.CoeficienteConsolidaciónVertical,
                                   &m_.TiempoDeConstrucción})
            a->ReDim(NE);
        m_.TipoEstrato.ReDim(NE);
        for (int j = 1; j <= NE; ++j) {
            const Suelo& s = suelos[static_cast<std::size_t>(j - 1)];
            m_.Cohesión(j) = s.c;
            m_.Fricción(j) = s.fi;
            m_.PesoUnitarioHúmedo(j) = s.gm;
            m_.PesoUnitarioSaturado(j) = s.gs;
            m_.TipoEstrato(j) = s.tipo;
            m_.ParámetroPresiónIntersticial(j) = s.B;
            m_.CoeficienteConsolidaciónVertical(j) = s.Cv;
            m_.TiempoDeConstrucción(j) = s.t;
        }
        return *this;
    }
    // Slice boundaries at the given abscissas (decreasing) with the failure ordinate falla(x)
    // at every boundary and below every centre, as the slice cutting leaves them.
    SecciónDePrueba& Dovelas(const std::vector<double>& bordes, const std::function<double(double)>& falla) {
        EstadoForm1& f = Estado();
        const int K = static_cast<int>(bordes.size());
        m_.NúmeroLíneasDovelas = static_cast<Entero>(K);
        f.XBordeDovela.ReDim(K);
        f.YFallaBordeDovela.ReDim(K);
        for (int b = 1; b <= K; ++b) {
            f.XBordeDovela(b) = bordes[static_cast<std::size_t>(b - 1)];
            f.YFallaBordeDovela(b) = falla(f.XBordeDovela(b));
        }
        m_.AbscisaCentroDovela.ReDim(K - 1);
        m_.OrdenadaCentroDovela.ReDim(K - 1);
        for (int i = 1; i <= K - 1; ++i) {
            m_.AbscisaCentroDovela(i) = (f.XBordeDovela(i) + f.XBordeDovela(i + 1)) / 2;
            m_.OrdenadaCentroDovela(i) = falla(m_.AbscisaCentroDovela(i));
        }
        f.OrdenadaPrimerPuntoFalla = f.YFallaBordeDovela(1);
        return *this;
    }

    // Slices as the preparation leaves them for the methods: boundaries at the given abscissas
    // (decreasing), failure and ground ordinates at the boundaries and centres, widths, slopes,
    // and the water table's ordinate, pore pressure and ponding per slice (none without a
    // water line: the water ordinate is then the base's). Strength and weight come after.
    SecciónDePrueba& DovelasPreparadas(const std::vector<double>& bordes, const std::function<double(double)>& falla,
                                       const std::function<double(double)>& terreno,
                                       const std::function<double(double)>& freático = {}) {
        EstadoForm1& f = Estado();
        const int K = static_cast<int>(bordes.size());
        const int n = K - 1;
        m_.NúmeroLíneasDovelas = static_cast<Entero>(K);
        f.XBordeDovela.ReDim(K);
        f.YFallaBordeDovela.ReDim(K);
        f.YTerrenoBordeDovela.ReDim(K);
        for (int b = 1; b <= K; ++b) {
            const double x = bordes[static_cast<std::size_t>(b - 1)];
            f.XBordeDovela(b) = x;
            f.YFallaBordeDovela(b) = falla(x);
            f.YTerrenoBordeDovela(b) = terreno(x);
        }
        for (Arreglo<double>* a : {&m_.AnchoDovela, &m_.AbscisaCentroDovela, &m_.OrdenadaCentroDovela,
                                   &m_.OrdenadaTaludDovela, &m_.PesoUnitarioDovela, &m_.AlturaAguaSobreTalud,
                                   &m_.PresiónPorosDovela, &m_.CohesiónDovela, &m_.FricciónDovela,
                                   &m_.TangenteFricciónDovela, &f.PendienteBaseDovela, &f.PendienteTerrenoDovela,
                                   &f.YFreáticoDovela})
            a->ReDim(n);
        for (int i = 1; i <= n; ++i) {
            const double xd = f.XBordeDovela(i), xi = f.XBordeDovela(i + 1);
            const double xo = (xd + xi) / 2;
            const double yo = falla(xo), yt = terreno(xo);
            m_.AnchoDovela(i) = xd - xi;
            m_.AbscisaCentroDovela(i) = xo;
            m_.OrdenadaCentroDovela(i) = yo;
            m_.OrdenadaTaludDovela(i) = yt;
            f.PendienteBaseDovela(i) = (f.YFallaBordeDovela(i) - f.YFallaBordeDovela(i + 1)) / (xd - xi);
            f.PendienteTerrenoDovela(i) = (f.YTerrenoBordeDovela(i) - f.YTerrenoBordeDovela(i + 1)) / (xd - xi);
            const double yw = freático ? freático(xo) : yo;
            f.YFreáticoDovela(i) = yw;
            if (freático) {
                m_.PresiónPorosDovela(i) = std::max(0.0, yw - yo);
                m_.AlturaAguaSobreTalud(i) = std::max(0.0, yw - yt);
            }
        }
        return *this;
    }
    // The same unit weight, cohesion and friction angle (degrees) in every slice.
    SecciónDePrueba& Resistencia(double pesoUnitario, double cohesión, double fricción) {
        const double π = 4 * std::atan(1.0);
        for (int i = 1; i < m_.NúmeroLíneasDovelas; ++i) {
            m_.PesoUnitarioDovela(i) = pesoUnitario;
            m_.CohesiónDovela(i) = cohesión;
            m_.FricciónDovela(i) = fricción;
            m_.TangenteFricciónDovela(i) = std::tan(π * fricción / 180);
        }
        return *this;
    }
    // The same, with the friction given by its tangent, kept exactly.
    SecciónDePrueba& ResistenciaPorTangente(double pesoUnitario, double cohesión, double tanφ) {
        const double π = 4 * std::atan(1.0);
        for (int i = 1; i < m_.NúmeroLíneasDovelas; ++i) {
            m_.PesoUnitarioDovela(i) = pesoUnitario;
            m_.CohesiónDovela(i) = cohesión;
            m_.TangenteFricciónDovela(i) = tanφ;
            m_.FricciónDovela(i) = std::atan(tanφ) * 180 / π;
        }
        return *this;
    }

    Module1& Datos() { return m_; }
    EstadoForm1& Estado() {
        if (!f_) throw std::logic_error("SecciónDePrueba: las dovelas necesitan el estado de las dovelas");
        return *f_;
    }

private:
    Module1& m_;
    EstadoForm1* f_ = nullptr;
};

}  // namespace pendix::prueba
