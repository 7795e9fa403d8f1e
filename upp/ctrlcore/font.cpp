/*
 * Returns the application's current default font as a Upp::Font.
 */
#include "font.h"

#include <QApplication>

namespace Upp {

Font StdFont()
{
    return QApplication::font();
}

} // namespace Upp
