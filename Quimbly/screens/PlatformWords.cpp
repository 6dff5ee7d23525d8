#include "PlatformWords.h"

#include <QKeySequence>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace {
// Longest phrases first, so a phrase is replaced before a word inside it.
const std::array<std::pair<const char *, const char *>, 7> words { {
    { "System Settings › Privacy & Security › Microphone", "your desktop's settings › Privacy › Microphone" },
    { "System Settings › Privacy & Security", "your desktop's settings" },
    { "your Mac's Keychain", "your system keyring" },
    { "Apple Silicon", "this computer" },
    { "this Mac", "this computer" },
    { "your Mac", "your computer" },
    { "Mac", "computer" },
} };
}

namespace PlatformWords {

QString localize(const QString &text)
{
    auto result = text;
    for (const auto &[from, to] : words) {
        // Whole words only: "Mac" is not the start of "Machine".
        const QRegularExpression phrase(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QString::fromUtf8(from))));
        result.replace(phrase, QString::fromUtf8(to));
    }
    result.replace(QStringLiteral("⌘K"), shortcutHint(QStringLiteral("Ctrl+K")));
    result.replace(QStringLiteral("⌘L"), shortcutHint(QStringLiteral("Ctrl+L")));
    return result;
}

QString shortcutHint(const QString &portableShortcut)
{
    return QKeySequence(portableShortcut, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

} // namespace PlatformWords
