// The calculator's window: year born + age = census year; fill two fields, get the third.
#pragma once

#include "kethlayout.h"

#include <cstdint>

class ZenthCalculate : public WithKethLayout<Upp::TopWindow> {
public:
    ZenthCalculate();

    void Calculate();
    void ClearAll();

    // The field the last calculation filled: "ad" age, "db" year born, "dd" census year, or "".
    Upp::String lastcalc;

private:
    // Whether r is a result that can be shown, 1 to 2147483647; if not, tells the user so.
    static bool InRangeOrTell(std::int64_t r);
};
