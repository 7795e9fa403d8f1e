/*
 * Reads, checks, merges and writes the .tr text format of translations. ReadTrFile reads a file
 * whole under a size limit, then ReadItems walks it line by line and feeds module, key and
 * translation items to a sink. NoSink only checks, GroupSink builds LngGroup data for ParseTr, and
 * MergeSink merges into an LngCatalogues in batches. LoadTrFiles loads every *.tr file of a folder
 * in name order and reports each failing file on stderr. SaveTrFile writes FormatTr of Export to a
 * temporary file, which then replaces the target.
 */
#include "trfile.h"

#include "app.h"
#include "charset.h"
#include "path.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Upp {

namespace fs = std::filesystem;

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool IsLetter(char c)
{
    return IsLower(c) || IsUpper(c);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the literal that starts at s[i] == '"'; i ends after the closing quote.
bool ReadString(std::string_view s, std::size_t& i, String& out, String& reason)
{
    out.clear();
    ++i;
    for (;;) {
        if (i >= s.size()) {
            reason = "unterminated string";
            return false;
        }
        const char c = s[i++];
        if (c == '"')
            break;
        if (c != '\\') {
            const unsigned char u = static_cast<unsigned char>(c);
            // A raw tab is allowed. Any other control byte, DEL included, must be escaped, so a
            // line break inside a text is always written as \n.
            if ((u < 0x20 && c != '\t') || u == 0x7F) {
                reason = "control character in a string (write it as an escape)";
                return false;
            }
            out += c;
            continue;
        }
        if (i >= s.size()) {
            reason = "unterminated string";
            return false;
        }
        const char e = s[i++];
        switch (e) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'v':
            out += '\v';
            break;
        case '"':
        case '\\':
        case '\'':
        case '?':
            out += e;
            break;
        case 'x': {
            int value = 0, digits = 0;
            // At most two hex digits: "\x414" reads as 'A' followed by '4'. This keeps Escape's
            // \xHH output unambiguous when a hex digit follows it.
            for (; digits < 2 && i < s.size() && HexDigit(s[i]) >= 0; ++digits)
                value = value * 16 + HexDigit(s[i++]);
            if (digits == 0) {
                reason = "bad escape \\x without hex digits";
                return false;
            }
            out += char(value);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                // One to three octal digits: "\101" gives 'A', while "\777", which is 511, is
                // rejected below because it does not fit a byte.
                for (int digits = 1; digits < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7';
                     ++digits)
                    value = value * 8 + (s[i++] - '0');
                if (value > 0377) {
                    reason = "bad escape: octal value above \\377";
                    return false;
                }
                out += char(value);
                break;
            }
            const unsigned char u = static_cast<unsigned char>(e);
            // Printable characters are named in the message, as in "bad escape \q"; other
            // characters are not.
            reason = u > 0x20 && u < 0x7F ? "bad escape \\" + String(1, e) : "bad escape";
            return false;
        }
    }
    // Checked after decoding, so "\0" and "\x00" are caught too; texts end up as NUL-ended strings
    // and would otherwise be cut short.
    if (out.find('\0') != String::npos) {
        reason = "NUL character in a string";
        return false;
    }
    // Escapes can produce any byte, so the decoded text is checked rather than the source: "\xFF"
    // alone fails.
    if (!IsUtf8(out)) {
        reason = "string is not valid UTF-8";
        return false;
    }
    return true;
}

// Writes a literal that ReadString reads back as the same text. Quote, backslash and the three
// common controls are written by name, and other control bytes as \xHH in upper case. All other
// bytes, UTF-8 included, are written as they are.
void Escape(String& out, const String& text)
{
    out += '"';
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (u < 0x20 || u == 0x7F) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", u);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

#ifdef _WIN32
// Paths are UTF-8 here and UTF-16 for the system.
fs::path PathOf(const String& s)
{
    // The bytes go in through u8string, so fs::path treats them as UTF-8 when converting to UTF-16
    // rather than using the ANSI code page.
    return fs::path(std::u8string(s.begin(), s.end()));
}

String PathText(const fs::path& p)
{
    const std::u8string u = p.u8string();
    return String(u.begin(), u.end());
}

#else

String ErrnoText(int err)
{
    // An errno of 0 gets its own fixed text.
    return err ? std::error_code(err, std::generic_category()).message() : "unknown error";
}

#endif

#ifdef _WIN32

// The system's text for an error, in its language, as UTF-8 without the closing full stop.
String WindowsErrorText(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    String text = n > 0 ? FromUtf16(std::wstring_view(buffer, n)) : String();
    LocalFree(buffer);
    // "Access is denied.\r\n" ends as "Access is denied"; a text that comes out empty falls back
    // to "error " and the number.
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text.empty() ? "error " + std::to_string(code) : text;
}
#endif

String TooLarge()
{
    // Shifting right by 20 gives whole MiB, rounded down.
    return "larger than " + std::to_string(MaxTrFileSize >> 20) + " MiB";
}

// Reads to the end into `content`, starting with room for the `told` bytes the system gave as the
// file's size. read(buffer, room) gives the bytes read, 0 at the end, or -1 with `reason` set.
template <class Read>
bool ReadToEnd(std::uint64_t told, String& content, String& reason, Read read)
{
    // Fails before allocating anything when the size the system reports already exceeds the limit.
    if (told > MaxTrFileSize) {
        reason = TooLarge();
        return false;
    }
    // One byte more than the size shows the end at once; some files (in /proc) tell no size.
    content.resize(std::size_t(told) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == content.size()) {
            // More than the file said: room for more, up to one byte over the limit.
            if (content.size() > MaxTrFileSize) {
                reason = TooLarge();
                break;
            }
            // Growth doubles the buffer plus 4096 bytes and stops at one byte over the limit: a
            // file that reports size 0 grows from 1 byte to 4098. A file of exactly MaxTrFileSize
            // bytes still ends with a 0 read, while a file one byte longer fails.
            content.resize(std::min<std::size_t>(MaxTrFileSize + 1, content.size() * 2 + 4096));
        }
        const std::int64_t n = read(content.data() + size, content.size() - size);
        // reason was already set by read; the partial content is dropped below.
        if (n < 0)
            break;
        if (n == 0) {
            content.resize(size);
            return true;
        }
        size += std::size_t(n);
    }
    content.clear();
    return false;
}

void Report(const String& where, const String& reason)
{
    // Prints a line such as "app: /x/de.tr:12: empty key; file skipped", with GetExeTitle
    // supplying the first part.
    std::fprintf(stderr, "%s: %s: %s; file skipped\n", GetExeTitle().c_str(),
                 NativePath(where).c_str(), reason.c_str());
}

// The items of a .tr text in order, to sink.Module(name), sink.Key(text) and
// sink.Translation(lang, text) (texts may be moved from); false at the first error.
template <class Sink>
bool ReadItems(std::string_view content, Sink& sink, int& line, String& reason)
{
    line = 0;
    if (content.substr(0, 3) == "\xEF\xBB\xBF")
        content.remove_prefix(3);
    bool in_entry = false;
    String text;
    std::size_t pos = 0;
    // The text after the last newline counts as a line too. A text ending in '\n' therefore gives
    // one empty last line, which is skipped as blank.
    for (bool last = false; !last;) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) {
            end = content.size();
            last = true;
        }
        std::string_view s = content.substr(pos, end - pos);
        pos = end + 1;
        ++line;
        // Trailing blanks and '\r' are removed, so CRLF files read like LF ones.
        while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r'))
            s.remove_suffix(1);
        std::size_t i = 0;
        while (i < s.size() && IsBlank(s[i]))
            ++i;
        // Comments are whole lines whose first non-blank character is '#'; a '#' after a string is
        // unexpected text.
        if (i == s.size() || s[i] == '#')
            continue;
        const std::size_t word_start = i;
        while (i < s.size() && IsLetter(s[i]))
            ++i;
        const std::string_view word = s.substr(word_start, i - word_start);
        if (word.empty()) {
            reason = "expected module, key or a language code";
            return false;
        }
        // A language code is two lower-case letters then two upper-case ones, as in "frFR". "FRfr"
        // is reported as an unknown language code, and "modul" as an unknown item.
        const bool is_lang = word.size() == 4 && IsLower(word[0]) && IsLower(word[1]) &&
                             IsUpper(word[2]) && IsUpper(word[3]);
        if (word != "module" && word != "key" && !is_lang) {
            reason = word.size() == 4 ? "unknown language code '" + String(word) + "'"
                                      : "unknown item '" + String(word.substr(0, 16)) + "'";
            return false;
        }
        const std::size_t blanks = i;
        while (i < s.size() && IsBlank(s[i]))
            ++i;
        // i == blanks means no blank followed the word, so key"x" is rejected.
        if (i == s.size() || s[i] != '"' || i == blanks) {
            reason = "expected a string after '" + String(word) + "'";
            return false;
        }
        if (!ReadString(s, i, text, reason))
            return false;
        if (i != s.size()) {
            reason = "unexpected text after the string";
            return false;
        }
        if (word == "module") {
            sink.Module(text);
            // A module line ends the current entry, so translations need a fresh key.
            in_entry = false;
        } else if (word == "key") {
            if (text.empty()) {
                reason = "empty key";
                return false;
            }
            sink.Key(text);
            in_entry = true;
        } else {
            if (!in_entry) {
                reason = "translation without a key";
                return false;
            }
            // An empty translation is valid syntax but adds nothing; the code passed on carries no
            // character-set bits.
            if (!text.empty())
                sink.Translation(LNGFromText(String(word).c_str()), text);
        }
    }
    // On failure, line holds the 1-based number of the faulty line; on success it is 0.
    line = 0;
    reason.clear();
    return true;
}

// Checks only.
struct NoSink {
    void Module(String&) {}
    void Key(String&) {}
    void Translation(int, String&) {}
};

// Builds groups for ParseTr; a key before any module line opens an unnamed group. Translation
// relies on ReadItems never sending one before a key.
struct GroupSink {
    std::vector<LngGroup>& groups;
    LngEntry* entry = nullptr;

    void Module(String& name)
    {
        LngGroup& g = groups.emplace_back();
        g.named = true;
        g.module = std::move(name);
        entry = nullptr;
    }
    void Key(String& key)
    {
        if (groups.empty())
            groups.emplace_back();
        entry = &groups.back().entries.emplace_back();
        entry->key = std::move(key);
    }
    void Translation(int lang, String& text)
    {
        entry->translations.push_back({lang, std::move(text)});
    }
};

// Merges as it reads, an entry's translations a batch at a time, so that no more than a batch is
// held besides the file. A batch is never smaller than its key, which is looked up once a batch.
struct MergeSink {
    explicit MergeSink(LngCatalogues& c) : catalogues(c) {}

    LngCatalogues& catalogues;
    bool named = false;
    String module;
    LngEntry entry;
    std::size_t held = 0;

    void Flush()
    {
        if (!entry.translations.empty())
            catalogues.Merge(named ? &module : nullptr, entry);
        entry.translations.clear();
        held = 0;
    }
    void Module(String& name)
    {
        Flush();
        named = true;
        module = std::move(name);
    }
    void Key(String& key)
    {
        Flush();
        entry.key = std::move(key);
    }
    void Translation(int lang, String& text)
    {
        held += text.size() + sizeof(LngTranslation);
        entry.translations.push_back({lang, std::move(text)});
        // The threshold is the larger of 64 KiB and the key's length, so a long key is looked up
        // at most once per that many bytes of translations.
        if (held >= std::max<std::size_t>(64 * 1024, entry.key.size()))
            Flush();
    }
};

} // namespace

bool ParseTr(std::string_view content, std::vector<LngGroup>& groups, int& line, String& reason)
{
    // On failure, groups keeps the items read before the faulty line.
    groups.clear();
    GroupSink sink{groups};
    return ReadItems(content, sink, line, reason);
}

String FormatTr(const std::vector<LngGroup>& groups)
{
    String out = "# Translations: key \"English text\", then one line per language: "
                 "xxYY \"translation\".\n";
    for (const LngGroup& g : groups) {
        // An unnamed group writes no module line, so it reads back as unnamed only when it comes
        // before every named group.
        out += '\n';
        if (g.named) {
            out += "module ";
            Escape(out, g.module);
            out += "\n\n";
        }
        for (const LngEntry& e : g.entries) {
            out += "key ";
            Escape(out, e.key);
            out += '\n';
            for (const LngTranslation& t : e.translations) {
                // A catalogue record whose code names no letters has no written form.
                const String lang = LNGAsText(t.lang);
                if (lang.empty())
                    continue;
                out += lang;
                out += ' ';
                Escape(out, t.text);
                out += '\n';
            }
        }
    }
    return out;
}

namespace {

// Reads a whole .tr file into `content`, sized to the file, without waiting on anything that is not
// a regular file (a FIFO or a device put in its place); false with the reason.
bool ReadTrFile(const String& path, String& content, String& reason)
{
    content.clear();
#ifdef _WIN32
    // All three share modes let others keep reading, writing or deleting the file while it is
    // being read.
    const HANDLE file = CreateFileW(
        PathOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = "cannot open: " + WindowsErrorText(GetLastError());
        return false;
    }
    // Opened with backup semantics, so that a folder is judged like any other non-file.
    BY_HANDLE_FILE_INFORMATION info;
    LARGE_INTEGER length;
    bool ok = false;
    // Pipes and character devices are not FILE_TYPE_DISK; folders are caught by their attribute.
    if (GetFileType(file) != FILE_TYPE_DISK ||
        (GetFileInformationByHandle(file, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))) {
        reason = "not a regular file";
    } else if (!GetFileSizeEx(file, &length)) {
        reason = "cannot read: " + WindowsErrorText(GetLastError());
    } else {
        ok = ReadToEnd(std::uint64_t(length.QuadPart), content, reason,
                       [&](char* buffer, std::size_t room) -> std::int64_t {
                           DWORD got = 0;
                           // ReadFile takes a DWORD count, so each read asks for at most 1 GiB.
                           if (ReadFile(file, buffer, DWORD(std::min<std::size_t>(room, 1u << 30)),
                                        &got, nullptr))
                               return got;
                           reason = "cannot read: " + WindowsErrorText(GetLastError());
                           return -1;
                       });
    }
    CloseHandle(file);
#else
    int fd;
    do
        fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        reason = "cannot open: " + ErrnoText(errno);
        return false;
    }
    struct stat st;
    bool ok = false;
    if (fstat(fd, &st) != 0) {
        reason = "cannot read: " + ErrnoText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reason = "not a regular file";
    } else {
        ok = ReadToEnd(std::uint64_t(st.st_size), content, reason,
                       [&](char* buffer, std::size_t room) -> std::int64_t {
                           for (;;) {
                               const ssize_t n = read(fd, buffer, room);
                               if (n >= 0)
                                   return n;
                               if (errno != EINTR) {
                                   reason = "cannot read: " + ErrnoText(errno);
                                   return -1;
                               }
                           }
                       });
    }
    close(fd);
#endif
    return ok;
}

} // namespace

bool MergeTr(LngCatalogues& catalogues, std::string_view content, int& line, String& reason)
{
    // Read twice: checked whole first (a text with an error changes nothing), then merged, so
    // that its parsed items are never all held at once.
    NoSink check;
    if (!ReadItems(content, check, line, reason))
        return false;
    MergeSink merge(catalogues);
    // The same content already passed the check, so this pass's result is not read.
    ReadItems(content, merge, line, reason);
    // The last key's final batch stays in the sink until this flush.
    merge.Flush();
    return true;
}

bool LoadTrFile(LngCatalogues& catalogues, const String& path)
{
    String content, reason;
    if (!ReadTrFile(path, content, reason)) {
        Report(path, reason);
        return false;
    }
    int line = 0;
    if (!MergeTr(catalogues, content, line, reason)) {
        // The reported place names the failing line, as in "de.tr:7".
        Report(path + ":" + std::to_string(line), reason);
        return false;
    }
    return true;
}

namespace {

// The names of the *.tr files in a folder, sorted. The folder may be a system one with thousands
// of entries (an installed program sits in /usr/bin), so each name is judged in place.
std::vector<String> TrFileNames(const String& folder)
{
    std::vector<String> names;
#ifdef _WIN32
    std::error_code ec;
    for (fs::directory_iterator it(PathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::wstring& path = it->path().native();
        const std::size_t n = path.size();
        std::error_code type_ec;
        // Matches a case-insensitive ".tr" ending with at least one character before the dot that
        // is not a separator. is_regular_file follows symbolic links, and an error there just
        // skips the name.
        if (n >= 4 && path[n - 3] == L'.' && path[n - 4] != L'\\' && path[n - 4] != L'/' &&
            (path[n - 2] | 0x20) == L't' && (path[n - 1] | 0x20) == L'r' &&
            it->is_regular_file(type_ec))
            names.push_back(PathText(it->path().filename()));
    }
#else
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::size_t n = std::strlen(entry->d_name);
        if (n < 4 || std::strcmp(entry->d_name + n - 3, ".tr") != 0)
            continue; // ".tr" alone is a hidden file, not an extension
        // d_type rules out folders and the like cheaply; links, and file systems that report
        // DT_UNKNOWN, are settled by stat, which follows the link.
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        struct stat st;
        const String path = folder + "/" + entry->d_name;
        if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.emplace_back(entry->d_name);
    }
    closedir(dir);
#endif
    // Name order is load order. Because a merge replaces an existing pair, the file that sorts
    // last wins for any key and language that several files set.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<String> LoadTrFiles(LngCatalogues& catalogues, const String& folder)
{
    // Files that fail are reported by LoadTrFile and left out of the result.
    std::vector<String> loaded;
    for (const String& name : TrFileNames(folder))
        if (LoadTrFile(catalogues, AppendFileName(folder, name)))
            loaded.push_back(name);
    return loaded;
}

bool SaveTrFile(const LngCatalogues& catalogues, const String& path, String& error)
{
    static std::atomic<unsigned> counter{0};
    // The text is built before anything on disk is touched, from a snapshot taken under the
    // catalogues' lock.
    const String content = FormatTr(catalogues.Export());
#ifdef _WIN32
    // The Windows API throughout: a new file that nobody else may open, written, flushed to the
    // disk, then moved over the old one, so a failure leaves the old file as it was.
    // Windows refuses to replace a read-only file; say so before writing anything, also where
    // the file system underneath would not.
    const DWORD attributes = GetFileAttributesW(PathOf(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        error = WindowsErrorText(ERROR_ACCESS_DENIED);
        return false;
    }
    // The process id plus a per-process counter keeps saves in this process or another from
    // picking the same temporary name; CREATE_NEW refuses a name that exists anyway.
    const String temp =
        path + ".tmp" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++);
    const fs::path temp_path = PathOf(temp);
    const HANDLE file = CreateFileW(temp_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = WindowsErrorText(GetLastError());
        return false;
    }
    DWORD err = 0;
    for (std::size_t done = 0; done < content.size() && !err;) {
        const DWORD chunk = DWORD(std::min<std::size_t>(content.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, content.data() + done, chunk, &written, nullptr) || written == 0)
            err = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
        done += written;
    }
    // Each step runs only if every step before it succeeded, and the first error is kept.
    if (!err && !FlushFileBuffers(file))
        err = GetLastError();
    if (!CloseHandle(file) && !err)
        err = GetLastError();
    if (!err && !MoveFileExW(temp_path.c_str(), PathOf(path).c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        err = GetLastError();
    if (err) {
        DeleteFileW(temp_path.c_str());
        error = WindowsErrorText(err);
        return false;
    }
    return true;
#else
    const String temp = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    // O_EXCL fails on a leftover file of the same name instead of writing into it; the 0666 mode
    // is reduced by the umask.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = ErrnoText(errno);
        return false;
    }
    int err = 0;
    for (std::size_t done = 0; done < content.size() && !err;) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        // An interrupted write is retried, and partial writes advance done.
        if (n < 0 && errno != EINTR)
            err = errno;
        else if (n > 0)
            done += std::size_t(n);
    }
    // The data reaches the disk before the rename, so the target never names a file with missing
    // content.
    if (!err && fsync(fd) != 0)
        err = errno;
    if (close(fd) != 0 && !err)
        err = errno;
    // rename replaces the target in one step. On any failure the temporary file is removed and the
    // old file stays as it was.
    if (!err && std::rename(temp.c_str(), path.c_str()) != 0)
        err = errno;
    if (err) {
        unlink(temp.c_str());
        error = ErrnoText(err);
        return false;
    }
    return true;
#endif
}

std::vector<String> LoadTrFiles(const String& folder)
{
    // Works on the process-wide catalogues, so what it loads changes what t_ returns.
    return LoadTrFiles(TheLngCatalogues(), folder);
}

bool SaveTrFile(const String& path, String& error)
{
    return SaveTrFile(TheLngCatalogues(), path, error);
}

} // namespace Upp
