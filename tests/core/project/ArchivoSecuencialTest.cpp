#include "project/ArchivoSecuencial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace pendix;

TEST(ArchivoSecuencial, NúmerosEnNotaciónDecimalConElPuntoYSinPuntoSiSonEnteros) {
    struct Caso {
        double valor;
        const char* texto;
    } casos[] = {
        {5, "5"},
        {-12, "-12"},
        {0.5, "0.5"},
        {-0.05, "-0.05"},
        {1e-5, "0.00001"},
        {-0.0, "0"},
        {123456789.125, "123456789.125"},
        {1e21, "1000000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},  // the shortest text that reads back as the same double
    };
    for (const Caso& c : casos) {
        EscritorSecuencial e;
        e.Doble(c.valor);
        EXPECT_EQ(e.Contenido(), c.texto) << c.valor;
    }
    EscritorSecuencial e;
    EXPECT_THROW(e.Doble(std::numeric_limits<double>::quiet_NaN()), ErrorDeEscritura);
    EXPECT_THROW(e.Doble(INFINITY), ErrorDeEscritura);
}

TEST(ArchivoSecuencial, RegistrosConComasYFinDeLíneaCRLF) {
    EscritorSecuencial e;
    e.Doble(1.5);
    e.Entero(-3);
    e.Cadena("L");
    e.FinDeRegistro();
    e.Cadena("dijo \"sí\"\r\notra línea");
    e.FinDeRegistro();
    // í is 0xED in Windows-1252; the quotes become single ones, each line break one blank.
    EXPECT_EQ(e.Contenido(), "1.5,-3,\"L\"\r\n\"dijo 's\xED'  otra l\xEDnea\"\r\n");
}

TEST(ArchivoSecuencial, Windows1252IdaYVuelta) {
    EXPECT_EQ(UTF8AWindows1252("ñÑáéíóúüÁ€"), "\xF1\xD1\xE1\xE9\xED\xF3\xFA\xFC\xC1\x80");
    EXPECT_EQ(UTF8AWindows1252("“x” – 漢"), "\x93x\x94 \x96 ?");  // a character the code page lacks: ?
    EXPECT_EQ(Windows1252AUTF8("\xF1\xD1\x80\x93\x81"), "ñÑ€“\xC2\x81");
    EXPECT_TRUE(EsUTF8Válido("Peña"));
    EXPECT_FALSE(EsUTF8Válido("Pe\xF1" "a"));
    EXPECT_FALSE(EsUTF8Válido("\xC0\xAF"));      // overlong
    EXPECT_FALSE(EsUTF8Válido("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(EsUTF8Válido("\xE2\x82"));      // cut short
}

// The encoder names exactly the characters it stores as "?": each once, in the order met;
// what Windows-1252 holds (Spanish letters, the euro, typographic quotes and dashes) is none.
TEST(ArchivoSecuencial, ElCodificadorNombraCadaCarácterQueGuardaComoInterrogación) {
    struct Caso {
        const char* texto;
        const char* codificado;
        std::vector<char32_t> noAdmitidos;
    } casos[] = {
        {"Talud sur, km 3 + 200 (sección A-A)", "Talud sur, km 3 + 200 (secci\xF3n A-A)", {}},
        {"Año, señal, ÁÉÍÓÚÜÑ ¿¡ ª º °", "A\xF1o, se\xF1" "al, \xC1\xC9\xCD\xD3\xDA\xDC\xD1 \xBF\xA1 \xAA \xBA \xB0", {}},
        {"€ 1.500", "\x80 1.500", {}},
        {"‘arcilla’ “limo” – — …", "\x91" "arcilla\x92 \x93limo\x94 \x96 \x97 \x85", {}},
        {"φ = 30, σ′ y τ; Ω", "? = 30, ?? y ?; ?", {U'φ', U'σ', U'′', U'τ', U'Ω'}},
        // Met again, named once; in the order first met.
        {"τ σ τ φ σ", "? ? ? ? ?", {U'τ', U'σ', U'φ'}},
        {"Revisar 👍 ✓", "Revisar ? ?", {U'👍', U'✓'}},
        // Beside a character the code page holds, in one text.
        {"ñφ€Ω", "\xF1?\x80?", {U'φ', U'Ω'}},
        // Bytes that start no well-formed sequence: one "?" each, named as one character.
        {"a\xFF" "b\xC0\xAF", "a?b??", {U'\uFFFD'}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        std::vector<char32_t> noAdmitidos;
        EXPECT_EQ(UTF8AWindows1252(c.texto, &noAdmitidos), c.codificado);
        EXPECT_EQ(noAdmitidos, c.noAdmitidos);
    }
}

// The writer gathers them over every string of the file, in file order.
TEST(ArchivoSecuencial, ElEscritorReúneLosCaracteresNoAdmitidosDeTodasSusCadenas) {
    EscritorSecuencial e;
    e.Cadena("Ω y φ");
    e.FinDeRegistro();
    e.Doble(2.5);
    e.Cadena("sin ellos: año €");
    e.FinDeRegistro();
    e.Cadena("φ, σ′");
    e.FinDeRegistro();
    EXPECT_EQ(e.Contenido(), "\"? y ?\"\r\n2.5,\"sin ellos: a\xF1o \x80\"\r\n\"?, ??\"\r\n");
    EXPECT_EQ(e.NoAdmitidos(), (std::vector<char32_t>{U'Ω', U'φ', U'σ', U'′'}));
}

TEST(ArchivoSecuencial, ElLectorSeparaPorComasYFinesDeLíneaEIgnoraLosBlancos) {
    LectorSecuencial l("  \"a, b\" , 12 \r\n.5\n1E-05\r-3\r\n\"\"\r\nsin comillas \r\n+7");
    EXPECT_EQ(l.Cadena(), "a, b");
    EXPECT_EQ(l.Entero(), 12);
    EXPECT_EQ(l.Doble(), 0.5);
    EXPECT_EQ(l.Doble(), 1e-5);
    EXPECT_EQ(l.Entero(), -3);
    EXPECT_EQ(l.Cadena(), "");
    EXPECT_EQ(l.Cadena(), "sin comillas");
    EXPECT_EQ(l.Entero(), 7);
    EXPECT_THROW(l.Cadena(), ErrorDeLectura);  // nothing left
}

TEST(ArchivoSecuencial, CadaValorDeOtroTipoEsUnErrorDeLectura) {
    struct Caso {
        const char* texto;
        char tipo;  // 'D' Double, 'E' Integer, 'C' String, 'N' count of pairs
    } casos[] = {
        {"\"5\"", 'D'}, {"abc", 'D'}, {"", 'D'},   {",1", 'D'},          {"1e400", 'D'},        {"2.5", 'E'},
        {"40000", 'E'},  {"-1", 'N'},  {"3", 'N'} /* no rows follow */, {"\"ab\"c", 'C'}, {"\"sin cierre", 'C'},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        LectorSecuencial l(c.texto);
        switch (c.tipo) {
            case 'D': EXPECT_THROW((void)l.Doble(), ErrorDeLectura); break;
            case 'E': EXPECT_THROW((void)l.Entero(), ErrorDeLectura); break;
            case 'C': EXPECT_THROW((void)l.Cadena(), ErrorDeLectura); break;
            default: EXPECT_THROW((void)l.Cuenta(2), ErrorDeLectura); break;
        }
    }
    LectorSecuencial cuenta("2\r\n1,2\r\n3,4");
    EXPECT_EQ(cuenta.Cuenta(2), 2);
}

TEST(ArchivoSecuencial, TextosEnWindows1252OUTF8SegúnElArchivo) {
    EXPECT_EQ(LectorSecuencial("\"Pe\xF1" "a\"").Cadena(), "Peña");
    EXPECT_EQ(LectorSecuencial("\"Peña\"").Cadena(), "Peña");
    // One byte that is not UTF-8 anywhere makes the whole file Windows-1252.
    LectorSecuencial mezcla("\"Peña\",\"\xF1\"");
    EXPECT_EQ(mezcla.Cadena(), "PeÃ±a");
    EXPECT_EQ(mezcla.Cadena(), "ñ");
}
