#include "ctrllib.h"

#include <mutex>

namespace Upp {

void CtrlLib_init()
{
    static std::once_flag once;
    std::call_once(once, [] { CtrlCore_init(); });
}

} // namespace Upp
