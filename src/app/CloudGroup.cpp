#include "CloudGroup.h"

#include "ProtocolPanels.h"
#include "project/CommSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>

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
    m_uploadPeriod->setRange(8, 3000); // arrows step by 1, page keys by 10
    m_uploadPeriod->setValue(8);
    m_uploadPeriod->setFixedWidth(90);

    m_stack = new QStackedWidget(this);
    m_panels = {ProtocolPanels::makeMqtt(m_stack), new TcpPanel(m_stack), ProtocolPanels::makeZty(m_stack),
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

    connect(m_protocol, &QComboBox::activated, this, &CloudGroup::onProtocolChosen);
}

ProtocolPanel* CloudGroup::panel(int protocol) const
{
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

bool CloudGroup::gather(CommSettings& settings, QString* error, QWidget** refusedEntry) const
{
    // A box without a choice (after opening a file with an unknown protocol) keeps that protocol, so the
    // file's value survives a save instead of turning into 0xFFFF.
    if (m_protocol->currentIndex() >= 0)
        settings.protocol = quint16(m_protocol->currentIndex());
    SettingsRecord* record = settings.record(settings.protocol);
    return !record || m_panels.at(settings.protocol)->gather(*record, error, refusedEntry);
}

void CloudGroup::restore(const CommSettings& settings)
{
    const int p = settings.protocol;
    const SettingsRecord* record = settings.record(p);
    if (!record) {
        m_protocol->setCurrentIndex(-1);
        return;
    }
    m_protocol->setCurrentIndex(p);
    showPanel(p);
    m_panels.at(p)->restore(*record);
}

void CloudGroup::setCloudEditable(bool editable)
{
    m_protocol->setEnabled(editable);
    for (ProtocolPanel* p : m_panels)
        p->setEnabled(editable);
}
