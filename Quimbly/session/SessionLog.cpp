/*
 * Defines the session logging category under the name used in log filter rules.
 */
#include "SessionLog.h"

Q_LOGGING_CATEGORY(lcSession, "com.zelkor.quimbly.session")
