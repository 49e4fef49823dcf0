// SPDX-License-Identifier: MIT
#include "FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The context of this file's texts in the translation catalogue.
struct FileBytesText
{
    Q_DECLARE_TR_FUNCTIONS(FileBytes)
};

} // namespace

namespace FileBytes {

QString displayName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool isMarkedReadOnly(const QString& path)
{
    const QFileInfo target(path);
    // A missing file or a folder gives false, so saving under a new name is not refused here.
    return target.exists() && target.isFile() && !(target.permissions() & QFileDevice::WriteOwner);
}

bool read(const QString& path, qint64 maxBytes, QByteArray* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = FileBytesText::tr("无法打开文件“%1”：%2").arg(displayName(path), file.errorString());
        return false;
    }
    // A longer file is no error: with maxBytes 100, a file of 150 bytes gives its first 100.
    QByteArray data = file.read(maxBytes);
    // A failed read can return an empty array just as an empty file does; error() tells them
    // apart, and out stays untouched on failure.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = FileBytesText::tr("无法读取文件“%1”：%2").arg(displayName(path), file.errorString());
        return false;
    }
    *out = data;
    return true;
}

bool writeAtomically(const QString& path, const QByteArray& data, QString* error)
{
    if (isMarkedReadOnly(path)) {
        if (error)
            *error = FileBytesText::tr("无法保存文件“%1”：文件为只读").arg(displayName(path));
        return false;
    }
    QSaveFile file(path);
    // commit() flushes and renames; until then the target is untouched.
    QString step;
    // The chain stops at the first step that fails, and step names it; a short write counts as a
    // failure. Without a commit(), QSaveFile discards its temporary file when it goes out of
    // scope.
    if (!file.open(QIODevice::WriteOnly))
        step = FileBytesText::tr("无法创建临时文件");
    else if (file.write(data) != data.size())
        step = FileBytesText::tr("写入失败");
    else if (!file.commit())
        step = FileBytesText::tr("无法替换原文件");
    else
        return true;
    if (error)
        *error = FileBytesText::tr("无法保存文件“%1”（%2）：%3").arg(displayName(path), step, file.errorString());
    return false;
}

} // namespace FileBytes
