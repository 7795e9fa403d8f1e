/*
 * Converts between language codes, four-letter texts and locale names, and reads the user's locale
 * once. The current language and the default character set are held in atomics that t_ and
 * GetLngString read on every lookup. Both the Windows and the POSIX paths end in
 * LanguageFromNames, which falls back to LNG_ENGLISH for anything that is not two plus two ASCII
 * letters. Lookups are passed on to the process-wide catalogue collection.
 */
#include "lng.h"

#include "lngcatalogues.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace Upp {

namespace {

// Constant-initialised, so usable from any static initialiser.
constinit std::atomic<int> current_language{LNG_ENGLISH};
constinit std::atomic<int> default_charset{CHARSET_UTF8};

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// "cp1252", "windows-1252", "Windows1252", any case -> 1252; anything else -> 0.
int CodePageFromCodeset(std::string_view codeset)
{
    String s;
    for (char c : codeset)
        s += Lower(c);
    std::string_view digits;
    // "windows-" is tried before "windows"; otherwise "windows-1252" would leave "-1252", five
    // characters, and give 0.
    for (std::string_view prefix : {"windows-", "windows", "cp"}) {
        if (s.compare(0, prefix.size(), prefix) == 0) {
            digits = std::string_view(s).substr(prefix.size());
            break;
        }
    }
    // Exactly four digits are accepted: "cp1252" gives 1252, while "cp125" and "cp12520" give 0.
    if (digits.size() != 4)
        return 0;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

int ReadSystemLNG()
{
#ifdef _WIN32
    wchar_t language[LOCALE_NAME_MAX_LENGTH] = {};
    wchar_t country[LOCALE_NAME_MAX_LENGTH] = {};
    DWORD codepage = 0;
    if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SISO639LANGNAME, language,
                         LOCALE_NAME_MAX_LENGTH) ||
        !GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SISO3166CTRYNAME, country,
                         LOCALE_NAME_MAX_LENGTH))
        return LNG_ENGLISH;
    // With LOCALE_RETURN_NUMBER the code page arrives as a DWORD in the buffer, whose length is
    // counted in wchar_t units; on failure it stays 0 and no character set is added.
    if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT,
                         LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                         reinterpret_cast<LPWSTR>(&codepage), sizeof codepage / sizeof(wchar_t)))
        codepage = 0;
    // ISO names are ASCII; anything else makes the pair unusable.
    auto narrow = [](const wchar_t* w) {
        String out;
        for (; *w; ++w)
            out += *w < 128 ? char(*w) : '?';
        return out;
    };
    return LanguageFromNames(narrow(language).c_str(), narrow(country).c_str(), int(codepage));
#else
    // The first non-empty variable decides even when it names no language: LC_ALL=C gives
    // LNG_ENGLISH even if LANG names a language.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return LanguageFromLocaleName(value);
    }
    return LNG_ENGLISH;
#endif
}

} // namespace

String LNGAsText(int lang)
{
    String out;
    // Bits 15 and 10 are written as lower-case letters and bits 5 and 0 as upper case, so
    // LNG_ENGLISH gives "enUS". Character-set bits are never read, and any field outside 1..26
    // gives the empty text.
    for (const int shift : {15, 10, 5, 0}) {
        const int v = (lang >> shift) & 31;
        if (v < 1 || v > 26)
            return String();
        out += char((shift >= 10 ? 'a' : 'A') + v - 1);
    }
    return out;
}

int LNGFromText(const char* text)
{
    if (!text)
        return 0;
    for (int i = 0; i < 4; ++i)
        if (!IsAsciiLetter(text[i]))
            return 0;
    if (text[4])
        return 0;
    return LNG_(text[0], text[1], text[2], text[3]);
}

int CharsetFromCodePage(int codepage)
{
    // For example, 1252 gives 17; 0 and code pages outside 1250..1258 give no character set.
    return codepage >= 1250 && codepage <= 1258 ? codepage - 1235 : 0;
}

int LanguageFromNames(const char* language, const char* country, int codepage)
{
    if (!language || !country || std::strlen(language) != 2 || std::strlen(country) != 2)
        return LNG_ENGLISH;
    const char name[5] = {language[0], language[1], country[0], country[1], '\0'};
    const int lang = LNGFromText(name);
    if (!lang)
        return LNG_ENGLISH;
    // The character set goes into bits 20-27: "de", "DE" and 1252 give deDE with set 17.
    return lang | (CharsetFromCodePage(codepage) << 20);
}

int LanguageFromLocaleName(const char* name)
{
    // language[_territory][.codeset][@modifier]
    if (!name)
        return LNG_ENGLISH;
    const std::string_view all(name);
    // For "de_DE.CP1252@euro", the modifier is dropped and the rest is split at the dot into id
    // "de_DE" and codeset "CP1252", ending as deDE with set 17.
    const std::string_view locale = all.substr(0, all.find('@'));
    const std::size_t dot = locale.find('.');
    const std::string_view id = locale.substr(0, dot);
    const std::string_view codeset =
        dot == std::string_view::npos ? std::string_view() : locale.substr(dot + 1);
    if (id.size() != 5 || id[2] != '_')
        return LNG_ENGLISH;
    const String language(id.substr(0, 2)), country(id.substr(3, 2));
    return LanguageFromNames(language.c_str(), country.c_str(), CodePageFromCodeset(codeset));
}

int GetSystemLNG()
{
    // A function-local static, so the locale is read on the first call with thread-safe
    // initialisation, and later changes to the environment are not seen.
    static const int lang = ReadSystemLNG();
    return lang;
}

void SetLanguage(int lang)
{
    if (lang) {
        SetDefaultCharset(GetLNGCharset(lang));
        current_language = lang;
    }
}

int GetCurrentLanguage()
{
    return current_language;
}

void SetDefaultCharset(int charset)
{
    default_charset = charset ? charset : CHARSET_UTF8;
}

int GetDefaultCharset()
{
    return default_charset;
}

void RegisterCatalogue(const LngRecord* first, const char* module)
{
    TheLngCatalogues().Register(first, module);
}

const char* GetLngString(int lang, const char* text)
{
    return TheLngCatalogues().Get(lang, text, GetDefaultCharset());
}

const char* t_(const char* text)
{
    return GetLngString(GetCurrentLanguage(), text);
}

} // namespace Upp
