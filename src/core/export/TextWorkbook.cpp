// SPDX-License-Identifier: MIT
#include "TextWorkbook.h"

#include "project/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <QCoreApplication>
#include <xlsxwriter.h>

#include <cmath>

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
bool buildWorkbook(const QString& xlsxPath, const QList<QStringList>& rows, const QList<int>& numberColumns,
                   QString* reason)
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
            const QString& text = texts.at(col);
            double number = 0;
            // An empty text stays an empty cell rather than an empty string cell.
            if (text.isEmpty())
                continue;
            if (row > 0 && numberColumns.contains(col) && isNumberCell(text, &number))
                status = worksheet_write_number(worksheet, row, lxw_col_t(col), number, nullptr);
            else
                status = worksheet_write_string(worksheet, row, lxw_col_t(col), text.toUtf8().constData(), nullptr);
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

bool isNumberCell(const QString& text, double* value)
{
    // Plain decimal notation only: readers give an exponent back in their own spelling.
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!plain.match(text).hasMatch())
        return false;
    bool ok = false;
    const double number = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(number))
        return false;
    // As the workbook stores it (libxlsxwriter's "%.16G") and a reader gives it back: only a text that comes
    // back the same is a number; "05" or "1.50" stay texts.
    if (QString::asprintf("%.16G", number) != text)
        return false;
    if (value)
        *value = number;
    return true;
}

bool writeTextWorkbook(const QString& path, const QList<QStringList>& rows, QString* reason)
{
    return writeWorkbook(path, rows, {}, reason);
}

bool writeWorkbook(const QString& path, const QList<QStringList>& rows, const QList<int>& numberColumns,
                   QString* reason)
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
    if (!buildWorkbook(scratch.fileName(), rows, numberColumns, &why))
        return fail(reason, why);
    const QByteArray data = readAll(scratch.fileName(), &why);
    if (data.isEmpty())
        return fail(reason, why.isEmpty() ? TextWorkbookText::tr("工作簿为空") : why);
    if (out.write(data) != data.size() || !out.commit())
        return fail(reason, out.errorString());
    return true;
}
