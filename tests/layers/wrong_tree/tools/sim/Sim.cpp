// SPDX-License-Identifier: MIT
#include "Sim.h"
#include "cli/Command.h"
#include "project/Model.h"

#include <QtGui/QColor>
