#pragma once

#include <QString>

/** What SQLite said when a call failed: its (extended) result code and its message. */
struct SqliteError {
    int code = 0;
    QString message;
};
