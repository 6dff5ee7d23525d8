#pragma once

#include <QUuid>
#include <array>
#include <vector>

#include "TableColumn.h"

class ActionItem;

/** How tasks are stored: one row each in "action_items", pointing at their note. */
struct ActionItemTable {
    using RecordType = ActionItem;
    static constexpr auto name = "action_items";
    /** What error texts call the rows. */
    static constexpr auto contents = "tasks";
    static constexpr std::array extraSchema { "CREATE INDEX action_items_note_id ON action_items(note_id)" };

    /** The columns after the id, in their order in the table. */
    [[nodiscard]] static const std::vector<TableColumn<ActionItem>> &columns();
    /** An empty record with the id, for the columns to fill. */
    [[nodiscard]] static ActionItem *create(const QUuid &id);
};
