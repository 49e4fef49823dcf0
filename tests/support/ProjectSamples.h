// SPDX-License-Identifier: MIT
#pragma once

#include "project/Project.h"

#include <QByteArray>
#include <QString>

// Small projects for tests: every field set to a value of its own, Chinese texts included.
namespace ProjectSamples {

// A record with every sub-field, flag and text set (texts differ with `seed`); reserved bits set.
VariableRecord record(int seed);

// A record the editor dialogs can produce, different for every seed: each register type with each data type
// it allows, decimals 0..4, both word orders, the switches on and off with the values they hide kept
// (a period while not stored, scaling texts while off), Chinese texts and a 变量名称 with a comma and a quote.
// Names are unique by seed; reserved bits are zero.
VariableRecord editorRecord(int seed);

// A project of `protocol` with `variables` records from editorRecord(i) and the chosen protocol's record filled.
Project editorProject(int protocol, int variables);

// The first field (by its JSON name) in which two records differ as the dialogs see them: every sub-field,
// switch and text up to its NUL, but not the reserved bits. Empty when they agree.
QString editorFieldDifference(const VariableRecord& a, const VariableRecord& b);

// A project of `protocol` (0..3, or above for none) with `variables` records from record(i) and the
// chosen protocol's record fully filled; other protocols' records empty.
Project project(int protocol, int variables);

// Fills every field of a protocol record with a distinct text or byte value.
void fillRecord(SettingsRecord& record, int seed);

// Sets `text` (UTF-8) into a record field, failing the calling test's QVERIFY on refusal.
void setText(VariableRecord& record, VariableRecord::Text field, const QString& text);

// The bytes a project file or the JSON form must keep: settings, protocol and flag, the chosen record's
// fields (texts up to their NUL) and the used records (texts up to their NUL). Empty when they agree,
// else a description of the first difference.
QString meaningDifference(const Project& a, const Project& b);

// Every byte of both projects is the same: settings, all four records, the count and all 128 slots.
bool identical(const Project& a, const Project& b);

} // namespace ProjectSamples
