/*
 * Lets Qt's own interface texts be looked up in the registered catalogues for the current
 * language, through a translator that the running application owns.
 */
#include "lngtranslator.h"

#include "../core/lng.h"
#include "../core/lngcatalogues.h"
#include "gui.h"

#include <QCoreApplication>

namespace Upp {

QString LngTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    if (!sourceText || !*sourceText)
        return QString();
    // A text that no catalogue holds for the current language gives an empty string, so Qt keeps
    // its own text.
    if (!TheLngCatalogues().Find(GetCurrentLanguage(), sourceText))
        return QString();
    return ToQString(t_(sourceText));
}

LngTranslator* InstallLngTranslator()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    auto* translator = new LngTranslator(app);
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace Upp
