// Finds the modal message box that an action opens, reads it and closes it with a real click
// on its button, as a user would.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

struct SeenBox {
    int count = 0;               // boxes seen and closed while the action ran
    QString title, text, button; // button: the first one's text
    QStringList buttons;         // every button's text, in the box's order
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs `action`, closing every message box it opens; the fields describe the first one. `look`,
// if given, sees each box while it is up, before its button is clicked.
SeenBox RunClosingBoxes(const std::function<void()>& action,
                        const std::function<void(QMessageBox&)>& look = {});
