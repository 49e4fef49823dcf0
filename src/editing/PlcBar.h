// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class PortListBox;
class QPushButton;

// The PLC's controls above the variable list: the port the PLC is on (not the unit's), 读取 (one pass over the
// table), 连续读取 (passes one after the other while it is down) and 检测串口参数… (which line settings the PLC
// answers at). The window's PLC actions drive them; the bar only shows their state.
class PlcBar : public QWidget
{
    Q_OBJECT
public:
    explicit PlcBar(QWidget* parent = nullptr);

    PortListBox* portBox() const { return m_port; }
    QPushButton* readButton() const { return m_read; }
    QPushButton* watchButton() const { return m_watch; }
    QPushButton* detectButton() const { return m_detect; }

    // While a detection runs its button stops it.
    void showDetecting(bool detecting);

private:
    PortListBox* m_port;
    QPushButton* m_read;
    QPushButton* m_watch;
    QPushButton* m_detect;
};
