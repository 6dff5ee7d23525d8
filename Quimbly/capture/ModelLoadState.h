#pragma once

#include <QString>

/** State of the speech model: idle, loading, ready, or failed with a message shown to the user. */
struct ModelLoadState {
    enum class Kind { idle, loading, ready, failed };

    Kind kind = Kind::idle;
    QString message; ///< set only for failed

    [[nodiscard]] static ModelLoadState idle() { return {}; }
    [[nodiscard]] static ModelLoadState loading() { return { Kind::loading, {} }; }
    [[nodiscard]] static ModelLoadState ready() { return { Kind::ready, {} }; }
    [[nodiscard]] static ModelLoadState failed(const QString &message) { return { Kind::failed, message }; }

    [[nodiscard]] bool isReady() const { return kind == Kind::ready; }
    [[nodiscard]] bool isFailed() const { return kind == Kind::failed; }

    friend bool operator==(const ModelLoadState &, const ModelLoadState &) = default;
};
