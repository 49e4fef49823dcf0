// SPDX-License-Identifier: MIT
#include "ProjectOverrides.h"

#include "JsonFieldReader.h"
#include "LineSettings.h"
#include "PageDefaults.h"
#include "ProjectJson.h"
#include "Secrets.h"
#include "VariableTable.h"
#include "VariableVocabulary.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// The context of this file's texts in the translation catalogue.
struct ProjectOverridesText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectOverrides)
};

const QString protocolPath = QStringLiteral("protocol");

// The serial line by its four settings instead of serialCode (each also a member of the JSON form).
const QStringList& lineMembers()
{
    static const QStringList members = {QStringLiteral("baud"), QStringLiteral("dataBits"), QStringLiteral("parity"),
                                        QStringLiteral("stopBits")};
    return members;
}

// "variables[3]" as the name and the index 3; a plain name has index -1.
struct PathStep
{
    QString name;
    int index = -1;
};

bool splitPath(const QString& path, QList<PathStep>* steps)
{
    static const QRegularExpression step(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\[(\\d{1,4})\\])?$"));
    steps->clear();
    for (const QString& part : path.split(QLatin1Char('.'))) {
        const QRegularExpressionMatch m = step.match(part);
        if (!m.hasMatch())
            return false;
        steps->append({m.captured(1), m.captured(2).isEmpty() ? -1 : m.captured(2).toInt()});
    }
    return !steps->isEmpty();
}

// Every member path the JSON form writes, for any protocol, with variables as "variables[].key".
QSet<QString> knownPaths()
{
    QSet<QString> paths(lineMembers().begin(), lineMembers().end());
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        QByteArray json;
        if (!encodeProjectJson(PageDefaults::newProject(p), &json, nullptr))
            continue;
        const QJsonObject root = QJsonDocument::fromJson(json).object();
        for (auto it = root.begin(); it != root.end(); ++it) {
            if (it.value().isObject()) {
                for (const QString& key : it.value().toObject().keys())
                    paths.insert(it.key() + QLatin1Char('.') + key);
            } else if (it.value().isArray()) {
                for (const QString& key : it.value().toArray().first().toObject().keys())
                    paths.insert(it.key() + QStringLiteral("[].") + key);
            } else {
                paths.insert(it.key());
            }
        }
    }
    return paths;
}

// The cell's text as the JSON value the member has: a text member keeps the text as it is; a number or a
// flag gets a number or true/false, and otherwise the text, which the reader reads as a name ("4X",
// "mqtt") or refuses with its own message.
QJsonValue typedValue(const QString& text, const QJsonValue& existing)
{
    if (existing.isString())
        return text;
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    return ok ? QJsonValue(number) : QJsonValue(text);
}

bool fail(QString* error, const QString& path, const QString& reason)
{
    *error = path + QStringLiteral("：") + reason;
    return false;
}

// Sets the member at steps[at..] inside `node`, creating a missing object on the way so that the reader names
// what is wrong with it.
bool setMember(QJsonObject& node, const QList<PathStep>& steps, int at, const QString& done, const QString& text,
               QString* error)
{
    const PathStep& step = steps.at(at);
    const QString here = done.isEmpty() ? step.name : done + QLatin1Char('.') + step.name;
    const bool last = at + 1 == steps.size();
    if (step.index < 0) {
        if (last) {
            node.insert(step.name, typedValue(text, node.value(step.name)));
            return true;
        }
        QJsonObject child = node.value(step.name).toObject();
        if (!setMember(child, steps, at + 1, here, text, error))
            return false;
        node.insert(step.name, child);
        return true;
    }
    QJsonArray array = node.value(step.name).toArray();
    const QString indexed = here + QStringLiteral("[%1]").arg(step.index);
    if (step.index >= array.size())
        return fail(error, indexed, ProjectOverridesText::tr("工程中只有%1个变量。").arg(array.size()));
    if (last)
        return fail(error, indexed, ProjectOverridesText::tr("应指定变量的成员，如%1.bindName。").arg(indexed));
    QJsonObject child = array.at(step.index).toObject();
    if (!setMember(child, steps, at + 1, indexed, text, error))
        return false;
    array.replace(step.index, child);
    node.insert(step.name, array);
    return true;
}

// serialCode as the four line settings, so that one of them can be given alone.
void spellOutLine(QJsonObject& root)
{
    if (!root.contains(QStringLiteral("serialCode")))
        return;
    const LineSettings line = LineSettings::fromSerialCode(quint16(root.value(QStringLiteral("serialCode")).toInt()));
    root.remove(QStringLiteral("serialCode"));
    root.insert(QStringLiteral("baud"), line.baud);
    root.insert(QStringLiteral("dataBits"), line.dataBits);
    root.insert(QStringLiteral("parity"), LineSettings::parityName(line.parity));
    root.insert(QStringLiteral("stopBits"), line.stopBits);
}

bool setOverride(QJsonObject& root, const ProjectOverride& o, QString* error)
{
    QList<PathStep> steps;
    if (!splitPath(o.path, &steps) || !isProjectMemberPath(o.path))
        return fail(error, o.path, ProjectOverridesText::tr("不是工程JSON形式中的成员。"));
    if (lineMembers().contains(o.path))
        spellOutLine(root);
    return setMember(root, steps, 0, QString(), o.value, error);
}

// The protocol is not a member like the others: the record that goes with it must be in the document before
// its members can be given. Checked by the JSON reader's own rule for the member.
bool setProtocol(Project& project, const QString& text, QString* error)
{
    const QJsonObject member{{protocolPath, typedValue(text, QJsonValue(0))}};
    JsonFieldReader reader(member, QString(), error);
    int protocol = 0;
    if (!reader.code(protocolPath, 0, 255, VariableVocabulary::parseProtocol, QStringLiteral("mqtt、tcp、zty、http"),
                     &protocol))
        return false;
    project.settings.protocol = quint16(protocol);
    return true;
}

bool encode(const Project& project, QJsonObject* root, QString* error)
{
    QByteArray json;
    if (!encodeProjectJson(project, &json, error))
        return false;
    *root = QJsonDocument::fromJson(json).object();
    return true;
}

// The overrides other than the protocol applied to `project`, whose JSON form is `root`, in one document;
// false with the reason.
bool applyMembers(Project& project, QJsonObject root, const QList<ProjectOverride>& overrides, QString* error)
{
    for (const ProjectOverride& o : overrides) {
        if (!setOverride(root, o, error))
            return false;
    }
    // Settings alone are read back without the variables, which stay as the project has them: reading 128
    // variables again for every unit of a fleet would cost most of the manifest's check.
    const bool variablesGiven = std::any_of(overrides.begin(), overrides.end(), [](const ProjectOverride& o) {
        return o.path.startsWith(QLatin1String("variables"));
    });
    if (!variablesGiven)
        root.remove(QStringLiteral("variables"));
    const VariableTable table = project.table;
    if (!decodeProjectJson(QJsonDocument(root).toJson(QJsonDocument::Compact), project, error))
        return false;
    if (!variablesGiven)
        project.table = table;
    return true;
}

// A refusal of the reader names the member first: "mqtt.clientId：…". The caller names the member already.
QString withoutPath(const QString& path, const QString& reason)
{
    const QString prefix = path + QStringLiteral("：");
    return reason.startsWith(prefix) ? reason.mid(prefix.size()) : reason;
}

} // namespace

bool isProjectMemberPath(const QString& path)
{
    static const QSet<QString> known = knownPaths();
    static const QRegularExpression variable(QStringLiteral("^variables\\[(\\d{1,4})\\]\\.(.+)$"));
    const QRegularExpressionMatch m = variable.match(path);
    if (!m.hasMatch())
        return known.contains(path);
    return m.captured(1).toInt() < VariableTable::Capacity &&
           known.contains(QStringLiteral("variables[].") + m.captured(2));
}

bool isSecretMemberPath(const QString& path)
{
    const CommSettings settings;
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        const SettingsRecord& record = *settings.record(p);
        for (int f = 0; f < int(record.layout().fields.size()); ++f) {
            const QString member =
                QLatin1String(record.layout().key) + QLatin1Char('.') + QLatin1String(record.fieldAt(f).key);
            if (member == path)
                return Secrets::isSecretField(record, f);
        }
    }
    return false;
}

QMap<int, QString> applyProjectOverrides(Project& project, const QList<ProjectOverride>& overrides)
{
    if (overrides.isEmpty())
        return {};
    return ProjectOverrider(project).apply(overrides, &project);
}

ProjectOverrider::ProjectOverrider(const Project& base) : m_base(base)
{
    encode(m_base, &m_form, &m_formError);
}

QMap<int, QString> ProjectOverrider::apply(const QList<ProjectOverride>& overrides, Project* result) const
{
    QMap<int, QString> refused;
    if (overrides.isEmpty()) {
        *result = m_base;
        return refused;
    }
    Project staged = m_base;
    QList<ProjectOverride> members;
    QList<int> memberIndexes;
    bool protocolGiven = false;
    const bool codeGiven = std::any_of(overrides.begin(), overrides.end(),
                                       [](const ProjectOverride& o) { return o.path == QLatin1String("serialCode"); });
    for (int i = 0; i < overrides.size(); ++i) {
        QString error;
        if (codeGiven && lineMembers().contains(overrides.at(i).path)) {
            // As in a JSON project: the line is given by its code or by its settings, never both.
            refused.insert(i, ProjectOverridesText::tr("不能与serialCode同时给出。"));
        } else if (overrides.at(i).path != protocolPath) {
            members << overrides.at(i);
            memberIndexes << i;
        } else if (!setProtocol(staged, overrides.at(i).value, &error)) {
            refused.insert(i, withoutPath(protocolPath, error));
        } else {
            protocolGiven = true;
        }
    }
    QJsonObject root = m_form;
    QString error = m_formError;
    if (protocolGiven) {
        // A new protocol brings its own record into the form.
        error.clear();
        encode(staged, &root, &error);
    }
    if (!error.isEmpty()) {
        // The project itself has no JSON form (a text that is not code page 936): no member is at fault.
        refused.insert(-1, error);
        return refused;
    }
    if (refused.isEmpty() && applyMembers(staged, root, members, &error)) {
        *result = staged;
        return refused;
    }
    // Something was refused: each member on its own names the cells at fault.
    bool named = !refused.isEmpty();
    for (int m = 0; m < members.size(); ++m) {
        Project alone = staged;
        QString reason;
        if (!applyMembers(alone, root, {members.at(m)}, &reason)) {
            refused.insert(memberIndexes.at(m), withoutPath(members.at(m).path, reason));
            named = true;
        }
    }
    if (!named)
        refused.insert(-1, error);
    return refused;
}
