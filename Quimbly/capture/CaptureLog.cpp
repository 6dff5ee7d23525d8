/*
 * Defines the logging categories under whose names the library's messages can be filtered.
 */
#include "CaptureLog.h"

Q_LOGGING_CATEGORY(lcCapture, "com.zelkor.quimbly.capture")
Q_LOGGING_CATEGORY(lcDiarization, "com.zelkor.quimbly.diarization")
Q_LOGGING_CATEGORY(lcSystemAudio, "com.zelkor.quimbly.systemaudio")
Q_LOGGING_CATEGORY(lcWhisperCpp, "com.zelkor.quimbly.transcription")
