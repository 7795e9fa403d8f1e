/*
 * Turns field text into an int and back under a configurable range and not-null rule, and supplies
 * German, Spanish and French texts for its three messages. MinMax and NotNull set the state that
 * Scan and Filter read. Scan reports each failure as an error value whose text comes from t_, so
 * the current language picks the message. The range message is translated with its %d markers
 * still in place and is filled in afterwards by Formatted.
 */
#include "convertint.h"

#include "lng.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace Upp {

namespace {

// Each code packs the letters with the UTF-8 character-set bits; catalogue lookups compare only
// the letter bits, so the character set does not affect matching.
constexpr std::uint32_t msg_deDE = LNGC_('D', 'E', 'D', 'E', CHARSET_UTF8);
constexpr std::uint32_t msg_esES = LNGC_('E', 'S', 'E', 'S', CHARSET_UTF8);
constexpr std::uint32_t msg_frFR = LNGC_('F', 'R', 'F', 'R', CHARSET_UTF8);

} // namespace

// Constant data, ready before any static initialiser asks for it.
constinit const LngRecord convertint_catalogue[] = {
    {1, 0, "Enter a whole number."},
    {msg_deDE, 0, "Geben Sie eine ganze Zahl ein."},
    {msg_esES, 0, "Introduzca un número entero."},
    {msg_frFR, 0, "Entrez un nombre entier."},
    {1, 0, "Enter a number from %d to %d."},
    {msg_deDE, 0, "Geben Sie eine Zahl von %d bis %d ein."},
    {msg_esES, 0, "Introduzca un número de %d a %d."},
    {msg_frFR, 0, "Entrez un nombre de %d à %d."},
    {1, 0, "A value is required."},
    {msg_deDE, 0, "Ein Wert ist erforderlich."},
    {msg_esES, 0, "Se requiere un valor."},
    {msg_frFR, 0, "Une valeur est requise."},
    {0, 0, nullptr},
};

ConvertInt& ConvertInt::MinMax(int min, int max)
{
    minval_ = min;
    maxval_ = max;
    return *this;
}

ConvertInt& ConvertInt::NotNull(bool b)
{
    notnull_ = b;
    return *this;
}

namespace {

// Replaces the first %d with a and every later one with b, so "from %d to %d" with 1 and 10 gives
// "from 1 to 10". Every other character, a lone % included, is copied.
String Formatted(const char* pattern, int a, int b)
{
    // The pattern is ours (a catalogue text); only %d conversions appear in it.
    String out;
    const String pa = std::to_string(a), pb = std::to_string(b);
    int used = 0;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            out += used++ == 0 ? pa : pb;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

} // namespace

Value ConvertInt::Scan(const String& text) const
{
    if (text.empty()) {
        if (notnull_)
            return Value::Error(t_("A value is required."));
        return Null;
    }
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size())
        return Value::Error(t_("Enter a whole number."));
    // Accumulate with a cap so that any number of digits is judged without overflow.
    constexpr std::int64_t cap = std::int64_t(1) << 40;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return Value::Error(t_("Enter a whole number."));
        // Once magnitude reaches 2^40, later digits are still checked but no longer added, so a
        // 30-digit text stays far above any int and fails the range test instead of overflowing.
        if (magnitude < cap)
            magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t n = negative ? -magnitude : magnitude;
    if (n < minval_ || n > maxval_)
        return Value::Error(Formatted(t_("Enter a number from %d to %d."), minval_, maxval_));
    // n lies in [minval_, maxval_], both ints, so the cast is exact; "-0" gives 0.
    return int(n);
}

String ConvertInt::Format(const Value& v) const
{
    if (v.IsNull())
        return String();
    return std::to_string(int(v));
}

bool ConvertInt::Filter(char32_t c) const
{
    if (c >= '0' && c <= '9')
        return true;
    // Signs make sense only when the range reaches below zero.
    return (c == '+' || c == '-') && minval_ < 0;
}

} // namespace Upp
