/*
 * Registers the widget library's catalogue once, holding its OK button text and its translations.
 */
#include "ctrllib.h"

#include <cstdint>
#include <mutex>

namespace Upp {

namespace {

constexpr std::uint32_t lib_deDE = LNGC_('D', 'E', 'D', 'E', CHARSET_UTF8);
constexpr std::uint32_t lib_esES = LNGC_('E', 'S', 'E', 'S', CHARSET_UTF8);
constexpr std::uint32_t lib_frFR = LNGC_('F', 'R', 'F', 'R', CHARSET_UTF8);
constexpr std::uint32_t lib_itIT = LNGC_('I', 'T', 'I', 'T', CHARSET_UTF8);

// The information box's button.
constexpr LngRecord ctrllib_catalogue[] = {
    {1, 0, "OK"},        {lib_deDE, 0, "OK"}, {lib_esES, 0, "Aceptar"},
    {lib_frFR, 0, "Ok"}, {lib_itIT, 0, "OK"}, {0, 0, nullptr},
};

} // namespace

void CtrlLib_init()
{
    static std::once_flag once;
    // CtrlCore_init runs first, so its catalogue and the core's are registered before this one;
    // call_once makes any concurrent callers wait.
    std::call_once(once, [] {
        CtrlCore_init();
        RegisterCatalogue(ctrllib_catalogue, "CtrlLib");
    });
}

} // namespace Upp
