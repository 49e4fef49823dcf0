// SPDX-License-Identifier: MIT
#pragma once

#include "A.h"
