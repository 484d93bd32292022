#include "methods/Fellenius.h"

#include <algorithm>
#include <cmath>

#include "methods/MarcoCalculo.h"
#include "methods/MensajesMetodos.h"

namespace pendix {

Fin Fellenius(Module1& m, EstadoForm1& f, Interacción& ui, MomentoCargasDovela momento) {
    const Superficie sup = TipoDeSuperficie(m);
    if (sup == Superficie::Ninguna) {
        ui.Mensaje(mensajes::SinUniones);
        return Desenlace::Fallido;
    }
    if (auto fin = ComprobarDovelas(m, f, ui, sup, LecturaDovelas::Fellenius)) return fin;
    const int n = m.NúmeroLíneasDovelas - 1;
    const double sentido = SentidoDeCálculo(f);
    f.FuerzaNormalDovela.ReDim(n);
    if (auto fin = CalcularÁngulosBase(m, f, ui, sup, sentido)) return fin;

    const bool círculo = sup == Superficie::Círculo;
    const double R = m.RadioCírculoFalla;
    const double yc = m.OrdenadaCentroCírculo;
    const double kv = m.CoeficienteSísmicoVertical;
    const double kh = m.CoeficienteSísmicoHorizontal;
    // Moment point of a composite surface: midway along the surface, half the height of its
    // upper end above its lowest point higher than that end, so that it moves with the section.
    const double xm = (f.AbscisaMáximaFalla + f.AbscisaMínimaFalla) / 2;
    double ym = 0;
    if (!círculo) {
        // The lowest point of the surface: its points and its ordinates at the slice boundaries
        // (an arc may dip between two points).
        double yMínima = f.YFallaBordeDovela(1);
        for (int b = 2; b <= n + 1; ++b) yMínima = std::min(yMínima, f.YFallaBordeDovela(b));
        if (m.YFalla.Dimensionado())
            for (int p = 1; p <= std::min<int>(m.NúmeroPuntosFalla, m.YFalla.UBound()); ++p)
                yMínima = std::min(yMínima, m.YFalla(p));
        const double ySuperior = sentido > 0 ? f.OrdenadaPrimerPuntoFalla : f.OrdenadaÚltimoPuntoFalla;
        ym = yMínima + 1.5 * (ySuperior - yMínima);
    }
    const bool cargas = HayCargasExternas(m);

    double sumaR = 0, sumaM = 0, T1 = 0, T2 = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = f.ÁnguloBaseDovela(i), sa = std::sin(a), ca = std::cos(a);
        const double dx = m.AnchoDovela(i), xo = m.AbscisaCentroDovela(i), yo = m.OrdenadaCentroDovela(i);
        const double yt = m.OrdenadaTaludDovela(i), u = m.PresiónPorosDovela(i);
        const double W = (yt - yo) * m.PesoUnitarioDovela(i) * dx + m.AlturaAguaSobreTalud(i) * dx;
        double N = (1 + kv) * W * ca - W * kh * sa;
        // A horizontal force pushing towards larger abscissas (into the slope) presses on the
        // base by its component sin α, whether it comes from a distributed load on the sloping
        // ground or from a point load.
        const double pendienteTerreno = sentido * f.PendienteTerrenoDovela(i);
        for (int j = 1; j <= m.NúmeroCargasUniformes; ++j)
            if (CargaUniformeEnDovela(m, j, xo)) N += dx * m.CargaUniformeQx(j) * pendienteTerreno * sa;
        for (int j = 1; j <= m.NúmeroCargasPuntuales; ++j)
            N += FracciónCargaPuntual(m, f, i, m.CargaPuntualX(j)) * sa * sentido * m.CargaPuntualPx(j);
        for (int j = 1; j <= m.NúmeroCargasUniformes; ++j)
            if (CargaUniformeEnDovela(m, j, xo)) N += dx * m.CargaUniformeQy(j) * ca;
        for (int j = 1; j <= m.NúmeroCargasPuntuales; ++j)
            N += FracciónCargaPuntual(m, f, i, m.CargaPuntualX(j)) * ca * m.CargaPuntualPy(j);
        f.FuerzaNormalDovela(i) = N;

        const double S = (N - u * dx / ca) * m.TangenteFricciónDovela(i) + m.CohesiónDovela(i) * dx / ca;
        double motor;
        if (círculo) {
            T1 = S;
            motor = (2 * yc - yt - yo) * (kh * 0.5 * W) + (1 + kv) * W * R * sa;
        } else {
            const double brazo = sentido * (xo - xm);
            T1 = S * sa * brazo;
            T2 = S * ca * (yo - ym);
            motor = brazo * ((1 + kv) * W) - (yt + yo - 2 * ym) * (kh * 0.5 * W) - (brazo * ca + (yo - ym) * sa) * N;
        }
        sumaR += T1 - T2;
        // The load moments are taken about the real point in real coordinates; in a mirrored
        // section each of them changes sign like the section's own terms.
        f.MomentoMotorDovela = sentido * motor;
        if (cargas) momento(m, f, xm, ym, static_cast<Entero>(i));
        sumaM += sentido * f.MomentoMotorDovela;
    }

    // Water thrust in the tension crack, resisted through the friction of slice 1.
    {
        const double a1 = f.ÁnguloBaseDovela(1);
        const double P = -m.EmpujeAguaGrieta * std::sin(a1) * m.TangenteFricciónDovela(1);
        if (círculo) {
            T1 = P;
        } else {
            T1 = P * std::sin(a1) * sentido * (m.AbscisaSegundoPuntoGrieta - xm);
            T2 = P * std::cos(a1) *
                 (m.OrdenadaSegundoPuntoGrieta + (m.OrdenadaNivelFreáticoGrieta - m.OrdenadaSegundoPuntoGrieta) / 3 - ym);
        }
        sumaR += T1 - T2;
    }

    double F = 0;
    if (auto fin = FactorDeLasSumas(sumaR, sumaM, círculo, R, "Fellenius", ui, F)) return fin;
    f.FactorSeguridadActual = F;
    // The history of a Fellenius run is its one result, at entry 1.
    m.NúmeroDeIteración = 0;
    AgregarAlHistorial(m, f);
    EsfuerzosEnLasBases(m, f);
    return std::nullopt;
}

Desenlace MétodoFellenius(Module1& m, EstadoForm1& f, Interacción& ui) {
    PreguntarDesembalseRápido(f, ui);
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::SueloSiempre)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoDeFellenius)) return *fin;
    if (auto fin = PreguntarRecalcular(m, ui)) return *fin;

    const CopiaDelProyecto antes(m, f);
    std::optional<CopiaParámetrosDovelas> sinCopia;
    Fin fin = PrepararCálculo(m, f, ui, false, m.NúmeroDeIteración, sinCopia);
    if (!fin) fin = Fellenius(m, f, ui);
    if (fin) {
        antes.Restaurar(m, f);
        return *fin;
    }
    FinalizarCálculo(m, ui, mensajes::FinalFellenius);
    return Desenlace::Resultado;
}

}  // namespace pendix
