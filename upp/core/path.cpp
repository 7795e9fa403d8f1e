/*
 * Joins and rewrites paths with the platform separator: on Windows each '/' becomes '\', elsewhere
 * paths pass through unchanged.
 */
#include "path.h"

#include <algorithm>

namespace Upp {

namespace {

#ifdef _WIN32
constexpr char separator = '\\';
#else
constexpr char separator = '/';
#endif

} // namespace

String NativePath(const String& path)
{
    String out = path;
#ifdef _WIN32
    std::replace(out.begin(), out.end(), '/', '\\');
#endif
    return out;
}

String AppendFileName(const String& folder, const String& name)
{
    if (folder.empty())
        return NativePath(name);
    String out = NativePath(folder);
    // folder is non-empty here, so "a/" plus "b" gives "a/b", not "a//b".
    if (out.back() != separator)
        out += separator;
    return out + NativePath(name);
}

} // namespace Upp
