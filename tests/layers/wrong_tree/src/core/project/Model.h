// SPDX-License-Identifier: MIT
#pragma once

#include "editing/List.h"

#include <QString>
#include <QtWidgets/QWidget>
