#pragma once

#include <QLoggingCategory>

/** Exports and hand-offs: files that could not be written, drafts no application opened. */
Q_DECLARE_LOGGING_CATEGORY(lcSharing)
