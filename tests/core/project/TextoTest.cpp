#include "project/Texto.h"

#include <gtest/gtest.h>

using namespace pendix;

// A character with a mark of its own shows as itself; one that shows nothing alone (it would
// read as a blank, or as nothing at all, in a list) is named by its code point.
TEST(Texto, CadaCarácterSeMuestraComoSeVeOPorSuCódigo) {
    struct Caso {
        char32_t c;
        const char* visto;
    } casos[] = {
        {U'φ', "φ"},
        {U'′', "′"},
        {U'Ω', "Ω"},
        {U'👍', "👍"},
        {U'\uFFFD', "\uFFFD"},
        {0x0085, "U+0085"},   // a C1 control
        {0x200B, "U+200B"},   // zero-width space
        {0x200D, "U+200D"},   // the joiner inside many emoji
        {0x2003, "U+2003"},   // em space: a blank like any other
        {0x202F, "U+202F"},   // narrow no-break space
        {0x3000, "U+3000"},   // ideographic space
        {0xFE0F, "U+FE0F"},   // variation selector after a symbol
        {0xFEFF, "U+FEFF"},   // byte-order mark
        {0xE0041, "U+E0041"}, // a tag character: five digits
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.visto);
        EXPECT_EQ(CarácterALaVista(c.c), c.visto);
    }
}
