// Not in the Windows SDK: code built for Windows must use the standard library, Qt or _WIN32 calls.
#error "<unistd.h> is POSIX-only; MSVC has no such header"
