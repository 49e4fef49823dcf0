#include "SettingsPage.h"

#include "CloudGroup.h"
#include "DeviceControls.h"
#include "SerialLineGroup.h"
#include "project/CommSettings.h"
#include "ui/common/IntegerEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>

namespace {

QString operatingNote()
{
    return QStringLiteral("操作说明：1、选择“本地配参”时通过串口配置设备，无需输入远程ID和远程密码；\n"
                          "2、选择“远程配参”时，须先输入设备的远程ID和远程密码，再在配置模式中选择“远程配参”，\n"
                          "然后点击“连接”，连接成功后即可查询、下载和重启设备。");
}

} // namespace

SettingsPage::SettingsPage(QWidget* parent)
    : QWidget(parent), serialLine_(new SerialLineGroup(this)), cloud_(new CloudGroup(this)),
      device_(new DeviceControls(this)), richEdit_(new QPlainTextEdit(this)), progress_(new QProgressBar(this))
{
    setObjectName(QStringLiteral("TabSheet3"));
    richEdit_->setObjectName(QStringLiteral("RichEdit1"));
    richEdit_->setReadOnly(true);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setVisible(false);
    auto* note = new QLabel(operatingNote(), this);
    note->setObjectName(QStringLiteral("Label37"));

    auto* answers = new QWidget(this);
    auto* answersLayout = new QVBoxLayout(answers);
    answersLayout->setContentsMargins(0, 0, 0, 0);
    answersLayout->addWidget(new QLabel(QStringLiteral("设备返回信息"), answers));
    answersLayout->addWidget(richEdit_);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->addWidget(serialLine_, 0, 0);
    grid->addWidget(cloud_, 0, 1);
    grid->addWidget(device_, 1, 0);
    grid->addWidget(answers, 1, 1);
    grid->addWidget(progress_, 2, 0, 1, 2);
    grid->addWidget(note, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    connect(device_->modeBox(), &QComboBox::activated, this, &SettingsPage::ComboBox1Change);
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
    gathered.serialCode = serialLine_->serialCode(settings.serialCode);
    gathered.uploadPeriod = quint16(cloud_->uploadPeriod()->value());
    gathered.replyWait = quint16(serialLine_->replyWait()->value());
    gathered.commandInterval = quint16(serialLine_->commandInterval()->value());
    if (!cloud_->gather(gathered, error, refusedEntry))
        return false;
    settings = gathered;
    return true;
}

void SettingsPage::restore(const CommSettings& settings)
{
    cloud_->restore(settings);
    serialLine_->setSerialCode(settings.serialCode);
    serialLine_->replyWait()->setValue(settings.replyWait);
    serialLine_->commandInterval()->setValue(settings.commandInterval);
    setUploadPeriod(settings.uploadPeriod);
}

SettingsPageValues SettingsPage::pageValues() const
{
    SettingsPageValues v;
    v.baudText = serialLine_->baud()->currentText();
    v.bitsText = serialLine_->bits()->currentText();
    v.parityIndex = serialLine_->parity()->currentIndex();
    v.stopText = serialLine_->stop()->currentText();
    v.replyWait = serialLine_->replyWait()->value();
    v.commandInterval = serialLine_->commandInterval()->value();
    v.uploadPeriodText = cloud_->uploadPeriod()->text();
    return v;
}

void SettingsPage::setUploadPeriod(int value)
{
    cloud_->uploadPeriod()->setValue(value);
}

void SettingsPage::ComboBox1Change()
{
    const bool local = configMode() == 0;
    if (local)
        emit switchedToLocal();
    cloud_->setCloudEditable(local);
}

int SettingsPage::configMode() const
{
    return device_->modeBox()->currentIndex();
}
