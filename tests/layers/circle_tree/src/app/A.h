// SPDX-License-Identifier: MIT
#pragma once

#include "B.h"
#include "x/Leaf.h"
