#include "files.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

QByteArray CaptureStderr(const std::function<void()>& action)
{
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("stderr").toLocal8Bit();
    std::fflush(stderr);
    const int saved = dup(2);
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
    action();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    return ReadFile(QString::fromLocal8Bit(path));
}
