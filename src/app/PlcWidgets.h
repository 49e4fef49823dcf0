// SPDX-License-Identifier: MIT
#pragma once

class PlcBar;
class PlcReadingColumns;
class QLabel;

// What the PLC actions drive on the variable page: the PLC's bar above the list, the list's two reading columns
// and the summary line under it. The bar's window is the parent of the actions' boxes.
struct PlcWidgets
{
    PlcBar* bar;
    PlcReadingColumns* readings;
    QLabel* summary;
};
