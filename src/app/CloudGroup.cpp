// SPDX-License-Identifier: MIT
#include "CloudGroup.h"

#include "ProtocolPanels.h"
#include "project/CommSettings.h"
#include "project/PageLimits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>

// Builds the group and keeps one protocol number as the index into the box, the panel list and the
// stack alike. A choice by the user reaches the stack through onProtocolChosen(), while
// showSettings() sets box and stack itself. Both go through showPanel().
CloudGroup::CloudGroup(QWidget* parent) : QGroupBox(tr("云端参数设置"), parent)
{
    setObjectName(QStringLiteral("GroupBox1"));
    m_protocol = new QComboBox(this);
    m_protocol->setObjectName(QStringLiteral("ComboBoxNetChOneNETProt"));
    for (int p = 0; p < CommSettings::ProtocolCount; ++p)
        m_protocol->addItem(CommSettings::shownProtocolName(p));
    m_protocol->setCurrentIndex(0);

    m_uploadPeriod = new QSpinBox(this);
    m_uploadPeriod->setObjectName(QStringLiteral("RzSpinEdit1"));
    m_uploadPeriod->setRange(PageLimits::UploadPeriodMin, PageLimits::UploadPeriodMax); // arrows by 1, pages by 10
    m_uploadPeriod->setValue(8);
    m_uploadPeriod->setFixedWidth(90);

    m_stack = new QStackedWidget(this);
    // The order must follow the protocol numbers: tcpPanel() casts the entry at ProtocolTcp
    // without a check.
    m_panels = {ProtocolPanels::makeMqtt(m_stack), new TcpPanel(m_stack), ProtocolPanels::makeScadaCloud(m_stack),
                ProtocolPanels::makeHttp(m_stack)};
    for (ProtocolPanel* p : m_panels)
        m_stack->addWidget(p);
    m_stack->setCurrentIndex(0);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("协议："), this), 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_protocol, 0, 1);
    grid->addWidget(new QLabel(tr("设备定时上传时间："), this), 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_uploadPeriod, 0, 3);
    grid->addWidget(m_stack, 1, 0, 1, 5);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(1, 1);

    // activated fires only for a user's choice, so setting the index in code does not switch the
    // panel.
    connect(m_protocol, &QComboBox::activated, this, &CloudGroup::onProtocolChosen);
}

ProtocolPanel* CloudGroup::panel(int protocol) const
{
    // Gives nullptr for a number outside the list.
    return m_panels.value(protocol);
}

TcpPanel* CloudGroup::tcpPanel() const
{
    return static_cast<TcpPanel*>(m_panels.at(CommSettings::ProtocolTcp));
}

void CloudGroup::showPanel(int protocol)
{
    if (protocol >= 0 && protocol < m_panels.size())
        m_stack->setCurrentIndex(protocol);
}

void CloudGroup::onProtocolChosen()
{
    showPanel(m_protocol->currentIndex());
}

void CloudGroup::showSettings(const CommSettings& settings)
{
    m_uploadPeriod->setValue(settings.uploadPeriod);
    // Every panel is refilled, not just the shown one, so switching protocol later shows the
    // loaded entries. Each panel's index needs a record here, as the pointer is dereferenced.
    for (int p = 0; p < m_panels.size(); ++p)
        m_panels.at(p)->showRecord(*settings.record(p));
    const int p = settings.protocol;
    if (!settings.record(p)) {
        // Index -1 clears the choice; period and panels have already been filled by now.
        m_protocol->setCurrentIndex(-1);
        return;
    }
    m_protocol->setCurrentIndex(p);
    showPanel(p);
}

// The upload period is left as it is, so it stays editable in remote mode.
void CloudGroup::setCloudEditable(bool editable)
{
    m_protocol->setEnabled(editable);
    for (ProtocolPanel* p : m_panels)
        p->setEnabled(editable);
}
