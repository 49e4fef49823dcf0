// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "project/OrderedJsonWriter.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// The writer puts plain texts, integers and flags down itself and leaves the rest to Qt: whichever way a
// scalar goes, its text is the one Qt's own writer gives, so project files read the same as before.
class TestOrderedJsonWriter : public QObject
{
    Q_OBJECT
private slots:
    void scalarsAsQtWrites_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("plain text") << QJsonValue(QStringLiteral("mqtt.example.com:1883/a_b"));
        QTest::newRow("empty text") << QJsonValue(QString());
        QTest::newRow("quote") << QJsonValue(QStringLiteral("a\"b"));
        QTest::newRow("backslash") << QJsonValue(QStringLiteral("C:\\b"));
        QTest::newRow("control characters") << QJsonValue(QStringLiteral("t\tn\nnul") + QChar(0) + QChar(0x1f));
        QTest::newRow("delete") << QJsonValue(QString(QChar(0x7f)));
        QTest::newRow("chinese") << QJsonValue(QStringLiteral("温度℃"));
        QTest::newRow("beyond the basic plane") << QJsonValue(QStringLiteral("a\U0001F600b"));
        QTest::newRow("lone surrogate") << QJsonValue(QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b"));
        QTest::newRow("zero") << QJsonValue(0);
        QTest::newRow("negative") << QJsonValue(-40);
        QTest::newRow("large integer") << QJsonValue(qint64(1000000));
        QTest::newRow("integral double") << QJsonValue(1000000.0);
        QTest::newRow("fraction") << QJsonValue(0.1);
        QTest::newRow("true") << QJsonValue(true);
        QTest::newRow("false") << QJsonValue(false);
        QTest::newRow("null") << QJsonValue();
    }

    void scalarsAsQtWrites()
    {
        QFETCH(QJsonValue, value);
        OrderedJsonWriter writer;
        writer.beginObject();
        writer.value(QStringLiteral("key"), value);
        writer.endObject();
        QByteArray qt = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        qt = qt.mid(1, qt.size() - 2);
        QCOMPARE(writer.text(), "{\n    \"key\": " + qt + "\n}\n");

        // The entries for a text, an int and a flag write the same.
        OrderedJsonWriter typed;
        typed.beginObject();
        if (value.isString())
            typed.value(QStringLiteral("key"), value.toString());
        else if (value.isBool())
            typed.value(QStringLiteral("key"), value.toBool());
        else if (value.isDouble() && QCborValue::fromJsonValue(value).isInteger())
            typed.value(QStringLiteral("key"), int(value.toInteger()));
        else
            return;
        typed.endObject();
        QCOMPARE(typed.text(), writer.text());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestOrderedJsonWriter)
#include "tst_OrderedJsonWriter.moc"
