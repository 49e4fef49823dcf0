// SPDX-License-Identifier: MIT
#include "DeviceControls.h"

#include "DeviceChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Creates the device controls and lays them out in a three-column grid: mode and relay entries on
// top, service buttons below, and red step captions under the last button row. No signals are
// connected here; DeviceActions fetches the buttons and the fast-download box and connects them.
// The grid positions carry meaning, because each caption belongs to the button directly above it.
QLabel* stepLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    return label;
}

// text shows the choice that read gives, and sets it through write; changed reports a change of the choice.
template <class Changed>
void bindText(QLineEdit* text, DeviceChoices* choices, const QString& (DeviceChoices::*read)() const,
              void (DeviceChoices::*write)(const QString&), Changed changed)
{
    text->setText((choices->*read)());
    QObject::connect(text, &QLineEdit::textChanged, choices, write);
    QObject::connect(choices, changed, text, [text](const QString& value) {
        if (text->text() != value)
            text->setText(value);
    });
}

int modeIndex(ConnectionKind connection)
{
    return connection == ConnectionKind::Serial ? 0 : 1;
}

} // namespace

DeviceControls::DeviceControls(QWidget* parent) : QWidget(parent)
{
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("ComboBox1"));
    m_mode->addItems({tr("本地配参"), tr("远程配参")});
    m_mode->setCurrentIndex(0);
    m_configId = new QLineEdit(this);
    m_configId->setObjectName(QStringLiteral("EditConfigID"));
    m_configPassword = new QLineEdit(this);
    m_configPassword->setObjectName(QStringLiteral("EditConfigPsw"));
    m_configPassword->setEchoMode(QLineEdit::Password);
    m_relayServer = new QLineEdit(this);
    m_relayServer->setObjectName(QStringLiteral("EditRelayServer"));
    m_relayServer->setPlaceholderText(tr("主机:端口，如 relay.example.net:8585"));
    m_relayButton = addButton(QStringLiteral("ButtonTcpCon"), tr("连接"));
    m_readVersion = addButton(QStringLiteral("ButtonReadVer"), tr("查询设备信息"));
    m_readStrength = addButton(QStringLiteral("ButtonReadStrong"), tr("查询信号强度"));
    m_enterConfig = addButton(QStringLiteral("Button1"), tr("进入配置"));
    m_download = addButton(QStringLiteral("ButtonDownload"), tr("下载配置"));
    m_download->setToolTip(tr("下载配置"));
    m_restart = addButton(QStringLiteral("Button2"), tr("重启设备"));
    m_configureAll = addButton(QStringLiteral("ButtonConfigureAll"), tr("一键配置"));
    m_configureAll->setToolTip(tr("进入配置、下载配置、重启设备，一次完成；“停止”或 Esc 停下"));
    m_stop = addButton(QStringLiteral("ButtonStop"), tr("停止"));
    m_stop->setToolTip(tr("停止下载（Esc）"));
    m_stop->setEnabled(false);
    m_fast = new QCheckBox(tr("快速下载"), this);
    m_fast->setObjectName(QStringLiteral("CheckBoxFastDownload"));
    m_fast->setToolTip(tr("设备一确认就发送下一条命令；有命令未及时确认时，余下的命令改用经典节奏。"
                          "有的设备需要经典节奏的停顿，出现问题时请取消勾选。"));

    auto* modeLabel = new QLabel(tr("配置模式："), this);
    QFont bold = modeLabel->font();
    bold.setBold(true);
    modeLabel->setFont(bold);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(6);
    grid->addWidget(modeLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_mode, 0, 1);
    grid->addWidget(m_relayButton, 0, 2);
    // The relay server, then the unit behind it.
    grid->addWidget(new QLabel(tr("中继服务器"), this), 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_relayServer, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("远程ID"), this), 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_configId, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("远程密码"), this), 3, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_configPassword, 3, 1, 1, 2);
    // 快速下载 in the free cell before the service buttons: the page keeps its height with the server's row.
    grid->addWidget(m_fast, 4, 0);
    grid->addWidget(m_readVersion, 4, 1);
    grid->addWidget(m_readStrength, 4, 2);
    grid->addWidget(m_enterConfig, 5, 0);
    auto* downloadCell = new QHBoxLayout;
    downloadCell->setSpacing(2);
    downloadCell->addWidget(m_download, 1);
    downloadCell->addWidget(m_stop);
    grid->addLayout(downloadCell, 5, 1);
    grid->addWidget(m_restart, 5, 2);
    grid->addWidget(stepLabel(tr("第一步"), this), 6, 0);
    grid->addWidget(stepLabel(tr("第二步"), this), 6, 1);
    grid->addWidget(stepLabel(tr("第三步"), this), 6, 2);
    // Beside the three steps, in a column of its own: a row more would make the page taller than the window
    // holds with the transcript.
    grid->addWidget(m_configureAll, 5, 3);
    grid->setRowStretch(7, 1);
}

// Makes the button a child of this widget, which owns it; its place comes later from the grid.
// Auto-default is off so that, inside a dialog, Enter in an entry field does not press one of
// these buttons.
QPushButton* DeviceControls::addButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void DeviceControls::bind(DeviceChoices* choices)
{
    m_mode->setCurrentIndex(modeIndex(choices->connection()));
    connect(m_mode, &QComboBox::currentIndexChanged, choices, [choices](int index) {
        if (index >= 0)
            choices->setConnection(index == 0 ? ConnectionKind::Serial : ConnectionKind::Relay);
    });
    connect(choices, &DeviceChoices::connectionChanged, m_mode,
            [this](ConnectionKind connection) { m_mode->setCurrentIndex(modeIndex(connection)); });
    m_fast->setChecked(choices->fastDownload());
    connect(m_fast, &QCheckBox::toggled, choices, &DeviceChoices::setFastDownload);
    connect(choices, &DeviceChoices::fastDownloadChanged, m_fast, &QCheckBox::setChecked);
    bindText(m_relayServer, choices, &DeviceChoices::relayServer, &DeviceChoices::setRelayServer,
             &DeviceChoices::relayServerChanged);
    bindText(m_configId, choices, &DeviceChoices::relayId, &DeviceChoices::setRelayId, &DeviceChoices::relayIdChanged);
    bindText(m_configPassword, choices, &DeviceChoices::relayPassword, &DeviceChoices::setRelayPassword,
             &DeviceChoices::relayPasswordChanged);
}
