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

void PortListBox::refill(QComboBox* box)
{
    const int chosenRow = box->currentIndex();
    const bool rowChosen = chosenRow >= 0 && box->currentText() == box->itemText(chosenRow);
    const QString chosen = portName(box);
    const QString typed = box->currentText();
    box->clear();
    for (const PortEntry& entry : listSerialPorts())
        box->addItem(entry.displayText, entry.portName);
    const int row = rowChosen ? box->findData(chosen) : -1;
    box->setCurrentIndex(row);
    if (row < 0)
        box->setEditText(rowChosen ? chosen : typed);
}

void PortListBox::showPopup()
{
    {
        // Filling the list is no change of the choice.
        const QSignalBlocker quiet(this);
        refill(this);
    }
    QComboBox::showPopup();
}
