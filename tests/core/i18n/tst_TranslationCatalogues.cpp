// SPDX-License-Identifier: MIT
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Both English catalogues are complete and current: lupdate, run over the sources each catalogue is made
// from (as the update_translations target runs it), finds no message that is new, unfinished or gone.
class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void completeAndCurrent_data();
    void completeAndCurrent();
};

namespace {

// One catalogue entry. Context and source together identify it; finished is a state and takes no
// part in the comparison.
struct Message
{
    QString context;
    QString source;
    bool finished = false;
};

// Reads the catalogue as a stream and appends to the message last opened. On a read error the
// messages so far are returned along with the error text, so callers must check the error, which
// is left untouched on success.
QList<Message> readCatalogue(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    // Kept across messages, because the file names a context once, ahead of the messages that
    // belong to it.
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Appended at once with an empty source; the source and translation elements that
            // follow fill it in. Their isEmpty() checks guard last() against an element that comes
            // before the first message.
            messages.append({context, {}, false});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // Read before readElementText() moves the reader on from this element and its
            // attributes. A type of whatever kind, such as "unfinished", makes the message count
            // as not finished, and so does a blank translation.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // A message with plural forms holds them as <numerusform> children.
            messages.last().finished =
                type.isEmpty() && !xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().isEmpty();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Line breaks in a source are shown as \n, so a message takes one line of the report. Passing both
// texts in one arg() call keeps a "%2" inside the context from being replaced.
QString describe(const Message& m)
{
    return QStringLiteral("  [%1] %2")
        .arg(m.context, QString(m.source).replace(QLatin1Char('\n'), QLatin1String("\\n")));
}

bool contains(const QList<Message>& messages, const Message& m)
{
    return std::any_of(messages.cbegin(), messages.cend(),
                       [&m](const Message& o) { return o.context == m.context && o.source == m.source; });
}

} // namespace

// The base names serve twice: for the catalogue in the source tree and for the source list in the
// build tree.
void TestTranslationCatalogues::completeAndCurrent_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("core and command line") << QStringLiteral("dtuconf_core_en");
    QTest::newRow("window") << QStringLiteral("dtuconf_window_en");
}

void TestTranslationCatalogues::completeAndCurrent()
{
    QFETCH(QString, catalogue);
    const QString committed = QStringLiteral(DTUCONF_SOURCE_DIR "/translations/%1.ts").arg(catalogue);
    // The build writes each catalogue's source list, one file a line, as lupdate reads it with @.
    const QString sources = QStringLiteral(DTUCONF_BINARY_DIR "/translations/%1.lst").arg(catalogue);
    QVERIFY2(QFile::exists(sources), qPrintable(sources));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The tool rewrites the catalogue it is given, so it gets a copy. The committed file stays
    // untouched and serves as the "before" side of the comparison.
    const QString copy = dir.filePath(catalogue + QStringLiteral(".ts"));
    QVERIFY(QFile::copy(committed, copy));
    // QFile::copy() carries the permissions over, so a read-only source tree would give a copy
    // that cannot be updated.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // With -no-obsolete, messages that have left the sources vanish from the copy; otherwise they
    // would stay and could not be found as gone. Locations are left out because they play no part
    // here.
    lupdate.start(QStringLiteral(DTUCONF_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QLatin1Char('@') + sources, QStringLiteral("-ts"), copy});
    // Also false when the program could not be started, so a missing tool ends the test here.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());

    QString error;
    const QList<Message> before = readCatalogue(committed, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<Message> after = readCatalogue(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList fresh;
    QStringList unfinished;
    QStringList gone;
    // The check for new messages comes first, since a message just added has no translation yet
    // and would otherwise be listed twice.
    for (const Message& m : after) {
        if (!contains(before, m))
            fresh << describe(m);
        else if (!m.finished)
            unfinished << describe(m);
    }
    for (const Message& m : before) {
        if (!contains(after, m))
            gone << describe(m);
    }
    QStringList report;
    if (!fresh.isEmpty())
        report << QStringLiteral("new in the sources, not in the catalogue:") << fresh;
    if (!unfinished.isEmpty())
        report << QStringLiteral("without a translation:") << unfinished;
    if (!gone.isEmpty())
        report << QStringLiteral("no longer in the sources:") << gone;
    if (!report.isEmpty()) {
        report.prepend(QStringLiteral("translations/%1.ts is not complete and current; run "
                                      "`cmake --build build --target update_translations` and translate:")
                           .arg(catalogue));
        // The three lists are reported in one failure, so a translator sees the whole work after a
        // single run.
        QFAIL(qPrintable(report.join(QLatin1Char('\n'))));
    }
}

DTUCONF_TEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_TranslationCatalogues.moc"
