#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <type_traits>

/**
 * Runs a blocking request to a system service (a sound server query, say) on a pool thread, so that the main
 * thread awaits the returned future instead of stalling on a service that is slow or stopped answering.
 */
namespace BlockingCall {

template <typename Function> auto run(Function function) -> QFuture<std::invoke_result_t<Function>>
{
    using Result = std::invoke_result_t<Function>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, function = std::move(function)]() mutable {
        if constexpr (std::is_void_v<Result>) {
            function();
        } else {
            promise->addResult(function());
        }
        promise->finish();
    });
    return future;
}

} // namespace BlockingCall
