// Language codes, locale names as codes, the system language and the current language.
#include "testcodes.h"

#include <upp/core/lng.h>

#include <doctest.h>

#include <cctype>
#include <cstdlib>
#include <string>

using namespace Upp;
using namespace testcodes;

// Each written code is checked both ways. Built by Code and by LNGC_ it must equal the packed
// constant, and LNGAsText must give the same four letters back in their original case.
TEST_CASE("Language codes pack four letters and a character set")
{
    const struct {
        const char* written;
        int code;
    } rows[] = {
        {"deDE", 0x0FF21485},
        {"enGB", 0x0FF2B8E2},
        {"frFR", 0x0FF348D2},
        {"enUS", 178867},
    };
    for (const auto& row : rows) {
        INFO(std::string(row.written));
        const char* w = row.written;
        // A row equal to LNG_ENGLISH is built with no character-set bits and every other row with
        // UTF-8. Whichever way a row was built, the check below expects GetLNGCharset to report
        // UTF-8.
        const int charset = row.code == LNG_ENGLISH ? 0 : CHARSET_UTF8;
        CHECK(Code(w, charset) == row.code);
        CHECK(LNGC_(w[0], w[1], w[2], w[3], charset) == row.code);
        CHECK(LNGAsText(row.code) == w);
        // The written form's letter case does not matter when reading.
        std::string upper = w;
        for (char& c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        // An upper-cased text such as "DEDE" carries no character set, so the code read from it is
        // matched against LNGFull(row.code) rather than row.code itself.
        CHECK(LNGFromText(upper.c_str()) == LNGFull(row.code));
        CHECK(GetLNGCharset(row.code) == CHARSET_UTF8);
    }
}

TEST_CASE("Texts that are not four ASCII letters are no codes")
{
    // Each text fails differently: too short, too long, a separator or digit where a letter
    // belongs, or a non-ASCII byte. All must give 0, the same as a null pointer below.
    for (const char* t : {"", "fr", "frF", "frFRx", "fr_F", "fr-F", "1234", "fr\xC3\xA9"}) {
        INFO(std::string(t));
        CHECK(LNGFromText(t) == 0);
    }
    CHECK(LNGFromText(nullptr) == 0);
    // And 0 writes as an empty text, not as four characters.
    CHECK(LNGAsText(0) == "");
}

TEST_CASE("POSIX locale names as language codes")
{
    const struct {
        const char* name;
        int code;
    } rows[] = {
        {"fr_FR.UTF-8", Code("frFR")},
        {"fr_CA.UTF-8", Code("frCA")},
        {"de_DE.UTF-8", Code("deDE")},
        {"de_DE.UTF-8@euro", Code("deDE")},
        {"de_DE@euro", Code("deDE")},
        {"en_GB", Code("enGB")},
        {"en_GB.UTF-8", Code("enGB")},
        {"es_ES.UTF-8", Code("esES")},
        {"en_US.UTF-8", LNG_ENGLISH},
        // Code pages 1250..1258 are character sets 15..23; anything else leaves the bits 0.
        {"fr_FR.CP1252", Code("frFR", 17)},
        {"fr_FR.cp1252@euro", Code("frFR", 17)},
        {"fr_FR.windows-1252", Code("frFR", 17)},
        {"pl_PL.WINDOWS-1250", Code("plPL", 15)},
        {"vi_VN.CP1258", Code("viVN", 23)},
        {"ja_JP.CP932", Code("jaJP")},
        {"fr_FR.CP1249", Code("frFR")},
        {"fr_FR.CP1259", Code("frFR")},
        {"fr_FR.CP12520", Code("frFR")},
        {"fr_FR.ISO-8859-1", Code("frFR")},
    };
    // The codeset and any @ modifier are set aside for the four letters. A code page named with
    // CP, cp or windows- in any case and numbered 1250..1258 adds the page minus 1235, so CP1252
    // gives 17 and CP1258 gives 23. The numbers 1249, 1259 and 12520, CP932 and ISO-8859-1 leave
    // the bits 0.
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        CHECK(LanguageFromLocaleName(row.name) == row.code);
    }
    // Names that do not give four letters.
    for (const char* name : {"C", "POSIX", "", "x", "12_34", "C.UTF-8", "fr", "fr.UTF-8", "fr_F",
                             "fr_FRA", "ast_ES.UTF-8", "fr-FR", "f\xC3\xA9_FR", "fr_F1.CP1252"}) {
        // Unlike LNGFromText, a name that gives no four letters falls back to LNG_ENGLISH rather
        // than 0. This covers C and POSIX, a three-letter language, a country not of two letters,
        // a hyphen, a digit and non-ASCII letters.
        INFO(std::string(name));
        CHECK(LanguageFromLocaleName(name) == LNG_ENGLISH);
    }
    // A null name is English too.
    CHECK(LanguageFromLocaleName(nullptr) == LNG_ENGLISH);
}

TEST_CASE("Windows locale names and ANSI code page as language codes")
{
    const struct {
        const char *language, *country;
        int codepage;
        int code;
    } rows[] = {
        {"fr", "CA", 1252, Code("frCA", 17)}, {"de", "DE", 1252, Code("deDE", 17)},
        {"cs", "CZ", 1250, Code("csCZ", 15)}, {"ja", "JP", 932, Code("jaJP")},
        {"zh", "CN", 0, Code("zhCN")},        {"haw", "US", 1252, LNG_ENGLISH},
        {"es", "419", 1252, LNG_ENGLISH},     {"", "", 1252, LNG_ENGLISH},
    };
    for (const auto& row : rows) {
        INFO(std::string(row.language));
        INFO(std::string(row.country));
        // Language and country come as separate names with the ANSI code page beside them: 1252
        // and 1250 add 17 and 15, while 932 and 0 leave the bits 0. A three-letter language, a
        // numeric region such as 419, or empty names give LNG_ENGLISH.
        CHECK(LanguageFromNames(row.language, row.country, row.codepage) == row.code);
    }
}

TEST_CASE("The system language")
{
    // Each run of this case names the code its environment must give ("frCA", "esES/17"); see
    // tests/core/CMakeLists.txt for where that comes from on each platform.
    const char* expected = std::getenv("ZENTH_EXPECT_LNG");
    // A run without the variable checks nothing and passes.
    if (!expected || !*expected)
        return;
    const std::string e = expected;
    const std::size_t slash = e.find('/');
    // The text before an optional slash is the code and the number after it the character set.
    // "esES/17" has its slash at 4, so atoi reads 17 and the code is Code("esES", 17). "frCA" has
    // no slash, so substr(0, npos) keeps the whole text and the charset is 0.
    const int charset = slash == std::string::npos ? 0 : std::atoi(e.c_str() + slash + 1);
    const int code = Code(e.substr(0, slash).c_str(), charset);
    CHECK(GetSystemLNG() == code);
    CHECK(GetSystemLNG() == code); // taken once, the same every time
}

// The default character set follows the language's charset bits. frFR with 17 makes it 17, and
// deDE with bits 0 brings it back to UTF-8 rather than keeping 17.
TEST_CASE("Setting the language sets the default character set")
{
    constexpr int CP1252 = 17;
    SetLanguage(LNG_ENGLISH);
    CHECK(GetCurrentLanguage() == LNG_ENGLISH);
    CHECK(GetDefaultCharset() == CHARSET_UTF8);
    SetLanguage(Code("frFR", CP1252));
    CHECK(GetCurrentLanguage() == Code("frFR", CP1252));
    CHECK(GetDefaultCharset() == CP1252);
    SetLanguage(Code("deDE"));
    CHECK(GetDefaultCharset() == CHARSET_UTF8);
    SetLanguage(0); // no language: nothing changes
    CHECK(GetCurrentLanguage() == Code("deDE"));
    SetDefaultCharset(CP1252);
    CHECK(GetDefaultCharset() == CP1252);
    // Both are put back to English and UTF-8, since the current language outlives this case and
    // other cases in the same runner read it.
    SetLanguage(LNG_ENGLISH);
    SetDefaultCharset(CHARSET_UTF8);
}
