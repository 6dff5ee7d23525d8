#pragma once

#include <QString>

/**
 * Writes Whisper model files with random weights in the ggml layout whisper.cpp loads. The words they
 * produce are nonsense, but the compute is the real thing for the chosen shape. Deterministic per seed.
 * Shapes whisper.cpp cannot run are written too (with the weights' bytes as the layout demands), so that
 * tests can hand them to the model validator.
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
    /** The file's weight format (ggml_ftype): 1 is f16, 2 q4_0, 3 q4_1, 7 q8_0, 8 q5_0, 9 q5_1. */
    int weightFormat = 1;
};

/** A ≈ 8 MB model for tests. */
[[nodiscard]] Shape tiny();
/** The shape of the multilingual "small" model (≈ 490 MB). */
[[nodiscard]] Shape small();

/** Writes the model; returns an empty text on success, else what went wrong. */
[[nodiscard]] QString write(const QString &path, const Shape &shape, unsigned seed = 1);

} // namespace WhisperTestModel
