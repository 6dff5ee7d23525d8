#include <QTest>

#include "Features.h"

#include <cmath>
#include <numbers>
#include <vector>

using namespace diarization;

namespace {

/** Samples already in memory. */
class Samples : public SampleReader {
public:
    explicit Samples(std::vector<float> samples)
        : m_samples(std::move(samples))
    {
    }
    [[nodiscard]] std::size_t size() const override { return m_samples.size(); }
    void read(std::size_t offset, std::span<float> out) const override
    {
        std::copy_n(m_samples.begin() + std::ptrdiff_t(offset), out.size(), out.begin());
    }
    [[nodiscard]] const float *inMemory() const override { return m_samples.data(); }

private:
    std::vector<float> m_samples;
};

/**
 * Two seconds of a steady vowel: a pulse train at `pitch` Hz through three resonances (formants) at the given
 * frequencies, as a perfectly steady, strongly voiced synthetic voice sounds.
 */
std::vector<float> vowel(double pitch, const std::array<double, 3> &formants)
{
    constexpr int rate = SpectralTables::sampleRate;
    std::vector<double> x(std::size_t(2 * rate), 0.0);
    for (double t = 0; t < double(x.size()); t += rate / pitch)
        x[std::size_t(t)] = 1.0;
    for (double formant : formants) {
        // Two-pole resonator with a bandwidth of 100 Hz.
        const double r = std::exp(-std::numbers::pi * 100.0 / rate);
        const double a1 = 2 * r * std::cos(2 * std::numbers::pi * formant / rate), a2 = -r * r;
        double y1 = 0, y2 = 0;
        for (auto &v : x) {
            const double y = v + a1 * y1 + a2 * y2;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
    double peak = 0;
    for (double v : x)
        peak = std::max(peak, std::fabs(v));
    std::vector<float> out(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        out[i] = float(0.3 * x[i] / peak);
    return out;
}

/** Mean cepstra (the pitch left out) over the frames. */
std::vector<double> meanCepstra(const std::vector<float> &samples, SpectralDetail detail)
{
    static const auto tables = prepareSpectralTables();
    const auto features = computeFeatures(*tables, Samples(samples), detail);
    std::vector<double> mean(SpectralTables::cepstra, 0.0);
    for (long f = 0; f < features.frames; ++f)
        for (int c = 0; c < SpectralTables::cepstra; ++c)
            mean[std::size_t(c)] += features.row(f)[c] / double(features.frames);
    return mean;
}

double distance(const std::vector<double> &a, const std::vector<double> &b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum);
}

} // namespace

class SpectralEnvelopeTest : public QObject {
    Q_OBJECT

private slots:
    void envelopeIgnoresHarmonicsButKeepsResonances()
    {
        // GIVEN one vowel at two pitches 4% apart, and a vowel of other resonances at the first pitch
        const std::array<double, 3> voice { 600, 1700, 2600 };
        const std::array<double, 3> other { 450, 1300, 2900 };
        const auto low = vowel(210, voice), high = vowel(218, voice), different = vowel(210, other);

        // WHEN their cepstra are taken in full detail and from the envelope
        const auto fullLow = meanCepstra(low, SpectralDetail::Full);
        const auto fullHigh = meanCepstra(high, SpectralDetail::Full);
        const auto envelopeLow = meanCepstra(low, SpectralDetail::Envelope);
        const auto envelopeHigh = meanCepstra(high, SpectralDetail::Envelope);
        const auto envelopeDifferent = meanCepstra(different, SpectralDetail::Envelope);

        // THEN the pitch step moves the full cepstra about twice as far as the envelope's
        const double fullStep = distance(fullLow, fullHigh), envelopeStep = distance(envelopeLow, envelopeHigh);
        QVERIFY2(envelopeStep < 0.6 * fullStep,
            (std::to_string(envelopeStep) + " against " + std::to_string(fullStep)).c_str());
        // AND other resonances still stand well apart in the envelope
        const double envelopeVoices = distance(envelopeLow, envelopeDifferent);
        QVERIFY2(envelopeVoices > 4 * envelopeStep,
            (std::to_string(envelopeVoices) + " against " + std::to_string(envelopeStep)).c_str());
    }

    void envelopeKeepsEnergyAndPitch()
    {
        // The envelope changes the cepstra only: speech activity and the pitch read the same either way.
        const auto samples = vowel(180, { 700, 1200, 2500 });
        const auto tables = prepareSpectralTables();
        const auto full = computeFeatures(*tables, Samples(samples), SpectralDetail::Full);
        const auto envelope = computeFeatures(*tables, Samples(samples), SpectralDetail::Envelope);
        QCOMPARE(envelope.frames, full.frames);
        QCOMPARE(envelope.energyDb, full.energyDb);
        QCOMPARE(envelope.periodicity, full.periodicity);
        for (long f = 0; f < full.frames; ++f)
            QCOMPARE(envelope.row(f)[SpectralTables::cepstra], full.row(f)[SpectralTables::cepstra]);
    }
};

QTEST_GUILESS_MAIN(SpectralEnvelopeTest)
#include "SpectralEnvelopeTest.moc"
