// SPDX-License-Identifier: MIT
#pragma once

#include "project/Model.h"
#include "ui/common/Box.h"
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
