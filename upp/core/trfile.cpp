// Placeholder until .tr files land.
#include "trfile.h"

namespace Upp {

void LoadTrFiles(const String&) {}

bool SaveTrFile(const String&, String& error)
{
    error = "not available";
    return false;
}

} // namespace Upp
