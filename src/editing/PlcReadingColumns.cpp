// SPDX-License-Identifier: MIT
#include "PlcReadingColumns.h"

#include "document/ProjectDocument.h"
#include "plc/PlcValue.h"
#include "plc/PlcWords.h"
#include "project/VariableTable.h"

#include <QColor>
#include <QStringList>

#include <cstring>

namespace {

// Appends two columns of readings to the source model and answers for their cells itself, leaving
// every other cell to the identity mapping. Readings lie in a list indexed by table slot, each
// beside a copy of the record it was read for, and the document's signals keep that list in line
// with the table. For painting, a view row is followed down the chain of proxies to its slot, and
// entry() gives the reading only while the slot's record still equals the copy byte for byte. A
// new reading goes the other way, from slot up to row, to repaint its two cells.
QColor statusColour(PlcStatus status)
{
    switch (status) {
    case PlcStatus::Ok:
        return QColor(0x00, 0x80, 0x00);
    case PlcStatus::Slow:
    case PlcStatus::ScalingInvalid:
        return QColor(0xB0, 0x60, 0x00);
    case PlcStatus::NoAnswer:
    case PlcStatus::Exception:
    case PlcStatus::BadReply:
        break;
    }
    return QColor(0xC0, 0x00, 0x00);
}

} // namespace

PlcReadingColumns::PlcReadingColumns(const ProjectDocument* document, QObject* parent)
    : QIdentityProxyModel(parent), m_document(document), m_entries(document->table().variableCount())
{
    // The entries follow the table's slots; a record changed in place keeps its entry, which then shows nothing
    // until the record is what was read again (an undo).
    connect(document, &ProjectDocument::variableInserted, this,
            [this](int slot) { m_entries.insert(slot, std::nullopt); });
    connect(document, &ProjectDocument::variableRemoved, this, [this](int slot) { m_entries.removeAt(slot); });
    // The entry itself stays as it is; the repaint is needed because entry() now compares it with
    // a different record and may hide or show it.
    connect(document, &ProjectDocument::variableChanged, this, &PlcReadingColumns::showReadingsChanged);
    // The list's model has been reset already: the view asks again when it paints.
    connect(document, &ProjectDocument::tableReset, this, &PlcReadingColumns::followTable);
}

QString PlcReadingColumns::valueWithCloud(const QString& value, const QString& cloudValue)
{
    // Both texts go into one arg() call, so a value that itself contains "%2" is not taken for a
    // placeholder, as it would be with two calls in a row.
    return cloudValue.isEmpty() ? value : tr("%1（云端 %2）").arg(value, cloudValue);
}

int PlcReadingColumns::firstColumn() const
{
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

bool PlcReadingColumns::isReadingColumn(int column) const
{
    return m_shown && column >= firstColumn() && column < firstColumn() + ColumnCount;
}

// columnCount() depends on m_shown, so the flag flips between the begin and end calls; views would
// otherwise see a column count that contradicts the announced change. Over a source of 20 columns,
// sections 20 and 21 come and go.
void PlcReadingColumns::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    const int first = firstColumn();
    if (shown) {
        beginInsertColumns(QModelIndex(), first, first + ColumnCount - 1);
        m_shown = true;
        endInsertColumns();
        return;
    }
    beginRemoveColumns(QModelIndex(), first, first + ColumnCount - 1);
    m_shown = false;
    // One empty entry per variable rather than an empty list: the list must keep the table's
    // length for later inserts and removals by slot to land in the right place.
    m_entries = QList<std::optional<Entry>>(m_document->table().variableCount());
    endRemoveColumns();
}

// A reading can arrive after its variable was edited or moved. The slot must lie within both the
// entries and the table, and the record there must equal the one read, else the reading is dropped
// without a signal. While the columns are hidden it is still stored, but nothing is repainted.
void PlcReadingColumns::setReading(const VariableRecord& record, const PlcReading& reading)
{
    const int slot = reading.slot;
    if (slot < 0 || slot >= m_entries.size() || slot >= m_document->table().variableCount() ||
        std::memcmp(&m_document->table().slot(slot), &record, sizeof record) != 0)
        return;
    m_entries[slot] = Entry{record, reading};
    showReadingsChanged(slot);
}

void PlcReadingColumns::followTable()
{
    // Most steps of the table (a paste, an insert, a move) replace it whole: each reading goes to the slot that
    // holds its record now, the first such slot where two records are alike.
    const QList<std::optional<Entry>> before = m_entries;
    // Marks old entries already handed out, so two equal records cannot both receive the same
    // reading.
    QList<bool> taken(before.size(), false);
    const VariableTable& table = m_document->table();
    m_entries = QList<std::optional<Entry>>(table.variableCount());
    for (int slot = 0; slot < table.variableCount(); ++slot) {
        for (qsizetype i = 0; i < before.size(); ++i) {
            // Where it was first: most records stay in place.
            const qsizetype j = (slot + i) % before.size();
            if (!taken.at(j) && before.at(j) &&
                std::memcmp(&before.at(j)->record, &table.slot(slot), sizeof(VariableRecord)) == 0) {
                m_entries[slot] = before.at(j);
                taken[j] = true;
                break;
            }
        }
    }
}

bool PlcReadingColumns::hasReadings() const
{
    for (int slot = 0; slot < m_entries.size(); ++slot) {
        // Asks entry() rather than the list, so a reading whose record has been edited since does
        // not count.
        if (entry(slot))
            return true;
    }
    return false;
}

QList<PlcReading> PlcReadingColumns::shownReadings() const
{
    QList<PlcReading> shown;
    for (int slot = 0; slot < m_entries.size(); ++slot) {
        if (const Entry* e = entry(slot)) {
            shown << e->reading;
            // The stored reading still carries the slot it was read at; if a row was inserted
            // above it since, that number is out of date, so the copy gets the present one.
            shown.last().slot = slot;
        }
    }
    return shown;
}

std::optional<PlcReading> PlcReadingColumns::reading(int slot) const
{
    const Entry* e = entry(slot);
    return e ? std::optional<PlcReading>(e->reading) : std::nullopt;
}

// The one place that decides whether a reading may be shown. The pointer leads into m_entries and
// holds only until that list is next changed.
const PlcReadingColumns::Entry* PlcReadingColumns::entry(int slot) const
{
    if (slot < 0 || slot >= m_entries.size() || !m_entries.at(slot) || slot >= m_document->table().variableCount())
        return nullptr;
    const Entry& e = *m_entries.at(slot);
    return std::memcmp(&m_document->table().slot(slot), &e.record, sizeof e.record) == 0 ? &e : nullptr;
}

void PlcReadingColumns::showReadingsChanged(int slot)
{
    const int row = rowOfSlot(slot);
    if (m_shown && row >= 0)
        emit dataChanged(index(row, firstColumn()), index(row, firstColumn() + ColumnCount - 1));
}

int PlcReadingColumns::slotOfRow(int row) const
{
    // Starts from column 0, since a reading cell maps to no source cell and would lose the row.
    // The loop ends at the first model that is not a proxy, whose row is the slot; an invalid
    // index has no model and ends it too.
    QModelIndex source = mapToSource(index(row, 0));
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(source.model()))
        source = proxy->mapToSource(source);
    return source.isValid() ? source.row() : -1;
}

int PlcReadingColumns::rowOfSlot(int slot) const
{
    // Down the chain of models to the table's, then up again from the slot's index.
    QList<const QAbstractProxyModel*> proxies;
    const QAbstractItemModel* model = sourceModel();
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        // Prepending puts the proxy nearest the table first, the order needed for mapping upwards.
        // For this model over A over B over the table, the list is B, A.
        proxies.prepend(proxy);
        model = proxy->sourceModel();
    }
    if (!model)
        return -1;
    QModelIndex index = model->index(slot, 0);
    for (const QAbstractProxyModel* proxy : proxies)
        index = proxy->mapFromSource(index);
    // A proxy that hides the row returns an invalid index, which stays invalid on the way up, and
    // its row() is -1.
    return mapFromSource(index).row();
}

// The list is a table: no cell has children, and so a cell of the two columns needs no parent of its own.
int PlcReadingColumns::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : QIdentityProxyModel::rowCount();
}

int PlcReadingColumns::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return firstColumn() + (m_shown ? ColumnCount : 0);
}

QModelIndex PlcReadingColumns::index(int row, int column, const QModelIndex& parent) const
{
    if (!isReadingColumn(column))
        return QIdentityProxyModel::index(row, column, parent);
    // The base class would look for this cell in the source, which has no such column, so the
    // bounds are checked here and the index is made directly.
    if (parent.isValid() || row < 0 || row >= rowCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex PlcReadingColumns::sibling(int row, int column, const QModelIndex& index) const
{
    // Goes through this class's index(), so a step from a table cell into a reading column, or
    // back, works. The parameter hides the method of the same name, hence this->.
    return this->index(row, column, index.parent());
}

QModelIndex PlcReadingColumns::mapToSource(const QModelIndex& proxyIndex) const
{
    if (proxyIndex.isValid() && proxyIndex.model() == this && isReadingColumn(proxyIndex.column()))
        return QModelIndex();
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

bool PlcReadingColumns::hasChildren(const QModelIndex& parent) const
{
    // Must not be left to the base class: it would map a reading cell to the invalid index, which
    // means the root, and report the whole list as that cell's children.
    return !parent.isValid() && rowCount() > 0;
}

Qt::ItemFlags PlcReadingColumns::flags(const QModelIndex& index) const
{
    // Selectable but without the editable flag, so a view opens no editor on a reading.
    if (index.isValid() && isReadingColumn(index.column()))
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return QIdentityProxyModel::flags(index);
}

QVariant PlcReadingColumns::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !isReadingColumn(section))
        return QIdentityProxyModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return section == firstColumn() + ValueColumn ? tr("当前值") : tr("状态");
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant PlcReadingColumns::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isReadingColumn(index.column()))
        return QIdentityProxyModel::data(index, role);
    // Without a current entry every role gets an empty value, so the cell is blank with no colour
    // or tip.
    const Entry* e = entry(slotOfRow(index.row()));
    return e ? readingData(*e, index.column() - firstColumn(), role) : QVariant();
}

// column counts from the first reading column, not from the start of the row, so it compares
// directly with ValueColumn and StatusColumn.
QVariant PlcReadingColumns::readingData(const Entry& entry, int column, int role) const
{
    const PlcReading& r = entry.reading;
    switch (role) {
    case Qt::DisplayRole: {
        if (column == StatusColumn)
            return PlcWords::statusDetail(r);
        return valueWithCloud(PlcWords::valueText(entry.record, r), r.decoded.cloudText);
    }
    case Qt::ForegroundRole:
        // The value cell gives no colour and keeps the view's normal text colour.
        return column == StatusColumn ? QVariant(statusColour(r.status)) : QVariant();
    case Qt::TextAlignmentRole:
        return int(column == StatusColumn ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        QStringList tip;
        if (!r.raw.isEmpty())
            tip << (PlcValue::readsBits(entry.record) ? tr("读到的位：%1") : tr("读到的寄存器：%1"))
                       .arg(PlcWords::rawText(entry.record, r.raw));
        // A negative time leaves this line out, while 0 is still listed.
        if (r.replyMs >= 0)
            tip << tr("回复用时：%1 毫秒").arg(r.replyMs);
        const QString hints = PlcWords::hints(r);
        if (!hints.isEmpty())
            tip << hints;
        // An invalid QVariant instead of an empty string tells the view that there is no tip.
        return tip.isEmpty() ? QVariant() : QVariant(tip.join(QLatin1Char('\n')));
    }
    default:
        return {};
    }
}
