// SPDX-License-Identifier: MIT
#include "VariableTableModel.h"

#include "VariableListColumns.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "project/VariableRow.h"
#include "table/VariableCells.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>

#include <cstring>

// Shows the document's variable table to Qt views and turns edits made through the model into
// document steps. Texts for display come from a per-row cache that is filled on demand, while edit
// texts, flags and edits read the document's slot directly. setData() and removeRows() emit no
// model signals themselves: the document's signals, connected here, update the cache and tell the
// views. The cache has one entry per slot, and its size is the row count, so it must grow or
// shrink only between the matching begin and end calls.
VariableTableModel::VariableTableModel(ProjectDocument* document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_rows(document->table().variableCount()),
      m_headers(shownVariableListHeaders())
{
    connect(document, &ProjectDocument::variableAboutToBeInserted, this,
            [this](int row) { beginInsertRows(QModelIndex(), row, row); });
    connect(document, &ProjectDocument::variableInserted, this, [this](int row) {
        m_rows.insert(row, QStringList());
        endInsertRows();
    });
    connect(document, &ProjectDocument::variableAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows(QModelIndex(), row, row); });
    connect(document, &ProjectDocument::variableRemoved, this, [this](int row) {
        m_rows.removeAt(row);
        endRemoveRows();
    });
    // The cached texts go before dataChanged is emitted, because a view may ask for them again at
    // once.
    connect(document, &ProjectDocument::variableChanged, this, [this](int row) {
        m_rows[row].clear();
        emit dataChanged(index(row, 0), index(row, VariableListColumns::Count - 1));
    });
    connect(document, &ProjectDocument::tableAboutToBeReset, this, [this] { beginResetModel(); });
    // Every row starts with an empty entry again, so no text from the former table survives the
    // reset.
    connect(document, &ProjectDocument::tableReset, this, [this] {
        m_rows = QList<QStringList>(m_document->table().variableCount());
        endResetModel();
    });
}

int VariableTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int VariableTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : VariableListColumns::Count;
}

// An empty entry means the texts are not made yet. The reference points into m_rows, so it must
// not be kept across a change of the table.
const QStringList& VariableTableModel::rowTexts(int row) const
{
    QStringList& texts = m_rows[row];
    if (texts.isEmpty())
        texts = shownVariableRow(m_document->table().slot(row));
    return texts;
}

QVariant VariableTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return rowTexts(index.row()).value(index.column());
    if (role == Qt::EditRole)
        return VariableCells::editText(m_document->table().slot(index.row()), PointColumn(index.column()));
    if (role == Qt::TextAlignmentRole)
        return int(VariableListColumns::alignment(index.column()));
    return {};
}

QVariant VariableTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_headers.value(section);
    if (role == Qt::TextAlignmentRole)
        return int(VariableListColumns::alignment(section));
    return {};
}

Qt::ItemFlags VariableTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The row is checked first, since the slot is read to decide whether this cell can be edited.
    if (index.row() < rowCount() &&
        VariableCells::isEditable(m_document->table().slot(index.row()), PointColumn(index.column())))
        return flags | Qt::ItemIsEditable;
    return flags;
}

// Runs the same VariableCells::change() as setData() but makes no step, so asking for the reason
// leaves the document and its history alone.
QString VariableTableModel::refusal(const QModelIndex& index, const QString& text) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    return VariableCells::change(m_document->table(), index.row(), PointColumn(index.column()), text).reason;
}

bool VariableTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    const int row = index.row();
    // The change is worked out as a separate record; the table itself is altered only by the step
    // below.
    const VariableCells::Change change =
        VariableCells::change(m_document->table(), row, PointColumn(index.column()), value.toString());
    if (!change.accepted())
        return false;
    // The text as it was: nothing to undo.
    if (std::memcmp(&change.record, &m_document->table().slot(row), sizeof change.record) == 0)
        return true;
    DocumentSteps::changeVariables(*m_document, {row}, {change.record},
                                   QCoreApplication::translate("VariableTableModel", "编辑单元格"));
    return true;
}

// Accepts only a range wholly inside the table: with 5 rows, row 3 and count 2 deletes slots 3 and
// 4, while count 3 is refused. The slots go to the document in one call.
bool VariableTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    QList<int> rows;
    for (int r = row; r < row + count; ++r)
        rows << r;
    DocumentSteps::deleteVariables(*m_document, rows);
    return true;
}

QModelIndex VariableTableModel::sourceIndex(const QModelIndex& index)
{
    QModelIndex source = index;
    // Goes down one proxy per turn. An invalid index has no model, which ends the loop and leaves
    // row -1.
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(source.model()))
        source = proxy->mapToSource(source);
    return source;
}
