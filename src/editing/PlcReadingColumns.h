// SPDX-License-Identifier: MIT
#pragma once

#include "plc/PlcReading.h"
#include "project/VariableRecord.h"

#include <QIdentityProxyModel>
#include <QList>

#include <optional>

class ProjectDocument;

// The variable list with the PLC's readings beside it: while readings are shown, two columns follow the table's
// own, 当前值 (the value with its unit, and the cloud's value of a scaled variable) and 状态 (the status word,
// coloured), each with the registers read, the reply time and the hints as its tip.
//
// The columns belong to the view alone. Their cells map to no cell of the table (mapToSource gives none), so
// everything that works on the table's cells (copy, paste, fill, the point table, a save) never sees them, and
// nothing here changes the project. A reading is kept with the record it was read for and shown only while its
// slot holds that record: an edited variable shows no value until it is read again, and a reading follows its
// variable when rows are put in, taken out or moved.
class PlcReadingColumns : public QIdentityProxyModel
{
    Q_OBJECT
public:
    enum Column { ValueColumn, StatusColumn, ColumnCount };

    explicit PlcReadingColumns(const ProjectDocument* document, QObject* parent = nullptr);

    bool shown() const { return m_shown; }
    // Hiding the columns drops the readings.
    void setShown(bool shown);
    // The reading of slot reading.slot, kept for record; dropped when the slot holds another record now.
    void setReading(const VariableRecord& record, const PlcReading& reading);
    // Whether any variable shows a reading.
    bool hasReadings() const;
    // Every reading shown, in slot order, each with the slot its variable is at now.
    QList<PlcReading> shownReadings() const;
    // The reading shown for slot, if any.
    std::optional<PlcReading> reading(int slot) const;
    // The value cell's text: the value with its unit, and the cloud's value when there is one.
    static QString valueWithCloud(const QString& value, const QString& cloudValue);
    // The first of the two columns: the table's column count.
    int firstColumn() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Entry
    {
        VariableRecord record;
        PlcReading reading;
    };

    bool isReadingColumn(int column) const;
    // The table's slot that a row of this model shows; -1 for none.
    int slotOfRow(int row) const;
    // This model's row that shows slot; -1 while the find box hides it.
    int rowOfSlot(int slot) const;
    // The entry of slot while the slot still holds the record read.
    const Entry* entry(int slot) const;
    QVariant readingData(const Entry& entry, int column, int role) const;
    void showReadingsChanged(int slot);
    void followTable();

    const ProjectDocument* m_document;
    bool m_shown = false;
    QList<std::optional<Entry>> m_entries; // by slot
};
