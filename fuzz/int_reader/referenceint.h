// A plain reading of an integer field's text, written apart from the real converter so that the
// two can be held against each other.
#pragma once

#include <string>

namespace reference {

enum class Kind { Null, Int, Error };

struct Reading {
    Kind kind = Kind::Null;
    long long value = 0;
};

// "" reads as Null (an error when a value is required); an optional sign and then one or more
// ASCII digits within [lo, hi] reads as that number; anything else is an error. Digits are
// compared as text, so any number of them is judged right.
inline Reading ReadInt(const std::string& text, long long lo = -2147483647,
                       long long hi = 2147483647, bool notnull = false)
{
    if (text.empty())
        return {notnull ? Kind::Error : Kind::Null, 0};
    const bool signed_ = text[0] == '+' || text[0] == '-';
    std::string digits = text.substr(signed_ ? 1 : 0);
    if (digits.empty())
        return {Kind::Error, 0};
    for (const char c : digits)
        if (c < '0' || c > '9')
            return {Kind::Error, 0};
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty())
        digits = "0";
    // Every bound fits in ten digits; more can only be out of range.
    if (digits.size() > 10)
        return {Kind::Error, 0};
    long long v = 0;
    for (const char c : digits)
        v = v * 10 + (c - '0');
    if (text[0] == '-')
        v = -v;
    if (v < lo || v > hi)
        return {Kind::Error, 0};
    return {Kind::Int, v};
}

// How a number is written back: no sign unless negative, no leading zeros.
inline std::string Canonical(long long v)
{
    std::string digits;
    const bool negative = v < 0;
    unsigned long long m = negative ? 0ull - static_cast<unsigned long long>(v) : v;
    do {
        digits.insert(digits.begin(), char('0' + m % 10));
        m /= 10;
    } while (m);
    return negative ? "-" + digits : digits;
}

// What an integer field lets through: digits, and signs when the range reaches below zero.
inline bool Allowed(char32_t c, long long lo = -2147483647)
{
    return (c >= '0' && c <= '9') || ((c == '+' || c == '-') && lo < 0);
}

} // namespace reference
