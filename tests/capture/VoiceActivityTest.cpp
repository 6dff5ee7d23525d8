/*
 * Checks how audio is measured in frames and cut into chunks for recognition. Synthetic voice and
 * silence of known length are joined, so the expected frame count and chunk borders can be worked
 * out by hand. Chunks are half-open sample ranges, written in seconds in the table and turned into
 * samples at 16 kHz.
 */
#include "VoiceActivity.h"
#include "TestAudio.h"

#include <QTest>

using Chunks = std::vector<VoiceActivity::Chunk>;
Q_DECLARE_METATYPE(Chunks)

class VoiceActivityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void levels()
    {
        std::vector<float> audio;
        TestAudio::silence(audio, 0.2);
        TestAudio::voice(audio, 0.25);
        const QList<float> levels = VoiceActivity::levels(audio);
        // 0.45 s is 7200 samples: in frames of 0.1 s, four full ones of 1600 and one of 800. The
        // first two are the silence.
        QCOMPARE(levels.size(), 5); // the short last frame counts too
        QCOMPARE(levels[0], 0.0f);
        QVERIFY(levels[2] > VoiceActivity::silenceThreshold);
        QVERIFY(levels[2] <= 1.0f);
        QVERIFY(!VoiceActivity::hasVoice(levels.first(2), VoiceActivity::silenceThreshold));
        QVERIFY(VoiceActivity::hasVoice(levels, VoiceActivity::silenceThreshold));
        // -60 dBFS and below is 0; full scale is 1.
        const std::vector<float> quiet(1600, 0.001f), loud(1600, 1.0f);
        QCOMPARE(VoiceActivity::level(quiet), 0.0f);
        QCOMPARE(VoiceActivity::level(loud), 1.0f);
    }

    void chunks_data()
    {
        QTest::addColumn<QList<double>>("pattern"); // alternating voice, silence seconds
        QTest::addColumn<Chunks>("expected");
        const auto at = [](double from, double to) {
            return VoiceActivity::Chunk { size_t(from * TestAudio::rate), size_t(to * TestAudio::rate) };
        };
        QTest::newRow("silence only") << QList<double> { 0, 12 } << Chunks {};
        QTest::newRow("short speech is one chunk") << QList<double> { 4, 1, 4 } << Chunks { at(0, 9) };
        // The pauses lie at 12 to 13, 25 to 26 and 38 to 39 s. The cut falls in the second, and
        // each side keeps 0.2 s of it: 25 + 0.2 and 26 - 0.2. The remaining 23.2 s fit into one
        // chunk.
        QTest::newRow("cut at the last pause before 30 s")
            << QList<double> { 12, 1, 12, 1, 12, 1, 10 } << Chunks { at(0, 25.2), at(25.8, 49) };
        QTest::newRow("no pause: cut at 30 s") << QList<double> { 70 } << Chunks { at(0, 30), at(30, 60), at(60, 70) };
        // The 40 s pause belongs to no chunk apart from the same 0.2 s margins: 10 + 0.2 and 50 -
        // 0.2.
        QTest::newRow("silence at the edges is trimmed")
            << QList<double> { 10, 40, 10 } << Chunks { at(0, 10.2), at(49.8, 60) };
    }

    void chunks()
    {
        QFETCH(QList<double>, pattern);
        QFETCH(Chunks, expected);
        std::vector<float> audio;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            if (i % 2 == 0)
                TestAudio::voice(audio, pattern[i]);
            else
                TestAudio::silence(audio, pattern[i]);
        }
        const Chunks actual = VoiceActivity::chunks(audio, VoiceActivity::silenceThreshold);
        QString described;
        for (const auto &c : actual)
            described += QStringLiteral("[%1, %2) ")
                             .arg(double(c.begin) / TestAudio::rate)
                             .arg(double(c.end) / TestAudio::rate);
        QVERIFY2(actual == expected, qPrintable(described));
        for (const auto &c : actual)
            QVERIFY(c.end - c.begin <= size_t(30 * TestAudio::rate));
    }
};

QTEST_GUILESS_MAIN(VoiceActivityTest)
#include "VoiceActivityTest.moc"
