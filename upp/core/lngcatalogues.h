// The registered translation catalogues and the lookup over them. One process-wide instance
// (TheLngCatalogues) serves RegisterCatalogue and t_; tests make their own with small catalogues.
#pragma once

#include "lng.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Upp {

// Translations as plain data, for .tr files: groups of entries under a module name.
struct LngTranslation {
    int lang; // bits 0-19 name the language; the character set is not kept
    String text;
    bool operator==(const LngTranslation&) const = default;
};
struct LngEntry {
    String key;
    std::vector<LngTranslation> translations;
    bool operator==(const LngEntry&) const = default;
};
struct LngGroup {
    bool named = false; // false: entries that no module header introduced
    String module;      // "" for unnamed catalogues
    std::vector<LngEntry> entries;
    bool operator==(const LngGroup&) const = default;
};

class LngCatalogues {
public:
    LngCatalogues() = default;
    LngCatalogues(const LngCatalogues&) = delete;
    LngCatalogues& operator=(const LngCatalogues&) = delete;

    // Keeps the record addresses; registering the same array again changes nothing.
    void Register(const LngRecord* first, const char* module);

    // The translation of `text` into `lang` (full language first in every catalogue, then the
    // language alone), or null when there is none. Not remembered, not converted.
    const char* Find(int lang, const char* text) const;

    // The text to show: the translation, else the text itself, converted from UTF-8 into
    // `charset`. Remembered per language, character set and text content; the result lives as
    // long as this object.
    const char* Get(int lang, const char* text, int charset);

    // Sets the translation of `key` into `lang` in the first catalogue holding the key; when
    // `module` is given, catalogues of that name are tried first. Empty texts and unknown keys
    // change nothing (false).
    bool Merge(const String* module, const String& key, int lang, const String& text);
    // Merges every translation of the entry, or of the groups; returns how many were taken.
    // Linear in their size, however many languages an entry gathers.
    int Merge(const String* module, const LngEntry& entry);
    int Merge(const std::vector<LngGroup>& groups);

    // Every catalogue's translations, one group per module name in registration order, without
    // the English (United States) pair that every entry implies.
    std::vector<LngGroup> Export() const;

private:
    struct Pair {
        int code;
        const char* text;
    };
    struct Entry {
        const char* key;
        std::vector<Pair> pairs; // English (United States) first
        // Positions in pairs + 1 (0: free), by full language, open addressing; kept once an
        // entry holds more than a few pairs (a .tr file may give one key every language there
        // is), empty before that.
        std::vector<std::uint32_t> index;

        std::size_t Find(int full) const; // position in pairs, or pairs.size()
        void Add(Pair pair);
        void Index(std::size_t position);
    };
    struct Catalogue {
        const LngRecord* first;
        String module;
        std::vector<Entry> entries;
        std::unordered_map<std::string_view, std::size_t> index; // key -> first entry
    };

    const char* FindLocked(int lang, std::string_view text) const;
    Entry* EntryFor(const String* module, const String& key);
    void Set(Entry& entry, int lang, std::string_view text);
    const char* Keep(std::string_view text);

    mutable std::mutex mutex_;
    std::vector<Catalogue> catalogues_;
    // Merged texts, copies and conversions, NUL-ended, packed in blocks; never freed.
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* block_ = nullptr; // free room in the last block of 64 KiB
    std::size_t block_free_ = 0;
    std::unordered_map<String, const char*> memo_;
};

// The process-wide instance, made on first use (also from static initialisers), never destroyed.
LngCatalogues& TheLngCatalogues();

} // namespace Upp
