#include "slices/TablaDovelas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "project/Grieta.h"
#include "slices/BorradorDovelas.h"
#include "slices/Mensajes.h"

namespace pendix {

namespace {


constexpr double NoDado = std::numeric_limits<double>::quiet_NaN();

// The last index an array holds, -1 when erased.
int Último(const Arreglo<double>& a) { return a.Dimensionado() ? a.UBound() : -1; }

}  // namespace

Superficie TipoDeSuperficie(const Module1& m) {
    if (m.NúmeroUniones <= 0) return Superficie::Ninguna;
    if (m.NúmeroUniones == 1 && m.TipoUnión.Dimensionado() && m.TipoUnión.UBound() >= 1 && m.TipoUnión(1) == "C")
        return Superficie::Círculo;
    return Superficie::Compuesta;
}

double SentidoDeCálculo(const EstadoDovelas& d) {
    return d.OrdenadaPrimerPuntoFalla < d.OrdenadaÚltimoPuntoFalla ? -1.0 : 1.0;
}

bool TablaDovelas::CargaUniformeEn(const CargaUniforme& q, int i) const {
    const double xo = (*this)(i).xo;
    return q.xo <= xo && xo <= q.xf;
}

double FracciónCargaPuntualEntre(double derecha, double izquierda, bool primera, bool última, double xp) {
    if (xp < izquierda || xp > derecha) return 0;
    if (izquierda < xp && xp < derecha) return 1;
    const bool bordeExterior = (xp == derecha && primera) || (xp == izquierda && última);
    return bordeExterior ? 1 : 0.5;
}

double TablaDovelas::FracciónCargaPuntual(int i, double xp) const {
    return FracciónCargaPuntualEntre((*this)(i).xDerecha, (*this)(i).xIzquierda, i == 1, i == Dovelas(), xp);
}

bool ReconstruirTablaDovelas(TablaDovelas& t, const Module1& m, const EstadoDovelas& d, LecturaDovelas lectura,
                             std::string& rechazo) {
    auto rehusar = [&](std::string texto) {
        rechazo = std::move(texto);
        return false;
    };
    const int n = m.NúmeroLíneasDovelas - 1;
    if (n < 1) return rehusar(mensajes::dovelas::SinDovelas);
    const Superficie s = TipoDeSuperficie(m);
    const bool compuesta = s == Superficie::Compuesta;
    const bool variacional = lectura == LecturaDovelas::Variacional || lectura == LecturaDovelas::VariacionalRoca;
    const bool mohrCoulomb = lectura != LecturaDovelas::VariacionalRoca;
    const bool fellenius = lectura == LecturaDovelas::Fellenius;
    const bool janbu = lectura == LecturaDovelas::Janbu;
    // The arrays every reader needs, and those only some of them read.
    const Arreglo<double>* comunes[] = {&m.AnchoDovela,         &m.AbscisaCentroDovela, &m.OrdenadaCentroDovela,
                                        &m.OrdenadaTaludDovela, &m.PesoUnitarioDovela,  &m.AlturaAguaSobreTalud,
                                        &m.PresiónPorosDovela,  &m.CohesiónDovela,      &m.TangenteFricciónDovela};
    const bool basePedida = compuesta || variacional || janbu;
    const bool terrenoPedido = fellenius || variacional || janbu;
    const bool freáticoPedido = variacional || (lectura == LecturaDovelas::Bishop && s == Superficie::Círculo);
    const bool fallaPedida = (fellenius && compuesta) || janbu;

    if (t.dovelas_.capacity() < static_cast<std::size_t>(n) + 1)
        t.dovelas_.reserve(static_cast<std::size_t>(ConHolgura(n + 1)));
    // Every field of slices 1..n is written below; element 0 is never written.
    t.dovelas_.resize(static_cast<std::size_t>(n) + 1);
    // An array reaches every slice up to its upper bound, so the first slice some array lacks
    // is known before the loop: one comparison a slice instead of one per array.
    int completas = Último(d.XBordeDovela) - 1;
    for (const Arreglo<double>* a : comunes) completas = std::min(completas, Último(*a));
    if (basePedida) completas = std::min(completas, Último(d.PendienteBaseDovela));
    if (terrenoPedido) completas = std::min(completas, Último(d.PendienteTerrenoDovela));
    if (freáticoPedido) completas = std::min(completas, Último(d.YFreáticoDovela));
    if (variacional) completas = std::min(completas, Último(d.GradientePresiónPorosDovela));
    if (fallaPedida) completas = std::min(completas, Último(d.YFallaBordeDovela) - 1);
    if (janbu) completas = std::min(completas, Último(d.YTerrenoBordeDovela) - 1);
    // The same for the values read where present.
    const int yFalla = Último(d.YFallaBordeDovela), yFreático = Último(d.YFreáticoDovela),
              gradiente = Último(d.GradientePresiónPorosDovela), pendienteBase = Último(d.PendienteBaseDovela),
              pendienteTerreno = Último(d.PendienteTerrenoDovela), yTerreno = Último(d.YTerrenoBordeDovela),
              mHB = Último(m.Parámetro_mDovela), sHB = Último(m.Parámetro_sDovela), aHB = Último(m.Parámetro_aDovela),
              σci = Último(m.CompresiónSimpleDovela), φ = Último(m.FricciónDovela);
    const int estrato1 = d.YEstratoDovela.Dimensionado() && d.YEstratoDovela.UBound(1) >= 1
                             ? d.YEstratoDovela.UBound(2)
                             : -1;
    // Every array is read through a range checked once: up to the last slice it reaches (one
    // more for the boundary arrays), no further than the slices there are.
    using Tramo = TramoArreglo<const double>;
    const int leídas = std::min(n, completas);
    auto tramo = [](const Arreglo<double>& a, int hasta) { return a.Tramo(1, hasta); };
    const Tramo xBorde = tramo(d.XBordeDovela, leídas + 1), ancho = tramo(m.AnchoDovela, leídas),
                xo = tramo(m.AbscisaCentroDovela, leídas), yo = tramo(m.OrdenadaCentroDovela, leídas),
                yt = tramo(m.OrdenadaTaludDovela, leídas), pesoUnitario = tramo(m.PesoUnitarioDovela, leídas),
                alturaAgua = tramo(m.AlturaAguaSobreTalud, leídas), u = tramo(m.PresiónPorosDovela, leídas),
                c = tramo(m.CohesiónDovela, leídas), tanφ = tramo(m.TangenteFricciónDovela, leídas);
    const Tramo tFalla = tramo(d.YFallaBordeDovela, std::min(yFalla, n + 1)),
                tFreático = tramo(d.YFreáticoDovela, std::min(yFreático, n)),
                tGradiente = tramo(d.GradientePresiónPorosDovela, std::min(gradiente, n)),
                tPendienteBase = tramo(d.PendienteBaseDovela, std::min(pendienteBase, n)),
                tPendienteTerreno = tramo(d.PendienteTerrenoDovela, std::min(pendienteTerreno, n)),
                tTerreno = tramo(d.YTerrenoBordeDovela, std::min(yTerreno, n + 1)),
                tmHB = tramo(m.Parámetro_mDovela, std::min(mHB, n)), tsHB = tramo(m.Parámetro_sDovela, std::min(sHB, n)),
                taHB = tramo(m.Parámetro_aDovela, std::min(aHB, n)),
                tσci = tramo(m.CompresiónSimpleDovela, std::min(σci, n)), tφ = tramo(m.FricciónDovela, std::min(φ, n));
    const BloqueArreglo2<const double> tEstrato1 = d.YEstratoDovela.Bloque(1, 1, 1, std::min(estrato1, n));
    auto opcional = [](Tramo a, int último, int i) { return i <= último ? a(i) : NoDado; };
    for (int i = 1; i <= n; ++i) {
        if (i > completas) return rehusar(mensajes::dovelas::FaltanDatos(i));
        if (!(ancho(i) > 0)) return rehusar(mensajes::dovelas::AnchoNulo(i));

        Dovela& v = t.dovelas_[static_cast<std::size_t>(i)];
        v.xDerecha = xBorde(i);
        v.xIzquierda = xBorde(i + 1);
        v.yFallaDerecha = opcional(tFalla, yFalla, i);
        v.yFallaIzquierda = opcional(tFalla, yFalla, i + 1);
        v.ancho = ancho(i);
        v.xo = xo(i);
        v.yo = yo(i);
        v.yt = yt(i);
        v.pesoUnitario = pesoUnitario(i);
        v.alturaAgua = alturaAgua(i);
        v.u = u(i);
        v.c = c(i);
        v.tanφ = tanφ(i);
        v.yFreático = opcional(tFreático, yFreático, i);
        v.gradienteU = opcional(tGradiente, gradiente, i);
        v.pendienteBase = opcional(tPendienteBase, pendienteBase, i);
        v.pendienteTerreno = opcional(tPendienteTerreno, pendienteTerreno, i);
        v.yTerrenoDerecha = opcional(tTerreno, yTerreno, i);
        v.yTerrenoIzquierda = opcional(tTerreno, yTerreno, i + 1);
        v.yEstrato1 = i <= estrato1 ? tEstrato1(1, i) : NoDado;
        v.mHB = opcional(tmHB, mHB, i);
        v.sHB = opcional(tsHB, sHB, i);
        v.aHB = opcional(taHB, aHB, i);
        v.σci = opcional(tσci, σci, i);

        bool finita = std::isfinite(v.xDerecha) && std::isfinite(v.xIzquierda);
        for (double x : {v.ancho, v.xo, v.yo, v.yt, v.pesoUnitario, v.alturaAgua, v.u, v.c, v.tanφ})
            finita = finita && std::isfinite(x);
        if (basePedida) finita = finita && std::isfinite(v.pendienteBase);
        if (terrenoPedido) finita = finita && std::isfinite(v.pendienteTerreno);
        if (freáticoPedido) finita = finita && std::isfinite(v.yFreático);
        if (variacional) finita = finita && std::isfinite(v.gradienteU);
        if (fallaPedida) finita = finita && std::isfinite(v.yFallaDerecha) && std::isfinite(v.yFallaIzquierda);
        if (janbu) finita = finita && std::isfinite(v.yTerrenoDerecha) && std::isfinite(v.yTerrenoIzquierda);
        if (!finita) return rehusar(mensajes::dovelas::NoFinita(i));
        // An arc between two points of the surface may rise out of the ground: a slice whose
        // base lies in the air would weigh less than nothing. The tolerance is the one the
        // points of the surface have.
        if (v.yo > v.yt + 0.01) return rehusar(mensajes::datos::DovelaSobreTerreno(i));
        // Whatever gave the slice its strength (the strata, a file, the per-slice edit, the
        // instantaneous parameters), no method may work with a negative one. The angle is
        // checked where the slice has one, its tangent always.
        if (mohrCoulomb) {
            if (!(v.c >= 0)) return rehusar(mensajes::datos::CohesiónNegativaDovela(i));
            const double ángulo = opcional(tφ, φ, i);
            if (!(v.tanφ >= 0) || (!std::isnan(ángulo) && !(ángulo >= 0 && ángulo < 90)))
                return rehusar(mensajes::datos::FricciónFueraDeRangoDovela(i));
        }
    }

    t.superficie = s;
    t.sentido = SentidoDeCálculo(d);
    t.kh = m.CoeficienteSísmicoHorizontal;
    t.kv = m.CoeficienteSísmicoVertical;
    t.radio = m.RadioCírculoFalla;
    t.xCentro = m.AbscisaCentroCírculo;
    t.yCentro = m.OrdenadaCentroCírculo;
    t.xReferencia = m.AbscisaCentroReferencia;
    t.yReferencia = m.OrdenadaCentroReferencia;
    t.abscisaMáximaFalla = d.AbscisaMáximaFalla;
    t.abscisaMínimaFalla = d.AbscisaMínimaFalla;
    t.ordenadaPrimerPuntoFalla = d.OrdenadaPrimerPuntoFalla;
    t.ordenadaÚltimoPuntoFalla = d.OrdenadaÚltimoPuntoFalla;
    t.empujeGrieta = EmpujeAguaEnGrieta(m.OrdenadaNivelFreáticoGrieta, m.OrdenadaSegundoPuntoGrieta);
    t.ordenadaEmpujeGrieta = OrdenadaEmpujeGrieta(m.OrdenadaNivelFreáticoGrieta, m.OrdenadaSegundoPuntoGrieta);
    t.xSegundoPuntoGrieta = m.AbscisaSegundoPuntoGrieta;
    t.ySegundoPuntoGrieta = m.OrdenadaSegundoPuntoGrieta;
    t.desembalseRápido = d.DesembalseRápido != Falso;
    t.fsInicial = m.FSInicial;
    t.esquinasFalla.clear();
    for (int u = 1; u < m.NúmeroUniones; ++u) {
        const double k = m.PuntoFinalUnión.Dimensionado() && m.PuntoFinalUnión.UBound() >= u ? m.PuntoFinalUnión(u) : 0;
        const int punto = static_cast<int>(std::lround(k));
        if (punto >= 1 && m.XFalla.Dimensionado() && m.YFalla.Dimensionado() && punto <= m.XFalla.UBound() &&
            punto <= m.YFalla.UBound())
            t.esquinasFalla.emplace_back(m.XFalla(punto), m.YFalla(punto));
    }
    t.cambiosEstrato.clear();
    if (d.AbscisasCambioEstrato.Dimensionado())
        for (int a = 2; a < std::min<int>(d.NúmeroAbscisasCambioEstrato, d.AbscisasCambioEstrato.UBound() + 1); ++a)
            t.cambiosEstrato.push_back(d.AbscisasCambioEstrato(a));
    t.uniformes.clear();
    t.puntuales.clear();
    for (int j = 1; j <= m.NúmeroCargasUniformes; ++j)
        t.uniformes.push_back({m.CargaUniformeXo(j), m.CargaUniformeXf(j), m.CargaUniformeQx(j), m.CargaUniformeQy(j)});
    for (int j = 1; j <= m.NúmeroCargasPuntuales; ++j)
        t.puntuales.push_back({m.CargaPuntualX(j), m.CargaPuntualY(j), m.CargaPuntualPx(j), m.CargaPuntualPy(j)});
    return true;
}

}  // namespace pendix
