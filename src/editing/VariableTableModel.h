// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class ProjectDocument;

// The variable list's model: row i is slot i of the document's table, one column per text of the list. The
// document's steps change the table; the model passes each change on as the standard signals, so the view
// follows by itself. Row texts are made when first asked for and kept until their row changes.
//
// Changes asked through the model go through the document's steps as well, so that whatever edits the list
// by the model can be undone: setData() is a cell edited in place (the point table's spelling, the New
// dialog's rules), removeRows() the one-step delete. A cell is editable where the dialog offers its field.
class VariableTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit VariableTableModel(ProjectDocument* document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Why setData() would refuse text for index; empty when it would accept it.
    QString refusal(const QModelIndex& index, const QString& text) const;

    // index of a view over this model, through any proxies between them (the find box's filter), as the index
    // of this model: its row is the table's slot (-1 for no index).
    static QModelIndex sourceIndex(const QModelIndex& index);

private:
    const QStringList& rowTexts(int row) const;

    ProjectDocument* m_document;
    // The texts of each row, empty until asked for.
    mutable QList<QStringList> m_rows;
    QStringList m_headers;
};
