// Small file helpers for Qt tests: whole-file reads and writes. Standard error is captured by the
// Qt-free helpers (testfiles.h).
#pragma once

#include <QByteArray>
#include <QString>

bool WriteFile(const QString& path, const QByteArray& content);
QByteArray ReadFile(const QString& path);
