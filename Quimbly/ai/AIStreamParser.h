#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

/**
 * Reading of the providers' streamed answers, one server-sent event's data at a time (EventStreamReader
 * gathers it); pure functions.
 */
namespace AIStreamParser {

/** What one event means for the stream. */
struct Step {
    enum class Kind {
        skip, ///< nothing to deliver (other events, empty deltas, undecodable payloads)
        piece, ///< `text` is the next piece of the answer
        end, ///< the stream is over; later events are not read
        error, ///< the provider reports a failure; `text` is its message (may be empty)
    };
    Kind kind = Kind::skip;
    QString text;

    friend bool operator==(const Step &, const Step &) = default;
};

/** The payload of a "data:" line trimmed of spaces and tabs; none for any other line. */
[[nodiscard]] std::optional<QByteArray> eventData(QByteArrayView line);

/** Chat-completions chunks; "[DONE]" ends the stream, an "error" member fails it. */
[[nodiscard]] Step openAIEvent(QByteArrayView data);
/** Anthropic events; "content_block_delta" carries text, "message_stop" ends the stream, "error" fails it. */
[[nodiscard]] Step anthropicEvent(QByteArrayView data);

/** The same for an event whose data is the one "data:" line given. */
[[nodiscard]] Step openAILine(QByteArrayView line);
[[nodiscard]] Step anthropicLine(QByteArrayView line);

} // namespace AIStreamParser
