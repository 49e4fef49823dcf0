// SPDX-License-Identifier: MIT
#include "Actions.h"

#include "Page.h"
