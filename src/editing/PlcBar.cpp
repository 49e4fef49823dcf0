// SPDX-License-Identifier: MIT
#include "PlcBar.h"

#include "ui/common/PortListBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds a row of controls for reading a PLC: a port box, a read button, a checkable button for
// continuous reading and a detect button. The constructor creates and lays them out, and
// showDetecting later switches the detect button's caption.
QPushButton* barButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, an auto-default button could be pressed by Enter typed in another entry.
    b->setAutoDefault(false);
    return b;
}

} // namespace

PlcBar::PlcBar(QWidget* parent) : QWidget(parent), m_port(new PortListBox(this))
{
    m_port->setObjectName(QStringLiteral("ComboBoxPlcCom"));
    m_port->setMinimumWidth(160);
    m_port->setToolTip(tr("PLC 所接的串口：不能是连接设备的串口"));
    auto* label = new QLabel(tr("PLC串口："), this);
    label->setBuddy(m_port);
    m_read = barButton("ButtonPlcRead", tr("读取"), this);
    m_read->setToolTip(tr("按设备的串口参数和时序读取每个变量一遍"));
    m_watch = barButton("ButtonPlcWatch", tr("连续读取"), this);
    m_watch->setCheckable(true);
    m_watch->setToolTip(tr("一遍接一遍地读取，再按一次停止"));
    m_detect = barButton("ButtonPlcDetect", QString(), this);
    // The button was created without a caption; this gives it the idle one.
    showDetecting(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_port);
    layout->addSpacing(8);
    layout->addWidget(m_read);
    layout->addWidget(m_watch);
    layout->addWidget(m_detect);
    // Takes up the spare width, so the controls stay together at the leading edge.
    layout->addStretch(1);
}

void PlcBar::showDetecting(bool detecting)
{
    m_detect->setText(detecting ? tr("停止检测") : tr("检测串口参数…"));
}
