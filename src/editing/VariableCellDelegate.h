// SPDX-License-Identifier: MIT
#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class VariableTableModel;

// The editor of one cell of the variable list (of model, or of a view showing it through a filter): a pick list for the
// fields with fixed words (in the interface language), a line for the others. Enter or Tab on a text the rules refuse
// keeps the editor open and says why (refused()); nothing changes. Leaving the cell with such a text drops it, and says
// why as well.
class VariableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    VariableCellDelegate(VariableTableModel* model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // A text was refused; reason says why. An empty reason: the last edit was accepted.
    void refused(const QString& reason) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The editor's text in the point table's spelling.
    static QString editorText(QWidget* editor);

    VariableTableModel* m_model;
    // The cell the open editor edits (one at a time).
    mutable QPersistentModelIndex m_editing;
};
