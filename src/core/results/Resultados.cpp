/*
 * Turns a finished calculation in the project data into what the rock and soil result windows
 * show. PermitirResultados decides whether a window may open for the project's material.
 * ActivarResultados refuses when no calculation has been done; otherwise it assembles the caption,
 * per-slice rows, final values, sums and anchor texts, and only then refreshes the window-level
 * values through CalcularValoresVentana. Those values come from the slope and failure polylines,
 * the circle centre and the slice stress means, and each is left empty when the data yield nothing
 * finite. VaciarResultados clears both the texts and the values when another project is opened.
 */
#include "results/Resultados.h"

#include "slices/GeometriaFalla.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "project/Numeros.h"
#include "results/LecturaSegura.h"
#include "results/Mensajes.h"

namespace pendix {

namespace msj = mensajes::resultados;

// A joint count below 1 means no surface at all. EsCírculoÚnico decides whether the joints form
// one circle, and every other chain counts as non-circular.
ClaseSuperficie ClaseSuperficieFalla(const Module1& m) {
    if (m.NúmeroUniones < 1) return ClaseSuperficie::Ninguna;
    if (EsCírculoÚnico(m))
        return ClaseSuperficie::CírculoÚnico;
    return ClaseSuperficie::NoCircular;
}

// A soil project ("S") refuses the rock window and a rock project ("R") refuses the soil window;
// any other SueloRoca text opens both.
bool PermitirResultados(const Module1& m, MaterialResultados material, Interacción& ui) {
    if (material == MaterialResultados::Roca && m.SueloRoca == "S") {
        ui.Mensaje(msj::SeleccionóSuelos, msj::TítuloSóloRoca);
        return false;
    }
    if (material == MaterialResultados::Suelo && m.SueloRoca == "R") {
        ui.Mensaje(msj::SeleccionóRoca, msj::TítuloSóloSuelos);
        return false;
    }
    return true;
}

std::string TítuloResultados(const Module1& m, MaterialResultados material) {
    if (material == MaterialResultados::Suelo) return msj::TítuloResultadosSuelo;
    // Only the rock caption varies: definition options 1 and 2 select the instantaneous-parameter
    // caption, and any other value gives the plain rock one.
    const bool instantáneos = m.DefiniciónDeParámetrosInstantáneos == 1 || m.DefiniciónDeParámetrosInstantáneos == 2;
    return instantáneos ? msj::TítuloParámetrosInstantáneos : msj::TítuloResultadosRoca;
}

std::vector<std::string> EncabezadosResultados(MaterialResultados material) {
    const bool roca = material == MaterialResultados::Roca;
    // Headings are appended in the same order in which FilasResultados pushes the cells of a row,
    // so the two must change together.
    std::vector<std::string> e(std::begin(msj::EncabezadosComunes), std::end(msj::EncabezadosComunes));
    if (roca) e.insert(e.end(), std::begin(msj::EncabezadosRoca), std::end(msj::EncabezadosRoca));
    else e.insert(e.end(), std::begin(msj::EncabezadosSuelo), std::end(msj::EncabezadosSuelo));
    e.insert(e.end(), std::begin(msj::EncabezadosEsfuerzos), std::end(msj::EncabezadosEsfuerzos));
    if (roca) e.insert(e.end(), std::begin(msj::EncabezadosPrincipales), std::end(msj::EncabezadosPrincipales));
    return e;
}

std::vector<std::vector<std::string>> FilasResultados(const Module1& m, MaterialResultados material) {
    std::vector<std::vector<std::string>> filas;
    const bool roca = material == MaterialResultados::Roca;
    const bool instantáneos = m.ParámetrosInstantáneos != Falso;
    // K slice lines bound K-1 slices, so five lines give four rows, and one or zero lines give
    // none.
    for (int i = 1; i <= m.NúmeroLíneasDovelas - 1; ++i) {
        // Each cell reads element i of its array; a missing or non-finite element gives an empty
        // text rather than a number.
        auto texto = [i](const Arreglo<double>& a, const char* máscara) {
            std::optional<double> v = ElementoFinito(a, i);
            return v ? Formato(*v, máscara) : std::string();
        };
        std::vector<std::string> f = {Str(i),
                                      texto(m.AnchoDovela, "#0.00"),
                                      texto(m.AbscisaCentroDovela, "#0.00"),
                                      texto(m.OrdenadaTaludDovela, "#0.00"),
                                      texto(m.OrdenadaCentroDovela, "#0.00"),
                                      texto(m.PresiónPorosDovela, "#0.00")};
        // Rock calculated without instantaneous parameters shows the m and s parameters to six
        // decimals. Soil, and rock with instantaneous parameters, show cohesion and friction
        // instead, so the column count stays the same.
        if (roca && !instantáneos) {
            f.push_back(texto(m.Parámetro_mDovela, "#0.000000"));
            f.push_back(texto(m.Parámetro_sDovela, "#0.000000"));
        } else {
            f.push_back(texto(m.CohesiónDovela, "#0.00"));
            f.push_back(texto(m.FricciónDovela, "#0.00"));
        }
        f.push_back(texto(m.PesoUnitarioDovela, "#0.00"));
        f.push_back(texto(m.EsfuerzoNormalTotal, "#0.00"));
        f.push_back(texto(m.EsfuerzoNormalEfectivo, "#0.00"));
        f.push_back(texto(m.EsfuerzoTangencialMovilizado, "#0.00"));
        if (roca) {
            f.push_back(texto(m.EsfuerzoPrincipalMenor, "#0.00"));
            f.push_back(texto(m.EsfuerzoPrincipalMayor, "#0.00"));
        }
        filas.push_back(std::move(f));
    }
    return filas;
}

// Both ends of the failure surface are located on the slope polyline, whose abscissas fall as k
// rises. The walk starts in the segment holding the first failure point, ends in the one holding
// the last, and adds each non-horizontal piece weighted by its length. Example: a single piece
// from (10, 5) to (0, 0) has ℓ ≈ 11.18 and slope 0.5, so β = atan(0.5) ≈ 0.464 rad.
std::optional<double> MediaInclinaciónTalud(const Module1& m) {
    const int nt = m.NúmeroPuntosTalud;
    const int nf = m.NúmeroPuntosFalla;
    if (nt < 2 || nf < 1 || !Disponible(m.XTalud, nt) || !Disponible(m.YTalud, nt) || !Disponible(m.XFalla, nf) ||
        !Disponible(m.YFalla, nf))
        return std::nullopt;
    const double x1 = m.XFalla(1), y1 = m.YFalla(1);
    const double xn = m.XFalla(nf), yn = m.YFalla(nf);

    double suma = 0;      // Σ ℓ · slope
    double longitud = 0;  // Σ ℓ
    bool vertical = false;
    // Adds a piece from (xa, ya) down to (xb, yb) and returns its length.
    auto pieza = [&](double xa, double ya, double xb, double yb) {
        double l = std::hypot(xa - xb, ya - yb);
        if (xa == xb) vertical = true;
        else suma += l * (ya - yb) / (xa - xb);
        return l;
    };
    bool enTramo = false;  // the crest end has been reached
    bool hecho = false;
    for (int k = 1; k <= nt - 1; ++k) {
        const double xk = m.XTalud(k), yk = m.YTalud(k);
        const double xs = m.XTalud(k + 1), ys = m.YTalud(k + 1);
        double l = 0;
        // A slope vertex at the toe-end abscissa closes the walk before its segment adds anything.
        if (xk == xn) break;
        if (!enTramo) {
            if (x1 == xk || (xs < x1 && x1 < xk)) {
                enTramo = true;
                // The first piece runs from the failure's first point to the segment's
                // lower-abscissa end; a level piece is skipped and adds no length.
                if (y1 != ys) l = pieza(x1, y1, xs, ys);
            }
        } else {
            // A segment lying wholly on the crest side of the last failure point counts in full;
            // one that straddles that point is clipped there and ends the walk.
            if (xn < xk && xn <= xs && yk != ys) l = pieza(xk, yk, xs, ys);
            if (xs < xn && xn < xk) {
                if (yk != yn) l = pieza(xk, yk, xn, yn);
                hecho = true;
            }
        }
        longitud += l;
        if (hecho) break;
    }
    if (vertical || longitud == 0) return std::nullopt;
    double beta = std::atan(suma / longitud);
    return std::isfinite(beta) ? std::optional<double>(beta) : std::nullopt;
}

// Unlike the slope mean, level segments count toward the length here. Example: points (6, 8), (3,
// 4), (0, 4) give a 5-long segment of slope 4/3 and a 3-long level one, so α = atan(6.667 / 8) ≈
// 0.695 rad.
std::optional<double> MediaInclinaciónFalla(const Module1& m) {
    const int nf = m.NúmeroPuntosFalla;
    if (nf < 2 || !Disponible(m.XFalla, nf) || !Disponible(m.YFalla, nf)) return std::nullopt;
    double suma = 0, longitud = 0;
    for (int j = 1; j <= nf - 1; ++j) {
        const double dx = m.XFalla(j) - m.XFalla(j + 1);
        const double dy = m.YFalla(j) - m.YFalla(j + 1);
        const double l = std::hypot(dx, dy);
        if (l == 0) continue;  // a repeated point adds no length and no inclination
        if (dx == 0) return std::nullopt;
        suma += l * dy / dx;
        longitud += l;
    }
    if (longitud == 0) return std::nullopt;
    double alfa = std::atan(suma / longitud);
    return std::isfinite(alfa) ? std::optional<double>(alfa) : std::nullopt;
}

std::optional<double> DesnivelSuperficieFalla(const Module1& m) {
    const int nf = m.NúmeroPuntosFalla;
    if (nf < 1 || !Disponible(m.YFalla, nf)) return std::nullopt;
    // The sign is kept: a first point lower than the last gives a negative H.
    double h = m.YFalla(1) - m.YFalla(nf);
    return std::isfinite(h) ? std::optional<double>(h) : std::nullopt;
}

std::optional<double> ÁnguloDesdeCentro(double xc, double yc, double x, double y) {
    if (x == xc && y == yc) return std::nullopt;
    // The ordinate difference is reversed so that angles grow downward; atan2 alone spans (-π, π].
    double theta = std::atan2(yc - y, x - xc);
    // Points above and to the left of the centre would fall below -π/2, so they are moved up by
    // 2π. For example, (xc - 1, yc + 1) gives -3π/4, which is stored as 5π/4.
    if (theta < -std::numbers::pi / 2) theta += 2 * std::numbers::pi;
    return std::isfinite(theta) ? std::optional<double>(theta) : std::nullopt;
}

std::optional<double> FricciónEquivalenteHoekBrown(double sigma1, double sigma3, double sigmaN, double m) {
    // Each of these equalities would divide by zero in one of the two formulas below.
    if (sigmaN == sigma3 || sigma1 == sigma3 || m == 0) return std::nullopt;
    // The mean stresses give the uniaxial strength X of an envelope σ1 = σ3 + √(m·X·σ3 + ...)
    // through the point, and its slope there k = dσ1/dσ3 = 1 + m·X / (2·(σ1 - σ3)).
    const double d = (sigma1 - sigma3) / 2;
    // Example: σ1 = 30, σ3 = 10, σN = 15, m = 2 give d = 10 and X = (100/5 - 10)·4 = 40. Then k =
    // 2·40/40 + 1 = 3, sin φ = 0.5 and φ ≈ 30°.
    double x = (d * d / (sigmaN - sigma3) - d) * (8 / m);
    // A negative X is replaced by its magnitude before the slope is taken.
    if (x < 0) x = -x;
    const double k = m * x / (2 * (sigma1 - sigma3)) + 1;
    if (k + 1 == 0) return std::nullopt;
    const double seno = (k - 1) / (k + 1);
    // Only a sine inside [-1, 1] has an arc sine; anything else, or a non-finite value, gives no
    // angle.
    if (!std::isfinite(seno) || seno < -1 || seno > 1) return std::nullopt;
    double fi = std::asin(seno) * 180 / 3.141592;
    return std::isfinite(fi) ? std::optional<double>(fi) : std::nullopt;
}

std::optional<double> MediaFricción(const Module1& m, MaterialResultados material) {
    const int n = m.NúmeroLíneasDovelas - 1;
    // n is the slice count, as in FilasResultados. Soil, and rock with instantaneous parameters,
    // average the slice friction directly.
    if (material == MaterialResultados::Suelo || m.ParámetrosInstantáneos != Falso) return Media(m.FricciónDovela, n);
    std::optional<double> s3 = Media(m.EsfuerzoPrincipalMenor, n);
    std::optional<double> mm = Media(m.Parámetro_mDovela, n);
    std::optional<double> s1 = Media(m.EsfuerzoPrincipalMayor, n);
    std::optional<double> sn = Media(m.EsfuerzoNormalTotal, n);
    // The Hoek-Brown route needs all four means; if any one is missing, the result is empty.
    if (!s3 || !mm || !s1 || !sn) return std::nullopt;
    return FricciónEquivalenteHoekBrown(*s1, *s3, *sn, *mm);
}

void CalcularValoresVentana(const Module1& m, MaterialResultados material, ValoresVentanaResultados& v) {
    v.InclinaciónMediaTalud = MediaInclinaciónTalud(m);
    v.AlturaTalud = DesnivelSuperficieFalla(m);
    ClaseSuperficie clase = ClaseSuperficieFalla(m);
    if (clase == ClaseSuperficie::NoCircular) v.InclinaciónMediaFalla = MediaInclinaciónFalla(m);
    // With a single circle but no usable end points, both arc angles are emptied rather than
    // keeping their earlier values.
    if (clase == ClaseSuperficie::CírculoÚnico) {
        const int nf = m.NúmeroPuntosFalla;
        if (nf >= 1 && Disponible(m.XFalla, nf) && Disponible(m.YFalla, nf)) {
            v.ÁnguloInicialArco = ÁnguloDesdeCentro(m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo, m.XFalla(1),
                                                    m.YFalla(1));
            v.ÁnguloFinalArco = ÁnguloDesdeCentro(m.AbscisaCentroCírculo, m.OrdenadaCentroCírculo, m.XFalla(nf),
                                                  m.YFalla(nf));
        } else {
            v.ÁnguloInicialArco.reset();
            v.ÁnguloFinalArco.reset();
        }
    }
    v.FricciónMedia = MediaFricción(m, material);
}

std::optional<ContenidoResultados> ActivarResultados(const Module1& m, MaterialResultados material,
                                                     ValoresVentanaResultados& v, Interacción& ui) {
    // Without a finished calculation nothing is built and v stays as it was, since
    // CalcularValoresVentana is reached only on success.
    if (m.CálculoRealizado == Falso) {
        ui.Mensaje(msj::RealiceElCálculo, msj::TítuloSinCálculo);
        return std::nullopt;
    }
    const bool roca = material == MaterialResultados::Roca;
    ContenidoResultados c;
    c.Título = TítuloResultados(m, material);
    c.Filas = FilasResultados(m, material);

    // Final values use two decimals in the rock window and three in the soil window; the anchored
    // factor further down follows the same mask.
    const char* máscaraFinal = roca ? "#0.00" : "#0.000";
    // The multipliers and the factor of safety are read at index NúmeroDeIteración, the last
    // iteration's entry.
    const int n = m.NúmeroDeIteración;
    // A single space stays in each of these boxes whose value is missing or non-finite.
    c.PrimerMultiplicador = c.SegundoMultiplicador = c.FactorDeSeguridad = " ";
    // Only the variational method fills the two multipliers; for any other method their boxes keep
    // the space.
    if (m.MétodoDeCálculo == MétodoVariacional) {
        if (auto p = ElementoFinito(m.PrimerMultiplicador, n)) c.PrimerMultiplicador = Formato(*p, máscaraFinal);
        if (auto s = ElementoFinito(m.SegundoMultiplicador, n)) c.SegundoMultiplicador = Formato(*s, máscaraFinal);
    }
    if (auto fs = ElementoFinito(m.FactorDeSeguridad, n)) c.FactorDeSeguridad = Formato(*fs, máscaraFinal);

    c.SumaEsfuerzosNormalesTotales = Formato(m.SumaEsfuerzosNormalesTotales, "#0.00");
    c.SumaEsfuerzosNormalesEfectivos = Formato(m.SumaEsfuerzosNormalesEfectivos, "#0.00");
    c.SumaEsfuerzosTangenciales = Formato(m.SumaEsfuerzosTangenciales, "#0.00");
    if (roca) {
        c.SumaEsfuerzosPrincipalesMayores = Formato(m.SumaEsfuerzosPrincipalesMayores, "#0.00");
        c.SumaEsfuerzosPrincipalesMenores = Formato(m.SumaEsfuerzosPrincipalesMenores, "#0.00");
    }
    c.Anclaje.FactorSeguridadConAnclaje = Formato(m.FactorSeguridadConAnclaje, máscaraFinal);
    c.Anclaje.InclinaciónAnclajes = Formato(m.InclinaciónAnclajes, "#0.00");
    c.Anclaje.DiámetroAnclajes = Formato(m.DiámetroAnclajes, "#0.00");
    c.Anclaje.EsfuerzoRoturaAnclaje = Formato(m.EsfuerzoRoturaAnclaje, "#0.00");
    c.Anclaje.NúmeroGuayasObarras = Formato(m.NúmeroGuayasObarras, "#0.00");
    c.SeparaciónAnclajesActivos = Formato(m.SeparaciónAnclajesActivos, "#0.00");
    c.SeparaciónAnclajesPasivos = Formato(m.SeparaciónAnclajesPasivos, "#0.00");

    CalcularValoresVentana(m, material, v);
    return c;
}

ContenidoResultados VaciarResultados(MaterialResultados material, ValoresVentanaResultados& v) {
    // Resetting to the default sets every window value back to 0.0, not to empty, which matches a
    // newly created window.
    v = ValoresVentanaResultados{};
    ContenidoResultados c;
    // The caption here depends only on the material, since no project is read.
    c.Título = material == MaterialResultados::Roca ? msj::TítuloResultadosRoca : msj::TítuloResultadosSuelo;
    return c;
}

}  // namespace pendix
