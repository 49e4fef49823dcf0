// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

// Calls `then` once, from the event loop, after `widget` has painted for the first time (once that painting has
// finished): what the start-up benchmark's hook and the screenshot tour wait for.
void afterFirstPaint(QWidget& widget, std::function<void()> then);
