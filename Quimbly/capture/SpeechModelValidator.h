#pragma once

#include "KnownSpeechModel.h"

#include <QString>
#include <atomic>
#include <optional>

/**
 * Checks a model file before it reaches whisper.cpp, whose loader aborts the process on some malformed
 * files (an unknown weight type, a file cut short). A known model must match its size and SHA-256; any
 * other file must have a sound header, vocabulary and a complete set of tensors of the right shapes,
 * types and sizes. Reads the file from disk: run it on an engine thread.
 */
namespace SpeechModelValidator {

/** Empty when the file can be loaded; otherwise the reason, worded for the user. */
[[nodiscard]] QString validate(
    const QString &path, const std::optional<KnownSpeechModel> &known, const std::atomic_bool *cancel = nullptr);
/** The header, vocabulary and tensor checks alone. */
[[nodiscard]] QString checkStructure(const QString &path);
/** Lower-case hexadecimal SHA-256 of a file; empty when it cannot be read or the check was cancelled. */
[[nodiscard]] QByteArray sha256(const QString &path, const std::atomic_bool *cancel = nullptr);

} // namespace SpeechModelValidator
