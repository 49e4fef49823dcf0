// SPDX-License-Identifier: MIT
#pragma once

#include "DownloadPlan.h"

#include <QString>

// A fingerprint of everything a plan sends, on which connection: 32 hex digits of a SHA-256 over the commands' bytes.
// Two plans with the same fingerprint send the same bytes. It stands in a report in place of the bytes, which
// hold the project's passwords; the hash does not give them back.
QString planFingerprint(const DownloadPlan& plan);
