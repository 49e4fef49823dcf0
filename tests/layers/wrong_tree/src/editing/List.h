#pragma once

#include "ui/common/Box.h"
