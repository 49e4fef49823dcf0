// SPDX-License-Identifier: MIT
#include "Page.h"

#include "Actions.h"
