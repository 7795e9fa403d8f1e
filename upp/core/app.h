// The process around the application: executable's location, exit code, the environment
// start-up, and the core package's initialiser.
#pragma once

#include "function.h"

#include <string>

namespace Upp {

using String = std::string;

// Thrown to end the program; whoever throws it sets the exit code first.
struct ExitExc {};

void SetExitCode(int code);
int GetExitCode();

// What the system tells about the running program, from which its location is worked out.
struct ExeFacts {
    String system_path;    // the executable's full path from the system (/proc), "" if none
    String argv0;          // the program's name as it was started
    String search_path;    // PATH
    String current_folder; // "" if unknown
    Function<bool(const String&)> is_program; // whether a path names an executable file
};
// The executable's full path: the system's answer, else argv[0] taken from the current folder
// (when it holds a '/') or looked up in PATH as the shell did; "" when it cannot be known.
String FindExeFilePath(const ExeFacts& facts);
// The folder of such a path ("/" for "/zenthcalc"), "" for "".
String FolderOf(const String& path);

String GetExeFilePath(); // "" when it cannot be known
String GetExeFolder();   // where the *.tr files are read and written; "" when unknown
String GetExeTitle();    // file name without folder and extension

// Environment start-up, before any window: reads the command line, makes English (United States)
// with UTF-8 current, loads the *.tr files beside the executable, and honours --export-tr
// (which writes <exe title>.tr beside the executable and ends the process: 0 when written, 1
// with a message when not, and then a <exe title>.tr that stands there but could not be loaded
// is left untouched). When the executable's folder cannot be known, one line says so and no
// file is read or written.
void AppInitEnvironment(int argc, const char* const* argv);

#ifdef _WIN32
// The process's arguments, the program first, in UTF-8: read from the system's UTF-16 command
// line, since the narrow arguments (__argv) lose what the ANSI code page cannot hold.
std::vector<String> GetUtf8Arguments();
#endif

// Once-only initialiser of the core package: registers its catalogue.
void Core_init();

} // namespace Upp
