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
    QLineEdit* EditPlcAddr = nullptr;
    QComboBox* ComboBoxRegType = nullptr;
    QComboBox* ComboBoxDataType = nullptr;
    QLineEdit* EditAddr = nullptr;
    QLabel* LabelDecimal = nullptr;
    QComboBox* ComboBoxDecimal = nullptr;
    QLabel* LabelAli32Bit = nullptr;
    QComboBox* ComboBoxAli32Bit = nullptr;
    QLineEdit* EditPartName = nullptr;
    QLineEdit* EditVarName = nullptr;
    QComboBox* ComboBoxWrite = nullptr;
    QComboBox* ComboBoxStore = nullptr;
    QComboBox* ComboBoxSafe = nullptr;
    QLineEdit* EditUnit = nullptr;
    QComboBox* ComboBoxMagnify = nullptr;
    QLineEdit* EditPeriod = nullptr;
    QGroupBox* GroupBoxmagnify = nullptr;
    QLineEdit* EditInMin = nullptr;
    QLineEdit* EditInMax = nullptr;
    QLineEdit* EditOutMin = nullptr;
    QLineEdit* EditOutMax = nullptr;
    QComboBox* ComboBoxVtype2 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// Creates the controls with their items and defaults (the state before any rule has run) and lays them
// out on dialog: the station, register type and data type groups side by side, the address group with the
// format boxes, two columns of label and control pairs, the scaling group, then OK and Cancel.
void BuildVariableEditorControls(QDialog* dialog, VariableEditorControls* c);
