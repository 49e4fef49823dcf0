// SPDX-License-Identifier: MIT
// A question left open while the program goes on: answered by its buttons, or closed by the code that asked
// without an answer; in test mode open until answered or closed.
#include "TestMain.h"
#include "ui/common/OpenQuestion.h"
#include "ui/common/Prompt.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestOpenQuestion : public QObject
{
    Q_OBJECT

    static OpenQuestion* ask(QWidget* parent)
    {
        return Prompt::ask(parent, parent, QStringLiteral("继续？"), QString(),
                           {QStringLiteral("继续"), QStringLiteral("取消")}, 1, 1);
    }

    static QMessageBox* shownBox(QWidget* parent)
    {
        for (QMessageBox* box : parent->findChildren<QMessageBox*>()) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }

private slots:
    void cleanup() { Prompt::setTestMode(false); }

    // The box is shown and the window goes on; a button answers once, closing by code answers nothing.
    void boxAnsweredOrClosed_data()
    {
        QTest::addColumn<int>("pressed"); // -1: closed by the code
        QTest::addColumn<int>("answer");
        QTest::newRow("继续") << 0 << 0;
        QTest::newRow("取消") << 1 << 1;
        QTest::newRow("closed by the code") << -1 << -1;
    }

    void boxAnsweredOrClosed()
    {
        QFETCH(int, pressed);
        QFETCH(int, answer);
        QWidget window;
        window.show();
        OpenQuestion* question = ask(&window);
        QSignalSpy answered(question, &OpenQuestion::answered);
        QMessageBox* box = shownBox(&window);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("继续？"));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY(question->isOpen());
        if (pressed >= 0) {
            const QString caption = pressed == 0 ? QStringLiteral("继续") : QStringLiteral("取消");
            QPushButton* button = nullptr;
            for (QPushButton* b : box->findChildren<QPushButton*>()) {
                if (b->text() == caption)
                    button = b;
            }
            QVERIFY(button);
            button->click();
            QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 5000);
            QCOMPARE(answered.first().first().toInt(), answer);
        } else {
            question->close();
            QVERIFY(answered.isEmpty());
        }
        QVERIFY(!question->isOpen());
        QVERIFY(!shownBox(&window));
        // Nothing more comes after the end, whatever is done to the question.
        question->answer(0);
        question->close();
        QCOMPARE(answered.size(), pressed >= 0 ? 1 : 0);
    }

    // Test mode: no box; open until answered or closed, a queued choice answering from the event loop.
    void testModeKeepsItOpen()
    {
        Prompt::setTestMode(true);
        QWidget window;
        OpenQuestion* first = ask(&window);
        QVERIFY(!shownBox(&window));
        QCOMPARE(Prompt::openQuestions(), QStringList{"继续？"});
        QCOMPARE(Prompt::takeMessages().size(), 1);
        QSignalSpy firstAnswered(first, &OpenQuestion::answered);
        first->close();
        QVERIFY(Prompt::openQuestions().isEmpty());
        QVERIFY(!Prompt::answerOpenQuestion(0));
        QVERIFY(firstAnswered.isEmpty());

        OpenQuestion* second = ask(&window);
        QSignalSpy secondAnswered(second, &OpenQuestion::answered);
        QVERIFY(Prompt::answerOpenQuestion(7)); // no such button: the cancel button
        QCOMPARE(secondAnswered.size(), 1);
        QCOMPARE(secondAnswered.first().first().toInt(), 1);

        Prompt::queueChoice(0);
        OpenQuestion* third = ask(&window);
        QSignalSpy thirdAnswered(third, &OpenQuestion::answered);
        QVERIFY(third->isOpen());
        QVERIFY(thirdAnswered.wait(5000));
        QCOMPARE(thirdAnswered.first().first().toInt(), 0);
        QVERIFY(Prompt::openQuestions().isEmpty());
    }
};

DTUCONF_TEST_MAIN(TestOpenQuestion)
#include "tst_OpenQuestion.moc"
