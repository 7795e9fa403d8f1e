// .tr translation files: reading them into the registered catalogues, writing them out.
#pragma once

#include <string>

namespace Upp {

using String = std::string;

// Merges every *.tr file in `folder` into the registered catalogues. What cannot be read is
// skipped with one line on standard error naming the file and line; nothing here throws.
void LoadTrFiles(const String& folder);

// Writes every registered catalogue to `path`; false, with the reason in `error`, on failure.
bool SaveTrFile(const String& path, String& error);

} // namespace Upp
