// File paths in messages and joins: the platform's own separator ('\' on Windows, '/' elsewhere),
// so a path the program shows never mixes the two.
#pragma once

#include <string>

namespace Upp {

using String = std::string;

// `path` with every separator written the platform's way (Windows also accepts '/').
String NativePath(const String& path);
// `folder` and `name` joined by one separator, in the platform's way; an empty folder gives the
// name alone.
String AppendFileName(const String& folder, const String& name);

} // namespace Upp
