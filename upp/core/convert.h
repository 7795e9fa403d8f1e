// Upp::Convert: how a field turns its text into a Value and back.
#pragma once

#include "value.h"

namespace Upp {

class Convert {
public:
    virtual ~Convert() = default;
    virtual Value Scan(const String& text) const = 0;
    virtual String Format(const Value& v) const = 0;
    // Whether a typed or pasted character may enter the text.
    virtual bool Filter(char32_t c) const = 0;
};

} // namespace Upp
