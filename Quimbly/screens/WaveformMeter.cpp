/*
 * Converts recorded energy into levels for a fixed number of bars. Both setters store their input,
 * announce it and then recompute the bars, which are announced only if they differ.
 */
#include "WaveformMeter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal minimumBarHeight = 4;

} // namespace

// levels() reads m_barCount here, so that member must stay declared before m_bars.
WaveformMeter::WaveformMeter(QObject *parent)
    : QObject(parent)
    , m_bars(levels({}, m_barCount))
{
}

QList<qreal> WaveformMeter::levels(const QList<float> &energy, int barCount)
{
    const qsizetype count = std::max(0, barCount);
    QList<qreal> bars(count, minimumLevel);
    if (energy.isEmpty())
        return bars;
    const qsizetype shown = std::min(count, energy.size());
    const qsizetype padding = count - shown;
    for (qsizetype i = 0; i < count; ++i) {
        // With 28 bars and 10 values the padding is 18: bar 18 shows energy[0] and bar 27 the
        // newest, energy[9]. With 40 values, bar 0 shows energy[12].
        const qreal value = i < padding ? 0.0 : qreal(energy[energy.size() - shown + (i - padding)]);
        // A NaN from a broken frame must not reach the drawing; it counts as silence.
        bars[i] = std::isnan(value) ? minimumLevel : std::min<qreal>(1.0, std::max(gain * value, minimumLevel));
    }
    return bars;
}

qreal WaveformMeter::barHeight(qreal level, qreal height)
{
    return std::max(level * height, minimumBarHeight);
}

qreal WaveformMeter::barOpacity(qreal level)
{
    // The quietest level, 0.04, gives 0.376; level 1 gives 1.
    return 0.35 + 0.65 * level;
}

void WaveformMeter::setEnergy(const QList<float> &energy)
{
    if (m_energy == energy)
        return;
    m_energy = energy;
    Q_EMIT energyChanged();
    update();
}

void WaveformMeter::setBarCount(int count)
{
    count = std::max(0, count);
    if (m_barCount == count)
        return;
    m_barCount = count;
    Q_EMIT barCountChanged();
    update();
}

void WaveformMeter::update()
{
    QList<qreal> bars = levels(m_energy, m_barCount);
    // New energy often leaves the bars as they were: 0.01 times the gain is 0.022, still raised to
    // 0.04.
    if (bars == m_bars)
        return;
    m_bars = std::move(bars);
    Q_EMIT barsChanged();
}
