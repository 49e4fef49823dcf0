// SPDX-License-Identifier: MIT
#include "ProjectDiff.h"

#include "ProjectJson.h"
#include "ProjectOverrides.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace {

// Compares two projects through their JSON form, so a difference is named by the member path a
// reader of that form knows. Both projects are encoded, member names are ranked by first
// appearance, the settings are walked recursively, and the variables are paired before their
// fields are compared. The text lines and the JSON report are two renderings of that one result,
// and both leave out the old and new values of an entry marked secret.
struct ProjectDiffText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectDiff)
};

// These two must equal the member names the encoder writes. With another variablesKey the variable
// list would be compared as one setting, and with another nameKey every variable would seem to
// have the same empty name.
const QString variablesKey = QStringLiteral("variables");
const QString nameKey = QStringLiteral("varName");

// Every member name by where it first stands in the JSON form, which writes one member a line: changes are
// listed in the form's own order, not alphabetically.
void rankMembers(const QByteArray& json, QHash<QString, int>* rank)
{
    const auto isNameChar = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    };
    for (qsizetype start = 0; start < json.size();) {
        qsizetype end = json.indexOf('\n', start);
        if (end < 0)
            end = json.size();
        const QByteArrayView line = QByteArrayView(json).sliced(start, end - start).trimmed();
        start = end + 1;
        // close runs from behind the opening quote to the first character that is no name
        // character. For `"baud": 9600` it stops at 5, the closing quote, and the key is the 4
        // characters from 1. Brackets, bare array items and empty lines fail the test below and
        // are skipped.
        qsizetype close = 1;
        while (close < line.size() && isNameChar(line.at(close)))
            ++close;
        if (!line.startsWith('"') || close == 1 || close >= line.size() || line.at(close) != '"' ||
            !line.sliced(close + 1).trimmed().startsWith(':'))
            continue;
        const QString key = QString::fromLatin1(line.sliced(1, close - 1));
        // The first appearance wins, and the size before the insertion is the next free rank.
        // Ranks go by the bare name, so members of the same name in different objects share one.
        if (!rank->contains(key))
            rank->insert(key, int(rank->size()));
    }
}

bool jsonForm(const Project& project, QJsonObject* form, QHash<QString, int>* rank, QString* error)
{
    QByteArray json;
    if (!encodeProjectJson(project, &json, error))
        return false;
    // The order has to be taken from the text: QJsonObject sorts its keys, so it is lost once the
    // form is parsed.
    rankMembers(json, rank);
    *form = QJsonDocument::fromJson(json).object();
    return true;
}

void compareObjects(const QJsonObject& a, const QJsonObject& b, const QString& prefix, const QHash<QString, int>& rank,
                    QList<ProjectDiff::Value>* out)
{
    // The union of both key sets, so that a member present on one side only is compared too.
    QStringList keys = a.keys();
    for (const QString& k : b.keys()) {
        if (!a.contains(k))
            keys << k;
    }
    // A name without a rank gets 1 << 20 and sorts behind the ranked ones.
    std::sort(keys.begin(), keys.end(),
              [&rank](const QString& x, const QString& y) { return rank.value(x, 1 << 20) < rank.value(y, 1 << 20); });
    for (const QString& k : keys) {
        // Only the top-level list is left out here, since compareVariables handles it; an empty
        // prefix marks the top level.
        if (prefix.isEmpty() && k == variablesKey)
            continue;
        const QJsonValue va = a.value(k);
        const QJsonValue vb = b.value(k);
        if (va == vb)
            continue;
        const QString path = prefix.isEmpty() ? k : prefix + QLatin1Char('.') + k;
        // If one side lacks the object, toObject() gives an empty one, and each member of the
        // other side is listed under its own path instead of the whole object as one value.
        if (va.isObject() || vb.isObject()) {
            compareObjects(va.toObject(), vb.toObject(), path, rank, out);
            continue;
        }
        // The secret test sees the full path for a setting, but only the field name for a
        // variable's field, because variables are compared with an empty prefix.
        out->append({path, va, vb, isSecretMemberPath(path)});
    }
}

// The variables that changed their place among the others: all but the longest run that kept its order (a
// longest increasing subsequence of the new slots, taken in the old order). One variable dragged elsewhere is
// one move, not a move of every variable it passed.
QSet<int> movedOnes(const QList<int>& partnerOfA)
{
    QList<int> olds; // old slots of the matched variables, in old order
    for (int i = 0; i < partnerOfA.size(); ++i) {
        if (partnerOfA.at(i) >= 0)
            olds << i;
    }
    QList<int> tails; // index into olds of the smallest tail of a run of each length
    QList<int> before(olds.size(), -1);
    // For the partners {1, 2, 0} the first two variables extend the run, and the third, slot 0,
    // replaces the tail of length 1. tails ends as {2, 1}; following before from its last entry
    // keeps 1 and 0, so only the third variable counts as moved.
    for (int k = 0; k < olds.size(); ++k) {
        const int slot = partnerOfA.at(olds.at(k));
        // The binary search works because the slots behind tails always increase. No two variables
        // share a partner slot, so equal slots do not arise.
        const auto at = std::lower_bound(tails.begin(), tails.end(), slot,
                                         [&](int t, int value) { return partnerOfA.at(olds.at(t)) < value; });
        const qsizetype length = at - tails.begin();
        if (length > 0)
            before[k] = tails.at(length - 1);
        if (at == tails.end())
            tails << k;
        else
            *at = k;
    }
    QSet<int> kept;
    // tails is not itself the run, as later entries may have replaced earlier ones; the run is
    // recovered backwards through before. Without matched variables the loop starts at -1 and ends
    // at once.
    for (int k = tails.isEmpty() ? -1 : tails.last(); k >= 0; k = before.at(k))
        kept.insert(olds.at(k));
    QSet<int> moved;
    for (int i : olds) {
        if (!kept.contains(i))
            moved.insert(i);
    }
    return moved;
}

// Variables matched by name first (the n-th of a name with the n-th of the same name), then whatever is left
// at the same slot: a renamed variable is a change of its slot, not a removal and an addition.
void compareVariables(const QJsonArray& a, const QJsonArray& b, const QHash<QString, int>& rank,
                      QList<ProjectDiff::Variable>* out)
{
    // The two lists mirror each other, and -1 means not matched yet. Every match must be entered
    // in both, or a variable could be paired twice or reported as added as well.
    QList<int> partnerOfA(a.size(), -1);
    QList<int> partnerOfB(b.size(), -1);
    QStringList namesOfB;
    for (const QJsonValue& v : b)
        namesOfB << v.toObject().value(nameKey).toString();
    for (int i = 0; i < a.size(); ++i) {
        const QString name = a.at(i).toObject().value(nameKey).toString();
        for (int j = 0; j < b.size(); ++j) {
            // Taking the first free slot of the same name is what pairs duplicates in order.
            if (partnerOfB.at(j) < 0 && namesOfB.at(j) == name) {
                partnerOfA[i] = j;
                partnerOfB[j] = i;
                break;
            }
        }
    }
    // Only a slot free on both sides is paired. With names {X, Y} before and {X, Z} after, slot 1
    // becomes one change of varName from Y to Z.
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (partnerOfA.at(i) < 0 && partnerOfB.at(i) < 0) {
            partnerOfA[i] = i;
            partnerOfB[i] = i;
        }
    }
    // Needs the finished pairing, since pairs made by slot count in the order as well.
    const QSet<int> moved = movedOnes(partnerOfA);
    QList<ProjectDiff::Variable> found;
    for (int i = 0; i < a.size(); ++i) {
        const QJsonObject va = a.at(i).toObject();
        const int j = partnerOfA.at(i);
        if (j < 0) {
            found.append({ProjectDiff::Variable::Change::Removed, i, -1, va.value(nameKey).toString(), {}});
            continue;
        }
        const QJsonObject vb = b.at(j).toObject();
        ProjectDiff::Variable v{ProjectDiff::Variable::Change::Changed, i, j, vb.value(nameKey).toString(), {}};
        if (va != vb)
            compareObjects(va, vb, QString(), rank, &v.fields);
        // A move takes precedence over a change, and the differing fields stay attached to it.
        if (moved.contains(i))
            v.change = ProjectDiff::Variable::Change::Moved;
        // A variable merely shifted by an insertion or removal is not reported: putting one new
        // variable in front of two others gives a single addition.
        if (moved.contains(i) || !v.fields.isEmpty())
            found.append(v);
    }
    for (int j = 0; j < b.size(); ++j) {
        if (partnerOfB.at(j) < 0)
            found.append(
                {ProjectDiff::Variable::Change::Added, -1, j, b.at(j).toObject().value(nameKey).toString(), {}});
    }
    // In the order of the new list, removed ones where they stood.
    std::stable_sort(found.begin(), found.end(), [](const ProjectDiff::Variable& x, const ProjectDiff::Variable& y) {
        // A removed variable has no new slot and sorts by its old one. On equal keys the stable
        // sort keeps the order of appending, in which additions come last.
        const int kx = x.afterSlot >= 0 ? x.afterSlot : x.beforeSlot;
        const int ky = y.afterSlot >= 0 ? y.afterSlot : y.beforeSlot;
        return kx < ky;
    });
    *out = found;
}

// A value as JSON writes it: a text in quotes with its control characters escaped, so that one change stays
// one line and a text from the file cannot drive the terminal.
QString shown(const QJsonValue& v)
{
    // Handled first because an undefined value placed in an array would be written as null and
    // look like a real value.
    if (v.isUndefined())
        return ProjectDiffText::tr("（无）");
    // The array is only a wrapper to get a scalar written; cutting the first and last byte turns
    // [9600] into 9600.
    const QByteArray array = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString valueText(const ProjectDiff::Value& v)
{
    if (v.secret)
        return QStringLiteral("%1: %2").arg(v.path, ProjectDiffText::tr("已更改"));
    // The arg() overload with several texts replaces all markers in one pass, so a "%1" inside a
    // stored value stays as it is.
    return QStringLiteral("%1: %2 → %3").arg(v.path, shown(v.before), shown(v.after));
}

QString slotText(int slot)
{
    return QStringLiteral("variables[%1]").arg(slot);
}

// These words are part of the JSON output and so are not translated, unlike the texts of lines().
QString changeKey(ProjectDiff::Variable::Change change)
{
    switch (change) {
    case ProjectDiff::Variable::Change::Added:
        return QStringLiteral("added");
    case ProjectDiff::Variable::Change::Removed:
        return QStringLiteral("removed");
    case ProjectDiff::Variable::Change::Moved:
        return QStringLiteral("moved");
    case ProjectDiff::Variable::Change::Changed:
        break;
    }
    return QStringLiteral("changed");
}

QJsonObject valueJson(const ProjectDiff::Value& v, const QString& pathKey)
{
    QJsonObject o{{pathKey, v.path}};
    if (v.secret) {
        // Returns before the values are added, so a secret entry carries its path and the flag
        // only.
        o.insert(QStringLiteral("secret"), true);
        return o;
    }
    // Inserting an undefined value into a QJsonObject would drop the key; null keeps "old" and
    // "new" present in every entry that is not secret.
    o.insert(QStringLiteral("old"), v.before.isUndefined() ? QJsonValue() : v.before);
    o.insert(QStringLiteral("new"), v.after.isUndefined() ? QJsonValue() : v.after);
    return o;
}

} // namespace

bool ProjectDiff::compare(const Project& before, const Project& after, ProjectDiff* diff, QString* error)
{
    QJsonObject a;
    QJsonObject b;
    QHash<QString, int> rank;
    // before is encoded first, so its order leads and names found only in after are ranked behind.
    // A failure of either returns before *diff is touched.
    if (!jsonForm(before, &a, &rank, error) || !jsonForm(after, &b, &rank, error))
        return false;
    // compareObjects appends, so results of an earlier call must go; compareVariables replaces its
    // list as a whole.
    diff->settings.clear();
    compareObjects(a, b, QString(), rank, &diff->settings);
    compareVariables(a.value(variablesKey).toArray(), b.value(variablesKey).toArray(), rank, &diff->variables);
    return true;
}

QStringList ProjectDiff::lines() const
{
    QStringList out;
    for (const Value& v : settings)
        out << QStringLiteral("~ ") + valueText(v);
    for (const Variable& v : variables) {
        QString head;
        switch (v.change) {
        case Variable::Change::Added:
            head = QStringLiteral("+ %1 %2").arg(slotText(v.afterSlot), shown(v.name));
            break;
        case Variable::Change::Removed:
            head = QStringLiteral("- %1 %2").arg(slotText(v.beforeSlot), shown(v.name));
            break;
        case Variable::Change::Moved:
            head = QStringLiteral("> %1 → %2 %3").arg(slotText(v.beforeSlot), slotText(v.afterSlot), shown(v.name));
            break;
        case Variable::Change::Changed:
            // A changed variable can have two different slots without being a move, when others
            // were inserted or removed ahead of it.
            head =
                v.beforeSlot == v.afterSlot
                    ? QStringLiteral("~ %1 %2").arg(slotText(v.afterSlot), shown(v.name))
                    : QStringLiteral("~ %1 → %2 %3").arg(slotText(v.beforeSlot), slotText(v.afterSlot), shown(v.name));
            break;
        }
        QStringList fields;
        for (const Value& f : v.fields)
            fields << valueText(f);
        out << (fields.isEmpty() ? head : head + QStringLiteral(": ") + fields.join(QStringLiteral("; ")));
    }
    return out;
}

QJsonObject ProjectDiff::toJson() const
{
    QJsonArray settingsJson;
    for (const Value& v : settings)
        settingsJson.append(valueJson(v, QStringLiteral("path")));
    QJsonArray variablesJson;
    for (const Variable& v : variables) {
        QJsonArray fields;
        for (const Value& f : v.fields)
            fields.append(valueJson(f, QStringLiteral("field")));
        // A slot of -1, the missing side of an addition or removal, is written as null.
        variablesJson.append(QJsonObject{
            {QStringLiteral("change"), changeKey(v.change)},
            {QStringLiteral("name"), v.name},
            {QStringLiteral("oldSlot"), v.beforeSlot >= 0 ? QJsonValue(v.beforeSlot) : QJsonValue()},
            {QStringLiteral("newSlot"), v.afterSlot >= 0 ? QJsonValue(v.afterSlot) : QJsonValue()},
            {QStringLiteral("fields"), fields},
        });
    }
    return QJsonObject{{QStringLiteral("equal"), isEqual()},
                       {QStringLiteral("settings"), settingsJson},
                       {QStringLiteral("variables"), variablesJson}};
}
