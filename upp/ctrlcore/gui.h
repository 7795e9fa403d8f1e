// GUI start-up and shut-down around the application's AppMain, and text handed to Qt.
#pragma once

#include "../core/app.h"

#include <QString>

#ifdef _WIN32
#include <windows.h>
#endif

namespace Upp {

// A text in the default character set (UTF-8 unless the language names a code page) for Qt.
QString ToQString(const char* text);
QString ToQString(const String& text);

// Once-only initialiser of the GUI core package: registers its catalogue (after the core's).
void CtrlCore_init();

// Environment start-up, the QApplication, AppMain (ExitExc ends it quietly, any other exception
// passes on), closing any window left open, Qt's shut-down; returns the exit code.
#ifdef _WIN32
// The arguments come from the system's UTF-16 command line, in UTF-8.
int RunGuiMain(HINSTANCE instance, void (*appMain)());
#else
int RunGuiMain(int argc, char** argv, void (*appMain)());
#endif

} // namespace Upp

// Defines the program's entry point and opens the body of AppMain.
#ifdef _WIN32
#define GUI_APP_MAIN                                                                               \
    void AppMain();                                                                                \
    int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)                                  \
    {                                                                                              \
        return Upp::RunGuiMain(instance, AppMain);                                                 \
    }                                                                                              \
    void AppMain()
#else
#define GUI_APP_MAIN                                                                               \
    void AppMain();                                                                                \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return Upp::RunGuiMain(argc, argv, AppMain);                                               \
    }                                                                                              \
    void AppMain()
#endif
