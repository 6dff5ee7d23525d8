#include "EngineThread.h"

namespace EngineThread {

QThreadPool *pool()
{
    static QThreadPool *const instance = [] {
        auto *threads = new QThreadPool;
        // A model check and a recognition may overlap; each engine serialises its own calls.
        threads->setMaxThreadCount(2);
        threads->setObjectName(QStringLiteral("engine"));
        return threads;
    }();
    return instance;
}

} // namespace EngineThread
