/*
 * Defines the logging category under which server code writes its messages.
 */
#include "ServerLog.h"

Q_LOGGING_CATEGORY(lcServer, "com.zelkor.quimbly.server")
