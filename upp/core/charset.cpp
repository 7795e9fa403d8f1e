#include "charset.h"

#include "lng.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace Upp {

namespace {

int CodePage(int charset)
{
    return charset >= CHARSET_WIN1250 && charset <= CHARSET_WIN1258 ? charset + 1235 : 0;
}

#ifdef _WIN32

// What iconv leaves undefined, Windows' tables fill with C1 controls and private-use characters;
// counting those as undefined gives the same results on both platforms.
bool IsUndefinedMark(wchar_t c)
{
    return (c >= 0x80 && c <= 0x9F) || (c >= 0xE000 && c <= 0xF8FF);
}

std::wstring Widen(const char* data, int size, UINT codepage)
{
    if (size <= 0)
        return std::wstring();
    const int n = MultiByteToWideChar(codepage, 0, data, size, nullptr, 0);
    std::wstring out(std::size_t(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(codepage, 0, data, size, out.data(), n);
    return out;
}

// One character (one or two UTF-16 units) in the code page, or "" when it has none. No "best fit"
// look-alikes: 'L' is no stand-in for 'Ł'.
String Encode(const wchar_t* w, int size, UINT codepage)
{
    if (size == 1 && IsUndefinedMark(w[0]))
        return String();
    char buffer[8];
    BOOL defaulted = FALSE;
    const int n = WideCharToMultiByte(codepage, WC_NO_BEST_FIT_CHARS, w, size, buffer,
                                      sizeof buffer, nullptr, &defaulted);
    return n > 0 && !defaulted ? String(buffer, std::size_t(n)) : String();
}

#else

// Converts the whole of `in`; false when iconv lacks the code page or meets a character that the
// target cannot hold or a byte sequence that is invalid in `from`.
bool Iconv(const char* to, const char* from, const String& in, String& out)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return false;
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buffer[256];
    bool ok = true;
    for (bool flushing = false;;) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        // After the input, one call without it writes out any pending state (CP1258 combines).
        const std::size_t r = flushing ? iconv(cd, nullptr, nullptr, &dst, &room)
                                       : iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, std::size_t(dst - buffer));
        if (r == std::size_t(-1) && errno == E2BIG)
            continue;
        if (r == std::size_t(-1)) {
            ok = false;
            break;
        }
        if (flushing)
            break;
        flushing = true;
    }
    iconv_close(cd);
    return ok;
}

#endif

} // namespace

#ifdef _WIN32
String FromUtf16(std::wstring_view w)
{
    if (w.empty())
        return String();
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
    String out(std::size_t(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), out.data(), n, nullptr, nullptr);
    return out;
}
#endif

String FromUtf8(const String& utf8, int charset)
{
    const int codepage = CodePage(charset);
    if (!codepage)
        return utf8;
    // Whatever the code page lacks, and any byte that is not UTF-8, becomes '?'.
    String out;
#ifdef _WIN32
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = Utf8Length(utf8, i);
        if (n <= 1) { // ASCII as it is; a byte that starts no UTF-8 sequence as '?'
            out += n ? utf8[i] : '?';
            ++i;
            continue;
        }
        const std::wstring w = Widen(utf8.data() + i, int(n), CP_UTF8);
        const String one = Encode(w.data(), int(w.size()), UINT(codepage));
        out += one.empty() ? String("?") : one;
        i += n;
    }
#else
    // Valid runs go through iconv whole.
    const String name = "CP" + std::to_string(codepage);
    String run;
    auto flush = [&] {
        if (run.empty())
            return;
        String piece;
        if (Iconv(name.c_str(), "UTF-8", run, piece)) {
            out += piece;
        } else {
            // Either iconv lacks the code page or the run holds an unmappable character:
            // go one character at a time.
            for (std::size_t i = 0; i < run.size();) {
                const std::size_t n = Utf8Length(run, i);
                String one;
                if (Iconv(name.c_str(), "UTF-8", run.substr(i, n), one) && !one.empty())
                    out += one;
                else
                    out += (run[i] & 0x80) ? '?' : run[i];
                i += n;
            }
        }
        run.clear();
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = Utf8Length(utf8, i);
        if (n == 0) {
            flush();
            out += '?';
            ++i;
            continue;
        }
        run.append(utf8, i, n);
        i += n;
    }
    flush();
#endif
    return out;
}

String ToUtf8(const String& text, int charset)
{
    const int codepage = CodePage(charset);
    if (!codepage)
        return text;
#ifdef _WIN32
    // Code pages 1250..1258 hold one character per byte.
    std::wstring w = Widen(text.data(), int(text.size()), UINT(codepage));
    if (w.size() != text.size())
        return FromUtf16(w);
    for (std::size_t i = 0; i < w.size(); ++i)
        if ((text[i] & 0x80) && IsUndefinedMark(w[i]))
            w[i] = 0xFFFD;
    return FromUtf16(w);
#else
    const String name = "CP" + std::to_string(codepage);
    String whole;
    if (Iconv("UTF-8", name.c_str(), text, whole))
        return whole;
    String out;
    // Some byte has no character in the code page: go byte by byte.
    for (char c : text) {
        String one;
        if (Iconv("UTF-8", name.c_str(), String(1, c), one) && !one.empty())
            out += one;
        else
            out += (c & 0x80) ? "\xEF\xBF\xBD" : String(1, c);
    }
    return out;
#endif
}

std::size_t Utf8Length(std::string_view s, std::size_t i)
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = at(i);
    std::size_t n;
    unsigned cp;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return n;
}

bool IsUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8Length(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

} // namespace Upp
