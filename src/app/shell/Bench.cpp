// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/Bench.h"

#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/buttons/ButtonsSection.h"
#include "app/main/MainWindow.h"
#include "device/Commands.h"
#include "device/ProcessFlags.h"
#include "device/SendCommand.h"
#include "sim/VirtualMouse.h"

namespace zul::app {

namespace {

using Clock = std::chrono::steady_clock;

// kIdleMs is the settle time before a final reading. kHoldMs is how long apply-hold stays open.
// kPollMs is the readiness poll interval. kVisitDrawMs is the wait before the modal manager is
// closed.
constexpr int kIdleMs = 3000;
constexpr int kHoldMs = 30000;
constexpr int kPollMs = 1;
constexpr int kVisitDrawMs = 300;

// The default `to` is taken at each call, so MsSince(x) is the time from x until now.
double MsSince(Clock::time_point from, Clock::time_point to = Clock::now()) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Reads a line such as "VmRSS:   12345 kB": mid(6) drops "VmRSS:", trimmed and split(' ') leave
// "12345" first, giving 12345. The result is -1 when the file cannot be opened or has no such
// line.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// Ends the process at the first window the display shows.
class MappedProbe final : public QObject {
  public:
    explicit MappedProbe(Clock::time_point start) : start_(start) {}
    // Installed on the whole application, so it sees every window's events. _exit skips
    // destructors and exit handlers, so stdout is flushed by hand first. Returning false lets
    // every event through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            std::printf("mapped_ms=%.1f\n", MsSince(start_));
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }

  private:
    Clock::time_point start_;
};

// The longest gap between the ticks of a 10 ms timer on the GUI thread since
// the last Take: how long the event loop was held up.
class StallProbe final : public QObject {
  public:
    // Ticks every 10 ms. A tick that arrives late records the whole gap: ticks at 0, 10 and 20 ms,
    // then a 250 ms block, then a tick at 270 ms record a longest gap of 250 ms.
    StallProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            const auto now = Clock::now();
            longest_ = std::max(longest_, MsSince(last_, now));
            last_ = now;
        });
        timer_.start(10);
    }
    double Take() {
        // The gap since the last tick up to now is included, so a stall still under way counts.
        // Only longest_ is reset; last_ keeps the last tick.
        const double longest = std::max(longest_, MsSince(last_));
        longest_ = 0;
        return longest;
    }

  private:
    QTimer timer_;
    Clock::time_point last_ = Clock::now();
    double longest_ = 0;
};

// Calls `then` once the window is ready.
void WhenReady(MainWindow& window, std::function<void()> then) {
    // Parented to the window, so it goes with it. The window is captured by reference and must
    // outlive the poll.
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, then] {
        if (Flags().initialLoadDone != 0 && window.isEnabled()) {
            // Stopped before `then` runs, so `then` runs only once.
            poll->stop();
            then();
        }
    });
    poll->start(kPollMs);
}

// Every section folded and open, then the Macro Manager, each drawn; the
// resident memory once all was seen (the cost of use, not of the start).
void VisitEverything(MainWindow& window) {
    const auto draw = [&window] {
        // repaint draws at once; processEvents then handles what the drawing queued.
        window.repaint();
        QApplication::processEvents();
    };
    // Each section is drawn three times: as shown, with the advice open, and with it closed again.
    for (const int id : {kSectionButtons, kSectionHardware, kSectionWindows, kSectionOptions}) {
        window.ShowSection(id);
        draw();
        window.SetAdviceOpen(true);
        draw();
        window.SetAdviceOpen(false);
        draw();
    }
    window.ShowSection(kSectionButtons);
    draw();
    // A null result ends the visit without the Macro Manager.
    auto* buttons = dynamic_cast<ButtonsSection*>(window.SectionById(kSectionButtons));
    if (buttons == nullptr) {
        return;
    }
    // The manager is modal: it is closed from a timer once it has been drawn.
    QTimer::singleShot(kVisitDrawMs, &window, [] {
        if (QWidget* manager = QApplication::activeModalWidget()) {
            manager->repaint();
            manager->close();
        }
    });
    // Called after the single-shot timer is armed; that timer then closes the manager.
    buttons->OpenMacroManager(3);
}

// A state machine driven by one 1 ms poll. The Figures fields are filled in order: connect, load,
// apply, presence. Each is read through Take, which reports the longest stall since the previous
// reading.
void ArmStallBench(MainWindow& window, sim::VirtualMouse* mouse) {
    if (mouse == nullptr) {
        std::printf("stall: needs --simulate\n");
        window.done(1);
        return;
    }
    // Parented to the window, and measuring from now on, so the connect phase is covered from the
    // start.
    auto* probe = new StallProbe;
    probe->setParent(&window);
    // The first greeting goes unanswered: 100 attempts of 1 write and 20 reads.
    mouse->InjectFault(sim::FaultKind::kSilence, kMaxAttempts * kMaxPollReads, CMD_HANDSHAKE);
    auto* poll = new QTimer(&window);
    struct Figures {
        double connect = -1, load = -1, apply = -1, presence = -1;
        bool applying = false;
    };
    // Shared so that the poll and the later single shot see the same figures after this function
    // returns. A value of -1 means not measured yet.
    auto figures = std::make_shared<Figures>();
    QObject::connect(poll, &QTimer::timeout, &window, [&window, mouse, probe, poll, figures] {
        Figures& f = *figures;
        if (f.connect < 0) {
            // The connect phase is counted as ended once the waiting window exists.
            if (window.Waiting() != nullptr) {
                f.connect = probe->Take();
            }
            return;
        }
        if (f.load < 0) {
            // The same readiness test as WhenReady. The block-write fault is injected before
            // Apply, so it hits the save.
            if (Flags().initialLoadDone != 0 && window.isEnabled()) {
                f.load = probe->Take();
                // A block write goes unanswered for 50 reads; its retries get
                // through, so the save ends well and no message waits for OK.
                mouse->InjectFault(sim::FaultKind::kSilence, 50, CMD_WRITE_PROFILE_BLOCK);
                window.Apply();
                f.applying = true;
            }
            return;
        }
        if (f.apply < 0) {
            // The save has ended when no waiting window remains and the window is enabled again.
            if (window.Waiting() == nullptr && window.isEnabled()) {
                f.apply = probe->Take();
                QTimer::singleShot(kIdleMs, &window, [&window, probe, poll, figures] {
                    Figures& g = *figures;
                    g.presence = probe->Take();
                    poll->stop();
                    // The largest of the four figures, e.g. 12, 40, 8 and 3 ms give 40 ms.
                    const double longest = std::max({g.connect, g.load, g.apply, g.presence});
                    std::printf(
                        "stall_connect_ms=%.1f stall_load_ms=%.1f stall_apply_ms=%.1f "
                        "stall_presence_ms=%.1f longest_stall_ms=%.1f\n",
                        g.connect, g.load, g.apply, g.presence, longest);
                    std::fflush(stdout);
                    window.done(0);
                });
            }
        }
    });
    poll->start(kPollMs);
}

}  // namespace

// A mode not listed arms nothing, and the program runs as usual.
void ArmBench(const std::string& mode, MainWindow& window, sim::VirtualMouse* mouse,
              Clock::time_point start) {
    if (mode == "mapped") {
        qApp->installEventFilter(new MappedProbe(start));
    } else if (mode == "idle") {
        WhenReady(window, [&window] {
            QTimer::singleShot(kIdleMs, &window, [&window] {
                std::printf("rss_kb=%ld\n", ResidentKb());
                window.done(0);
            });
        });
    } else if (mode == "visit") {
        WhenReady(window, [&window] {
            VisitEverything(window);
            QTimer::singleShot(kIdleMs, &window, [&window] {
                std::printf("visited_rss_kb=%ld\n", ResidentKb());
                window.done(0);
            });
        });
    } else if (mode == "stall") {
        ArmStallBench(window, mouse);
    } else if (mode == "ready") {
        WhenReady(window, [&window, start] {
            const StartMoments& m = window.Moments();
            std::printf("ready_ms=%.1f loaded_ms=%.1f tick=%d first_tick_after_load=%d\n",
                        MsSince(start, m.ready), MsSince(start, m.profilesLoaded), m.readyTick,
                        m.firstTickAfterLoad);
            window.done(0);
        });
    } else if (mode == "apply" || mode == "apply-hold" || mode == "apply-stay") {
        const bool hold = mode == "apply-hold";
        // apply-stay: the window stays open after the APPLY (signal tests).
        const bool stay = mode == "apply-stay";
        WhenReady(window, [&window, mouse, hold, stay] {
            // The HID call count before APPLY; its difference afterwards is the save's calls,
            // printed as -1 without a virtual mouse.
            const long calls = mouse ? mouse->HidCalls() : 0;
            const auto began = Clock::now();
            if (hold) {
                // A change in two places the save writes far apart (the
                // profile's blocks early, the active profile late), so that a
                // state file holding half a save would show.
                ProfileEditor& editor = window.Editor();
                // Cycles through profiles 1 to 5: a current 5 gives 1, a current 2 gives 3.
                const int next = editor.CurrentProfile() % 5 + 1;
                editor.SelectProfile(next);
                // 800 becomes 1600; any other value becomes 800, so the save always has something
                // to write.
                editor.SetSlider(Slider::kCpi1,
                                 editor.SliderValue(Slider::kCpi1) == 800 ? 1600 : 800);
            }
            window.Apply();
            if (hold) {
                // Read after Apply from the editor's set; activeProfile is printed plus one.
                const DeviceProfileSet& set = window.Editor().Set();
                std::printf(
                    "apply_target active=%d cpi1=%u\n", set.activeProfile + 1,
                    static_cast<unsigned>(set.profiles[static_cast<std::size_t>(set.activeProfile)]
                                              .buttons.cpiLevels[0]));
                std::fflush(stdout);
            }
            if (stay) {
                std::printf("applying\n");  // the save runs from here
                std::fflush(stdout);
            }
            auto* poll = new QTimer(&window);
            QObject::connect(
                poll, &QTimer::timeout, &window, [&window, mouse, calls, began, poll, hold, stay] {
                    // The same end-of-save test as in the stall bench.
                    if (window.Waiting() != nullptr || !window.isEnabled()) {
                        return;
                    }
                    poll->stop();
                    std::printf("apply_ms=%.1f save_calls=%ld\n", MsSince(began),
                                mouse ? mouse->HidCalls() - calls : -1);
                    std::fflush(stdout);
                    // apply-stay stops polling but leaves the window open.
                    if (stay) {
                        return;
                    }
                    if (!hold) {
                        window.done(0);
                        return;
                    }
                    std::printf("applied\n");
                    std::fflush(stdout);
                    // Open kHoldMs more, so a kill lands after a completed save.
                    QTimer::singleShot(kHoldMs, &window, [&window] { window.done(0); });
                });
            poll->start(kPollMs);
        });
    }
}

}  // namespace zul::app
