#pragma once
// Slices made by hand for the variational tests: the per-slice arrays filled as the slice
// preparation leaves them, for a failure surface given as a function y(x) under a ground
// line given as another, with equal widths between two abscissas.

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "commands/EstadoForm1.h"
#include "project/Module1.h"
#include "slices/TablaDovelas.h"
#include "variational/ChequeoEsfuerzos.h"
#include "variational/RocaVariacional.h"
#include "variational/SueloVariacional.h"
#include "variational/Variacional.h"
#include "SeccionDePrueba.h"
#include "TablaDePrueba.h"

namespace pendix::prueba {

struct Perfil {
    std::function<double(double)> falla;    // ordinate of the failure surface
    std::function<double(double)> terreno;  // ordinate of the ground
    double xCresta = 0;                     // abscissa of failure point 1 (the largest)
    double xPie = 0;                        // abscissa of the last failure point
    int dovelas = 0;
    double pesoUnitario = 2.0;
    double cohesión = 1.0;
    double tanφ = 0.5;
};

// Boundaries, centres, ordinates, slopes and strength of every slice; no water, no loads.
inline void DovelasDeMano(Module1& m, EstadoForm1& f, const Perfil& p) {
    const int N = p.dovelas;
    const double ancho = (p.xCresta - p.xPie) / N;
    std::vector<double> bordes;
    for (int j = 1; j <= N + 1; ++j) bordes.push_back(j == N + 1 ? p.xPie : p.xCresta - (j - 1) * ancho);
    SecciónDePrueba(m, f)
        .DovelasPreparadas(bordes, p.falla, p.terreno)
        .ResistenciaPorTangente(p.pesoUnitario, p.cohesión, p.tanφ);
    f.GradientePresiónPorosDovela.ReDim(N);
}

// Marks the six preparation steps as done, so that a command asks whether anything changed and
// keeps the slices made by hand on No; the surface gets the one joint a command requires.
inline void PreparaciónHecha(Module1& m, EstadoDovelas& f) {
    m.NúmeroUniones = 1;
    m.TipoUnión.ReDim(1);
    m.TipoUnión(1) = "L";
    f.InterseccionesCalculadas = f.AbscisasCambioEstratoOrdenadas = f.DovelasGeneradas = Verdadero;
    f.CotasTerrenoFreáticoCalculadas = f.PropiedadesBaseAsignadas = f.PresionesPorosEstimadas = Verdadero;
}

// The slice table the variational methods read from slices made by hand.
inline TablaDovelas TablaVariacional(const Module1& m, const EstadoDovelas& f) {
    return std::get<TablaDovelas>(ConstruirTablaDovelas(m, f, LecturaDovelas::Variacional));
}

// The start values of a variational run from the project's calculation parameters, and the
// stresses handed back by an earlier run, if given.
inline InicioVariacional InicioDelProyecto(const Module1& m, std::optional<std::vector<double>> esfuerzos = {}) {
    InicioVariacional inicio;
    inicio.MultiplicadorLagrange1 = m.MultiplicadorLagrange1;
    inicio.MultiplicadorLagrange2 = m.MultiplicadorLagrange2;
    inicio.FSInicial = m.FSInicial;
    inicio.EsfuerzoInicialCresta = m.EsfuerzoInicialCresta;
    inicio.modo = ModoDeChequeo(m);
    inicio.esfuerzosUsuario = std::move(esfuerzos);
    return inicio;
}

// The soil method on the slices of the project as its command gives them: the slice table
// (a refusal is shown as the command shows it) and the project's start values.
inline FinIteraciones ResolverSuelo(const Module1& m, const EstadoDovelas& f, Interacción& ui, CorridaVariacional& r,
                                    std::optional<std::vector<double>> esfuerzos = {}) {
    auto t = ConstruirTablaDovelas(m, f, LecturaDovelas::Variacional);
    if (const std::string* rechazo = std::get_if<std::string>(&t)) {
        ui.Mensaje(*rechazo);
        return {FinIterativo::Fallido, *rechazo};
    }
    return ResolverSueloVariacionalEn(std::get<TablaDovelas>(t), InicioDelProyecto(m, std::move(esfuerzos)), ui, r);
}

// The rock method likewise.
inline FinIteraciones ResolverRoca(const Module1& m, const EstadoDovelas& f, Interacción& ui, CorridaVariacional& r,
                                   std::optional<std::vector<double>> esfuerzos = {}) {
    const TablaDovelas t = std::get<TablaDovelas>(ConstruirTablaDovelas(m, f, LecturaDovelas::VariacionalRoca));
    return ResolverRocaVariacionalEn(t, InicioDelProyecto(m, std::move(esfuerzos)), ui, r);
}

// A 1:1 slope 10 m high between x = 10 (toe) and x = 20 (crest), flat beyond.
inline double TerrenoTalud(double x) { return x >= 20 ? 10.0 : (x <= 10 ? 0.0 : x - 10); }

// The circle of centre (12, 18) and radius 20 under that slope: it leaves the crest level at
// x = 12 + √336 and the toe level at x = 12 − √76.
inline Perfil CírculoBajoTalud(int dovelas, double cohesión, double tanφ) {
    Perfil p;
    p.falla = [](double x) { return 18 - std::sqrt(400 - (x - 12) * (x - 12)); };
    p.terreno = TerrenoTalud;
    p.xCresta = 12 + std::sqrt(336.0);
    p.xPie = 12 - std::sqrt(76.0);
    p.dovelas = dovelas;
    p.cohesión = cohesión;
    p.tanφ = tanφ;
    return p;
}

}  // namespace pendix::prueba
