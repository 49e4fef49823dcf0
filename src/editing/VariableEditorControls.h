// SPDX-License-Identifier: MIT
#pragma once

class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of the variable editor dialogs, named as their objectName; both dialogs hold the same set.
struct VariableEditorControls
{
    QLineEdit* station = nullptr;
    QComboBox* regType = nullptr;
    QComboBox* dataType = nullptr;
    QLineEdit* address = nullptr;
    QLabel* decimalsLabel = nullptr;
    QComboBox* decimals = nullptr;
    QLabel* wordOrderLabel = nullptr;
    QComboBox* wordOrder = nullptr;
    QLineEdit* bindName = nullptr;
    QLineEdit* varName = nullptr;
    QComboBox* writable = nullptr;
    QComboBox* stored = nullptr;
    QComboBox* secure = nullptr;
    QLineEdit* unit = nullptr;
    QComboBox* scaled = nullptr;
    QLineEdit* period = nullptr;
    QGroupBox* scalingGroup = nullptr;
    QLineEdit* inMin = nullptr;
    QLineEdit* inMax = nullptr;
    QLineEdit* outMin = nullptr;
    QLineEdit* outMax = nullptr;
    QComboBox* outFloat = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

// Creates the controls with their items and defaults (the state before any rule has run) and lays them
// out on dialog: the station, register type and data type groups side by side, the address group with the
// format boxes, two columns of label and control pairs, the scaling group, then OK and Cancel.
void buildVariableEditorControls(QDialog* dialog, VariableEditorControls* c);
