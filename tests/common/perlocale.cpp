/*
 * A label of that name wins over a button. With neither, the placeholder puts the missing name
 * into the failed check.
 */
#include "perlocale.h"

#include <QLabel>
#include <QPushButton>

QString ShownText(const QWidget& window, const char* name)
{
    if (const auto* label = window.findChild<QLabel*>(name))
        return label->text();
    if (const auto* button = window.findChild<QPushButton*>(name))
        return button->text();
    return QStringLiteral("<no %1>").arg(name);
}
