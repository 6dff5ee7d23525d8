#pragma once

#include <QLoggingCategory>

// The log categories of this library, one per subsystem (see the .cpp for their names).
/** AI providers, keys and operations; never logs a key. */
Q_DECLARE_LOGGING_CATEGORY(lcAI)
