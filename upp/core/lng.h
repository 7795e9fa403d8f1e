// Languages, translation catalogues and the lookup that every shown text goes through.
// Provides: language codes (four letters and a character set packed in 32 bits), the system
// language, the current language and default character set, catalogue registration, lookup.
// Leaves out: plural forms, run-time language menus and anything else nothing here asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Upp {

using String = std::string;

// Letters in bits 15-19, 10-14 (language), 5-9, 0-4 (country), each as upper-case code - 64;
// character set in bits 20-27.
constexpr int LNG_(char a, char b, char c, char d)
{
    auto v = [](char ch) { return ((ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch) - 64; };
    return (v(a) << 15) | (v(b) << 10) | (v(c) << 5) | v(d);
}

inline constexpr int CHARSET_UTF8 = 255;
// Windows code pages 1250..1258 are character sets 15..23.
inline constexpr int CHARSET_WIN1250 = 15;
inline constexpr int CHARSET_WIN1258 = 23;

inline constexpr int LNG_ENGLISH = LNG_('E', 'N', 'U', 'S'); // 178867, no character set

constexpr int LNGC_(char a, char b, char c, char d, int charset)
{
    return LNG_(a, b, c, d) | (charset << 20);
}
// The code's character set; a code that carries none means UTF-8.
constexpr int GetLNGCharset(int lang)
{
    const int cs = (lang >> 20) & 0xFF;
    return cs ? cs : CHARSET_UTF8;
}
constexpr int LNGFull(int lang)
{
    return lang & 0xFFFFF;
} // language and country
constexpr int LNGLanguage(int lang)
{
    return lang & 0xFFC00;
} // language alone

// "frFR" <-> code; a text that is not four ASCII letters gives 0.
String LNGAsText(int lang);
int LNGFromText(const char* text);

// A POSIX locale name ("fr_CA.UTF-8", "de_DE.CP1252@euro") as a language code; names that do not
// give four letters (C, POSIX, empty, garbage) give LNG_ENGLISH. A CP1250..CP1258 codeset sets
// the character set to the code page minus 1235.
int LanguageFromLocaleName(const char* name);
// An ISO 639 language name, an ISO 3166 country name and an ANSI code page (Windows' view of a
// locale) as a language code; LNG_ENGLISH unless the names are two ASCII letters each.
int LanguageFromNames(const char* language, const char* country, int codepage);
// Windows code page -> character-set bits (15..23 for 1250..1258, else 0).
int CharsetFromCodePage(int codepage);

// The user's default locale, read once (LC_ALL, LC_MESSAGES, LANG on POSIX).
int GetSystemLNG();

// Setting a non-zero language first sets the default character set from its code.
void SetLanguage(int lang);
int GetCurrentLanguage();
void SetDefaultCharset(int charset);
int GetDefaultCharset();

// A catalogue is an array of these, ended by a record with code 0. Code 1 opens an entry whose
// text is the English key; every other code is a language, and its text that entry's
// translation ("" for none). Records and texts must live for the whole run: they are not copied.
struct LngRecord {
    std::uint32_t code;
    std::uint32_t reserved;
    const char* text;
};
// Catalogues are laid down as constant data in a fixed 16-byte form.
static_assert(sizeof(void*) != 8 ||
              (sizeof(LngRecord) == 16 && offsetof(LngRecord, code) == 0 &&
               offsetof(LngRecord, reserved) == 4 && offsetof(LngRecord, text) == 8));

// Registration order is lookup order. module may be null (no name).
void RegisterCatalogue(const LngRecord* first, const char* module);

// The text to show for `text` in the current language, in the default character set; the text
// itself when no catalogue translates it. Never null or empty for a non-empty text; the result
// lives for the whole run.
const char* t_(const char* text);
// The same for a given language.
const char* GetLngString(int lang, const char* text);

} // namespace Upp
