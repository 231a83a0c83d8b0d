// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/GuiDispatch.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QPointer>
#include <QSocketNotifier>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zul::skin {

GuiDispatch::GuiDispatch(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>()) {
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        std::perror("eventfd");
        std::abort();  // without it no worker could ever reach the window
    }
    notifier_ = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
}

GuiDispatch::~GuiDispatch() {
    delete notifier_;
    close(wakeFd_);
    std::lock_guard lock(shared_->mutex);
    shared_->queue.clear();
}

void GuiDispatch::Post(std::function<void()> call) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queue.push_back(std::move(call));
    }
    const std::uint64_t one = 1;
    // A full counter still wakes the reader; nothing else can fail here.
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

bool GuiDispatch::Run(std::function<void()> call, const StopFlag& stop) {
    auto pending = std::make_shared<Pending>();
    Post([shared = shared_, pending, call = std::move(call)] {
        {
            std::lock_guard lock(shared->mutex);
            if (pending->abandoned) {
                return;
            }
            pending->started = true;
        }
        call();
        {
            std::lock_guard lock(shared->mutex);
            pending->done = true;
        }
        shared->signal.notify_all();
    });
    std::unique_lock lock(shared_->mutex);
    shared_->signal.wait(lock, [&] { return pending->done || stop.load() != 0; });
    if (!pending->done) {
        pending->abandoned = true;
        return false;
    }
    return true;
}

bool GuiDispatch::Sleep(int ms, const StopFlag& stop) {
    std::unique_lock lock(shared_->mutex);
    return !shared_->signal.wait_for(lock, std::chrono::milliseconds(ms),
                                     [&] { return stop.load() != 0; });
}

void GuiDispatch::WakeWaiters() {
    {
        // The flag was set before; taking the lock orders it before any
        // waiter's next look at it.
        std::lock_guard lock(shared_->mutex);
    }
    shared_->signal.notify_all();
}

// A call may run a nested event loop in which this runs again, or in which
// the owner of this dispatcher is deleted: one call at a time, taken out of
// the queue first, and nothing touched after a call once this is gone.
void GuiDispatch::Drain() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t taken = read(wakeFd_, &count, sizeof count);
    QPointer<GuiDispatch> alive(this);
    const std::shared_ptr<Shared> shared = shared_;
    while (alive) {
        std::function<void()> call;
        {
            std::lock_guard lock(shared->mutex);
            if (shared->queue.empty()) {
                return;
            }
            call = std::move(shared->queue.front());
            shared->queue.pop_front();
        }
        call();
    }
}

}  // namespace zul::skin
