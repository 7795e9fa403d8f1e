// Reading .tr files from a hostile folder (things that are no regular file, read errors, sizes
// beyond the limit), the names a folder's load took, and entries that gather many languages.
#include "testfiles.h"

#include <upp/core/lng.h>
#include <upp/core/lngcatalogues.h>
#include <upp/core/path.h>
#include <upp/core/trfile.h>

#include <doctest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace Upp;
namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t frFR = LNGC_('f', 'r', 'F', 'R', CHARSET_UTF8);
constexpr std::uint32_t deDE = LNGC_('d', 'e', 'D', 'E', CHARSET_UTF8);
const LngRecord widgets[] = {{1, 0, "OK"}, {frFR, 0, "Ok"}, {deDE, 0, "Gut"}, {0, 0, nullptr}};

String Shown(LngCatalogues& c, int lang, const char* text)
{
    return c.Get(lang, text, CHARSET_UTF8);
}

// Language codes aaAA, aaAB, ... in order.
String Code(int n)
{
    String s = "aaAA";
    for (int i = 3; i >= 0; --i, n /= 26)
        s[i] = char((i < 2 ? 'a' : 'A') + n % 26);
    return s;
}

} // namespace

TEST_CASE("A .tr file that is no readable regular file is skipped at once with one line")
{
    TempDir dir;
    struct Row {
        const char* name;
        std::function<bool(const String& path)> make;
        const char* reason;
    };
    const std::vector<Row> rows = {
        {"missing", [](const String&) { return true; },
#ifdef _WIN32
         "cannot open: "},
#else
         "cannot open: No such file or directory"},
#endif
        {"a folder", [](const String& p) { return fs::create_directory(p); }, "not a regular file"},
        {"one byte over the limit",
         [](const String& p) {
             WriteFile(p, "");
             fs::resize_file(p, MaxTrFileSize + 1);
             return true;
         },
         "larger than 16 MiB"},
#ifndef _WIN32
        // Put in place of a file after the folder was read: opening must not wait for a writer.
        {"a FIFO", [](const String& p) { return mkfifo(p.c_str(), 0600) == 0; },
         "not a regular file"},
        {"a device", [](const String& p) { return symlink("/dev/zero", p.c_str()) == 0; },
         "not a regular file"},
        // A regular file whose reading fails: an error, not a short file.
        {"read error", [](const String& p) { return symlink("/proc/self/mem", p.c_str()) == 0; },
         "cannot read: Input/output error"},
#endif
    };
    int n = 0;
    for (const Row& row : rows) {
        const String name = row.name;
        CAPTURE(name);
        const String path = dir.File("case" + std::to_string(n++) + ".tr");
        REQUIRE(row.make(path));
        LngCatalogues c;
        c.Register(widgets, nullptr);
        bool loaded = true;
        const String messages = CaptureStderr([&] { loaded = LoadTrFile(c, path); });
        CHECK(!loaded);
        CHECK(messages.rfind("tst_core: " + NativePath(path) + ": " + row.reason, 0) == 0);
        CHECK(messages.find('\n') == messages.size() - 1);
        CHECK(messages.substr(messages.size() - 15) == "; file skipped\n");
        CHECK(Shown(c, frFR, "OK") == "Ok");
    }
}

TEST_CASE("A .tr file is read whole, whatever size it tells, up to the limit")
{
    TempDir dir;
    // Exactly at the limit: read (and then refused by the parser, being no text).
    const String full = dir.File("full.tr");
    WriteFile(full, "");
    fs::resize_file(full, MaxTrFileSize);
    LngCatalogues c;
    c.Register(widgets, nullptr);
    String messages = CaptureStderr([&] { CHECK(!LoadTrFile(c, full)); });
    CHECK(messages == "tst_core: " + NativePath(full) +
                          ":1: expected module, key or a language code; file " + "skipped\n");
#ifndef _WIN32
    // Files in /proc tell a size of 0 and hold text all the same.
    const String status = dir.File("status.tr");
    REQUIRE(symlink("/proc/self/status", status.c_str()) == 0);
    messages = CaptureStderr([&] { CHECK(!LoadTrFile(c, status)); });
    CHECK(messages ==
          "tst_core: " + NativePath(status) + ":1: unknown language code 'Name'; file skipped\n");
#endif
}

TEST_CASE("Loading a folder gives the names of the files it took")
{
    TempDir dir;
    WriteFile(dir.File("b.tr"), "key \"OK\"\nfrFR \"Broken\n");
    WriteFile(dir.File("c.tr"), "key \"OK\"\nfrFR \"Oui\"\n");
    WriteFile(dir.File("a.tr"), "# nothing but a comment\n");
    WriteFile(dir.File("d.txt"), "key \"OK\"\n");
    LngCatalogues c;
    c.Register(widgets, nullptr);
    std::vector<String> loaded;
    const String messages = CaptureStderr([&] { loaded = LoadTrFiles(c, dir.Path()); });
    CHECK(loaded == std::vector<String>{"a.tr", "c.tr"});
    CHECK(messages.find("b.tr:2: unterminated string") != String::npos);
    CHECK(Shown(c, frFR, "OK") == "Oui");
}

TEST_CASE("An entry gathers any number of languages, each found and replaced in place")
{
    // Registered with more languages than an entry searches in place, one given twice.
    std::vector<String> texts;
    for (int i = 0; i < 12; ++i)
        texts.push_back("registered " + std::to_string(i));
    std::vector<LngRecord> records = {{1, 0, "OK"}};
    for (int i = 0; i < 12; ++i)
        records.push_back({std::uint32_t(LNGFromText(Code(i).c_str()) | (CHARSET_UTF8 << 20)), 0,
                           texts[std::size_t(i)].c_str()});
    records.push_back({std::uint32_t(LNGFromText(Code(3).c_str())), 0, "second of aaAD"});
    records.push_back({0, 0, nullptr});
    LngCatalogues c;
    c.Register(records.data(), nullptr);
    CHECK(Shown(c, LNGFromText("aaAD"), "OK") == "registered 3");

    // A file that adds 40 languages to it, then sets every third of all of them again, and
    // French, through a second entry of the same key.
    String file = "key \"OK\"\n";
    for (int i = 12; i < 52; ++i)
        file += Code(i) + " \"added " + std::to_string(i) + "\"\n";
    file += "key \"OK\"\nfrFR \"Oui\"\n";
    for (int i = 0; i < 52; i += 3)
        file += Code(i) + " \"again " + std::to_string(i) + "\"\n";
    std::vector<LngGroup> groups;
    int line = 0;
    String reason;
    REQUIRE(ParseTr(file, groups, line, reason));
    CHECK(c.Merge(groups) == 40 + 1 + 18);

    std::vector<LngTranslation> expected;
    for (int i = 0; i < 52; ++i) {
        const String text = i % 3 == 0 ? "again " + std::to_string(i)
                            : i < 12   ? "registered " + std::to_string(i)
                                       : "added " + std::to_string(i);
        CAPTURE(Code(i));
        CHECK(Shown(c, LNGFromText(Code(i).c_str()), "OK") == text);
        expected.push_back({LNGFromText(Code(i).c_str()), text});
    }
    expected.push_back({LNGFull(frFR), "Oui"});
    // Replaced in place, added at the end: the order in which they were first given.
    CHECK(c.Export()[0].entries[0].translations == expected);
    // The language alone still finds its first translation.
    CHECK(Shown(c, LNG_('f', 'r', 'C', 'A'), "OK") == "Oui");
    CHECK(Shown(c, LNG_('a', 'a', 'Z', 'Z'), "OK") == "again 0");
}

TEST_CASE("A file's entries merge whole, however long their keys and translations")
{
    // Loading merges a long entry in parts; every part must land, in order, and nothing of a file
    // with an error at its very end.
    const String long_key(100000, 'k');
    for (const String& key : {String("OK"), long_key}) {
        CAPTURE(key.size());
        const LngRecord records[] = {{1, 0, key.c_str()}, {0, 0, nullptr}};
        String file = "key \"" + key + "\"\n";
        for (int i = 0; i < 3000; ++i)
            file += Code(i) + " \"" + String(50, char('a' + i % 26)) + std::to_string(i) + "\"\n";
        file += "key \"" + key + "\"\naaAA \"first again\"\n";

        TempDir dir;
        for (const bool broken : {true, false}) {
            CAPTURE(broken);
            const String path = dir.File(broken ? "broken.tr" : "good.tr");
            WriteFile(path, broken ? file + "frFR \"unterminated\n" : file);
            LngCatalogues c;
            c.Register(records, nullptr);
            bool loaded = false;
            CaptureStderr([&] { loaded = LoadTrFile(c, path); });
            CHECK(loaded == !broken);
            const std::vector<LngGroup> groups = c.Export();
            const std::vector<LngTranslation>& got = groups[0].entries[0].translations;
            if (broken) {
                CHECK(got.empty());
                continue;
            }
            REQUIRE(got.size() == 3000);
            CHECK(got[0].text == "first again");
            CHECK(got[2999].lang == LNGFromText(Code(2999).c_str()));
            CHECK(got[2999].text == String(50, char('a' + 2999 % 26)) + "2999");
        }
    }
}
