// SPDX-License-Identifier: MIT
#include "Self.h"

#include "app/A.h"
