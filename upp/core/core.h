// The core: values, conversions, actions, languages and catalogues, the process around the app.
#pragma once

#include "app.h"
#include "convertint.h"
#include "function.h"
#include "lng.h"
#include "value.h"
