// SPDX-License-Identifier: MIT
#include "app/Window.h"
#include "project/Model.h"
#include "report/Page.h"
