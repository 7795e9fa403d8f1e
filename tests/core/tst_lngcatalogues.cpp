// The lookup over catalogues (fixtures in a registry of their own): the rules, what is
// remembered, merging, and the answers converted into a code page.
#include "testcodes.h"

#include <upp/core/charset.h>
#include <upp/core/lng.h>
#include <upp/core/lngcatalogues.h>

#include <doctest.h>

#include <cstring>
#include <memory>
#include <string>

using namespace Upp;
using namespace testcodes;

namespace {

// Two catalogues whose answers tell the lookup rules apart.
const LngRecord first_catalogue[] = {
    {1, 0, "Clear"},
    {std::uint32_t(frFR), 0, "Effacer"},
    {std::uint32_t(deDE), 0, ""},
    {1, 0, "Cancel"},
    {std::uint32_t(frCA), 0, "Annuler (CA)"},
    {1, 0, "Save"},
    {std::uint32_t(deDE), 0, "Speichern"},
    {1, 0, "Try again"},
    {std::uint32_t(frFR), 0, "Réessayez"},
    {0, 0, nullptr},
};
// Registered after the first catalogue, it repeats "Clear" with a non-empty German and "Cancel"
// with a full French code, so each rule row can pass under only one lookup order.
const LngRecord second_catalogue[] = {
    {1, 0, "Clear"},  {std::uint32_t(frFR), 0, "Clair"},   {std::uint32_t(deDE), 0, "Leeren"},
    {1, 0, "Cancel"}, {std::uint32_t(frFR), 0, "Annuler"}, {0, 0, nullptr},
};

// Builds a fresh registry for each use, so nothing an earlier lookup remembered carries into the
// next check. The second catalogue goes in without a module name.
std::unique_ptr<LngCatalogues> Fixture()
{
    auto c = std::make_unique<LngCatalogues>();
    c->Register(first_catalogue, "First");
    c->Register(second_catalogue, nullptr);
    return c;
}

// Copies the answer into a std::string so the checks compare text; the checks that compare
// pointers call Get on the registry directly.
std::string Get(LngCatalogues& c, int lang, const char* text, int charset = CHARSET_UTF8)
{
    return c.Get(lang, text, charset);
}

} // namespace

// Each row is traced against the fixture. For frFR "Cancel", the second catalogue's exact code
// wins over the first catalogue's frCA. For frBE "Cancel", no catalogue has frBE, so the
// language-only pass runs in registration order and frCA "Annuler (CA)" comes first. For deDE
// "Clear", the first catalogue's empty German is passed over and the second's "Leeren" answers.
TEST_CASE("Lookup rules")
{
    const struct {
        const char* name;
        int lang;
        const char* text;
        const char* answer;
    } rows[] = {
        {"registration order", frFR, "Clear", "Effacer"},
        {"empty translation skipped", deDE, "Clear", "Leeren"},
        {"full match in a later catalogue first", frFR, "Cancel", "Annuler"},
        {"language only, first catalogue", frBE, "Cancel", "Annuler (CA)"},
        {"language only for another country", frCA, "Clear", "Effacer"},
        {"character-set bits take no part", LNGFull(deDE) | (CP1252 << 20), "Save", "Speichern"},
        {"English pair", enUS, "Clear", "Clear"},
        {"English pair for British English", enGB, "Save", "Save"},
        {"no translation", esES, "Save", "Save"},
        {"empty only translation", deDE, "Cancel", "Cancel"},
        {"unknown key", frFR, "Unknown", "Unknown"},
        {"letter case counts", frFR, "clear", "clear"},
        {"whole text", frFR, "Clear ", "Clear "},
        {"prefix is not the key", frFR, "Clea", "Clea"},
        {"empty text", frFR, "", ""},
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        auto catalogues = Fixture();
        const char* got = catalogues->Get(row.lang, row.text, CHARSET_UTF8);
        REQUIRE(got);
        CHECK(std::string(got) == row.answer);
        // Without the fallback: a translation or nothing.
        const char* found = catalogues->Find(row.lang, row.text);
        // Find gives null where Get falls back to the text itself, except for English, where the
        // key counts as its own translation. So a row whose answer equals its text expects a hit
        // only for an English language: enGB "Save" finds "Save", while esES "Save" finds nothing.
        if (std::strcmp(row.answer, row.text) != 0 || LNGLanguage(row.lang) == LNGLanguage(enUS)) {
            REQUIRE(found);
            CHECK(std::string(found) == row.answer);
        } else {
            CHECK(!found);
        }
    }
}

TEST_CASE("Registration is taken once")
{
    auto catalogues = Fixture();
    // Registering the same array again and registering a null catalogue both leave two groups. The
    // first group keeps four entries, one per key of first_catalogue.
    catalogues->Register(first_catalogue, "First");
    catalogues->Register(nullptr, "Nothing");
    const std::vector<LngGroup> groups = catalogues->Export();
    REQUIRE(groups.size() == 2);
    CHECK(groups[0].module == "First");
    CHECK(groups[0].entries.size() == 4);
    // The catalogue registered with a null module name exports with an empty one.
    CHECK(groups[1].module == "");
    // Registration keeps the catalogue's own texts, not copies.
    CHECK(catalogues->Get(frFR, "Clear", CHARSET_UTF8) == first_catalogue[1].text);
}

TEST_CASE("Answers are remembered by content")
{
    auto catalogues = Fixture();
    const char* once = catalogues->Get(frFR, "Clear", CHARSET_UTF8);
    // Asking twice returns the very same pointer, so a remembered answer is handed out, not
    // rebuilt.
    CHECK(catalogues->Get(frFR, "Clear", CHARSET_UTF8) == once);

    // The same buffer holding another text next time must not get the earlier answer.
    char buffer[32];
    std::strcpy(buffer, "Clear");
    // The buffer's address stays the same across these calls, so they pass only if what is
    // remembered is keyed on the characters.
    CHECK(Get(*catalogues, frFR, buffer) == "Effacer");
    std::strcpy(buffer, "Cancel");
    CHECK(Get(*catalogues, frFR, buffer) == "Annuler");
    // Another buffer with the same text gets the same answer.
    char other[32];
    std::strcpy(other, "Cancel");
    CHECK(catalogues->Get(frFR, other, CHARSET_UTF8) ==
          catalogues->Get(frFR, buffer, CHARSET_UTF8));

    // A text without translation comes back in storage that outlives the caller's buffer.
    std::strcpy(buffer, "Unknown");
    const char* unknown = catalogues->Get(frFR, buffer, CHARSET_UTF8);
    // The fallback is a copy kept by the registry. Overwriting the buffer leaves it intact, and
    // asking again with a literal of the same characters returns that copy.
    CHECK(unknown != buffer);
    std::strcpy(buffer, "Overwritten");
    CHECK(std::string(unknown) == "Unknown");
    CHECK(catalogues->Get(frFR, "Unknown", CHARSET_UTF8) == unknown);

    // The language is part of what is remembered.
    CHECK(Get(*catalogues, deDE, "Clear") == "Leeren");
}

TEST_CASE("Answers outlive later registrations and merges")
{
    auto catalogues = Fixture();
    // Both pointers are taken before the registry changes; the checks below read them after a
    // registration and a merge.
    const char* unknown = catalogues->Get(frFR, "Later", CHARSET_UTF8);
    const char* converted = catalogues->Get(frFR, "Try again", CP1252);
    static const LngRecord later[] = {
        {1, 0, "Later"}, {std::uint32_t(frFR), 0, "Plus tard"}, {0, 0, nullptr}};
    catalogues->Register(later, "Later");
    // The first catalogue holds "Try again", so Merge reports true. The new text is ASCII, so its
    // CP1252 form equals its UTF-8 form.
    CHECK(catalogues->Merge(nullptr, "Try again", frFR, "Essayez encore"));
    // New answers for the new state; earlier answers still readable.
    CHECK(Get(*catalogues, frFR, "Later") == "Plus tard");
    CHECK(Get(*catalogues, frFR, "Try again", CP1252) == "Essayez encore");
    CHECK(std::string(unknown) == "Later");
    CHECK(std::string(converted) == "R\xE9"
                                    "essayez");
}

TEST_CASE("Merging translations into the registered catalogues")
{
    auto catalogues = Fixture();
    // Names the module registered with a null name, which Export shows as the empty string.
    const std::string second = "";
    // Into the first catalogue holding the key: replaces its French, adds Spanish.
    CHECK(catalogues->Merge(nullptr, "Clear", frFR, "Vider"));
    CHECK(catalogues->Merge(nullptr, "Clear", esES, "Borrar"));
    // A module name picks that module's catalogue first.
    CHECK(catalogues->Merge(&second, "Cancel", deDE, "Abbrechen"));
    CHECK(!catalogues->Merge(nullptr, "Nobody holds this", frFR, "Personne"));
    // An empty translation is refused, so the first catalogue's empty German and the second's
    // "Leeren" stay as they were.
    CHECK(!catalogues->Merge(nullptr, "Clear", deDE, ""));
    CHECK(Get(*catalogues, frFR, "Clear") == "Vider");
    // esMX finds the merged esES text through the language-only match.
    CHECK(Get(*catalogues, esMX, "Clear") == "Borrar");
    CHECK(Get(*catalogues, deDE, "Clear") == "Leeren");
    CHECK(Get(*catalogues, deDE, "Cancel") == "Abbrechen");
    const std::vector<LngGroup> groups = catalogues->Export();
    // French is replaced where it stood and Spanish is appended after it. The registered empty
    // German does not appear, and the merged Spanish comes back with the code passed to Merge.
    CHECK(groups[0].entries[0].translations ==
          std::vector<LngTranslation>{{LNGFull(frFR), "Vider"}, {esES, "Borrar"}});
    // Entry 1 of the second catalogue is "Cancel"; the German merged by module name follows its
    // French.
    CHECK(groups[1].entries[1].translations ==
          std::vector<LngTranslation>{{LNGFull(frFR), "Annuler"}, {LNGFull(deDE), "Abbrechen"}});
    // The refused merge added no entry for the unheld key.
    CHECK(!catalogues->Find(frFR, "Nobody holds this"));
}

TEST_CASE("The lookup converts into the asked character set")
{
    auto catalogues = Fixture();
    const char* got = catalogues->Get(frFR, "Try again", CP1252);
    // The literal is split so the hex escape stops after E9; joined, the following 'e' would be
    // read as another hex digit.
    CHECK(std::string(got) == "R\xE9"
                              "essayez");
    // Converting the CP1252 answer back gives the stored UTF-8 text, so nothing was lost.
    CHECK(ToUtf8(got, CP1252) == "Réessayez");
    CHECK(Get(*catalogues, frFR, "Try again") == "Réessayez");
}
