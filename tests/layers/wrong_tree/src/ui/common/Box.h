// SPDX-License-Identifier: MIT
#pragma once

#include "../../app/Window.h"
#include "project/Model.h"

#include <QWidget>
