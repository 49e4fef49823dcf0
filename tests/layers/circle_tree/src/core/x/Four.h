// SPDX-License-Identifier: MIT
#pragma once

#include "Five.h"
