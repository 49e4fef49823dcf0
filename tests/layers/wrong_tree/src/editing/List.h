// SPDX-License-Identifier: MIT
#pragma once

#include "document/Steps.h"
#include "report/Page.h"
#include "ui/common/Box.h"
