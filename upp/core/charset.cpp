// Placeholder until the conversion lands: only UTF-8 is in use.
#include "charset.h"

namespace Upp {

String FromUtf8(const String& utf8, int) { return utf8; }
String ToUtf8(const String& text, int) { return text; }

} // namespace Upp
