// Lets Qt's own texts (context menus and the like) go through our catalogues.
#pragma once

#include <QTranslator>

namespace Upp {

// Answers QCoreApplication::translate() with the lookup in the current language; a text that no
// catalogue translates gives an empty string, so Qt shows its own.
class LngTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

// Installs a translator, owned by the running application object, in front of any other.
LngTranslator* InstallLngTranslator();

} // namespace Upp
