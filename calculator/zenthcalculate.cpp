/*
 * Implements the calculator window: the constructor sets the language, builds the layout and
 * connects both buttons. Calculate fills whichever of age, year born and census year is empty from
 * the other two, and ClearAll empties them all. lastcalc is shared by both handlers, so a later
 * Calculate press refills the same field.
 */
#include "zenthcalculate.h"

using Upp::IsNull;
using Upp::t_;

ZenthCalculate::ZenthCalculate()
{
    // Set before the t_ lookups below so the title and captions come out in the system's language.
    Upp::SetLanguage(Upp::GetSystemLNG());
    Upp::SetDefaultCharset(Upp::GetLNGCharset(Upp::GetCurrentLanguage()));
    const char* title = t_("Zenth Calc");
    SetupKethLayout(*this, *this);
    const Upp::Size size = Upp::Zsz(KethLayoutWidth, KethLayoutHeight);
    SetMinSize(AddFrameSize(size));
    SetRect(0, 0, size.width(), size.height());
    Title(title);
    computebutton.WhenAction = Upp::callback(this, &ZenthCalculate::Calculate);
    clearbutton.WhenAction = Upp::callback(this, &ZenthCalculate::ClearAll);
    lastcalc = "";
}

bool ZenthCalculate::InRangeOrTell(std::int64_t r)
{
    if (r >= 1 && r <= 2147483647)
        return true;
    Upp::PromptOK(t_("Try again with sensible values"));
    return false;
}

void ZenthCalculate::Calculate()
{
    // Any empty field is a candidate; the last one in this order is remembered.
    if (IsNull(Zenthdied.GetData()))
        lastcalc = "ad";
    if (IsNull(dateborn.GetData()))
        lastcalc = "db";
    if (IsNull(datedied.GetData()))
        lastcalc = "dd";

    // Every press gives all three fields the sunken frame, even when the calculation then stops
    // early.
    Zenthdied.SetFrame(0, Upp::InsetFrame());
    dateborn.SetFrame(0, Upp::InsetFrame());
    datedied.SetFrame(0, Upp::InsetFrame());

    // A repeated press recomputes the field filled last, whatever the user typed into it.
    if (lastcalc == "ad")
        Zenthdied.Clear();
    else if (lastcalc == "db")
        dateborn.Clear();
    else if (lastcalc == "dd")
        datedied.Clear();

    const Upp::Value age = Zenthdied.GetData();
    const Upp::Value born = dateborn.GetData();
    const Upp::Value census = datedied.GetData();

    if (IsNull(age)) {
        if (IsNull(born) || IsNull(census))
            return Zenthdied.Clear();
        // Widened before subtracting so the result cannot wrap: census 1900 and born 1850 give 50;
        // born 1950 gives -50, below 1, so the message shows and no field changes.
        const std::int64_t r = std::int64_t(int(census)) - int(born);
        if (!InRangeOrTell(r))
            return;
        dateborn.SetData(born); // shows +1850 or 01850 as 1850
        Zenthdied.SetData(int(r));
        lastcalc = "ad";
    } else if (IsNull(born)) {
        if (IsNull(census))
            return dateborn.Clear();
        const std::int64_t r = std::int64_t(int(census)) - int(age);
        if (!InRangeOrTell(r))
            return;
        dateborn.SetData(int(r));
        lastcalc = "db";
    } else if (IsNull(census)) {
        // The addition is widened the same way, so a sum above 2147483647 is caught rather than
        // wrapped.
        const std::int64_t r = std::int64_t(int(born)) + int(age);
        if (!InRangeOrTell(r))
            return;
        datedied.SetData(int(r));
        lastcalc = "dd";
    } else {
        // Three numbers and nothing remembered: nothing to compute, so start again.
        datedied.Clear();
        dateborn.Clear();
        Zenthdied.Clear();
    }
}

void ZenthCalculate::ClearAll()
{
    Zenthdied.Clear();
    dateborn.Clear();
    datedied.Clear();
    lastcalc = "";
}
