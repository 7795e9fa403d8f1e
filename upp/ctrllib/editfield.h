// Upp::EditField and Upp::EditMinMax: a one-line field that reads and writes Values through a
// converter, on QLineEdit.
// Provides: the converter's character filter, whole or nothing, on every way text arrives: a key
// (whatever its modifiers) or an input-method commit whose text holds a refused character
// changes nothing, not even the selection; a paste (keys, context menu, middle click) or a drop
// is stripped of surrounding white space and then goes in whole, or, when it holds a refused
// character or nothing, changes nothing; a whole text set from outside (accessibility tools) that
// holds a refused character is undone. GetData() (Null for an empty text, the converted
// value, or an error value); SetData() writing the formatted value; frame 0 starts as the field's
// own edge (ActiveEdgeFrame) and can be replaced by a painted frame; Accept() refuses an error
// value with a message and takes the focus.
// Leaves out: password mode, undo history beyond Qt's own, anything else of QLineEdit's that
// this layer does not change; EditMinMax keeps its converter's default range and Null setting.
#pragma once

#include "../core/convertint.h"
#include "../ctrlcore/ctrl.h"
#include "../ctrlcore/font.h"

#include <QLineEdit>

#include <memory>
#include <optional>

namespace Upp {

class EditField : public CtrlOn<QLineEdit> {
public:
    explicit EditField(const Convert& convert);
    ~EditField() override;

    EditField& SetFont(const Font& font);
    EditField& SetText(const char* text);
    String GetText() const;
    void Clear() { SetText(""); }

    Value GetData() const;
    void SetData(const Value& v);

    bool Accept() override;

    // Pastes the clipboard's text by the rule above.
    void Paste();

protected:
    void FramesChanged() override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Filter;
    bool Takes(const QString& text) const;
    // The text a paste or drop would insert, or nothing when it must change nothing.
    std::optional<QString> Pastable(const QString& text) const;
    bool PastesSelection(const QMouseEvent& event) const;
    void PasteText(const QString& text);
    void EndUndoStep();
    // Cursor at `cursor`, and `length` characters from `start` selected towards it.
    void Select(int cursor, int start, int length);

    // The last state whose text the filter takes. A whole text set around the filter (as
    // accessibility tools do) that holds a refused character is replaced by it.
    struct Kept {
        QString text;
        int cursor = 0, start = -1, length = 0;
    };
    void Keep();
    void TextSet();
    Kept kept_;
    const Convert& convert_;
    ActiveEdgeFrame edge_;
    std::unique_ptr<Filter> filter_;
};

template <class T, class Cv>
class EditMinMax : public EditField {
public:
    EditMinMax() : EditField(convert_) {}

private:
    Cv convert_; // constructed before use: the base only keeps its address
};

} // namespace Upp
