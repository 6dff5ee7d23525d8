/*
 * Turns a notification's JSON into a checked change event, or nothing if it is unusable.
 */
#include "ChangeEvent.h"

#include "TableSchema.h"

std::optional<ChangeEvent> ChangeEvent::fromPayload(const QJsonObject &payload)
{
    ChangeEvent e;
    e.table = payload.value(u"table").toString();
    e.type = payload.value(u"type").toString();
    e.userId = payload.value(u"user_id").toString().toLower();
    e.commitTimestamp = payload.value(u"commit_timestamp").toString();
    e.record = payload.value(u"record").toObject();
    e.oldRecord = payload.value(u"old_record").toObject();
    // Absent keys were read as empty values, so an empty payload ends here too.
    const TableSchema *table = TableSchema::find(e.table);
    if (!table || e.userId.isEmpty() || (e.type != u"INSERT" && e.type != u"UPDATE" && e.type != u"DELETE"))
        return std::nullopt;
    // Only timestamps sent as strings are rewritten; null or absent columns stay that way, and
    // oldRecord is left as received.
    for (const ColumnSchema &c : table->columns) {
        if (c.type == ColumnType::Timestamp && e.record.value(c.name).isString())
            e.record.insert(c.name, TableSchema::normalizeTimestamp(e.record.value(c.name).toString()));
    }
    return e;
}
