#include "dialogs/ParametrosCalculo.h"

#include <cmath>

#include "dialogs/Mensajes.h"
#include "project/Grieta.h"
#include "project/Numeros.h"
#include "project/Texto.h"
#include "slices/CentroCirculo.h"
#include "slices/GeometriaFalla.h"

namespace pendix {

namespace {

namespace msj = mensajes::diálogos;

// A box's value: its number when the whole text is one, else 0. A text such as "1,5" is not
// taken for 1, so a box that must be positive refuses it with its own message.
double Valor(const std::string& t) { return LeerNúmero(t).value_or(0); }

// Failure point i, when the surface has it.
bool HayPuntoFalla(const Module1& m, int i) {
    return m.NúmeroPuntosFalla >= i && m.XFalla.Dimensionado() && m.YFalla.Dimensionado() &&
           m.XFalla.UBound() >= i && m.YFalla.UBound() >= i;
}

// What the first section accepted: the material, the method and the instantaneous-parameter option.
struct MaterialYMétodo {
    std::string material;
    bool suelo = false;
    bool roca = false;
    Entero método = 0;
    Entero opción = 0;
};

bool EnBlanco(const std::string& texto) { return texto.find_first_not_of(" \t") == std::string::npos; }

std::optional<MaterialYMétodo> AceptarMaterialYMétodo(const TextosParámetrosCálculo& t, Interacción& ui) {
    MaterialYMétodo r;
    r.material = Mayúsculas(t.TextoSueloRoca);
    if (r.material != "S" && r.material != "R") {
        ui.Mensaje(msj::Material);
        return std::nullopt;
    }
    r.suelo = r.material == "S";
    r.roca = r.material == "R";

    const std::optional<double> método = LeerNúmero(t.TextoMétodoDeCálculo);
    if (!método) {
        ui.Mensaje(msj::MétodoNoNumérico);
        return std::nullopt;
    }
    if (*método != 1 && *método != 2 && *método != 3 && *método != 4) {
        ui.Mensaje(msj::MétodoFueraDeRango);
        return std::nullopt;
    }
    r.método = static_cast<Entero>(*método);
    if (r.método == MétodoVariacional && r.suelo && !ui.Pregunta(msj::PreguntaLeshchinskySuelos)) {
        ui.Mensaje(msj::OtrosMétodosSuelos);
        return std::nullopt;
    }

    // Instantaneous-parameter option: 1, 2 or 3, or none (0 or an empty box). Any other text
    // would be stored as none and shown as 0 next time, so it is refused instead.
    if (!EnBlanco(t.TextoDefiniciónDeParámetrosInstantáneos)) {
        const std::optional<double> opción = LeerNúmero(t.TextoDefiniciónDeParámetrosInstantáneos);
        if (!opción || (*opción != 0 && *opción != 1 && *opción != 2 && *opción != 3)) {
            ui.Mensaje(msj::OpciónInstantáneos);
            return std::nullopt;
        }
        r.opción = static_cast<Entero>(*opción);
    }
    if (r.opción != 3 && r.método == MétodoDeBishop && r.roca) {
        ui.Mensaje(msj::BishopEnRoca);
        return std::nullopt;
    }
    if (r.método == MétodoDeFellenius && r.roca) {
        ui.Mensaje(msj::FelleniusEnRoca);
        return std::nullopt;
    }
    return r;
}

// The iterations' start values the chosen method needs.
bool AceptarValoresIniciales(const MaterialYMétodo& e, const TextosParámetrosCálculo& t, Interacción& ui) {
    const Entero n = e.método;
    if (n == MétodoVariacional) {
        if (!EsNúmero(t.TextoMultiplicadorLagrange1)) {
            ui.Mensaje(msj::PrimerMultiplicador);
            return false;
        }
        if (!EsNúmero(t.TextoMultiplicadorLagrange2)) {
            ui.Mensaje(msj::SegundoMultiplicador);
            return false;
        }
        if (!EsNúmero(t.TextoFSInicial)) {
            ui.Mensaje(msj::FSNoNumérico);
            return false;
        }
    }
    if ((n == MétodoVariacional || n == MétodoDeBishop || n == MétodoDeJanbu) && !(Valor(t.TextoFSInicial) > 0)) {
        ui.Mensaje(msj::FSNoPositivo);
        return false;
    }
    if (n == MétodoVariacional && e.suelo && !EsNúmero(t.TextoEsfuerzoInicialCresta)) {
        ui.Mensaje(msj::EsfuerzoCresta);
        return false;
    }
    // Every one of these boxes is stored: one the method ignores may stay empty (stored as 0),
    // but a text that is not a number is refused with the box's own message, not stored as 0.
    const std::pair<const std::string*, const char*> guardadas[] = {
        {&t.TextoMultiplicadorLagrange1, msj::PrimerMultiplicador},
        {&t.TextoMultiplicadorLagrange2, msj::SegundoMultiplicador},
        {&t.TextoFSInicial, msj::FSNoNumérico},
        {&t.TextoEsfuerzoInicialCresta, msj::EsfuerzoCresta},
    };
    for (const auto& [caja, mensaje] : guardadas) {
        if (caja == &t.TextoEsfuerzoInicialCresta && !e.suelo) continue;  // rock stores 0 whatever it holds
        if (!EnBlanco(*caja) && !EsNúmero(*caja)) {
            ui.Mensaje(mensaje);
            return false;
        }
    }
    return true;
}

// The radius by the shape of the failure surface, the circle's centre and chord, and the
// vary-radius answer; stored on `c`.
bool AceptarCírculo(Module1& c, const MaterialYMétodo& e, TextosParámetrosCálculo& t, Interacción& ui) {
    const bool círculo = EsCírculoÚnico(c);
    if (!círculo && c.NúmeroUniones >= 1) {
        if (Valor(t.TextoRadioCírculoFalla) > 0) {
            ui.Mensaje(msj::RadioNoConsiderado);
            c.RadioCírculoFalla = 0;
        }
    } else if (círculo) {
        const double radio = Valor(t.TextoRadioCírculoFalla);
        if (radio < 0) {
            ui.Mensaje(msj::RadioNegativo);
            return false;
        }
        if (!EsNúmero(t.TextoRadioCírculoFalla)) {
            ui.Mensaje(msj::RadioNoNumérico);
            return false;
        }
        if (!HayPuntoFalla(c, 2)) {
            ui.Mensaje(msj::CírculoSinPuntos);
            return false;
        }
        const CentroCírculo centro = BuscarCentroCírculo(c.XFalla(1), c.YFalla(1), c.XFalla(2), c.YFalla(2), radio);
        if (!std::isfinite(centro.cuerda)) {
            ui.Mensaje(msj::CuerdaDesmedida);
            return false;
        }
        switch (centro.resultado) {
            case CentroCírculo::Correcto:
                break;
            case CentroCírculo::CuerdaNula:
                ui.Mensaje(msj::CuerdaNula);
                return false;
            case CentroCírculo::CuerdaVertical:
                ui.Mensaje(msj::CuerdaVertical);
                return false;
            case CentroCírculo::RadioInsuficiente:
                t.TextoDeLaCuerda = Formato(centro.cuerda, "#0.00");
                ui.Mensaje(msj::RadioMenorQueMediaCuerda);
                return false;
            case CentroCírculo::SinConvergencia:
                ui.Mensaje(msj::CentroNoEncontrado);
                return false;
        }
        c.RadioCírculoFalla = centro.radio;
        c.CuerdaArco = centro.cuerda;
        c.AbscisaCentroCírculo = centro.x;
        c.OrdenadaCentroCírculo = centro.y;
        // A reference centre left by a surface of another kind (or read with the project) would
        // be taken for this circle's centre by the slice preparation; an ordinate of 0 makes it
        // place the centre from the current points and radius, as done here.
        c.AbscisaCentroReferencia = 0;
        c.OrdenadaCentroReferencia = 0;
    }

    if (e.método == MétodoDeBishop && círculo) {
        const std::string varía = Mayúsculas(t.TextoVaríaElRadio);
        if (varía != "S" && varía != "N") {
            ui.Mensaje(msj::VaríaElRadio);
            return false;
        }
        c.VaríaElRadio = ABandera(varía == "S");
        c.VaríaElRadioSN = varía;
    }
    return true;
}

// The seismic coefficients and the number of slices; the number when all are accepted.
std::optional<double> AceptarSismoYDovelas(const TextosParámetrosCálculo& t, Interacción& ui) {
    if (!EsNúmero(t.TextoCoeficienteSísmicoHorizontal)) {
        ui.Mensaje(msj::SísmicoHorizontal);
        return std::nullopt;
    }
    if (!EsNúmero(t.TextoCoeficienteSísmicoVertical)) {
        ui.Mensaje(msj::SísmicoVertical);
        return std::nullopt;
    }
    const std::optional<double> dovelas = LeerNúmero(t.TextoNúmeroDovelas);
    if (!dovelas) {
        ui.Mensaje(msj::DovelasNoNumérico);
        return std::nullopt;
    }
    if (const std::optional<RechazoNúmeroDovelas> r = RevisarNúmeroDovelas(*dovelas)) {
        ui.Mensaje(*r == RechazoNúmeroDovelas::MayorQueElMáximo ? msj::DovelasDemasiadas : msj::DovelasNoEntero);
        return std::nullopt;
    }
    return dovelas;
}

// The tension crack's two points and the water standing in it.
struct Grieta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, xw = 0, yw = 0;
};

std::optional<Grieta> AceptarGrieta(const TextosParámetrosCálculo& t, Interacción& ui) {
    struct Caja {
        const std::string& texto;
        const char* título;
    };
    const Caja cajas[] = {
        {t.TextoAbscisaPrimerPuntoGrieta, msj::TítuloAbscisaPrimero},
        {t.TextoOrdenadaPrimerPuntoGrieta, msj::TítuloOrdenadaPrimero},
        {t.TextoAbscisaSegundoPuntoGrieta, msj::TítuloAbscisaSegundo},
        {t.TextoOrdenadaSegundoPuntoGrieta, msj::TítuloOrdenadaSegundo},
    };
    for (const Caja& k : cajas) {
        if (!EsNúmero(k.texto)) {
            ui.Mensaje(msj::GrietaNoNumérico, k.título);
            return std::nullopt;
        }
    }
    Grieta g;
    g.x1 = Valor(t.TextoAbscisaPrimerPuntoGrieta);
    g.y1 = Valor(t.TextoOrdenadaPrimerPuntoGrieta);
    g.x2 = Valor(t.TextoAbscisaSegundoPuntoGrieta);
    g.y2 = Valor(t.TextoOrdenadaSegundoPuntoGrieta);
    if (!(g.y1 >= g.y2)) {
        ui.Mensaje(msj::OrdenadasGrieta, msj::TítuloOrdenadas);
        return std::nullopt;
    }
    if (!(g.x1 >= g.x2)) {
        ui.Mensaje(msj::AbscisasGrieta, msj::TítuloAbscisas);
        return std::nullopt;
    }

    // Water in the crack.
    if (!EsNúmero(t.TextoAbscisaNivelFreáticoGrieta)) {
        ui.Mensaje(msj::GrietaNoNumérico, msj::TítuloAbscisaAgua);
        return std::nullopt;
    }
    if (!EsNúmero(t.TextoOrdenadaNivelFreáticoGrieta)) {
        ui.Mensaje(msj::GrietaNoNumérico, msj::TítuloOrdenadaAgua);
        return std::nullopt;
    }
    g.xw = Valor(t.TextoAbscisaNivelFreáticoGrieta);
    g.yw = Valor(t.TextoOrdenadaNivelFreáticoGrieta);
    // The crack's points are points wherever the section lies, whatever their sign; only the
    // level has a value for none, which no check looks at.
    if (!NivelDadoEnGrieta(g.yw)) return g;
    if (g.yw < g.y2) {
        ui.Mensaje(msj::AguaBajoGrieta, msj::TítuloOrdenadas);
        return std::nullopt;
    }
    if (NivelSobreLaGrieta(g.yw, g.y1)) {
        ui.Mensaje(msj::AguaSobreGrieta, msj::TítuloOrdenadas);
        return std::nullopt;
    }
    if (g.xw < g.x2) {
        ui.Mensaje(msj::AbscisaAgua, msj::TítuloAbscisas);
        return std::nullopt;
    }
    return g;
}

// Combinations of method and option the methods do not support.
bool MétodoAdmiteOpción(const MaterialYMétodo& e, Interacción& ui) {
    if (e.suelo && e.método == MétodoDeFellenius && e.opción != 0) {
        ui.Mensaje(msj::FelleniusInstantáneos, msj::TítuloInstantáneos);
        return false;
    }
    if (e.método == MétodoDeBishop && e.opción == 1) {
        ui.Mensaje(msj::BishopInstantáneos, msj::TítuloInstantáneos);
        return false;
    }
    if (e.método == MétodoDeJanbu && e.opción == 1) {
        ui.Mensaje(msj::JanbuInstantáneos, msj::TítuloInstantáneos);
        return false;
    }
    return true;
}

// Validates, stores and derives on `c`, which the caller commits only when this returns true;
// the sections speak in the order of the boxes.
bool Aceptar(Module1& c, TextosParámetrosCálculo& t, Interacción& ui) {
    const std::optional<MaterialYMétodo> e = AceptarMaterialYMétodo(t, ui);
    if (!e || !AceptarValoresIniciales(*e, t, ui) || !AceptarCírculo(c, *e, t, ui)) return false;
    const std::optional<double> dovelas = AceptarSismoYDovelas(t, ui);
    if (!dovelas) return false;
    const std::optional<Grieta> g = AceptarGrieta(t, ui);
    if (!g) return false;

    // The values. Start values the chosen method does not use are kept all the same.
    c.SueloRoca = e->material;
    c.MultiplicadorLagrange1 = Valor(t.TextoMultiplicadorLagrange1);
    c.MultiplicadorLagrange2 = Valor(t.TextoMultiplicadorLagrange2);
    c.FSInicial = Valor(t.TextoFSInicial);
    c.MétodoDeCálculo = e->método;
    c.EsfuerzoInicialCresta = e->suelo ? Valor(t.TextoEsfuerzoInicialCresta) : 0;
    c.NúmeroDovelas = *dovelas;
    c.CoeficienteSísmicoHorizontal = Valor(t.TextoCoeficienteSísmicoHorizontal);
    c.CoeficienteSísmicoVertical = Valor(t.TextoCoeficienteSísmicoVertical);
    c.AbscisaPrimerPuntoGrieta = g->x1;
    c.OrdenadaPrimerPuntoGrieta = g->y1;
    c.AbscisaSegundoPuntoGrieta = g->x2;
    c.OrdenadaSegundoPuntoGrieta = g->y2;
    c.OrdenadaNivelFreáticoGrieta = g->yw;
    c.AbscisaNivelFreáticoGrieta = g->xw;
    c.DefiniciónDeParámetrosInstantáneos = e->opción;

    if (!MétodoAdmiteOpción(*e, ui)) return false;
    // The crack meets the failure surface at its upper end.
    if (g->y2 < g->y1 && !(HayPuntoFalla(c, 1) && g->x2 == c.XFalla(1) && g->y2 == c.YFalla(1))) {
        ui.Mensaje(msj::GrietaEnFalla, mensajes::dovelas::TítuloGrieta);
        return false;
    }

    // Derived quantities.
    c.EmpujeAguaGrieta = EmpujeAguaEnGrieta(g->yw, g->y2);
    if (!std::isfinite(c.EmpujeAguaGrieta)) {
        ui.Mensaje(msj::EmpujeDesmedido);
        return false;
    }
    if (!EsCírculoÚnico(c)) {
        const std::optional<PuntoPlano> referencia = CentroDeReferencia(c);
        if (!referencia) {
            ui.Mensaje(msj::SinTalud);
            return false;
        }
        c.AbscisaCentroCírculo = referencia->x;
        c.OrdenadaCentroCírculo = referencia->y;
        if (const std::optional<PuntoPlano> momentos = CentroDeMomentos(c)) {
            c.AbscisaCentroReferencia = momentos->x;
            c.OrdenadaCentroReferencia = momentos->y;
        }
    }

    c.DatosGuardados = Falso;
    c.ParámetrosInicialesDados = Verdadero;
    return true;
}

}  // namespace

bool PuedeMostrarParámetrosCálculo(const Module1& m, Interacción& ui) {
    if (m.NúmeroPuntosFalla > 0 && m.UnionesDefinidas == Verdadero) return true;
    ui.Mensaje(msj::SinFallaNiUniones, msj::TítuloSinFallaNiUniones);
    return false;
}

void ActivarParámetrosCálculo(Module1& m, TextosParámetrosCálculo& t, Interacción& ui) {
    // The chord beside the radius is the open project's, and only while its radius falls short
    // of it: one a refused OK left there may be another circle's, or another project's.
    t.TextoDeLaCuerda.clear();
    if (m.UnionesDefinidas == Falso) {
        ui.Mensaje(msj::SinUniones);
        return;
    }
    if (m.ParámetrosInicialesDados == Verdadero) {
        // The chord of the circle's two points as they are now, which the next preparation
        // measures: one kept from an earlier preparation may be of other points, and a project
        // opened from its file has none kept.
        if (EsCírculoÚnico(m) && HayPuntoFalla(m, 2)) {
            const double cuerda = CuerdaDelCírculo(m);
            if (cuerda > 0 && cuerda / 2 > m.RadioCírculoFalla) {
                t.TextoDeLaCuerda = Formato(cuerda, "#0.00");
                ui.Mensaje(msj::RadioMenorQueMediaCuerda);
            }
        }
        MostrarParámetrosIniciales(m, t);
        return;
    }
    std::string* vacías[] = {
        &t.TextoSueloRoca,
        &t.TextoMétodoDeCálculo,
        &t.TextoDefiniciónDeParámetrosInstantáneos,
        &t.TextoEsfuerzoInicialCresta,
        &t.TextoRadioCírculoFalla,
        &t.TextoVaríaElRadio,
        &t.TextoCoeficienteSísmicoHorizontal,
        &t.TextoCoeficienteSísmicoVertical,
        &t.TextoNúmeroDovelas,
        &t.TextoAbscisaPrimerPuntoGrieta,
        &t.TextoOrdenadaPrimerPuntoGrieta,
        &t.TextoAbscisaSegundoPuntoGrieta,
        &t.TextoOrdenadaSegundoPuntoGrieta,
        &t.TextoAbscisaNivelFreáticoGrieta,
        &t.TextoOrdenadaNivelFreáticoGrieta,
    };
    for (std::string* s : vacías) s->clear();
    t.TextoMultiplicadorLagrange1 = " ";
    t.TextoMultiplicadorLagrange2 = " ";
    t.TextoFSInicial = " ";
}

void MostrarParámetrosIniciales(Module1& m, TextosParámetrosCálculo& t) {
    t.TextoSueloRoca = Mayúsculas(m.SueloRoca);
    t.TextoMétodoDeCálculo = Str(m.MétodoDeCálculo);
    t.TextoDefiniciónDeParámetrosInstantáneos = Str(m.DefiniciónDeParámetrosInstantáneos);
    t.TextoMultiplicadorLagrange1 = Str(m.MultiplicadorLagrange1);
    t.TextoMultiplicadorLagrange2 = Str(m.MultiplicadorLagrange2);
    t.TextoFSInicial = Str(m.FSInicial);
    t.TextoEsfuerzoInicialCresta = Str(m.EsfuerzoInicialCresta);
    t.TextoRadioCírculoFalla = Str(m.RadioCírculoFalla);
    t.TextoVaríaElRadio = Mayúsculas(m.VaríaElRadioSN);
    t.TextoCoeficienteSísmicoHorizontal = Str(m.CoeficienteSísmicoHorizontal);
    t.TextoCoeficienteSísmicoVertical = Str(m.CoeficienteSísmicoVertical);
    t.TextoNúmeroDovelas = Str(m.NúmeroDovelas);
    t.TextoAbscisaPrimerPuntoGrieta = Str(m.AbscisaPrimerPuntoGrieta);
    t.TextoOrdenadaPrimerPuntoGrieta = Str(m.OrdenadaPrimerPuntoGrieta);
    t.TextoAbscisaSegundoPuntoGrieta = Str(m.AbscisaSegundoPuntoGrieta);
    t.TextoOrdenadaSegundoPuntoGrieta = Str(m.OrdenadaSegundoPuntoGrieta);
    t.TextoAbscisaNivelFreáticoGrieta = Str(m.AbscisaNivelFreáticoGrieta);
    t.TextoOrdenadaNivelFreáticoGrieta = Str(m.OrdenadaNivelFreáticoGrieta);
    if (m.VaríaElRadioSN == "N") m.VaríaElRadio = Falso;
    if (m.VaríaElRadioSN == "S") m.VaríaElRadio = Verdadero;
}

void CopiarParámetrosCálculo(const Module1& d, Module1& h) {
    h.SueloRoca = d.SueloRoca;
    h.MétodoDeCálculo = d.MétodoDeCálculo;
    h.MultiplicadorLagrange1 = d.MultiplicadorLagrange1;
    h.MultiplicadorLagrange2 = d.MultiplicadorLagrange2;
    h.FSInicial = d.FSInicial;
    h.EsfuerzoInicialCresta = d.EsfuerzoInicialCresta;
    h.RadioCírculoFalla = d.RadioCírculoFalla;
    h.VaríaElRadioSN = d.VaríaElRadioSN;
    h.VaríaElRadio = d.VaríaElRadio;
    h.NúmeroDovelas = d.NúmeroDovelas;
    h.AbscisaCentroCírculo = d.AbscisaCentroCírculo;
    h.OrdenadaCentroCírculo = d.OrdenadaCentroCírculo;
    h.AbscisaCentroReferencia = d.AbscisaCentroReferencia;
    h.OrdenadaCentroReferencia = d.OrdenadaCentroReferencia;
    h.CuerdaArco = d.CuerdaArco;
    h.CoeficienteSísmicoHorizontal = d.CoeficienteSísmicoHorizontal;
    h.CoeficienteSísmicoVertical = d.CoeficienteSísmicoVertical;
    h.DefiniciónDeParámetrosInstantáneos = d.DefiniciónDeParámetrosInstantáneos;
    h.AbscisaPrimerPuntoGrieta = d.AbscisaPrimerPuntoGrieta;
    h.OrdenadaPrimerPuntoGrieta = d.OrdenadaPrimerPuntoGrieta;
    h.AbscisaSegundoPuntoGrieta = d.AbscisaSegundoPuntoGrieta;
    h.OrdenadaSegundoPuntoGrieta = d.OrdenadaSegundoPuntoGrieta;
    h.OrdenadaNivelFreáticoGrieta = d.OrdenadaNivelFreáticoGrieta;
    h.AbscisaNivelFreáticoGrieta = d.AbscisaNivelFreáticoGrieta;
    h.EmpujeAguaGrieta = d.EmpujeAguaGrieta;
    h.ParámetrosInicialesDados = d.ParámetrosInicialesDados;
    h.DatosGuardados = d.DatosGuardados;
}

bool AceptarParámetrosCálculo(Module1& m, TextosParámetrosCálculo& t, Interacción& ui) {
    Module1 candidato = m;
    if (!Aceptar(candidato, t, ui)) return false;
    m = std::move(candidato);
    return true;
}

}  // namespace pendix
