// SPDX-License-Identifier: MIT
#include "ContentCheck.h"

#include "DownloadChecks.h"

#include "project/Cp936.h"
#include "project/VariableRules.h"
#include "project/VariableVocabulary.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>

namespace {

// The context of this file's texts in the translation catalogue.
struct ContentCheckText
{
    // Gives the struct a static tr() with the context "ContentCheck", so the free functions here
    // can translate without being a QObject.
    Q_DECLARE_TR_FUNCTIONS(ContentCheck)
};

} // namespace

namespace {

using Text = VariableRecord::Text;

// Rows are counted from 0 in the table and from 1 in the message: {0, 2} becomes "1、3".
QString rowList(const QList<int>& rows)
{
    QStringList numbers;
    for (int row : rows)
        numbers << QString::number(row + 1);
    return numbers.join(ContentCheckText::tr("、"));
}

// Names used by more than one variable, in the order of their first use.
void findRepeats(const VariableTable& table, Text field, QStringList* findings)
{
    QMap<QByteArray, QList<int>> rows;
    QList<QByteArray> order;
    for (int i = 0; i < table.variableCount(); ++i) {
        const QByteArray name = table.slot(i).textBytes(field);
        if (name.isEmpty())
            continue; // an empty 对接名称 is its own finding; the dialogs never store an empty 变量名称
        // The map sorts its keys by bytes, so the order of first use is kept in a list of its own.
        // This must come before the append below, which creates the key.
        if (!rows.contains(name))
            order << name;
        rows[name] << i;
    }
    for (const QByteArray& name : order) {
        // value() returns a temporary; binding it to a const reference keeps it alive for the rest
        // of the loop body.
        const QList<int>& used = rows.value(name);
        if (used.size() > 1)
            *findings << ContentCheckText::tr("%1“%2”重复：第%3个变量。")
                             .arg(VariableRecord::label(field), Cp936::decode(name), rowList(used));
    }
}

// The registers a variable reads from its address on: two for the 32-bit types and floating point, one else.
int registersRead(const VariableRecord& record)
{
    return VariableRules::showsWordOrder(record.dataType()) ? 2 : 1;
}

// Two variables reading the same register of one station and register type (a 32-bit one reads the next
// register too): each pair once, in row order, with the first register both read.
void findOverlaps(const VariableTable& table, QStringList* findings)
{
    for (int i = 0; i < table.variableCount(); ++i) {
        const VariableRecord& a = table.slot(i);
        const int aFirst = a.address();
        const int aLast = aFirst + registersRead(a) - 1;
        for (int j = i + 1; j < table.variableCount(); ++j) {
            const VariableRecord& b = table.slot(j);
            if (b.station() != a.station() || b.regType() != a.regType())
                continue;
            const int bFirst = b.address();
            const int bLast = bFirst + registersRead(b) - 1;
            if (bFirst > aLast || aFirst > bLast)
                continue;
            *findings << ContentCheckText::tr("%1与%2读取同一寄存器（站地址%3，%4%5）。")
                             .arg(describeVariable(i, a), describeVariable(j, b))
                             .arg(a.station())
                             .arg(VariableVocabulary::listAddressPrefix(a.regType()))
                             .arg(std::max(aFirst, bFirst));
        }
    }
}

void checkServer(const CommSettings& settings, QStringList* findings)
{
    // A protocol without a record gives no finding here; checkSettingsCommands refuses it with its
    // own message.
    const SettingsRecord* record = settings.record(settings.protocol);
    if (!record)
        return;
    // Every protocol record names its server and port alike.
    const int host = record->layout().indexOf(QStringLiteral("host"));
    const int port = record->layout().indexOf(QStringLiteral("port"));
    const QString protocol = CommSettings::shownProtocolName(settings.protocol);
    // An address of blanks alone counts as empty. The port below is not trimmed, so " 80" is
    // reported.
    if (record->textBytes(host).trimmed().isEmpty())
        *findings << ContentCheckText::tr("%1的“%2”为空。").arg(protocol, record->fieldAt(host).shownLabel());
    if (!isPortNumber(record->textBytes(port)))
        *findings << ContentCheckText::tr("%1的“%2”（%3）不是1到65535之间的数字。")
                         .arg(protocol, record->fieldAt(port).shownLabel(), record->text(port));
}

} // namespace

bool isPortNumber(const QByteArray& text)
{
    // Five digits at most keep the value at 99999 or less, so the sum cannot overflow an int.
    // Leading zeros are fine within that length: "00080" is 80.
    if (text.isEmpty() || text.size() > 5)
        return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

QStringList checkDownloadContent(ConnectionKind connection, const CommSettings& settings, const VariableTable& table)
{
    QStringList findings;
    for (int i = 0; i < table.variableCount(); ++i) {
        if (table.slot(i).textBytes(Text::BindName).isEmpty())
            findings << ContentCheckText::tr("%1的对接名称为空。").arg(describeVariable(i, table.slot(i)));
    }
    findRepeats(table, Text::BindName, &findings);
    findRepeats(table, Text::VarName, &findings);
    findOverlaps(table, &findings);
    if (connection == ConnectionKind::Serial)
        checkServer(settings, &findings);
    return findings;
}
