#pragma once

#include <QString>
#include <QStringList>

class VariableRecord;

// The core's words for codes (data types, register types, switches, protocols) and the list's captions, as the
// window shows them in the interface language. The core keeps its Chinese words: they are what the files and the
// unit's tables hold, so the window translates them only where it shows them.
namespace ShownWords {

// A word of the core in the interface language; a text that is not one of them comes back unchanged.
QString shown(const QString& word);
QStringList shown(const QStringList& words);

// The 18 texts of one variable-list row and the list's captions, shown.
QStringList variableRow(const VariableRecord& record);
QStringList variableListHeaders();
// A storage period as the list shows it: "5分钟".
QString period(const QString& minutes);

} // namespace ShownWords
