#pragma once
#include <string>
#include <string_view>

namespace pendix {

// Upper case of a UTF-8 text: ASCII letters and the accented letters of Spanish and the
// other Latin-1 languages (á → Á, ñ → Ñ); every other character is kept.
std::string Mayúsculas(std::string_view texto);

// Appends one character to a UTF-8 text.
void AñadirUTF8(std::string& texto, char32_t c);

// The character as a message can show it: itself, or its code point ("U+200B") when it shows
// nothing on its own (a control, a blank, a zero-width or direction mark, a variation
// selector), so that a list of characters names each one the user could not otherwise see.
std::string CarácterALaVista(char32_t c);

}  // namespace pendix
