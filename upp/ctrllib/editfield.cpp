#include "editfield.h"

#include "../ctrlcore/gui.h"
#include "prompt.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>

namespace Upp {

// Refuses a whole text that holds any character the converter refuses. An edit that would
// make such a text is undone by Qt, selection included, so no route by which text arrives can
// drop characters and join what is left into another number.
class EditField::Filter : public QValidator {
public:
    explicit Filter(const EditField& field) : field_(field) {}

    State validate(QString& input, int&) const override
    {
        return field_.Takes(input) ? Acceptable : Invalid;
    }

private:
    const EditField& field_;
};

EditField::EditField(const Convert& convert)
    : convert_(convert), filter_(std::make_unique<Filter>(*this))
{
    setValidator(filter_.get());
    SetFrame(0, edge_);
    connect(this, &QLineEdit::textChanged, this, &EditField::TextSet);
    connect(this, &QLineEdit::cursorPositionChanged, this, &EditField::Keep);
    connect(this, &QLineEdit::selectionChanged, this, &EditField::Keep);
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

namespace {

// Whether QLineEdit would insert the key's text: printable text, or a format character, unless
// Ctrl (with or without Shift) is held; Ctrl+Alt is AltGr and does insert.
bool InsertsText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers m = event.modifiers();
    if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace

bool EditField::Takes(const QString& text) const
{
    for (const uint c : text.toUcs4()) // a lone surrogate comes out as U+FFFD, refused
        if (!convert_.Filter(char32_t(c)))
            return false;
    return true;
}

std::optional<QString> EditField::Pastable(const QString& text) const
{
    // Blank or nothing would only delete the selection.
    QString t = text.trimmed();
    if (t.isEmpty() || !Takes(t))
        return std::nullopt;
    return t;
}

void EditField::EndUndoStep()
{
    // Qt ends the open undo step whenever the cursor moves: move it off and back, selection
    // included.
    const int length = int(text().size());
    if (length == 0)
        return;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int selected = int(selectedText().size());
    setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    Select(cursor, start, selected);
}

void EditField::Select(int cursor, int start, int length)
{
    if (length == 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

void EditField::Keep()
{
    if (Takes(text()))
        kept_ = {text(), cursorPosition(), selectionStart(), int(selectedText().size())};
}

void EditField::TextSet()
{
    if (Takes(text())) {
        Keep();
        return;
    }
    const Kept k = kept_;
    setText(k.text);
    Select(k.cursor, k.start, k.length);
}

void EditField::PasteText(const QString& text)
{
    if (isReadOnly())
        return;
    // One undo step of its own, as Qt's paste: Ctrl+Z must not take the typing before it too.
    if (const std::optional<QString> t = Pastable(text)) {
        EndUndoStep();
        insert(*t);
        EndUndoStep();
    }
}

void EditField::Paste()
{
    PasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void EditField::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            Paste();
            event->accept();
            return;
        }
        // Judged by the text, not the modifiers: Alt+x or AltGr+@ must not replace the
        // selection with nothing.
        if (InsertsText(*event) && !Takes(event->text())) {
            event->accept();
            return;
        }
    }
    CtrlOn<QLineEdit>::keyPressEvent(event);
}

void EditField::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly() || event->commitString().isEmpty() || Takes(event->commitString())) {
        CtrlOn<QLineEdit>::inputMethodEvent(event);
        return;
    }
    // The composition goes on; the refused commit, and the text it would replace, are dropped.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    CtrlOn<QLineEdit>::inputMethodEvent(&composing);
    event->accept();
}

void EditField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // Qt's Paste item pastes the clipboard as it is: it is the one bound to QLineEdit::paste (by
    // name in some Qt versions, by pointer in others).
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, &EditField::Paste);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool EditField::PastesSelection(const QMouseEvent& event) const
{
    return event.button() == Qt::MiddleButton && !isReadOnly() &&
           QGuiApplication::clipboard()->supportsSelection();
}

void EditField::mousePressEvent(QMouseEvent* event)
{
    // The middle button's press moves the cursor for the paste that its release makes; a paste
    // that will be refused must not lose the selection.
    if (PastesSelection(*event) &&
        !Pastable(QGuiApplication::clipboard()->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    CtrlOn<QLineEdit>::mousePressEvent(event);
}

void EditField::mouseReleaseEvent(QMouseEvent* event)
{
    if (!PastesSelection(*event)) {
        CtrlOn<QLineEdit>::mouseReleaseEvent(event);
        return;
    }
    PasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
    event->accept();
}

void EditField::dragEnterEvent(QDragEnterEvent* event)
{
    // Refused at once, so the drag shows it cannot drop here and the cursor stays.
    if (!Pastable(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    CtrlOn<QLineEdit>::dragEnterEvent(event);
}

void EditField::dragMoveEvent(QDragMoveEvent* event)
{
    if (!Pastable(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    CtrlOn<QLineEdit>::dragMoveEvent(event);
}

void EditField::dropEvent(QDropEvent* event)
{
    const std::optional<QString> t = Pastable(event->mimeData()->text());
    if (!t || isReadOnly()) {
        event->ignore();
        return;
    }
    if (*t == event->mimeData()->text()) {
        CtrlOn<QLineEdit>::dropEvent(event);
        return;
    }
    // Qt drops the mime data's text as it is: hand it the stripped text instead.
    QMimeData stripped;
    stripped.setText(*t);
    QDropEvent drop(event->position(), event->possibleActions(), &stripped, event->buttons(),
                    event->modifiers());
    drop.setDropAction(event->dropAction());
    CtrlOn<QLineEdit>::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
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
