// Handing work from a worker thread to the GUI thread. Widgets live on the GUI
// thread only: a worker asks it to run a function there, either queued (the
// worker goes on at once) or blocking (the worker waits for the result, for
// example a dialog's exec()). Called on the GUI thread itself, the blocking
// form runs the function directly instead of deadlocking.
//
// The GUI thread must keep its event loop running while a worker blocks here:
// it never joins or waits on a worker that may be inside RunOnGuiThread.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <type_traits>
#include <utility>

namespace zul::skin {

// Runs `work` on the thread of `context` (normally a window) and waits for it.
// If `context` is destroyed before the call runs, the call is dropped and a
// default-constructed result is returned.
template <class Work>
auto RunOnGuiThread(QObject* context, Work&& work) -> std::invoke_result_t<Work&> {
    using Result = std::invoke_result_t<Work&>;
    if (QThread::currentThread() == context->thread()) {
        return work();
    }
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(context, std::forward<Work>(work), Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(
            context, [&result, &work] { result = work(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

// Queues `work` to run on the thread of `context` and returns at once. The
// call is dropped if `context` is destroyed first.
template <class Work>
void PostToGuiThread(QObject* context, Work&& work) {
    QMetaObject::invokeMethod(context, std::forward<Work>(work), Qt::QueuedConnection);
}

}  // namespace zul::skin
