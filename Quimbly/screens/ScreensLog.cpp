/*
 * Defines the log category of the screens, whose name logging filter rules match.
 */
#include "ScreensLog.h"

Q_LOGGING_CATEGORY(lcScreens, "com.zelkor.quimbly.screens")
