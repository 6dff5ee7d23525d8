#pragma once

#include <QLoggingCategory>

// The log categories of this library, one per subsystem (see the .cpp for their names).
/** The recording session the window drives. */
Q_DECLARE_LOGGING_CATEGORY(lcSession)
