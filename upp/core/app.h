// The process around the application: command line, executable's location, exit code,
// the environment start-up, and the core package's initialiser.
#pragma once

#include <string>
#include <vector>

namespace Upp {

using String = std::string;

// Thrown to end the program; whoever throws it sets the exit code first.
struct ExitExc {};

void SetExitCode(int code);
int GetExitCode();

const std::vector<String>& CommandLine(); // arguments after the program's name
String GetExeFilePath();
String GetExeFolder();
String GetExeTitle(); // file name without folder and extension

// Environment start-up, before any window: reads the command line, makes English (United States)
// with UTF-8 current, loads the *.tr files beside the executable, and honours --export-tr
// (which writes <exe title>.tr beside the executable and ends the process).
void AppInitEnvironment(int argc, const char* const* argv);

#ifdef _WIN32
// The process's arguments, the program first, in UTF-8: read from the system's UTF-16 command
// line, since the narrow arguments (__argv) lose what the ANSI code page cannot hold.
std::vector<String> GetUtf8Arguments();
#endif

// Once-only initialiser of the core package: registers its catalogue.
void Core_init();

} // namespace Upp
