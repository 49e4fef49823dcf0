// SPDX-License-Identifier: MIT
#include "TextWorkbook.h"

#include "project/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <QCoreApplication>
#include <xlsxwriter.h>

namespace {

// The context of this file's texts in the translation catalogue.
struct TextWorkbookText
{
    Q_DECLARE_TR_FUNCTIONS(TextWorkbook)
};

} // namespace

namespace {

QString nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool fail(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return false;
}

// libxlsxwriter opens its file by name only, so it writes into a private temporary file first.
bool buildWorkbook(const QString& xlsxPath, const QList<QStringList>& rows, QString* reason)
{
    const QByteArray name = QFile::encodeName(xlsxPath);
    lxw_workbook* workbook = workbook_new(name.constData());
    lxw_worksheet* worksheet = workbook ? workbook_add_worksheet(workbook, nullptr) : nullptr;
    if (!worksheet) {
        *reason = TextWorkbookText::tr("无法创建工作簿（内存不足）");
        if (workbook)
            workbook_close(workbook);
        return false;
    }
    lxw_error status = LXW_NO_ERROR;
    auto writeRow = [&](lxw_row_t row, const QStringList& texts) {
        for (int col = 0; col < texts.size() && status == LXW_NO_ERROR; ++col) {
            // An empty text stays an empty cell rather than an empty string cell.
            if (!texts.at(col).isEmpty())
                status =
                    worksheet_write_string(worksheet, row, lxw_col_t(col), texts.at(col).toUtf8().constData(), nullptr);
        }
    };
    for (int r = 0; r < rows.size() && status == LXW_NO_ERROR; ++r)
        writeRow(lxw_row_t(r), rows.at(r));
    const lxw_error closed = workbook_close(workbook); // frees the workbook whatever happened
    if (status == LXW_NO_ERROR)
        status = closed;
    if (status != LXW_NO_ERROR) {
        *reason = QString::fromUtf8(lxw_strerror(status));
        return false;
    }
    return true;
}

QByteArray readAll(const QString& path, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return {};
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return {};
    }
    return data;
}

} // namespace

bool writeTextWorkbook(const QString& path, const QList<QStringList>& rows, QString* reason)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return fail(reason, TextWorkbookText::tr("文件夹“%1”不存在").arg(nativeName(target.absolutePath())));
    // Same rule as project saves: a file marked read-only is never replaced, even by an administrator.
    if (FileBytes::isMarkedReadOnly(path))
        return fail(reason, TextWorkbookText::tr("文件为只读"));

    // Opened first so that a folder or target that cannot be written fails before any work is done.
    // QSaveFile writes to a temporary file beside the target and renames it over the target on commit.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(reason, out.errorString());

    // tempPath() is empty when TMPDIR names a folder that does not exist; never fall back to the root folder.
    const QString scratchDir = QDir::tempPath();
    if (scratchDir.isEmpty())
        return fail(reason, TextWorkbookText::tr("无法创建临时文件：临时文件夹不存在"));
    QTemporaryFile scratch(scratchDir + QStringLiteral("/dtuconf-export-XXXXXX.xlsx"));
    if (!scratch.open())
        return fail(reason, TextWorkbookText::tr("无法创建临时文件：%1").arg(scratch.errorString()));
    scratch.close(); // the file stays until `scratch` goes; libxlsxwriter reopens it by name

    QString why;
    if (!buildWorkbook(scratch.fileName(), rows, &why))
        return fail(reason, why);
    const QByteArray data = readAll(scratch.fileName(), &why);
    if (data.isEmpty())
        return fail(reason, why.isEmpty() ? TextWorkbookText::tr("工作簿为空") : why);
    if (out.write(data) != data.size() || !out.commit())
        return fail(reason, out.errorString());
    return true;
}
