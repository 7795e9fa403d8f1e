/*
 * Opens the calculator window and runs it until it closes.
 */
#include "zenthcalculate.h"

GUI_APP_MAIN
{
    ZenthCalculate window;
    window.Run(false);
}
