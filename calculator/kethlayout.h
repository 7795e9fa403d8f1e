// The main window's layout: three integer fields with their captions and two buttons, placed in
// layout units on a 180 x 152 area. The fields are listed from the bottom row up, which is
// also their Tab order.
#pragma once

#include <upp/ctrllib/ctrllib.h>

// Layout units, not pixels: the calculator's constructor passes this area through Zsz to get its
// window size.
inline constexpr int KethLayoutWidth = 180;
inline constexpr int KethLayoutHeight = 152;

struct KethLayout__layid {};

// Makes the controls members of T, so the window deriving from it owns them and can pass itself as
// both arguments of SetupKethLayout.
template <class T>
struct WithKethLayout : public T, public KethLayout__layid {
    Upp::EditMinMax<int, Upp::ConvertInt> dateborn;
    Upp::Label dv___1;
    Upp::EditMinMax<int, Upp::ConvertInt> Zenthdied;
    Upp::Label dv___3;
    Upp::Label dv___4;
    Upp::EditMinMax<int, Upp::ConvertInt> datedied;
    Upp::Button clearbutton;
    Upp::Button computebutton;
};

// Call once per window before its controls are used; the order of the Add calls below sets the Tab
// order, so moving one changes it.
template <class Window, class Layout>
void SetupKethLayout(Window& parent, Layout& layout)
{
    using Upp::t_;
    parent.LayoutId("KethLayout");
    layout.dateborn.SetFont(Upp::StdFont().Bold());
    parent.Add(layout.dateborn.LeftPosZ(92, 76).TopPosZ(84, 20).LayoutId("dateborn"));
    layout.dv___1.SetText(t_("Est Year Born")).SetAlign(Upp::ALIGN_RIGHT);
    parent.Add(layout.dv___1.LeftPosZ(4, 84).TopPosZ(84, 19).LayoutId("dv___1"));
    layout.Zenthdied.SetFont(Upp::StdFont().Bold());
    parent.Add(layout.Zenthdied.LeftPosZ(92, 76).TopPosZ(52, 19).LayoutId("Zenthdied"));
    layout.dv___3.SetText(t_("Age on Census")).SetAlign(Upp::ALIGN_RIGHT);
    // Pinned 4 from the left and 92 from the right: on the 180-wide area that leaves 84, the width
    // of the first caption, but it grows if the area grows.
    parent.Add(layout.dv___3.HSizePosZ(4, 92).TopPosZ(52, 19).LayoutId("dv___3"));
    layout.dv___4.SetText(t_("Census Year")).SetAlign(Upp::ALIGN_RIGHT);
    parent.Add(layout.dv___4.HSizePosZ(4, 92).TopPosZ(20, 19).LayoutId("dv___4"));
    layout.datedied.SetFont(Upp::StdFont().Bold());
    parent.Add(layout.datedied.LeftPosZ(92, 76).TopPosZ(20, 19).LayoutId("datedied"));
    layout.clearbutton.SetLabel(t_("Clear"));
    parent.Add(layout.clearbutton.LeftPosZ(4, 44).TopPosZ(116, 20).LayoutId("clearbutton"));
    layout.computebutton.SetLabel(t_("Calculate"));
    parent.Add(layout.computebutton.LeftPosZ(104, 64).TopPosZ(116, 20).LayoutId("computebutton"));
}
