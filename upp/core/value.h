// Upp::Value: the dynamic value a control reads and writes.
// Provides: Null, a 32-bit integer, or an error carrying its message; the Null test that holds
// for Null and errors alike; conversion to int (Null and errors give INT_NULL).
// Leaves out: every other type, which nothing here needs.
#pragma once

#include <climits>
#include <string>

namespace Upp {

using String = std::string;

// The integer that stands for "no value", so it can never be a field's number.
inline constexpr int INT_NULL = INT_MIN;

struct NullType {};
inline constexpr NullType Null{};

class Value {
public:
    Value() = default;
    Value(NullType) {}
    Value(int v) : kind_(v == INT_NULL ? Kind::Null : Kind::Int), int_(v) {}

    static Value Error(String message);

    bool IsNull() const { return kind_ != Kind::Int; }
    bool IsError() const { return kind_ == Kind::Error; }
    const String& GetErrorText() const { return error_; }

    explicit operator int() const { return kind_ == Kind::Int ? int_ : INT_NULL; }

    friend bool operator==(const Value& a, const Value& b);

private:
    enum class Kind { Null, Int, Error };
    Kind kind_ = Kind::Null;
    int int_ = INT_NULL;
    String error_;
};

inline bool IsNull(const Value& v)
{
    return v.IsNull();
}

} // namespace Upp
