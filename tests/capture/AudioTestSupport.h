#pragma once

// Helpers for tests that talk to the test sound server started by scripts/with-services: speech synthesis,
// playing files into devices, server commands and signal comparison.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace AudioTestSupport {

/** Runs a short command and returns its standard output (trimmed); empty on failure. */
inline QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(20000);
    const bool good = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = good;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

inline bool pactl(const QStringList &arguments)
{
    bool ok = false;
    run(QStringLiteral("pactl"), arguments, &ok);
    return ok;
}

/**
 * Speech from espeak-ng as a 16 kHz mono 16-bit WAV file; empty path on failure. voice: further espeak-ng
 * arguments that pick the voice (for instance "-v", "en+f2", "-p", "70").
 */
inline QString synthesiseSpeech(
    const QTemporaryDir &dir, const QString &text, const QString &name = "speech", const QStringList &voice = {})
{
    const QString raw = dir.filePath(name + "-22k.wav");
    const QString out = dir.filePath(name + ".wav");
    bool ok = false;
    run(QStringLiteral("espeak-ng"), voice + QStringList { QStringLiteral("-w"), raw, text }, &ok);
    if (!ok)
        return {};
    run(QStringLiteral("sox"), { raw, "-r", "16000", "-c", "1", "-b", "16", out }, &ok);
    return ok ? out : QString();
}

/** The samples of a 16-bit PCM WAV file as floats in [-1, 1]. */
inline std::vector<float> readWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        uint32_t size = 0;
        std::memcpy(&size, bytes.constData() + pos + 4, 4);
        if (id == "data") {
            const qsizetype count = std::min<qsizetype>(size, bytes.size() - pos - 8) / 2;
            std::vector<float> out(static_cast<size_t>(count));
            for (qsizetype i = 0; i < count; ++i) {
                int16_t v = 0;
                std::memcpy(&v, bytes.constData() + pos + 8 + 2 * i, 2);
                out[size_t(i)] = float(v) / 32768.0f;
            }
            return out;
        }
        pos += 8 + size + (size & 1);
    }
    return {};
}

/** Writes samples in [-1, 1] as a 16 kHz mono 16-bit PCM WAV file. */
inline bool writeWav(const QString &path, const std::vector<float> &samples, uint32_t rate = 16000)
{
    QByteArray pcm(qsizetype(samples.size() * 2), Qt::Uninitialized);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto v = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        std::memcpy(pcm.data() + 2 * i, &v, 2);
    }
    auto le32 = [](uint32_t v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](uint16_t v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    QByteArray header = "RIFF" + le32(uint32_t(36 + pcm.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1)
        + le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(uint32_t(pcm.size()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + pcm) == header.size() + pcm.size();
}

inline double ncc(const float *a, const float *b, size_t n)
{
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    return (aa > 0 && bb > 0) ? ab / std::sqrt(aa * bb) : 0.0;
}

struct Match {
    double ncc = 0;
    qsizetype offset = -1; // where the reference starts in the capture
};

/**
 * Finds the reference inside the capture: a coarse search on 10 ms energy envelopes, then the exact lag nearby,
 * and returns the normalised cross-correlation there.
 */
inline Match locate(const std::vector<float> &capture, const std::vector<float> &reference)
{
    constexpr size_t hop = 160;
    auto envelope = [](const std::vector<float> &x) {
        std::vector<float> e(x.size() / hop);
        for (size_t i = 0; i < e.size(); ++i) {
            double s = 0;
            for (size_t j = 0; j < hop; ++j)
                s += std::abs(x[i * hop + j]);
            e[i] = float(s / hop);
        }
        return e;
    };
    const auto ec = envelope(capture);
    const auto er = envelope(reference);
    if (ec.size() < er.size() || er.empty())
        return {};
    size_t coarse = 0;
    double best = -2;
    for (size_t lag = 0; lag + er.size() <= ec.size(); ++lag) {
        const double v = ncc(ec.data() + lag, er.data(), er.size());
        if (v > best) {
            best = v;
            coarse = lag;
        }
    }
    Match match;
    const qsizetype centre = qsizetype(coarse * hop);
    for (qsizetype lag = std::max<qsizetype>(0, centre - 2 * qsizetype(hop)); lag <= centre + 2 * qsizetype(hop);
         ++lag) {
        if (size_t(lag) + reference.size() > capture.size())
            break;
        const double v = ncc(capture.data() + lag, reference.data(), reference.size());
        if (v > match.ncc) {
            match.ncc = v;
            match.offset = lag;
        }
    }
    return match;
}

inline float rms(const float *x, size_t n)
{
    double s = 0;
    for (size_t i = 0; i < n; ++i)
        s += double(x[i]) * x[i];
    return n ? float(std::sqrt(s / double(n))) : 0.0f;
}

/** Starts playing a file into a device in another process, paced in real time; the event loop keeps running. */
inline void startPlayback(QProcess &process, const QString &device, const QString &file)
{
    process.start(QStringLiteral("paplay"), { "--device=" + device, file });
}

} // namespace AudioTestSupport
