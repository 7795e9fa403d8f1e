// Standard error captured around an action, without Qt.
#pragma once

#include <functional>
#include <string>

// Runs `action` with standard error going to a temporary file; gives what was written there.
std::string CaptureStderr(const std::function<void()>& action);
