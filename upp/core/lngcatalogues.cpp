/*
 * Stores registered catalogue arrays as per-key entries that point into their records, answers
 * lookups with a two-pass language match, and remembers each answer, all under one mutex. Register
 * turns a record array into entries, each starting with an implied English (United States) pair.
 * Merge, fed from .tr data, adds or replaces pairs through Set, which copies texts into
 * never-freed blocks with Keep. Any change clears memo_, yet earlier answers stay valid because
 * neither records nor blocks are ever released.
 */
#include "lngcatalogues.h"

#include "charset.h"

#include <algorithm>
#include <cstring>

namespace Upp {

namespace {

// Up to this many pairs an entry is searched in place; beyond, through its index.
constexpr std::size_t linear_pairs = 8;

// The index slot to try first: Fibonacci hashing spreads the code's 20 bits of letters over the
// bits taken.
std::size_t Slot(int full, std::size_t size)
{
    // Index sizes are powers of two from 64 up, so the mask keeps as many bits as the size needs
    // from the product shifted right by 8.
    return std::size_t((std::uint32_t(full) * 2654435769u) >> 8) & (size - 1);
}

} // namespace

std::size_t LngCatalogues::Entry::Find(int full) const
{
    if (index.empty()) {
        for (std::size_t i = 0; i < pairs.size(); ++i)
            if (LNGFull(pairs[i].code) == full)
                return i;
        return pairs.size();
    }
    // Linear probing from the home slot; the search always reaches a 0 slot, because Add keeps the
    // index at most half full.
    for (std::size_t s = Slot(full, index.size());; s = (s + 1) & (index.size() - 1)) {
        if (index[s] == 0)
            return pairs.size();
        if (LNGFull(pairs[index[s] - 1].code) == full)
            return index[s] - 1;
    }
}

void LngCatalogues::Entry::Index(std::size_t position)
{
    std::size_t s = Slot(LNGFull(pairs[position].code), index.size());
    while (index[s] != 0)
        s = (s + 1) & (index.size() - 1);
    index[s] = std::uint32_t(position + 1);
}

void LngCatalogues::Entry::Add(Pair pair)
{
    pairs.push_back(pair);
    if (pairs.size() <= linear_pairs)
        return;
    // At most half full, so that a search soon meets a free slot.
    if (index.size() < 2 * pairs.size()) {
        std::size_t size = 64;
        while (size < 3 * pairs.size())
            size *= 2;
        index.assign(size, 0);
        for (std::size_t i = 0; i < pairs.size(); ++i)
            Index(i);
    } else {
        Index(pairs.size() - 1);
    }
}

void LngCatalogues::Register(const LngRecord* first, const char* module)
{
    if (!first)
        return;
    std::lock_guard lock(mutex_);
    for (const Catalogue& c : catalogues_)
        if (c.first == first)
            return;
    Catalogue& cat = catalogues_.emplace_back();
    cat.first = first;
    cat.module = module ? module : "";
    Entry* entry = nullptr;
    for (const LngRecord* r = first; r->code != 0; ++r) {
        // Code 1 starts a new entry. An empty or null key leaves entry null, so the translations
        // under it are skipped until the next code 1.
        if (r->code == 1) {
            entry = nullptr;
            if (r->text && *r->text) {
                entry = &cat.entries.emplace_back();
                entry->key = r->text;
                entry->pairs.push_back({LNG_ENGLISH, r->text});
                // emplace leaves an existing key alone, so a key repeated within one array
                // resolves to its first entry.
                cat.index.emplace(r->text, cat.entries.size() - 1);
            }
            continue;
        }
        if (!entry || !r->text || !*r->text)
            continue;
        const int code = int(r->code);
        if (LNGFull(code) == LNG_ENGLISH) {
            // An explicit English (United States) text takes the implied pair's place.
            if (entry->pairs[0].text == entry->key)
                entry->pairs[0].text = r->text;
            continue;
        }
        // Within an entry, the first text for a language wins and later duplicates are ignored.
        if (entry->Find(LNGFull(code)) == entry->pairs.size())
            entry->Add({code, r->text});
    }
    memo_.clear();
}

const char* LngCatalogues::FindLocked(int lang, std::string_view text) const
{
    // Pass one looks for the exact language and country across every catalogue in registration
    // order. Only when none has it does pass two accept any pair of the same language: frCA then
    // falls back to a frFR pair, and enGB to the implied enUS pair.
    for (const int mask : {0xFFFFF, 0xFFC00}) {
        for (const Catalogue& cat : catalogues_) {
            const auto it = cat.index.find(text);
            if (it == cat.index.end())
                continue;
            const Entry& entry = cat.entries[it->second];
            if (mask == 0xFFFFF) {
                const std::size_t i = entry.Find(LNGFull(lang));
                if (i < entry.pairs.size())
                    return entry.pairs[i].text;
                continue;
            }
            for (const Pair& p : entry.pairs)
                if ((p.code & mask) == (lang & mask))
                    return p.text;
        }
    }
    return nullptr;
}

const char* LngCatalogues::Find(int lang, const char* text) const
{
    if (!text)
        return nullptr;
    std::lock_guard lock(mutex_);
    return FindLocked(lang, text);
}

const char* LngCatalogues::Keep(std::string_view text)
{
    constexpr std::size_t block_size = 64 * 1024;
    const std::size_t need = text.size() + 1;
    char* out;
    // need counts the NUL. When a short text does not fit, the room left at the end of the current
    // block stays unused.
    if (need > block_size / 4) {
        // A long text gets a block of its own; the current block stays in use.
        out = blocks_.emplace_back(new char[need]).get();
    } else {
        if (need > block_free_) {
            block_ = blocks_.emplace_back(new char[block_size]).get();
            block_free_ = block_size;
        }
        out = block_;
        block_ += need;
        block_free_ -= need;
    }
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return out;
}

const char* LngCatalogues::Get(int lang, const char* text, int charset)
{
    if (!text || !*text)
        return "";
    if (charset == 0)
        charset = CHARSET_UTF8;
    // Keyed by content: a caller's buffer may hold another text next time.
    String key(8, '\0');
    // The key is eight bytes of language letters (character-set bits dropped) and character set,
    // followed by the text, so equal texts from different buffers share one answer.
    const int head[2] = {LNGFull(lang), charset};
    std::memcpy(key.data(), head, sizeof head);
    key += text;

    std::lock_guard lock(mutex_);
    if (const auto it = memo_.find(key); it != memo_.end())
        return it->second;
    const char* found = FindLocked(lang, text);
    const char* answer;
    // For any other character set, the text is always converted and the copy kept. For UTF-8, the
    // catalogue's own pointer is returned when a translation is found, and a kept copy of the
    // caller's text otherwise.
    if (charset != CHARSET_UTF8)
        answer = Keep(FromUtf8(found ? found : text, charset));
    else
        answer = found ? found : Keep(text);
    memo_.emplace(std::move(key), answer);
    return answer;
}

LngCatalogues::Entry* LngCatalogues::EntryFor(const String* module, const String& key)
{
    // Catalogues of the named module are searched first, then every catalogue in order; without a
    // module only the second pass runs.
    for (const bool by_module : {true, false}) {
        if (by_module && !module)
            continue;
        for (Catalogue& cat : catalogues_) {
            if (by_module && cat.module != *module)
                continue;
            const auto it = cat.index.find(key);
            if (it != cat.index.end())
                return &cat.entries[it->second];
        }
    }
    return nullptr;
}

void LngCatalogues::Set(Entry& entry, int lang, std::string_view text)
{
    const char* kept = Keep(text);
    if (!memo_.empty())
        memo_.clear();
    const std::size_t i = entry.Find(LNGFull(lang));
    if (i < entry.pairs.size())
        entry.pairs[i].text = kept;
    else
        entry.Add({LNGFull(lang) | (CHARSET_UTF8 << 20), kept});
}

bool LngCatalogues::Merge(const String* module, const String& key, int lang, const String& text)
{
    return Merge(module, LngEntry{key, {{lang, text}}}) == 1;
}

int LngCatalogues::Merge(const String* module, const LngEntry& e)
{
    if (e.translations.empty())
        return 0;
    std::lock_guard lock(mutex_);
    // The key is looked up once for all its translations: it may be long.
    Entry* entry = EntryFor(module, e.key);
    if (!entry)
        return 0;
    // Room for them all at once, yet never less than double: the same key may come back.
    const std::size_t need = entry->pairs.size() + e.translations.size();
    if (need > entry->pairs.capacity())
        entry->pairs.reserve(std::max(need, 2 * entry->pairs.capacity()));
    int taken = 0;
    for (const LngTranslation& t : e.translations) {
        if (t.text.empty() || LNGFull(t.lang) == 0)
            continue;
        Set(*entry, t.lang, t.text);
        ++taken;
    }
    return taken;
}

int LngCatalogues::Merge(const std::vector<LngGroup>& groups)
{
    int taken = 0;
    for (const LngGroup& g : groups)
        for (const LngEntry& e : g.entries)
            taken += Merge(g.named ? &g.module : nullptr, e);
    return taken;
}

std::vector<LngGroup> LngCatalogues::Export() const
{
    std::lock_guard lock(mutex_);
    std::vector<LngGroup> groups;
    for (const Catalogue& cat : catalogues_) {
        LngGroup* group = nullptr;
        for (LngGroup& g : groups)
            if (g.module == cat.module)
                group = &g;
        if (!group) {
            group = &groups.emplace_back();
            group->named = true;
            group->module = cat.module;
        }
        for (const Entry& e : cat.entries) {
            LngEntry& out = group->entries.emplace_back();
            out.key = e.key;
            for (std::size_t i = 0; i < e.pairs.size(); ++i) {
                // Compared by content: pair 0 is skipped while it still holds the key's text, so
                // an explicit English translation is exported.
                if (i == 0 && std::strcmp(e.pairs[0].text, e.key) == 0)
                    continue;
                out.translations.push_back({LNGFull(e.pairs[i].code), e.pairs[i].text});
            }
        }
    }
    return groups;
}

LngCatalogues& TheLngCatalogues()
{
    // Never destroyed: lookups may still run while other static objects are torn down.
    static LngCatalogues* const instance = new LngCatalogues;
    return *instance;
}

} // namespace Upp
