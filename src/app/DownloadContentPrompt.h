// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"
#include "project/Project.h"

class QWidget;

// The content check before a download, in the window: a clean project passes without a word; otherwise
// the findings are listed and the user is asked "仍然下载？", with "否" the default. True when the download
// may go ahead.
bool confirmDownloadContent(QWidget* parent, ConnectionKind connection, const Project& project);
