// Conversion between UTF-8 and the Windows code pages that a language code may name.
#pragma once

#include <string>
#include <string_view>

namespace Upp {

using String = std::string;

// UTF-8 -> the character set (15..23 for code pages 1250..1258); UTF-8 and unknown sets pass
// through. Characters the target cannot hold become '?'.
String FromUtf8(const String& utf8, int charset);
// The character set -> UTF-8; invalid input becomes U+FFFD.
String ToUtf8(const String& text, int charset);

// Length of the UTF-8 sequence at s[i] (shortest form, no surrogates, at most U+10FFFF), or 0
// when none starts there.
std::size_t Utf8Length(std::string_view s, std::size_t i);
bool IsUtf8(std::string_view s);

#ifdef _WIN32
// Text from the system (UTF-16) as UTF-8; what is no valid UTF-16 becomes U+FFFD.
String FromUtf16(std::wstring_view w);
#endif

} // namespace Upp
