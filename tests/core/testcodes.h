// Language codes the tests use, some with the UTF-8 character set as catalogues carry them, some
// bare as a lookup may be asked for them; and a code from its written form.
#pragma once

#include <upp/core/lng.h>

namespace testcodes {

using Upp::CHARSET_UTF8;
using Upp::LNG_;
using Upp::LNGC_;

constexpr int deDE = LNGC_('d', 'e', 'D', 'E', CHARSET_UTF8);
constexpr int enGB = LNGC_('e', 'n', 'G', 'B', CHARSET_UTF8);
constexpr int frFR = LNGC_('f', 'r', 'F', 'R', CHARSET_UTF8);
constexpr int frCA = LNGC_('f', 'r', 'C', 'A', CHARSET_UTF8);
constexpr int frBE = LNG_('f', 'r', 'B', 'E');
constexpr int esES = LNG_('e', 's', 'E', 'S');
constexpr int esMX = LNG_('e', 's', 'M', 'X');
constexpr int itIT = LNG_('i', 't', 'I', 'T');
constexpr int enUS = LNG_('e', 'n', 'U', 'S');
constexpr int CP1252 = 17; // the character set of Windows code page 1252

// "frFR" with the given character-set bits.
inline int Code(const char* written, int charset = 0)
{
    return Upp::LNGFromText(written) | (charset << 20);
}

} // namespace testcodes
