// SPDX-License-Identifier: MIT
// Qt's own save dialog through the prompt interface: it opens on the filter of the suffix asked for, the name
// takes the extension of the filter the user chooses, and a name typed without one gets it.
#include "TestMain.h"
#include "ui/common/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString filters = QStringLiteral("工程文件|*.cloudv22|工程的JSON形式|*.json");

} // namespace

class TestSaveDialogFilters : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        Prompt::setTestMode(false);
    }

    void nameFollowsTheFilter_data()
    {
        QTest::addColumn<QString>("suffix"); // the form the dialog is asked for
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("opensOn");   // the filter chosen when it opens
        QTest::addColumn<bool>("switchFilter"); // the user picks the other filter
        QTest::addColumn<QString>("typed");     // typed over the suggestion, empty: kept
        QTest::addColumn<QString>("nameShown"); // in the name entry before accepting
        QTest::addColumn<QString>("chosen");    // the file name returned
        QTest::newRow("JSON project, as suggested") << "json"
                                                    << "site.json"
                                                    << "工程的JSON形式 (*.json)" << false << ""
                                                    << "site.json"
                                                    << "site.json";
        QTest::newRow("JSON project, the project file chosen") << "json"
                                                               << "site.json"
                                                               << "工程的JSON形式 (*.json)" << true << ""
                                                               << "site.cloudv22"
                                                               << "site.cloudv22";
        QTest::newRow("project file, JSON chosen") << "cloudv22"
                                                   << "site.cloudv22"
                                                   << "工程文件 (*.cloudv22)" << true << ""
                                                   << "site.json"
                                                   << "site.json";
        QTest::newRow("JSON project, a name without extension") << "json"
                                                                << "site.json"
                                                                << "工程的JSON形式 (*.json)" << false << "copy"
                                                                << "copy"
                                                                << "copy.json";
        QTest::newRow("JSON chosen, a name without extension") << "cloudv22"
                                                               << "site.cloudv22"
                                                               << "工程文件 (*.cloudv22)" << true << "copy"
                                                               << "copy"
                                                               << "copy.json";
    }

    void nameFollowsTheFilter()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, suggested);
        QFETCH(QString, opensOn);
        QFETCH(bool, switchFilter);
        QFETCH(QString, typed);
        QFETCH(QString, nameShown);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        QString openedOn;
        QString shown;
        bool handled = false;
        // The dialog runs its own loop: the user's part is done from a timer once it is up.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || handled)
                return;
            handled = true;
            openedOn = dialog->selectedNameFilter();
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!types || !name) {
                dialog->reject();
                return;
            }
            if (!typed.isEmpty())
                name->setText(typed);
            if (switchFilter)
                QTest::keyClick(types, types->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
            shown = name->text();
            QTest::keyClick(name, Qt::Key_Return);
        });
        poll.start();
        const QString path =
            Prompt::saveFileName(nullptr, QStringLiteral("另存文件为"), filters, suffix, true, dir.path(), suggested);
        poll.stop();
        QVERIFY(handled);
        QCOMPARE(openedOn, opensOn);
        QCOMPARE(shown, nameShown);
        QCOMPARE(QFileInfo(path).fileName(), chosen);
    }
};

DTUCONF_TEST_MAIN(TestSaveDialogFilters)
#include "tst_SaveDialogFilters.moc"
