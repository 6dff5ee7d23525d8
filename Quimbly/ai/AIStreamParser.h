#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

/** Reading of server-sent event lines from the providers' streamed answers; pure functions, one line at a time. */
namespace AIStreamParser {

/** What one line means for the stream. */
struct Step {
    enum class Kind {
        skip, ///< nothing to deliver (other fields, empty deltas, undecodable payloads)
        piece, ///< `text` is the next piece of the answer
        end, ///< the stream is over; later lines are not read
    };
    Kind kind = Kind::skip;
    QString text;

    friend bool operator==(const Step &, const Step &) = default;
};

/** The payload of a "data:" line trimmed of spaces and tabs; none for any other line. */
[[nodiscard]] std::optional<QByteArray> eventData(QByteArrayView line);
/** Chat-completions chunks; "[DONE]" ends the stream. */
[[nodiscard]] Step openAILine(QByteArrayView line);
/** Anthropic events; "content_block_delta" carries text, "message_stop" ends the stream. */
[[nodiscard]] Step anthropicLine(QByteArrayView line);

} // namespace AIStreamParser
