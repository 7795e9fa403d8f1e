// Windows: the program's arguments as UTF-8, whatever the ANSI code page holds. The runner is
// started with "--zenth-utf8-arg" and a text that no ANSI code page holds whole (see
// CMakeLists.txt); the narrow arguments (__argv) would turn most of it into '?'.
#include <upp/core/app.h>

#include <doctest.h>

#include <algorithm>
#include <string>

using namespace Upp;

TEST_CASE("Arguments reach the program in UTF-8")
{
    const std::vector<String> args = GetUtf8Arguments();
    REQUIRE(!args.empty());
    CHECK(args[0].find("tst_core") != String::npos);
    const auto marker = std::find(args.begin(), args.end(), "--zenth-utf8-arg");
    if (marker == args.end())
        return; // started without the argument
    REQUIRE(marker + 1 != args.end());
    CHECK(marker[1] ==
          "\xC5\x81\xC3\xB3\x64\xC5\xBA \xCE\xA9 \xE6\x97\xA5\xE6\x9C\xAC caf\xC3\xA9");
}
