// .tr files: writing and reading back, merging into catalogues, files that cannot be read, folders
// of files, and failing writes. Where Windows rightly behaves otherwise, the expectation says so.
#include "testfiles.h"

#include <upp/core/lng.h>
#include <upp/core/lngcatalogues.h>
#include <upp/core/path.h>
#include <upp/core/trfile.h>

#include <doctest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace Upp;

namespace {

// These codes carry CHARSET_UTF8 and serve as record codes. frCA, made with LNG_, is used only as
// a language to look up.
constexpr std::uint32_t deDE = LNGC_('d', 'e', 'D', 'E', CHARSET_UTF8);
constexpr std::uint32_t frFR = LNGC_('f', 'r', 'F', 'R', CHARSET_UTF8);
constexpr std::uint32_t esES = LNGC_('e', 's', 'E', 'S', CHARSET_UTF8);
constexpr int frCA = LNG_('f', 'r', 'C', 'A');

// Texts that need every kind of escape, in two modules, with a key that both hold.
const LngRecord widgets[] = {
    {1, 0, "OK"},
    {frFR, 0, "Ok"},
    {esES, 0, "Aceptar"},
    {1, 0, "Portrait\nLandscape"},
    {frFR, 0, "Portrait\nPaysage"},
    {1, 0, "Say \"hi\""},
    {deDE, 0, "Sag \"hallo\""},
    {1, 0, "C:\\dir\\file"},
    {frFR, 0, "C:\\dossier\\fichier"},
    {1, 0, "Tab\there"},
    {frFR, 0, "Tab\tici\r\x01\x7F"},
    {1, 0, "Never translated"},
    {0, 0, nullptr},
};
// Registered with no module name and holding "OK" as widgets does, so a file needs two module
// headers and must keep the two "OK" entries apart.
const LngRecord application[] = {
    {1, 0, "OK"},           {frFR, 0, "D'accord"},        {deDE, 0, "Jawohl"}, {1, 0, "Try again"},
    {frFR, 0, "Réessayez"}, {deDE, 0, "Nochmal „bitte“"}, {0, 0, nullptr},
};
// The same keys with no translations: what a file is read into.
const LngRecord widgets_bare[] = {
    {1, 0, "OK"},         {1, 0, "Portrait\nLandscape"},
    {1, 0, "Say \"hi\""}, {1, 0, "C:\\dir\\file"},
    {1, 0, "Tab\there"},  {1, 0, "Never translated"},
    {0, 0, nullptr},
};
// Holds the same keys in the same order as the full catalogues, so a loaded file must rebuild an
// identical export.
const LngRecord application_bare[] = {{1, 0, "OK"}, {1, 0, "Try again"}, {0, 0, nullptr}};

std::unique_ptr<LngCatalogues> Full()
{
    auto c = std::make_unique<LngCatalogues>();
    // The quotes in the module name force the writer to escape its header.
    c->Register(widgets, "Widgets \"lib\"");
    c->Register(application, nullptr);
    return c;
}

std::unique_ptr<LngCatalogues> Bare()
{
    // Uses the same module names as Full, so the file's module headers find these catalogues.
    auto c = std::make_unique<LngCatalogues>();
    c->Register(widgets_bare, "Widgets \"lib\"");
    c->Register(application_bare, nullptr);
    return c;
}

std::string Lookup(LngCatalogues& c, int lang, const char* text)
{
    return c.Get(lang, text, CHARSET_UTF8);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

#ifdef _WIN32
std::string SystemText(int code)
{
    // Windows message texts may end in a period and a line break; the expected error is this text
    // without any trailing periods or blanks.
    std::string text = std::system_category().message(code);
    while (!text.empty() &&
           (text.back() == '.' || std::isspace(static_cast<unsigned char>(text.back()))))
        text.pop_back();
    return text;
}
#endif

} // namespace

TEST_CASE("A .tr file written and read back gives the same catalogues")
{
    TempDir dir;
    const std::string path = dir.File("out.tr");
    auto full = Full();
    std::string error;
    REQUIRE_MESSAGE(SaveTrFile(*full, path, error), error);

    const std::string text = ReadFile(path);
    // The quotes inside the module name are written as \".
    CHECK(Contains(text, "module \"Widgets \\\"lib\\\"\"\n"));
    CHECK(Contains(text, "module \"\"\n"));
    // A key line comes before its translation lines, and a newline inside a string is written as
    // \n.
    CHECK(Contains(text, "key \"Portrait\\nLandscape\"\nfrFR \"Portrait\\nPaysage\"\n"));
    CHECK(Contains(text, "deDE \"Sag \\\"hallo\\\"\"\n"));
    CHECK(Contains(text, "frFR \"C:\\\\dossier\\\\fichier\"\n"));
    // Tab and CR use their named escapes, and the control bytes 01 and 7F are written in hex.
    CHECK(Contains(text, "frFR \"Tab\\tici\\r\\x01\\x7F\"\n"));
    // Non-ASCII UTF-8 is written as it is, not escaped.
    CHECK(Contains(text, "frFR \"Réessayez\"\n"));
    CHECK(!Contains(text, "enUS")); // the implied English pair is not written
    CHECK(!Contains(text, "\r"));   // LF line ends on every platform

    auto bare = Bare();
    CHECK(LoadTrFile(*bare, path));
    // Equal exports show that every translation went back into the module it came from.
    CHECK(bare->Export() == full->Export());
    // The key both modules hold keeps each module's own answers.
    CHECK(Lookup(*bare, frFR, "OK") == "Ok");
    CHECK(Lookup(*bare, deDE, "OK") == "Jawohl");
}

TEST_CASE("Writing and reading the .tr text agree")
{
    std::vector<LngGroup> groups(2);
    // Left unnamed, the first group is written without a module header and must still read back
    // equal.
    groups[0].entries.push_back({"No header", {{LNG_('f', 'r', 'F', 'R'), "Sans en-tête"}}});
    groups[1].named = true;
    groups[1].module = "Mod\\ule";
    // The key needs every escape the writer uses, and the ESC byte in the translation needs a hex
    // one.
    groups[1].entries.push_back({"\"quoted\"\n\ttabbed\\", {{LNG_('d', 'e', 'D', 'E'), "\x1B"}}});
    // A key with no translations is still written and read back.
    groups[1].entries.push_back({"Only a key", {}});
    std::vector<LngGroup> back;
    int line = -1;
    std::string reason;
    // line and reason receive where and why parsing failed, and REQUIRE_MESSAGE shows the reason.
    REQUIRE_MESSAGE(ParseTr(FormatTr(groups), back, line, reason), reason);
    CHECK(back == groups);
    // A code without letters cannot be written, so it is left out rather than spoil the file.
    groups[1].entries[1].translations.push_back({2, "Two"});
    REQUIRE_MESSAGE(ParseTr(FormatTr(groups), back, line, reason), reason);
    CHECK(back[1].entries[1].translations.size() == 0);
    // Escapes a person may write that the writer does not use.
    REQUIRE(ParseTr("key \"\\101\\x42\\x4a\\'\\?\\a\\b\\f\\v\\7\"\n", back, line, reason));
    CHECK(back[0].entries[0].key == "ABJ'?\a\b\f\v\7");
}

TEST_CASE("A file's translations go into the first catalogue holding the key")
{
    TempDir dir;
    const std::string path = dir.File("fr.tr");
    // A comment line, blanks around an item, a tab before a translation and an empty line are all
    // taken without a message.
    REQUIRE(WriteFile(path, "# French fixes\n"
                            "key \"OK\"\n"
                            "frFR \"Oui\"\n"
                            "frCA \"Correct\"\n"
                            "deDE \"\"\n"
                            "  key \"Not held by anyone\"  \n"
                            "\tfrFR \"Personne\"\n"
                            "\n"
                            "key \"Try again\"\n"
                            "frFR \"Encore\"\n"));
    auto c = Full();
    CHECK(Lookup(*c, frFR, "OK") == "Ok");
    bool loaded = false;
    // A key no catalogue holds is dropped silently, not reported.
    CHECK(CaptureStderr([&] { loaded = LoadTrFile(*c, path); }) == "");
    CHECK(loaded);
    // Without a module header the first catalogue holding "OK" takes the French.
    CHECK(Lookup(*c, frFR, "OK") == "Oui");
    // frCA is added beside the new frFR and answers its own country.
    CHECK(Lookup(*c, frCA, "OK") == "Correct");
    // The empty German text changed nothing: the later catalogue still answers.
    CHECK(Lookup(*c, deDE, "OK") == "Jawohl");
    // "Try again" is held only by application, so that is where the French went.
    CHECK(Lookup(*c, frFR, "Try again") == "Encore");
    CHECK(Lookup(*c, frFR, "Not held by anyone") == "Not held by anyone");
    const std::vector<LngGroup> groups = c->Export();
    CHECK(groups[1].entries[0].translations.size() == 2); // application's "OK" untouched
}

TEST_CASE("CRLF line ends and a byte-order mark are read")
{
    TempDir dir;
    const std::string path = dir.File("crlf.tr");
    // The BOM before the first item is skipped and the CR before each LF is dropped. The escaped
    // \r\n inside the German stays part of its text.
    REQUIRE(WriteFile(path, "\xEF\xBB\xBFmodule \"\"\r\nkey \"Try again\"\r\nfrFR \"Encore\"\r\n"
                            "deDE \"Line\\r\\n\"\r\n"));
    auto c = Full();
    bool loaded = false;
    CHECK(CaptureStderr([&] { loaded = LoadTrFile(*c, path); }) == "");
    CHECK(loaded);
    CHECK(Lookup(*c, frFR, "Try again") == "Encore");
    CHECK(Lookup(*c, deDE, "Try again") == "Line\r\n");
}

TEST_CASE("A file with an error is skipped whole, with one line naming file, line and reason")
{
    const std::string good = "key \"OK\"\nfrFR \"Oui\"\n";
    const struct {
        const char* name;
        // A std::string lets a row hold NUL bytes; the binary row gives its length so the leading
        // NUL does not end it.
        std::string content;
        int line;
        const char* reason;
    } rows[] = {
        {"unterminated string", good + "key \"Try again\"\nfrFR \"Encore\n", 4,
         "unterminated string"},
        {"bad escape", good + "key \"Try again\"\nfrFR \"En\\qcore\"\n", 4, "bad escape \\q"},
        {"\\x without digits", good + "frFR \"\\xg\"\n", 3, "bad escape \\x without hex digits"},
        {"octal above a byte", good + "frFR \"\\400\"\n", 3, "octal value above \\377"},
        {"NUL by escape", good + "frFR \"a\\0b\"\n", 3, "NUL character"},
        {"NUL by hex", good + "frFR \"a\\x00\"\n", 3, "NUL character"},
        {"invalid UTF-8", good + "frFR \"\xC3(\"\n", 3, "not valid UTF-8"},
        {"overlong UTF-8", good + "frFR \"\xC0\xAF\"\n", 3, "not valid UTF-8"},
        {"surrogate", good + "frFR \"\xED\xA0\x80\"\n", 3, "not valid UTF-8"},
        {"raw control character", good + "frFR \"a\x01\"\n", 3, "control character"},
        {"unknown language code", good + "frfr \"Oui\"\n", 3, "unknown language code 'frfr'"},
        {"two-letter code", good + "fr \"Oui\"\n", 3, "unknown item 'fr'"},
        {"unknown item", good + "translation \"Oui\"\n", 3, "unknown item 'translation'"},
        {"truncated in a string", good + "key \"Try again\"\nfrFR \"Enc", 4, "unterminated string"},
        {"truncated in an escape", good + "key \"Try again\"\nfrFR \"Enc\\", 4,
         "unterminated string"},
        {"truncated after the item", good + "key", 3, "expected a string after 'key'"},
        {"binary junk", std::string("\x00\xFF\xFE\x89PNG\r\n\x1A\n", 10), 1,
         "expected module, key or a language code"},
        {"translation before any key", "frFR \"Oui\"\n" + good, 1, "translation without a key"},
        {"translation after a module header", good + "module \"X\"\nfrFR \"Oui\"\n", 4,
         "translation without a key"},
        {"empty key", good + "key \"\"\n", 3, "empty key"},
        {"two strings", good + "frFR \"a\" \"b\"\n", 3, "unexpected text after the string"},
        {"comment after the string", good + "frFR \"a\" # no\n", 3,
         "unexpected text after the string"},
        {"no blank before the string", good + "frFR\"a\"\n", 3, "expected a string after 'frFR'"},
        {"lone CR inside a line", good + "frFR \r\"a\"\n", 3, "expected a string after 'frFR'"},
        {"CRLF file, error on line 3", "key \"OK\"\r\nfrFR \"Oui\"\r\nfrFR \"x\r\n", 3,
         "unterminated string"},
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        TempDir dir;
        const std::string path = dir.File("bad.tr");
        REQUIRE(WriteFile(path, row.content));
        auto c = Full();
        // Starting at true proves that LoadTrFile itself reported the failure.
        bool loaded = true;
        const std::string messages = CaptureStderr([&] { loaded = LoadTrFile(*c, path); });
        CHECK(!loaded);
        // One line naming the file and the line; the file's good entries are not taken either.
        CHECK(std::count(messages.begin(), messages.end(), '\n') == 1);
        // Each message starts with the program name, the file's native path and the line, and
        // carries the reason before "; file skipped".
        const std::string head =
            "tst_core: " + NativePath(path) + ":" + std::to_string(row.line) + ": ";
        CHECK_MESSAGE(messages.rfind(head, 0) == 0, messages);
        CHECK_MESSAGE(Contains(messages, row.reason), messages);
        // Keeps the substr below in range.
        CHECK(messages.size() >= 15);
        CHECK(messages.substr(messages.size() - 15) == "; file skipped\n");
        CHECK(c->Export() == Full()->Export());
    }
}

TEST_CASE("The .tr files of a folder are read in name order")
{
    TempDir dir;
    // Written out of name order: names decide the order, later files win.
    REQUIRE(WriteFile(dir.File("b.tr"), "key \"OK\"\nfrFR \"Second\"\nesES \"Vale\"\n"));
    REQUIRE(WriteFile(dir.File("a.tr"), "key \"OK\"\nfrFR \"First\"\ndeDE \"Gut\"\n"));
    // c.tr is broken: it alone is skipped, with one message, and the files around it still load.
    REQUIRE(WriteFile(dir.File("c.tr"), "key \"OK\"\nfrFR \"Third\n"));
    // Neither d.txt nor a file named just "tr" ends in .tr, so neither is read.
    REQUIRE(WriteFile(dir.File("d.txt"), "key \"OK\"\nfrFR \"Not a .tr\"\n"));
    REQUIRE(WriteFile(dir.File("tr"), "key \"OK\"\nfrFR \"No extension\"\n"));
    // Windows matches file names without regard to case; Linux does not.
    REQUIRE(WriteFile(dir.File("e.TR"), "key \"OK\"\nitIT \"Bene\"\n"));
    // A folder named f.tr is passed over without a message, as the single expected line shows.
    std::filesystem::create_directory(PathOf(dir.File("f.tr")));
    auto c = Full();
    // The folder as given with '/', which Windows also accepts; the message shows the file's
    // path with the platform's own separators.
    const std::string messages = CaptureStderr([&] { LoadTrFiles(*c, dir.Path()); });
    CHECK(messages ==
          "tst_core: " + NativePath(dir.File("c.tr")) + ":2: unterminated string; file skipped\n");
    // a.tr is read before b.tr, so French ends as b's "Second", while a's German survives because
    // b sets none.
    CHECK(Lookup(*c, frFR, "OK") == "Second");
    CHECK(Lookup(*c, deDE, "OK") == "Gut");
    // esAR finds b's esES through the language-only match.
    CHECK(Lookup(*c, LNG_('e', 's', 'A', 'R'), "OK") == "Vale");
#ifdef _WIN32
    CHECK(Lookup(*c, LNG_('i', 't', 'I', 'T'), "OK") == "Bene");
#else
    // On POSIX e.TR is not taken, so Italian falls back to the key.
    CHECK(Lookup(*c, LNG_('i', 't', 'I', 'T'), "OK") == "OK");
#endif
}

TEST_CASE("A missing folder holds no files and gives no message")
{
    TempDir dir;
    auto c = Full();
    // Nothing is printed and nothing is merged.
    CHECK(CaptureStderr([&] { LoadTrFiles(*c, dir.File("no/such/folder")); }) == "");
    CHECK(c->Export() == Full()->Export());
}

TEST_CASE("A failing write says why and leaves nothing behind")
{
#ifdef _WIN32
    // The system's own texts for "path not found" and "access denied", in its language.
    const std::string no_folder = SystemText(ERROR_PATH_NOT_FOUND);
    const std::string folder = SystemText(ERROR_ACCESS_DENIED);
#else
    // These are the C library's texts for ENOENT and EISDIR.
    const std::string no_folder = "No such file or directory";
    const std::string folder = "Is a directory";
#endif
    const struct {
        const char* where;
        std::string reason;
    } rows[] = {
        {"missing/out.tr", no_folder},
        {"folder.tr", folder},
    };
    for (const auto& row : rows) {
        INFO(std::string(row.where));
        TempDir dir;
        // Each fresh folder holds the directory folder.tr. It is the second row's target and the
        // only entry expected after either failing write.
        std::filesystem::create_directory(PathOf(dir.File("folder.tr")));
        auto c = Full();
        std::string error;
        CHECK(!SaveTrFile(*c, dir.File(row.where), error));
        CHECK(error == row.reason);
        // Nothing half-written is left behind.
        CHECK(Entries(dir.Path()) == std::vector<std::string>{"folder.tr"});
    }
}

TEST_CASE("A write replaces an existing file whole")
{
    TempDir dir;
    const std::string path = dir.File("out.tr");
    // The old file is far longer than the new text, so an exact match shows no tail of it remains.
    REQUIRE(WriteFile(path, std::string(100000, 'x')));
    auto c = Full();
    std::string error;
    REQUIRE_MESSAGE(SaveTrFile(*c, path, error), error);
    CHECK(ReadFile(path) == FormatTr(c->Export()));
    // The target is the only entry, so no temporary file stayed behind.
    CHECK(Entries(dir.Path()) == std::vector<std::string>{"out.tr"});
}

TEST_CASE("A file that is open or read-only while it is written")
{
    for (const bool open : {true, false}) {
        INFO(std::string(open ? "open" : "read-only"));
        TempDir dir;
        const std::string path = dir.File("out.tr");
        REQUIRE(WriteFile(path, "old\n"));
        auto c = Full();
        std::string error;
        bool saved = false;
        if (open) {
            // The reader keeps the file open for the whole save.
            std::ifstream reader(PathOf(path), std::ios::binary);
            REQUIRE(reader);
            saved = SaveTrFile(*c, path, error);
        } else {
            // Removing every permission and adding back owner read leaves the file read-only.
            std::filesystem::permissions(PathOf(path), std::filesystem::perms::all,
                                         std::filesystem::perm_options::remove);
            std::filesystem::permissions(PathOf(path), std::filesystem::perms::owner_read,
                                         std::filesystem::perm_options::add);
            saved = SaveTrFile(*c, path, error);
        }
#ifdef _WIN32
        // Windows replaces neither; the old file stays as it was.
        CHECK(!saved);
        CHECK(error == SystemText(ERROR_ACCESS_DENIED));
        CHECK(ReadFile(path) == "old\n");
#else
        // A rename replaces the directory entry, whatever the old file's state.
        CHECK_MESSAGE(saved, error);
        CHECK(ReadFile(path) == FormatTr(c->Export()));
#endif
        // Whether the save succeeded or failed, no temporary file remains beside the target.
        CHECK(Entries(dir.Path()) == std::vector<std::string>{"out.tr"});
    }
}

TEST_CASE("A write never overwrites a file that has the temporary file's name")
{
    // The writer's temporary file is "<path>.tmp<process id>-<n>", n counting its writes in this
    // process (far fewer than 200 in this runner). Files of someone else's under all those names
    // must survive: the write fails instead.
#ifdef _WIN32
    const std::string pid = std::to_string(GetCurrentProcessId());
#else
    const std::string pid = std::to_string(getpid());
#endif
    TempDir dir;
    const std::string path = dir.File("out.tr");
    // n from 0 to 199 covers every temporary name this run can choose.
    for (int n = 0; n < 200; ++n)
        REQUIRE(WriteFile(path + ".tmp" + pid + "-" + std::to_string(n), "someone else's\n"));
    auto c = Full();
    std::string error;
    // With every candidate name taken, the write fails with the "file exists" error instead of
    // overwriting one.
    CHECK(!SaveTrFile(*c, path, error));
#ifdef _WIN32
    CHECK(error == SystemText(ERROR_FILE_EXISTS));
#else
    CHECK(error == "File exists");
#endif
    const std::vector<std::string> names = Entries(dir.Path());
    // Exactly 200 entries: out.tr was not created and no further file was added.
    CHECK(names.size() == 200);
    // Each of the other files keeps its content.
    for (const std::string& name : names)
        CHECK(ReadFile(dir.File(name)) == "someone else's\n");
}
