/*
 * Defines the logging category lcAI and the name it is filtered by.
 */
#include "AILog.h"

Q_LOGGING_CATEGORY(lcAI, "com.zelkor.quimbly.ai")
