#include "slices/TablaDovelas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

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

namespace {

// Which per-slice values beyond the common ones a reader needs.
struct Pedidos {
    bool variacional, mohrCoulomb, janbu;
    bool base, terreno, freático, falla;
};

Pedidos PedidosDe(LecturaDovelas lectura, Superficie s) {
    const bool compuesta = s == Superficie::Compuesta;
    const bool variacional = lectura == LecturaDovelas::Variacional || lectura == LecturaDovelas::VariacionalRoca;
    const bool fellenius = lectura == LecturaDovelas::Fellenius;
    const bool janbu = lectura == LecturaDovelas::Janbu;
    return {.variacional = variacional,
            .mohrCoulomb = lectura != LecturaDovelas::VariacionalRoca,
            .janbu = janbu,
            .base = compuesta || variacional || janbu,
            .terreno = fellenius || variacional || janbu,
            .freático = variacional || (lectura == LecturaDovelas::Bishop && s == Superficie::Círculo),
            .falla = (fellenius && compuesta) || janbu};
}

// An array reaches every slice up to its upper bound, so the first slice some array the reader
// needs lacks is known before the loop, which stops short of it. The slices before it.
int DovelasCompletas(const Module1& m, const EstadoDovelas& d, const Pedidos& p) {
    const Arreglo<double>* comunes[] = {&m.AnchoDovela,         &m.AbscisaCentroDovela, &m.OrdenadaCentroDovela,
                                        &m.OrdenadaTaludDovela, &m.PesoUnitarioDovela,  &m.AlturaAguaSobreTalud,
                                        &m.PresiónPorosDovela,  &m.CohesiónDovela,      &m.TangenteFricciónDovela};
    int completas = Último(d.XBordeDovela) - 1;
    for (const Arreglo<double>* a : comunes) completas = std::min(completas, Último(*a));
    if (p.base) completas = std::min(completas, Último(d.PendienteBaseDovela));
    if (p.terreno) completas = std::min(completas, Último(d.PendienteTerrenoDovela));
    if (p.freático) completas = std::min(completas, Último(d.YFreáticoDovela));
    if (p.variacional) completas = std::min(completas, Último(d.GradientePresiónPorosDovela));
    if (p.falla) completas = std::min(completas, Último(d.YFallaBordeDovela) - 1);
    if (p.janbu) completas = std::min(completas, Último(d.YTerrenoBordeDovela) - 1);
    return completas;
}

// The per-slice arrays a slice may lack, each through a view up to the last slice it reaches
// (one more for the boundary arrays) and no further than the slices there are: a slice past its
// end gets NaN. The range of the view is the test, so it is read by index.
class Opcionales {
public:
    using Tramo = TramoArreglo<const double>;

    Opcionales(const Module1& m, const EstadoDovelas& d, int n)
        : yFalla_(Hasta(d.YFallaBordeDovela, n + 1)), yFreático_(Hasta(d.YFreáticoDovela, n)),
          gradiente_(Hasta(d.GradientePresiónPorosDovela, n)), pendienteBase_(Hasta(d.PendienteBaseDovela, n)),
          pendienteTerreno_(Hasta(d.PendienteTerrenoDovela, n)), yTerreno_(Hasta(d.YTerrenoBordeDovela, n + 1)),
          mHB_(Hasta(m.Parámetro_mDovela, n)), sHB_(Hasta(m.Parámetro_sDovela, n)), aHB_(Hasta(m.Parámetro_aDovela, n)),
          σci_(Hasta(m.CompresiónSimpleDovela, n)), φ_(Hasta(m.FricciónDovela, n)),
          estrato1_(d.YEstratoDovela.Fila(1, 1, d.YEstratoDovela.Dimensionado() && d.YEstratoDovela.UBound(1) >= 1
                                                   ? std::min(d.YEstratoDovela.UBound(2), n)
                                                   : 0)) {}

    // Slice i's values into v.
    void Leer(int i, Dovela& v) const {
        v.yFallaDerecha = yFalla_.ElementoO(i, NoDado);
        v.yFallaIzquierda = yFalla_.ElementoO(i + 1, NoDado);
        v.yFreático = yFreático_.ElementoO(i, NoDado);
        v.gradienteU = gradiente_.ElementoO(i, NoDado);
        v.pendienteBase = pendienteBase_.ElementoO(i, NoDado);
        v.pendienteTerreno = pendienteTerreno_.ElementoO(i, NoDado);
        v.yTerrenoDerecha = yTerreno_.ElementoO(i, NoDado);
        v.yTerrenoIzquierda = yTerreno_.ElementoO(i + 1, NoDado);
        v.yEstrato1 = estrato1_.ElementoO(i, NoDado);
        v.mHB = mHB_.ElementoO(i, NoDado);
        v.sHB = sHB_.ElementoO(i, NoDado);
        v.aHB = aHB_.ElementoO(i, NoDado);
        v.σci = σci_.ElementoO(i, NoDado);
    }
    // Slice i's friction angle.
    double Fricción(int i) const { return φ_.ElementoO(i, NoDado); }

private:
    static Tramo Hasta(const Arreglo<double>& a, int hasta) { return a.Tramo(1, std::min(Último(a), hasta)); }

    const Tramo yFalla_, yFreático_, gradiente_, pendienteBase_, pendienteTerreno_, yTerreno_, mHB_, sHB_, aHB_, σci_, φ_;
    const FilaArreglo2<const double> estrato1_;
};

// Why slice i, read, cannot be used; empty when it can.
std::optional<std::string> RechazoDeLaDovela(const Dovela& v, int i, const Pedidos& p, double ángulo) {
    bool finita = std::isfinite(v.xDerecha) && std::isfinite(v.xIzquierda);
    for (double x : {v.ancho, v.xo, v.yo, v.yt, v.pesoUnitario, v.alturaAgua, v.u, v.c, v.tanφ})
        finita = finita && std::isfinite(x);
    if (p.base) finita = finita && std::isfinite(v.pendienteBase);
    if (p.terreno) finita = finita && std::isfinite(v.pendienteTerreno);
    if (p.freático) finita = finita && std::isfinite(v.yFreático);
    if (p.variacional) finita = finita && std::isfinite(v.gradienteU);
    if (p.falla) finita = finita && std::isfinite(v.yFallaDerecha) && std::isfinite(v.yFallaIzquierda);
    if (p.janbu) finita = finita && std::isfinite(v.yTerrenoDerecha) && std::isfinite(v.yTerrenoIzquierda);
    if (!finita) return mensajes::dovelas::NoFinita(i);
    // An arc between two points of the surface may rise out of the ground: a slice whose
    // base lies in the air would weigh less than nothing. The tolerance is the one the
    // points of the surface have.
    if (v.yo > v.yt + 0.01) return mensajes::datos::DovelaSobreTerreno(i);
    // Whatever gave the slice its strength (the strata, a file, the per-slice edit, the
    // instantaneous parameters), no method may work with a negative one. The angle is
    // checked where the slice has one, its tangent always.
    if (p.mohrCoulomb) {
        if (!(v.c >= 0)) return mensajes::datos::CohesiónNegativaDovela(i);
        if (!(v.tanφ >= 0) || (!std::isnan(ángulo) && !(ángulo >= 0 && ángulo < 90)))
            return mensajes::datos::FricciónFueraDeRangoDovela(i);
    }
    return std::nullopt;
}

// What the table holds of the section beside its slices.
void LeerSección(TablaDovelas& t, const Module1& m, const EstadoDovelas& d, Superficie s) {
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
}

// Where the base bends (the points where two joints meet) and changes stratum.
void LeerEsquinasYCambios(TablaDovelas& t, const Module1& m, const EstadoDovelas& d) {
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
}

void LeerCargas(TablaDovelas& t, const Module1& m) {
    t.uniformes.clear();
    t.puntuales.clear();
    for (int j = 1; j <= m.NúmeroCargasUniformes; ++j)
        t.uniformes.push_back({m.CargaUniformeXo(j), m.CargaUniformeXf(j), m.CargaUniformeQx(j), m.CargaUniformeQy(j)});
    for (int j = 1; j <= m.NúmeroCargasPuntuales; ++j)
        t.puntuales.push_back({m.CargaPuntualX(j), m.CargaPuntualY(j), m.CargaPuntualPx(j), m.CargaPuntualPy(j)});
}

}  // namespace

bool ReconstruirTablaDovelas(TablaDovelas& t, const Module1& m, const EstadoDovelas& d, LecturaDovelas lectura,
                             std::string& rechazo) {
    auto rehusar = [&](std::string texto) {
        rechazo = std::move(texto);
        return false;
    };
    const int n = m.NúmeroLíneasDovelas - 1;
    if (n < 1) return rehusar(mensajes::dovelas::SinDovelas);
    const Superficie s = TipoDeSuperficie(m);
    const Pedidos pedidos = PedidosDe(lectura, s);

    if (t.dovelas_.capacity() < static_cast<std::size_t>(n) + 1)
        t.dovelas_.reserve(static_cast<std::size_t>(ConHolgura(n + 1)));
    // Every field of slices 1..n is written below; element 0 is never written.
    t.dovelas_.resize(static_cast<std::size_t>(n) + 1);
    // The arrays every reader needs are walked together over the slices they all reach, from
    // element 1, or 2 for the second boundary of a slice.
    const int leídas = std::max(std::min(n, DovelasCompletas(m, d, pedidos)), 0);
    auto común = [leídas](const Arreglo<double>& a, int desde) { return a.Tramo(desde, desde + leídas - 1); };
    const Opcionales opcionales(m, d, n);
    for (const auto [i, xDerecha, xIzquierda, ancho, xo, yo, yt, pesoUnitario, alturaAgua, u, c, tanφ] :
         Juntos(común(d.XBordeDovela, 1), común(d.XBordeDovela, 2), común(m.AnchoDovela, 1),
                común(m.AbscisaCentroDovela, 1), común(m.OrdenadaCentroDovela, 1), común(m.OrdenadaTaludDovela, 1),
                común(m.PesoUnitarioDovela, 1), común(m.AlturaAguaSobreTalud, 1), común(m.PresiónPorosDovela, 1),
                común(m.CohesiónDovela, 1), común(m.TangenteFricciónDovela, 1))) {
        if (!(ancho > 0)) return rehusar(mensajes::dovelas::AnchoNulo(i));
        Dovela& v = t.dovelas_[static_cast<std::size_t>(i)];
        v.xDerecha = xDerecha;
        v.xIzquierda = xIzquierda;
        v.ancho = ancho;
        v.xo = xo;
        v.yo = yo;
        v.yt = yt;
        v.pesoUnitario = pesoUnitario;
        v.alturaAgua = alturaAgua;
        v.u = u;
        v.c = c;
        v.tanφ = tanφ;
        opcionales.Leer(i, v);
        if (std::optional<std::string> motivo = RechazoDeLaDovela(v, i, pedidos, opcionales.Fricción(i)))
            return rehusar(std::move(*motivo));
    }
    // The first slice some array lacks, once those before it passed.
    if (leídas < n) return rehusar(mensajes::dovelas::FaltanDatos(leídas + 1));

    LeerSección(t, m, d, s);
    LeerEsquinasYCambios(t, m, d);
    LeerCargas(t, m);
    return true;
}

}  // namespace pendix
