#pragma once

#include "editing/List.h"

#include <QString>
#include <QtWidgets/QWidget>
