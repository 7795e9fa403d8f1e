// The integer converter behind the fields: reading texts, its messages in the current language,
// writing numbers and the per-character filter.
#include <upp/core/convertint.h>
#include <upp/core/lng.h>

#include <doctest.h>

#include <string>

using namespace Upp;

namespace {

constexpr int kNull = INT_NULL;
constexpr int kError = 0; // a row with a message reads as an error; its value is not looked at
constexpr int lo = ConvertInt::DefaultMin, hi = ConvertInt::DefaultMax;
const char* const whole = "Enter a whole number.";
const char* const range = "Enter a number from -2147483647 to 2147483647.";

struct Reading {
    const char* name;
    const char* lang;
    int min, max;
    bool notNull;
    const char* text;
    int value;
    const char* message; // "" when the text reads as a value
};

const Reading readings[] = {
    {"empty", "enUS", lo, hi, false, "", kNull, ""},
    {"empty, value required", "enUS", lo, hi, true, "", kError, "A value is required."},
    {"zero", "enUS", lo, hi, false, "0", 0, ""},
    {"plus sign", "enUS", lo, hi, false, "+5", 5, ""},
    {"minus sign", "enUS", lo, hi, false, "-5", -5, ""},
    {"minus zero", "enUS", lo, hi, false, "-0", 0, ""},
    {"leading zeros", "enUS", lo, hi, false, "007", 7, ""},
    {"largest", "enUS", lo, hi, false, "2147483647", hi, ""},
    {"smallest", "enUS", lo, hi, false, "-2147483647", lo, ""},
    {"INT_MIN is out of range", "enUS", lo, hi, false, "-2147483648", kError, range},
    {"one above", "enUS", lo, hi, false, "2147483648", kError, range},
    {"forty digits", "enUS", lo, hi, false, "9999999999999999999999999999999999999999", kError,
     range},
    {"sign alone", "enUS", lo, hi, false, "-", kError, whole},
    {"plus alone", "enUS", lo, hi, false, "+", kError, whole},
    {"two signs", "enUS", lo, hi, false, "--1", kError, whole},
    {"sign after", "enUS", lo, hi, false, "1-", kError, whole},
    {"letter", "enUS", lo, hi, false, "1a", kError, whole},
    {"leading blank", "enUS", lo, hi, false, " 1", kError, whole},
    {"trailing blank", "enUS", lo, hi, false, "1 ", kError, whole},
    {"hex", "enUS", lo, hi, false, "0x10", kError, whole},
    {"fullwidth digit", "enUS", lo, hi, false, "\xEF\xBC\x91", kError, whole},
    {"below a range", "enUS", 1, 100, false, "0", kError, "Enter a number from 1 to 100."},
    {"top of a range", "enUS", 1, 100, false, "100", 100, ""},
    // The messages come from the core's catalogue in the current language.
    {"French: not a number", "frFR", lo, hi, false, "x", kError, "Entrez un nombre entier."},
    {"French: range", "frFR", 1, 100, false, "101", kError, "Entrez un nombre de 1 à 100."},
    {"French (Canada): required", "frCA", lo, hi, true, "", kError, "Une valeur est requise."},
    {"German: range", "deDE", 1, 100, false, "0", kError, "Geben Sie eine Zahl von 1 bis 100 ein."},
    {"Spanish: not a number", "esES", lo, hi, false, "1,5", kError, "Introduzca un número entero."},
    {"Italian: English", "itIT", lo, hi, false, "x", kError, whole},
};

} // namespace

TEST_CASE("ConvertInt reads a whole text as Null, a number in range, or an error with a message")
{
    for (const Reading& row : readings) {
        INFO(std::string(row.name));
        SetLanguage(LNGFromText(row.lang));
        ConvertInt convert;
        convert.MinMax(row.min, row.max).NotNull(row.notNull);
        const Value v = convert.Scan(row.text);
        const std::string message = row.message;
        CHECK(v.IsError() == !message.empty());
        CHECK(v.GetErrorText() == message);
        if (message.empty()) {
            CHECK(v.IsNull() == (row.value == kNull));
            CHECK(int(v) == row.value);
        }
    }
    SetLanguage(LNG_ENGLISH);
}

TEST_CASE("ConvertInt writes plain decimal text, and nothing for Null or an error")
{
    const ConvertInt convert;
    CHECK(convert.Format(Null) == "");
    CHECK(convert.Format(Value(INT_NULL)) == "");
    CHECK(convert.Format(Value::Error("x")) == "");
    CHECK(convert.Format(-5) == "-5");
    CHECK(convert.Format(ConvertInt::DefaultMax) == "2147483647");
    CHECK(convert.Format(ConvertInt::DefaultMin) == "-2147483647");
}

// Which characters a field takes is tested by typing into the window (tst_handlers); here only
// what no field of the program shows: the signs depend on the range.
TEST_CASE("ConvertInt lets signs through only when its range reaches below zero")
{
    ConvertInt convert;
    CHECK(convert.Filter(U'-'));
    CHECK(convert.Filter(U'+'));
    convert.MinMax(0, 100);
    CHECK(!convert.Filter(U'-'));
    CHECK(!convert.Filter(U'+'));
    CHECK(convert.Filter(U'7'));
}
