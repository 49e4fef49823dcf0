// SPDX-License-Identifier: MIT
#pragma once

#include "x/Leaf.h"
