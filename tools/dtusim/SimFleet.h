// SPDX-License-Identifier: MIT
#pragma once

#include "SimOptions.h"
#include "SimUnit.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class PtyEndpoint;
class RelayEndpoint;

// One simulated unit of a run: how it behaves and what it has received.
struct SimUnitSetup
{
    QString name;       // relay: the ID; serial: 1..n
    QString password;   // relay
    SimOptions options; // the run's, with the fault switches only when this unit is named by --fault-units
    SimRecord record;
};

// Every unit of a run and what carries their bytes: one relay port for all the relay units, or one
// pseudo-terminal each. A single unit is a fleet of one.
class SimFleet : public QObject
{
    Q_OBJECT
public:
    explicit SimFleet(const SimOptions& options, QObject* parent = nullptr);
    ~SimFleet() override;

    // Reads the units, opens their logs and starts the endpoints; false with a reason.
    bool start(QString* error);
    // What the simulator prints first: the relay's address, or each pseudo-terminal's path (then the links).
    QStringList announcements() const;

signals:
    // Serial: every unit hung up.
    void finished();

private:
    bool readUnits(QString* error);
    bool applyFaultUnits(QString* error);
    bool openLogs(QString* error);
    void onPtyFinished();

    const SimOptions& m_options;
    std::vector<std::unique_ptr<SimUnitSetup>> m_units;
    std::vector<std::unique_ptr<PtyEndpoint>> m_ptys;
    std::unique_ptr<RelayEndpoint> m_relay;
    int m_ptysLeft = 0;
};
