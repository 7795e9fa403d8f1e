/*
 * Builds error values and compares two values, first by kind and then by what that kind carries.
 */
#include "value.h"

#include <utility>

namespace Upp {

Value Value::Error(String message)
{
    Value v;
    v.kind_ = Kind::Error;
    v.error_ = std::move(message);
    return v;
}

bool operator==(const Value& a, const Value& b)
{
    if (a.kind_ != b.kind_)
        return false;
    // Null kinds match outright, so Value(INT_NULL) equals Null; errors match only on equal
    // message text.
    switch (a.kind_) {
    case Value::Kind::Null:
        return true;
    case Value::Kind::Int:
        return a.int_ == b.int_;
    case Value::Kind::Error:
        return a.error_ == b.error_;
    }
    return false;
}

} // namespace Upp
