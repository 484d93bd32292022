#include "project/ArchivoProyecto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "project/Grieta.h"
#include "project/Mensajes.h"

namespace pendix {

namespace {

// The largest strata or laboratory table the reader dimensions (elements of one table). Real
// sections have tens of strata of at most a few hundred points; a file asking for more is not
// a project the program could have written.
constexpr long long MáximoElementosTabla = 1LL << 22;

// What an erased or short array means when it must be written: nothing there, so 0 (or "").
template <class T>
T Valor(const Arreglo<T>& a, int i) {
    return a.Dimensionado() && i >= 0 && i <= a.UBound() ? a(i) : T{};
}
template <class T>
T Valor(const Arreglo2<T>& a, int i, int j) {
    return a.Dimensionado() && i >= 0 && j >= 0 && i <= a.UBound(1) && j <= a.UBound(2) ? a(i, j) : T{};
}

Entero Máximo(const Arreglo<Entero>& a, int hasta) {
    Entero r = 0;
    for (int k = 1; k <= hasta; ++k) r = std::max(r, Valor(a, k));
    return r;
}

bool UnCírculo(const Module1& m) { return m.NúmeroUniones == 1 && Valor(m.TipoUnión, 1) == "C"; }

// The vary-radius answer travels only for a single circle calculated by Bishop. The count is tested before
// the kind, so that a surface without joints never looks at a joint that does not exist.
bool LlevaVaríaElRadio(const Module1& m) { return UnCírculo(m) && m.MétodoDeCálculo == MétodoDeBishop; }

// The reader knows the instantaneous mode only from its "S"/"N" text; the writer decides by the same
// text so that both always agree on the records that follow.
bool Instantáneos(const Module1& m) { return m.ParámetrosInstantáneosSN == "S"; }

int PropiedadesPorEstrato(const Module1& m) { return m.SueloRoca == "S" ? 8 : m.SueloRoca == "R" ? 7 : 0; }
int ValoresPorDovela(const Module1& m) { return m.SueloRoca == "R" ? 14 : m.SueloRoca == "S" ? 11 : 0; }

// Some element 1..hasta is not zero; an erased or short array reads as zeros.
bool AlgúnDistintoDeCero(const Arreglo<double>& a, int hasta) {
    for (int i = 1; i <= hasta; ++i)
        if (Valor(a, i) != 0) return true;
    return false;
}

}  // namespace

bool HayAlturasDeEmpuje(const Arreglo<double>& alturas, int n) { return AlgúnDistintoDeCero(alturas, n); }

std::string DescripciónEnUnaLínea(std::string_view texto) {
    std::string r(texto);
    std::replace_if(r.begin(), r.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return r;
}

// ---------------------------------------------------------------------------------------------
// One pair of functions per group of records, the writer above the reader, in file order. Each
// writer also makes the adjustments in memory that belong to its records.

namespace {

// The writer's record shapes: one value per record, or a list of points preceded by its count.
struct Escritor {
    EscritorSecuencial e;
    void Cadena(std::string_view s) { e.Cadena(s), e.FinDeRegistro(); }
    void Doble(double v) { e.Doble(v), e.FinDeRegistro(); }
    void Entero(int v) { e.Entero(v), e.FinDeRegistro(); }
    void Puntos(pendix::Entero n, const Arreglo<double>& x, const Arreglo<double>& y) {
        Entero(n);
        for (int i = 1; i <= n; ++i) e.Doble(Valor(x, i)), e.Doble(Valor(y, i)), e.FinDeRegistro();
    }
};

void LeerPuntos(LectorSecuencial& l, Entero& n, Arreglo<double>& x, Arreglo<double>& y) {
    n = l.Cuenta(2);
    x.ReDim(n);
    y.ReDim(n);
    for (int i = 1; i <= n; ++i) x(i) = l.Doble(), y(i) = l.Doble();
}

void ComprobarTabla(int filas, int columnas) {
    if ((static_cast<long long>(filas) + 1) * (static_cast<long long>(columnas) + 1) > MáximoElementosTabla)
        throw ErrorDeLectura("tabla demasiado grande");
}

void ComprobarCuenta(Entero n) {
    if (n < 0) throw ErrorDeLectura("cuenta negativa");
}

bool EsSuelo(const Module1& m) { return m.SueloRoca == "S"; }
bool EsRoca(const Module1& m) { return m.SueloRoca == "R"; }

// Slices of a calculated project: one less than the slice lines.
int DovelasCalculadas(const Module1& m) { return std::max(m.NúmeroLíneasDovelas - 1, 0); }

// Description, project information, material, method and the iterations' start values.
void EscribirEncabezado(Escritor& w, const Module1& m, std::string_view descripción) {
    w.Cadena(DescripciónEnUnaLínea(descripción));
    for (const std::string* s : {&m.ProgresivaInicial, &m.ProgresivaFinal, &m.FechaProyecto, &m.IngResponsable, &m.Empresa})
        w.Cadena(*s);
    w.Cadena(m.SueloRoca);
    w.Cadena(m.ParámetrosInstantáneosSN);
    w.Entero(m.MétodoDeCálculo);
    for (double v : {m.MultiplicadorLagrange1, m.MultiplicadorLagrange2, m.FSInicial, m.EsfuerzoInicialCresta}) w.Doble(v);
}
void LeerEncabezado(LectorSecuencial& l, Module1& m, std::string& descripción) {
    descripción = l.Cadena();
    for (std::string* s : {&m.ProgresivaInicial, &m.ProgresivaFinal, &m.FechaProyecto, &m.IngResponsable, &m.Empresa})
        *s = l.Cadena();
    m.SueloRoca = l.Cadena();
    m.ParámetrosInstantáneosSN = l.Cadena();
    if (m.ParámetrosInstantáneosSN == "S") {
        m.ParámetrosInstantáneos = Verdadero;
        m.ParámetrosInstantáneosDisponibles = Verdadero;
    }
    m.MétodoDeCálculo = l.Entero();
    // Any other code would leave the stored result without the lines that hold it.
    if (m.MétodoDeCálculo < 0 || m.MétodoDeCálculo > MétodoDeJanbu)
        throw ErrorDeLectura("código de método desconocido");
    m.MultiplicadorLagrange1 = l.Doble();
    m.MultiplicadorLagrange2 = l.Doble();
    m.FSInicial = l.Doble();
    m.EsfuerzoInicialCresta = l.Doble();
}

// The circle, the seismic coefficients and the number of slices.
void EscribirParámetros(Escritor& w, const Module1& m) {
    // A surface of several joints that does not start with an arc has no circle.
    const bool sinCírculo = m.NúmeroUniones > 1 && Valor(m.TipoUnión, 1) != "C" && m.DefiniciónDeParámetrosInstantáneos == 0;
    for (double v : {sinCírculo ? 0.0 : m.RadioCírculoFalla, m.AbscisaCentroReferencia, m.OrdenadaCentroReferencia,
                     m.CoeficienteSísmicoHorizontal, m.CoeficienteSísmicoVertical, m.NúmeroDovelas})
        w.Doble(v);
}
void LeerParámetros(LectorSecuencial& l, Module1& m) {
    m.RadioCírculoFalla = l.Doble();
    m.AbscisaCentroCírculo = l.Doble();
    m.OrdenadaCentroCírculo = l.Doble();
    m.AbscisaCentroReferencia = m.AbscisaCentroCírculo;
    m.OrdenadaCentroReferencia = m.OrdenadaCentroCírculo;
    m.CoeficienteSísmicoHorizontal = l.Doble();
    m.CoeficienteSísmicoVertical = l.Doble();
    m.NúmeroDovelas = l.Doble();
    m.ParámetrosInicialesDados = Verdadero;
}

// Slope, failure surface and its joints, the vary-radius answer, water table.
void EscribirGeometría(Escritor& w, const Module1& m) {
    w.Puntos(m.NúmeroPuntosTalud, m.XTalud, m.YTalud);
    w.Puntos(m.NúmeroPuntosFalla, m.XFalla, m.YFalla);
    w.Entero(m.NúmeroUniones);
    for (int i = 1; i <= m.NúmeroUniones; ++i) {
        w.e.Doble(Valor(m.PuntoInicialUnión, i));
        w.e.Doble(Valor(m.PuntoFinalUnión, i));
        w.e.Cadena(Valor(m.TipoUnión, i));
        w.e.FinDeRegistro();
    }
    if (LlevaVaríaElRadio(m)) w.Cadena(m.VaríaElRadioSN);
    w.Puntos(m.NúmeroPuntosFreático, m.XFreático, m.YFreático);
}
void LeerGeometría(LectorSecuencial& l, Module1& m) {
    LeerPuntos(l, m.NúmeroPuntosTalud, m.XTalud, m.YTalud);
    LeerPuntos(l, m.NúmeroPuntosFalla, m.XFalla, m.YFalla);

    m.NúmeroUniones = l.Cuenta(3);
    m.PuntoInicialUnión.ReDim(m.NúmeroUniones);
    m.PuntoFinalUnión.ReDim(m.NúmeroUniones);
    m.TipoUnión.ReDim(m.NúmeroUniones);
    for (int i = 1; i <= m.NúmeroUniones; ++i) {
        m.PuntoInicialUnión(i) = l.Doble();
        m.PuntoFinalUnión(i) = l.Doble();
        m.TipoUnión(i) = l.Cadena();
    }
    if (LlevaVaríaElRadio(m)) {
        m.VaríaElRadioSN = l.Cadena();
        m.VaríaElRadio = ABandera(m.VaríaElRadioSN == "S");
    } else {
        m.VaríaElRadio = Falso;
    }
    if (!UnCírculo(m)) {
        m.AbscisaCentroReferencia = 0;
        m.OrdenadaCentroReferencia = 0;
    }
    m.UnionesDefinidas = Verdadero;

    LeerPuntos(l, m.NúmeroPuntosFreático, m.XFreático, m.YFreático);
}

// The strata: their properties for the material and their boundaries.
void EscribirEstratos(Escritor& w, const Module1& m) {
    w.e.Entero(m.NúmeroEstratos);
    w.e.Entero(Máximo(m.NúmeroPuntosEstrato, m.NúmeroEstratos));
    w.e.Entero(m.NúmeroEstratosCaracterizados);
    w.e.FinDeRegistro();
    for (int k = 1; k <= m.NúmeroEstratos; ++k) {
        const Entero n = Valor(m.NúmeroPuntosEstrato, k);
        w.Entero(n);
        if (EsSuelo(m)) {
            for (const Arreglo<double>* a : {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado})
                w.Doble(Valor(*a, k));
            w.Entero(Valor(m.TipoEstrato, k));
            for (const Arreglo<double>* a :
                 {&m.ParámetroPresiónIntersticial, &m.CoeficienteConsolidaciónVertical, &m.TiempoDeConstrucción})
                w.Doble(Valor(*a, k));
        } else if (EsRoca(m)) {
            for (const Arreglo<double>* a : {&m.Parámetro_m_intacto, &m.Parámetro_GSI, &m.Parámetro_m, &m.Parámetro_s,
                                             &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.CompresiónSimple})
                w.Doble(Valor(*a, k));
        }
        for (int j = 1; j <= n; ++j)
            w.e.Doble(Valor(m.XEstrato, k, j)), w.e.Doble(Valor(m.YEstrato, k, j)), w.e.FinDeRegistro();
    }
}
void LeerEstratos(LectorSecuencial& l, Module1& m) {
    m.NúmeroEstratos = l.Cuenta(1 + PropiedadesPorEstrato(m));
    const Entero máximoPuntos = l.Cuenta(2);
    m.NúmeroEstratosCaracterizados = l.Entero();
    ComprobarCuenta(m.NúmeroEstratosCaracterizados);
    const Entero NE = m.NúmeroEstratos;
    ComprobarTabla(NE, máximoPuntos);
    m.NúmeroPuntosEstrato.ReDim(NE);
    m.XEstrato.ReDim(NE, máximoPuntos);
    m.YEstrato.ReDim(NE, máximoPuntos);
    for (Arreglo<double>* a : {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado,
                               &m.ParámetroPresiónIntersticial, &m.CoeficienteConsolidaciónVertical,
                               &m.TiempoDeConstrucción, &m.Parámetro_m, &m.Parámetro_s, &m.Parámetro_m_intacto,
                               &m.Parámetro_GSI, &m.CompresiónSimple})
        a->ReDim(NE);
    m.TipoEstrato.ReDim(NE);
    for (int k = 1; k <= NE; ++k) {
        const Entero n = l.Cuenta(2);
        if (n > máximoPuntos) throw ErrorDeLectura("estrato con más puntos que el máximo declarado");
        m.NúmeroPuntosEstrato(k) = n;
        if (EsSuelo(m)) {
            m.Cohesión(k) = l.Doble();
            m.Fricción(k) = l.Doble();
            m.PesoUnitarioHúmedo(k) = l.Doble();
            m.PesoUnitarioSaturado(k) = l.Doble();
            m.TipoEstrato(k) = l.Entero();
            m.ParámetroPresiónIntersticial(k) = l.Doble();
            m.CoeficienteConsolidaciónVertical(k) = l.Doble();
            m.TiempoDeConstrucción(k) = l.Doble();
        } else if (EsRoca(m)) {
            m.Parámetro_m_intacto(k) = l.Doble();
            m.Parámetro_GSI(k) = l.Doble();
            m.Parámetro_m(k) = l.Doble();
            m.Parámetro_s(k) = l.Doble();
            m.PesoUnitarioHúmedo(k) = l.Doble();
            m.PesoUnitarioSaturado(k) = l.Doble();
            m.CompresiónSimple(k) = l.Doble();
        }
        for (int j = 1; j <= n; ++j) m.XEstrato(k, j) = l.Doble(), m.YEstrato(k, j) = l.Doble();
    }
    m.CaracterísticasEstratosDadas = Verdadero;
}

// Uniform and point loads, one record each.
void EscribirCargas(Escritor& w, const Module1& m) {
    w.Entero(m.NúmeroCargasUniformes);
    for (int i = 1; i <= m.NúmeroCargasUniformes; ++i) {
        for (const Arreglo<double>* a : {&m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf,
                                         &m.CargaUniformeQx, &m.CargaUniformeQy})
            w.e.Doble(Valor(*a, i));
        w.e.FinDeRegistro();
    }
    w.Entero(m.NúmeroCargasPuntuales);
    for (int i = 1; i <= m.NúmeroCargasPuntuales; ++i) {
        for (const Arreglo<double>* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy})
            w.e.Doble(Valor(*a, i));
        w.e.FinDeRegistro();
    }
}
void LeerCargas(LectorSecuencial& l, Module1& m) {
    m.NúmeroCargasUniformes = l.Cuenta(6);
    for (Arreglo<double>* a : {&m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf,
                               &m.CargaUniformeQx, &m.CargaUniformeQy})
        a->ReDim(m.NúmeroCargasUniformes);
    for (int i = 1; i <= m.NúmeroCargasUniformes; ++i)
        for (Arreglo<double>* a : {&m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf,
                                   &m.CargaUniformeQx, &m.CargaUniformeQy})
            (*a)(i) = l.Doble();
    m.CargasUniformesDadas = ABandera(m.NúmeroCargasUniformes > 0);
    m.NúmeroCargasPuntuales = l.Cuenta(4);
    for (Arreglo<double>* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy})
        a->ReDim(m.NúmeroCargasPuntuales);
    for (int i = 1; i <= m.NúmeroCargasPuntuales; ++i)
        for (Arreglo<double>* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy})
            (*a)(i) = l.Doble();
    m.CargasPuntualesDadas = ABandera(m.NúmeroCargasPuntuales > 0);
}

// Whether a calculation was made and, when it was, the slice values and the final iteration.
void EscribirResultados(Escritor& w, const Module1& m) {
    const bool calculado = m.CálculoRealizado != Falso;
    w.Cadena(calculado ? "S" : "N");
    if (!calculado) return;
    const bool suelo = EsSuelo(m);
    const bool roca = EsRoca(m);
    const Entero K = m.NúmeroLíneasDovelas;
    w.Entero(K);
    for (int i = 1; i <= K - 1; ++i) {
        if (roca) {
            for (const Arreglo<double>* a : {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela,
                                             &m.OrdenadaCentroDovela, &m.PresiónPorosDovela})
                w.Doble(Valor(*a, i));
            if (Instantáneos(m)) w.Doble(Valor(m.FricciónDovela, i)), w.Doble(Valor(m.CohesiónDovela, i));
            else w.Doble(Valor(m.Parámetro_mDovela, i)), w.Doble(Valor(m.Parámetro_sDovela, i));
            for (const Arreglo<double>* a :
                 {&m.Parámetro_aDovela, &m.PesoUnitarioDovela, &m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo,
                  &m.EsfuerzoTangencialMovilizado, &m.EsfuerzoPrincipalMenor, &m.EsfuerzoPrincipalMayor})
                w.Doble(Valor(*a, i));
        } else if (suelo) {
            for (const Arreglo<double>* a :
                 {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela, &m.OrdenadaCentroDovela,
                  &m.PresiónPorosDovela, &m.FricciónDovela, &m.CohesiónDovela, &m.PesoUnitarioDovela,
                  &m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo, &m.EsfuerzoTangencialMovilizado})
                w.Doble(Valor(*a, i));
        }
    }
    const Entero N = m.NúmeroDeIteración;
    w.Entero(N);
    if (m.MétodoDeCálculo == MétodoVariacional) {
        w.e.Doble(Valor(m.PrimerMultiplicador, N));
        w.e.Doble(Valor(m.SegundoMultiplicador, N));
        w.e.Doble(Valor(m.FactorDeSeguridad, N));
        w.e.FinDeRegistro();
    } else if (m.MétodoDeCálculo >= MétodoDeBishop && m.MétodoDeCálculo <= MétodoDeJanbu) {
        w.Doble(Valor(m.FactorDeSeguridad, N));
    }
}
void LeerResultados(LectorSecuencial& l, Module1& m) {
    m.CálculoRealizadoSN = l.Cadena();
    if (m.CálculoRealizadoSN != "S") return;
    const bool suelo = EsSuelo(m);
    const bool roca = EsRoca(m);
    const bool instantáneos = m.ParámetrosInstantáneos != Falso;
    m.CálculoRealizado = Verdadero;
    const Entero K = l.Entero();
    ComprobarCuenta(K);
    m.NúmeroLíneasDovelas = K;
    const int dovelas = DovelasCalculadas(m);
    if (static_cast<std::size_t>(dovelas) * static_cast<std::size_t>(ValoresPorDovela(m)) > l.ValoresQueCaben())
        throw ErrorDeLectura("cuenta mayor que lo que contiene el archivo");
    for (Arreglo<double>* a : {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela, &m.OrdenadaCentroDovela,
                               &m.PresiónPorosDovela, &m.PesoUnitarioDovela, &m.EsfuerzoNormalTotal,
                               &m.EsfuerzoNormalEfectivo, &m.EsfuerzoTangencialMovilizado})
        a->ReDim(dovelas);
    if (roca) {
        for (Arreglo<double>* a : {&m.Parámetro_mDovela, &m.Parámetro_sDovela, &m.Parámetro_aDovela,
                                   &m.EsfuerzoPrincipalMenor, &m.EsfuerzoPrincipalMayor})
            a->ReDim(dovelas);
    }
    if (suelo || (roca && instantáneos)) {
        m.FricciónDovela.ReDim(dovelas);
        m.CohesiónDovela.ReDim(dovelas);
    }
    for (int i = 1; i <= dovelas; ++i) {
        if (roca) {
            for (Arreglo<double>* a : {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela,
                                       &m.OrdenadaCentroDovela, &m.PresiónPorosDovela})
                (*a)(i) = l.Doble();
            if (instantáneos) m.FricciónDovela(i) = l.Doble(), m.CohesiónDovela(i) = l.Doble();
            else m.Parámetro_mDovela(i) = l.Doble(), m.Parámetro_sDovela(i) = l.Doble();
            for (Arreglo<double>* a :
                 {&m.Parámetro_aDovela, &m.PesoUnitarioDovela, &m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo,
                  &m.EsfuerzoTangencialMovilizado, &m.EsfuerzoPrincipalMenor, &m.EsfuerzoPrincipalMayor})
                (*a)(i) = l.Doble();
        } else if (suelo) {
            for (Arreglo<double>* a :
                 {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela, &m.OrdenadaCentroDovela,
                  &m.PresiónPorosDovela, &m.FricciónDovela, &m.CohesiónDovela, &m.PesoUnitarioDovela,
                  &m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo, &m.EsfuerzoTangencialMovilizado})
                (*a)(i) = l.Doble();
        }
    }
    const Entero N = l.Entero();
    ComprobarCuenta(N);
    m.NúmeroDeIteración = N;
    m.FactorDeSeguridad.ReDim(N);
    // Only the variational method's results have multipliers. The writer writes zeros for results
    // without them (another method's, the code changed since in the calculation parameters): the
    // project written had none.
    if (m.MétodoDeCálculo == MétodoVariacional) {
        const double primero = l.Doble(), segundo = l.Doble();
        m.FactorDeSeguridad(N) = l.Doble();
        if (primero != 0 || segundo != 0) {
            m.PrimerMultiplicador.ReDim(N);
            m.SegundoMultiplicador.ReDim(N);
            m.PrimerMultiplicador(N) = primero;
            m.SegundoMultiplicador(N) = segundo;
        }
    } else if (m.MétodoDeCálculo >= MétodoDeBishop && m.MétodoDeCálculo <= MétodoDeJanbu) {
        m.FactorDeSeguridad(N) = l.Doble();
    }
}

// The tension crack and the water standing in it.
void EscribirGrieta(Escritor& w, const Module1& m) {
    for (double v : {m.AbscisaPrimerPuntoGrieta, m.OrdenadaPrimerPuntoGrieta, m.AbscisaSegundoPuntoGrieta,
                     m.OrdenadaSegundoPuntoGrieta, m.OrdenadaNivelFreáticoGrieta, m.AbscisaNivelFreáticoGrieta,
                     m.EmpujeAguaGrieta})
        w.Doble(v);
}
void LeerGrieta(LectorSecuencial& l, Module1& m) {
    for (double* v : {&m.AbscisaPrimerPuntoGrieta, &m.OrdenadaPrimerPuntoGrieta, &m.AbscisaSegundoPuntoGrieta,
                      &m.OrdenadaSegundoPuntoGrieta, &m.OrdenadaNivelFreáticoGrieta, &m.AbscisaNivelFreáticoGrieta,
                      &m.EmpujeAguaGrieta})
        *v = l.Doble();
    // The thrust follows from the level, which the dialog and the report show and the user can
    // change: a stored thrust that does not match it gives way to it, and the level 0, or one
    // that is not above the crack's lower point, is no water.
    m.EmpujeAguaGrieta = EmpujeAguaEnGrieta(m.OrdenadaNivelFreáticoGrieta, m.OrdenadaSegundoPuntoGrieta);
    if (!std::isfinite(m.EmpujeAguaGrieta)) throw ErrorDeLectura("empuje del agua en la grieta desmedido");
}

// The laboratory pairs of each stratum, kept for rock only.
void EscribirLaboratorio(Escritor& w, const Module1& m) {
    const bool laboratorio = m.DatosLaboratorioDados != Falso;
    w.Cadena(laboratorio ? "S" : "N");
    w.Entero(laboratorio ? Máximo(m.NúmeroEnsayosEstrato, m.NúmeroEstratos) : 0);
    if (EsRoca(m) && laboratorio) {
        for (int k = 1; k <= m.NúmeroEstratos; ++k) {
            const Entero n = Valor(m.NúmeroEnsayosEstrato, k);
            w.Entero(n);
            for (int j = 1; j <= n; ++j)
                w.e.Doble(Valor(m.Sigma1Laboratorio, k, j)), w.e.Doble(Valor(m.Sigma3Laboratorio, k, j)),
                    w.e.FinDeRegistro();
        }
    }
}
void LeerLaboratorio(LectorSecuencial& l, Module1& m) {
    const std::string textoDatosLaboratorio = l.Cadena();
    const Entero máximoPares = l.Entero();
    ComprobarCuenta(máximoPares);
    if (!EsRoca(m)) return;
    m.DatosLaboratorioDados = ABandera(textoDatosLaboratorio == "S");
    if (textoDatosLaboratorio != "S") return;
    if (static_cast<std::size_t>(máximoPares) * 2 > l.ValoresQueCaben())
        throw ErrorDeLectura("cuenta mayor que lo que contiene el archivo");
    const Entero NE = m.NúmeroEstratos;
    ComprobarTabla(NE, máximoPares);
    m.NúmeroEnsayosEstrato.ReDim(NE);
    m.Sigma1Laboratorio.ReDim(NE, máximoPares);
    m.Sigma3Laboratorio.ReDim(NE, máximoPares);
    for (int k = 1; k <= NE; ++k) {
        const Entero n = l.Cuenta(2);
        if (n > máximoPares) throw ErrorDeLectura("estrato con más pares que el máximo declarado");
        m.NúmeroEnsayosEstrato(k) = n;
        for (int j = 1; j <= n; ++j) m.Sigma1Laboratorio(k, j) = l.Doble(), m.Sigma3Laboratorio(k, j) = l.Doble();
    }
}

// Janbu's thrust heights, the instantaneous-parameter option, the stress sums and the anchors.
void EscribirCierre(Escritor& w, const Module1& m) {
    if (m.CálculoRealizado != Falso && m.MétodoDeCálculo == MétodoDeJanbu)
        for (int i = 1; i <= m.NúmeroLíneasDovelas - 1; ++i) w.Doble(Valor(m.AlturaAplicaciónEmpuje, i));
    if (Instantáneos(m)) w.Entero(m.DefiniciónDeParámetrosInstantáneos);
    for (double v : {m.SumaEsfuerzosTangenciales, m.SumaEsfuerzosNormalesTotales, m.SumaEsfuerzosPrincipalesMayores,
                     m.SumaEsfuerzosNormalesEfectivos, m.SumaEsfuerzosPrincipalesMenores, m.FactorSeguridadConAnclaje,
                     m.InclinaciónAnclajes, m.DiámetroAnclajes, m.EsfuerzoRoturaAnclaje, m.NúmeroGuayasObarras,
                     m.SeparaciónAnclajesActivos, m.SeparaciónAnclajesPasivos})
        w.Doble(v);
}
void LeerCierre(LectorSecuencial& l, Module1& m) {
    if (m.CálculoRealizado != Falso && m.MétodoDeCálculo == MétodoDeJanbu) {
        const int dovelas = DovelasCalculadas(m);
        m.AlturaAplicaciónEmpuje.ReDim(dovelas);
        for (int i = 1; i <= dovelas; ++i) m.AlturaAplicaciónEmpuje(i) = l.Doble();
        m.AlturasEmpujeDadas = ABandera(HayAlturasDeEmpuje(m.AlturaAplicaciónEmpuje, dovelas));
    }
    if (m.ParámetrosInstantáneos != Falso) m.DefiniciónDeParámetrosInstantáneos = l.Entero();
    for (double* v : {&m.SumaEsfuerzosTangenciales, &m.SumaEsfuerzosNormalesTotales, &m.SumaEsfuerzosPrincipalesMayores,
                      &m.SumaEsfuerzosNormalesEfectivos, &m.SumaEsfuerzosPrincipalesMenores, &m.FactorSeguridadConAnclaje,
                      &m.InclinaciónAnclajes, &m.DiámetroAnclajes, &m.EsfuerzoRoturaAnclaje, &m.NúmeroGuayasObarras,
                      &m.SeparaciónAnclajesActivos, &m.SeparaciónAnclajesPasivos})
        *v = l.Doble();
}

// What the records cannot hold and the project needs in order to be the same when it is opened
// again. It follows the last record, only when there is something to say, behind a quoted tag
// that no record holds there; a reader that knows only the records closes the file before it.
// Each item is its key, its count or value, and its rows.
constexpr std::string_view EtiquetaAmpliación = "Pendix";
constexpr std::string_view ClaveResistenciaEstratos = "ResistenciaEstratos";  // rock strata c, φ
constexpr std::string_view ClaveExcesoConstrucción = "ExcesoConstruccion";    // per slice
constexpr std::string_view ClavePresionesDePoros = "PresionesDePoros";        // they exist
constexpr std::string_view ClaveOpciónInstantáneos = "OpcionInstantaneos";    // outside the mode
constexpr std::string_view ClaveVaríaElRadio = "VariaElRadio";                // where record 23 is not
constexpr std::string_view ClaveCentroCírculo = "CentroCirculo";              // not rebuilt by reading
constexpr std::string_view ClaveEsfuerzosUsuario = "EsfuerzosUsuario";        // for the next run

// The strength the rock strata hold (the rock strata window's equivalents, or Janbu for rock's):
// the property lines of rock carry only the rock-mass data.
bool LlevaResistenciaEstratos(const Module1& m) {
    return EsRoca(m) && (AlgúnDistintoDeCero(m.Cohesión, m.NúmeroEstratos) || AlgúnDistintoDeCero(m.Fricción, m.NúmeroEstratos));
}
// The construction excess in the pressures of the results, which a later estimate that keeps
// them replaces.
bool LlevaExcesoConstrucción(const Module1& m) {
    const int n = DovelasCalculadas(m);
    return EsSuelo(m) && m.CálculoRealizado != Falso && n >= 1 && m.ExcesoConstrucciónDovela.Dimensionado() &&
           m.ExcesoConstrucciónDovela.UBound() == n && AlgúnDistintoDeCero(m.ExcesoConstrucciónDovela, n);
}
// That pressures exist, when none of the results' is above zero, which says it alone: pressures
// the user gave as zeros are pressures all the same.
bool LlevaPresionesDePoros(const Module1& m) {
    if (m.ExistenPresionesDePoros == Falso) return false;
    if (m.CálculoRealizado == Falso) return true;
    for (int i = 1; i <= DovelasCalculadas(m); ++i)
        if (Valor(m.PresiónPorosDovela, i) > 0) return false;
    return true;
}
// The option of the instantaneous parameters, which the records hold only in that mode.
bool LlevaOpciónInstantáneos(const Module1& m) {
    return !Instantáneos(m) && m.DefiniciónDeParámetrosInstantáneos != 0;
}

// The vary-radius answer where its record is not written: Bishop reads it with the method code
// 0 as well, and the calculation-parameters window shows it whatever the method.
bool LlevaVaríaElRadioAparte(const Module1& m) { return !LlevaVaríaElRadio(m) && !m.VaríaElRadioSN.empty(); }

void EscribirAmpliación(Escritor& w, const Module1& m, const Aparte& aparte) {
    const bool resistencia = LlevaResistenciaEstratos(m), exceso = LlevaExcesoConstrucción(m),
               presiones = LlevaPresionesDePoros(m), opción = LlevaOpciónInstantáneos(m),
               varía = LlevaVaríaElRadioAparte(m), centro = aparte.centroCírculo.has_value(),
               esfuerzos = aparte.esfuerzosUsuario.has_value();
    if (!resistencia && !exceso && !presiones && !opción && !varía && !centro && !esfuerzos) return;
    w.Cadena(EtiquetaAmpliación);
    if (resistencia) {
        w.e.Cadena(ClaveResistenciaEstratos), w.e.Entero(m.NúmeroEstratos), w.e.FinDeRegistro();
        for (int k = 1; k <= m.NúmeroEstratos; ++k)
            w.e.Doble(Valor(m.Cohesión, k)), w.e.Doble(Valor(m.Fricción, k)), w.e.FinDeRegistro();
    }
    if (exceso) {
        const int n = DovelasCalculadas(m);
        w.e.Cadena(ClaveExcesoConstrucción), w.e.Entero(n), w.e.FinDeRegistro();
        for (int i = 1; i <= n; ++i) w.Doble(m.ExcesoConstrucciónDovela(i));
    }
    if (presiones) w.e.Cadena(ClavePresionesDePoros), w.e.Cadena("S"), w.e.FinDeRegistro();
    if (opción) w.e.Cadena(ClaveOpciónInstantáneos), w.e.Entero(m.DefiniciónDeParámetrosInstantáneos), w.e.FinDeRegistro();
    if (varía) w.e.Cadena(ClaveVaríaElRadio), w.e.Cadena(m.VaríaElRadioSN), w.e.FinDeRegistro();
    if (centro) {
        w.e.Cadena(ClaveCentroCírculo), w.e.Doble((*aparte.centroCírculo)[0]), w.e.Doble((*aparte.centroCírculo)[1]);
        w.e.FinDeRegistro();
    }
    if (esfuerzos) {
        const Aparte::Esfuerzos& e = *aparte.esfuerzosUsuario;
        w.e.Cadena(ClaveEsfuerzosUsuario), w.e.Cadena(e.tipo), w.e.Entero(e.líneasDovelas);
        w.e.Entero(static_cast<int>(e.sigma.size())), w.e.FinDeRegistro();
        for (double v : e.sigma) w.Doble(v);
    }
}
void LeerAmpliación(LectorSecuencial& l, Module1& m, Aparte& aparte) {
    // Whatever else follows the records, as files written elsewhere may have, is not read.
    if (!l.LeerEtiqueta(EtiquetaAmpliación)) return;
    while (!l.Terminado()) {
        const std::string clave = l.Cadena();
        if (clave == ClaveResistenciaEstratos) {
            if (!EsRoca(m) || l.Cuenta(2) != m.NúmeroEstratos) throw ErrorDeLectura("resistencia de otros estratos");
            for (int k = 1; k <= m.NúmeroEstratos; ++k) m.Cohesión(k) = l.Doble(), m.Fricción(k) = l.Doble();
        } else if (clave == ClaveExcesoConstrucción) {
            const int n = DovelasCalculadas(m);
            if (!EsSuelo(m) || m.CálculoRealizado == Falso || n < 1 || l.Cuenta(1) != n)
                throw ErrorDeLectura("exceso de presión de otras dovelas");
            m.ExcesoConstrucciónDovela.ReDim(n);
            for (int i = 1; i <= n; ++i) m.ExcesoConstrucciónDovela(i) = l.Doble();
        } else if (clave == ClavePresionesDePoros) {
            m.ExistenPresionesDePoros = ABandera(l.Cadena() == "S");
        } else if (clave == ClaveOpciónInstantáneos) {
            const Entero opción = l.Entero();
            if (opción < 0 || opción > 3) throw ErrorDeLectura("opción de parámetros instantáneos desconocida");
            if (!Instantáneos(m)) m.DefiniciónDeParámetrosInstantáneos = opción;
        } else if (clave == ClaveCentroCírculo) {
            const double x = l.Doble();
            aparte.centroCírculo = std::array<double, 2>{x, l.Doble()};
        } else if (clave == ClaveEsfuerzosUsuario) {
            Aparte::Esfuerzos e;
            e.tipo = l.Cadena();
            e.líneasDovelas = l.Entero();
            const Entero n = l.Cuenta(1);
            e.sigma.resize(static_cast<std::size_t>(n));
            for (double& v : e.sigma) v = l.Doble();
            aparte.esfuerzosUsuario = std::move(e);
        } else if (clave == ClaveVaríaElRadio) {
            const std::string varía = l.Cadena();
            if (!LlevaVaríaElRadio(m)) {
                m.VaríaElRadioSN = varía;
                m.VaríaElRadio = ABandera(varía == "S");
            }
        } else {
            throw ErrorDeLectura("dato desconocido tras los registros");
        }
    }
}

// Reads the records into a new project; throws ErrorDeLectura at the first value that is not
// what the format holds at that place.
void Leer(LectorSecuencial& l, Module1& m, std::string& descripción, const ObservadorLectura& alLeerGrupo,
          Aparte& aparte) {
    auto grupo = [&](std::string_view nombre) {
        if (alLeerGrupo) alLeerGrupo(nombre);
    };
    grupo("encabezado"), LeerEncabezado(l, m, descripción);
    grupo("parámetros"), LeerParámetros(l, m);
    grupo("geometría"), LeerGeometría(l, m);
    grupo("estratos"), LeerEstratos(l, m);
    grupo("cargas"), LeerCargas(l, m);
    grupo("resultados"), LeerResultados(l, m);
    grupo("grieta"), LeerGrieta(l, m);
    grupo("laboratorio"), LeerLaboratorio(l, m);
    grupo("cierre"), LeerCierre(l, m);
    grupo("ampliación"), LeerAmpliación(l, m, aparte);
    m.InformaciónProyectoDada = Verdadero;
}

}  // namespace

std::string RegistrosProyecto(const Module1& m, std::string_view descripción, std::vector<char32_t>* noAdmitidos,
                              const Aparte& aparte) {
    Escritor w;
    EscribirEncabezado(w, m, descripción);
    EscribirParámetros(w, m);
    EscribirGeometría(w, m);
    EscribirEstratos(w, m);
    EscribirCargas(w, m);
    EscribirResultados(w, m);
    EscribirGrieta(w, m);
    EscribirLaboratorio(w, m);
    EscribirCierre(w, m);
    EscribirAmpliación(w, m, aparte);
    if (noAdmitidos != nullptr) *noAdmitidos = w.e.NoAdmitidos();
    return w.e.Contenido();
}

void LeerRegistrosProyecto(std::string_view bytes, Module1& m, std::string& descripción,
                           const ObservadorLectura& alLeerGrupo, Aparte* aparte) {
    LectorSecuencial lector(bytes);
    Aparte leído;
    Leer(lector, m, descripción, alLeerGrupo, leído);
    if (aparte != nullptr) *aparte = leído;
}

}  // namespace pendix
