#pragma once

#include <QString>

/**
 * Writes Whisper model files with random weights in the ggml layout whisper.cpp loads. The words they
 * produce are nonsense, but the compute is the real thing for the chosen shape. Deterministic per seed.
 */
namespace WhisperTestModel {

struct Shape {
    int vocabulary = 51865; // multilingual, so language detection works
    int audioContext = 1500;
    int state = 64;
    int heads = 2;
    int layers = 1;
    int textContext = 448;
    int mels = 80;
};

/** A ≈ 8 MB model for tests. */
[[nodiscard]] Shape tiny();
/** The shape of the multilingual "small" model (≈ 490 MB). */
[[nodiscard]] Shape small();

/** Writes the model; returns an empty text on success, else what went wrong. */
[[nodiscard]] QString write(const QString &path, const Shape &shape, unsigned seed = 1);

} // namespace WhisperTestModel
