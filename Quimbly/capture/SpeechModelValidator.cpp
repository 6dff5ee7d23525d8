/*
 * Checks a model file by walking its binary layout without loading the weights. validate() makes
 * the cheap file tests first, then compares size and digest for a known model, and ends in
 * checkStructure(). That function reads magic, header, mel filters, vocabulary and tensor records
 * in file order through one ModelReader, whose position in the file carries the progress. The
 * header comes first because the later parts are judged against it: expectedTensors() turns it
 * into a table from which matching records are struck off. The checks return an empty string for
 * success, while an empty result from sha256() means failure.
 */
#include "SpeechModelValidator.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstring>
#include <map>

#include <ggml.h>

namespace {

// Stored little-endian, so the file itself begins with the bytes l, m, g, g.
constexpr quint32 fileMagic = 0x67676d6c; // "ggml"
constexpr int ftypeVersionFactor = 1000; // quantised files store version * 1000 + ftype

// whisper.cpp places its special tokens at fixed ids. An English-only vocabulary (below the multilingual
// size) must reach past the "no timestamps" token, which decoding writes into, and hold the first timestamp
// token; smaller ones crash or abort in the first recognition. A multilingual vocabulary names one language
// token per id past the start token, and the loader cannot name more languages than it knows (100) unless
// the file's own token list already holds them.
constexpr qint32 smallestEnglishVocabulary = 50364; // the first timestamp token is 50363
constexpr qint32 largestNamedMultilingualVocabulary = 51866;
constexpr qint32 multilingualLanguageTokensEnd = 1508; // the last language token is n_vocab - 1508
// Decoding needs a prompt and room for a token; with two positions or fewer the first recognition crashes.
constexpr qint32 smallestTextContext = 3;

QString tr(const char *text)
{
    return QCoreApplication::translate("SpeechModelValidator", text);
}

/** Sequential little-endian reader over the model file that never reads past its end. */
class ModelReader {
public:
    explicit ModelReader(QFile &file)
        : m_file(file)
        , m_size(file.size())
    {
    }

    // The bytes are copied into the integer as they stand, which relies on the machine being
    // little-endian like the file.
    bool readInt(qint32 &value) { return readBytes(&value, sizeof value); }
    bool readUInt(quint32 &value) { return readBytes(&value, sizeof value); }
    // A request for more than remains is refused before the position moves, and a read that comes
    // back short counts as a failure too.
    bool readBytes(void *out, qint64 count)
    {
        if (count < 0 || remaining() < count)
            return false;
        return m_file.read(static_cast<char *>(out), count) == count;
    }
    // QFile can seek beyond the end of a file without an error, so the distance is tested first;
    // otherwise a file cut short inside a tensor would look complete.
    bool skip(qint64 count)
    {
        if (count < 0 || remaining() < count)
            return false;
        return m_file.seek(m_file.pos() + count);
    }
    [[nodiscard]] qint64 remaining() const { return m_size - m_file.pos(); }

private:
    QFile &m_file;
    qint64 m_size;
};

// Dimensions a tensor does not use hold 1. checkStructure() fills the shape of a record the same
// way, so the two arrays can be compared directly.
struct ExpectedTensor {
    std::array<qint64, 3> shape;
    ggml_type type;
};

/** The tensors whisper.cpp creates for these hyperparameters, by name. */
std::map<std::string, ExpectedTensor> expectedTensors(const std::array<qint32, 11> &h, ggml_type wtype)
{
    // The head counts h[3] and h[7] are left out because no tensor's shape depends on them; h[10]
    // arrives already converted, as wtype.
    const qint64 nVocab = h[0], nAudioCtx = h[1], nAudioState = h[2], nAudioLayer = h[4];
    const qint64 nTextCtx = h[5], nTextState = h[6], nTextLayer = h[8], nMels = h[9];
    // Convolution weights are expected as f16 whatever the file's weight format. Biases, layer
    // norms and positional embeddings are f32, and only the large matrices follow wtype.
    const ggml_type convType = GGML_TYPE_F16;
    const ggml_type f32 = GGML_TYPE_F32;
    std::map<std::string, ExpectedTensor> tensors;
    auto add = [&](const std::string &name, std::array<qint64, 3> shape, ggml_type type) {
        tensors[name] = { shape, type };
    };

    add("encoder.positional_embedding", { nAudioState, nAudioCtx, 1 }, f32);
    add("encoder.conv1.weight", { 3, nMels, nAudioState }, convType);
    add("encoder.conv1.bias", { 1, nAudioState, 1 }, f32);
    add("encoder.conv2.weight", { 3, nAudioState, nAudioState }, convType);
    add("encoder.conv2.bias", { 1, nAudioState, 1 }, f32);
    add("encoder.ln_post.weight", { nAudioState, 1, 1 }, f32);
    add("encoder.ln_post.bias", { nAudioState, 1, 1 }, f32);
    // Adds one attention layer with its norm, 9 tensors in all; the key matrix has no bias.
    // withMlp adds 6 more for the feed-forward part, which widens the state fourfold and narrows
    // it again, for example 512 to 2048 and back.
    auto addBlock = [&](const std::string &prefix, qint64 state, bool withMlp) {
        add(prefix + "attn_ln.weight", { state, 1, 1 }, f32);
        add(prefix + "attn_ln.bias", { state, 1, 1 }, f32);
        add(prefix + "attn.query.weight", { state, state, 1 }, wtype);
        add(prefix + "attn.query.bias", { state, 1, 1 }, f32);
        add(prefix + "attn.key.weight", { state, state, 1 }, wtype);
        add(prefix + "attn.value.weight", { state, state, 1 }, wtype);
        add(prefix + "attn.value.bias", { state, 1, 1 }, f32);
        add(prefix + "attn.out.weight", { state, state, 1 }, wtype);
        add(prefix + "attn.out.bias", { state, 1, 1 }, f32);
        if (withMlp) {
            add(prefix + "mlp_ln.weight", { state, 1, 1 }, f32);
            add(prefix + "mlp_ln.bias", { state, 1, 1 }, f32);
            add(prefix + "mlp.0.weight", { state, 4 * state, 1 }, wtype);
            add(prefix + "mlp.0.bias", { 4 * state, 1, 1 }, f32);
            add(prefix + "mlp.2.weight", { 4 * state, state, 1 }, wtype);
            add(prefix + "mlp.2.bias", { state, 1, 1 }, f32);
        }
    };
    for (qint64 i = 0; i < nAudioLayer; ++i)
        addBlock("encoder.blocks." + std::to_string(i) + ".", nAudioState, true);

    add("decoder.positional_embedding", { nTextState, nTextCtx, 1 }, f32);
    add("decoder.token_embedding.weight", { nTextState, nVocab, 1 }, wtype);
    add("decoder.ln.weight", { nTextState, 1, 1 }, f32);
    add("decoder.ln.bias", { nTextState, 1, 1 }, f32);
    for (qint64 i = 0; i < nTextLayer; ++i) {
        const std::string block = "decoder.blocks." + std::to_string(i) + ".";
        addBlock(block, nTextState, true);
        // Cross-attention has the same layout under names such as
        // decoder.blocks.0.cross_attn.query.weight. It passes false because the call before has
        // already added the block's only feed-forward part.
        addBlock(block + "cross_", nTextState, false);
    }
    // With 6 audio and 6 text layers the table holds 7 + 6 * 15 + 4 + 6 * (15 + 9) = 245 tensors.
    return tensors;
}

// The number comes from the file and may match no enumerator. Accepting only listed values means
// that checkStructure() casts it to ggml_ftype only when it is a real one.
bool supportedFtype(qint32 ftype)
{
    switch (ftype) {
    case GGML_FTYPE_MOSTLY_F16:
    case GGML_FTYPE_MOSTLY_Q4_0:
    case GGML_FTYPE_MOSTLY_Q4_1:
    case GGML_FTYPE_MOSTLY_Q5_0:
    case GGML_FTYPE_MOSTLY_Q5_1:
    case GGML_FTYPE_MOSTLY_Q8_0:
        return true;
    default:
        // All-f32 files load but abort in recognition; the rest are not written for this model family.
        return false;
    }
}

} // namespace

namespace SpeechModelValidator {

QByteArray sha256(const QString &path, const std::atomic_bool *cancel)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Blocks of 1 MiB keep a large model from being held whole in memory, and the cancel flag is
    // looked at once per block.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (true) {
        if (cancel && cancel->load())
            return {};
        // A negative count is a read error and 0 is the end of the file. The last block is usually
        // shorter, so only the n bytes just read are hashed.
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return {};
        if (n == 0)
            break;
        hash.addData(QByteArrayView(buffer.constData(), n));
    }
    return hash.result().toHex();
}

QString checkStructure(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The speech model file could not be read.");
    ModelReader reader(file);
    const QString damaged = tr("The speech model file is damaged or incomplete (%1).");

    quint32 magic = 0;
    if (!reader.readUInt(magic) || magic != fileMagic)
        return tr("The file is not a speech model in the expected format.");

    std::array<qint32, 11> h {}; // n_vocab .. ftype, in file order
    for (auto &value : h) {
        if (!reader.readInt(value))
            return damaged.arg(tr("header"));
    }
    const qint32 nVocab = h[0], nAudioCtx = h[1], nAudioState = h[2], nAudioHead = h[3], nAudioLayer = h[4];
    const qint32 nTextCtx = h[5], nTextState = h[6], nTextHead = h[7], nTextLayer = h[8], nMels = h[9];
    // The remainder drops the quantisation version: 2007 gives 7, and a plain 1 stays 1.
    const qint32 ftype = h[10] % ftypeVersionFactor;
    // These limits come before anything is derived from the header, and keep the table to at most
    // 64 layers on each side. Each head count is tested for being positive before it divides, so a
    // zero ends the chain instead of dividing by zero. Equal audio and text states are required,
    // which lets the cross-attention entries use one width.
    const bool sane = nVocab > 0 && nVocab <= 1'000'000 && nAudioCtx > 0 && nAudioCtx <= 1500 && nAudioState > 0
        && nAudioState <= 8192 && nAudioHead > 0 && nAudioState % nAudioHead == 0 && nAudioLayer > 0
        && nAudioLayer <= 64 && nTextCtx > 0 && nTextCtx <= 4096 && nTextState == nAudioState && nTextHead > 0
        && nTextState % nTextHead == 0 && nTextLayer > 0 && nTextLayer <= 64 && (nMels == 80 || nMels == 128)
        && h[10] >= 0;
    if (!sane)
        return damaged.arg(tr("header values out of range"));
    if (!supportedFtype(ftype))
        return tr("The speech model uses a weight format this app cannot run (type %1).").arg(ftype);
    const auto wtype = ggml_ftype_to_ggml_type(static_cast<ggml_ftype>(ftype));
    const QString unrunnable = tr("This speech model has a shape this app cannot run (%1).");
    if (nVocab < smallestEnglishVocabulary)
        return unrunnable.arg(
            tr("a vocabulary of %1 tokens; at least %2 are needed").arg(nVocab).arg(smallestEnglishVocabulary));
    if (nTextCtx < smallestTextContext)
        return unrunnable.arg(
            tr("a text context of %1 tokens; at least %2 are needed").arg(nTextCtx).arg(smallestTextContext));
    // Quantised weights are stored in blocks along each row; a row shorter than a block, or not a whole
    // number of them, aborts the loader or the first recognition.
    if (nTextState % ggml_blck_size(wtype) != 0)
        return unrunnable.arg(
            tr("quantised rows of %1 values that do not fill blocks of %2").arg(nTextState).arg(ggml_blck_size(wtype)));

    // Both counts are confirmed before skip() uses them, so the distance is bounded: 80 * 201 * 4
    // = 64320 bytes for 80 mels. The filter values themselves are not looked at.
    qint32 filterMels = 0, filterFft = 0;
    if (!reader.readInt(filterMels) || !reader.readInt(filterFft) || filterMels != nMels || filterFft != 201
        || !reader.skip(qint64(filterMels) * filterFft * 4))
        return damaged.arg(tr("mel filters"));

    qint32 tokenCount = 0;
    // The file may list fewer tokens than the header's vocabulary size, but not more.
    if (!reader.readInt(tokenCount) || tokenCount <= 0 || tokenCount > nVocab)
        return damaged.arg(tr("vocabulary"));
    bool hasSpace = false;
    for (qint32 i = 0; i < tokenCount; ++i) {
        quint32 length = 0;
        if (!reader.readUInt(length) || length > 1024)
            return damaged.arg(tr("vocabulary"));
        // Only one-byte tokens are read, as the space is the only one looked for; longer ones are
        // skipped. A length of 0 is accepted and skips nothing.
        if (length == 1) {
            char c = 0;
            if (!reader.readBytes(&c, 1))
                return damaged.arg(tr("vocabulary"));
            hasSpace = hasSpace || c == ' ';
        } else if (!reader.skip(length)) {
            return damaged.arg(tr("vocabulary"));
        }
    }
    if (!hasSpace)
        return damaged.arg(tr("vocabulary without a space token"));
    // With 51867 tokens the last language token has id 51867 - 1508 = 50359. Ids start at 0, so
    // the file's own list must hold at least 50360 tokens to reach it.
    if (nVocab > largestNamedMultilingualVocabulary && tokenCount <= nVocab - multilingualLanguageTokensEnd)
        return unrunnable.arg(
            tr("a multilingual vocabulary of %1 tokens with more languages than are known").arg(nVocab));

    auto expected = expectedTensors(h, wtype);
    // Kept now because the table shrinks with each match, and the final message needs the full
    // number.
    const size_t expectedCount = expected.size();
    size_t seen = 0;
    // No record count precedes the tensors; they run to the end of the file. Bytes after the last
    // tensor are therefore taken for another record and refused, as no entry is left to match.
    while (reader.remaining() > 0) {
        qint32 nDims = 0, nameLength = 0, type = 0;
        if (!reader.readInt(nDims) || !reader.readInt(nameLength) || !reader.readInt(type) || nDims < 1 || nDims > 3
            || nameLength <= 0 || nameLength > 256)
            return damaged.arg(tr("tensor record"));
        std::array<qint64, 3> shape { 1, 1, 1 };
        // nDims was limited to 3 above, which keeps d inside the array.
        for (int d = 0; d < nDims; ++d) {
            qint32 dim = 0;
            if (!reader.readInt(dim) || dim <= 0)
                return damaged.arg(tr("tensor record"));
            shape[d] = dim;
        }
        // The length was limited to 256 above, so a damaged file cannot ask for a huge allocation.
        std::string name(size_t(nameLength), '\0');
        if (!reader.readBytes(name.data(), nameLength))
            return damaged.arg(tr("tensor record"));
        const auto it = expected.find(name);
        if (it == expected.end())
            return damaged.arg(tr("unexpected tensor %1").arg(QString::fromStdString(name)));
        // Comparing the raw type number here also ensures that the cast below yields a type ggml
        // knows, before its block and element sizes are looked up.
        if (it->second.shape != shape || it->second.type != type)
            return damaged.arg(tr("tensor %1 has the wrong shape or type").arg(QString::fromStdString(name)));
        // The shape is now the expected one, bounded by the header's limits; the products are still checked so
        // that no dimension the file can name overflows them.
        const auto ggmlType = static_cast<ggml_type>(type);
        const qint64 block = ggml_blck_size(ggmlType);
        qint64 elements = 1;
        qint64 bytes = 0;
        bool overflow = __builtin_mul_overflow(shape[0], shape[1], &elements)
            || __builtin_mul_overflow(elements, shape[2], &elements);
        if (overflow || shape[0] % block != 0)
            return damaged.arg(tr("tensor %1 has the wrong shape or type").arg(QString::fromStdString(name)));
        // The row length was just found to be a multiple of the block, so the division is exact. A
        // 384 x 384 tensor has 147456 elements: as f16 that is 147456 * 2 = 294912 bytes, as Q8_0
        // it is 4608 blocks of 34 bytes, 156672 in all.
        overflow = __builtin_mul_overflow(elements / block, qint64(ggml_type_size(ggmlType)), &bytes);
        if (overflow)
            return damaged.arg(tr("tensor %1 has the wrong shape or type").arg(QString::fromStdString(name)));
        if (!reader.skip(bytes))
            return damaged.arg(tr("tensor %1 is cut short").arg(QString::fromStdString(name)));
        // Striking the entry off means that a second record with the same name is refused as
        // unexpected, and what remains at the end is what the file lacks.
        expected.erase(it);
        ++seen;
    }
    if (!expected.empty())
        return damaged.arg(tr("%1 of %2 tensors present").arg(seen).arg(expectedCount));
    return {};
}

QString validate(const QString &path, const std::optional<KnownSpeechModel> &known, const std::atomic_bool *cancel)
{
    const QFileInfo info(path);
    if (!info.exists())
        return tr("The speech model file was not found: %1").arg(path);
    if (!info.isFile() || !info.isReadable())
        return tr("The speech model file could not be read: %1").arg(path);
    if (info.size() == 0)
        return tr("The speech model file is empty: %1").arg(path);
    if (known) {
        // The size comes first because it costs nothing, whereas the digest has to read the whole
        // file.
        if (info.size() != known->size)
            return tr("The speech model file has the wrong size (%1 bytes, expected %2). Download it again.")
                .arg(info.size())
                .arg(known->size);
        // An empty digest stands for a cancelled check as well as a failed read, so both give the
        // same message.
        const QByteArray digest = sha256(path, cancel);
        if (digest.isEmpty())
            return tr("The speech model file could not be read: %1").arg(path);
        // The bytes are compared exactly, so the known digest has to be in lower-case hexadecimal,
        // as toHex() writes it.
        if (digest != known->sha256)
            return tr("The speech model file does not match its published checksum. Download it again.");
    }
    // A matching checksum already vouches for the structure, but the check is cheap (it seeks over the
    // weights) and keeps an unexpected file from ever reaching the loader.
    return checkStructure(path);
}

} // namespace SpeechModelValidator
