// SPDX-License-Identifier: MIT
#include "PortListBox.h"

#include "link/SerialPortList.h"

#include <QSignalBlocker>

PortListBox::PortListBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
}

QString PortListBox::portName() const
{
    return portName(this);
}

QString PortListBox::portName(const QComboBox* box)
{
    const int row = box->currentIndex();
    // A row picked from the list names its port; otherwise what was typed is the port's name
    // (/dev/ttyUSB0, a pseudo-terminal path).
    if (row >= 0 && box->currentText() == box->itemText(row) && box->itemData(row).isValid())
        return box->itemData(row).toString();
    return box->currentText().trimmed();
}

void PortListBox::showPopup()
{
    const QString typed = currentText();
    {
        // Filling the list is no change of the choice: the text comes back as it was.
        const QSignalBlocker quiet(this);
        clear();
        for (const PortEntry& entry : listSerialPorts())
            addItem(entry.displayText, entry.portName);
        setCurrentIndex(findText(typed));
        if (currentIndex() < 0)
            setEditText(typed);
    }
    QComboBox::showPopup();
}
