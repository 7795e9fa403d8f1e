#include "editfield.h"

#include "../ctrlcore/gui.h"
#include "prompt.h"

#include <QKeyEvent>
#include <QPainter>
#include <QValidator>

namespace Upp {

// Drops each character the converter refuses, wherever it stands, and keeps the rest.
class EditField::Filter : public QValidator {
public:
    explicit Filter(const Convert& convert) : convert_(convert) {}

    State validate(QString& input, int& pos) const override
    {
        QString kept;
        kept.reserve(input.size());
        int newPos = pos;
        const QList<uint> chars = input.toUcs4();
        int index = 0; // in UTF-16 units, to keep the cursor where it was
        for (const uint c : chars) {
            const int width = c > 0xFFFF ? 2 : 1;
            if (convert_.Filter(char32_t(c)))
                kept += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
            else if (index < pos)
                newPos -= width;
            index += width;
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }

private:
    const Convert& convert_;
};

EditField::EditField(const Convert& convert)
    : convert_(convert), filter_(std::make_unique<Filter>(convert))
{
    setValidator(filter_.get());
    SetFrame(0, edge_);
}

EditField::~EditField()
{
    setValidator(nullptr);
}

EditField& EditField::SetFont(const Font& font)
{
    setFont(font);
    return *this;
}

EditField& EditField::SetText(const char* text)
{
    setText(ToQString(text));
    return *this;
}

String EditField::GetText() const
{
    return text().toStdString();
}

Value EditField::GetData() const
{
    return convert_.Scan(GetText());
}

void EditField::SetData(const Value& v)
{
    SetText(convert_.Format(v).c_str());
}

bool EditField::Accept()
{
    const Value v = GetData();
    if (!v.IsError())
        return true;
    PromptExclamation(v.GetErrorText().c_str());
    setFocus(Qt::OtherFocusReason);
    return false;
}

void EditField::FramesChanged()
{
    const CtrlFrame* first = GetFrame(0);
    setFrame(first && first->IsStyleEdge());
    setTextMargins(FrameInsets());
}

void EditField::keyPressEvent(QKeyEvent* event)
{
    // A refused character enters nothing, so it must not replace the selection either (the
    // filter alone would drop the character after the selection had gone).
    const QString typed = event->text();
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!isReadOnly() && modifiers == Qt::NoModifier && !typed.isEmpty() && typed.at(0).isPrint()) {
        bool taken = false;
        for (const uint c : typed.toUcs4())
            taken = taken || convert_.Filter(char32_t(c));
        if (!taken) {
            event->accept();
            return;
        }
    }
    CtrlOn<QLineEdit>::keyPressEvent(event);
}

void EditField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    QRect r = rect();
    for (int i = 0; i < GetFrameCount(); ++i) {
        const CtrlFrame* frame = GetFrame(i);
        if (!frame || frame->IsStyleEdge())
            continue;
        frame->Paint(painter, r, palette());
        r = r.marginsRemoved(frame->Insets());
    }
}

} // namespace Upp
