// SPDX-License-Identifier: MIT
#pragma once

#include "project/Model.h"
#include "report/Page.h"
#include "ui/common/Box.h"
#include <QtGui/QUndoStack>
#include <QtWidgets/QUndoView>
