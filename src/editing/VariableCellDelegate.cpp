// SPDX-License-Identifier: MIT
#include "VariableCellDelegate.h"

#include "VariableTableModel.h"

#include "project/VariableVocabulary.h"
#include "table/VariableCells.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

// Edits one cell by way of a pick list or a text line, and has the model judge each text before it
// is written. Both the commit in setModelData() and the key check in eventFilter() ask refusal()
// for a reason, where an empty one means accepted. They map the view's index to the table model's
// first, because the view may show it through a proxy.
VariableCellDelegate::VariableCellDelegate(VariableTableModel* model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QWidget* VariableCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    Q_UNUSED(option);
    // eventFilter() receives only the editor, so the cell is remembered here.
    m_editing = index;
    const QStringList words = VariableCells::choices(PointColumn(index.column()));
    if (words.isEmpty()) {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        return line;
    }
    auto* box = new QComboBox(parent);
    for (const QString& word : words)
        box->addItem(VariableVocabulary::shown(word), word);
    return box;
}

void VariableCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A text that matches no item gives -1, which leaves the box without a choice.
        box->setCurrentIndex(box->findData(text));
        return;
    }
    static_cast<QLineEdit*>(editor)->setText(text);
}

void VariableCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Q_UNUSED(model);
    const QString text = editorText(editor);
    const QModelIndex cell = VariableTableModel::sourceIndex(index);
    const QString reason = m_model->refusal(cell, text);
    if (reason.isEmpty())
        m_model->setData(cell, text, Qt::EditRole);
    // Sent after an accepted edit too: the empty reason lets a listener clear its last message.
    emit refused(reason);
}

QString VariableCellDelegate::editorText(QWidget* editor)
{
    if (auto* box = qobject_cast<QComboBox*>(editor))
        return box->currentData().toString();
    return static_cast<QLineEdit*>(editor)->text();
}

bool VariableCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    if (editor && event->type() == QEvent::KeyPress && m_editing.isValid()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const QString reason = m_model->refusal(VariableTableModel::sourceIndex(m_editing), editorText(editor));
            if (!reason.isEmpty()) {
                // The text stays for the user to mend; the reason shows where they look.
                QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), reason, editor);
                emit refused(reason);
                // Swallowing the key keeps the base class from committing and closing the editor.
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
