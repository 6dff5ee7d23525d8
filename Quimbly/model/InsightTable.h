#pragma once

#include <QUuid>
#include <array>
#include <vector>

#include "TableColumn.h"

class Insight;

/** How insights are stored: one row each in "insights". */
struct InsightTable {
    using RecordType = Insight;
    static constexpr auto name = "insights";
    /** What error texts call the rows. */
    static constexpr auto contents = "insights";
    static constexpr std::array<const char *, 0> extraSchema {};

    /** The columns after the id, in their order in the table. */
    [[nodiscard]] static const std::vector<TableColumn<Insight>> &columns();
    /** An empty record with the id, for the columns to fill. */
    [[nodiscard]] static Insight *create(const QUuid &id);
};
