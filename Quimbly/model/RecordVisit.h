#pragma once

#include "ActionItem.h"
#include "Insight.h"
#include "Note.h"

/** Calls f with the record as its own type; the one place that turns a record's type into code. */
template <typename F> decltype(auto) visitRecord(Record *record, F &&f)
{
    switch (record->recordType()) {
    case Record::Type::note:
        return f(static_cast<Note *>(record));
    case Record::Type::actionItem:
        return f(static_cast<ActionItem *>(record));
    case Record::Type::insight:
        break;
    }
    return f(static_cast<Insight *>(record));
}
