// Upp::Font: Qt's font with a chaining bold variant; StdFont() is the standard GUI font.
#pragma once

#include <QFont>

namespace Upp {

class Font : public QFont {
public:
    Font() = default;
    Font(const QFont& f) : QFont(f) {}
    Font Bold(bool b = true) const
    {
        Font f(*this);
        f.setBold(b);
        return f;
    }
};

// The application-wide default font, which follows the desktop's setting.
Font StdFont();

} // namespace Upp
