#include "project/ArchivoProyecto.h"

#include <algorithm>
#include <exception>
#include <initializer_list>

#include "project/Editor.h"
#include "project/NuevoProyecto.h"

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
bool LlevaVaríaElRadio(const Module1& m) { return UnCírculo(m) && m.MétodoDeCálculo == 2; }

// The reader knows the instantaneous mode only from its "S"/"N" text; the writer decides by the same
// text so that both always agree on the records that follow.
bool Instantáneos(const Module1& m) { return m.ParámetrosInstantáneosSN == "S"; }

int PropiedadesPorEstrato(const Module1& m) { return m.SueloRoca == "S" ? 8 : m.SueloRoca == "R" ? 7 : 0; }
int ValoresPorDovela(const Module1& m) { return m.SueloRoca == "R" ? 14 : m.SueloRoca == "S" ? 11 : 0; }

void BorrarTodos(std::initializer_list<Arreglo<double>*> arreglos) {
    for (Arreglo<double>* a : arreglos) a->Borrar();
}

}  // namespace

std::string DescripciónEnUnaLínea(std::string_view texto) {
    std::string r(texto);
    std::replace_if(r.begin(), r.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return r;
}

// ---------------------------------------------------------------------------------------------

std::string ContenidoArchivoProyecto(Module1& m, EstadoForm1& f) {
    GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);

    EscritorSecuencial e;
    auto cadena = [&](std::string_view s) { e.Cadena(s), e.FinDeRegistro(); };
    auto doble = [&](double v) { e.Doble(v), e.FinDeRegistro(); };
    auto entero = [&](int v) { e.Entero(v), e.FinDeRegistro(); };
    auto puntos = [&](Entero n, const Arreglo<double>& x, const Arreglo<double>& y) {
        entero(n);
        for (int i = 1; i <= n; ++i) e.Doble(Valor(x, i)), e.Doble(Valor(y, i)), e.FinDeRegistro();
    };
    const bool calculado = m.CálculoRealizado != Falso;
    const bool suelo = m.SueloRoca == "S";
    const bool roca = m.SueloRoca == "R";

    cadena(DescripciónEnUnaLínea(f.TextoProyecto));
    for (const std::string* s : {&m.ProgresivaInicial, &m.ProgresivaFinal, &m.FechaProyecto, &m.IngResponsable, &m.Empresa})
        cadena(*s);
    cadena(m.SueloRoca);
    cadena(m.ParámetrosInstantáneosSN);
    entero(m.MétodoDeCálculo);
    for (double v : {m.MultiplicadorLagrange1, m.MultiplicadorLagrange2, m.FSInicial, m.EsfuerzoInicialCresta}) doble(v);

    // A surface of several joints that does not start with an arc has no circle.
    if (m.NúmeroUniones > 1 && Valor(m.TipoUnión, 1) != "C" && m.DefiniciónDeParámetrosInstantáneos == 0) {
        m.RadioCírculoFalla = 0;
        m.AbscisaCentroCírculo = 0;
        m.OrdenadaCentroCírculo = 0;
    }
    if (m.RadioCírculoFalla == 0 && m.MétodoDeCálculo == 2) {
        m.AbscisaCentroCírculo = m.AbscisaCentroReferencia;
        m.OrdenadaCentroCírculo = m.OrdenadaCentroReferencia;
    }
    doble(m.RadioCírculoFalla);
    doble(m.AbscisaCentroReferencia);
    doble(m.OrdenadaCentroReferencia);
    doble(m.CoeficienteSísmicoHorizontal);
    doble(m.CoeficienteSísmicoVertical);
    doble(m.NúmeroDovelas);

    puntos(m.NúmeroPuntosTalud, m.XTalud, m.YTalud);
    puntos(m.NúmeroPuntosFalla, m.XFalla, m.YFalla);
    entero(m.NúmeroUniones);
    for (int i = 1; i <= m.NúmeroUniones; ++i) {
        e.Doble(Valor(m.PuntoInicialUnión, i));
        e.Doble(Valor(m.PuntoFinalUnión, i));
        e.Cadena(Valor(m.TipoUnión, i));
        e.FinDeRegistro();
    }
    if (LlevaVaríaElRadio(m)) cadena(m.VaríaElRadioSN);
    puntos(m.NúmeroPuntosFreático, m.XFreático, m.YFreático);

    e.Entero(m.NúmeroEstratos);
    e.Entero(Máximo(m.NúmeroPuntosEstrato, m.NúmeroEstratos));
    e.Entero(m.NúmeroEstratosCaracterizados);
    e.FinDeRegistro();
    for (int k = 1; k <= m.NúmeroEstratos; ++k) {
        const Entero n = Valor(m.NúmeroPuntosEstrato, k);
        entero(n);
        if (suelo) {
            for (const Arreglo<double>* a : {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado})
                doble(Valor(*a, k));
            entero(Valor(m.TipoEstrato, k));
            for (const Arreglo<double>* a :
                 {&m.ParámetroPresiónIntersticial, &m.CoeficienteConsolidaciónVertical, &m.TiempoDeConstrucción})
                doble(Valor(*a, k));
            if (calculado) BorrarTodos({&m.Parámetro_s, &m.Parámetro_m, &m.Parámetro_GSI, &m.Parámetro_m_intacto, &m.CompresiónSimple});
        } else if (roca) {
            for (const Arreglo<double>* a : {&m.Parámetro_m_intacto, &m.Parámetro_GSI, &m.Parámetro_m, &m.Parámetro_s,
                                             &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.CompresiónSimple})
                doble(Valor(*a, k));
            if (calculado) {
                BorrarTodos({&m.TiempoDeConstrucción, &m.CoeficienteConsolidaciónVertical, &m.ParámetroPresiónIntersticial,
                             &m.Fricción, &m.Cohesión});
                m.TipoEstrato.Borrar();
            }
        }
        for (int j = 1; j <= n; ++j) e.Doble(Valor(m.XEstrato, k, j)), e.Doble(Valor(m.YEstrato, k, j)), e.FinDeRegistro();
    }

    entero(m.NúmeroCargasUniformes);
    for (int i = 1; i <= m.NúmeroCargasUniformes; ++i) {
        for (const Arreglo<double>* a : {&m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf,
                                         &m.CargaUniformeQx, &m.CargaUniformeQy})
            e.Doble(Valor(*a, i));
        e.FinDeRegistro();
    }
    entero(m.NúmeroCargasPuntuales);
    for (int i = 1; i <= m.NúmeroCargasPuntuales; ++i) {
        for (const Arreglo<double>* a : {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy})
            e.Doble(Valor(*a, i));
        e.FinDeRegistro();
    }

    m.CálculoRealizadoSN = calculado ? "S" : "N";
    cadena(m.CálculoRealizadoSN);
    const Entero K = m.NúmeroLíneasDovelas;
    if (calculado) {
        if (suelo)
            BorrarTodos({&m.EsfuerzoPrincipalMayor, &m.EsfuerzoPrincipalMenor, &m.Parámetro_aDovela, &m.Parámetro_sDovela,
                         &m.Parámetro_mDovela});
        if (roca && !Instantáneos(m)) BorrarTodos({&m.CohesiónDovela, &m.FricciónDovela});
        entero(K);
        for (int i = 1; i <= K - 1; ++i) {
            if (roca) {
                for (const Arreglo<double>* a : {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela,
                                                 &m.OrdenadaCentroDovela, &m.PresiónPorosDovela})
                    doble(Valor(*a, i));
                if (Instantáneos(m)) doble(Valor(m.FricciónDovela, i)), doble(Valor(m.CohesiónDovela, i));
                else doble(Valor(m.Parámetro_mDovela, i)), doble(Valor(m.Parámetro_sDovela, i));
                for (const Arreglo<double>* a :
                     {&m.Parámetro_aDovela, &m.PesoUnitarioDovela, &m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo,
                      &m.EsfuerzoTangencialMovilizado, &m.EsfuerzoPrincipalMenor, &m.EsfuerzoPrincipalMayor})
                    doble(Valor(*a, i));
            } else if (suelo) {
                for (const Arreglo<double>* a :
                     {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela, &m.OrdenadaCentroDovela,
                      &m.PresiónPorosDovela, &m.FricciónDovela, &m.CohesiónDovela, &m.PesoUnitarioDovela,
                      &m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo, &m.EsfuerzoTangencialMovilizado})
                    doble(Valor(*a, i));
            }
        }
        const Entero N = m.NúmeroDeIteración;
        entero(N);
        if (m.MétodoDeCálculo == 1) {
            e.Doble(Valor(m.PrimerMultiplicador, N));
            e.Doble(Valor(m.SegundoMultiplicador, N));
            e.Doble(Valor(m.FactorDeSeguridad, N));
            e.FinDeRegistro();
        } else if (m.MétodoDeCálculo >= 2 && m.MétodoDeCálculo <= 4) {
            BorrarTodos({&m.PrimerMultiplicador, &m.SegundoMultiplicador});
            doble(Valor(m.FactorDeSeguridad, N));
        }
    }

    for (double v : {m.AbscisaPrimerPuntoGrieta, m.OrdenadaPrimerPuntoGrieta, m.AbscisaSegundoPuntoGrieta,
                     m.OrdenadaSegundoPuntoGrieta, m.OrdenadaNivelFreáticoGrieta, m.AbscisaNivelFreáticoGrieta,
                     m.EmpujeAguaGrieta})
        doble(v);
    const bool laboratorio = m.DatosLaboratorioDados != Falso;
    cadena(laboratorio ? "S" : "N");
    entero(laboratorio ? Máximo(m.NúmeroEnsayosEstrato, m.NúmeroEstratos) : 0);
    if (suelo) {
        m.Sigma1Laboratorio.Borrar();
        m.Sigma3Laboratorio.Borrar();
        m.NúmeroEnsayosEstrato.Borrar();
    }
    if (roca && laboratorio) {
        for (int k = 1; k <= m.NúmeroEstratos; ++k) {
            const Entero n = Valor(m.NúmeroEnsayosEstrato, k);
            entero(n);
            for (int j = 1; j <= n; ++j)
                e.Doble(Valor(m.Sigma1Laboratorio, k, j)), e.Doble(Valor(m.Sigma3Laboratorio, k, j)), e.FinDeRegistro();
        }
    }
    if (calculado && m.MétodoDeCálculo == 4)
        for (int i = 1; i <= K - 1; ++i) doble(Valor(m.AlturaAplicaciónEmpuje, i));
    if (m.MétodoDeCálculo != 4) m.AlturaAplicaciónEmpuje.Borrar();
    if (Instantáneos(m)) entero(m.DefiniciónDeParámetrosInstantáneos);
    for (double v : {m.SumaEsfuerzosTangenciales, m.SumaEsfuerzosNormalesTotales, m.SumaEsfuerzosPrincipalesMayores,
                     m.SumaEsfuerzosNormalesEfectivos, m.SumaEsfuerzosPrincipalesMenores, m.FactorSeguridadConAnclaje,
                     m.InclinaciónAnclajes, m.DiámetroAnclajes, m.EsfuerzoRoturaAnclaje, m.NúmeroGuayasObarras,
                     m.SeparaciónAnclajesActivos, m.SeparaciónAnclajesPasivos})
        doble(v);
    return e.Contenido();
}

ResultadoEscritura GuardarArchivoProyecto(Module1& m, EstadoForm1& f, const std::string& nombre) {
    std::string contenido;
    try {
        contenido = ContenidoArchivoProyecto(m, f);
    } catch (const ErrorDeEscritura& error) {
        return {false, error.what()};
    }
    return EscribirArchivoAtómico(nombre, contenido);
}

// ---------------------------------------------------------------------------------------------

namespace {

void ComprobarTabla(int filas, int columnas) {
    if ((static_cast<long long>(filas) + 1) * (static_cast<long long>(columnas) + 1) > MáximoElementosTabla)
        throw ErrorDeLectura("tabla demasiado grande");
}

// Reads the records into a new project; throws at the first value that is not what the
// format holds at that place.
void Leer(LectorSecuencial& l, Module1& m, EstadoForm1& f) {
    auto puntos = [&](Entero& n, Arreglo<double>& x, Arreglo<double>& y) {
        n = l.Cuenta(2);
        x.ReDim(n);
        y.ReDim(n);
        for (int i = 1; i <= n; ++i) x(i) = l.Doble(), y(i) = l.Doble();
    };

    const std::string descripción = l.Cadena();
    for (std::string* s : {&m.ProgresivaInicial, &m.ProgresivaFinal, &m.FechaProyecto, &m.IngResponsable, &m.Empresa})
        *s = l.Cadena();
    m.SueloRoca = l.Cadena();
    m.ParámetrosInstantáneosSN = l.Cadena();
    if (m.ParámetrosInstantáneosSN == "S") {
        m.ParámetrosInstantáneos = Verdadero;
        m.ParámetrosInstantáneosDisponibles = Verdadero;
    }
    const bool suelo = m.SueloRoca == "S";
    const bool roca = m.SueloRoca == "R";
    const bool instantáneos = m.ParámetrosInstantáneos != Falso;

    m.MétodoDeCálculo = l.Entero();
    m.MultiplicadorLagrange1 = l.Doble();
    m.MultiplicadorLagrange2 = l.Doble();
    m.FSInicial = l.Doble();
    m.EsfuerzoInicialCresta = l.Doble();
    m.RadioCírculoFalla = l.Doble();
    m.AbscisaCentroCírculo = l.Doble();
    m.OrdenadaCentroCírculo = l.Doble();
    m.AbscisaCentroReferencia = m.AbscisaCentroCírculo;
    m.OrdenadaCentroReferencia = m.OrdenadaCentroCírculo;
    m.CoeficienteSísmicoHorizontal = l.Doble();
    m.CoeficienteSísmicoVertical = l.Doble();
    m.NúmeroDovelas = l.Doble();
    m.ParámetrosInicialesDados = Verdadero;

    puntos(m.NúmeroPuntosTalud, m.XTalud, m.YTalud);
    puntos(m.NúmeroPuntosFalla, m.XFalla, m.YFalla);
    if (m.NúmeroPuntosFalla >= 1) {
        f.OrdenadaPrimerPuntoFalla = m.YFalla(1);
        f.OrdenadaÚltimoPuntoFalla = m.YFalla(m.NúmeroPuntosFalla);
    }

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

    puntos(m.NúmeroPuntosFreático, m.XFreático, m.YFreático);

    m.NúmeroEstratos = l.Cuenta(1 + PropiedadesPorEstrato(m));
    const Entero máximoPuntos = l.Cuenta(2);
    m.NúmeroEstratosCaracterizados = l.Entero();
    if (m.NúmeroEstratosCaracterizados < 0) throw ErrorDeLectura("cuenta negativa");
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
        if (suelo) {
            m.Cohesión(k) = l.Doble();
            m.Fricción(k) = l.Doble();
            m.PesoUnitarioHúmedo(k) = l.Doble();
            m.PesoUnitarioSaturado(k) = l.Doble();
            m.TipoEstrato(k) = l.Entero();
            m.ParámetroPresiónIntersticial(k) = l.Doble();
            m.CoeficienteConsolidaciónVertical(k) = l.Doble();
            m.TiempoDeConstrucción(k) = l.Doble();
        } else if (roca) {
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

    m.CálculoRealizadoSN = l.Cadena();
    const bool calculado = m.CálculoRealizadoSN == "S";
    int dovelas = 0;
    if (calculado) {
        m.CálculoRealizado = Verdadero;
        const Entero K = l.Entero();
        if (K < 0) throw ErrorDeLectura("cuenta negativa");
        m.NúmeroLíneasDovelas = K;
        dovelas = std::max(K - 1, 0);
        if (static_cast<std::size_t>(dovelas) * static_cast<std::size_t>(ValoresPorDovela(m)) > l.ValoresQueCaben())
            throw ErrorDeLectura("cuenta mayor que lo que contiene el archivo");
        for (Arreglo<double>* a : {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaTaludDovela,
                                   &m.OrdenadaCentroDovela, &m.PresiónPorosDovela, &m.PesoUnitarioDovela,
                                   &m.EsfuerzoNormalTotal, &m.EsfuerzoNormalEfectivo, &m.EsfuerzoTangencialMovilizado})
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
                m.AnchoDovela(i) = l.Doble();
                m.AbscisaCentroDovela(i) = l.Doble();
                m.OrdenadaTaludDovela(i) = l.Doble();
                m.OrdenadaCentroDovela(i) = l.Doble();
                m.PresiónPorosDovela(i) = l.Doble();
                if (instantáneos) {
                    m.FricciónDovela(i) = l.Doble();
                    m.CohesiónDovela(i) = l.Doble();
                } else {
                    m.Parámetro_mDovela(i) = l.Doble();
                    m.Parámetro_sDovela(i) = l.Doble();
                }
                m.Parámetro_aDovela(i) = l.Doble();
                m.PesoUnitarioDovela(i) = l.Doble();
                m.EsfuerzoNormalTotal(i) = l.Doble();
                m.EsfuerzoNormalEfectivo(i) = l.Doble();
                m.EsfuerzoTangencialMovilizado(i) = l.Doble();
                m.EsfuerzoPrincipalMenor(i) = l.Doble();
                m.EsfuerzoPrincipalMayor(i) = l.Doble();
            } else if (suelo) {
                m.AnchoDovela(i) = l.Doble();
                m.AbscisaCentroDovela(i) = l.Doble();
                m.OrdenadaTaludDovela(i) = l.Doble();
                m.OrdenadaCentroDovela(i) = l.Doble();
                m.PresiónPorosDovela(i) = l.Doble();
                m.FricciónDovela(i) = l.Doble();
                m.CohesiónDovela(i) = l.Doble();
                m.PesoUnitarioDovela(i) = l.Doble();
                m.EsfuerzoNormalTotal(i) = l.Doble();
                m.EsfuerzoNormalEfectivo(i) = l.Doble();
                m.EsfuerzoTangencialMovilizado(i) = l.Doble();
            }
        }
        const Entero N = l.Entero();
        if (N < 0) throw ErrorDeLectura("cuenta negativa");
        m.NúmeroDeIteración = N;
        m.PrimerMultiplicador.ReDim(N);
        m.SegundoMultiplicador.ReDim(N);
        m.FactorDeSeguridad.ReDim(N);
        if (m.MétodoDeCálculo == 1) {
            m.PrimerMultiplicador(N) = l.Doble();
            m.SegundoMultiplicador(N) = l.Doble();
            m.FactorDeSeguridad(N) = l.Doble();
        } else if (m.MétodoDeCálculo >= 2 && m.MétodoDeCálculo <= 4) {
            m.FactorDeSeguridad(N) = l.Doble();
        }
    }

    m.AbscisaPrimerPuntoGrieta = l.Doble();
    m.OrdenadaPrimerPuntoGrieta = l.Doble();
    m.AbscisaSegundoPuntoGrieta = l.Doble();
    m.OrdenadaSegundoPuntoGrieta = l.Doble();
    m.OrdenadaNivelFreáticoGrieta = l.Doble();
    m.AbscisaNivelFreáticoGrieta = l.Doble();
    m.EmpujeAguaGrieta = l.Doble();

    const std::string textoDatosLaboratorio = l.Cadena();
    const Entero máximoPares = l.Entero();
    if (máximoPares < 0) throw ErrorDeLectura("cuenta negativa");
    if (roca) {
        m.DatosLaboratorioDados = ABandera(textoDatosLaboratorio == "S");
        if (textoDatosLaboratorio == "S") {
            if (static_cast<std::size_t>(máximoPares) * 2 > l.ValoresQueCaben())
                throw ErrorDeLectura("cuenta mayor que lo que contiene el archivo");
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
    }

    if (calculado && m.MétodoDeCálculo == 4) {
        m.AlturaAplicaciónEmpuje.ReDim(dovelas);
        for (int i = 1; i <= dovelas; ++i) m.AlturaAplicaciónEmpuje(i) = l.Doble();
        m.AlturasEmpujeDadas = Verdadero;
    }
    if (instantáneos) m.DefiniciónDeParámetrosInstantáneos = l.Entero();
    for (double* v : {&m.SumaEsfuerzosTangenciales, &m.SumaEsfuerzosNormalesTotales, &m.SumaEsfuerzosPrincipalesMayores,
                      &m.SumaEsfuerzosNormalesEfectivos, &m.SumaEsfuerzosPrincipalesMenores, &m.FactorSeguridadConAnclaje,
                      &m.InclinaciónAnclajes, &m.DiámetroAnclajes, &m.EsfuerzoRoturaAnclaje, &m.NúmeroGuayasObarras,
                      &m.SeparaciónAnclajesActivos, &m.SeparaciónAnclajesPasivos})
        *v = l.Doble();

    f.TextoProyecto = descripción;
    f.CoordenadasEnEdición = CoordenadasTalud;
    f.EstratoEnEdición = 1;
    MostrarCoordenadasEditor(m, f, CoordenadasTalud, 1);
    m.InformaciónProyectoDada = Verdadero;
}

}  // namespace

bool LeerProyectoDeTexto(std::string_view bytes, Module1& m, EstadoForm1& f) {
    try {
        // The open project stays as it is until the whole file has been read.
        Module1 nuevo = m;
        EstadoForm1 estado = f;
        NuevoProyecto(nuevo, estado);
        LectorSecuencial lector(bytes);
        Leer(lector, nuevo, estado);
        m = std::move(nuevo);
        f = std::move(estado);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool LeerArchivoProyecto(Module1& m, EstadoForm1& f, const std::string& nombre, Interacción& ui) {
    std::optional<std::string> bytes = LeerBytesArchivo(nombre, MáximoTamañoArchivoProyecto);
    if (bytes && LeerProyectoDeTexto(*bytes, m, f)) return true;
    ui.Mensaje("Error leyendo archivo");
    return false;
}

}  // namespace pendix
