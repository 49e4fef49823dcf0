// SPDX-License-Identifier: MIT
#pragma once

#include "x/Four.h"
