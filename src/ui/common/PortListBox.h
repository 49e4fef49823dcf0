// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

// A serial port selector: an editable list that is filled with the ports present each time it drops down, so
// that an adapter plugged in since shows up, and that keeps a name typed by hand (a pseudo-terminal's path) when
// the list closes without a pick.
class PortListBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PortListBox(QWidget* parent = nullptr);

    // The port the box stands for: the port behind the row picked, else the name typed.
    QString portName() const;
    static QString portName(const QComboBox* box);

    // The ports present put into box's list; the box stands for the same port after it (the row chosen, found
    // again, or the text typed), whether a row is then picked or not.
    static void refill(QComboBox* box);

    void showPopup() override;
};
