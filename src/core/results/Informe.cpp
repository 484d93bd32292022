#include "results/Informe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "project/Numeros.h"
#include "results/Mensajes.h"

namespace pendix {

namespace msj = mensajes::resultados::informe;

namespace {

// Reads that never stop the report: a value the project data do not hold is an empty text.
std::string Número(double v, const char* máscara = "#0.00") { return std::isfinite(v) ? Formato(v, máscara) : std::string(); }

std::string Valor(const Arreglo<double>& a, int i, const char* máscara = "#0.00") {
    if (!a.Dimensionado() || i < 0 || i > a.UBound()) return {};
    return Número(a(i), máscara);
}

std::string Valor(const Arreglo2<double>& a, int i, int j, const char* máscara = "#0.00") {
    if (!a.Dimensionado() || i < 0 || j < 0 || i > a.UBound(1) || j > a.UBound(2)) return {};
    return Número(a(i, j), máscara);
}

template <class T>
const T* Elemento(const Arreglo<T>& a, int i) {
    if (!a.Dimensionado() || i < 0 || i > a.UBound()) return nullptr;
    return &a(i);
}

// A count of the project data; a negative count (a damaged file) lists nothing.
int Cuenta(int n) { return std::max(0, n); }

// A counter printed on its own: a whole number with the blank of the sign (" 1").
std::string Contador(int n) { return Str(static_cast<double>(n)); }

// The characters of a UTF-8 text, each as its bytes; a byte that starts no valid sequence
// counts as one character, so that any text splits.
std::vector<std::string_view> Caracteres(std::string_view texto) {
    std::vector<std::string_view> caracteres;
    std::size_t i = 0;
    while (i < texto.size()) {
        auto b = static_cast<unsigned char>(texto[i]);
        std::size_t n = b < 0x80 ? 1 : b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (i + n > texto.size()) n = 1;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80) n = 1;
        caracteres.push_back(texto.substr(i, n));
        i += n;
    }
    return caracteres;
}

bool EsSaltoDeLínea(std::string_view c) { return c == "\r" || c == "\n"; }

// Lays the text out on the report's grid. Pages are opened when their first text is placed, so
// that closing a page never leaves an empty one behind.
class Redacción {
public:
    // The line counter of the report, L. Rows never go below the last row line, so it stays
    // within a page and its 16 bits are never in danger.
    int L = 0;

    void Estilo(int puntos, bool negrita, bool subrayado) {
        puntos_ = puntos;
        negrita_ = negrita;
        subrayado_ = subrayado;
    }
    void Encabezado() { Estilo(12, true, true); }
    void Cuerpo() { Estilo(10, false, false); }
    void Proyecto() { Estilo(12, false, false); }
    void Etiqueta() { Estilo(10, false, true); }

    void Imprimir(int columna, int línea, std::string texto) {
        if (texto.empty()) return;
        if (!abierta_) {
            informe_.páginas.emplace_back();
            abierta_ = true;
        }
        informe_.páginas.back().celdas.push_back({columna, línea, std::move(texto), puntos_, negrita_, subrayado_});
    }

    // The page number below every line a section can fill, in the style in force; the next
    // text begins a new page, and L starts it at line 4. A page that holds nothing yet stays.
    void CerrarPágina() {
        L = 4;
        if (!abierta_) return;
        Imprimir(ColumnaNúmeroDePágina, LíneaNúmeroDePágina, Contador(static_cast<int>(informe_.páginas.size())));
        abierta_ = false;
    }

    void ComprobarPágina(int b) {
        if (L + b > ÚltimaLíneaDePágina) CerrarPágina();
    }

    // The line of a row, description line or stratum point: one that would go below the last
    // row line goes on at line 5 of a new page, under no repeated heading.
    int Fila(int línea) {
        if (línea <= ÚltimaLíneaDeFila) return línea;
        CerrarPágina();
        return L + 1;
    }

    Informe Terminar() { return std::move(informe_); }

private:
    Informe informe_;
    bool abierta_ = false;
    int puntos_ = 10;
    bool negrita_ = false;
    bool subrayado_ = false;
};

// Section 1: description, project strings and calculation note.
void ImprimirDescripción(Redacción& r, const Module1& m, const std::string& textoProyecto) {
    r.Encabezado();
    r.Imprimir(15, 4, msj::DescripciónDelProyecto);
    r.Cuerpo();
    r.L = 5;

    const auto caracteres = Caracteres(textoProyecto);
    if (caracteres.size() <= 125) {
        std::string línea;
        for (auto c : caracteres) línea += EsSaltoDeLínea(c) ? std::string_view(" ") : c;
        r.Imprimir(15, 6, línea);
    } else {
        // Lines end at the first blank typed after the hundredth character; a line break of
        // the text is a blank that ends nothing.
        std::string línea;
        int largo = 0;
        auto imprimir = [&] {
            r.L = r.Fila(r.L + 1);
            r.Imprimir(15, r.L, línea);
            línea.clear();
            largo = 0;
        };
        for (auto c : caracteres) {
            bool salto = EsSaltoDeLínea(c);
            línea += salto ? std::string_view(" ") : c;
            ++largo;
            if (!salto && c == " " && largo > 100) imprimir();
        }
        if (largo > 0) imprimir();
    }

    // The five strings and the note stay together below a long description.
    r.ComprobarPágina(8);
    r.Proyecto();
    r.Imprimir(15, r.L + 2, msj::ProgresivaInicial + m.ProgresivaInicial);
    r.Imprimir(15, r.L + 3, msj::ProgresivaFinal + m.ProgresivaFinal);
    r.Imprimir(15, r.L + 4, msj::FechaDelProyecto + m.FechaProyecto);
    r.Imprimir(15, r.L + 5, msj::IngResponsable + m.IngResponsable);
    r.Imprimir(15, r.L + 6, msj::EmpresaResponsable + m.Empresa);
    const bool instantáneos = m.ParámetrosInstantáneos == Verdadero;
    const char* nota = "";
    switch (m.MétodoDeCálculo) {
        case MétodoVariacional: nota = instantáneos ? msj::NotaVariacionalInstantáneos : msj::NotaVariacional; break;
        case MétodoDeBishop: nota = instantáneos ? msj::NotaBishopInstantáneos : msj::NotaBishop; break;
        case MétodoDeFellenius: nota = msj::NotaFellenius; break;
        case MétodoDeJanbu: nota = instantáneos ? msj::NotaJanbuInstantáneos : msj::NotaJanbu; break;
        default: break;
    }
    r.Imprimir(15, r.L + 8, nota);
    r.L += 8;
}

void TítuloCoordenadas(Redacción& r, const char* título, int líneaTítulo) {
    r.Encabezado();
    r.Imprimir(30, líneaTítulo, título);
    r.Imprimir(32, líneaTítulo + 2, msj::EncabezadoX);
    r.Imprimir(42, líneaTítulo + 2, msj::EncabezadoY);
    r.Cuerpo();
}

void FilaCoordenadas(Redacción& r, int línea, std::string x, std::string y) {
    r.Imprimir(32, línea, std::move(x));
    r.Imprimir(42, línea, std::move(y));
}

// Section 2: the slope, with its own row counter and a page check after each row.
void ImprimirTalud(Redacción& r, const Module1& m) {
    TítuloCoordenadas(r, msj::CoordenadasTalud, r.L + 2);
    int filas = 0;
    for (int i = 1; i <= Cuenta(m.NúmeroPuntosTalud); ++i) {
        ++filas;
        int línea = r.L + 5 + filas;
        if (línea > ÚltimaLíneaDeFila) {
            r.CerrarPágina();
            línea = r.L + 1;
            filas = línea - r.L - 5;
        }
        FilaCoordenadas(r, línea, Valor(m.XTalud, i), Valor(m.YTalud, i));
        if (r.L + 4 + filas > ÚltimaLíneaDePágina) {
            r.CerrarPágina();
            filas = 0;
        }
    }
    r.L = r.L + 5 + filas + 2;
}

// Sections 3 and 6: a point list printed whole after one page check.
void ImprimirLista(Redacción& r, const char* título, int n, const Arreglo<double>& x, const Arreglo<double>& y,
                   int bloque, int líneasAlFinal) {
    r.ComprobarPágina(n + bloque);
    TítuloCoordenadas(r, título, r.L);
    int línea = r.L + 3;
    for (int i = 1; i <= n; ++i) {
        línea = r.Fila(línea + 1);
        FilaCoordenadas(r, línea, Valor(x, i), Valor(y, i));
    }
    r.L = línea + líneasAlFinal;
}

void ImprimirSuperficieFalla(Redacción& r, const Module1& m) {
    ImprimirLista(r, msj::CoordenadasFalla, Cuenta(m.NúmeroPuntosFalla), m.XFalla, m.YFalla, 3, 1);
}

// Section 4.
void ImprimirGrieta(Redacción& r, const Module1& m) {
    r.ComprobarPágina(5);
    TítuloCoordenadas(r, msj::CoordenadasGrieta, r.L);
    FilaCoordenadas(r, r.L + 3, Número(m.AbscisaPrimerPuntoGrieta), Número(m.OrdenadaPrimerPuntoGrieta));
    FilaCoordenadas(r, r.L + 4, Número(m.AbscisaSegundoPuntoGrieta), Número(m.OrdenadaSegundoPuntoGrieta));
    r.L += 5;
}

// Section 5, without a page check of its own.
void ImprimirAguaEnGrieta(Redacción& r, const Module1& m) {
    TítuloCoordenadas(r, msj::CoordenadasAguaGrieta, r.L);
    FilaCoordenadas(r, r.L + 3, Número(m.AbscisaNivelFreáticoGrieta), Número(m.OrdenadaNivelFreáticoGrieta));
    r.L += 4;
}

void ImprimirNivelFreático(Redacción& r, const Module1& m) {
    ImprimirLista(r, msj::CoordenadasFreático, Cuenta(m.NúmeroPuntosFreático), m.XFreático, m.YFreático, 4, 2);
}

int PuntosEstrato(const Module1& m, int k) {
    const Entero* n = Elemento(m.NúmeroPuntosEstrato, k);
    return n != nullptr ? Cuenta(*n) : 0;
}

// Section 7: every stratum under its label; a stratum that does not fit moves whole to the
// next page.
void ImprimirEstratos(Redacción& r, const Module1& m) {
    const int estratos = Cuenta(m.NúmeroEstratos);
    r.ComprobarPágina((estratos >= 1 ? PuntosEstrato(m, 1) : 0) + 3);
    TítuloCoordenadas(r, msj::CoordenadasEstratos, r.L);
    r.L += 3;
    for (int k = 1; k <= estratos; ++k) {
        const int puntos = PuntosEstrato(m, k);
        int líneaEtiqueta = r.L + 1;
        if (k > 1 && puntos + r.L > ÚltimaLíneaDePágina) {
            r.CerrarPágina();
            líneaEtiqueta = r.L;
        }
        r.Etiqueta();
        r.Imprimir(32, líneaEtiqueta, msj::EstratoNo + std::to_string(k));
        r.Cuerpo();
        r.L += 1;
        for (int j = 1; j <= puntos; ++j) {
            r.L = r.Fila(r.L + 1);
            FilaCoordenadas(r, r.L, Valor(m.XEstrato, k, j), Valor(m.YEstrato, k, j));
        }
    }
}

// The columns of the rock strata table. The three headings on the right are long at the
// headings' size: the four-decimal columns stand closer together to leave each of them room
// before the next.
struct ColumnaRoca {
    int encabezado;
    int valor;
    const char* título;
    Arreglo<double> Module1::*arreglo;
    const char* máscara;
};
const ColumnaRoca ColumnasRoca[] = {
    {21, 20, msj::EncabezadoRocaMi, &Module1::Parámetro_m_intacto, "#0.0000"},
    {30, 29, msj::EncabezadoRocaGSI, &Module1::Parámetro_GSI, "#0.0000"},
    {39, 38, msj::EncabezadoRocaM, &Module1::Parámetro_m, "#0.0000"},
    {48, 47, msj::EncabezadoRocaS, &Module1::Parámetro_s, "#0.0000"},
    {57, 58, msj::EncabezadoRocaPesoHúmedo, &Module1::PesoUnitarioHúmedo, "#0.00"},
    {70, 71, msj::EncabezadoRocaPesoSaturado, &Module1::PesoUnitarioSaturado, "#0.00"},
    {83, 85, msj::EncabezadoRocaCompresión, &Module1::CompresiónSimple, "#0.00"},
};

// Section 8.
void ImprimirPropiedadesEstratos(Redacción& r, const Module1& m) {
    const bool suelo = m.SueloRoca == "S";
    const bool roca = m.SueloRoca == "R";
    const int estratos = Cuenta(m.NúmeroEstratos);

    r.ComprobarPágina(6);
    r.L += 1;
    r.Encabezado();
    r.Imprimir(22, r.L + 2, msj::PropiedadesEstratos);
    r.Cuerpo();
    if (suelo) r.Imprimir(22, r.L + 3, msj::LeyendaSueloCohesión);
    if (roca) {
        r.Imprimir(22, r.L + 3, msj::LeyendaRocaParámetros);
        r.Imprimir(22, r.L + 4, msj::LeyendaRocaGSI);
    }
    r.Imprimir(22, r.L + 5, msj::LeyendaPesoHúmedo);
    r.Imprimir(22, r.L + 6, msj::LeyendaPesoSaturado);
    if (suelo) {
        r.Imprimir(22, r.L + 7, msj::LeyendaSueloTipo);
        r.Imprimir(22, r.L + 8, msj::LeyendaSueloB);
        r.Imprimir(22, r.L + 9, msj::LeyendaSueloCv);
        r.Imprimir(22, r.L + 10, msj::LeyendaSueloTiempo);
        r.L += 10;
    }
    if (roca) {
        r.Imprimir(22, r.L + 7, msj::LeyendaRocaCompresión);
        r.L += 7;
    }

    r.ComprobarPágina(estratos + 2);
    r.Encabezado();
    const int líneaEncabezados = r.L + 2;
    if (suelo) {
        r.Imprimir(12, líneaEncabezados, msj::EncabezadoEstNo);
        r.Imprimir(20, líneaEncabezados, msj::EncabezadoSueloC);
        r.Imprimir(31, líneaEncabezados, msj::EncabezadoSueloFricción);
        r.Imprimir(38, líneaEncabezados, msj::EncabezadoSueloPesoHúmedo);
        r.Imprimir(50, líneaEncabezados, msj::EncabezadoSueloPesoSaturado);
        r.Imprimir(62, líneaEncabezados, msj::EncabezadoSueloTipo);
        r.Imprimir(67, líneaEncabezados, msj::EncabezadoSueloB);
        r.Imprimir(72, líneaEncabezados, msj::EncabezadoSueloCv);
        r.Imprimir(82, líneaEncabezados, msj::EncabezadoSueloTiempo);
    }
    if (roca) {
        r.Imprimir(12, líneaEncabezados, msj::EncabezadoEstNo);
        for (const ColumnaRoca& c : ColumnasRoca) r.Imprimir(c.encabezado, líneaEncabezados, c.título);
    }
    r.Cuerpo();
    r.L += 2;
    for (int k = 1; k <= estratos; ++k) {
        const int línea = r.L = r.Fila(r.L + 1);
        if (suelo) {
            r.Imprimir(14, línea, Contador(k));
            r.Imprimir(22, línea, Valor(m.Cohesión, k));
            r.Imprimir(31, línea, Valor(m.Fricción, k));
            r.Imprimir(42, línea, Valor(m.PesoUnitarioHúmedo, k));
            r.Imprimir(53, línea, Valor(m.PesoUnitarioSaturado, k));
            const Entero* tipo = Elemento(m.TipoEstrato, k);
            r.Imprimir(63, línea, tipo == nullptr ? "" : *tipo == 1 ? msj::TipoRelleno : *tipo == 2 ? msj::TipoNatural : "");
            r.Imprimir(67, línea, Valor(m.ParámetroPresiónIntersticial, k));
            r.Imprimir(72, línea, Valor(m.CoeficienteConsolidaciónVertical, k, "#0.00000"));
            r.Imprimir(82, línea, Valor(m.TiempoDeConstrucción, k));
        } else if (roca) {
            r.Imprimir(13, línea, Contador(k));
            for (const ColumnaRoca& c : ColumnasRoca) r.Imprimir(c.valor, línea, Valor(m.*c.arreglo, k, c.máscara));
        } else {
            // No material chosen yet: only the stratum number, where the soil table has it.
            r.Imprimir(14, línea, Contador(k));
        }
    }
}

// Section 9.
void ImprimirParámetrosIniciales(Redacción& r, const Module1& m) {
    r.ComprobarPágina(7);
    r.Encabezado();
    r.Imprimir(22, r.L + 2, msj::ParámetrosIniciales);
    r.Cuerpo();
    const char* leyenda[] = {msj::LeyendaMultiplicadores, msj::LeyendaAbscisa, msj::LeyendaOrdenada,
                             msj::LeyendaFS,              msj::LeyendaEsfuerzoInicial, msj::LeyendaND};
    for (int i = 0; i < 6; ++i) r.Imprimir(22, r.L + 3 + i, leyenda[i]);
    r.L += 8;
    r.ComprobarPágina(3);
    r.Encabezado();
    r.Imprimir(22, r.L + 2, msj::EncabezadoAbscisa);
    r.Imprimir(32, r.L + 2, msj::EncabezadoOrdenadaInicial);
    r.Imprimir(42, r.L + 2, msj::EncabezadoFS);
    r.Imprimir(52, r.L + 2, msj::EncabezadoEsfuerzoInicial);
    r.Imprimir(62, r.L + 2, msj::EncabezadoND);
    r.Cuerpo();
    r.L += 2;
    r.Imprimir(23, r.L + 1, Número(m.MultiplicadorLagrange1));
    r.Imprimir(32, r.L + 1, Número(m.MultiplicadorLagrange2));
    r.Imprimir(42, r.L + 1, Número(m.FSInicial));
    r.Imprimir(52, r.L + 1, Número(m.EsfuerzoInicialCresta));
    r.Imprimir(62, r.L + 1, Número(m.NúmeroDovelas));
    r.L += 2;
}

// Section 10.
void ImprimirCírculo(Redacción& r, const Module1& m) {
    r.ComprobarPágina(3);
    r.Encabezado();
    r.Imprimir(22, r.L + 1, msj::CírculoDeFalla);
    r.L += 2;
    r.Imprimir(22, r.L + 1, msj::EncabezadoXo);
    r.Imprimir(32, r.L + 1, msj::EncabezadoYo);
    r.Imprimir(42, r.L + 1, msj::EncabezadoRadio);
    r.Cuerpo();
    r.L += 1;
    r.Imprimir(22, r.L + 1, Número(m.AbscisaCentroCírculo));
    r.Imprimir(32, r.L + 1, Número(m.OrdenadaCentroCírculo));
    r.Imprimir(42, r.L + 1, Número(m.RadioCírculoFalla));
    r.L += 2;
}

// Section 11. Bishop, Fellenius and Janbu have no multipliers: they print 0.00 for both,
// whatever the histories hold, and the histories are left as they are.
void ImprimirParámetrosFinales(Redacción& r, const Module1& m) {
    r.ComprobarPágina(3);
    r.Encabezado();
    r.Imprimir(22, r.L + 1, msj::ParámetrosFinales);
    r.Imprimir(22, r.L + 2, msj::EncabezadoAbscisa);
    r.Imprimir(32, r.L + 2, msj::EncabezadoOrdenadaFinal);
    r.Imprimir(42, r.L + 2, msj::EncabezadoFS);
    r.Cuerpo();
    r.L += 3;
    const int iteración = m.NúmeroDeIteración;
    const bool sinMultiplicadores = m.MétodoDeCálculo >= MétodoDeBishop && m.MétodoDeCálculo <= MétodoDeJanbu;
    r.Imprimir(22, r.L + 1, sinMultiplicadores ? Número(0) : Valor(m.PrimerMultiplicador, iteración));
    r.Imprimir(32, r.L + 1, sinMultiplicadores ? Número(0) : Valor(m.SegundoMultiplicador, iteración));
    r.Imprimir(42, r.L + 1, Valor(m.FactorDeSeguridad, iteración, "#0.000"));
    r.L += 2;
}

// Section 12.
void ImprimirCoeficientesSísmicos(Redacción& r, const Module1& m) {
    r.ComprobarPágina(5);
    r.Encabezado();
    r.Imprimir(22, r.L + 1, msj::CoeficientesSísmicos);
    r.Cuerpo();
    r.Imprimir(22, r.L + 2, msj::LeyendaKh);
    r.Imprimir(22, r.L + 3, msj::LeyendaKv);
    r.Encabezado();
    r.Imprimir(22, r.L + 5, msj::EncabezadoKh);
    r.Imprimir(32, r.L + 5, msj::EncabezadoKv);
    r.Cuerpo();
    r.L += 5;
    r.Imprimir(22, r.L + 1, Número(m.CoeficienteSísmicoHorizontal));
    r.Imprimir(32, r.L + 1, Número(m.CoeficienteSísmicoVertical));
    r.L += 1;
}

template <std::size_t N>
void TítuloYLeyenda(Redacción& r, const char* título, const char* const (&leyenda)[N]) {
    r.Encabezado();
    r.Imprimir(22, r.L + 2, título);
    r.Cuerpo();
    for (std::size_t i = 0; i < N; ++i) r.Imprimir(22, r.L + 3 + static_cast<int>(i), leyenda[i]);
}

// Section 13.
void ImprimirUniones(Redacción& r, const Module1& m) {
    const int uniones = Cuenta(m.NúmeroUniones);
    r.ComprobarPágina(8);
    TítuloYLeyenda(r, msj::TipoDeFalla, msj::LeyendaUniones);
    r.L += 9;
    r.ComprobarPágina(2 + uniones);
    r.Encabezado();
    r.Imprimir(22, r.L + 1, msj::EncabezadoPtoI);
    r.Imprimir(32, r.L + 1, msj::EncabezadoPtoF);
    r.Imprimir(42, r.L + 1, msj::EncabezadoTipoFalla);
    r.Cuerpo();
    r.L += 1;
    for (int i = 1; i <= uniones; ++i) {
        const int línea = r.L = r.Fila(r.L + 1);
        const double* inicial = Elemento(m.PuntoInicialUnión, i);
        const double* final = Elemento(m.PuntoFinalUnión, i);
        const std::string* tipo = Elemento(m.TipoUnión, i);
        r.Imprimir(23, línea, inicial != nullptr && std::isfinite(*inicial) ? NúmeroATexto(*inicial) : "");
        r.Imprimir(33, línea, final != nullptr && std::isfinite(*final) ? NúmeroATexto(*final) : "");
        r.Imprimir(44, línea, tipo != nullptr ? *tipo : "");
    }
}

// Sections 14 and 15: a load table with its values at the columns of its headings.
template <std::size_t N>
void TablaCargas(Redacción& r, int filas, const char* const (&encabezados)[N], const int (&posiciones)[N],
                 const std::array<const Arreglo<double>*, N>& columnas) {
    r.ComprobarPágina(2 + filas);
    r.Encabezado();
    for (std::size_t c = 0; c < N; ++c) r.Imprimir(posiciones[c], r.L + 1, encabezados[c]);
    r.Cuerpo();
    r.L += 2;
    for (int k = 1; k <= filas; ++k) {
        const int línea = r.L = r.Fila(r.L + 1);
        for (std::size_t c = 0; c < N; ++c) r.Imprimir(posiciones[c], línea, Valor(*columnas[c], k));
    }
}

void ImprimirCargasUniformes(Redacción& r, const Module1& m) {
    r.ComprobarPágina(8);
    TítuloYLeyenda(r, msj::CargasUniformes, msj::LeyendaCargasUniformes);
    r.L += 9;
    // "qx (ton/m2)" is wider than ten columns at the headings' size: "qy" stands clear of it.
    TablaCargas<6>(r, Cuenta(m.NúmeroCargasUniformes), msj::EncabezadosCargasUniformes, {22, 32, 42, 52, 62, 75},
                   {&m.CargaUniformeXo, &m.CargaUniformeYo, &m.CargaUniformeXf, &m.CargaUniformeYf,
                    &m.CargaUniformeQx, &m.CargaUniformeQy});
}

void ImprimirCargasPuntuales(Redacción& r, const Module1& m) {
    r.ComprobarPágina(6);
    TítuloYLeyenda(r, msj::CargasPuntuales, msj::LeyendaCargasPuntuales);
    r.L += 7;
    TablaCargas<4>(r, Cuenta(m.NúmeroCargasPuntuales), msj::EncabezadosCargasPuntuales, {22, 32, 42, 52},
                   {&m.CargaPuntualX, &m.CargaPuntualY, &m.CargaPuntualPx, &m.CargaPuntualPy});
}

enum class Material { Suelo, RocaMS, RocaInstantáneos, Otro };

Material MaterialTabla(const Module1& m) {
    if (m.SueloRoca == "S") return Material::Suelo;
    if (m.SueloRoca == "R") return m.ParámetrosInstantáneos == Verdadero ? Material::RocaInstantáneos : Material::RocaMS;
    return Material::Otro;
}

// The width of a value in points as the report's face prints it. Every face the painter may
// choose has the metrics of Helvetica, whose figures are all 0.556 em wide, the point and the
// blank 0.278 em and the minus 0.333 em; a value holds nothing else.
double AnchoValor(std::string_view texto, int puntos) {
    double em = 0;
    for (char c : texto) em += c == '.' || c == ' ' ? 0.278 : c == '-' ? 0.333 : 0.556;
    return em * puntos;
}

// Points of a grid column (1/12 inch) and the least room between a value and the next column.
constexpr double PuntosPorColumna = 6;
constexpr double SeparaciónMínima = 2;

// One column of the slice table: where the layout puts it at the least, its heading, and the
// text of each row.
struct ColumnaDovelas {
    int columna;
    const char* encabezado;
    std::vector<std::string> valores;
};

// The columns of the material, with every row's text. A column stands where the layout puts
// it, or further right, by whole columns, when a value of the column before it would come
// closer than 2 points to it at the rows' size.
std::vector<ColumnaDovelas> ColumnasTablaDovelas(const Module1& m, int filas) {
    const Material material = MaterialTabla(m);
    const bool roca = material == Material::RocaMS || material == Material::RocaInstantáneos;
    std::vector<ColumnaDovelas> columnas;
    auto columna = [&](int c, const char* encabezado, const Arreglo<double>* arreglo, const char* máscara = "#0.00") {
        ColumnaDovelas col{c, encabezado, {}};
        for (int i = 1; i <= filas; ++i) col.valores.push_back(arreglo ? Valor(*arreglo, i, máscara) : Contador(i));
        columnas.push_back(std::move(col));
    };
    columna(10, msj::EncabezadoNo, nullptr);
    columna(15, msj::EncabezadoDx, &m.AnchoDovela);
    columna(20, msj::EncabezadoXoDovela, &m.AbscisaCentroDovela);
    columna(25, msj::EncabezadoYoDovela, &m.OrdenadaCentroDovela);
    columna(30, msj::EncabezadoYt, &m.OrdenadaTaludDovela);
    columna(35, msj::EncabezadoU, &m.PresiónPorosDovela);
    if (material == Material::Suelo) {
        columna(40, msj::EncabezadoC, &m.CohesiónDovela);
        columna(45, msj::EncabezadoFricciónSuelo, &m.FricciónDovela);
    } else if (material == Material::RocaMS) {
        columna(40, msj::EncabezadoRocaM, &m.Parámetro_mDovela, "#0.0000");
        columna(45, msj::EncabezadoRocaS, &m.Parámetro_sDovela, "#0.00000");
    } else if (material == Material::RocaInstantáneos) {
        columna(40, msj::EncabezadoC, &m.CohesiónDovela);
        columna(45, msj::EncabezadoFricciónRoca, &m.FricciónDovela);
    }
    columna(51, msj::EncabezadoPeso, &m.PesoUnitarioDovela);
    columna(55, msj::EncabezadoSigma, &m.EsfuerzoNormalTotal);
    columna(60, msj::EncabezadoSigmaEfectivo, &m.EsfuerzoNormalEfectivo);
    columna(65, msj::EncabezadoTau, &m.EsfuerzoTangencialMovilizado);
    if (roca) {
        columna(70, msj::EncabezadoSigma3, &m.EsfuerzoPrincipalMenor);
        columna(75, msj::EncabezadoSigma1, &m.EsfuerzoPrincipalMayor);
    }
    for (std::size_t k = 1; k < columnas.size(); ++k) {
        double ancho = 0;
        for (const std::string& v : columnas[k - 1].valores) ancho = std::max(ancho, AnchoValor(v, 10));
        const int necesarias = static_cast<int>(std::ceil((ancho + SeparaciónMínima) / PuntosPorColumna));
        columnas[k].columna = std::max(columnas[k].columna, columnas[k - 1].columna + necesarias);
    }
    return columnas;
}

// The column headings of the slice table, bold and underlined at the size in force (10).
void ImprimirEncabezadoTablaDovelas(Redacción& r, const std::vector<ColumnaDovelas>& columnas, int línea) {
    r.Estilo(10, true, true);
    for (const ColumnaDovelas& c : columnas) r.Imprimir(c.columna, línea, c.encabezado);
    r.Cuerpo();
}

// Section 16. The page is checked before each row, so that the headings always have a row
// below them on their page.
void ImprimirTablaDovelas(Redacción& r, const Module1& m) {
    const Material material = MaterialTabla(m);
    const bool roca = material == Material::RocaMS || material == Material::RocaInstantáneos;
    r.ComprobarPágina(14);
    r.Estilo(8, true, true);
    r.Imprimir(10, r.L + 2, msj::TablaDovelas);
    r.Cuerpo();
    r.Imprimir(10, r.L + 3, msj::LeyendaNo);
    r.Imprimir(10, r.L + 4, msj::LeyendaDx);
    r.Imprimir(10, r.L + 5, msj::LeyendaXoYo);
    r.Imprimir(10, r.L + 6, msj::LeyendaYt);
    r.Imprimir(10, r.L + 7, msj::LeyendaU);
    if (material == Material::Suelo || material == Material::RocaInstantáneos)
        r.Imprimir(10, r.L + 8, msj::LeyendaCohesiónFricción);
    if (material == Material::RocaMS) r.Imprimir(10, r.L + 8, msj::LeyendaMS);
    r.Imprimir(10, r.L + 9, msj::LeyendaPeso);
    r.Imprimir(10, r.L + 10, msj::LeyendaSigma);
    r.Imprimir(10, r.L + 11, msj::LeyendaSigmaEfectivo);
    r.Imprimir(10, r.L + 12, msj::LeyendaTau);
    if (roca) {
        r.Imprimir(10, r.L + 13, msj::LeyendaSigma3);
        r.Imprimir(10, r.L + 14, msj::LeyendaSigma1);
    }
    r.L += 14;

    const int filas = std::max(0, m.NúmeroLíneasDovelas - 1);
    const std::vector<ColumnaDovelas> columnas = ColumnasTablaDovelas(m, filas);
    // The headings, the blank line and the first row go on one page.
    r.ComprobarPágina(filas > 0 ? 3 : 2);
    r.L += 1;
    ImprimirEncabezadoTablaDovelas(r, columnas, r.L);
    r.L += 1;
    for (int i = 1; i <= filas; ++i) {
        if (r.L + 1 > ÚltimaLíneaDePágina) {
            r.CerrarPágina();
            ImprimirEncabezadoTablaDovelas(r, columnas, r.L);
        }
        const int línea = r.L + 1;
        for (const ColumnaDovelas& c : columnas) r.Imprimir(c.columna, línea, c.valores[static_cast<std::size_t>(i - 1)]);
        r.L += 1;
    }
    r.ComprobarPágina(1);
}

// Section 17. A soil project prints its principal-stress sums too, whatever the project data
// hold for them.
void ImprimirSumaEsfuerzos(Redacción& r, const Module1& m) {
    r.Encabezado();
    r.Imprimir(10, r.L + 1, msj::SumaEsfuerzos);
    r.Imprimir(14, r.L + 2, msj::EncabezadoSigma);
    r.Imprimir(22, r.L + 2, msj::EncabezadoSigmaEfectivo);
    r.Imprimir(30, r.L + 2, msj::EncabezadoTau);
    r.Imprimir(38, r.L + 2, msj::EncabezadoSigma3);
    r.Imprimir(46, r.L + 2, msj::EncabezadoSigma1);
    r.Cuerpo();
    r.Imprimir(12, r.L + 3, Número(m.SumaEsfuerzosNormalesTotales));
    r.Imprimir(20, r.L + 3, Número(m.SumaEsfuerzosNormalesEfectivos));
    r.Imprimir(28, r.L + 3, Número(m.SumaEsfuerzosTangenciales));
    r.Imprimir(36, r.L + 3, Número(m.SumaEsfuerzosPrincipalesMenores));
    r.Imprimir(44, r.L + 3, Número(m.SumaEsfuerzosPrincipalesMayores));
    r.L += 4;
}

// Section 18, only when a factor of safety with anchors is stored. Without it the report ends
// after the sums: on their page, closed with its number when they filled it past its last line
// (a page closed by the page rule carries its number; no empty page follows it, as nothing is
// printed after it).
void ImprimirAnclajes(Redacción& r, const Module1& m) {
    if (m.FactorSeguridadConAnclaje == 0 && r.L + 1 > ÚltimaLíneaDePágina) r.CerrarPágina();
    if (!(m.FactorSeguridadConAnclaje > 0)) return;
    if (r.L + 1 > 40) r.CerrarPágina();
    r.Encabezado();
    r.Imprimir(10, r.L + 1, msj::DatosAnclajes);
    r.Cuerpo();
    for (int i = 0; i < 7; ++i) r.Imprimir(10, r.L + 3 + i, msj::LeyendaAnclajes[i]);
    r.Encabezado();
    const int encabezados = r.L + 10;
    r.Imprimir(14, encabezados, msj::EncabezadoFSa);
    r.Imprimir(22, encabezados, msj::EncabezadoInclinación);
    r.Imprimir(30, encabezados, msj::EncabezadoDiámetro);
    r.Imprimir(40, encabezados, msj::EncabezadoRotura);
    r.Imprimir(57, encabezados, msj::EncabezadoNg);
    r.Imprimir(62, encabezados, msj::EncabezadoSa);
    r.Imprimir(70, encabezados, msj::EncabezadoSp);
    r.Cuerpo();
    const int valores = r.L + 12;
    r.Imprimir(14, valores, Número(m.FactorSeguridadConAnclaje));
    r.Imprimir(22, valores, Número(m.InclinaciónAnclajes));
    r.Imprimir(31, valores, Número(m.DiámetroAnclajes));
    r.Imprimir(43, valores, Número(m.EsfuerzoRoturaAnclaje));
    r.Imprimir(57, valores, Número(m.NúmeroGuayasObarras));
    r.Imprimir(63, valores, Número(m.SeparaciónAnclajesActivos));
    r.Imprimir(71, valores, Número(m.SeparaciónAnclajesPasivos));
}

}  // namespace

Informe ConstruirInforme(const Module1& m, const std::string& textoProyecto) {
    Redacción r;
    ImprimirDescripción(r, m, textoProyecto);
    ImprimirTalud(r, m);
    ImprimirSuperficieFalla(r, m);
    ImprimirGrieta(r, m);
    ImprimirAguaEnGrieta(r, m);
    ImprimirNivelFreático(r, m);
    ImprimirEstratos(r, m);
    ImprimirPropiedadesEstratos(r, m);
    ImprimirParámetrosIniciales(r, m);
    ImprimirCírculo(r, m);
    ImprimirParámetrosFinales(r, m);
    ImprimirCoeficientesSísmicos(r, m);
    ImprimirUniones(r, m);
    ImprimirCargasUniformes(r, m);
    ImprimirCargasPuntuales(r, m);
    ImprimirTablaDovelas(r, m);
    ImprimirSumaEsfuerzos(r, m);
    ImprimirAnclajes(r, m);
    return r.Terminar();
}

std::string NombreArchivoInforme(const std::string& archivoProyecto, const std::string& carpetaPersonal) {
    if (archivoProyecto.empty()) {
        std::string carpeta = carpetaPersonal;
        if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
        return carpeta + "informe.pdf";
    }
    const std::size_t barra = archivoProyecto.find_last_of('/');
    const std::size_t inicioNombre = barra == std::string::npos ? 0 : barra + 1;
    const std::size_t punto = archivoProyecto.find_last_of('.');
    // A name that starts with its only dot (".cod") has no extension to replace.
    if (punto != std::string::npos && punto > inicioNombre) return archivoProyecto.substr(0, punto) + ".pdf";
    return archivoProyecto + ".pdf";
}

}  // namespace pendix
