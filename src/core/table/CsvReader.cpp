// SPDX-License-Identifier: MIT
#include "CsvReader.h"

#include "project/Cp936.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// The context of this file's texts in the translation catalogue.
struct CsvReaderText
{
    Q_DECLARE_TR_FUNCTIONS(CsvReader)
};

} // namespace

namespace {

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Splits decoded text into rows of fields; the state is a position in the text.
class CsvParser
{
public:
    CsvParser(const QString& text, int maxRows, QChar separator)
        : m_text(text), m_maxRows(maxRows), m_separator(separator)
    {
    }

    bool parse(TextGrid* grid, QString* error)
    {
        TextGrid rows;
        QStringList row;
        while (m_at < m_text.size()) {
            for (;;) {
                QString field;
                Ending ending = Ending::Text;
                if (!parseField(&field, &ending, error))
                    return false;
                if (row.size() >= TextGridLimits::MaxColumns)
                    return fail(
                        error,
                        CsvReaderText::tr("第%1行超过%2列。").arg(rows.size() + 1).arg(TextGridLimits::MaxColumns));
                row << field;
                if (ending != Ending::Comma)
                    break;
            }
            if (rows.size() >= m_maxRows)
                return fail(error, CsvReaderText::tr("表格超过%1行。").arg(m_maxRows));
            rows << row;
            row.clear();
        }
        *grid = rows;
        return true;
    }

private:
    enum class Ending { Comma, Line, Text };

    QChar at(qsizetype i) const { return i < m_text.size() ? m_text.at(i) : QChar(); }

    // A line end at m_at (CR LF, LF or CR) is consumed.
    bool parseLineEnd()
    {
        if (at(m_at) == QLatin1Char('\r')) {
            m_at += at(m_at + 1) == QLatin1Char('\n') ? 2 : 1;
            return true;
        }
        if (at(m_at) == QLatin1Char('\n')) {
            ++m_at;
            return true;
        }
        return false;
    }

    // One field up to its separator, which is consumed too. A separator at the very end of the text is followed
    // by one more, empty field, which the next call returns (ending with the text).
    bool parseField(QString* field, Ending* ending, QString* error)
    {
        const qsizetype start = m_at;
        if (at(m_at) == QLatin1Char('"')) {
            ++m_at;
            for (;;) {
                if (m_at >= m_text.size())
                    return fail(error, CsvReaderText::tr("第%1个字符处开始的引号没有结束。").arg(start + 1));
                const QChar c = m_text.at(m_at++);
                if (c == QLatin1Char('"')) {
                    if (at(m_at) != QLatin1Char('"'))
                        break;
                    ++m_at; // a doubled quote stands for one
                }
                if (!append(field, c, error))
                    return false;
            }
        }
        // Unquoted text, or what follows a closing quote up to the separator, is read as it stands.
        while (m_at < m_text.size()) {
            if (m_text.at(m_at) == m_separator) {
                ++m_at;
                *ending = Ending::Comma;
                return true;
            }
            if (parseLineEnd()) {
                *ending = Ending::Line;
                return true;
            }
            if (!append(field, m_text.at(m_at), error))
                return false;
            ++m_at;
        }
        *ending = Ending::Text;
        return true;
    }

    bool append(QString* field, QChar c, QString* error)
    {
        if (field->size() >= TextGridLimits::MaxCellChars)
            return fail(error, CsvReaderText::tr("有单元格超过%1个字符。").arg(TextGridLimits::MaxCellChars));
        field->append(c);
        return true;
    }

    const QString& m_text;
    int m_maxRows;
    QChar m_separator;
    qsizetype m_at = 0;
};

} // namespace

bool decodeCsvText(const QByteArray& bytes, QString* text)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(bom);
    const QByteArray body = marked ? bytes.mid(bom.size()) : bytes;
    // The mark was taken off above; a second one is text, which the decoder would otherwise drop as well.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString decoded = utf8.decode(body);
    if (!utf8.hasError()) {
        *text = decoded;
        return true;
    }
    if (marked)
        return false; // marked as UTF-8 but broken: no second guess
    // Code page 936 maps every byte sequence it accepts back to the same bytes; anything else is neither.
    decoded = Cp936::decode(body);
    QByteArray again;
    if (!Cp936::encode(decoded, &again) || again != body)
        return false;
    *text = decoded;
    return true;
}

namespace {

bool readCsvRows(const QByteArray& bytes, TextGrid* grid, QString* error, int maxRows)
{
    if (bytes.size() > TextGridLimits::MaxFileBytes)
        return fail(error, CsvReaderText::tr("文件太大（超过%1字节）。").arg(TextGridLimits::MaxFileBytes));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return fail(error, CsvReaderText::tr("文件是UTF-16编码，请另存为“CSV UTF-8”或GBK编码的CSV。"));
    QString text;
    if (!decodeCsvText(bytes, &text))
        return fail(error, CsvReaderText::tr("文件既不是UTF-8编码也不是GBK编码的文本。"));
    if (text.contains(QChar(0)))
        return fail(error, CsvReaderText::tr("文件含有空字符，不是文本文件。"));
    return CsvParser(text, maxRows, QLatin1Char(',')).parse(grid, error);
}

} // namespace

bool readCsv(const QByteArray& bytes, TextGrid* grid, QString* error)
{
    return readCsvRows(bytes, grid, error, TextGridLimits::MaxRows);
}

bool readFleetCsv(const QByteArray& bytes, TextGrid* grid, QString* error)
{
    return readCsvRows(bytes, grid, error, TextGridLimits::MaxFleetRows);
}

bool readTabSeparated(const QString& text, TextGrid* grid, QString* error)
{
    if (text.size() > TextGridLimits::MaxFileBytes)
        return fail(error, CsvReaderText::tr("文本太长（超过%1个字符）。").arg(TextGridLimits::MaxFileBytes));
    if (text.contains(QChar(0)))
        return fail(error, CsvReaderText::tr("文本含有空字符。"));
    return CsvParser(text, TextGridLimits::MaxRows, QLatin1Char('\t')).parse(grid, error);
}
