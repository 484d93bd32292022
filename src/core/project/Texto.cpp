/*
 * Converts UTF-8 text to upper case for ASCII letters and two-byte Latin-1 letters, encodes one
 * code point as UTF-8, and gives a character in a form a message can show. CarácterALaVista asks
 * SinMarcaPropia whether the character shows anything on its own; if not, it spells out the code
 * point in hex, and otherwise it appends the character with AñadirUTF8.
 */
#include "project/Texto.h"

namespace pendix {

std::string Mayúsculas(std::string_view texto) {
    std::string r(texto);
    for (std::size_t i = 0; i < r.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            // Lower and upper ASCII letters differ by 0x20: 'a' (0x61) becomes 'A' (0x41).
            r[i] = static_cast<char>(c - 0x20);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            unsigned char d = static_cast<unsigned char>(r[i + 1]);
            // U+00E0..U+00FE are encoded as C3 A0..C3 BE, and their capitals are 0x20 lower in the
            // second byte: ñ (C3 B1) becomes Ñ (C3 91). B7 is ÷, which has no capital.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
            // Skips the second byte so it is never read as a character of its own, whether or not
            // it changed.
            ++i;
        }
    }
    return r;
}

void AñadirUTF8(std::string& s, char32_t c) {
    // The byte count follows from the code point's size: 1 byte below 0x80, 2 below 0x800, 3 below
    // 0x10000, otherwise 4. For example, ñ (U+00F1) gives 0xC0|0x03 = C3, then 0x80|0x31 = B1.
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

namespace {

// Characters with no mark of their own: controls, blanks, zero-width and direction marks,
// joiners, variation selectors and tags.
bool SinMarcaPropia(char32_t c) {
    struct Tramo {
        char32_t desde, hasta;
    };
    constexpr Tramo tramos[] = {
        {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},
        {0x1680, 0x1680}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
        {0x3000, 0x3000}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE0FFF},
    };
    for (const Tramo& t : tramos)
        if (c >= t.desde && c <= t.hasta) return true;
    return false;
}

}  // namespace

std::string CarácterALaVista(char32_t c) {
    if (SinMarcaPropia(c)) {
        std::string hex;
        // Hex digits are added at the front until the value runs out and there are at least four:
        // 0 gives "0000", 0x200B gives "200B", 0xE0001 gives "E0001".
        for (char32_t v = c; v != 0 || hex.size() < 4; v >>= 4) hex.insert(hex.begin(), "0123456789ABCDEF"[v & 0xF]);
        return "U+" + hex;
    }
    std::string r;
    AñadirUTF8(r, c);
    return r;
}

}  // namespace pendix
