// SPDX-License-Identifier: GPL-2.0-or-later
// How workers reach the GUI thread: calls in order, a blocking call that a
// stop releases whether or not it has begun, nothing run once the dispatcher
// is gone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "skin/GuiDispatch.h"

namespace zul::skin::test {
namespace {

// Runs the GUI thread's events until `done` holds.
template <class Done>
void ProcessUntil(Done done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
}

TEST(GuiDispatchTest, PostedCallsRunOnTheGuiThreadInOrder) {
    GuiDispatch dispatch;
    std::vector<int> seen;
    bool offThread = false;
    const auto gui = std::this_thread::get_id();
    std::thread worker([&] {
        for (int i = 0; i < 200; ++i) {
            dispatch.Post([&seen, &offThread, gui, i] {
                offThread = offThread || std::this_thread::get_id() != gui;
                seen.push_back(i);
            });
        }
    });
    worker.join();
    ProcessUntil([&] { return seen.size() == 200; });
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(seen[static_cast<std::size_t>(i)], i);
    }
    EXPECT_FALSE(offThread);
}

TEST(GuiDispatchTest, BlockingCallReturnsTheResult) {
    GuiDispatch dispatch;
    StopFlag stop{0};
    std::optional<int> result;
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        result = dispatch.Call<int>([] { return 42; }, stop);
        returned = true;
    });
    ProcessUntil([&] { return returned.load(); });
    worker.join();
    EXPECT_EQ(result, 42);
}

TEST(GuiDispatchTest, StopBeforeTheCallBeganReleasesTheWorkerAndTheCallNeverRuns) {
    GuiDispatch dispatch;
    StopFlag stop{0};
    bool ran = false;
    bool completed = true;
    std::thread worker([&] { completed = dispatch.Call([&ran] { ran = true; }, stop); });
    // The GUI thread runs no events: the call cannot have begun.
    stop = 1;
    dispatch.WakeWaiters();
    worker.join();
    EXPECT_FALSE(completed);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

// The call runs a modal loop, and the stop (and the join) come from inside
// that loop, as when the main window discards a shown waiting window.
TEST(GuiDispatchTest, StopWhileTheCallRunsReleasesTheWorkerAndTheCallFinishes) {
    GuiDispatch dispatch;
    StopFlag stop{0};
    std::atomic<bool> completed{true};
    std::unique_ptr<std::thread> worker;
    bool joinedInside = false;
    bool callFinished = false;
    worker = std::make_unique<std::thread>([&] {
        completed = dispatch.Call(
            [&] {
                QEventLoop loop;
                QTimer::singleShot(10, &loop, [&] {
                    stop = 1;
                    dispatch.WakeWaiters();
                    worker->join();
                    joinedInside = true;
                    loop.quit();
                });
                loop.exec();
                callFinished = true;
            },
            stop);
    });
    ProcessUntil([&] { return callFinished; });
    EXPECT_TRUE(joinedInside);
    EXPECT_FALSE(completed.load());
}

TEST(GuiDispatchTest, CallsQueuedWhenTheDispatcherGoesAreDropped) {
    bool ran = false;
    auto dispatch = std::make_unique<GuiDispatch>();
    std::thread worker([&] { dispatch->Post([&ran] { ran = true; }); });
    worker.join();
    dispatch.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace zul::skin::test
