// Typing into a field as a user does.
#pragma once

#include <QString>

class QLineEdit;

// Clicks into the field, empties it with select-all and Backspace, and types `text`.
void TypeInto(QLineEdit* field, const QString& text);
