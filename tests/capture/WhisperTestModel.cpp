/*
 * Writes a synthetic speech model file with random weights, so its layout can be loaded without
 * real trained data. A Shape gives the dimensions, and write() streams the header, mel filters,
 * vocabulary, encoder tensors and decoder tensors in that order through one Writer. The Writer
 * holds the random generator and a sticky error flag that all sections share, so reordering tensor
 * calls changes the values produced for a given seed. Success is reported as an empty string and
 * failure as the file's error text.
 */
#include "WhisperTestModel.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <ggml.h>

namespace WhisperTestModel {

Shape tiny()
{
    return {};
}

Shape small()
{
    // Overrides only width, heads and layers; the other fields keep the defaults that tiny()
    // returns unchanged. 768 over 12 heads gives 64 values per head.
    Shape shape;
    shape.state = 768;
    shape.heads = 12;
    shape.layers = 12;
    return shape;
}

namespace {

class Writer {
public:
    Writer(QFile &file, unsigned seed, ggml_type weightType)
        : m_file(file)
        , m_random(seed)
        , m_weightType(weightType)
    {
    }

    void int32(qint32 value) { raw(&value, sizeof value); }
    // After the first short write every later call does nothing, so callers can emit the whole
    // file and check ok() once at the end.
    void raw(const void *data, qint64 size)
    {
        if (m_ok && m_file.write(static_cast<const char *>(data), size) != size)
            m_ok = false;
    }

    /** A matrix in the file's weight format. */
    void weights(const std::string &name, std::vector<int> dims)
    {
        // Half precision needs no block packing, so tensor() handles it.
        if (m_weightType == GGML_TYPE_F16) {
            tensor(name, std::move(dims), true);
            return;
        }
        const qint64 rowLength = dims[0];
        qint64 elements = 1;
        for (int d : dims)
            elements *= d;
        header(name, dims, m_weightType);
        std::vector<float> values(static_cast<size_t>(elements));
        for (auto &v : values)
            v = m_normal(m_random);
        const qint64 block = ggml_blck_size(m_weightType);
        // Storage is counted in whole blocks: with 32-value blocks, a 768 by 768 matrix has 589824
        // values and takes 18432 blocks.
        std::vector<char> packed(size_t(elements / block * qint64(ggml_type_size(m_weightType))));
        // Rows shorter than a block cannot be quantised; such a file only has to have the layout's size.
        if (rowLength % block == 0)
            ggml_quantize_chunk(
                m_weightType, values.data(), packed.data(), 0, elements / rowLength, rowLength, nullptr);
        // When the row length is not a multiple of the block size, the bytes written here are
        // still the zeros packed was created with.
        raw(packed.data(), qint64(packed.size()));
    }

    /** One tensor record; dims fastest-first. Matrices and conv kernels are f16, the rest f32. */
    void tensor(const std::string &name, std::vector<int> dims, bool half, float constant = 0, bool random = true)
    {
        qint64 elements = 1;
        for (int d : dims)
            elements *= d;
        header(name, dims, half ? GGML_TYPE_F16 : GGML_TYPE_F32);

        std::vector<float> values(size_t(elements), constant);
        if (random) {
            for (auto &v : values)
                v = m_normal(m_random);
        }
        if (half) {
            std::vector<ggml_fp16_t> packed(values.size());
            ggml_fp32_to_fp16_row(values.data(), packed.data(), qint64(values.size()));
            raw(packed.data(), qint64(packed.size() * sizeof(ggml_fp16_t)));
        } else {
            raw(values.data(), qint64(values.size() * sizeof(float)));
        }
    }

    [[nodiscard]] bool ok() const { return m_ok; }

private:
    void header(const std::string &name, const std::vector<int> &dims, ggml_type type)
    {
        // The name's length precedes the dimensions, but its bytes follow them, without a
        // terminator.
        int32(qint32(dims.size()));
        int32(qint32(name.size()));
        int32(type);
        for (int d : dims)
            int32(d);
        raw(name.data(), qint64(name.size()));
    }

    // Held by reference, so the file must be open and outlive the Writer.
    QFile &m_file;
    std::mt19937 m_random;
    ggml_type m_weightType;
    std::normal_distribution<float> m_normal { 0.0f, 0.02f };
    bool m_ok = true;
};

// Writes one attention group, plus the feed-forward layers if mlp is set. Normalisation weights
// are a constant 1 rather than random, and the key projection has no bias. The feed-forward part
// widens n to 4n and back, so 768 becomes 3072 in between.
void block(Writer &w, const std::string &prefix, int n, bool mlp)
{
    w.tensor(prefix + "attn_ln.weight", { n }, false, 1.0f, false);
    w.tensor(prefix + "attn_ln.bias", { n }, false);
    w.weights(prefix + "attn.query.weight", { n, n });
    w.tensor(prefix + "attn.query.bias", { n }, false);
    w.weights(prefix + "attn.key.weight", { n, n });
    w.weights(prefix + "attn.value.weight", { n, n });
    w.tensor(prefix + "attn.value.bias", { n }, false);
    w.weights(prefix + "attn.out.weight", { n, n });
    w.tensor(prefix + "attn.out.bias", { n }, false);
    if (mlp) {
        w.tensor(prefix + "mlp_ln.weight", { n }, false, 1.0f, false);
        w.tensor(prefix + "mlp_ln.bias", { n }, false);
        w.weights(prefix + "mlp.0.weight", { n, 4 * n });
        w.tensor(prefix + "mlp.0.bias", { 4 * n }, false);
        w.weights(prefix + "mlp.2.weight", { 4 * n, n });
        w.tensor(prefix + "mlp.2.bias", { n }, false);
    }
}

} // namespace

QString write(const QString &path, const Shape &s, unsigned seed)
{
    QFile file(path);
    // An existing file is emptied first, and a later failure leaves the partial output in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    Writer w(file, seed, ggml_ftype_to_ggml_type(ggml_ftype(s.weightFormat)));

    w.int32(0x67676d6c);
    // State, heads and layers appear twice because encoder and decoder share the same values.
    for (int value : { s.vocabulary, s.audioContext, s.state, s.heads, s.layers, s.textContext, s.state, s.heads,
             s.layers, s.mels, s.weightFormat })
        w.int32(value);

    // Mel filters: a simple triangular bank over the 201 FFT bins.
    constexpr int bins = 201;
    w.int32(s.mels);
    w.int32(bins);
    std::vector<float> filters(size_t(s.mels) * bins, 0.0f);
    for (int m = 0; m < s.mels; ++m) {
        // Centres are spaced one width apart, so each triangle falls to zero at its neighbours'
        // centres. With 80 mels the width is about 2.48 bins; filter 0 peaks at 2.48, giving bin 2
        // about 0.81 and bin 5 zero.
        const float centre = float(m + 1) * bins / float(s.mels + 1);
        const float width = float(bins) / float(s.mels + 1);
        for (int b = 0; b < bins; ++b)
            filters[size_t(m) * bins + b] = std::max(0.0f, 1.0f - std::abs(float(b) - centre) / width);
    }
    w.raw(filters.data(), qint64(filters.size() * sizeof(float)));

    // Vocabulary: the ordinary tokens only (whisper.cpp adds the special ones): the 256 single bytes, so
    // " " exists, then filler words.
    const int ordinary = std::min(s.vocabulary >= 51865 ? 50257 : 50256, s.vocabulary);
    w.int32(ordinary);
    for (int i = 0; i < ordinary; ++i) {
        // Token 0 is a single zero byte, so the length must come from size() and not from a
        // terminator.
        const std::string token = i < 256 ? std::string(1, char(i)) : "w" + std::to_string(i);
        w.int32(qint32(token.size()));
        w.raw(token.data(), qint64(token.size()));
    }

    const int n = s.state;
    w.tensor("encoder.positional_embedding", { n, s.audioContext }, false);
    w.tensor("encoder.conv1.weight", { 3, s.mels, n }, true);
    w.tensor("encoder.conv1.bias", { 1, n }, false);
    w.tensor("encoder.conv2.weight", { 3, n, n }, true);
    w.tensor("encoder.conv2.bias", { 1, n }, false);
    for (int i = 0; i < s.layers; ++i)
        block(w, "encoder.blocks." + std::to_string(i) + ".", n, true);
    w.tensor("encoder.ln_post.weight", { n }, false, 1.0f, false);
    w.tensor("encoder.ln_post.bias", { n }, false);

    w.tensor("decoder.positional_embedding", { n, s.textContext }, false);
    w.weights("decoder.token_embedding.weight", { n, s.vocabulary });
    for (int i = 0; i < s.layers; ++i) {
        const std::string prefix = "decoder.blocks." + std::to_string(i) + ".";
        block(w, prefix, n, true);
        // The suffix turns the names into forms such as decoder.blocks.0.cross_attn.query.weight.
        // No feed-forward part is written here, as the call above already wrote the layer's only
        // one.
        block(w, prefix + "cross_", n, false);
    }
    w.tensor("decoder.ln.weight", { n }, false, 1.0f, false);
    w.tensor("decoder.ln.bias", { n }, false);

    // QFile buffers its output, so a full disk may show up only at the flush, after every write
    // seemed to succeed.
    if (!w.ok() || !file.flush())
        return file.errorString();
    return {};
}

} // namespace WhisperTestModel
