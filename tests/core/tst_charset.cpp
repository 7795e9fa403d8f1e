// Conversion between UTF-8 and the Windows code pages. Both platforms must give the same bytes for
// the same text: on Linux iconv converts, on Windows the system's tables, whose look-alike ("best
// fit") mappings and undefined bytes must not show through.
#include <upp/core/charset.h>

#include <doctest.h>

#include <string>

using namespace Upp;

TEST_CASE("Code pages: characters they hold go both ways")
{
    const struct {
        const char* name;
        int charset;
        // Literals are split where a hex escape is followed by a hex-digit letter, as in "R\xE9"
        // "essayez": written together, \xE9e would be read as one escape.
        std::string utf8, bytes;
    } rows[] = {
        {"CP1252 é", 17, "Réessayez",
         "R\xE9"
         "essayez"},
        {"CP1252 euro", 17, "5 €", "5 \x80"},
        {"CP1250", 15, "Łódź",
         "\xA3\xF3"
         "d\x9F"},
        {"CP1251", 16, "Да", "\xC4\xE0"},
        {"CP1253", 18, "Ναι", "\xCD\xE1\xE9"},
        {"CP1257", 22, "Ąž", "\xC0\xFE"},
        {"ASCII and controls", 17, "OK\t\x01", "OK\t\x01"},
        {"UTF-8 stays", 255, "Réessayez", "Réessayez"},
        {"unknown set stays", 99, "Réessayez", "Réessayez"},
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        // The rows named "UTF-8 stays" and "unknown set stays" expect the text unchanged in both
        // directions.
        CHECK(FromUtf8(row.utf8, row.charset) == row.bytes);
        CHECK(ToUtf8(row.bytes, row.charset) == row.utf8);
    }
}

// Only the UTF-8 to code page direction is checked, since a '?' cannot go back. Each character the
// page lacks becomes one '?', not one per UTF-8 byte: "日本 é" gives two '?' and a held é, and the
// four-byte character in "outside the BMP" gives one '?'.
TEST_CASE("Code pages: what a code page cannot hold becomes '?', with no look-alikes")
{
    const struct {
        const char* name;
        int charset;
        std::string utf8, bytes;
    } rows[] = {
        {"CJK", 17, "日本 é", "?? \xE9"},
        {"Polish letters in 1252", 17, "Łódź",
         "?\xF3"
         "d?"},
        {"Greek in 1252", 17, "Ω", "?"},
        {"Cyrillic in 1250", 15, "Да", "??"},
        {"fullwidth digit", 17, "\xEF\xBC\x91", "?"},
        {"outside the BMP", 17,
         "a\xF0\x9F\x98\x80"
         "b",
         "a?b"},
        {"C1 control", 17, "\xC2\x81", "?"},
        {"private use", 18, "\xEF\xA3\xB9", "?"},
        {"not UTF-8", 17,
         "a\xFF"
         "b\xC3",
         "a?b?"},
        {"surrogate half", 17, "\xED\xA0\x80", "???"},
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        CHECK(FromUtf8(row.utf8, row.charset) == row.bytes);
    }
}

// The other direction: a byte the page leaves undefined becomes one U+FFFD, the three bytes in
// fffd. The bytes around it still convert, as the "Ą" after the undefined byte in the 1257 row
// shows.
TEST_CASE("Code pages: bytes a code page leaves undefined become U+FFFD")
{
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        const char* name;
        int charset;
        std::string bytes, utf8;
    } rows[] = {
        {"0x81 in 1252", 17,
         "a\x81"
         "b",
         "a" + fffd + "b"},
        {"0x90 and 0x9D in 1252", 17, "\x90\x9D", fffd + fffd},
        {"0x98 in 1251", 16, "\x98", fffd},
        {"0xAA in 1253", 18, "\xAA", fffd},
        {"0xA1 in 1257", 22, "\xA1\xC0", fffd + "Ą"},
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        CHECK(ToUtf8(row.bytes, row.charset) == row.utf8);
    }
}
