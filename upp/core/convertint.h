// Upp::ConvertInt: the text <-> integer conversion behind an integer field.
// Provides: reading a text as Null (empty), an int within [minval, maxval], or an error value
// with a translated message; writing an int as plain decimal text; the per-character filter.
// Leaves out: digit grouping and every other number format.
#pragma once

#include "convert.h"
#include "lng.h"

namespace Upp {

class ConvertInt : public Convert {
public:
    // INT_MIN is the integer Null, so the range stops one short of it.
    static constexpr int DefaultMin = -2147483647;
    static constexpr int DefaultMax = 2147483647;

    ConvertInt& MinMax(int min, int max);
    ConvertInt& NotNull(bool b = true);
    int GetMin() const { return minval_; }
    int GetMax() const { return maxval_; }
    bool IsNotNull() const { return notnull_; }

    // Whole text: "" -> Null (or an error when not-null), [+|-]digits in range -> int, else error.
    Value Scan(const String& text) const override;
    // Plain decimal, leading '-' only when negative; Null gives the empty text.
    String Format(const Value& v) const override;
    // Judged one character at a time, wherever it stands in the text.
    bool Filter(char32_t c) const override;

private:
    int minval_ = DefaultMin;
    int maxval_ = DefaultMax;
    bool notnull_ = false;
};

// The converter's messages in other languages; Core_init registers them under "Core".
extern const LngRecord convertint_catalogue[];

} // namespace Upp
