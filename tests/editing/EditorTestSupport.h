// SPDX-License-Identifier: MIT
#pragma once

#include "editing/VariableEditorDialog.h"

#include "project/Cp936.h"
#include "project/VariableRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "ModalDialog.h"

#include <functional>

namespace EditorTest {

// Chooses an item as the user would: the dialogs react to activation, not to programmatic changes.
inline void choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Types text key by key; unlike QTest::keyClicks it also takes characters outside Latin-1.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        const int key = ch.unicode() < 0x80 ? QChar(ch).toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

template <typename T> T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

inline QLineEdit* edit(QWidget* dialog, const char* name)
{
    return child<QLineEdit>(dialog, name);
}
inline QComboBox* combo(QWidget* dialog, const char* name)
{
    return child<QComboBox>(dialog, name);
}

// Runs action with a handler for the modal dialog it opens (tests/support/ModalDialog.h).
using ::driveModal;

// A record with every field set, as the dialogs would write it.
inline VariableRecord makeRecord(const QString& varName, int station = 1, int regType = 3, int address = 100)
{
    VariableRecord r{};
    r.setStation(station);
    r.setRegType(regType);
    r.setDataType(regType >= 2 ? 1 : 0);
    r.setAddress(quint16(address));
    QString error;
    r.setText(VariableRecord::Text::VarName, varName, &error);
    r.setText(VariableRecord::Text::BindName, QStringLiteral("B") + QString::number(address), &error);
    r.setText(VariableRecord::Text::PeriodText, QStringLiteral("5"), &error);
    for (auto t : {VariableRecord::Text::InMinText, VariableRecord::Text::InMaxText, VariableRecord::Text::OutMinText,
                   VariableRecord::Text::OutMaxText})
        r.setText(t, QStringLiteral("0"), &error);
    return r;
}

inline QByteArray bytesOf(const VariableRecord& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), VariableRecord::Size);
}

} // namespace EditorTest
