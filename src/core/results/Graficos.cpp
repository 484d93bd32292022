#include "results/Graficos.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "methods/EsfuerzosPrincipales.h"
#include "project/Grieta.h"
#include "project/Numeros.h"
#include "results/LecturaSegura.h"
#include "results/Mensajes.h"
#include "slices/CentroCirculo.h"
#include "slices/GeometriaFalla.h"

namespace pendix {

namespace msj = mensajes::resultados;
using colores::Azul;
using colores::Negro;
using colores::RGB1;
using colores::Rojo;
using colores::Verde;

namespace {

// ---------------------------------------------------------------------------------------------
// Shared by both windows.

// The range of the values a drawing holds, taken from the values themselves.
struct Extensión {
    std::optional<double> mín, máx;
    void Ampliar(double v) {
        if (!std::isfinite(v)) return;
        if (!mín || v < *mín) mín = v;
        if (!máx || v > *máx) máx = v;
    }
    void Ampliar(std::optional<double> v) {
        if (v) Ampliar(*v);
    }
    // A range of one value (a constant stress, a level slope) widens to that value ± 1, so that
    // the frame has a size; far from the origin, where ± 1 is lost, by a millionth of it.
    std::pair<double, double> Cerrada() const {
        if (!mín) return {-1.0, 1.0};
        double a = *mín, b = *máx;
        if (a == b) {
            a -= 1, b += 1;
            if (a == b) {
                const double d = std::fabs(*mín) * 1e-6;
                a = *mín - d, b = *máx + d;
            }
        }
        return {a, b};
    }
};

void Línea(Escena& e, PuntoEscena a, PuntoEscena b, Color color, int ancho = 1) {
    e.trazos.push_back(Trazo{{a, b}, color, ancho});
}

void Polilínea(Escena& e, std::vector<PuntoEscena> puntos, Color color) {
    if (puntos.size() >= 2) e.trazos.push_back(Trazo{std::move(puntos), color, 1});
}

// A tick line is at most a tenth of the range it crosses: the plots' rules measure it from the
// axis maximum, which far from the origin would cross the whole drawing.
double LargoMarca(double largo, double rango) {
    const double tope = 0.1 * rango;
    return std::clamp(largo, -tope, tope);
}

struct Ejes {
    double xmín, xmáx, ymín, ymáx;    // where the ticks stand
    double pasoX, pasoY;              // the windows' own steps
    double largoX, largoY;            // ticks of the horizontal axis go up largoX, the others right largoY
};

// Ticks and their labels, font size 8, black: along y = ymín every tick is labelled, along
// x = xmín only above ymín, where the horizontal labels stand.
void Marcas(Escena& e, const Ejes& ejes) {
    for (std::int64_t i : ValoresMarcasEje(ejes.xmín, ejes.xmáx, ejes.pasoX)) {
        const double x = static_cast<double>(i);
        Línea(e, {x, ejes.ymín}, {x, ejes.ymín + ejes.largoX}, Negro);
        e.textos.push_back({{x, ejes.ymín}, RótuloMarca(i), 8, Negro, Anclaje::SuperiorIzquierda});
    }
    for (std::int64_t i : ValoresMarcasEje(ejes.ymín, ejes.ymáx, ejes.pasoY)) {
        const double y = static_cast<double>(i);
        Línea(e, {ejes.xmín, y}, {ejes.xmín + ejes.largoY, y}, Negro);
        if (y > ejes.ymín) e.textos.push_back({{ejes.xmín, y}, RótuloMarca(i), 8, Negro, Anclaje::SuperiorIzquierda});
    }
}

void Título(Escena& e, const std::string& texto) {
    const MarcoEscena& f = *e.marco;
    e.textos.push_back({{(f.izquierda + f.derecha) / 2, f.arriba}, texto, 10, Negro, Anclaje::SuperiorCentro});
}

// Number of points 1..n that both coordinate arrays hold.
int PuntosDisponibles(const Arreglo<double>& x, const Arreglo<double>& y, int n) {
    if (n < 1 || !x.Dimensionado() || !y.Dimensionado()) return 0;
    return std::min({n, x.UBound(), y.UBound()});
}

int NúmeroEstratos(const Module1& m) {
    if (m.NúmeroEstratos < 1 || !m.NúmeroPuntosEstrato.Dimensionado() || !m.XEstrato.Dimensionado() ||
        !m.YEstrato.Dimensionado())
        return 0;
    return std::min({static_cast<int>(m.NúmeroEstratos), m.NúmeroPuntosEstrato.UBound(), m.XEstrato.UBound(1),
                     m.YEstrato.UBound(1)});
}

// Points of stratum k (1..NúmeroEstratos(m)) that the arrays hold.
int PuntosEstrato(const Module1& m, int k) {
    return std::max(0, std::min({static_cast<int>(m.NúmeroPuntosEstrato(k)), m.XEstrato.UBound(2), m.YEstrato.UBound(2)}));
}

// ---------------------------------------------------------------------------------------------
// Geometry plot.

// The failure surface from its points and joints, sampled at the middle of n slices; nothing
// when it cannot be drawn.
std::optional<std::vector<PuntoEscena>> SuperficieDesdeUniones(const Module1& m, int nFalla, Interacción& ui) {
    if (nFalla < 2 || m.NúmeroUniones <= 0 || m.UnionesDefinidas == Falso) return std::nullopt;
    const double x1 = m.XFalla(1), xN = m.XFalla(nFalla);
    // The crest end: the largest abscissa, or the smallest for a section drawn the other way round.
    const bool alRevés = x1 < xN;
    double xr = x1;
    for (int i = 1; i <= nFalla; ++i) xr = alRevés ? std::min(xr, m.XFalla(i)) : std::max(xr, m.XFalla(i));
    int n = 20;
    if (std::isfinite(m.NúmeroDovelas) && m.NúmeroDovelas > 0)
        n = static_cast<int>(std::clamp(std::nearbyint(m.NúmeroDovelas), 1.0, double(MáximoNúmeroDovelas)));
    const double ancho = (xr - xN) / n;
    std::vector<double> c(static_cast<std::size_t>(n));
    c[0] = xr - ancho / 2;
    for (int i = 1; i < n - 1; ++i) c[i] = c[i - 1] - ancho;
    // The last sample stands a whole slice width from the toe end, as the plot has always drawn it.
    if (n >= 2) c[n - 1] = c[n - 2] - ancho / 2;

    std::vector<PuntoEscena> puntos{{x1, m.YFalla(1)}};
    if (EsCírculoÚnico(m)) {
        const CentroCírculo centro = BuscarCentroCírculo(x1, m.YFalla(1), m.XFalla(2), m.YFalla(2), m.RadioCírculoFalla);
        if (centro.resultado == CentroCírculo::RadioInsuficiente) {
            ui.Mensaje(msj::DéElRadio, msj::TítuloValorRadio);
            return std::nullopt;
        }
        if (centro.resultado != CentroCírculo::Correcto) return std::nullopt;
        for (double x : c)
            if (std::optional<double> y = OrdenadaCírculoInferior(centro.x, centro.y, centro.radio, x))
                puntos.push_back({x, *y});
    } else {
        // Arcs and polynomials are drawn as the straight chords between the points.
        for (double x : c) {
            double y = 0;  // a sample on no segment keeps the ordinate 0
            for (int j = 1; j < nFalla; ++j) {
                const double a = m.XFalla(j), b = m.XFalla(j + 1);
                if (a == b || x < std::min(a, b) || x > std::max(a, b)) continue;
                y = m.YFalla(j) - (a - x) * (m.YFalla(j) - m.YFalla(j + 1)) / (a - b);
                break;
            }
            puntos.push_back({x, y});
        }
    }
    puntos.push_back({xN, m.YFalla(nFalla)});
    return puntos;
}

// The failure surface through the slice centres of the last calculation.
std::optional<std::vector<PuntoEscena>> SuperficieDesdeDovelas(const Module1& m, int nFalla) {
    const int n = m.NúmeroLíneasDovelas - 1;
    if (n < 1 || !Disponible(m.AbscisaCentroDovela, n) || !Disponible(m.OrdenadaCentroDovela, n)) return std::nullopt;
    std::vector<PuntoEscena> puntos;
    if (nFalla >= 1) puntos.push_back({m.XFalla(1), m.YFalla(1)});
    for (int i = 1; i <= n; ++i) puntos.push_back({m.AbscisaCentroDovela(i), m.OrdenadaCentroDovela(i)});
    if (nFalla >= 1) puntos.push_back({m.XFalla(nFalla), m.YFalla(nFalla)});
    return puntos;
}

// ---------------------------------------------------------------------------------------------
// Stress graphs.

// One value per slice (index i − 1 for slice i); empty where the array holds none.
using Serie = std::vector<std::optional<double>>;

Serie LeerSerie(const Arreglo<double>& a, int n) {
    Serie s(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) s[i - 1] = ElementoFinito(a, i);
    return s;
}

// The segment ab restricted to the abscissas between x0 and x1, its ordinates read on the
// segment; nothing when no part of it lies there.
std::optional<std::pair<PuntoEscena, PuntoEscena>> Recortar(PuntoEscena a, PuntoEscena b, double x0, double x1) {
    const double lo = std::min(x0, x1), hi = std::max(x0, x1);
    if (std::max(a.x, b.x) < lo || std::min(a.x, b.x) > hi) return std::nullopt;
    if (a.x == b.x) return std::pair{a, b};
    auto dentro = [&](PuntoEscena p) {
        if (p.x >= lo && p.x <= hi) return p;
        const double x = std::clamp(p.x, lo, hi);
        return PuntoEscena{x, a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x)};
    };
    return std::pair{dentro(a), dentro(b)};
}

double RedondeoDosDecimales(double v) { return LeerNúmero(Formato(v, "#0.00")).value_or(v); }

}  // namespace

// -------------------------------------------------------------------------------------------------

Escena EscenaGeometría(const Module1& m, Interacción& ui) {
    Escena e;
    const int nTalud = PuntosDisponibles(m.XTalud, m.YTalud, m.NúmeroPuntosTalud);
    if (nTalud < 1) {
        ui.Mensaje(msj::SinCoordenadasTalud, msj::TítuloGeometríaTalud);
        return e;
    }
    const bool superficieModificada = ui.Pregunta(msj::PreguntaSuperficieModificada);
    e.títuloVentana = msj::TítuloVentanaGeometría;

    // Extents: slope, failure surface and the strata without their last points; neither the
    // crack nor the water table widens them.
    const int nFalla = PuntosDisponibles(m.XFalla, m.YFalla, m.NúmeroPuntosFalla);
    const int nEstratos = NúmeroEstratos(m);
    Extensión ex, ey;
    for (int i = 1; i <= nTalud; ++i) ex.Ampliar(m.XTalud(i)), ey.Ampliar(m.YTalud(i));
    for (int i = 1; i <= nFalla; ++i) ex.Ampliar(m.XFalla(i)), ey.Ampliar(m.YFalla(i));
    for (int k = 1; k <= nEstratos; ++k)
        for (int j = 1; j < PuntosEstrato(m, k); ++j) ex.Ampliar(m.XEstrato(k, j)), ey.Ampliar(m.YEstrato(k, j));
    const auto [xmín, xmáx] = ex.Cerrada();
    const auto [ymín, ymáx] = ey.Cerrada();
    const double dx = xmáx - xmín, dy = ymáx - ymín;
    e.marco = MarcoEscena{xmín - 0.05 * dx, ymáx + 0.15 * dy, xmáx + 0.05 * dx, ymín - 0.15 * dy};

    // The coordinate axes through the origin, ticks along the bottom and left edges of the data.
    Línea(e, {0, ymín}, {0, ymáx}, Negro, 3);
    Línea(e, {xmín, 0}, {xmáx, 0}, Negro, 3);
    Marcas(e, Ejes{xmín, xmáx, ymín, ymáx, PasoDeEje(xmáx), PasoDeEje(ymáx), LargoMarca(0.05 * ymáx, dy),
                   LargoMarca(0.01 * xmáx, dx)});
    for (PuntoEscena p : {PuntoEscena{0, ymáx}, PuntoEscena{0, ymín}, PuntoEscena{0, 0}, PuntoEscena{xmáx, 0},
                          PuntoEscena{xmín, 0}})
        e.marcas.push_back({p, 0.1, Rojo});
    Título(e, msj::TítuloDibujoGeometría);

    std::vector<PuntoEscena> talud;
    for (int i = 1; i <= nTalud; ++i) talud.push_back({m.XTalud(i), m.YTalud(i)});
    Polilínea(e, std::move(talud), Rojo);
    // The crack, drawn whether or not there is one, and the water in it.
    const PuntoEscena segundoGrieta{m.AbscisaSegundoPuntoGrieta, m.OrdenadaSegundoPuntoGrieta};
    Línea(e, {m.AbscisaPrimerPuntoGrieta, m.OrdenadaPrimerPuntoGrieta}, segundoGrieta, Rojo);
    if (HayAguaEnGrieta(m.OrdenadaNivelFreáticoGrieta, m.OrdenadaSegundoPuntoGrieta))
        Línea(e, {m.AbscisaNivelFreáticoGrieta, m.OrdenadaNivelFreáticoGrieta}, segundoGrieta, RGB1, 2);

    std::optional<std::vector<PuntoEscena>> falla;
    if (superficieModificada || m.NúmeroLíneasDovelas <= 0) falla = SuperficieDesdeUniones(m, nFalla, ui);
    else if (m.NúmeroLíneasDovelas > 1) falla = SuperficieDesdeDovelas(m, nFalla);
    if (falla) Polilínea(e, std::move(*falla), Rojo);

    for (int k = 1; k <= nEstratos; ++k) {
        std::vector<PuntoEscena> estrato;
        for (int j = 1; j <= PuntosEstrato(m, k); ++j) estrato.push_back({m.XEstrato(k, j), m.YEstrato(k, j)});
        Polilínea(e, std::move(estrato), Negro);
    }
    std::vector<PuntoEscena> freático;
    for (int i = 1; i <= PuntosDisponibles(m.XFreático, m.YFreático, m.NúmeroPuntosFreático); ++i)
        freático.push_back({m.XFreático(i), m.YFreático(i)});
    Polilínea(e, std::move(freático), Azul);

    if (!EscenaFinita(e)) {
        // Coordinates so large that the frame overflows: nothing can be placed.
        Escena vacía;
        vacía.títuloVentana = e.títuloVentana;
        return vacía;
    }
    return e;
}

std::string TítuloGráfico(int tipo) {
    return tipo >= PrimerTipoDeGráfico && tipo <= ÚltimoTipoDeGráfico ? msj::TítulosGráficos[tipo] : "";
}

namespace {

// What a kind of stress graph reads.
struct LecturaGráfico {
    bool suelo;           // the project is of soil
    bool principales;     // it draws principal stresses
    bool conResistencia;  // it needs the shear strength, from the factor of safety
};

LecturaGráfico LecturaDe(const Module1& m, int tipo) {
    const bool suelo = m.SueloRoca == "S";
    const bool principales = tipo == 3 || tipo == 4 || tipo == 8;
    return {suelo, principales, tipo == 6 || (suelo && principales)};
}

// Whether every array the kind reads holds every one of the n slices.
bool HayArreglosDelGráfico(const Module1& m, int tipo, int n, const LecturaGráfico& l) {
    std::vector<const Arreglo<double>*> necesarios{&m.AbscisaCentroDovela};
    if (tipo == 1 || tipo == 6 || tipo == 7 || (l.suelo && l.principales)) necesarios.push_back(&m.EsfuerzoNormalEfectivo);
    if (tipo == 2 || tipo == 7) necesarios.push_back(&m.EsfuerzoNormalTotal);
    if (tipo == 5 || tipo == 7 || l.conResistencia) necesarios.push_back(&m.EsfuerzoTangencialMovilizado);
    if (l.suelo && l.principales) necesarios.push_back(&m.FricciónDovela);
    if (!l.suelo && (tipo == 3 || tipo == 8)) necesarios.push_back(&m.EsfuerzoPrincipalMayor);
    if (!l.suelo && (tipo == 4 || tipo == 8)) necesarios.push_back(&m.EsfuerzoPrincipalMenor);
    if (tipo == 9) necesarios.insert(necesarios.end(), {&m.OrdenadaTaludDovela, &m.OrdenadaCentroDovela});
    for (const Arreglo<double>* a : necesarios)
        if (!Disponible(*a, n)) return false;
    return true;
}

// The values per slice a stress graph draws from.
struct SeriesEsfuerzos {
    Serie xo, σ, σe, τ, τf, σ1, σ3;
};

// Missing elements read as empty values (only arrays the kind does not use can miss them).
SeriesEsfuerzos LeerSeries(const Module1& m, int n, const LecturaGráfico& l, std::optional<double> fs) {
    SeriesEsfuerzos s{LeerSerie(m.AbscisaCentroDovela, n),
                      LeerSerie(m.EsfuerzoNormalTotal, n),
                      LeerSerie(m.EsfuerzoNormalEfectivo, n),
                      LeerSerie(m.EsfuerzoTangencialMovilizado, n),
                      Serie(static_cast<std::size_t>(n)),
                      Serie(static_cast<std::size_t>(n)),
                      Serie(static_cast<std::size_t>(n))};
    if (l.conResistencia)
        for (int i = 0; i < n; ++i)
            if (s.τ[i]) s.τf[i] = *s.τ[i] * *fs;
    if (!l.principales) return s;
    if (l.suelo) {
        // Derived for the drawing only; the project keeps what the calculation left.
        for (int i = 0; i < n; ++i) {
            std::optional<double> φ = ElementoFinito(m.FricciónDovela, i + 1);
            if (!s.σe[i] || !s.τf[i] || !φ) continue;
            if (std::optional<EsfuerzosPrincipales> p = EsfuerzosPrincipalesMohr(*s.σe[i], *s.τf[i], *φ)) {
                s.σ1[i] = p->mayor;
                s.σ3[i] = p->menor;
            }
        }
    } else {
        s.σ1 = LeerSerie(m.EsfuerzoPrincipalMayor, n);
        s.σ3 = LeerSerie(m.EsfuerzoPrincipalMenor, n);
    }
    return s;
}

// The curves of the kind, each with its colour.
std::vector<std::pair<const Serie*, Color>> CurvasDelTipo(int tipo, const SeriesEsfuerzos& s) {
    switch (tipo) {
        case 1: return {{&s.σe, Rojo}};
        case 2: return {{&s.σ, Rojo}};
        case 3: return {{&s.σ1, Rojo}};
        case 4: return {{&s.σ3, Rojo}};
        case 5: return {{&s.τ, Rojo}};
        case 7: return {{&s.σ, Rojo}, {&s.σe, Verde}, {&s.τ, Azul}};
        case 8: return {{&s.σ1, Rojo}, {&s.σ3, Verde}};
        default: return {};
    }
}

// The range of the drawing: the points of Mohr's graph (kind 6) on both axes; otherwise the
// centres and the ends of the failure surface across, the curves (and for kind 9 the ground and
// the failure surface) up.
std::pair<Extensión, Extensión> ExtensionesDelGráfico(const Module1& m, int tipo, int n, int nFalla,
                                                      const SeriesEsfuerzos& s,
                                                      const std::vector<std::pair<const Serie*, Color>>& curvas) {
    Extensión ex, ey;
    if (tipo == 6) {
        // Both axes span the same range of stresses.
        for (const Serie* serie : std::initializer_list<const Serie*>{&s.σe, &s.τf})
            for (const std::optional<double>& v : *serie) ex.Ampliar(v), ey.Ampliar(v);
        return {ex, ey};
    }
    for (const std::optional<double>& v : s.xo) ex.Ampliar(v);
    for (const auto& [serie, color] : curvas)
        for (const std::optional<double>& v : *serie) ey.Ampliar(v);
    if (tipo == 9) {
        for (int i = 1; i <= n; ++i) ey.Ampliar(m.OrdenadaTaludDovela(i)), ey.Ampliar(m.OrdenadaCentroDovela(i));
        if (nFalla >= 1) ey.Ampliar(m.YFalla(nFalla)), ey.Ampliar(m.YFalla(1));
    }
    if (nFalla >= 1) ex.Ampliar(m.XFalla(nFalla)), ex.Ampliar(m.XFalla(1));
    return {ex, ey};
}

// The drawing's extents as the axes, ticks and curves use them, its width and height before
// they were rounded, and the radius of its marks.
struct Encuadre {
    double xmín, xmáx, ymín, ymáx, dx, dy, r;
};

// The frame from the extents, then the corner marks, each extent rounded to two decimals just
// before its mark; the axes, ticks and curves use the rounded extents, the frame and the title
// the others.
Encuadre Enmarcar(Escena& e, const Extensión& ex, const Extensión& ey) {
    auto [xmín, xmáx] = ex.Cerrada();
    auto [ymín, ymáx] = ey.Cerrada();
    const double dx = xmáx - xmín, dy = ymáx - ymín;
    e.marco = MarcoEscena{xmín - 0.2 * dx, ymáx + 0.2 * dy, xmáx + 0.2 * dx, ymín - 0.2 * dy};
    const double r = dy > dx ? 0.005 * dx : 0.005 * dy;
    ymáx = RedondeoDosDecimales(ymáx);
    e.marcas.push_back({{xmín, ymáx}, r, Rojo});
    ymín = RedondeoDosDecimales(ymín);
    e.marcas.push_back({{xmín, ymín}, r, Rojo});
    xmáx = RedondeoDosDecimales(xmáx);
    e.marcas.push_back({{xmáx, ymín}, r, Rojo});
    xmín = RedondeoDosDecimales(xmín);
    e.marcas.push_back({{xmín, ymín}, r, Rojo});
    return {xmín, xmáx, ymín, ymáx, dx, dy, r};
}

// The title of the kind (the section of kind 9 has none) and its legend.
void TítuloYLeyenda(Escena& e, int tipo) {
    if (tipo != 9) Título(e, TítuloGráfico(tipo));
    if (tipo == 7)
        e.leyenda = {{{msj::LeyendaNormalTotal, Rojo}, {msj::LeyendaNormalEfectivo, Verde}, {msj::LeyendaTangencial, Azul}}};
    else if (tipo == 8)
        e.leyenda = {{{msj::LeyendaPrincipalMayor, Rojo}, {msj::LeyendaPrincipalMenor, Verde}, {"", Negro}}};
    else
        e.leyenda = std::array<EtiquetaLeyenda, 3>{};
}

// The axes along the bottom and left edges of the drawing and their ticks.
void EjesDelGráfico(Escena& e, const Encuadre& c) {
    Línea(e, {c.xmín, c.ymín}, {c.xmáx, c.ymín}, Negro);
    Línea(e, {c.xmín, c.ymín}, {c.xmín, c.ymáx}, Negro);
    Marcas(e, Ejes{c.xmín, c.xmáx, c.ymín, c.ymáx, std::max(1.0, std::nearbyint(std::floor(c.xmáx) / 10)),
                   std::max(1.0, std::nearbyint(c.ymáx / 10)), LargoMarca(0.01 * c.ymáx, c.dy), LargoMarca(0.01 * c.xmáx, c.dx)});
}

// Each curve through the slice centres; one slice is a curve of one point.
void Curvas(Escena& e, int n, const Serie& xo, const std::vector<std::pair<const Serie*, Color>>& curvas, double r) {
    for (const auto& [s, color] : curvas) {
        const Serie& v = *s;
        for (int j = 0; j + 1 < n; ++j)
            if (xo[j] && v[j] && xo[j + 1] && v[j + 1]) Línea(e, {*xo[j], *v[j]}, {*xo[j + 1], *v[j + 1]}, color);
        if (n == 1 && xo[0] && v[0]) e.marcas.push_back({{*xo[0], *v[0]}, r, color});
    }
}

// Kind 9: the ground and the failure surface through the slice centres, and the water table and
// the strata cut at the abscissas of the failure surface's ends.
void SecciónDelCálculo(Escena& e, const Module1& m, int n, int nFalla) {
    std::vector<PuntoEscena> terreno, falla;
    if (nFalla >= 1) terreno.push_back({m.XFalla(1), m.YFalla(1)});
    falla = terreno;
    for (int i = 1; i <= n; ++i) {
        terreno.push_back({m.AbscisaCentroDovela(i), m.OrdenadaTaludDovela(i)});
        falla.push_back({m.AbscisaCentroDovela(i), m.OrdenadaCentroDovela(i)});
    }
    if (nFalla >= 1) {
        terreno.push_back({m.XFalla(nFalla), m.YFalla(nFalla)});
        falla.push_back({m.XFalla(nFalla), m.YFalla(nFalla)});
    }
    Polilínea(e, std::move(terreno), Rojo);
    Polilínea(e, std::move(falla), Rojo);
    auto tramo = [&](PuntoEscena a, PuntoEscena b, Color color) {
        if (nFalla < 1) return Línea(e, a, b, color);
        if (auto t = Recortar(a, b, m.XFalla(1), m.XFalla(nFalla))) Línea(e, t->first, t->second, color);
    };
    const int nFreático = PuntosDisponibles(m.XFreático, m.YFreático, m.NúmeroPuntosFreático);
    for (int i = 1; i < nFreático; ++i)
        tramo({m.XFreático(i), m.YFreático(i)}, {m.XFreático(i + 1), m.YFreático(i + 1)}, RGB1);
    for (int k = 1; k <= NúmeroEstratos(m); ++k)
        for (int j = 1; j < PuntosEstrato(m, k); ++j)
            tramo({m.XEstrato(k, j), m.YEstrato(k, j)}, {m.XEstrato(k, j + 1), m.YEstrato(k, j + 1)}, Rojo);
}

}  // namespace

std::optional<Escena> EscenaEsfuerzos(const Module1& m, int tipo, Interacción& ui) {
    auto rechazar = [&ui]() -> std::optional<Escena> {
        ui.Mensaje(msj::OrdeneElCálculo, msj::TítuloSinCálculo);
        return std::nullopt;
    };
    if (m.CálculoRealizado == Falso) return rechazar();
    const int n = m.NúmeroLíneasDovelas - 1;  // slices
    if (n < 1) return rechazar();
    const LecturaGráfico lectura = LecturaDe(m, tipo);
    if (!HayArreglosDelGráfico(m, tipo, n, lectura)) return rechazar();
    std::optional<double> fs = ElementoFinito(m.FactorDeSeguridad, m.NúmeroDeIteración);
    if (lectura.conResistencia && !fs) return rechazar();

    const SeriesEsfuerzos series = LeerSeries(m, n, lectura, fs);
    const std::vector<std::pair<const Serie*, Color>> curvas = CurvasDelTipo(tipo, series);
    Escena e;
    e.títuloVentana = msj::TítuloVentanaEsfuerzos;
    const int nFalla = PuntosDisponibles(m.XFalla, m.YFalla, m.NúmeroPuntosFalla);
    const auto [ex, ey] = ExtensionesDelGráfico(m, tipo, n, nFalla, series, curvas);
    const Encuadre encuadre = Enmarcar(e, ex, ey);
    TítuloYLeyenda(e, tipo);
    EjesDelGráfico(e, encuadre);
    Curvas(e, n, series.xo, curvas, encuadre.r);
    if (tipo == 6)
        for (int i = 0; i < n; ++i)
            if (series.σe[i] && series.τf[i]) e.marcas.push_back({{*series.σe[i], *series.τf[i]}, encuadre.r, Rojo});
    if (tipo == 9) SecciónDelCálculo(e, m, n, nFalla);

    if (!EscenaFinita(e)) {
        // Values so large that the frame overflows: nothing can be placed.
        Escena vacía;
        vacía.títuloVentana = e.títuloVentana;
        vacía.leyenda = e.leyenda;
        return vacía;
    }
    return e;
}

}  // namespace pendix
