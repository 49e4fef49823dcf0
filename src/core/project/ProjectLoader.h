// SPDX-License-Identifier: MIT
#pragma once

#include "Project.h"

#include <QString>

// A project on disk in either of its two forms, chosen by the file's extension: the binary project file
// (".cloudv22") or its JSON form (".json"), in any case. Every command of dtuconf-cli, the fleet manifest and
// dtusim read and write projects through here; the window's document does too for ".json" and takes any other
// name as the project file.
enum class ProjectFormat { Unknown, Binary, Json };

ProjectFormat projectFormatOf(const QString& path);

// "“x.xlsx”不是工程文件（请使用.cloudv22或.json）。", for a path of no known form.
QString unknownProjectFormatText(const QString& path);

// Reads the file in the form its extension names; on failure `project` is untouched and the error names
// the file and the reason.
bool loadProject(const QString& path, Project& project, QString* error);

// Writes atomically in the form the extension names; the error names the file and the reason.
bool saveProject(const QString& path, const Project& project, QString* error);
