#include "SettingsPage.h"

#include "CloudGroup.h"
#include "DeviceControls.h"
#include "SerialLineGroup.h"
#include "project/CommSettings.h"
#include "ui/common/IntegerEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>

namespace {

QString operatingNote()
{
    return QCoreApplication::translate(
        "SettingsPage", "操作说明：1、选择“本地配参”时通过串口配置设备，无需输入远程ID和远程密码；\n"
                        "2、选择“远程配参”时，须先输入设备的远程ID和远程密码，再在配置模式中选择“远程配参”，\n"
                        "然后点击“连接”，连接成功后即可查询、下载和重启设备。");
}

} // namespace

SettingsPage::SettingsPage(QWidget* parent)
    : QWidget(parent), m_serialLine(new SerialLineGroup(this)), m_cloud(new CloudGroup(this)),
      m_device(new DeviceControls(this)), m_answers(new QPlainTextEdit(this)), m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("TabSheet3"));
    m_answers->setObjectName(QStringLiteral("RichEdit1"));
    m_answers->setReadOnly(true);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setVisible(false);
    // The bar's row keeps its height while the bar is hidden, so showing it never grows the window.
    QSizePolicy keepPlace = m_progress->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(keepPlace);
    auto* note = new QLabel(operatingNote(), this);
    note->setObjectName(QStringLiteral("Label37"));

    auto* answers = new QWidget(this);
    auto* answersLayout = new QVBoxLayout(answers);
    answersLayout->setContentsMargins(0, 0, 0, 0);
    answersLayout->addWidget(new QLabel(QCoreApplication::translate("SettingsPage", "设备返回信息"), answers));
    answersLayout->addWidget(m_answers);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->addWidget(m_serialLine, 0, 0);
    grid->addWidget(m_cloud, 0, 1);
    grid->addWidget(m_device, 1, 0);
    grid->addWidget(answers, 1, 1);
    grid->addWidget(m_progress, 2, 0, 1, 2);
    grid->addWidget(note, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    connect(m_device->modeBox(), &QComboBox::activated, this, &SettingsPage::onModeChosen);
}

bool SettingsPage::gather(CommSettings& settings, QString* error, QWidget** refusedEntry)
{
    // An entry still being typed in reads as it will once left (the interval follows the reply wait).
    for (IntegerEdit* entry : findChildren<IntegerEdit*>())
        entry->commitIfEditing();
    return read(settings, error, refusedEntry);
}

bool SettingsPage::read(CommSettings& settings, QString* error, QWidget** refusedEntry) const
{
    CommSettings gathered = settings;
    gathered.serialCode = m_serialLine->serialCode(settings.serialCode);
    gathered.uploadPeriod = quint16(m_cloud->uploadPeriod()->value());
    gathered.replyWait = quint16(m_serialLine->replyWait()->value());
    gathered.commandInterval = quint16(m_serialLine->commandInterval()->value());
    if (!m_cloud->gather(gathered, error, refusedEntry))
        return false;
    settings = gathered;
    return true;
}

void SettingsPage::restore(const CommSettings& settings)
{
    m_cloud->restore(settings);
    m_serialLine->setSerialCode(settings.serialCode);
    m_serialLine->replyWait()->setValue(settings.replyWait);
    m_serialLine->commandInterval()->setValue(settings.commandInterval);
    setUploadPeriod(settings.uploadPeriod);
}

void SettingsPage::setUploadPeriod(int value)
{
    m_cloud->uploadPeriod()->setValue(value);
}

void SettingsPage::onModeChosen()
{
    const bool local = chosenRoad() == Road::Serial;
    if (local)
        emit switchedToLocal();
    m_cloud->setCloudEditable(local);
}

Road SettingsPage::chosenRoad() const
{
    return m_device->modeBox()->currentIndex() == 0 ? Road::Serial : Road::Relay;
}
