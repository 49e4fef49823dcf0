// SPDX-License-Identifier: MIT
#pragma once

#include "x/Three.h"
#include "Leaf.h"
