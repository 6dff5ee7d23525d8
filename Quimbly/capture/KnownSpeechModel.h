#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

/** A model file we ship the size and checksum of, so a download or a copy can be verified exactly. */
struct KnownSpeechModel {
    QString fileName;
    qint64 size = 0;
    QByteArray sha256; ///< lower-case hexadecimal

    /** The multilingual "small" model the app uses by default. */
    [[nodiscard]] static KnownSpeechModel small();
    /** The known model stored under this file name, if any. */
    [[nodiscard]] static std::optional<KnownSpeechModel> forFileName(const QString &fileName);
};
