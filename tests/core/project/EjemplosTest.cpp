// The example projects a new user opens: each reads, and each is a section a calculation
// can run on.

#include <gtest/gtest.h>

#include <cmath>

#include "InteraccionGuionada.h"
#include "commands/AbrirGuardar.h"
#include "commands/NuevoProyecto.h"
#include "project/ArchivoSecuencial.h"
#include "slices/CentroCirculo.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

// Ordinate of a polyline kept in descending abscissa at x, inside its range.
double Ordenada(const Arreglo<double>& x, const Arreglo<double>& y, int n, double xp) {
    for (int k = 1; k < n; ++k)
        if (x(k + 1) <= xp && xp <= x(k)) {
            if (x(k) == x(k + 1)) return y(k);
            return y(k + 1) + (y(k) - y(k + 1)) * (xp - x(k + 1)) / (x(k) - x(k + 1));
        }
    ADD_FAILURE() << xp << " fuera de la polilínea";
    return NAN;
}

// Stratum k's boundary as a polyline.
void Estrato(const Module1& m, int k, Arreglo<double>& x, Arreglo<double>& y) {
    const int n = m.NúmeroPuntosEstrato(k);
    x.ReDim(n);
    y.ReDim(n);
    for (int j = 1; j <= n; ++j) x(j) = m.XEstrato(k, j), y(j) = m.YEstrato(k, j);
}

}  // namespace

TEST(Ejemplos, CadaEjemploSeAbreYEsUnaSecciónCalculable) {
    struct Caso {
        const char* archivo;
        const char* material;
        Entero método;
        bool círculo;
        bool freático;
        int estratos;
    } casos[] = {
        {"talud_homogeneo_circulo.cod", "S", 2, true, false, 1},
        {"talud_estratificado_freatico.cod", "S", 1, false, true, 2},
        {"talud_roca.cod", "R", 1, false, false, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        Module1 m;
        EstadoForm1 f;
        NuevoProyecto(m, f);
        InteracciónGuionada ui;  // no message: the file reads
        ASSERT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_EXAMPLES) + "/" + c.archivo, ui));
        EXPECT_EQ(m.SueloRoca, c.material);
        EXPECT_EQ(m.MétodoDeCálculo, c.método);
        EXPECT_EQ(m.NúmeroEstratos, c.estratos);
        EXPECT_EQ(m.NúmeroPuntosFreático > 0, c.freático);
        // Values the calculation-parameters dialog accepts.
        EXPECT_EQ(m.FSInicial, 1.5);
        EXPECT_GE(m.NúmeroDovelas, 20);
        EXPECT_LE(m.NúmeroDovelas, 40);
        EXPECT_EQ(m.NúmeroDovelas, std::floor(m.NúmeroDovelas));
        EXPECT_EQ(m.NúmeroEstratosCaracterizados, m.NúmeroEstratos);
        EXPECT_EQ(m.CálculoRealizado, Falso);
        EXPECT_FALSE(f.TextoProyecto.empty());

        const int nt = m.NúmeroPuntosTalud, nf = m.NúmeroPuntosFalla;
        // Every list runs in descending abscissa.
        for (int i = 1; i < nt; ++i) EXPECT_GT(m.XTalud(i), m.XTalud(i + 1));
        for (int i = 1; i < nf; ++i) EXPECT_GT(m.XFalla(i), m.XFalla(i + 1));
        // The ends of the failure surface lie on the slope surface, its inner points below it.
        for (int i : {1, nf}) EXPECT_EQ(m.YFalla(i), Ordenada(m.XTalud, m.YTalud, nt, m.XFalla(i))) << i;
        for (int i = 2; i < nf; ++i) EXPECT_LT(m.YFalla(i), Ordenada(m.XTalud, m.YTalud, nt, m.XFalla(i))) << i;
        // The water table stays in the ground.
        for (int i = 1; i <= m.NúmeroPuntosFreático; ++i)
            EXPECT_LE(m.YFreático(i), Ordenada(m.XTalud, m.YTalud, nt, m.XFreático(i)));

        // Lowest point of the failure surface: a vertex, or the bottom of the circle.
        double fondo = m.YFalla(1);
        for (int i = 1; i <= nf; ++i) fondo = std::min(fondo, m.YFalla(i));
        if (c.círculo) {
            ASSERT_EQ(m.NúmeroUniones, 1);
            EXPECT_EQ(m.TipoUnión(1), "C");
            CentroCírculo centro = BuscarCentroCírculo(m.XFalla(1), m.YFalla(1), m.XFalla(2), m.YFalla(2), m.RadioCírculoFalla);
            ASSERT_EQ(centro.resultado, CentroCírculo::Correcto);
            EXPECT_EQ(centro.radio, m.RadioCírculoFalla);  // accepted as given, not raised
            // For this circle the lowest point lies between the ends: (14.41, 29.51) - 20 ≈ 9.51.
            ASSERT_GT(centro.x, m.XFalla(2));
            ASSERT_LT(centro.x, m.XFalla(1));
            fondo = centro.y - centro.radio;
            EXPECT_NEAR(fondo, 9.51, 0.01);
        } else {
            EXPECT_EQ(m.PuntoInicialUnión(1), 1);
            EXPECT_EQ(m.PuntoFinalUnión(m.NúmeroUniones), nf);
        }
        // Every stratum boundary spans the failure surface; the lowest lies below all of it.
        for (int k = 1; k <= m.NúmeroEstratos; ++k) {
            Arreglo<double> x, y;
            Estrato(m, k, x, y);
            const int n = m.NúmeroPuntosEstrato(k);
            EXPECT_GE(x(1), m.XFalla(1)) << k;
            EXPECT_LE(x(n), m.XFalla(nf)) << k;
            if (k == m.NúmeroEstratos) {
                for (int j = 1; j <= n; ++j) EXPECT_LT(y(j), fondo);
            }
        }
        if (m.SueloRoca == "S") {
            for (int k = 1; k <= m.NúmeroEstratos; ++k) {
                EXPECT_GT(m.Fricción(k), 0);
                EXPECT_GT(m.PesoUnitarioSaturado(k), m.PesoUnitarioHúmedo(k));
            }
        } else {
            for (int k = 1; k <= m.NúmeroEstratos; ++k) {
                // Hoek-Brown from mi and GSI: m = mi·e^((GSI − 100)/28), s = e^((GSI − 100)/9).
                EXPECT_NEAR(m.Parámetro_m(k), m.Parámetro_m_intacto(k) * std::exp((m.Parámetro_GSI(k) - 100) / 28), 0.001);
                EXPECT_NEAR(m.Parámetro_s(k), std::exp((m.Parámetro_GSI(k) - 100) / 9), 0.00001);
                EXPECT_GT(m.CompresiónSimple(k), 0);
            }
        }
    }
}

// A UTF-8 byte-order mark, as Windows Notepad writes it, is no part of the first record: the
// file reads as it does without it (a description with a comma and one without, the text in
// Windows-1252 or in UTF-8) and is saved back without it.
TEST(Ejemplos, UnaMarcaDeOrdenDeBytesAlPrincipioNoCambiaNada) {
    const std::string marca = "\xEF\xBB\xBF";
    for (const char* archivo : {"talud_homogeneo_circulo.cod", "talud_estratificado_freatico.cod", "talud_roca.cod"}) {
        const std::optional<std::string> leído =
            LeerBytesArchivo(std::string(PENDIX_EXAMPLES) + "/" + archivo, MáximoTamañoArchivoProyecto);
        ASSERT_TRUE(leído) << archivo;
        const std::string conComa = *leído;
        const std::string sinComa = "\"Sin coma\"" + conComa.substr(conComa.find("\r\n"));
        for (const std::string& bytes : {conComa, sinComa}) {
            Module1 esperado;
            EstadoForm1 fEsperado;
            ASSERT_TRUE(LeerProyectoDeTexto(bytes, esperado, fEsperado)) << archivo;
            Module1 copia = esperado;
            EstadoForm1 fCopia = fEsperado;
            const std::string guardado = ContenidoArchivoProyecto(copia, fCopia);
            for (const std::string& conMarca : {marca + bytes, marca + Windows1252AUTF8(bytes)}) {
                SCOPED_TRACE(std::string(archivo) + ": " + conMarca.substr(0, 40));
                Module1 m;
                EstadoForm1 f;
                ASSERT_TRUE(LeerProyectoDeTexto(conMarca, m, f));
                EXPECT_EQ(f.TextoProyecto, fEsperado.TextoProyecto);
                EXPECT_TRUE(m == esperado);
                EXPECT_EQ(ContenidoArchivoProyecto(m, f), guardado);
            }
        }
    }
}
