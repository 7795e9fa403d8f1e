/*
 * Converts texts to QString, registers the GUI core's catalogue once and runs a GUI program.
 * RunGuiMain gets the arguments and calls RunGui. RunGui starts the environment, creates the
 * QApplication, installs the catalogue translator and calls AppMain. It then hides any window
 * still shown and returns the exit code after Qt has shut down.
 */
#include "gui.h"

#include "../core/charset.h"
#include "../core/lng.h"
#include "lngtranslator.h"

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <mutex>
#include <vector>

namespace Upp {

QString ToQString(const char* text)
{
    if (!text)
        return QString();
    const int charset = GetDefaultCharset();
    // UTF-8 text goes to Qt as it is; text in any other character set is converted to UTF-8 first.
    if (charset == CHARSET_UTF8)
        return QString::fromUtf8(text);
    return QString::fromUtf8(ToUtf8(text, charset));
}

QString ToQString(const String& text)
{
    return ToQString(text.c_str());
}

namespace {

constexpr std::uint32_t gui_deDE = LNGC_('D', 'E', 'D', 'E', CHARSET_UTF8);
constexpr std::uint32_t gui_esES = LNGC_('E', 'S', 'E', 'S', CHARSET_UTF8);
constexpr std::uint32_t gui_frFR = LNGC_('F', 'R', 'F', 'R', CHARSET_UTF8);

// Qt's own texts that our widgets show: the standard context menu of a line edit. Qt asks for
// them through LngTranslator.
constexpr LngRecord ctrlcore_catalogue[] = {
    {1, 0, "&Undo"},
    {gui_deDE, 0, "&Rückgängig"},
    {gui_esES, 0, "&Deshacer"},
    {gui_frFR, 0, "&Annuler"},
    {1, 0, "&Redo"},
    {gui_deDE, 0, "Wieder&herstellen"},
    {gui_esES, 0, "&Rehacer"},
    {gui_frFR, 0, "&Rétablir"},
    {1, 0, "Cu&t"},
    {gui_deDE, 0, "&Ausschneiden"},
    {gui_esES, 0, "Cor&tar"},
    {gui_frFR, 0, "Co&uper"},
    {1, 0, "&Copy"},
    {gui_deDE, 0, "&Kopieren"},
    {gui_esES, 0, "&Copiar"},
    {gui_frFR, 0, "&Copier"},
    {1, 0, "&Paste"},
    {gui_deDE, 0, "Einf&ügen"},
    {gui_esES, 0, "&Pegar"},
    {gui_frFR, 0, "Co&ller"},
    {1, 0, "Delete"},
    {gui_deDE, 0, "Löschen"},
    {gui_esES, 0, "Eliminar"},
    {gui_frFR, 0, "Supprimer"},
    {1, 0, "Select All"},
    {gui_deDE, 0, "Alles auswählen"},
    {gui_esES, 0, "Seleccionar todo"},
    {gui_frFR, 0, "Tout sélectionner"},
    {0, 0, nullptr},
};

} // namespace

void CtrlCore_init()
{
    static std::once_flag once;
    // Core_init runs before the registration, so the core's catalogue is registered first;
    // call_once makes any concurrent callers wait for that one run.
    std::call_once(once, [] {
        Core_init();
        RegisterCatalogue(ctrlcore_catalogue, "CtrlCore");
    });
}

namespace {

int RunGui(int argc, char** argv, void (*appMain)())
{
    AppInitEnvironment(argc, argv);
    {
        QApplication app(argc, argv);
        // Comes after the QApplication exists, since the installer returns nullptr without an
        // application object.
        InstallLngTranslator();
        try {
            appMain();
        } catch (const ExitExc&) {
            // The thrower has set the exit code.
        }
        // Windows left open by AppMain are hidden while the QApplication still exists; the block
        // then ends, destroying it before the exit code is read.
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
int RunGuiMain(HINSTANCE instance, void (*appMain)())
{
    app_instance = instance;
    // args owns the strings that argv points into and must outlive RunGui; the nullptr ends argv
    // as in C, and argc does not count it.
    std::vector<String> args = GetUtf8Arguments();
    std::vector<char*> argv;
    for (String& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return RunGui(int(args.size()), argv.data(), appMain);
}
#else
int RunGuiMain(int argc, char** argv, void (*appMain)())
{
    return RunGui(argc, argv, appMain);
}
#endif

} // namespace Upp
