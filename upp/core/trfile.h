// .tr translation files: reading them into the registered catalogues, writing them out.
//
// Format. Plain UTF-8 text (a leading byte-order mark is allowed), one item per line, LF or CRLF
// line ends. Blank lines and lines whose first non-blank character is '#' are ignored, as are
// spaces and tabs around an item.
//
//     # Translations
//     module "CtrlLib"
//     key "OK"
//     frFR "Ok"
//     esES "Aceptar"
//
//     module ""
//     key "Try again with sensible values"
//     frFR "Réessayez avec des valeurs raisonnables"
//
// - key "TEXT" opens an entry. TEXT is the English text as the program writes it, matched whole
//   and case-sensitively; it must not be empty.
// - xxYY "TEXT", a two-letter language in lower case and a two-letter country in upper case (frFR,
//   deDE, enGB), is the translation of the entry opened last into that language. An empty TEXT is
//   a placeholder and changes nothing.
// - module "NAME" heads the entries of the catalogues registered under NAME; "" names unnamed
//   catalogues (the application's). Headers are optional.
// - Every TEXT (and NAME) is a double-quoted C-style string literal: \n \t \r \" \\ \' \? \a \b \f
//   \v, \xH or \xHH (one or two hex digits), \O to \OOO (octal, up to \377); other characters stand
//   for themselves. After the escapes the text must be valid UTF-8 without NUL; control characters
//   other than tab must be written as escapes.
//
// Loading: each translation replaces or adds the translation of its language in the first
// registered catalogue that holds its key (under a module header, catalogues of that name are
// tried first). Keys that no catalogue holds are ignored. A file with an error is skipped whole,
// with one line on standard error naming the file and the line of its first error; the other files
// still load. So is a file that is not a regular file (a FIFO, a device), cannot be read, or is
// larger than MaxTrFileSize (16 MiB, far above any real translation file).
#pragma once

#include "lngcatalogues.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Upp {

using String = std::string;

// Larger files are refused: the program's own export is about 11 kB.
inline constexpr std::size_t MaxTrFileSize = std::size_t(16) << 20;

// Merges every *.tr file in `folder`, in file-name order, into the registered catalogues, and
// gives the names of the files it took, sorted. What cannot be read is skipped with one line on
// standard error naming the file and line; nothing here throws.
std::vector<String> LoadTrFiles(const String& folder);

// Writes every registered catalogue to `path`; false, with the reason in `error`, on failure. The
// file is written beside `path` first and then renamed over it, so it is never left half-written.
bool SaveTrFile(const String& path, String& error);

// The same on a given set of catalogues.
std::vector<String> LoadTrFiles(LngCatalogues& catalogues, const String& folder);
bool LoadTrFile(LngCatalogues& catalogues, const String& path); // false: skipped
bool SaveTrFile(const LngCatalogues& catalogues, const String& path, String& error);

// The text of a .tr file; false with the 1-based line and the reason of the first error.
bool ParseTr(std::string_view content, std::vector<LngGroup>& groups, int& line, String& reason);
// Merges a .tr text into the catalogues as ParseTr and Merge would, holding no more than a part
// of its items at a time; a text with an error changes nothing.
bool MergeTr(LngCatalogues& catalogues, std::string_view content, int& line, String& reason);
// The .tr text of the groups; a group without a name belongs first (it gets no header).
String FormatTr(const std::vector<LngGroup>& groups);

} // namespace Upp
