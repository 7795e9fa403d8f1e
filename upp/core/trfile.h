// .tr translation files: reading them into the registered catalogues, writing them out.
//
// The format, and what loading does with each item and with a file in error, are written for
// the people who edit these files: README.md, "Translation files".
// A file that is not a regular file, cannot be read, or is larger than MaxTrFileSize is skipped
// with one line on standard error, like a file in error.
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
