/*
 * Points descriptor 2 at a temporary file while the action runs, then restores it and reads the
 * file back. On Windows the macros give the POSIX calls their underscore names.
 */
#include "capture.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define fileno _fileno
#else
#include <unistd.h>
#endif

std::string CaptureStderr(const std::function<void()>& action)
{
    std::string text;
    std::FILE* file = std::tmpfile();
    if (!file)
        return "(cannot capture standard error)";
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    dup2(fileno(file), fileno(stderr));
    action();
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    // Back to the start before reading what was written.
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}
