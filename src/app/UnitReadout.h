// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QStandardItemModel;
class QTableView;
class SignalPlot;
struct ActionResult;

// Under the unit's answers: the signal read (dBm, quality word and a bar), the "连续监测" toggle with the plot of
// the last five minutes and the current, lowest and highest reading in words, and the device information split
// into its fields as a small table.
class UnitReadout : public QWidget
{
    Q_OBJECT
public:
    explicit UnitReadout(QWidget* parent = nullptr);

    // A signal answer: read when it is "+CSQ: n,m", otherwise the read-out is cleared (the raw answer stands
    // above). Watch readings also go into the plot.
    void showSignal(const QByteArray& answer, const QDateTime& time, bool watching);
    void showInfo(const QByteArray& answer);
    // A query of the service buttons answered: the signal or the device information, by the command it answers.
    void showAnswer(const ActionResult& result);
    // A new watch starts with an empty plot.
    void startPlot();
    // Nothing of a unit shown: the signal, the plot and the identity go (another connection, or none).
    void clear();

    QCheckBox* watchToggle() const { return m_watch; }
    SignalPlot* plot() const { return m_plot; }
    QLabel* signalLabel() const { return m_signal; }
    QLabel* rangeLabel() const { return m_range; }
    QTableView* identityTable() const { return m_identity; }

private:
    void updateRange();
    void fitIdentity();

    QLabel* m_signal;
    QProgressBar* m_bar;
    QCheckBox* m_watch;
    SignalPlot* m_plot;
    QLabel* m_range;
    QStandardItemModel* m_identityFields;
    QTableView* m_identity;
};
