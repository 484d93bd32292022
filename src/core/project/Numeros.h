#pragma once
// The one place where numbers become text and text becomes numbers. The point is always the
// decimal separator, whatever the machine's locale.

#include <optional>
#include <string>
#include <string_view>

namespace pendix {

// The whole text, blanks around it trimmed, must be a number with the point as decimal
// separator ("12.5", "-3", ".5", "1E-05"); anything else ("12,5", "", "abc", "1e") is refused.
std::optional<double> LeerNúmero(std::string_view texto);
inline bool EsNúmero(std::string_view texto) { return LeerNúmero(texto).has_value(); }

// Formats by a mask such as "#0.00", "#0.0000000" or "#0.00 ton": at least as many integer
// digits as the mask has zeros before the point, exactly as many decimals as after it,
// rounded half away from zero, never "-0.00"; text after the number part is copied.
std::string Formato(double valor, std::string_view máscara = "#0.00");

// A number as text the way the program shows it in lists and boxes: a leading blank for values
// that are not negative, up to 15 significant digits, no leading zero (" .5"), exponent form for
// very small or very large values (" 1E-05", " 1E+15").
std::string Str(double valor);

// Str without the leading blank of non-negative values.
std::string NúmeroATexto(double valor);

}  // namespace pendix
