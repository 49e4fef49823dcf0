// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "ProjectSamples.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "project/ProjectLoader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The samples' names are unique, so a variable is found again by its name.
QString nameAt(const Project& project, int slot)
{
    // Slots shift when records are removed or inserted, so the tests ask for a name together with
    // the project it belongs to.
    return project.table.slot(slot).text(VariableRecord::Text::VarName);
}

} // namespace

// diff of two projects: settings by member path, variables by name and slot, secrets never in clear.
class TestDiffCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // All tests share this project with its five variables, in slots 0 to 4. They change copies of
    // it, never the member itself, apart from the password that initTestCase sets.
    Project m_base = ProjectSamples::editorProject(0, 5);

    // The extension in the name decides the format written. The path is returned so that a call
    // can stand right inside an argument list; a failed save therefore only warns, and the run
    // that needs the file then shows the failure.
    QString save(const QString& name, const Project& project)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        if (!saveProject(path, project, &error))
            qWarning() << error;
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        // The old password has to be in the shared project before any test saves it:
        // changedSettings later searches the output for exactly this text.
        QVERIFY(m_base.settings.mqtt.setText(Mqtt::Password, QStringLiteral("oldSecret77"), &error));
    }

    // The same project is saved in both formats and compared in both orders. Equality gives code 0
    // and no text at all, while --json still prints an object that says so.
    void equalInAnyMix()
    {
        const QString json = save(QStringLiteral("a.json"), m_base);
        const QString binary = save(QStringLiteral("a.cloudv22"), m_base);
        const CliRun run({QStringLiteral("diff"), json, binary});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.outText(), QString());
        const CliRun asJson({QStringLiteral("diff"), binary, json, QStringLiteral("--json")});
        QCOMPARE(asJson.code, 0);
        // A missing key or output that is not JSON would read as false here, so the check fails in
        // those cases as well.
        QCOMPARE(QJsonDocument::fromJson(asJson.out).object().value(QStringLiteral("equal")).toBool(), true);
    }

    // Changes a number, a secret and a text with a line break, then checks the text form and the
    // JSON form of the same comparison. The two files have different formats, which must not add
    // any difference of its own.
    void changedSettings()
    {
        Project changed = m_base;
        changed.settings.uploadPeriod = 60;
        QString error;
        QVERIFY(changed.settings.mqtt.setText(Mqtt::Password, QStringLiteral("newSecret88"), &error));
        QVERIFY(changed.settings.mqtt.setText(Mqtt::ClientId, QStringLiteral("pump\n7"), &error));
        const QString a = save(QStringLiteral("s1.json"), m_base);
        const QString b = save(QStringLiteral("s2.cloudv22"), changed);
        const CliRun run({QStringLiteral("diff"), a, b});
        // Code 1 means that the projects differ. It is a regular result, apart from code 2, which
        // errors() expects for failures.
        QCOMPARE(run.code, 1);
        const QStringList lines = run.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The count also guards the escaping: a raw line break in the client ID would split its
        // line and give four.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("~ uploadPeriod: %1 → 60").arg(m_base.settings.uploadPeriod));
        QCOMPARE(lines.at(1), QStringLiteral("~ mqtt.password: 已更改"));
        // A text from the file stays on its line, its line break escaped.
        QVERIFY2(lines.at(2).startsWith(QStringLiteral("~ mqtt.clientId: \"")), qPrintable(lines.at(2)));
        QVERIFY(lines.at(2).endsWith(QStringLiteral(" → \"pump\\n7\"")));

        // The option stands ahead of the files here and behind them in equalInAnyMix; both places
        // have to work.
        const CliRun json({QStringLiteral("diff"), QStringLiteral("--json"), a, b});
        QCOMPARE(json.code, 1);
        const QJsonArray settings =
            QJsonDocument::fromJson(json.out).object().value(QStringLiteral("settings")).toArray();
        QCOMPARE(settings.size(), 3);
        QCOMPARE(settings.at(0).toObject().value(QStringLiteral("new")).toInt(), 60);
        // The whole object is compared, so a secret's entry may hold nothing besides its path and
        // the mark. An extra key with the old or new value would fail.
        QCOMPARE(settings.at(1).toObject(), (QJsonObject{{QStringLiteral("path"), QStringLiteral("mqtt.password")},
                                                         {QStringLiteral("secret"), true}}));
        for (const QByteArray& out : {run.out, json.out}) {
            QVERIFY(!out.contains("oldSecret77"));
            QVERIFY(!out.contains("newSecret88"));
        }
    }

    void variables()
    {
        Project changed = m_base;
        VariableTable& t = changed.table;
        // Slot 1 moves to the end, slot 3's address changes, slot 4 goes, a new one comes.
        const VariableRecord moved = t.slot(1);
        // With the slots named A B C D E, this leaves A C D E. D then gets its new address in slot
        // 2, E is removed from slot 3, X is inserted there and B goes to slot 4, which gives A C D
        // X B. Each index below counts in the table as it stands after the step before.
        t.removeRecord(1);
        t.slot(2).setAddress(quint16(t.slot(2).address() + 1)); // the former slot 3
        t.removeRecord(3);                                      // the former slot 4
        VariableRecord added = ProjectSamples::editorRecord(40);
        // The new record needs a name that the base project lacks, since one found there would be
        // matched with the old variable and not count as added.
        QVERIFY(t.insertRecord(3, added));
        QVERIFY(t.insertRecord(4, moved));
        const CliRun run({QStringLiteral("diff"), save(QStringLiteral("v1.json"), m_base),
                          save(QStringLiteral("v2.json"), changed)});
        QCOMPARE(run.code, 1);
        // Names as JSON writes them: their quotes escaped.
        const auto q = [](const QString& name) {
            // The name is wrapped in an array of one element to have it quoted and escaped, and
            // the brackets are cut off again: the 6 bytes of ["ab"] become the 4 bytes of "ab".
            const QByteArray a = QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact);
            return QString::fromUtf8(a.mid(1, a.size() - 2));
        };
        // Slot 2 only follows the move up: it kept its order among the others and is not named.
        const QStringList expected{
            QStringLiteral("~ variables[3] → variables[2] %1: address: %2 → %3")
                .arg(q(nameAt(m_base, 3)))
                .arg(m_base.table.slot(3).address())
                .arg(m_base.table.slot(3).address() + 1),
            QStringLiteral("+ variables[3] %1").arg(q(nameAt(changed, 3))),
            QStringLiteral("> variables[1] → variables[4] %1").arg(q(nameAt(m_base, 1))),
            QStringLiteral("- variables[4] %1").arg(q(nameAt(m_base, 4))),
        };
        // The order counts as well: lines for variables in the new project come first, by their
        // new slot (2, 3, 4), and the removed one comes last.
        QCOMPARE(run.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    }

    // A variable dragged past many others is one move; the others only make room.
    void oneMoveIsOneLine()
    {
        // Moving slot 3 to slot 15 shifts the twelve variables from slots 4 to 15 down by one. A
        // comparison slot by slot would report thirteen differences where the user made one.
        const Project base = ProjectSamples::editorProject(0, 20);
        Project changed = base;
        const VariableRecord dragged = changed.table.slot(3);
        changed.table.removeRecord(3);
        QVERIFY(changed.table.insertRecord(15, dragged));
        const CliRun run({QStringLiteral("diff"), QStringLiteral("--json"), save(QStringLiteral("m1.json"), base),
                          save(QStringLiteral("m2.cloudv22"), changed)});
        QCOMPARE(run.code, 1);
        const QJsonArray vars = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("variables")).toArray();
        QCOMPARE(vars.size(), 1);
        QCOMPARE(vars.at(0).toObject().value(QStringLiteral("change")).toString(), QStringLiteral("moved"));
        // The old slot counts in the first project and the new one in the second, both from 0.
        QCOMPARE(vars.at(0).toObject().value(QStringLiteral("oldSlot")).toInt(), 3);
        QCOMPARE(vars.at(0).toObject().value(QStringLiteral("newSlot")).toInt(), 15);
        QCOMPARE(vars.at(0).toObject().value(QStringLiteral("name")).toString(), nameAt(base, 3));
    }

    // Only the slot's content changed, its name too: one changed variable, not a removal and an addition.
    void renamedInPlace()
    {
        Project changed = m_base;
        // The old name is gone from the second project and the new one is unknown in the first, so
        // names cannot pair the two records. What pairs them is the slot they share.
        ProjectSamples::setText(changed.table.slot(0), VariableRecord::Text::VarName, QStringLiteral("新名字"));
        const CliRun run({QStringLiteral("diff"), QStringLiteral("--json"), save(QStringLiteral("r1.json"), m_base),
                          save(QStringLiteral("r2.json"), changed)});
        QCOMPARE(run.code, 1);
        const QJsonArray vars = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("variables")).toArray();
        QCOMPARE(vars.size(), 1);
        const QJsonObject v = vars.at(0).toObject();
        QCOMPARE(v.value(QStringLiteral("change")).toString(), QStringLiteral("changed"));
        // A renamed variable is listed under its new name; the old one belongs to the change of
        // the varName field.
        QCOMPARE(v.value(QStringLiteral("name")).toString(), QStringLiteral("新名字"));
        QCOMPARE(v.value(QStringLiteral("oldSlot")).toInt(), 0);
        QCOMPARE(v.value(QStringLiteral("fields")).toArray().at(0).toObject().value(QStringLiteral("field")).toString(),
                 QStringLiteral("varName"));
    }

    void errors_data()
    {
        // The names are relative to the test folder, and errors() puts the path in front.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("missing file") << QStringList{"nowhere.json", "a.json"};
        QTest::newRow("no project form") << QStringList{"a.json", "a.txt"};
        QTest::newRow("one argument") << QStringList{"a.json"};
    }

    // All rows expect code 2, even the missing file, for which convert gives 1. In diff, 1 is
    // taken by projects that differ, so a script can tell the two apart.
    void errors()
    {
        QFETCH(QStringList, args);
        save(QStringLiteral("a.json"), m_base);
        // The file has to exist, so that its row is refused for not being a project and not for
        // being missing.
        TestFiles::write(m_dir.filePath(QStringLiteral("a.txt")), "x");
        QStringList full{QStringLiteral("diff")};
        for (const QString& a : args)
            full << m_dir.filePath(a);
        const CliRun run(full);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.outText(), QString());
        QVERIFY(!run.errText().isEmpty());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestDiffCommand)
#include "tst_DiffCommand.moc"
