#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <type_traits>

/**
 * Runs blocking engine work (model checks and loading, recognition) away from the main thread. The
 * returned future can be awaited with QCoro; its result is delivered once the work has finished.
 */
namespace EngineThread {

/** The pool engine work runs on; separate from the global pool so UI-side work never waits behind it. */
QThreadPool *pool();

template <typename Function> auto run(Function function) -> QFuture<std::invoke_result_t<Function>>
{
    using Result = std::invoke_result_t<Function>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    pool()->start([promise, function = std::move(function)]() mutable {
        if constexpr (std::is_void_v<Result>) {
            function();
        } else {
            promise->addResult(function());
        }
        promise->finish();
    });
    return future;
}

} // namespace EngineThread
