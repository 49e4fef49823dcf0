// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// dtusim --plc: reads the options and the map, starts the simulated PLC and runs until it is stopped.
int runPlcSim(const QStringList& arguments);
