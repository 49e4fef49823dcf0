// SPDX-License-Identifier: MIT
#pragma once

#include "Leaf.h"
#include "x/Three.h"
