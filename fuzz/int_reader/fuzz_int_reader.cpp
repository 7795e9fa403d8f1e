// Reading arbitrary bytes as an integer field's text: the converter must agree with a plain
// reference reading, write every number it reads back so that it reads the same, and let
// through exactly the characters a field accepts. Any disagreement aborts.
#include "referenceint.h"

#include <upp/core/convertint.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "mismatch: %s for text \"", what);
    for (const unsigned char c : text)
        std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\"\n");
    std::abort();
}

#define CHECK(cond, text)                                                                          \
    do {                                                                                           \
        if (!(cond))                                                                               \
            Fail(#cond, text);                                                                     \
    } while (0)

void CheckScan(const Upp::ConvertInt& convert, const std::string& text)
{
    const long long lo = convert.GetMin(), hi = convert.GetMax();
    const reference::Reading want = reference::ReadInt(text, lo, hi, convert.IsNotNull());
    const Upp::Value got = convert.Scan(text);
    switch (want.kind) {
    case reference::Kind::Null:
        CHECK(got.IsNull() && !got.IsError(), text);
        CHECK(convert.Format(got).empty(), text);
        break;
    case reference::Kind::Error:
        CHECK(got.IsError() && got.IsNull(), text);
        CHECK(!got.GetErrorText().empty(), text);
        break;
    case reference::Kind::Int: {
        CHECK(!got.IsNull() && !got.IsError(), text);
        CHECK(int(got) == want.value, text);
        const Upp::String written = convert.Format(got);
        CHECK(written == reference::Canonical(want.value), text);
        CHECK(convert.Scan(written) == got, text);
        break;
    }
    }
}

void CheckFilter(const Upp::ConvertInt& convert, char32_t c, const std::string& text)
{
    CHECK(convert.Filter(c) == reference::Allowed(c, convert.GetMin()), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The field's own converter.
    const Upp::ConvertInt field;
    CheckScan(field, text);
    for (const unsigned char c : text)
        CheckFilter(field, c, text);
    // Whole code points too: one beyond ASCII must not pass for the digit in its low byte.
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        std::uint32_t c;
        std::memcpy(&c, data + i, 4);
        CheckFilter(field, char32_t(c), text);
    }

    // Other ranges, and a value required: the first nine bytes choose them, the rest is the text.
    if (size >= 9) {
        std::int32_t lo, hi;
        std::memcpy(&lo, data, 4);
        std::memcpy(&hi, data + 4, 4);
        // The lowest int is the integer Null and never a field's bound.
        if (lo == INT32_MIN)
            lo = INT32_MIN + 1;
        if (hi == INT32_MIN)
            hi = INT32_MIN + 1;
        Upp::ConvertInt ranged;
        ranged.MinMax(lo, hi).NotNull(data[8] & 1);
        const std::string rest = text.substr(9);
        CheckScan(ranged, rest);
        for (const unsigned char c : rest)
            CheckFilter(ranged, c, rest);
    }
    return 0;
}
