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
    // Whether r can be shown; tells the user otherwise.
    static bool Sensible(std::int64_t r);
};
