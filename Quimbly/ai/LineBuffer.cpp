/*
 * Keeps received bytes in one buffer with an offset to the first unread one, so taking a line
 * moves only the offset. append() drops the read part later, and takeRest() resets everything.
 */
#include "LineBuffer.h"

void LineBuffer::append(QByteArrayView bytes)
{
    if (m_start > 0 && m_start >= m_buffer.size() / 2) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes);
}

std::optional<QByteArray> LineBuffer::takeLine()
{
    if (m_skipLeadingLineFeed && m_start < m_buffer.size()) {
        if (m_buffer.at(m_start) == '\n')
            ++m_start;
        m_skipLeadingLineFeed = false;
    }
    for (qsizetype i = m_start; i < m_buffer.size(); ++i) {
        const char c = m_buffer.at(i);
        if (c != '\n' && c != '\r')
            continue;
        QByteArray line = m_buffer.mid(m_start, i - m_start);
        m_start = i + 1;
        if (c == '\r') {
            if (m_start < m_buffer.size()) {
                if (m_buffer.at(m_start) == '\n')
                    ++m_start;
            } else {
                // The line goes out without waiting; a "\n" opening the next piece belongs to this
                // "\r" and must not yield an empty line.
                m_skipLeadingLineFeed = true;
            }
        }
        return line;
    }
    return std::nullopt;
}

QByteArray LineBuffer::takeRest()
{
    QByteArray rest = m_buffer.mid(m_start);
    m_buffer.clear();
    m_start = 0;
    m_skipLeadingLineFeed = false;
    return rest;
}
