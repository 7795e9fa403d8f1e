#include "convertint.h"

#include "lng.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace Upp {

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
        if (magnitude < cap)
            magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t n = negative ? -magnitude : magnitude;
    if (n < minval_ || n > maxval_)
        return Value::Error(Formatted(t_("Enter a number from %d to %d."), minval_, maxval_));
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
