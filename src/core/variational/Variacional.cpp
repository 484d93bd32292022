#include "variational/Variacional.h"

#include <algorithm>

#include "variational/ChequeoEsfuerzos.h"
#include "variational/ResultadosIteraciones.h"

namespace pendix {

FinIteraciones FallaVariacional(Interacción& ui, const std::string& texto, const std::string& título) {
    ui.Mensaje(texto, título);
    return {FinIterativo::Fallido, texto};
}

void IniciarCorrida(CorridaVariacional& r, const InicioVariacional& inicio) {
    r.PrimerMultiplicador.ReDim(MáximaEntradaVariacional);
    r.SegundoMultiplicador.ReDim(MáximaEntradaVariacional);
    r.FactorDeSeguridad.ReDim(MáximaEntradaVariacional);
    r.NúmeroDeIteración = 1;
    r.PrimerMultiplicador(1) = inicio.MultiplicadorLagrange1;
    r.SegundoMultiplicador(1) = inicio.MultiplicadorLagrange2;
    r.FactorDeSeguridad(1) = inicio.FSInicial;
}

std::vector<std::vector<CargaDovela>> CargasDelSistema(const TablaDovelas& t) {
    const int N = t.Dovelas();
    const double sentido = t.sentido;
    std::vector<std::vector<CargaDovela>> cargas(static_cast<std::size_t>(N) + 2);
    for (int j = 1; j <= N; ++j) {
        const int i = sentido > 0 ? j : N + 1 - j;
        const Dovela& d = t(i);
        std::vector<CargaDovela>& c = cargas[static_cast<std::size_t>(j)];
        const double b = d.ancho, x = sentido * d.xo, g = sentido * d.pendienteTerreno;
        for (const CargaUniforme& q : t.uniformes)
            if (t.CargaUniformeEn(q, i)) c.push_back({q.qx * b * g, -(q.qy * b), (d.yt * q.qx * g + x * q.qy) * b});
        for (const CargaPuntual& p : t.puntuales) {
            if (const double parte = t.FracciónCargaPuntual(i, p.x); parte > 0) {
                const double px = sentido * parte * p.px, py = parte * p.py;
                c.push_back({px, -py, sentido * p.x * py + p.y * px});
            }
        }
    }
    return cargas;
}

MatrizBordeada MatrizDelSistema(int N) {
    std::vector<std::pair<int, int>> bandas(static_cast<std::size_t>(N));
    for (int i = 1; i <= N; ++i)
        bandas[static_cast<std::size_t>(i - 1)] = i < N ? std::pair{3 + std::max(1, i - 1), 3 + i + 1} : std::pair{3 + N - 3, 3 + N};
    return MatrizBordeada(N + 3, 3, 3, bandas);
}

double AlturaEmpujeGrieta(const TablaDovelas& t) {
    const double y2 = t.ySegundoPuntoGrieta;
    return y2 + (t.yFreáticoGrieta - y2) / 3;
}

RespuestaIteración PreguntarIteración(const CorridaVariacional& r, MaterialVariacional material, Interacción& ui) {
    return ui.MostrarResultadosIteraciones(ResumirIteración(r, material));
}

FinIteraciones EsfuerzosNoChequean(CorridaVariacional& r, const TablaDovelas& t, ModoChequeo modo, int dovela,
                                   const char* mensaje, const char* título, Interacción& ui) {
    ui.Mensaje(mensaje, título);
    r.esfuerzosUsuario = ui.MostrarChequeoEsfuerzos(ResumirChequeo(t, r, modo, dovela));
    return {FinIterativo::Fallido, mensaje};
}

}  // namespace pendix
