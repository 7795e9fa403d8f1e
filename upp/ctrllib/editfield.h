// Upp::EditField and Upp::EditMinMax: a one-line field that reads and writes Values through a
// converter, on QLineEdit.
// Provides: the converter's character filter on everything typed or pasted (a refused keystroke
// changes nothing, not even the selection); GetData() (Null for an empty text, the converted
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

protected:
    void FramesChanged() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Filter;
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
