#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

/**
 * Splits bytes arriving in arbitrary pieces into lines ending in "\n", "\r\n" or "\r". A line (or a
 * multi-byte character) cut across two pieces comes out whole once the rest arrives.
 */
class LineBuffer {
public:
    void append(QByteArrayView bytes);
    /** The next complete line without its terminator; none until one is complete. */
    [[nodiscard]] std::optional<QByteArray> takeLine();
    /** What is left after the last terminator (the last line of a body that does not end in one). */
    [[nodiscard]] QByteArray takeRest();

private:
    QByteArray m_buffer;
    qsizetype m_start = 0;
    bool m_skipLeadingLineFeed = false; ///< the previous line ended in "\r" that may pair with a "\n"
};
