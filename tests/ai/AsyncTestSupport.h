#pragma once

#include "AIError.h"

#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <exception>
#include <optional>
#include <qcoro/qcoroasyncgenerator.h>
#include <qcoro/qcorotask.h>

/** The result of running a coroutine to its end in a test: a value or the description of what it threw. */
template <typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;

    [[nodiscard]] bool failed() const { return error != nullptr; }
    /** The user-facing text of the error, prefixed with its type when it is not an AIError. */
    [[nodiscard]] QString errorText() const
    {
        if (!error)
            return QString();
        try {
            std::rethrow_exception(error);
        } catch (const AIError &e) {
            return e.description();
        } catch (const AIDecodingError &e) {
            return QStringLiteral("decoding: ") + e.description();
        } catch (const std::exception &e) {
            return QStringLiteral("other: ") + QString::fromUtf8(e.what());
        }
    }
    [[nodiscard]] std::optional<AIError::Kind> aiErrorKind() const
    {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const AIError &e) {
            return e.kind();
        } catch (...) {
        }
        return std::nullopt;
    }
};

/** Runs the event loop until the task ends; a task that hangs aborts the test binary. */
template <typename T> Outcome<T> runTask(QCoro::Task<T> task, int timeoutMs = 15000)
{
    Outcome<T> outcome;
    bool done = false;
    QEventLoop loop;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            outcome.value = co_await std::move(task);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, [&] {
            if (!done)
                qFatal("coroutine did not finish within %d ms", timeoutMs);
        });
        loop.exec();
    }
    return outcome;
}

/** Reads a stream to its end, or stops reading after `maxPieces` pieces (the stream is then dropped). */
inline QCoro::Task<QStringList> collect(QCoro::AsyncGenerator<QString> stream, int maxPieces = -1)
{
    QStringList pieces;
    {
        auto generator = std::move(stream);
        for (auto it = co_await generator.begin(); it != generator.end(); co_await ++it) {
            pieces.append(*it);
            if (maxPieces >= 0 && pieces.size() >= maxPieces)
                break;
        }
    }
    co_return pieces;
}

/** What a stream delivered before it ended, and the description of the error it ended with (empty if none). */
struct StreamOutcome {
    QStringList pieces;
    QString error;
    std::optional<AIError::Kind> kind;
};

/** Reads a stream to its end, keeping the pieces that came before a failure. */
inline QCoro::Task<StreamOutcome> collectAll(QCoro::AsyncGenerator<QString> stream)
{
    StreamOutcome outcome;
    auto generator = std::move(stream);
    try {
        for (auto it = co_await generator.begin(); it != generator.end(); co_await ++it)
            outcome.pieces.append(*it);
    } catch (const AIError &error) {
        outcome.error = error.description();
        outcome.kind = error.kind();
    } catch (const std::exception &error) {
        outcome.error = QStringLiteral("other: ") + QString::fromUtf8(error.what());
    }
    co_return outcome;
}

inline QCoro::Task<bool> completedTask(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

/** Runs a task without a result; the value is true when it ended without throwing. */
inline Outcome<bool> runTask(QCoro::Task<> task, int timeoutMs = 15000)
{
    return runTask(completedTask(std::move(task)), timeoutMs);
}
