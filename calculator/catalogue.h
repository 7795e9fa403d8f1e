// The application's translation catalogue: English keys with German, British English and French.
#pragma once

#include <upp/core/lng.h>

extern const Upp::LngRecord ZenthCatalogue[];
