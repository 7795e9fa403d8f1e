// Small file helpers for tests: whole-file reads and writes, and standard error captured.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

bool WriteFile(const QString& path, const QByteArray& content);
QByteArray ReadFile(const QString& path);

// Runs `action` with standard error going to a file; gives what was written there.
QByteArray CaptureStderr(const std::function<void()>& action);
