// For tests that run once per locale: the row of a table that belongs to this run's LC_ALL, and
// the text a caption or button shows.
#pragma once

#include <QByteArray>
#include <QString>

#include <iterator>

class QWidget;

// The row whose `locale` member equals LC_ALL, or null.
template <class Row, std::size_t N>
const Row* ForThisRun(const Row (&rows)[N])
{
    const QByteArray locale = qgetenv("LC_ALL");
    for (const Row& row : rows)
        if (locale == row.locale)
            return &row;
    return nullptr;
}

// The text of the label or button named `name` in `window`.
QString ShownText(const QWidget& window, const char* name);
