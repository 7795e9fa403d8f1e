/*
 * Label shows plain text, never takes the focus and starts left-aligned.
 */
#include "label.h"

#include "../ctrlcore/gui.h"

namespace Upp {

Label::Label()
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    SetAlign(ALIGN_LEFT);
}

Label& Label::SetText(const char* text)
{
    setText(ToQString(text));
    return *this;
}

Label& Label::SetAlign(Align align)
{
    // Right and center map to Qt's values; any other value aligns left, and the text is always
    // centred vertically.
    const Qt::Alignment h = align == ALIGN_RIGHT    ? Qt::AlignRight
                            : align == ALIGN_CENTER ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    setAlignment(h | Qt::AlignVCenter);
    return *this;
}

} // namespace Upp
