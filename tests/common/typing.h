// Typing into a field as a user does, and asking where the focus is.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;
class QWindow;

// Clicks into the field, empties it with select-all and Backspace, and types `text`.
void TypeInto(QLineEdit* field, const QString& text);
// The same without the click: the field is given the focus, so its window needn't be shown.
void FocusAndType(QLineEdit* field, const QString& text);
// Types `keys` at the window, which passes them to its focus widget.
void TypeAt(QWindow* window, const QString& keys);

// The object name of `widget` (a focus widget, say), or "" for none.
QString FocusName(const QWidget* widget);
