#include "CloudGroup.h"

#include "ProtocolPanels.h"
#include "project/CommSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>

CloudGroup::CloudGroup(QWidget* parent) : QGroupBox(QStringLiteral("云端参数设置"), parent)
{
    setObjectName(QStringLiteral("GroupBox1"));
    protocol_ = new QComboBox(this);
    protocol_->setObjectName(QStringLiteral("ComboBoxNetChOneNETProt"));
    for (int p = 0; p < CommSettings::ProtocolCount; ++p)
        protocol_->addItem(CommSettings::protocolName(p));
    protocol_->setCurrentIndex(0);

    uploadPeriod_ = new QSpinBox(this);
    uploadPeriod_->setObjectName(QStringLiteral("RzSpinEdit1"));
    uploadPeriod_->setRange(8, 3000); // arrows step by 1, page keys by 10
    uploadPeriod_->setValue(8);
    uploadPeriod_->setFixedWidth(90);

    stack_ = new QStackedWidget(this);
    panels_ = {ProtocolPanels::makeMqtt(stack_), new TcpPanel(stack_), ProtocolPanels::makeZty(stack_),
               ProtocolPanels::makeHttp(stack_)};
    for (ProtocolPanel* p : panels_)
        stack_->addWidget(p);
    stack_->setCurrentIndex(0);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("协议："), this), 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(protocol_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("设备定时上传时间："), this), 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(uploadPeriod_, 0, 3);
    grid->addWidget(stack_, 1, 0, 1, 5);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(1, 1);

    connect(protocol_, &QComboBox::activated, this, &CloudGroup::ComboBoxNetChOneNETProtChange);
}

ProtocolPanel* CloudGroup::panel(int protocol) const
{
    return panels_.value(protocol);
}

TcpPanel* CloudGroup::tcpPanel() const
{
    return static_cast<TcpPanel*>(panels_.at(CommSettings::ProtocolTcp));
}

void CloudGroup::showPanel(int protocol)
{
    if (protocol >= 0 && protocol < panels_.size())
        stack_->setCurrentIndex(protocol);
}

void CloudGroup::ComboBoxNetChOneNETProtChange()
{
    showPanel(protocol_->currentIndex());
}

bool CloudGroup::gather(CommSettings& settings, QString* error, QWidget** refusedEntry) const
{
    // A box without a choice (after opening a file with an unknown protocol) keeps that protocol, so the
    // file's value survives a save instead of turning into 0xFFFF.
    if (protocol_->currentIndex() >= 0)
        settings.protocol = quint16(protocol_->currentIndex());
    SettingsRecord* record = settings.record(settings.protocol);
    return !record || panels_.at(settings.protocol)->gather(*record, error, refusedEntry);
}

void CloudGroup::restore(const CommSettings& settings)
{
    const int p = settings.protocol;
    const SettingsRecord* record = settings.record(p);
    if (!record) {
        protocol_->setCurrentIndex(-1);
        return;
    }
    protocol_->setCurrentIndex(p);
    showPanel(p);
    panels_.at(p)->restore(*record);
}

void CloudGroup::setCloudEditable(bool editable)
{
    protocol_->setEnabled(editable);
    for (ProtocolPanel* p : panels_)
        p->setEnabled(editable);
}
