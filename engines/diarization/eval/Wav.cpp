/*
 * Decodes RIFF/WAVE bytes to mono float samples and writes mono samples back as 16-bit PCM.
 * Parsing walks the chunks in file order, keeps the sample layout from the format chunk, and
 * returns as soon as the first data chunk is decoded, so the format must come before the data.
 * Reading from disk loads the whole file and hands it to the same parser. Multi-byte values are
 * assembled and split byte by byte, except float samples, which are copied in the machine's own
 * byte order.
 */
#include "diarization/eval/Evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace diarization::eval {

namespace {

std::uint32_t le32(const std::uint8_t *p)
{
    // The top byte is widened to unsigned first, because shifting a value of 128 or more by 24
    // would not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t *p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

} // namespace

Audio parseWav(const std::vector<std::uint8_t> &bytes)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a RIFF/WAVE file");
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::size_t pos = 12;
    // Chunks of other kinds are stepped over by their size; running out of complete chunk headers
    // ends in the error below the loop.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t *chunk = bytes.data() + pos;
        std::size_t size = le32(chunk + 4);
        pos += 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || pos + 16 > bytes.size())
                throw std::runtime_error("truncated format chunk");
            format = le16(bytes.data() + pos);
            channels = le16(bytes.data() + pos + 2);
            rate = int(le32(bytes.data() + pos + 4));
            bits = le16(bytes.data() + pos + 14);
            if (format == 0xFFFE && size >= 26)
                format = le16(bytes.data() + pos + 24); // extensible: the sub-format's first two bytes
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The fields start at zero, so this also catches a file whose data chunk comes before
            // its format chunk.
            if (channels <= 0 || rate <= 0 || bits <= 0)
                throw std::runtime_error("data before a valid format chunk");
            if (size > bytes.size() - pos)
                size = bytes.size() - pos; // streamed output writes a placeholder size
            const int width = bits / 8;
            const bool isFloat = format == 3;
            if (!(format == 1 || isFloat) || width < 1 || width > 8 || (isFloat && width != 4 && width != 8))
                throw std::runtime_error("unsupported sample format");
            // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2
            // frames, and the last 2 bytes are ignored.
            const std::size_t frames = size / std::size_t(width * channels);
            Audio audio;
            audio.sampleRate = rate;
            audio.samples.resize(frames);
            const std::uint8_t *p = bytes.data() + pos;
            for (std::size_t i = 0; i < frames; ++i) {
                double mix = 0;
                // p moves on by one sample per channel, so interleaved channels are read in order
                // and p is at the next frame when the loop ends.
                for (int c = 0; c < channels; ++c, p += width) {
                    double v = 0;
                    if (isFloat && width == 4) {
                        float f;
                        std::memcpy(&f, p, 4);
                        v = f;
                    } else if (isFloat) {
                        std::memcpy(&v, p, 8);
                    } else if (width == 1) {
                        // 8-bit WAVE samples are unsigned with silence at 128, so 0 becomes -1 and
                        // 255 becomes 127/128.
                        v = (p[0] - 128) / 128.0;
                    } else {
                        std::int64_t s = 0;
                        for (int b = 0; b < width; ++b)
                            s |= std::int64_t(p[b]) << (8 * b);
                        // Moves the sample's sign bit to the top of the 64-bit value and back,
                        // which copies it into the upper bits. For 24-bit FF FF FF the shift is 40
                        // and 16777215 becomes -1, then -1/8388608 after scaling.
                        const int shift = 64 - 8 * width;
                        s = (s << shift) >> shift;
                        v = double(s) / double(std::int64_t(1) << (8 * width - 1));
                    }
                    mix += v;
                }
                // The channels are averaged rather than summed, so a mix of samples within -1 to 1
                // stays in that range.
                audio.samples[i] = float(mix / channels);
            }
            return audio;
        }
        // RIFF pads chunks of odd length with one byte that the size does not count; without this
        // step the next header would be read one byte early.
        pos += size + (size & 1);
    }
    throw std::runtime_error("no audio data in the file");
}

Audio readWav(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The parser knows no file name, so its errors are thrown again with the path in front.
    try {
        return parseWav(bytes);
    } catch (const std::runtime_error &e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

void writeWav(const std::filesystem::path &path, const Audio &audio)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    auto put32 = [&](std::uint32_t v) {
        const char b[4] = { char(v), char(v >> 8), char(v >> 16), char(v >> 24) };
        out.write(b, 4);
    };
    auto put16 = [&](std::uint16_t v) {
        const char b[2] = { char(v), char(v >> 8) };
        out.write(b, 2);
    };
    const auto dataSize = std::uint32_t(audio.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 36 is the rest of the 44-byte header.
    put32(36 + dataSize);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(std::uint32_t(audio.sampleRate));
    // Bytes per second: one channel of 2-byte samples, so 16000 Hz gives 32000.
    put32(std::uint32_t(audio.sampleRate * 2));
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(dataSize);
    for (float v : audio.samples) {
        // Limits the sample before scaling, since a value such as 1.2 would become 39320 and not
        // fit 16 bits.
        const double clipped = std::max(-1.0, std::min(1.0, double(v)));
        // Scaling by 32767 keeps both ends symmetric: 1 becomes 32767 and -1 becomes -32767. The
        // parser divides by 32768, so full scale reads back slightly below 1.
        put16(std::uint16_t(std::int16_t(std::lround(clipped * 32767))));
    }
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace diarization::eval
