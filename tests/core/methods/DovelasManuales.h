#pragma once
// Slices made by hand for the method tests: a section described by its failure, ground and
// water lines and its slice boundaries, written into the project data and slice state the
// way the preparation leaves them by the shared section builder. A section can be moved or mirrored as a whole.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "commands/EstadoForm1.h"
#include "methods/Mensajes.h"
#include "project/Module1.h"
#include "slices/Mensajes.h"

namespace pendix::prueba {

struct CargaUniformeManual {
    double xo, xf, qx, qy;
};
struct CargaPuntualManual {
    double x, y, px, py;
};

struct SecciónManual {
    std::vector<double> bordes;             // decreasing abscissas, boundary 1 first
    std::function<double(double)> falla;    // failure-surface ordinate
    std::function<double(double)> terreno;  // ground ordinate
    std::function<double(double)> freático; // water ordinate; empty: no water table
    double pesoUnitario = 2.0;
    double cohesión = 1.0;
    double fricción = 30.0;  // degrees
    bool círculo = false;
    double xc = 0, yc = 0, radio = 0;  // circle
    double xr = 0, yr = 0;             // reference centre
    double kh = 0, kv = 0;
    double fsInicial = 1.5;
    std::vector<CargaUniformeManual> uniformes;
    std::vector<CargaPuntualManual> puntuales;
};

// The same section moved by (dx, dy).
inline SecciónManual Trasladada(SecciónManual s, double dx, double dy) {
    for (double& b : s.bordes) b += dx;
    auto mover = [dx, dy](std::function<double(double)> g) -> std::function<double(double)> {
        if (!g) return g;
        return [g, dx, dy](double x) { return g(x - dx) + dy; };
    };
    s.falla = mover(s.falla);
    s.terreno = mover(s.terreno);
    s.freático = mover(s.freático);
    s.xc += dx;
    s.yc += dy;
    s.xr += dx;
    s.yr += dy;
    for (auto& q : s.uniformes) q.xo += dx, q.xf += dx;
    for (auto& p : s.puntuales) p.x += dx, p.y += dy;
    return s;
}

// The mirror image about the vertical x = eje: abscissas x -> 2·eje - x, horizontal point
// forces reversed; distributed pressures keep their values (they act on the ground surface).
inline SecciónManual Reflejada(SecciónManual s, double eje) {
    for (double& b : s.bordes) b = 2 * eje - b;
    std::reverse(s.bordes.begin(), s.bordes.end());
    auto reflejar = [eje](std::function<double(double)> g) -> std::function<double(double)> {
        if (!g) return g;
        return [g, eje](double x) { return g(2 * eje - x); };
    };
    s.falla = reflejar(s.falla);
    s.terreno = reflejar(s.terreno);
    s.freático = reflejar(s.freático);
    s.xc = 2 * eje - s.xc;
    s.xr = 2 * eje - s.xr;
    for (auto& q : s.uniformes) {
        const double xo = 2 * eje - q.xf;
        q.xf = 2 * eje - q.xo;
        q.xo = xo;
    }
    for (auto& p : s.puntuales) p.x = 2 * eje - p.x, p.px = -p.px;
    return s;
}

inline void Preparar(const SecciónManual& s, Module1& m, EstadoForm1& f) {
    SecciónDePrueba(m, f)
        .DovelasPreparadas(s.bordes, s.falla, s.terreno, s.freático)
        .Resistencia(s.pesoUnitario, s.cohesión, s.fricción);
    f.AbscisaMáximaFalla = s.bordes.front();
    f.AbscisaMínimaFalla = s.bordes.back();
    f.OrdenadaPrimerPuntoFalla = s.falla(s.bordes.front());
    f.OrdenadaÚltimoPuntoFalla = s.falla(s.bordes.back());

    m.NúmeroUniones = 1;
    m.TipoUnión.ReDim(1);
    m.TipoUnión(1) = s.círculo ? "C" : "L";
    m.RadioCírculoFalla = s.radio;
    f.RadioArco = s.radio;
    m.AbscisaCentroCírculo = s.xc;
    m.OrdenadaCentroCírculo = s.yc;
    m.AbscisaCentroReferencia = s.xr;
    m.OrdenadaCentroReferencia = s.yr;
    m.CoeficienteSísmicoHorizontal = s.kh;
    m.CoeficienteSísmicoVertical = s.kv;
    m.FSInicial = s.fsInicial;

    const int nu = static_cast<int>(s.uniformes.size());
    m.NúmeroCargasUniformes = static_cast<Entero>(nu);
    for (Arreglo<double>* a : {&m.CargaUniformeXo, &m.CargaUniformeXf, &m.CargaUniformeQx, &m.CargaUniformeQy})
        a->ReDim(nu);
    for (int j = 1; j <= nu; ++j) {
        const auto& q = s.uniformes[static_cast<std::size_t>(j - 1)];
        m.CargaUniformeXo(j) = q.xo;
        m.CargaUniformeXf(j) = q.xf;
        m.CargaUniformeQx(j) = q.qx;
        m.CargaUniformeQy(j) = q.qy;
    }
    const int np = static_cast<int>(s.puntuales.size());
    m.NúmeroCargasPuntuales = static_cast<Entero>(np);
    for (Arreglo<double>* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy}) a->ReDim(np);
    for (int j = 1; j <= np; ++j) {
        const auto& p = s.puntuales[static_cast<std::size_t>(j - 1)];
        m.CargaPuntualX(j) = p.x;
        m.CargaPuntualY(j) = p.y;
        m.CargaPuntualPx(j) = p.px;
        m.CargaPuntualPy(j) = p.py;
    }

    // The slices are ready: every preparation step counts as done.
    f.InterseccionesCalculadas = f.AbscisasCambioEstratoOrdenadas = f.DovelasGeneradas = Verdadero;
    f.CotasTerrenoFreáticoCalculadas = f.PropiedadesBaseAsignadas = f.PresionesPorosEstimadas = Verdadero;
}

// The opening of a calculation command run on the slices made by hand, as from its menu item:
// No to the rapid drawdown and No to preparing the slices again, which keeps them. The test
// scripts what follows: what the method asks and the message that ends the command.
inline InteracciónGuionada& ConservandoLasDovelas(InteracciónGuionada& ui) {
    return ui.EsperarPregunta(mensajes::métodos::PreguntaDesembalseRápido, false)
        .EsperarPregunta(mensajes::dovelas::PreguntaPrimeraVez, false);
}

// A test-case name for GoogleTest, which accepts only ASCII letters and digits.
inline std::string NombreDeCaso(const std::string& nombre) {
    static const std::pair<const char*, char> acentos[] = {{"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'},
                                                           {"ú", 'u'}, {"ñ", 'n'}, {"Á", 'A'}, {"É", 'E'}};
    std::string r;
    for (std::size_t i = 0; i < nombre.size();) {
        bool hecho = false;
        for (const auto& [con, sin] : acentos) {
            const std::string a = con;
            if (nombre.compare(i, a.size(), a) == 0) {
                r += sin;
                i += a.size();
                hecho = true;
                break;
            }
        }
        if (!hecho) r += nombre[i++];
    }
    return r;
}

// Planar wedge: failure plane y = x/2 from (0, 0) to (20, 10) under a 45° face y = x up to
// the crest y = 10; four slices 5 m wide, centres 17.5, 12.5, 7.5 and 2.5.
inline SecciónManual Cuña() {
    SecciónManual s;
    s.bordes = {20, 15, 10, 5, 0};
    s.falla = [](double x) { return 0.5 * x; };
    s.terreno = [](double x) { return std::min(x, 10.0); };
    s.xr = 5;
    s.yr = 20;
    return s;
}

// Circle of centre (0, 10) and radius 10; slices (9, 7), (7, 5) and (5, -5), whose centres
// 8, 6 and 0 lie on the circle at ordinates 4, 2 and 0; ground y = min(x + 2, 10) above
// them at 10, 8 and 2.
inline SecciónManual Círculo() {
    SecciónManual s;
    s.bordes = {9, 7, 5, -5};
    s.falla = [](double x) { return 10 - std::sqrt(std::max(0.0, 100 - x * x)); };
    s.terreno = [](double x) { return std::min(x + 2, 10.0); };
    s.círculo = true;
    s.xc = 0;
    s.yc = 10;
    s.radio = 10;
    return s;
}

}  // namespace pendix::prueba
