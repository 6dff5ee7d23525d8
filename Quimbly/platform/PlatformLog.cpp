#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "com.zelkor.quimbly.platform")
