// Load time and peak memory of .tr files of the hardest shapes, at 1 kB, 1 MB and 4 MB.
//
//     trload [SHAPE...]     writes each file (of the given shapes, or all) into a new folder
//                           under /tmp, loads it in a fresh process of its own three times,
//                           prints one row (the best time, the highest peak), removes the file
//     trload --load FILE    loads FILE once and prints the processor time it took, in microseconds
//
// Processor time (the process's own, not the wall clock) keeps the figures steady on a busy
// machine.
//
// Every key the files name is registered beforehand, so each translation is really merged.
#include <upp/core/lng.h>
#include <upp/core/lngcatalogues.h>
#include <upp/core/trfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace Upp;

namespace {

constexpr int keyCount = 200000; // "k0" .. : more than a 4 MB file of entries can name

String Code(int n)
{
    // n-th of the 26^4 language codes: aaAA, aaAB, ...
    String s = "aaAA";
    for (int i = 3; i >= 0; --i, n /= 26)
        s[i] = char((i < 2 ? 'a' : 'A') + n % 26);
    return s;
}

using Shape = void (*)(String& out, std::size_t size);

void Languages(String& out, std::size_t size)
{
    out = "key \"OK\"\n";
    for (int n = 0; out.size() < size; n = (n + 1) % (26 * 26 * 26 * 26))
        out += Code(n) + " \"x\"\n";
}

void Repeats(String& out, std::size_t size)
{
    out = "key \"OK\"\n";
    while (out.size() < size)
        out += "frFR \"x\"\n";
}

void Keys(String& out, std::size_t size)
{
    out.clear();
    for (int n = 0; out.size() < size; n = (n + 1) % keyCount)
        out += "key \"k" + std::to_string(n) + "\"\nfrFR \"t\"\n";
}

void Modules(String& out, std::size_t size)
{
    out.clear();
    for (int n = 0; out.size() < size; ++n)
        out += "module \"m" + std::to_string(n) + "\"\nkey \"OK\"\ndeDE \"x\"\n";
}

void LongText(String& out, std::size_t size)
{
    out = "key \"OK\"\nfrFR \"";
    while (out.size() + 16 < size)
        out += "\\x41\\t\xC3\xA9\\\"\\101ab";
    out += "\"\n";
}

void Comments(String& out, std::size_t size)
{
    out.clear();
    while (out.size() < size)
        out += "   # a comment line of some length, as people write them\n\n";
}

struct Case {
    const char* name;
    Shape make;
};

const Case cases[] = {
    {"languages", Languages}, {"repeats", Repeats},    {"keys", Keys},
    {"modules", Modules},     {"long-text", LongText}, {"comments", Comments},
};

std::vector<LngRecord> Catalogue(std::vector<String>& keys)
{
    keys.clear();
    keys.push_back("OK");
    for (int n = 0; n < keyCount; ++n)
        keys.push_back("k" + std::to_string(n));
    std::vector<LngRecord> records;
    for (const String& k : keys)
        records.push_back({1, 0, k.c_str()});
    records.push_back({0, 0, nullptr});
    return records;
}

long long CpuMicroseconds()
{
    timespec t = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

int Load(const char* path)
{
    std::vector<String> keys;
    const std::vector<LngRecord> records = Catalogue(keys);
    LngCatalogues catalogues;
    catalogues.Register(records.data(), nullptr);
    const long long start = CpuMicroseconds();
    const bool ok = LoadTrFile(catalogues, path);
    std::printf("%lld\n", CpuMicroseconds() - start);
    return ok ? 0 : 1;
}

// Runs `self --load path`: microseconds (best of `runs`) and peak memory in KiB.
bool Measure(const char* self, const String& path, int runs, long long& us, long& kib)
{
    us = -1;
    kib = 0;
    for (int r = 0; r < runs; ++r) {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const char* argv[] = {self, "--load", path.c_str(), nullptr};
        pid_t pid = 0;
        const int err =
            posix_spawn(&pid, self, &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (err != 0) {
            close(fds[0]);
            return false;
        }
        String text;
        char buffer[64];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(n));
        close(fds[0]);
        int status = 0;
        struct rusage usage = {};
        if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return false;
        const long long t = std::atoll(text.c_str());
        us = us < 0 ? t : std::min(us, t);
        kib = std::max(kib, usage.ru_maxrss);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0)
        return Load(argv[2]);

    char name[] = "/tmp/trload-XXXXXX";
    if (!mkdtemp(name)) {
        std::fprintf(stderr, "trload: cannot make a folder in /tmp\n");
        return 1;
    }
    const String dir = name;
    const String empty = dir + "/empty.tr";
    std::ofstream(empty).flush();
    long long us = 0;
    long base = 0;
    const bool started = Measure("/proc/self/exe", empty, 1, us, base);
    unlink(empty.c_str());
    if (!started) {
        rmdir(dir.c_str());
        std::fprintf(stderr, "trload: cannot run itself\n");
        return 1;
    }
    std::printf("%-10s %9s %12s %14s\n", "shape", "size", "load ms", "extra peak KiB");
    const std::size_t sizes[] = {1000, 1000000, 4000000};
    for (const Case& c : cases) {
        if (argc > 1 && std::find_if(argv + 1, argv + argc, [&](const char* a) {
                            return std::strcmp(a, c.name) == 0;
                        }) == argv + argc)
            continue;
        for (const std::size_t size : sizes) {
            String content;
            c.make(content, size);
            const String path = dir + "/" + c.name + "-" + std::to_string(size) + ".tr";
            std::ofstream(path, std::ios::binary) << content;
            long kib = 0;
            const int runs = 3;
            const bool measured = Measure("/proc/self/exe", path, runs, us, kib);
            unlink(path.c_str());
            if (!measured) {
                std::printf("%-10s %9zu  failed\n", c.name, content.size());
                continue;
            }
            std::printf("%-10s %9zu %12.3f %14ld\n", c.name, content.size(), us / 1000.0,
                        kib - base);
            std::fflush(stdout);
        }
    }
    rmdir(dir.c_str());
    return 0;
}
