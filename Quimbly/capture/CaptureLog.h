#pragma once

#include <QLoggingCategory>

// The log categories of this library, one per subsystem (see the .cpp for their names).
/** Capture and transcription: audio, the speech model, the transcriber. */
Q_DECLARE_LOGGING_CATEGORY(lcCapture)
/** Speaker diarization (a category name other tools filter on). */
Q_DECLARE_LOGGING_CATEGORY(lcDiarization)
/** Call-audio capture (a category name other tools filter on). */
Q_DECLARE_LOGGING_CATEGORY(lcSystemAudio)
/** whisper.cpp's own reports, passed through at the level it gives them. */
Q_DECLARE_LOGGING_CATEGORY(lcWhisperCpp)
