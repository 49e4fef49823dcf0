// SPDX-License-Identifier: MIT
#include "VariableTableModel.h"

#include "VariableListColumns.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "project/VariableRow.h"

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
    connect(document, &ProjectDocument::variableChanged, this, [this](int row) {
        m_rows[row].clear();
        emit dataChanged(index(row, 0), index(row, VariableListColumns::Count - 1));
    });
    connect(document, &ProjectDocument::tableAboutToBeReset, this, [this] { beginResetModel(); });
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
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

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
