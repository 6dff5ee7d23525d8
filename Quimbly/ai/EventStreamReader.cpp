#include "EventStreamReader.h"

#include "AIStreamParser.h"
#include "StrictJson.h"

namespace {

// Each check parses the event's data so far; past these bounds an event waits for its blank line, so a
// stream of tiny lines cannot make the reading quadratic.
constexpr int maxCheckedLines = 64;
constexpr qsizetype maxCheckedBytes = 1 << 20;

StrictJson::Completeness completeness(const QByteArray &data)
{
    if (data == "[DONE]")
        return StrictJson::Completeness::complete;
    return StrictJson::completeness(data);
}

} // namespace

void EventStreamReader::append(QByteArrayView bytes)
{
    m_lines.append(bytes);
    while (const auto line = m_lines.takeLine())
        addLine(*line);
}

void EventStreamReader::finish()
{
    const QByteArray rest = m_lines.takeRest();
    if (!rest.isEmpty())
        addLine(rest);
    dispatch();
}

std::optional<QByteArray> EventStreamReader::takeData()
{
    if (m_ready.isEmpty())
        return std::nullopt;
    return m_ready.dequeue();
}

void EventStreamReader::addLine(QByteArrayView line)
{
    if (line.isEmpty()) {
        dispatch();
        return;
    }
    // Field lines other than "data:" (event, id, retry) and comments carry nothing the answer needs.
    const auto data = AIStreamParser::eventData(line);
    if (!data)
        return;
    if (m_pending && m_pendingLines >= maxCheckedLines) {
        m_pending->append('\n').append(*data);
        return;
    }
    StrictJson::Completeness state = StrictJson::Completeness::incomplete;
    if (m_pending) {
        QByteArray joined = *m_pending + '\n' + *data;
        if (joined.size() > maxCheckedBytes) {
            m_pending = std::move(joined);
            m_pendingLines = maxCheckedLines;
            return;
        }
        state = completeness(joined);
        if (state == StrictJson::Completeness::invalid) {
            // The line cannot continue what came before: that was a broken event of its own.
            dispatch();
            m_pending = *data;
            state = completeness(*m_pending);
        } else {
            m_pending = std::move(joined);
        }
    } else {
        m_pending = *data;
        state = completeness(*m_pending);
    }
    ++m_pendingLines;
    if (state != StrictJson::Completeness::incomplete)
        dispatch();
}

void EventStreamReader::dispatch()
{
    if (m_pending)
        m_ready.enqueue(*std::exchange(m_pending, std::nullopt));
    m_pendingLines = 0;
}
