/*
 * Standard-library file helpers for the core's tests, with every path kept as UTF-8 text and
 * turned into a filesystem path by PathOf at each call. CaptureStderr builds on TempDir: it
 * redirects descriptor 2 into a file in a fresh folder and reads that file back before the folder
 * is removed.
 */
#include "testfiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

fs::path PathOf(const std::string& utf8)
{
    // Passed as char8_t so the bytes are read as UTF-8, not in Windows' narrow code page.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const fs::path& path)
{
    const std::u8string u = path.generic_u8string();
    return std::string(u.begin(), u.end());
}

TempDir::TempDir()
{
    static std::atomic<unsigned> counter{0};
    std::mt19937_64 random(
        std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) + counter++);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path p = fs::temp_directory_path() / ("zenth-test-" + std::to_string(random()));
        std::error_code ec;
        // Gives false, not an exception, when the name is taken, so up to 100 names are tried.
        if (fs::create_directory(p, ec)) {
            path_ = Utf8Of(p);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir()
{
    // Files a test made read-only are made writable first: Windows deletes no read-only file.
    std::error_code ec;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(PathOf(path_), ec))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove_all(PathOf(path_), ec);
}

bool WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    // Closing flushes, so a failed write shows in the stream's state.
    out.close();
    return bool(out);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(PathOf(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(PathOf(folder)))
        names.push_back(Utf8Of(e.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

std::string CaptureStderr(const std::function<void()>& action)
{
    TempDir dir;
    const std::string file = dir.File("stderr");
    // Flushed before and after the action, so output buffered earlier stays out of the file and
    // the action's own output gets in.
    std::fflush(stderr);
#ifdef _WIN32
    const int saved = _dup(2);
    const int fd = _wopen(PathOf(file).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY,
                          _S_IREAD | _S_IWRITE);
    _dup2(fd, 2);
    _close(fd);
#else
    const int saved = dup(2);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Descriptor 2 now refers to the file, so the extra descriptor is closed.
    dup2(fd, 2);
    close(fd);
#endif
    action();
    std::fflush(stderr);
#ifdef _WIN32
    _dup2(saved, 2);
    _close(saved);
#else
    dup2(saved, 2);
    close(saved);
#endif
    return ReadFile(file);
}
