// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "ProjectSamples.h"
#include "TestMain.h"

#include "export/TextWorkbook.h"
#include "project/ProjectFile.h"
#include "project/ProjectJson.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Every command that reads a project takes the project file or its JSON form, by extension, and refuses
// anything else with a reason and nothing on stdout.
class TestProjectArguments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const Project project = ProjectSamples::project(0, 3);
        QString error;
        QVERIFY(writeProjectFile(path("p.cloudv22"), project, &error));
        QVERIFY(writeProjectJson(path("p.json"), project, &error));
        QVERIFY(writeBytes(path("trailing.cloudv22"), encodeProjectFile(project) + QByteArray(1, '\0')));
        QVERIFY(writeTextWorkbook(path("sheet.xlsx"), {{"a", "b"}}, &error));
        QVERIFY(writeBytes(path("sheet.cloudv22"), [this] {
            QFile f(path("sheet.xlsx"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }()));
    }

    void commands_data()
    {
        QTest::addColumn<QStringList>("command"); // FILE stands where the project goes
        QTest::newRow("show") << QStringList{"show", "FILE"};
        QTest::newRow("commands") << QStringList{"commands", "FILE"};
        QTest::newRow("export") << QStringList{"export", "FILE", "@cloud.xlsx"};
        QTest::newRow("table export") << QStringList{"table", "export", "FILE", "@t.csv"};
        QTest::newRow("convert") << QStringList{"convert", "FILE", "@c.json"};
    }

    void commands()
    {
        QFETCH(QStringList, command);
        // The project in its two forms gives the same output.
        const CliRun binary(args(command, "p.cloudv22"));
        QVERIFY2(binary.code == 0, binary.err.constData());
        const CliRun json(args(command, "p.json"));
        QVERIFY2(json.code == 0, json.err.constData());
        QCOMPARE(json.out, binary.out);

        // A workbook is no project: named so, a wrong command line; disguised as one, damaged by its size.
        const CliRun sheet(args(command, "sheet.xlsx"));
        QCOMPARE(sheet.code, 2);
        QVERIFY(sheet.out.isEmpty());
        QVERIFY2(sheet.oneErrorLine() && sheet.errText().contains(".cloudv22"), sheet.err.constData());
        const CliRun disguised(args(command, "sheet.cloudv22"));
        QCOMPARE(disguised.code, 1);
        QVERIFY(disguised.out.isEmpty());
        QVERIFY2(disguised.oneErrorLine(), disguised.err.constData());

        // Trailing bytes are damage, and the message names the size found and the size expected.
        const CliRun trailing(args(command, "trailing.cloudv22"));
        QCOMPARE(trailing.code, 1);
        QVERIFY(trailing.out.isEmpty());
        const QString expected = QString::number(682 + 3 * 128);
        QVERIFY2(trailing.errText().contains(expected) &&
                     trailing.errText().contains(QString::number(682 + 3 * 128 + 1)),
                 trailing.err.constData());
    }

private:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QStringList args(QStringList command, const char* file) const
    {
        for (QString& a : command) {
            if (a == QLatin1String("FILE"))
                a = path(file);
            else if (a.startsWith(QLatin1Char('@')))
                a = m_dir.filePath(a.mid(1));
        }
        return command;
    }

    QTemporaryDir m_dir;
};

DTUCONF_TEST_GUILESS_MAIN(TestProjectArguments)
#include "tst_ProjectArguments.moc"
