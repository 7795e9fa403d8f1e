// Where the program is: the system's answer, else argv[0] with the current folder or PATH, else
// nothing (so that no .tr file is read from one folder and written to another).
#include <upp/core/app.h>

#include <doctest.h>

#include <set>

using namespace Upp;

namespace {

struct Row {
    const char* name;
    const char* system_path;
    const char* argv0;
    const char* search_path;
    const char* current_folder;
    const char* path;   // the executable's path found, "" for none
    const char* folder; // its folder
};

// Executable files in the imagined file system.
const std::set<String> programs = {"/usr/bin/zenthcalc", "/opt/zc/zenthcalc", "/home/u/bin/zc",
                                   "/home/u/zenthcalc", "/zenthcalc"};

const Row rows[] = {
    {"the system's answer", "/opt/zc/zenthcalc", "zc", "/usr/bin", "/tmp", "/opt/zc/zenthcalc",
     "/opt/zc"},
    {"installed at the root", "/zenthcalc", "zenthcalc", "", "/", "/zenthcalc", "/"},
    {"no system answer: absolute argv[0]", "", "/opt/zc/zenthcalc", "/usr/bin", "/tmp",
     "/opt/zc/zenthcalc", "/opt/zc"},
    {"absolute argv[0] at the root", "", "/zenthcalc", "", "", "/zenthcalc", "/"},
    {"relative argv[0]", "", "./bin/zc", "/usr/bin", "/home/u", "/home/u/bin/zc", "/home/u/bin"},
    {"relative argv[0] in the current folder", "", "./zenthcalc", "", "/home/u",
     "/home/u/zenthcalc", "/home/u"},
    {"relative argv[0] from the root", "", "zc/../zenthcalc", "", "/", "/zc/../zenthcalc",
     "/zc/.."},
    {"relative argv[0], current folder unknown", "", "bin/zc", "/usr/bin", "", "", ""},
    // Found through PATH: the first folder that holds such a program, not the current one.
    {"through PATH", "", "zenthcalc", "/usr/local/bin:/opt/zc:/usr/bin", "/home/u",
     "/opt/zc/zenthcalc", "/opt/zc"},
    {"through PATH, installed at the root", "", "zenthcalc", "/usr/local/bin:/", "/home/u",
     "/zenthcalc", "/"},
    {"PATH with a trailing slash", "", "zenthcalc", "/opt/zc/", "/tmp", "/opt/zc/zenthcalc",
     "/opt/zc"},
    {"relative folder in PATH", "", "zc", "/usr/bin:bin", "/home/u", "/home/u/bin/zc",
     "/home/u/bin"},
    {"empty step in PATH is the current folder", "", "zenthcalc", "/usr/local/bin::/usr/bin",
     "/home/u", "/home/u/zenthcalc", "/home/u"},
    {"empty step, current folder unknown", "", "zenthcalc", "/sbin::/usr/bin", "",
     "/usr/bin/zenthcalc", "/usr/bin"},
    {"not in PATH", "", "zenthcalc", "/usr/local/bin:/sbin", "/home/u", "", ""},
    {"empty PATH is the current folder", "", "zenthcalc", "", "/usr/bin", "/usr/bin/zenthcalc",
     "/usr/bin"},
    {"no argv[0]", "", "", "/usr/bin", "/usr/bin", "", ""},
};

} // namespace

TEST_CASE("The executable's path and folder, from what the system tells")
{
    for (const Row& row : rows) {
        const String name = row.name;
        CAPTURE(name);
        ExeFacts facts;
        facts.system_path = row.system_path;
        facts.argv0 = row.argv0;
        facts.search_path = row.search_path;
        facts.current_folder = row.current_folder;
        facts.is_program = [](const String& path) { return programs.count(path) > 0; };
        const String path = FindExeFilePath(facts);
        CHECK(path == row.path);
        CHECK(FolderOf(path) == row.folder);
    }
}
