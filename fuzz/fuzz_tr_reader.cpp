// The .tr reader on any bytes. A refused file names a line inside it and a reason; an accepted
// one reads back the same after writing; merging it into catalogues, from its items or straight
// from its text, gives the same and keeps every lookup sound.
#include <upp/core/charset.h>
#include <upp/core/lng.h>
#include <upp/core/lngcatalogues.h>
#include <upp/core/trfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace Upp;

namespace {

constexpr std::uint32_t frFR = LNGC_('f', 'r', 'F', 'R', CHARSET_UTF8);

const LngRecord first[] = {
    {1, 0, "OK"}, {frFR, 0, "Ok"}, {1, 0, "Clear"}, {1, 0, "A"}, {0, 0, nullptr},
};
const LngRecord second[] = {
    {1, 0, "OK"},
    {frFR, 0, "D'accord"},
    {1, 0, "Calculate"},
    {0, 0, nullptr},
};

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    // The same bytes as a locale name (cut at the first NUL, as the environment would).
    const String name(content.substr(0, std::min<std::size_t>(content.find('\0'), 64)));
    const int lang = LanguageFromLocaleName(name.c_str());
    Check(lang == LNG_ENGLISH || LNGAsText(lang).size() == 4);

    std::vector<LngGroup> groups;
    int line = -1;
    String reason;
    if (!ParseTr(content, groups, line, reason)) {
        const auto lines = std::count(content.begin(), content.end(), '\n') + 1;
        Check(line >= 1 && line <= lines && !reason.empty());
        // Merged straight from the text: refused at the same line, and nothing taken.
        LngCatalogues streamed, fresh;
        for (LngCatalogues* c : {&streamed, &fresh}) {
            c->Register(first, "First");
            c->Register(second, nullptr);
        }
        int streamed_line = 0;
        String streamed_reason;
        Check(!MergeTr(streamed, content, streamed_line, streamed_reason));
        Check(streamed_line == line && streamed_reason == reason);
        Check(streamed.Export() == fresh.Export());
        return 0;
    }
    std::vector<LngGroup> again;
    Check(ParseTr(FormatTr(groups), again, line, reason) && again == groups);

    LngCatalogues catalogues;
    catalogues.Register(first, "First");
    catalogues.Register(second, nullptr);
    catalogues.Merge(groups);
    // Merged straight from the text, as files are loaded: the same.
    LngCatalogues streamed;
    streamed.Register(first, "First");
    streamed.Register(second, nullptr);
    Check(MergeTr(streamed, content, line, reason) && streamed.Export() == catalogues.Export());
    for (const LngGroup& g : groups) {
        for (const LngEntry& e : g.entries) {
            for (const LngTranslation& t : e.translations) {
                const char* answer = catalogues.Get(t.lang, e.key.c_str(), CHARSET_UTF8);
                Check(answer && *answer);
                Check(ToUtf8(FromUtf8(answer, 17), 17).size() >= 1);
            }
        }
    }
    return 0;
}
