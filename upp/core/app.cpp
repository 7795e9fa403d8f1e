#include "app.h"

#include "lng.h"
#include "path.h"
#include "trfile.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <mutex>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace Upp {

namespace {

std::atomic<int> exit_code{0};
std::vector<String> command_line;
String argv0;

String ReadExeFilePath()
{
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (n == 0)
            return argv0;
        if (n < buffer.size()) {
            buffer.resize(n);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    const int len = WideCharToMultiByte(CP_UTF8, 0, buffer.data(), int(buffer.size()), nullptr, 0,
                                        nullptr, nullptr);
    String out(len, '\0');
    WideCharToMultiByte(CP_UTF8, 0, buffer.data(), int(buffer.size()), out.data(), len, nullptr,
                        nullptr);
    return out;
#else
    String buffer(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || std::size_t(n) >= buffer.size())
        return argv0;
    buffer.resize(std::size_t(n));
    return buffer;
#endif
}

std::size_t LastSeparator(const String& path)
{
#ifdef _WIN32
    return path.find_last_of("\\/");
#else
    return path.rfind('/');
#endif
}

} // namespace

void SetExitCode(int code)
{
    exit_code = code;
}
int GetExitCode()
{
    return exit_code;
}

const std::vector<String>& CommandLine()
{
    return command_line;
}

String GetExeFilePath()
{
    static const String path = ReadExeFilePath();
    return path;
}

String GetExeFolder()
{
    const String path = GetExeFilePath();
    const std::size_t slash = LastSeparator(path);
    return slash == String::npos ? String(".") : path.substr(0, slash);
}

String GetExeTitle()
{
    const String path = GetExeFilePath();
    const std::size_t slash = LastSeparator(path);
    String name = slash == String::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != String::npos && dot > 0)
        name.resize(dot);
    return name;
}

void AppInitEnvironment(int argc, const char* const* argv)
{
    argv0 = argc > 0 && argv[0] ? argv[0] : "";
    command_line.clear();
    for (int i = 1; i < argc; ++i)
        command_line.emplace_back(argv[i] ? argv[i] : "");

    SetDefaultCharset(CHARSET_UTF8);
    SetLanguage(LNG_ENGLISH);

    const String folder = GetExeFolder();
    LoadTrFiles(folder);

    for (const String& arg : command_line) {
        if (arg != "--export-tr")
            continue;
        const String path = AppendFileName(folder, GetExeTitle() + ".tr");
        String error;
        if (!SaveTrFile(path, error)) {
            std::fprintf(stderr, "%s: cannot write %s: %s\n", GetExeTitle().c_str(), path.c_str(),
                         error.c_str());
            std::exit(1);
        }
        std::exit(0);
    }
}

#ifdef _WIN32
std::vector<String> GetUtf8Arguments()
{
    std::vector<String> out;
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv)
        return out;
    for (int i = 0; i < argc; ++i) {
        const int wide = int(std::wcslen(argv[i]));
        const int n = WideCharToMultiByte(CP_UTF8, 0, argv[i], wide, nullptr, 0, nullptr, nullptr);
        String arg(std::size_t(n > 0 ? n : 0), '\0');
        if (n > 0)
            WideCharToMultiByte(CP_UTF8, 0, argv[i], wide, arg.data(), n, nullptr, nullptr);
        out.push_back(std::move(arg));
    }
    LocalFree(argv);
    return out;
}
#endif

namespace {

constexpr std::uint32_t core_deDE = LNGC_('D', 'E', 'D', 'E', CHARSET_UTF8);
constexpr std::uint32_t core_esES = LNGC_('E', 'S', 'E', 'S', CHARSET_UTF8);
constexpr std::uint32_t core_frFR = LNGC_('F', 'R', 'F', 'R', CHARSET_UTF8);

// The integer converter's messages.
constexpr LngRecord core_catalogue[] = {
    {1, 0, "Enter a whole number."},
    {core_deDE, 0, "Geben Sie eine ganze Zahl ein."},
    {core_esES, 0, "Introduzca un número entero."},
    {core_frFR, 0, "Entrez un nombre entier."},
    {1, 0, "Enter a number from %d to %d."},
    {core_deDE, 0, "Geben Sie eine Zahl von %d bis %d ein."},
    {core_esES, 0, "Introduzca un número de %d a %d."},
    {core_frFR, 0, "Entrez un nombre de %d à %d."},
    {1, 0, "A value is required."},
    {core_deDE, 0, "Ein Wert ist erforderlich."},
    {core_esES, 0, "Se requiere un valor."},
    {core_frFR, 0, "Une valeur est requise."},
    {0, 0, nullptr},
};

} // namespace

void Core_init()
{
    static std::once_flag once;
    std::call_once(once, [] { RegisterCatalogue(core_catalogue, "Core"); });
}

} // namespace Upp
