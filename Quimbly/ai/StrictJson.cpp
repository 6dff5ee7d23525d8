/*
 * Parses JSON text strictly and reads typed members out of the result. Parser walks the bytes once
 * by recursive descent and, on failure, records a message and whether the text merely ended too
 * early; parse() passes on the message, completeness() the distinction. parseObject() turns a
 * failure into an AIDecodingError. The getters then look up members or elements and throw the same
 * error, naming the place, when a value has another type.
 */
#include "StrictJson.h"

#include "AIError.h"

#include <QCoreApplication>

#include <cmath>

namespace StrictJson {
namespace {

// Builds the place named in error messages: path "a[0]" and key "b" give "a[0].b", while an empty
// path gives just "b".
QString join(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + '.' + key;
}

[[noreturn]] void wrongType(const QString &field, const char *expected)
{
    // Both texts are filled in by one arg() call, so a "%2" inside a field name is not taken for a
    // placeholder. The function does not return, which lets callers use the value straight after
    // their check.
    throw AIDecodingError(
        QCoreApplication::translate("AIDecodingError", "The AI service's answer could not be read: \"%1\" is not %2.")
            .arg(field, QString::fromLatin1(expected)));
}

// Makes an explicit null equal to an absent member for all the optional getters, so only a value
// of another type is an error there.
std::optional<QJsonValue> present(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isNull() || it->isUndefined())
        return std::nullopt;
    return *it;
}

std::optional<qint64> integerOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Integers written as such are stored exactly; a whole number written with a fraction or an exponent
    // converts when it fits. Both defaults are returned only when the value is no such integer.
    const qint64 first = value.toInteger(0);
    // For 2.5 the two calls give 0 and 1, which differ, so there is no integer; for 3.0 both give
    // 3, and for a real 0 both give 0.
    if (first != value.toInteger(1))
        return std::nullopt;
    return first;
}

/** A recursive-descent reader of RFC 8259 JSON text. */
class Parser {
public:
    explicit Parser(QByteArrayView text)
        : m_text(text)
    {
    }

    // Accepts exactly one value with white space around it. Empty or blank text counts as
    // truncated, since a value could still follow, whereas anything after the value is an error
    // that more bytes cannot mend.
    std::optional<QJsonValue> document()
    {
        skipWhiteSpace();
        auto value = parseValue(0);
        if (!value)
            return std::nullopt;
        skipWhiteSpace();
        if (m_pos != m_text.size())
            return fail("text after the value");
        return value;
    }

    [[nodiscard]] QString error() const { return m_error; }
    /** The text ended while a value was still open. */
    [[nodiscard]] bool truncated() const { return m_truncated; }

private:
    static constexpr int maxDepth = 512;

    // Keeps the first message, whose offset is where reading stopped. The returned nullopt
    // converts to any of the optional results, so a parsing step can fail in a single return
    // statement.
    std::nullopt_t fail(const char *what)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 at offset %2").arg(QLatin1String(what)).arg(m_pos);
        return std::nullopt;
    }
    // Used wherever more bytes might still make the text valid; this flag is what lets
    // completeness() answer incomplete rather than invalid.
    std::nullopt_t endOfText()
    {
        m_truncated = true;
        return fail("unexpected end of text");
    }

    [[nodiscard]] bool atEnd() const { return m_pos >= m_text.size(); }
    // The cast matters where char is signed: bytes from 0x80 up would compare as negative and pass
    // for control characters. Callers must have ruled out the end of the text first.
    [[nodiscard]] unsigned char peek() const { return static_cast<unsigned char>(m_text[m_pos]); }

    void skipWhiteSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    // Chooses the reader from the first byte, so white space must already be skipped. The depth
    // counts the containers around the value and grows only on entering another one.
    std::optional<QJsonValue> parseValue(int depth)
    {
        if (atEnd())
            return endOfText();
        switch (peek()) {
        case '{':
            return parseObject(depth + 1);
        case '[':
            return parseArray(depth + 1);
        case '"': {
            auto text = parseString();
            if (!text)
                return std::nullopt;
            return QJsonValue(*text);
        }
        case 't':
            return parseLiteral("true", QJsonValue(true));
        case 'f':
            return parseLiteral("false", QJsonValue(false));
        case 'n':
            return parseLiteral("null", QJsonValue(QJsonValue::Null));
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return parseNumber();
            return fail("not a JSON value");
        }
    }

    std::optional<QJsonValue> parseLiteral(QByteArrayView word, const QJsonValue &value)
    {
        // Comparing byte by byte tells a cut word from a wrong one: "tr" at the end of the text is
        // truncated, "trx" is an error.
        for (qsizetype i = 0; i < word.size(); ++i, ++m_pos) {
            if (atEnd())
                return endOfText();
            if (m_text[m_pos] != word[i])
                return fail("not a JSON value");
        }
        return value;
    }

    std::optional<QJsonValue> parseNumber()
    {
        const qsizetype start = m_pos;
        const auto digits = [this] {
            const qsizetype from = m_pos;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++m_pos;
            return m_pos - from;
        };
        if (peek() == '-')
            ++m_pos;
        if (atEnd())
            return endOfText();
        // A leading zero stands alone: for "01" the number is 0 and the "1" remains, which the
        // caller then rejects as text after the value or as a missing separator.
        if (peek() == '0')
            ++m_pos;
        else if (digits() == 0)
            return fail("malformed number");
        bool integer = true;
        if (!atEnd() && peek() == '.') {
            integer = false;
            ++m_pos;
            // Digits are required after the point, but "1." at the end of the text may still get
            // them and counts as truncated, while "1.x" is malformed. The exponent below follows
            // the same rule.
            if (digits() == 0)
                return atEnd() ? endOfText() : fail("malformed number");
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            integer = false;
            ++m_pos;
            if (!atEnd() && (peek() == '+' || peek() == '-'))
                ++m_pos;
            if (digits() == 0)
                return atEnd() ? endOfText() : fail("malformed number");
        }
        const QByteArrayView literal = m_text.sliced(start, m_pos - start);
        bool ok = false;
        // Integers go through qint64 first because a double would lose digits beyond 2^53. One too
        // large for qint64, such as 9223372036854775808, falls through and is kept as the nearest
        // double.
        if (integer) {
            const qint64 value = literal.toLongLong(&ok);
            if (ok)
                return QJsonValue(value);
        }
        const double value = literal.toDouble(&ok);
        // A value beyond the range of double, such as 1e400, is refused rather than stored as
        // infinity.
        if (!ok || !std::isfinite(value))
            return fail("number out of range");
        return QJsonValue(value);
    }

    /** Four hex digits of a \u escape. */
    std::optional<char16_t> hexQuad()
    {
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i, ++m_pos) {
            if (atEnd())
                return endOfText();
            const unsigned char c = peek();
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                return fail("malformed \\u escape");
            // Each digit shifts the earlier ones by four bits: for "00e9" the unit goes 0, 0, 14
            // and then 14 * 16 + 9 = 233, which is U+00E9.
            unit = char16_t(unit * 16 + digit);
        }
        return unit;
    }

    /** Length of the well-formed UTF-8 sequence at the current position; 0 when malformed or cut. */
    qsizetype utf8Sequence()
    {
        // The lead byte fixes the length, and in four cases it narrows the second byte. Leads 0x80
        // to 0xc1 and those above 0xf4 cannot start a valid sequence and fall to the last branch.
        // The bytes E2 82 AC, for instance, give 3.
        const unsigned char lead = peek();
        qsizetype length = 0;
        unsigned char low = 0x80, high = 0xbf; // allowed range of the second byte
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0)
                low = 0xa0; // overlong
            if (lead == 0xed)
                high = 0x9f; // surrogates
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0)
                low = 0x90; // overlong
            if (lead == 0xf4)
                high = 0x8f; // beyond U+10FFFF
        } else {
            return 0;
        }
        for (qsizetype i = 1; i < length; ++i) {
            // The bytes present are checked before the end is reported, so E0 at the end of the
            // text is truncated, but E0 80 is malformed because no further byte could repair it.
            if (m_pos + i >= m_text.size()) {
                m_truncated = true;
                return 0;
            }
            const auto c = static_cast<unsigned char>(m_text[m_pos + i]);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xbf))
                return 0;
        }
        return length;
    }

    std::optional<QString> parseString()
    {
        ++m_pos; // opening quote
        QString result;
        qsizetype runStart = m_pos;
        // Plain text is copied in runs rather than byte by byte. A run ends only at a quote or a
        // backslash, never inside a multi-byte sequence, so the conversion sees only whole
        // sequences that were already checked.
        const auto flushRun = [&] { result += QString::fromUtf8(m_text.sliced(runStart, m_pos - runStart)); };
        for (;;) {
            if (atEnd())
                return endOfText();
            const unsigned char c = peek();
            if (c == '"') {
                flushRun();
                ++m_pos;
                return result;
            }
            // Raw control characters, line breaks included, must be written as escapes inside a
            // string.
            if (c < 0x20)
                return fail("control character in a string");
            if (c >= 0x80) {
                const qsizetype length = utf8Sequence();
                if (length == 0)
                    return m_truncated ? endOfText() : fail("invalid UTF-8 in a string");
                m_pos += length;
                continue;
            }
            if (c != '\\') {
                ++m_pos;
                continue;
            }
            // The text before the backslash has to be added first to keep the order of the result;
            // the escape itself is not part of any run.
            flushRun();
            ++m_pos;
            if (atEnd())
                return endOfText();
            const char escape = m_text[m_pos++];
            switch (escape) {
            case '"':
                result += QLatin1Char('"');
                break;
            case '\\':
                result += QLatin1Char('\\');
                break;
            case '/':
                result += QLatin1Char('/');
                break;
            case 'b':
                result += QLatin1Char('\b');
                break;
            case 'f':
                result += QLatin1Char('\f');
                break;
            case 'n':
                result += QLatin1Char('\n');
                break;
            case 'r':
                result += QLatin1Char('\r');
                break;
            case 't':
                result += QLatin1Char('\t');
                break;
            case 'u': {
                const auto unit = hexQuad();
                if (!unit)
                    return std::nullopt;
                // A low surrogate is valid only as the second half of a pair, and that half is
                // consumed below together with the first.
                if (QChar::isLowSurrogate(*unit))
                    return fail("unpaired surrogate escape");
                if (QChar::isHighSurrogate(*unit)) {
                    // The pair's second half must follow at once as another escape.
                    for (const char expected : { '\\', 'u' }) {
                        if (atEnd())
                            return endOfText();
                        if (m_text[m_pos] != expected)
                            return fail("unpaired surrogate escape");
                        ++m_pos;
                    }
                    const auto second = hexQuad();
                    if (!second)
                        return std::nullopt;
                    if (!QChar::isLowSurrogate(*second))
                        return fail("unpaired surrogate escape");
                    result += QChar(*unit);
                    result += QChar(*second);
                } else {
                    result += QChar(*unit);
                }
                break;
            }
            default:
                return fail("unknown escape in a string");
            }
            // The next run starts after the escape; otherwise its source characters would be
            // copied into the result as well.
            runStart = m_pos;
        }
    }

    std::optional<QJsonValue> parseArray(int depth)
    {
        // Bounds the recursion so that deeply nested input cannot exhaust the stack. The outermost
        // container has depth 1, so 512 levels are accepted and the next one fails.
        if (depth > maxDepth)
            return fail("nesting too deep");
        ++m_pos; // [
        QJsonArray array;
        skipWhiteSpace();
        if (atEnd())
            return endOfText();
        // The empty array is handled before the loop, because after a comma a value is required:
        // in "[1,]" the bracket reaches parseValue(), which rejects it.
        if (peek() == ']') {
            ++m_pos;
            return array;
        }
        for (;;) {
            skipWhiteSpace();
            auto element = parseValue(depth);
            if (!element)
                return std::nullopt;
            array.append(*element);
            skipWhiteSpace();
            if (atEnd())
                return endOfText();
            if (peek() == ']') {
                ++m_pos;
                return array;
            }
            if (peek() != ',')
                return fail("expected ',' or ']'");
            ++m_pos;
        }
    }

    std::optional<QJsonValue> parseObject(int depth)
    {
        if (depth > maxDepth)
            return fail("nesting too deep");
        ++m_pos; // {
        QJsonObject object;
        skipWhiteSpace();
        if (atEnd())
            return endOfText();
        if (peek() == '}') {
            ++m_pos;
            return object;
        }
        for (;;) {
            skipWhiteSpace();
            if (atEnd())
                return endOfText();
            // This also rejects a trailing comma, as in {"a":1,}, since the closing brace is
            // accepted only right after the opening one or after a value.
            if (peek() != '"')
                return fail("expected a member name");
            const auto key = parseString();
            if (!key)
                return std::nullopt;
            skipWhiteSpace();
            if (atEnd())
                return endOfText();
            if (peek() != ':')
                return fail("expected ':'");
            ++m_pos;
            skipWhiteSpace();
            auto value = parseValue(depth);
            if (!value)
                return std::nullopt;
            // A repeated name is not an error: insert() replaces the earlier value, so the last
            // one counts.
            object.insert(*key, *value);
            skipWhiteSpace();
            if (atEnd())
                return endOfText();
            if (peek() == '}') {
                ++m_pos;
                return object;
            }
            if (peek() != ',')
                return fail("expected ',' or '}'");
            ++m_pos;
        }
    }

    // A view without ownership: the caller's bytes must outlive the parser. The position only
    // moves forward, so one parser reads one document.
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    QString m_error;
    bool m_truncated = false;
};

} // namespace

std::optional<QJsonValue> parse(QByteArrayView bytes, QString *error)
{
    Parser parser(bytes);
    auto value = parser.document();
    // The message is written only on failure and only when the caller asked for it; after success
    // the string keeps its earlier content.
    if (!value && error)
        *error = parser.error();
    return value;
}

// Parses from the start on each call and drops the value. The text {"a": is incomplete, {"a" 1 is
// invalid because no continuation can help, and {"a":1} is complete.
Completeness completeness(QByteArrayView bytes)
{
    Parser parser(bytes);
    if (parser.document())
        return Completeness::complete;
    return parser.truncated() ? Completeness::incomplete : Completeness::invalid;
}

QJsonObject parseObject(const QByteArray &bytes)
{
    QString error;
    const auto value = parse(bytes, &error);
    if (!value)
        throw AIDecodingError(
            QCoreApplication::translate("AIDecodingError", "The AI service's answer could not be read: %1.")
                .arg(error));
    if (!value->isObject())
        throw AIDecodingError(QCoreApplication::translate(
            "AIDecodingError", "The AI service's answer could not be read: it is not a JSON object."));
    return value->toObject();
}

// The pattern shared by the optional getters: none for an absent or null member, an exception for
// another type, otherwise the value. The path only serves the error message and plays no part in
// the lookup.
std::optional<QString> optionalString(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isString())
        wrongType(join(path, key), "text");
    return value->toString();
}

std::optional<qint64> optionalInteger(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    const auto integer = integerOf(*value);
    // Checked through integerOf(), so 3.0 passes as 3, while 2.5 and the text "3" are reported as
    // not being integers.
    if (!integer)
        wrongType(join(path, key), "an integer");
    return integer;
}

std::optional<bool> optionalBool(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isBool())
        wrongType(join(path, key), "true or false");
    return value->toBool();
}

std::optional<QJsonObject> optionalObject(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isObject())
        wrongType(join(path, key), "an object");
    return value->toObject();
}

std::optional<QJsonArray> optionalArray(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isArray())
        wrongType(join(path, key), "an array");
    return value->toArray();
}

QString requiredString(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = optionalString(object, key, path);
    // A null member is reported as missing too, because optionalString() returns none for it; an
    // empty string counts as present and is returned.
    if (!value)
        throw AIDecodingError(QCoreApplication::translate(
            "AIDecodingError", "The AI service's answer could not be read: \"%1\" is missing.")
                                  .arg(join(path, key)));
    return *value;
}

QJsonObject objectAt(const QJsonArray &array, qsizetype index, const QString &path)
{
    // An index outside the array yields an undefined value, which fails the check below like an
    // element of the wrong type. The message names the position, such as "a[2]".
    const QJsonValue value = array.at(index);
    if (!value.isObject())
        wrongType(QStringLiteral("%1[%2]").arg(path).arg(index), "an object");
    return value.toObject();
}

QString stringAt(const QJsonArray &array, qsizetype index, const QString &path)
{
    const QJsonValue value = array.at(index);
    // Unlike a member, a null element is not treated as absent: it fails here.
    if (!value.isString())
        wrongType(QStringLiteral("%1[%2]").arg(path).arg(index), "text");
    return value.toString();
}

qint64 integerAt(const QJsonArray &array, qsizetype index, const QString &path)
{
    const auto integer = integerOf(array.at(index));
    if (!integer)
        wrongType(QStringLiteral("%1[%2]").arg(path).arg(index), "an integer");
    return *integer;
}

// One element of the wrong type makes the whole call throw, naming its place, for example
// "a.b[1]"; nothing is skipped. An empty array gives an empty list, which stays distinct from none
// for an absent member.
std::optional<QStringList> optionalStringArray(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto array = optionalArray(object, key, path);
    if (!array)
        return std::nullopt;
    QStringList strings;
    strings.reserve(array->size());
    for (qsizetype i = 0; i < array->size(); ++i)
        strings.append(stringAt(*array, i, join(path, key)));
    return strings;
}

std::optional<QList<qint64>> optionalIntegerArray(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto array = optionalArray(object, key, path);
    if (!array)
        return std::nullopt;
    QList<qint64> integers;
    integers.reserve(array->size());
    // integerAt() applies the same rule to each element as optionalInteger() does to a member, so
    // [1, 2.0] is accepted and [1, 2.5] throws.
    for (qsizetype i = 0; i < array->size(); ++i)
        integers.append(integerAt(*array, i, join(path, key)));
    return integers;
}

} // namespace StrictJson
