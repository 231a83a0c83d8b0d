// SPDX-License-Identifier: GPL-2.0-or-later
// How worker threads reach the GUI thread (the waiting and upgrade windows'
// workers among them): queued calls, and
// blocking calls that a stop request releases. The calls travel through a
// queue under a mutex; the GUI thread is woken through an event descriptor
// that a socket notifier watches, so no Qt object is touched off its thread.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QSocketNotifier;

namespace zul::skin {

using StopFlag = std::atomic<std::uint8_t>;

class GuiDispatch final : public QObject {
    Q_OBJECT

  public:
    // Lives on the thread that creates it (the GUI thread).
    explicit GuiDispatch(QObject* parent = nullptr);
    // Calls still queued are dropped.
    ~GuiDispatch() override;
    GuiDispatch(const GuiDispatch&) = delete;
    GuiDispatch& operator=(const GuiDispatch&) = delete;

    // Runs `call` on the GUI thread later, in the order posted. Any thread.
    void Post(std::function<void()> call);

    // From a worker: runs `call` on the GUI thread and waits for its result.
    // Empty when `stop` was set first; a call that has not begun by then never
    // runs, one that has begun finishes on its own. So `call` must hold what it
    // uses by value, never the worker's stack.
    template <class R>
    std::optional<R> Call(std::function<R()> call, const StopFlag& stop) {
        auto result = std::make_shared<std::optional<R>>();
        const bool done = Run([call = std::move(call), result] { *result = call(); }, stop);
        if (!done) {
            return std::nullopt;
        }
        return *result;
    }
    bool Call(std::function<void()> call, const StopFlag& stop) {
        return Run(std::move(call), stop);
    }

    // From a worker: waits `ms` of real time; false when `stop` was set.
    bool Sleep(int ms, const StopFlag& stop);

    // Wakes every worker waiting in Call or Sleep, so that it sees a stop flag
    // set just before.
    void WakeWaiters();

  private:
    struct Pending {
        bool started = false;
        bool done = false;
        bool abandoned = false;
    };
    struct Shared {
        std::mutex mutex;
        std::condition_variable signal;
        std::deque<std::function<void()>> queue;
    };

    bool Run(std::function<void()> call, const StopFlag& stop);
    void Drain();

    std::shared_ptr<Shared> shared_;
    int wakeFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zul::skin
