// SPDX-License-Identifier: MIT
#include "ContentCheck.h"

#include "DownloadChecks.h"

#include "project/Cp936.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// The context of this file's texts in the translation catalogue.
struct ContentCheckText
{
    Q_DECLARE_TR_FUNCTIONS(ContentCheck)
};

} // namespace

namespace {

using Text = VariableRecord::Text;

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
        if (!rows.contains(name))
            order << name;
        rows[name] << i;
    }
    for (const QByteArray& name : order) {
        const QList<int>& used = rows.value(name);
        if (used.size() > 1)
            *findings << ContentCheckText::tr("%1“%2”重复：第%3个变量。")
                             .arg(VariableRecord::label(field), Cp936::decode(name), rowList(used));
    }
}

void checkServer(const CommSettings& settings, QStringList* findings)
{
    const SettingsRecord* record = settings.record(settings.protocol);
    if (!record)
        return;
    // Every protocol record names its server and port alike.
    const int host = record->layout().indexOf(QStringLiteral("host"));
    const int port = record->layout().indexOf(QStringLiteral("port"));
    const QString protocol = CommSettings::shownProtocolName(settings.protocol);
    if (record->textBytes(host).trimmed().isEmpty())
        *findings << ContentCheckText::tr("%1的“%2”为空。").arg(protocol, record->fieldAt(host).shownLabel());
    if (!isPortNumber(record->textBytes(port)))
        *findings << ContentCheckText::tr("%1的“%2”（%3）不是1到65535之间的数字。")
                         .arg(protocol, record->fieldAt(port).shownLabel(), record->text(port));
}

} // namespace

bool isPortNumber(const QByteArray& text)
{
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
    if (connection == ConnectionKind::Serial)
        checkServer(settings, &findings);
    return findings;
}
