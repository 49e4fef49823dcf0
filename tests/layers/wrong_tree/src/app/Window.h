// SPDX-License-Identifier: MIT
#pragma once

#include "editing/List.h"
#include "project/Model.h"
#include "ui/common/Box.h"
