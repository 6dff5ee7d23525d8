#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>

/**
 * The bar levels of the recording overlay's level meter: the newest energy values, right-aligned, scaled so that
 * ordinary speech fills the bars and silence still shows a sliver.
 */
class WaveformMeter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<float> energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(int barCount READ barCount WRITE setBarCount NOTIFY barCountChanged)
    Q_PROPERTY(QList<qreal> bars READ bars NOTIFY barsChanged)
public:
    /** The level of a bar with nothing to show, so that the meter never disappears. */
    static constexpr qreal minimumLevel = 0.04;
    /** Meter levels of speech rarely pass 0.45; this gain lets them reach the full height. */
    static constexpr qreal gain = 2.2;
    static constexpr int defaultBarCount = 28;

    explicit WaveformMeter(QObject *parent = nullptr);

    /** barCount levels in 0.04…1, oldest left: the last barCount energy values, padded with zeros in front. */
    [[nodiscard]] static QList<qreal> levels(const QList<float> &energy, int barCount);
    /** Height of a bar drawn in a frame `height` high: never below a 4-point stub. */
    [[nodiscard]] Q_INVOKABLE static qreal barHeight(qreal level, qreal height);
    /** Opacity of a bar: faint for quiet bars, solid for loud ones. */
    [[nodiscard]] Q_INVOKABLE static qreal barOpacity(qreal level);

    [[nodiscard]] QList<float> energy() const { return m_energy; }
    void setEnergy(const QList<float> &energy);
    [[nodiscard]] int barCount() const { return m_barCount; }
    void setBarCount(int count);
    [[nodiscard]] QList<qreal> bars() const { return m_bars; }

Q_SIGNALS:
    void energyChanged();
    void barCountChanged();
    void barsChanged();

private:
    void update();

    QList<float> m_energy;
    int m_barCount = defaultBarCount;
    QList<qreal> m_bars;
};
