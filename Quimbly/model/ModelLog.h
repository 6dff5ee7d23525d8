#pragma once

#include <QLoggingCategory>

// The log categories of this library, one per subsystem (see the .cpp for their names).
/** The notes library: records, the store and its operations. */
Q_DECLARE_LOGGING_CATEGORY(lcModel)
