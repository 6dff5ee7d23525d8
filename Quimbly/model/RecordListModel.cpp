/*
 * Turns a query's result into list rows and moves views from the old rows to the new ones with
 * narrow signals where it can. setQuery() stores the query and runs it through refresh(); each
 * didSave of the context runs it again. Both paths end in apply(), the one place that writes
 * m_records. Only the save path passes SaveChanges, so a plain refresh() sends no dataChanged for
 * records that stay in the list.
 */
#include "RecordListModel.h"

#include <QSet>

RecordListModel::RecordListModel(ModelContext *context, QObject *parent)
    : QAbstractListModel(parent)
    , m_context(context)
{
    // Without a context no save triggers a rerun. The query is still unset at this point, so a
    // save that arrives before setQuery() yields an empty list.
    if (context)
        connect(context, &ModelContext::didSave, this,
            [this](const SaveChanges &changes) { apply(m_query ? m_query() : QList<Record *> {}, &changes); });
}

void RecordListModel::setQuery(std::function<QList<Record *>()> query)
{
    m_query = std::move(query);
    refresh();
}

void RecordListModel::refresh()
{
    apply(m_query ? m_query() : QList<Record *> {}, nullptr);
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

Record *RecordListModel::recordAt(int row) const
{
    return row >= 0 && row < m_records.size() ? m_records.at(row) : nullptr;
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    // Rejects an index that is invalid, out of range or from another model, so the lookup below
    // needs no bounds check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    auto *record = m_records.at(index.row());
    switch (role) {
    case RecordRole:
        return QVariant::fromValue<QObject *>(record);
    case RecordIdRole:
    case Qt::DisplayRole:
        return record->recordId();
    default:
        return {};
    }
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return { { RecordRole, "record" }, { RecordIdRole, "recordId" } };
}

void RecordListModel::apply(const QList<Record *> &records, const SaveChanges *changes)
{
    const int oldCount = count();
    if (records == m_records) {
        // Same rows in the same order: only tell views which ones changed.
        if (changes && !m_records.isEmpty()) {
            QSet<Record *> changed(changes->updated.begin(), changes->updated.end());
            for (int row = 0; row < m_records.size(); ++row)
                if (changed.contains(m_records.at(row)))
                    Q_EMIT dataChanged(index(row), index(row));
        }
        return;
    }

    const QSet<Record *> incoming(records.begin(), records.end());
    // Rows that left, when the survivors keep their order: remove them one run at a time.
    QList<Record *> survivors;
    for (auto *record : std::as_const(m_records))
        if (incoming.contains(record))
            survivors.append(record);
    const QSet<Record *> kept(survivors.begin(), survivors.end());
    QList<Record *> newcomersRemoved;
    for (auto *record : records)
        if (kept.contains(record))
            newcomersRemoved.append(record);

    // Both lists hold the kept records, one in the old order and one in the new. From [A, B, C, D]
    // to [A, D, E] both are [A, D], so rows 1 to 2 are removed and E is inserted at row 2. From
    // [A, B] to [B, A] they differ.
    if (survivors != newcomersRemoved) {
        // The order changed: the cheapest correct answer is a reset.
        beginResetModel();
        m_records = records;
        endResetModel();
    } else {
        // Works from the last row up, so a removal does not shift the rows still to be checked.
        for (int row = int(m_records.size()) - 1; row >= 0;) {
            if (kept.contains(m_records.at(row))) {
                --row;
                continue;
            }
            int first = row;
            while (first > 0 && !kept.contains(m_records.at(first - 1)))
                --first;
            beginRemoveRows({}, first, row);
            m_records.remove(first, row - first + 1);
            endRemoveRows();
            row = first - 1;
        }
        for (int row = 0; row < records.size(); ++row) {
            if (row < m_records.size() && m_records.at(row) == records.at(row))
                continue;
            // What is left is in order, so a mismatch starts a run of newcomers.
            int last = row;
            // The run stops before the next kept record, which the insertion pushes to its final
            // row.
            while (last + 1 < records.size() && !kept.contains(records.at(last + 1)))
                ++last;
            beginInsertRows({}, row, last);
            for (int i = row; i <= last; ++i)
                m_records.insert(i, records.at(i));
            endInsertRows();
            row = last;
        }
        // Comes after the removals and insertions because dataChanged needs final row numbers; a
        // reset makes views reread everything anyway.
        if (changes) {
            QSet<Record *> changed(changes->updated.begin(), changes->updated.end());
            for (int row = 0; row < m_records.size(); ++row)
                if (changed.contains(m_records.at(row)))
                    Q_EMIT dataChanged(index(row), index(row));
        }
    }
    if (count() != oldCount)
        Q_EMIT countChanged();
}
