// Placeholder until the catalogue machinery lands: every text shows as written.
#include "lng.h"

namespace Upp {

namespace {
int current_language = LNG_ENGLISH;
int default_charset = CHARSET_UTF8;
} // namespace

int GetSystemLNG() { return LNG_ENGLISH; }
void SetLanguage(int lang)
{
    if (lang) {
        SetDefaultCharset(GetLNGCharset(lang));
        current_language = lang;
    }
}
int GetCurrentLanguage() { return current_language; }
void SetDefaultCharset(int charset) { default_charset = charset; }
int GetDefaultCharset() { return default_charset; }
void RegisterCatalogue(const LngRecord*, const char*) {}
const char* t_(const char* text) { return text; }
const char* GetLngString(int, const char* text) { return text; }

} // namespace Upp
