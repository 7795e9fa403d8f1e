/*
 * Whole-file Qt helpers. A write succeeds only if the file opens and takes every byte, and a file
 * that won't open reads as empty.
 */
#include "files.h"

#include <QFile>

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
