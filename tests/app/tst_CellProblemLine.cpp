// SPDX-License-Identifier: MIT
// The reason of a refused cell edit under the variable list goes with the window's next command.
#include "AppTestSupport.h"
#include "TestMain.h"

#include "project/ProjectFile.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

class TestCellProblemLine : public QObject
{
    Q_OBJECT
private slots:
    void init() { Prompt::setTestMode(true); }
    void cleanup() { Prompt::setTestMode(false); }

    void windowCommandsClearIt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("导出云文件") << "NExport";
        QTest::newRow("导出变量表") << "actionExportPointTable";
        QTest::newRow("打开") << "NOpen";
        QTest::newRow("关于") << "N4";
    }

    void windowCommandsClearIt()
    {
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("other.cloudv22"));
        QVERIFY(writeProjectFile(other, Project(), nullptr));
        MainWindow window;
        addVariables(window, 2, QStringLiteral("V"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        VariablePage* page = window.variablePage();
        QTableView* list = page->variableList();
        const QModelIndex station = list->model()->index(0, 0);
        list->setCurrentIndex(station);
        list->edit(station);
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("300"));
        // Left with the refused text for the find box: dropped, the reason stays.
        page->findBox()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(!page->cellProblem()->isHidden(), 5000);
        QVERIFY(page->cellProblem()->text().contains(QStringLiteral("300")));

        // Every file dialog is cancelled but the one of 打开, which leaves the project unsaved.
        if (command == QLatin1String("NOpen")) {
            Prompt::queueChoice(1);
            Prompt::queueFileName(other);
        }
        control<QAction>(&window, command.toLatin1().constData())->trigger();
        QVERIFY(page->cellProblem()->isHidden());
        if (command == QLatin1String("NOpen"))
            QCOMPARE(window.projectPath(), other);
    }
};

DTUCONF_TEST_MAIN(TestCellProblemLine)
#include "tst_CellProblemLine.moc"
