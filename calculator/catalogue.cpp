/*
 * Defines the translation table registered at start-up: a row with 1 first opens an English key,
 * the rows after it translate it, and a null row ends it.
 */
#include "catalogue.h"

namespace {
constexpr std::uint32_t deDE = 0x0FF21485, enGB = 0x0FF2B8E2, frFR = 0x0FF348D2;
}

// Placeholder until the full catalogue lands.
const Upp::LngRecord ZenthCatalogue[] = {
    {1, 0, "Try again with sensible values"},
    {deDE, 0, ""},
    {enGB, 0, ""},
    {frFR, 0, "Réessayez avec des valeurs raisonnables"},
    {1, 0, "Clear"},
    {deDE, 0, ""},
    {enGB, 0, ""},
    {frFR, 0, "Clair"},
    {1, 0, "Calculate"},
    {deDE, 0, ""},
    {enGB, 0, ""},
    {frFR, 0, "Calculer"},
    {0, 0, nullptr},
};
