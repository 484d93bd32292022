/*
 * Converts between numbers and text with the point as the only decimal separator. LeerNúmero
 * checks the syntax by hand before std::from_chars converts the value. Formato and NúmeroATexto
 * both start from ADecimal, which rounds to 15 significant digits and splits the value into digits
 * and a power of ten; each then places the point and the zeros itself. Str only adds the blank
 * that marks a value that is not negative.
 */
#include "project/Numeros.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pendix {

namespace {

bool EsDígito(char c) { return c >= '0' && c <= '9'; }

// Only space, tab, CR and LF are trimmed; any other blank stays and makes LeerNúmero refuse the
// text.
std::string_view Recortar(std::string_view t) {
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && blanco(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanco(t.back())) t.remove_suffix(1);
    return t;
}

// The value rounded to 15 significant digits, the precision of the program's number-to-text
// conversions: value = 0.dígitos × 10^exponente, dígitos without trailing zeros.
struct Decimal {
    bool negativo = false;
    std::string dígitos;  // empty for zero
    int exponente = 0;
};

Decimal ADecimal(double valor) {
    Decimal d;
    if (valor == 0) return d;
    d.negativo = valor < 0;
    char buf[64];
    // Fourteen decimals in scientific form give 15 significant digits. For example, 123.456 gives
    // "1.23456000000000e+02", so the digits become "123456" and exponente becomes 2 + 1 = 3, read
    // as 0.123456 × 10^3.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    // s = "d.dddddddddddddde±XX"
    std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (EsDígito(s[i])) d.dígitos.push_back(s[i]);
    d.exponente = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
    while (!d.dígitos.empty() && d.dígitos.back() == '0') d.dígitos.pop_back();
    return d;
}

}  // namespace

std::optional<double> LeerNúmero(std::string_view texto) {
    std::string_view t = Recortar(texto);
    std::size_t i = 0;
    bool negativo = false;
    // The sign is skipped here, and parsing starts at inicio, because from_chars refuses a leading
    // '+'. The value is negated at the end.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negativo = t[i] == '-';
        ++i;
    }
    std::size_t inicio = i;
    std::size_t dígitosEnteros = 0, dígitosDecimales = 0;
    while (i < t.size() && EsDígito(t[i])) ++i, ++dígitosEnteros;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && EsDígito(t[i])) ++i, ++dígitosDecimales;
    }
    // A lone sign or "." has no digits and is refused; ".5" and "5." both pass.
    if (dígitosEnteros + dígitosDecimales == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponenteInicio = i;
        while (i < t.size() && EsDígito(t[i])) ++i;
        if (i == exponenteInicio) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    double valor = 0;
    auto r = std::from_chars(t.data() + inicio, t.data() + t.size(), valor, std::chars_format::general);
    // An exponent too large for a double, such as "1E999", fails the error test, so no infinity is
    // ever returned.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(valor)) return std::nullopt;
    return negativo ? -valor : valor;
}

std::string Formato(double valor, std::string_view máscara) {
    // Split the mask into literal prefix, number part and literal suffix.
    std::size_t a = máscara.find_first_of("#0.");
    std::string_view prefijo = a == std::string_view::npos ? máscara : máscara.substr(0, a);
    std::size_t b = a;
    while (b < máscara.size() && (máscara[b] == '#' || máscara[b] == '0' || máscara[b] == '.' || máscara[b] == ','))
        ++b;
    std::string_view número = a == std::string_view::npos ? std::string_view{} : máscara.substr(a, b - a);
    std::string_view sufijo = a == std::string_view::npos ? std::string_view{} : máscara.substr(b);
    int cerosEnteros = 0, decimales = 0;
    bool trasPunto = false;
    // Only zeros count: '#' and ',' are accepted in the number part but add no digits.
    for (char c : número) {
        if (c == '.') trasPunto = true;
        else if (c == '0') (trasPunto ? decimales : cerosEnteros)++;
    }
    if (!std::isfinite(valor)) return std::string(prefijo) + (std::isnan(valor) ? "NaN" : "Inf") + std::string(sufijo);

    Decimal d = ADecimal(valor);
    // Keep exponente + decimales digits and round the rest half away from zero.
    int conservar = d.exponente + decimales;
    std::string n;
    bool subir = false;
    if (!d.dígitos.empty() && conservar >= 0) {
        for (int k = 0; k < conservar; ++k)
            n.push_back(k < static_cast<int>(d.dígitos.size()) ? d.dígitos[static_cast<std::size_t>(k)] : '0');
        subir = conservar < static_cast<int>(d.dígitos.size()) && d.dígitos[static_cast<std::size_t>(conservar)] >= '5';
    }
    if (subir) {
        int k = static_cast<int>(n.size()) - 1;
        while (k >= 0 && n[static_cast<std::size_t>(k)] == '9') n[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0) ++n[static_cast<std::size_t>(k)];
        else n.insert(n.begin(), '1');
    }
    std::size_t primero = n.find_first_not_of('0');
    bool cero = primero == std::string::npos;
    // A result that rounds to zero empties n, so the minus sign below is skipped and "-0.00" never
    // appears.
    if (cero) n.clear();
    else n.erase(0, primero);
    std::size_t mínimo = static_cast<std::size_t>(decimales + std::max(cerosEnteros, 0));
    // The padding gives the integer part at least cerosEnteros digits. With "#.00", 0.5 becomes n
    // "50", an empty integer part and ".50".
    if (n.size() < mínimo) n.insert(0, mínimo - n.size(), '0');
    std::string entera = n.substr(0, n.size() - static_cast<std::size_t>(decimales));
    std::string fracción = n.substr(n.size() - static_cast<std::size_t>(decimales));
    std::string r(prefijo);
    if (d.negativo && !cero) r.push_back('-');
    r += entera;
    if (decimales > 0) r += "." + fracción;
    r += sufijo;
    return r;
}

std::string NúmeroATexto(double valor) {
    if (!std::isfinite(valor)) return std::isnan(valor) ? "NaN" : (valor > 0 ? "Inf" : "-Inf");
    Decimal d = ADecimal(valor);
    if (d.dígitos.empty()) return "0";
    std::string r = d.negativo ? "-" : "";
    int e10 = d.exponente - 1;  // exponent of the first significant digit
    // Exponent form is used when the first significant digit lies below 10^-4 or at 10^15 or
    // above; 0.00001 becomes "1E-05".
    if (e10 <= -5 || e10 >= 15) {
        r.push_back(d.dígitos[0]);
        if (d.dígitos.size() > 1) r += "." + d.dígitos.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", e10 < 0 ? '-' : '+', std::abs(e10));
        return r + exp;
    }
    // For example, 0.05 has digits "5" and exponente -1, which gives "." + "0" + "5" = ".05", with
    // no leading zero.
    if (d.exponente <= 0) return r + "." + std::string(static_cast<std::size_t>(-d.exponente), '0') + d.dígitos;
    std::string ds = d.dígitos;
    // The digits are padded with zeros up to the point; 1200 has digits "12" and exponente 4,
    // which gives "1200".
    if (static_cast<int>(ds.size()) <= d.exponente) return r + ds + std::string(static_cast<std::size_t>(d.exponente) - ds.size(), '0');
    return r + ds.substr(0, static_cast<std::size_t>(d.exponente)) + "." + ds.substr(static_cast<std::size_t>(d.exponente));
}

std::string Str(double valor) {
    std::string t = NúmeroATexto(valor);
    // NaN and Inf also get the leading blank, since only a leading '-' prevents it.
    return t.front() == '-' ? t : " " + t;
}

}  // namespace pendix
