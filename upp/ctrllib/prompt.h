// Modal prompts with one "OK" button, titled with the executable's name.
#pragma once

namespace Upp {

// Information icon and beep.
void PromptOK(const char* text);
// Warning icon and beep.
void PromptExclamation(const char* text);

} // namespace Upp
