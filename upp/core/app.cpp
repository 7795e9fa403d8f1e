/*
 * Works out where the running executable lives and uses that folder to start the application's
 * environment. ReadExeFacts gathers what the system reports: the module path or /proc link, or
 * else argv[0], PATH and the current folder. FindExeFilePath turns those facts into one path, and
 * GetExeFilePath computes it on first use and keeps it; FolderOf and GetExeTitle derive the folder
 * and the bare name from it. AppInitEnvironment records argv[0] before anything reads it, loads
 * the .tr files from that folder, and with --export-tr writes one and ends the process.
 */
#include "app.h"

#include "charset.h"
#include "lng.h"
#include "path.h"
#include "trfile.h"

#include "convertint.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Upp {

namespace {

std::atomic<int> exit_code{0};
// Set by AppInitEnvironment and empty until then; the fallback search and GetExeTitle both read
// it.
String argv0;

// npos when the path holds no separator; on Windows both slash kinds count.
std::size_t LastSeparator(const String& path)
{
#ifdef _WIN32
    return path.find_last_of("\\/");
#else
    return path.rfind('/');
#endif
}

// "/a/./b//c" -> "/a/b/c": the "." and empty steps that joining a relative name leaves.
String Tidy(const String& path)
{
    // A leading '/' survives alone, so "/" stays "/" and "" stays "". A trailing '/' is dropped
    // ("/a/" -> "/a"), and ".." steps pass through untouched.
    String out = !path.empty() && path[0] == '/' ? "/" : "";
    std::size_t i = 0;
    while (i < path.size()) {
        std::size_t end = path.find('/', i);
        if (end == String::npos)
            end = path.size();
        const std::string_view step(path.data() + i, end - i);
        if (!step.empty() && step != ".") {
            if (!out.empty() && out.back() != '/')
                out += '/';
            out += step;
        }
        i = end + 1;
    }
    return out;
}

ExeFacts ReadExeFacts()
{
    ExeFacts facts;
#ifdef _WIN32
    // The system always knows the module's path; there is nothing to fall back on.
    std::wstring buffer(MAX_PATH, L'\0');
    // A result that fills the whole buffer may be cut short, so the buffer doubles until the path
    // fits with room to spare.
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (n == 0)
            return facts;
        if (n < buffer.size()) {
            buffer.resize(n);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    facts.system_path = FromUtf16(buffer);
#else
    String buffer(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // A link as long as the buffer may be truncated, so it counts as a failure like any readlink
    // error.
    if (n > 0 && std::size_t(n) < buffer.size()) {
        buffer.resize(std::size_t(n));
        facts.system_path = buffer;
        return facts;
    }
    // No /proc (a container, a chroot, another system): what the shell did, done again.
    facts.argv0 = argv0;
    // Without PATH the shell searches the system's default one.
    if (const char* path = std::getenv("PATH")) {
        facts.search_path = path;
    } else {
        // The first confstr call returns the size including the terminator; the strlen trim below
        // removes it, and leaves "" when the size is 0.
        facts.search_path.assign(confstr(_CS_PATH, nullptr, 0), '\0');
        if (!facts.search_path.empty())
            confstr(_CS_PATH, facts.search_path.data(), facts.search_path.size());
        facts.search_path.resize(std::strlen(facts.search_path.c_str()));
    }
    // Grows from 4096 bytes up to 1 MiB while getcwd reports ERANGE. Any other error leaves
    // current_folder empty, which later disables the relative lookups.
    for (std::size_t size = 4096; size <= (std::size_t(1) << 20); size *= 2) {
        String folder(size, '\0');
        if (getcwd(folder.data(), folder.size())) {
            folder.resize(std::strlen(folder.c_str()));
            facts.current_folder = folder;
            break;
        }
        if (errno != ERANGE)
            break;
    }
    facts.is_program = [](const String& path) {
        struct stat st;
        return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
               access(path.c_str(), X_OK) == 0;
    };
#endif
    return facts;
}

} // namespace

String FindExeFilePath(const ExeFacts& facts)
{
    if (!facts.system_path.empty())
        return facts.system_path;
    const String& name = facts.argv0;
    if (name.empty())
        return String();
    if (name[0] == '/')
        return Tidy(name);
    const bool absolute_folder = !facts.current_folder.empty() && facts.current_folder[0] == '/';
    // "bin/app" with current folder "/home/u" gives "/home/u/bin/app"; without an absolute current
    // folder it cannot be placed and gives "".
    if (name.find('/') != String::npos)
        return absolute_folder ? Tidy(facts.current_folder + "/" + name) : String();
    // A bare name was looked up in PATH; an empty step there means the current folder.
    const String& steps = facts.search_path;
    // The test is <= so that a final empty step is visited: "/usr/bin:" tries "/usr/bin" and then
    // the current folder. An empty PATH likewise yields one empty step.
    for (std::size_t i = 0; i <= steps.size();) {
        std::size_t end = steps.find(':', i);
        if (end == String::npos)
            end = steps.size();
        String folder = steps.substr(i, end - i);
        i = end + 1;
        if (folder.empty() || folder[0] != '/') {
            if (!absolute_folder)
                continue;
            folder = facts.current_folder + "/" + folder;
        }
        const String candidate = Tidy(folder + "/" + name);
        // Without an is_program test, no candidate is ever accepted.
        if (facts.is_program && facts.is_program(candidate))
            return candidate;
    }
    return String();
}

String FolderOf(const String& path)
{
    const std::size_t slash = LastSeparator(path);
    if (slash == String::npos)
        return String();
#ifdef _WIN32
    if (slash == 2 && path[1] == ':')
        return path.substr(0, 3); // "C:\\" (not "C:", the drive's current folder)
#endif
    // "/x" -> "/" and "a/b" -> "a".
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

void SetExitCode(int code)
{
    exit_code = code;
}
int GetExitCode()
{
    return exit_code;
}

String GetExeFilePath()
{
    // The static local is computed once, so later changes to the current folder or argv0 are not
    // seen.
    static const String path = FindExeFilePath(ReadExeFacts());
    return path;
}

String GetExeFolder()
{
    return FolderOf(GetExeFilePath());
}

String GetExeTitle()
{
    const String path = GetExeFilePath().empty() ? argv0 : GetExeFilePath();
    const std::size_t slash = LastSeparator(path);
    String name = slash == String::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // dot > 0 keeps ".hidden" whole; "app.tar.gz" gives "app.tar".
    if (dot != String::npos && dot > 0)
        name.resize(dot);
    return name;
}

void AppInitEnvironment(int argc, const char* const* argv)
{
    argv0 = argc > 0 && argv[0] ? argv[0] : "";
    bool export_tr = false;
    for (int i = 1; i < argc; ++i)
        export_tr = export_tr || (argv[i] && std::strcmp(argv[i], "--export-tr") == 0);

    SetDefaultCharset(CHARSET_UTF8);
    SetLanguage(LNG_ENGLISH);

    const String title = GetExeTitle();
    const String folder = GetExeFolder();
    if (folder.empty()) {
        // Reading from one folder and writing to another would be worse than neither.
        std::fprintf(stderr, "%s: cannot tell the program's folder; %s\n", title.c_str(),
                     export_tr ? "nothing exported" : "no .tr files read");
        if (export_tr)
            std::exit(1);
        return;
    }
    // The binary_search below assumes that these names are sorted and are bare file names, like
    // name.
    const std::vector<String> loaded = LoadTrFiles(folder);
    if (!export_tr)
        return;

    const String name = title + ".tr";
    const String path = AppendFileName(folder, name);
    // A file there that did not load may hold the user's edits: the export would destroy them.
    std::error_code ec;
    if (!std::binary_search(loaded.begin(), loaded.end(), name) &&
        std::filesystem::is_regular_file(std::u8string(path.begin(), path.end()), ec)) {
        std::fprintf(stderr, "%s: %s could not be loaded; left as it is, nothing exported\n",
                     title.c_str(), path.c_str());
        std::exit(1);
    }
    String error;
    if (!SaveTrFile(path, error)) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", title.c_str(), path.c_str(),
                     error.c_str());
        std::exit(1);
    }
    std::exit(0);
}

#ifdef _WIN32
std::vector<String> GetUtf8Arguments()
{
    std::vector<String> out;
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv)
        return out;
    for (int i = 0; i < argc; ++i)
        out.push_back(FromUtf16(argv[i]));
    LocalFree(argv);
    return out;
}
#endif

void Core_init()
{
    static std::once_flag once;
    // call_once registers the catalogue a single time, even when Core_init runs repeatedly or from
    // several threads at once.
    std::call_once(once, [] { RegisterCatalogue(convertint_catalogue, "Core"); });
}

} // namespace Upp
