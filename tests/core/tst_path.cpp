// Paths as the program shows them: one kind of separator, the platform's own.
#include <upp/core/path.h>

#include <doctest.h>

#include <string>

using namespace Upp;

// On POSIX the join adds '/' unless the folder is empty or ends in '/', and a backslash is an
// ordinary character, so "C:\\" becomes "C:\\/a.tr". On Windows every separator comes out as a
// backslash, and a trailing one is not doubled.
TEST_CASE("Joined paths and paths in messages use the platform's separator")
{
    const struct {
        const char *folder, *name, *joined, *windows;
    } rows[] = {
        {"/usr/bin", "zenthcalc.tr", "/usr/bin/zenthcalc.tr", "\\usr\\bin\\zenthcalc.tr"},
        {"/usr/bin/", "x.tr", "/usr/bin/x.tr", "\\usr\\bin\\x.tr"},
        {"/", "x.tr", "/x.tr", "\\x.tr"},
        {"", "x.tr", "x.tr", "x.tr"},
        {"C:\\Program Files\\Zenth", "zenthcalc.tr", "C:\\Program Files\\Zenth/zenthcalc.tr",
         "C:\\Program Files\\Zenth\\zenthcalc.tr"},
        {"C:/Users/\xC5\x81ucja/Temp", "a.tr", "C:/Users/\xC5\x81ucja/Temp/a.tr",
         "C:\\Users\\\xC5\x81ucja\\Temp\\a.tr"},
        {"C:\\", "a.tr", "C:\\/a.tr", "C:\\a.tr"},
    };
    for (const auto& row : rows) {
        INFO(std::string(row.folder));
#ifdef _WIN32
        CHECK(AppendFileName(row.folder, row.name) == row.windows);
        // Turning the path native leaves no '/' in it at all.
        CHECK(NativePath(std::string(row.folder) + "/" + row.name).find('/') == std::string::npos);
#else
        CHECK(AppendFileName(row.folder, row.name) == row.joined);
        // Off Windows, NativePath leaves the folder byte for byte, backslashes and UTF-8 bytes
        // included.
        CHECK(NativePath(row.folder) == row.folder);
#endif
    }
}
