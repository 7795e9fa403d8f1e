// Registers the application's catalogue after the framework's own, whatever the link order:
// the package initialisers run (once) first.
#include "catalogue.h"

#include <upp/ctrllib/ctrllib.h>

namespace {

void AppStaticInit()
{
    Upp::Core_init();
    Upp::CtrlCore_init();
    Upp::CtrlLib_init();
    Upp::RegisterCatalogue(ZenthCatalogue, nullptr);
}

const bool app_static_init_done = (AppStaticInit(), true);

} // namespace
