#pragma once
#include <string>
#include <string_view>

namespace pendix {

// Upper case of a UTF-8 text: ASCII letters and the accented letters of Spanish and the
// other Latin-1 languages (á → Á, ñ → Ñ); every other character is kept.
std::string Mayúsculas(std::string_view texto);

}  // namespace pendix
