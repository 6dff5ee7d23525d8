/*
 * Defines the single logging category that the sharing code writes its warnings to.
 */
#include "SharingLog.h"

Q_LOGGING_CATEGORY(lcSharing, "com.zelkor.quimbly.sharing")
