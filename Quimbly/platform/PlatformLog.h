#pragma once

#include <QLoggingCategory>

// The log categories of this library, one per subsystem (see the .cpp for their names).
/** Layers over system services: sound server, secret store, sounds. */
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
