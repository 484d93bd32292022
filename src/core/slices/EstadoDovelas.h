#pragma once
// Calculation state the main window keeps between the steps of the slice preparation and
// the methods: the discretised failure surface and its crossings, the slice boundaries,
// the ordinates at the slices, the six step flags and the methods' working values.
// K = NúmeroLíneasDovelas (project data); per-boundary arrays 0..K, per-slice 0..K-1.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/Module1.h"

namespace pendix {

struct BorradorDovelas;

// Working storage that the preparation and the methods reuse from one trial surface to the
// next, so that the radius search allocates nothing after its first surfaces. It holds no
// result of its own: a copy of the state starts without it, assigning or restoring a state
// keeps the target's, and two states compare equal whatever it holds.
class Borrador {
public:
    Borrador() noexcept;
    Borrador(const Borrador&) noexcept;
    Borrador(Borrador&& otro) noexcept;
    Borrador& operator=(const Borrador&) noexcept { return *this; }
    Borrador& operator=(Borrador&&) noexcept { return *this; }
    ~Borrador();
    // Made on first use.
    BorradorDovelas& operator*();
    friend bool operator==(const Borrador&, const Borrador&) { return true; }

private:
    std::unique_ptr<BorradorDovelas> p_;
};

// Stresses the stress-check dialog of a variational run handed back for the next run of the
// same method on the same slices: normal stresses of the soil method ("S") or σ3 of the rock
// method ("R"), slice i at index i − 1, with the number of slice boundaries of that run.
struct EsfuerzosDelUsuario {
    std::string tipo;
    Entero líneasDovelas = 0;
    std::vector<double> sigma;
    friend bool operator==(const EsfuerzosDelUsuario&, const EsfuerzosDelUsuario&) = default;
};

// The principal stresses of every slice in the last rock calculation, once a later
// calculation's results took their place in the project data: the instantaneous parameters on
// the Hoek-Brown envelope are estimated from them (their sums follow from them). The arrays'
// bounds are the slices of that calculation.
struct PrincipalesDeRoca {
    Arreglo<double> mayor{"EsfuerzoPrincipalMayor"};
    Arreglo<double> menor{"EsfuerzoPrincipalMenor"};
    friend bool operator==(const PrincipalesDeRoca&, const PrincipalesDeRoca&) = default;
};

// The strata's properties as the last preparation gave them to the slices. A calculation whose
// strata hold others (accepted in their windows, derived by Janbu for rock) prepares its slices
// again without asking whether anything changed, as a project opened from its file does.
struct EstratosPreparados {
    // Each property array of the strata in turn (cohesion, friction, unit weights, type, pore
    // pressure parameter, consolidation, construction time, m_i, GSI, m, s, compressive
    // strength): its element count, -1 when erased, then its elements. One buffer, reused from
    // one preparation to the next, rather than thirteen arrays allocated at each.
    std::vector<double> valores;
    friend bool operator==(const EstratosPreparados&, const EstratosPreparados&) = default;
};

struct EstadoDovelas {
    // Failure surface and crossings with the strata (step 1).
    double OrdenadaPrimerPuntoFalla = 0;
    double OrdenadaÚltimoPuntoFalla = 0;
    Arreglo<double> XFallaDiscretizada{"XFallaDiscretizada"};
    Arreglo<double> YFallaDiscretizada{"YFallaDiscretizada"};
    Entero NúmeroPuntosFallaDiscretizada = 0;
    Entero NúmeroTramosDiscretizados = 0;
    Arreglo<std::string> TipoTramoDiscretizado{"TipoTramoDiscretizado"};
    Entero NúmeroIntersecciones = 0;
    Arreglo<double> XIntersección{"XIntersección"};
    Arreglo<Entero> EstratoIntersección{"EstratoIntersección"};
    Arreglo<double> PendienteFallaIntersección{"PendienteFallaIntersección"};
    Arreglo<double> PendienteEstratoIntersección{"PendienteEstratoIntersección"};
    double RadioArco = 0;
    double XExtremoCírculo = 0;

    // Key abscissas, slice boundaries and failure ordinates (steps 2 and 3).
    double AbscisaMáximaFalla = 0;
    double AbscisaMínimaFalla = 0;
    Arreglo<double> AbscisasCambioEstrato{"AbscisasCambioEstrato"};
    Entero NúmeroAbscisasCambioEstrato = 0;
    Arreglo<double> XBordeDovela{"XBordeDovela"};
    Arreglo<double> YFallaBordeDovela{"YFallaBordeDovela"};
    Bandera OrdenadaEncontrada = Falso;

    // Ground, water table and strata at the slices (steps 4 and 5).
    Arreglo<double> YTerrenoBordeDovela{"YTerrenoBordeDovela"};
    Arreglo<double> PendienteTerrenoDovela{"PendienteTerrenoDovela"};
    Arreglo<double> YFreáticoBordeDovela{"YFreáticoBordeDovela"};
    Arreglo<double> YFreáticoDovela{"YFreáticoDovela"};
    Arreglo2<double> YEstratoDovela{"YEstratoDovela"};  // (stratum, slice)

    // Base and pore pressure (step 6). The slices hold the water of one answer to the
    // rapid-drawdown question, the one of the run that prepared them; a run that answers
    // otherwise prepares them again.
    Arreglo<double> PendienteBaseDovela{"PendienteBaseDovela"};
    Arreglo<double> GradientePresiónPorosDovela{"GradientePresiónPorosDovela"};
    Bandera DesembalseRápido = Falso;

    // The slices the project's pore pressures belong to (centre abscissa and base ordinate of
    // each): the pressures are offered for keeping only to a preparation that cuts the same.
    Arreglo<double> AbscisaCentroPresiones{"AbscisaCentroPresiones"};
    Arreglo<double> OrdenadaCentroPresiones{"OrdenadaCentroPresiones"};

    // Working state of the methods.
    double FactorSeguridadActual = 0;
    Arreglo<double> FuerzaNormalDovela{"FuerzaNormalDovela"};
    Arreglo<double> ÁnguloBaseDovela{"ÁnguloBaseDovela"};
    std::optional<EsfuerzosDelUsuario> EsfuerzosUsuario;
    std::optional<PrincipalesDeRoca> PrincipalesRoca;
    EstratosPreparados EstratosDeLasDovelas;

    // The six step flags of the preparation chain, True = done.
    Bandera InterseccionesCalculadas = Falso;
    Bandera AbscisasCambioEstratoOrdenadas = Falso;
    Bandera DovelasGeneradas = Falso;
    Bandera CotasTerrenoFreáticoCalculadas = Falso;
    Bandera PropiedadesBaseAsignadas = Falso;
    Bandera PresionesPorosEstimadas = Falso;

    Borrador borrador;

    friend bool operator==(const EstadoDovelas&, const EstadoDovelas&) = default;
};

// Clears the six step flags: what the preparation read has changed, so the next calculation
// prepares its slices again without asking whether anything changed.
inline void OlvidarPreparación(EstadoDovelas& f) {
    f.InterseccionesCalculadas = Falso;
    f.AbscisasCambioEstratoOrdenadas = Falso;
    f.DovelasGeneradas = Falso;
    f.CotasTerrenoFreáticoCalculadas = Falso;
    f.PropiedadesBaseAsignadas = Falso;
    f.PresionesPorosEstimadas = Falso;
}

}  // namespace pendix
