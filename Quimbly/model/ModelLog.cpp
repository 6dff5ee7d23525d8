/*
 * Defines the logging category that the model code writes its warnings to.
 */
#include "ModelLog.h"

Q_LOGGING_CATEGORY(lcModel, "com.zelkor.quimbly.model")
