// The calculator's window, opened for a test. Inline: the calculator's code is linked into each
// test itself, not into the helpers' library.
#pragma once

#include <calculator/zenthcalculate.h>

#include <QTest>

#include <memory>

// A new window, shown and active (at once under the offscreen platform).
inline std::unique_ptr<ZenthCalculate> OpenWindow()
{
    auto window = std::make_unique<ZenthCalculate>();
    window->Open();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window did not become active");
    return window;
}
