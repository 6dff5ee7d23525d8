#pragma once

#include "LineBuffer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QQueue>
#include <optional>

/**
 * Gathers the data of server-sent events from bytes arriving in arbitrary pieces. An event's "data:" lines
 * are joined with "\n" and the event ends at a blank line, as the event-stream format defines. Because
 * some servers leave out the blank line, an event also ends as soon as its data is one whole JSON value
 * (or "[DONE]"), and a line that cannot continue the data gathered so far starts a new event; pieces
 * therefore come out without waiting for the next line.
 */
class EventStreamReader {
public:
    void append(QByteArrayView bytes);
    /** The end of the body: an unterminated last line and an event without its blank line are complete. */
    void finish();
    /** The next complete event's data, in order; none until one is complete. */
    [[nodiscard]] std::optional<QByteArray> takeData();

private:
    void addLine(QByteArrayView line);
    void dispatch();

    LineBuffer m_lines;
    std::optional<QByteArray> m_pending; ///< data of the event being read
    int m_pendingLines = 0;
    QQueue<QByteArray> m_ready;
};
