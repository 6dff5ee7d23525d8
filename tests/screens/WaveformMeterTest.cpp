/*
 * Checks the level calculation, the bar geometry and the change signal of WaveformMeter. The two
 * data-driven tests take their rows from the _data slot of the same name and call static
 * functions, so they need no meter object. The last test builds one meter and steps it through new
 * energy and new bar counts; its signal counts add up from step to step, so the order of the calls
 * matters.
 */
#include "WaveformMeter.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

using Levels = QList<qreal>;

namespace {

// Counts from 1, so ramp(3, 0.01f) gives 0.01, 0.02, 0.03 and value number i is i times the step.
QList<float> ramp(int count, float step)
{
    QList<float> values;
    for (int i = 1; i <= count; ++i)
        values.append(float(i) * step);
    return values;
}

Levels floor(int count)
{
    return Levels(count, WaveformMeter::minimumLevel);
}

} // namespace

class WaveformMeterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void levels_data()
    {
        QTest::addColumn<QList<float>>("energy");
        QTest::addColumn<int>("barCount");
        QTest::addColumn<Levels>("expected");

        QTest::newRow("no energy: every bar at the floor") << QList<float>() << 28 << floor(28);

        // Ten values fill the right end, oldest first; the 18 bars before them sit at the floor.
        Levels ten = floor(18);
        // The first value is lifted to the floor: 2.2 times 0.01 is 0.022 and becomes 0.04. From
        // the second value on, 0.044 and up, the scaled value stands.
        for (const float value : ramp(10, 0.01f))
            ten.append(std::max(2.2 * qreal(value), WaveformMeter::minimumLevel));
        QTest::newRow("10 values, right-aligned") << ramp(10, 0.01f) << 28 << ten;

        // Forty values: only the newest 28 (values 13…40) are shown.
        Levels forty;
        // Value 13 gives 0.286 and value 40 gives 0.88, so neither the floor nor the cap changes a
        // bar in this row.
        for (int i = 13; i <= 40; ++i)
            forty.append(std::min(1.0, 2.2 * qreal(float(i) * 0.01f)));
        QTest::newRow("40 values, newest 28 shown") << ramp(40, 0.01f) << 28 << forty;

        // 2.2 times 0.5 is 1.1, which is cut to 1.0.
        QTest::newRow("0.5 fills the bar") << QList<float> { 0.5f } << 3 << Levels { 0.04, 0.04, 1.0 };
        QTest::newRow("loud values are capped") << QList<float> { 0.9f, 7.0f } << 2 << Levels { 1.0, 1.0 };
        QTest::newRow("quiet and negative values stay at the floor")
            << QList<float> { 0.001f, -0.3f, 0.0f } << 3 << floor(3);
        QTest::newRow("a broken frame counts as silence")
            << QList<float> { std::numeric_limits<float>::quiet_NaN(), 0.25f } << 2 << Levels { 0.04, 0.55 };
        QTest::newRow("no bars") << QList<float> { 0.3f } << 0 << Levels();
    }

    void levels()
    {
        QFETCH(QList<float>, energy);
        QFETCH(int, barCount);
        QFETCH(Levels, expected);

        const Levels bars = WaveformMeter::levels(energy, barCount);
        QCOMPARE(bars.size(), expected.size());
        // A size mismatch has already left the function above, so expected[i] stays in range here.
        // The tolerance absorbs rounding between float input and qreal results.
        for (qsizetype i = 0; i < bars.size(); ++i)
            QVERIFY2(std::abs(bars[i] - expected[i]) < 1e-6,
                qPrintable(QStringLiteral("bar %1: %2, expected %3").arg(i).arg(bars[i]).arg(expected[i])));
    }

    void drawing_data()
    {
        QTest::addColumn<qreal>("level");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("barHeight");
        QTest::addColumn<qreal>("opacity");

        // 0.04 of 56 points is only 2.24, so the 4-point minimum decides the height. Opacity runs
        // from a base of 0.35 up to 1.0.
        QTest::newRow("floor level keeps a 4-point stub") << 0.04 << 56.0 << 4.0 << 0.35 + 0.65 * 0.04;
        QTest::newRow("half") << 0.5 << 56.0 << 28.0 << 0.675;
        QTest::newRow("full") << 1.0 << 56.0 << 56.0 << 1.0;
    }

    void drawing()
    {
        QFETCH(qreal, level);
        QFETCH(qreal, height);
        QFETCH(qreal, barHeight);
        QFETCH(qreal, opacity);
        QCOMPARE(WaveformMeter::barHeight(level, height), barHeight);
        QCOMPARE(WaveformMeter::barOpacity(level), opacity);
    }

    void meterFollowsItsInputs()
    {
        WaveformMeter meter;
        QCOMPARE(meter.bars(), floor(28));
        QSignalSpy bars(&meter, &WaveformMeter::barsChanged);

        meter.setEnergy({ 0.5f });
        QCOMPARE(bars.size(), 1);
        QCOMPARE(meter.bars().size(), 28);
        QCOMPARE(meter.bars().last(), 1.0);

        // Levels that only differ below the floor draw the same bars: no redraw.
        meter.setEnergy({ 0.001f, 0.5f });
        QCOMPARE(bars.size(), 1);

        meter.setBarCount(4);
        QCOMPARE(bars.size(), 2);
        QCOMPARE(meter.bars(), (Levels { 0.04, 0.04, 0.04, 1.0 }));
        meter.setBarCount(-3);
        QCOMPARE(meter.barCount(), 0);
        QVERIFY(meter.bars().isEmpty());
    }
};

QTEST_GUILESS_MAIN(WaveformMeterTest)
#include "WaveformMeterTest.moc"
