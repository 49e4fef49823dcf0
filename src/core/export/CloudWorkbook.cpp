#include "CloudWorkbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace {

QString nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool fail(QString* error, const QString& path, const QString& reason)
{
    if (error)
        *error = QStringLiteral("无法导出云文件“%1”：%2").arg(nativeName(path), reason);
    return false;
}

// libxlsxwriter opens its file by name only, so it writes into a private temporary file first.
bool buildWorkbook(const QString& xlsxPath, const CloudSheet& sheet, QString* reason)
{
    const QByteArray name = QFile::encodeName(xlsxPath);
    lxw_workbook* workbook = workbook_new(name.constData());
    lxw_worksheet* worksheet = workbook ? workbook_add_worksheet(workbook, nullptr) : nullptr;
    if (!worksheet) {
        *reason = QStringLiteral("无法创建工作簿（内存不足）");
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
    writeRow(0, sheet.header);
    for (int r = 0; r < sheet.rows.size() && status == LXW_NO_ERROR; ++r)
        writeRow(lxw_row_t(r + 1), sheet.rows.at(r));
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

bool WriteCloudWorkbook(const QString& path, const CloudSheet& sheet, QString* error)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return fail(error, path, QStringLiteral("文件夹“%1”不存在").arg(nativeName(target.absolutePath())));
    // QSaveFile only refuses a target the current user cannot write, and an administrator can write anything:
    // the owner's write bit is checked as well, so a file marked read-only is never replaced.
    if (target.exists() && target.isFile() && !(target.permissions() & QFileDevice::WriteOwner))
        return fail(error, path, QStringLiteral("文件为只读"));

    // Opened first so that a folder or target that cannot be written fails before any work is done.
    // QSaveFile writes to a temporary file beside the target and renames it over the target on commit.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, path, out.errorString());

    // tempPath() is empty when TMPDIR names a folder that does not exist; never fall back to the root folder.
    const QString scratchDir = QDir::tempPath();
    if (scratchDir.isEmpty())
        return fail(error, path, QStringLiteral("无法创建临时文件：临时文件夹不存在"));
    QTemporaryFile scratch(scratchDir + QStringLiteral("/dtuconf-export-XXXXXX.xlsx"));
    if (!scratch.open())
        return fail(error, path, QStringLiteral("无法创建临时文件：%1").arg(scratch.errorString()));
    scratch.close(); // the file stays until `scratch` goes; libxlsxwriter reopens it by name

    QString reason;
    if (!buildWorkbook(scratch.fileName(), sheet, &reason))
        return fail(error, path, reason);
    const QByteArray data = readAll(scratch.fileName(), &reason);
    if (data.isEmpty())
        return fail(error, path, reason.isEmpty() ? QStringLiteral("工作簿为空") : reason);
    if (out.write(data) != data.size() || !out.commit())
        return fail(error, path, out.errorString());
    return true;
}
