#pragma once

#include <QLoggingCategory>

// The log categories of this library, one per subsystem (see the .cpp for their names).
/** The window and its view-models. */
Q_DECLARE_LOGGING_CATEGORY(lcScreens)
