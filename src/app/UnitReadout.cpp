// SPDX-License-Identifier: MIT
#include "UnitReadout.h"

#include "SignalPlot.h"

#include "link/ActionResult.h"
#include "protocol/ServiceCommands.h"
#include "protocol/SignalReading.h"
#include "protocol/UnitIdentity.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

// Shows what the unit answered in three parts: the signal with its bar, the plot with a range
// text, and a table of identity fields. showAnswer() passes a single answer on by its command,
// while a watch calls startPlot() once and then showSignal() with watching set, which feeds the
// plot too. The plot holds the only list of readings, and updateRange() reads it back from there,
// so a reading has to be added before the range is worked out. Plot, range text and table start
// hidden, and clear() hides them again.
UnitReadout::UnitReadout(QWidget* parent)
    : QWidget(parent), m_signal(new QLabel(this)), m_bar(new QProgressBar(this)),
      m_watch(new QCheckBox(tr("连续监测"), this)), m_plot(new SignalPlot(this)), m_range(new QLabel(this)),
      m_identityFields(new QStandardItemModel(0, 2, this)), m_identity(new QTableView(this))
{
    setObjectName(QStringLiteral("PanelUnitReadout"));
    m_signal->setObjectName(QStringLiteral("LabelSignal"));
    m_bar->setObjectName(QStringLiteral("BarSignal"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setMaximumHeight(14);
    m_watch->setObjectName(QStringLiteral("CheckSignalWatch"));
    m_watch->setToolTip(tr("反复查询信号强度（串口每 2 秒，中继服务器每 3 秒），画出最近 5 分钟，用于调整天线位置"));
    m_plot->setObjectName(QStringLiteral("SignalPlot"));
    m_plot->setVisible(false);
    m_range->setObjectName(QStringLiteral("LabelSignalRange"));
    m_range->setVisible(false);
    m_identity->setObjectName(QStringLiteral("TableDeviceInfo"));
    m_identityFields->setHorizontalHeaderLabels({tr("项目"), tr("值")});
    m_identity->setModel(m_identityFields);
    m_identity->horizontalHeader()->setStretchLastSection(true);
    m_identity->verticalHeader()->setVisible(false);
    m_identity->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_identity->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_identity->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With both scroll bars off, a row outside the table's rectangle could not be reached, so
    // fitIdentity() has to follow each change of the rows.
    m_identity->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_identity->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_identity->setVisible(false);

    auto* signalRow = new QHBoxLayout;
    signalRow->addWidget(m_signal);
    signalRow->addWidget(m_bar, 1);
    signalRow->addWidget(m_watch);
    // The identity beside the plot rather than under it: both shown, the column stays low enough for the page.
    auto* facts = new QHBoxLayout;
    facts->addWidget(m_plot, 1);
    facts->addWidget(m_identity, 1, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(signalRow);
    layout->addLayout(facts);
    layout->addWidget(m_range);
}

void UnitReadout::fitIdentity()
{
    // Every row in view, never scrolled: the table is as high as its header and rows.
    m_identity->resizeRowsToContents();
    // The frame counts above and below. A header of 24 px, a frame of 1 px and three rows of 20 px
    // make 24 + 2 + 60 = 86 px.
    int height = m_identity->horizontalHeader()->sizeHint().height() + 2 * m_identity->frameWidth();
    for (int r = 0; r < m_identityFields->rowCount(); ++r)
        height += m_identity->rowHeight(r);
    m_identity->setFixedHeight(height);
}

void UnitReadout::showSignal(const QByteArray& answer, const QDateTime& time, bool watching)
{
    const SignalReading reading = SignalReading::parse(answer);
    if (reading.isValid()) {
        m_signal->setText(QStringLiteral("%1  %2").arg(reading.dbmText(), reading.qualityText()));
        m_bar->setValue(reading.percent());
    } else {
        m_signal->clear();
        m_bar->setValue(0);
    }
    // A single query changes only the label and the bar; the plot and its range keep to the
    // watch's readings.
    if (!watching)
        return;
    // An answer that did not parse is added as well; a reading that is not known leaves a gap in
    // the line.
    m_plot->add(time, reading.isKnown(), reading.dbm());
    updateRange();
}

void UnitReadout::startPlot()
{
    // The readings of an earlier watch stay in view after it ends, so they are dropped here,
    // before the new ones come in.
    m_plot->clear();
    m_plot->setVisible(true);
    m_range->clear();
    m_range->setVisible(true);
}

void UnitReadout::clear()
{
    // The watch toggle is left as it is: SignalWatcher sets it when a watch stops.
    m_signal->clear();
    m_bar->setValue(0);
    m_plot->clear();
    m_plot->setVisible(false);
    m_range->clear();
    m_range->setVisible(false);
    m_identityFields->setRowCount(0);
    m_identity->setVisible(false);
}

void UnitReadout::updateRange()
{
    // Unknown readings carry no usable dBm and must not count as lowest or highest.
    QList<int> known;
    for (const SignalPlot::Reading& r : m_plot->readings()) {
        if (r.known)
            known << r.dbm;
    }
    const auto word = [](int dbm) {
        // Goes back from dBm to the step number, 2 dB a step from -113: -73 gives 40 / 2 = 20, and
        // -113 gives 0.
        const SignalReading r = SignalReading::fromRssi((dbm + 113) / 2);
        return tr("%1（%2）").arg(r.dbmText(), r.qualityText());
    };
    // last() needs a reading in the list; showSignal() has added one just before it calls this.
    const SignalPlot::Reading& last = m_plot->readings().last();
    const QString current = last.known ? word(last.dbm) : SignalReading::qualityText(SignalReading::Quality::None);
    // Of an empty list std::minmax_element returns end iterators, which must not be dereferenced
    // below.
    if (known.isEmpty()) {
        m_range->setText(tr("当前 %1").arg(current));
        return;
    }
    const auto [low, high] = std::minmax_element(known.begin(), known.end());
    m_range->setText(tr("当前 %1，最低 %2，最高 %3").arg(current, word(*low), word(*high)));
}

void UnitReadout::showAnswer(const ActionResult& result)
{
    // With watching false the time goes unused, as only the plot takes it. An answer to a command
    // other than these two changes nothing.
    if (result.command == ServiceCommands::SignalCommand)
        showSignal(result.answer, QDateTime::currentDateTime(), false);
    else if (result.command == ServiceCommands::InfoCommand)
        showInfo(result.answer);
}

void UnitReadout::showInfo(const QByteArray& answer)
{
    const UnitIdentity identity = UnitIdentity::parse(answer);
    // Surplus rows of a longer earlier answer go here; setItem() then replaces the items of the
    // rows that remain, and the model owns the new ones.
    m_identityFields->setRowCount(int(identity.fields().size()));
    for (int r = 0; r < identity.fields().size(); ++r) {
        m_identityFields->setItem(r, 0, new QStandardItem(identity.fields().at(r).key));
        // A value too long for the column is elided; its tip holds it whole.
        auto* value = new QStandardItem(identity.fields().at(r).value);
        value->setToolTip(value->text());
        m_identityFields->setItem(r, 1, value);
    }
    // Row heights depend on the texts just set, so the table is fitted after the loop.
    fitIdentity();
    m_identity->setVisible(!identity.isEmpty());
}
