// SPDX-License-Identifier: MIT
#include "XlsxParts.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QXmlStreamReader>

#include <QCoreApplication>
#include <cmath>

namespace {

// The context of this file's texts in the translation catalogue.
struct XlsxPartsText
{
    Q_DECLARE_TR_FUNCTIONS(XlsxParts)
};

} // namespace

namespace XlsxParts {

namespace {

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// The next token; a document type declaration ends the reading with an error.
QXmlStreamReader::TokenType next(QXmlStreamReader& xml)
{
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token != QXmlStreamReader::DTD)
        return token;
    // The raised error makes atEnd() true, so the reading loops stop and finished() reports it.
    xml.raiseError(XlsxPartsText::tr("document type declarations are not accepted"));
    return QXmlStreamReader::Invalid;
}

// Reads to the next start element; false at the end of the document or on an error (see finished()).
bool nextStart(QXmlStreamReader& xml)
{
    while (!xml.atEnd()) {
        if (next(xml) == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

// Tells the two endings of a reading loop apart: the document ran out or was left early without an
// error (true), or the reader holds an error, its own or one raised here (false, with the line
// number).
bool finished(QXmlStreamReader& xml, const QString& part, QString* error)
{
    if (!xml.hasError())
        return true;
    return fail(error, XlsxPartsText::tr("工作簿中的%1不是有效的XML（第%2行）：%3")
                           .arg(part)
                           .arg(xml.lineNumber())
                           .arg(xml.errorString()));
}

QString resolve(const QString& target)
{
    // Targets are relative to the folder of the workbook part, or absolute within the archive.
    const QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
    return QDir::cleanPath(path);
}

// The relationship id attribute (r:id) of a <sheet>, whatever the prefix of its namespace.
QString relationshipId(const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& a : attributes) {
        // An id without a namespace is passed over, as it is not a relationship id.
        if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
            return a.value().toString();
    }
    return QString();
}

// Text of <t> elements below the current element up to its end, phonetic hints (<rPh>) left out.
bool collectText(QXmlStreamReader& xml, QString* text)
{
    // The element's name is kept because the reader moves on. Two runs <t>Mo</t> and <t>tor</t> in
    // one <si> give "Motor". A false return leaves an error in the reader for finished() to
    // report.
    const QString end = xml.name().toString();
    int phonetic = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = next(xml);
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                *text += xml.readElementText();
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                return true;
        }
        // Checked after each token, so many short runs cannot add up past the limit unnoticed.
        if (text->size() > TextGridLimits::MaxCellChars) {
            xml.raiseError(XlsxPartsText::tr("text longer than %1 characters").arg(TextGridLimits::MaxCellChars));
            return false;
        }
    }
    return false;
}

// Turns a stored number into the text a user would expect: "3.0" gives "3" and
// "1.6000000000000001" gives "1.6". What is not a finite number is returned unchanged.
QString numberText(const QString& raw)
{
    bool ok = false;
    const double value = raw.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return raw;
    // Below 1e15 a double holds every whole number exactly and the cast to qint64 cannot overflow.
    // Larger ones take the shortest form, so 1e20 becomes "1e+20".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

struct Cell
{
    QString reference;
    QString type;
    QString value;      // <v>
    QString inlineText; // <is>
    // Tells a cell without <v> from one whose <v> is empty.
    bool hasValue = false;
};

bool cellText(const Cell& cell, const QStringList& shared, QString* text, QString* error)
{
    // Comes before the hasValue test because an inline string has its text in <is> and needs no
    // <v>.
    if (cell.type == QLatin1String("inlineStr")) {
        *text = cell.inlineText;
        return true;
    }
    if (!cell.hasValue) {
        text->clear();
        return true;
    }
    if (cell.type == QLatin1String("s")) {
        bool ok = false;
        // The value is an index from 0 into the shared strings: with 5 strings, 0 to 4 are valid.
        // Anything else is refused, since shared.at() requires a valid index.
        const int index = cell.value.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= shared.size())
            return fail(error, XlsxPartsText::tr("单元格%1引用的共享字符串%2不存在。").arg(cell.reference, cell.value));
        *text = shared.at(index);
    } else if (cell.type == QLatin1String("b")) {
        *text = cell.value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    } else if (cell.type.isEmpty() || cell.type == QLatin1String("n")) {
        *text = numberText(cell.value);
    } else {
        *text = cell.value; // "str" (a formula's text), "e" (an error such as #N/A), "d" (an ISO date)
    }
    return true;
}

// Reads one <c> element (the reader stands on its start) into cell.
bool readCell(QXmlStreamReader& xml, Cell* cell)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    cell->reference = attributes.value(QLatin1String("r")).toString();
    cell->type = attributes.value(QLatin1String("t")).toString();
    // Each child is consumed together with its end tag, so the </c> met here is the cell's own.
    // For <f>1+1</f><v>2</v> the formula is skipped and its stored result "2" is kept.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = next(xml);
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("v")) {
                cell->value = xml.readElementText();
                cell->hasValue = true;
            } else if (xml.name() == QLatin1String("is")) {
                // On false the error is already in the reader; readWorksheet stops and finished()
                // turns it into the message.
                if (!collectText(xml, &cell->inlineText))
                    return false;
            } else {
                xml.skipCurrentElement(); // a formula or an extension
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("c")) {
            return true;
        }
        if (cell->value.size() > TextGridLimits::MaxCellChars) {
            xml.raiseError(XlsxPartsText::tr("value longer than %1 characters").arg(TextGridLimits::MaxCellChars));
            return false;
        }
    }
    return false;
}

} // namespace

// The letters are a base-26 number with A as 1, so "B12" gives column 2, row 12. The outputs are
// written only on success. Lower case is accepted; "$B$2", "B" and "12" are not.
bool parseCellReference(QStringView reference, int* row, int* column)
{
    qsizetype i = 0;
    qint64 c = 0;
    while (i < reference.size() && reference[i].isLetter() && reference[i].unicode() < 128) {
        c = c * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
        // 16384 is column XFD (24·676 + 6·26 + 4), the last one of the format; XFE is refused.
        if (c > 16384 || ++i > 3)
            return false;
    }
    if (i == 0 || i == reference.size())
        return false;
    qint64 r = 0;
    for (; i < reference.size(); ++i) {
        const char16_t d = reference[i].unicode();
        if (d < u'0' || d > u'9')
            return false;
        r = r * 10 + (d - u'0');
        // Tested after every digit, so a long run of digits is refused before r could overflow.
        // 1048576 is the last row of the format.
        if (r > 1048576)
            return false;
    }
    if (r < 1)
        return false;
    *row = int(r);
    *column = int(c);
    return true;
}

// Works in two steps: the first <sheet> of the workbook gives a relationship id, and the
// relationships translate that id into a part name. The order of the <Relationship> elements does
// not matter.
bool findParts(const QByteArray& workbookXml, const QByteArray& relsXml, QString* sheetPart, QString* stringsPart,
               QString* error)
{
    QString sheetId;
    QXmlStreamReader workbook(workbookXml);
    while (nextStart(workbook)) {
        if (workbook.name() == QLatin1String("sheet")) {
            sheetId = relationshipId(workbook.attributes());
            // Leaving early is no error for finished(); the rest of the workbook part is not read.
            break;
        }
    }
    if (!finished(workbook, QStringLiteral("workbook.xml"), error))
        return false;
    if (sheetId.isEmpty())
        return fail(error, XlsxPartsText::tr("工作簿中没有工作表。"));
    QXmlStreamReader rels(relsXml);
    sheetPart->clear();
    stringsPart->clear();
    while (nextStart(rels)) {
        if (rels.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes a = rels.attributes();
        const QString target = resolve(a.value(QLatin1String("Target")).toString());
        if (a.value(QLatin1String("Id")) == sheetId)
            *sheetPart = target;
        else if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
            *stringsPart = target;
    }
    if (!finished(rels, QStringLiteral("workbook.xml.rels"), error))
        return false;
    if (sheetPart->isEmpty())
        return fail(error, XlsxPartsText::tr("工作簿中找不到第一个工作表（%1）。").arg(sheetId));
    return true;
}

bool readSharedStrings(const QByteArray& xml, QStringList* strings, QString* error)
{
    QXmlStreamReader reader(xml);
    QStringList found;
    while (nextStart(reader)) {
        if (reader.name() != QLatin1String("si"))
            continue;
        // Exactly MaxSharedStrings strings are accepted; the next <si> is refused before its text
        // is read.
        if (found.size() >= TextGridLimits::MaxSharedStrings)
            return fail(error, XlsxPartsText::tr("工作簿的共享字符串超过%1个。").arg(TextGridLimits::MaxSharedStrings));
        QString text;
        if (!collectText(reader, &text))
            break;
        // An empty string is kept as well: cells refer to strings by position, and skipping one
        // would shift all that follow.
        found << text;
    }
    if (!finished(reader, QStringLiteral("sharedStrings.xml"), error))
        return false;
    *strings = found;
    return true;
}

// Collects the cells in a sparse map first, then lays them out as lines. The caller's grid is
// replaced only at the end, so a failure leaves it as it was.
bool readWorksheet(const QByteArray& xml, const QStringList& sharedStrings, TextGrid* grid, QString* error)
{
    QXmlStreamReader reader(xml);
    QMap<int, QMap<int, QString>> cells;
    int row = 0, column = 0; // where a cell without a reference lands: after the previous one
    while (nextStart(reader)) {
        if (reader.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = reader.attributes().value(QLatin1String("r")).toInt(&ok);
            // A row without a number follows the previous one. The column restarts at 0 so that
            // its first cell lands in column 1.
            row = ok ? r : row + 1;
            column = 0;
            continue;
        }
        if (reader.name() != QLatin1String("c"))
            continue;
        Cell cell;
        if (!readCell(reader, &cell))
            break;
        // The defaults hold when the cell has no reference: after D3, such a cell lands in E3. The
        // r < 1 test catches a cell before any row and a row numbered 0.
        int r = row, c = column + 1;
        if ((!cell.reference.isEmpty() && !parseCellReference(cell.reference, &r, &c)) || r < 1)
            return fail(error, XlsxPartsText::tr("工作表中的单元格引用“%1”无效。").arg(cell.reference));
        // The position moves on even for a cell that turns out empty, or the cells without a
        // reference after it would land too far left.
        row = r;
        column = c;
        QString text;
        if (!cellText(cell, sharedStrings, &text, error))
            return false;
        if (text.isEmpty())
            continue; // a formatted but empty cell, wherever it lies, is no content
        if (r > TextGridLimits::MaxRows || c > TextGridLimits::MaxColumns)
            return fail(error,
                        XlsxPartsText::tr("单元格%1超出了%2行、%3列的范围。")
                            .arg(cell.reference.isEmpty() ? QStringLiteral("R%1C%2").arg(r).arg(c) : cell.reference)
                            .arg(TextGridLimits::MaxRows)
                            .arg(TextGridLimits::MaxColumns));
        // When two cells with text claim the same place, the later one wins.
        cells[r][c] = text;
    }
    if (!finished(reader, XlsxPartsText::tr("工作表"), error))
        return false;
    TextGrid out;
    const int lastRow = cells.isEmpty() ? 0 : cells.lastKey();
    // Gaps are filled: cells A1 and C3 alone give three lines, one with a single text, an empty
    // one, and one of two empty texts and the third. Lines are not padded to equal length.
    for (int r = 1; r <= lastRow; ++r) {
        QStringList line;
        const QMap<int, QString> rowCells = cells.value(r);
        if (!rowCells.isEmpty()) {
            const int lastColumn = rowCells.lastKey();
            for (int c = 1; c <= lastColumn; ++c)
                line << rowCells.value(c);
        }
        out << line;
    }
    *grid = out;
    return true;
}

} // namespace XlsxParts
