#include "gui.h"

#include "../core/charset.h"
#include "../core/lng.h"

#include <QApplication>
#include <QWidget>

#include <mutex>

namespace Upp {

QString ToQString(const char* text)
{
    if (!text)
        return QString();
    const int charset = GetDefaultCharset();
    if (charset == CHARSET_UTF8)
        return QString::fromUtf8(text);
    return QString::fromUtf8(ToUtf8(text, charset));
}

QString ToQString(const String& text) { return ToQString(text.c_str()); }

void CtrlCore_init()
{
    static std::once_flag once;
    std::call_once(once, [] { Core_init(); });
}

namespace {

int RunGui(int argc, char** argv, void (*appMain)())
{
    AppInitEnvironment(argc, argv);
    {
        QApplication app(argc, argv);
        try {
            appMain();
        } catch (const ExitExc&) {
            // The thrower has set the exit code.
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->hide();
    }
    return GetExitCode();
}

} // namespace

#ifdef _WIN32
namespace {
HINSTANCE app_instance = nullptr;
}
int RunGuiMain(HINSTANCE instance, int argc, char** argv, void (*appMain)())
{
    app_instance = instance;
    return RunGui(argc, argv, appMain);
}
#else
int RunGuiMain(int argc, char** argv, void (*appMain)()) { return RunGui(argc, argv, appMain); }
#endif

} // namespace Upp
