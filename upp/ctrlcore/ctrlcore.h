// The GUI core: controls' placement and frames, fonts, the top-level window, start-up.
#pragma once

#include "../core/core.h"
#include "ctrl.h"
#include "font.h"
#include "frame.h"
#include "gui.h"
#include "topwindow.h"
#include "zoom.h"
