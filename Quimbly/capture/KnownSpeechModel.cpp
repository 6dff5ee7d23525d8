#include "KnownSpeechModel.h"

KnownSpeechModel KnownSpeechModel::small()
{
    // Published size and SHA-256 of ggml-small.bin on the public model host.
    return { QStringLiteral("ggml-small.bin"), 487601967,
        QByteArrayLiteral("1be3a9b2063867b937e64e2ec7483364a79917e157fa98c5d94b5c1fffea987b") };
}

std::optional<KnownSpeechModel> KnownSpeechModel::forFileName(const QString &fileName)
{
    if (fileName == small().fileName)
        return small();
    return std::nullopt;
}
