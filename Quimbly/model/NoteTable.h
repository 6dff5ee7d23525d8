#pragma once

#include <QUuid>
#include <array>
#include <vector>

#include "TableColumn.h"

class Note;

/** How notes are stored: one row each in "notes", transcript and dialogue read on first use. */
struct NoteTable {
    using RecordType = Note;
    static constexpr auto name = "notes";
    /** What error texts call the rows. */
    static constexpr auto contents = "notes";
    static constexpr std::array<const char *, 0> extraSchema {};

    /** The columns after the id, in their order in the table. */
    [[nodiscard]] static const std::vector<TableColumn<Note>> &columns();
    /** An empty record with the id, for the columns to fill. */
    [[nodiscard]] static Note *create(const QUuid &id);
};
