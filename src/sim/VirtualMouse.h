// SPDX-License-Identifier: GPL-2.0-or-later
// The virtual mouse: the device side of the configuration protocol, with the
// state a mouse keeps, faults that tests inject, and a record of every report.
#pragma once

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "device/Clock.h"
#include "device/HidBackend.h"
#include "sim/MouseState.h"

namespace zul::sim {

enum class FaultKind {
    kFailRead,       // the read call fails
    kSilence,        // the read returns an empty report (no reply yet)
    kWrongType,      // the read returns a reply of the other type
    kWrongSequence,  // the reply carries a wrong sequence number
    kWrongCheck,     // the reply carries a wrong check value
    kDeviceStatus,   // the acknowledge of a command carries a non-zero status
    kFailWrite,      // the write call fails
};

inline constexpr int kAnyCommand = -1;

// Which reply a read fault spoils: any, only an acknowledge, or only a data report.
enum class FaultReply { kAny, kAcknowledge, kData };

// Device status words the mouse puts into an acknowledge.
enum DeviceStatusWord : std::uint16_t {
    kDeviceOk = 0x0000,
    kDeviceBusy = 0x0001,
    kDeviceNotGreeted = 0x0002,
    kDeviceBadAccessCode = 0x0003,
    kDeviceBadArgument = 0x0004,
    kDeviceUnknownCommand = 0x0005,
    kDeviceNotInSave = 0x0006,    // a profile write outside save-begin .. save-end
    kDeviceStoreFailed = 0x0007,  // the mouse took the command but could not keep it
};

struct ReportRecord {
    bool fromHost = false;  // true: a set-feature call; false: what a get-feature call returned
    std::array<std::uint8_t, kReportSize> bytes{};
};

class VirtualMouse {
  public:
    // The interface that carries the configuration protocol.
    static constexpr int kConfigInterface = 2;

    VirtualMouse();
    explicit VirtualMouse(const MouseState& state);

    // Device side of the feature-report calls on one of the mouse's interfaces.
    // Return 0 or an errno value.
    int SetFeature(int interfaceNumber, const std::uint8_t* report, std::size_t size);
    int GetFeature(int interfaceNumber, std::uint8_t* report, std::size_t size);

    // Faults: the next `count` occurrences, for one command or any; read
    // faults can be limited to one kind of reply.
    void InjectFault(FaultKind kind, int count = 1, int command = kAnyCommand,
                     FaultReply reply = FaultReply::kAny);
    // A fault on every report of one exchange: the `exchange`-th command the
    // host sends from now on (0: the next), a resent frame counted once.
    void InjectFaultAtExchange(FaultKind kind, int exchange, FaultReply reply = FaultReply::kAny);
    // The errno that the failed read and write calls give (EIO unless set).
    void SetFailureError(int error);
    void ClearFaults();
    // The mouse goes away when the host sends a command after the first `k`.
    void UnplugAfterCommands(int k);
    // The mouse stops answering once the host has sent `k` more commands: it
    // takes every report written and gives back empty ones (no reply, ever),
    // each call taking `callTime` (a USB request left to its timeout), until
    // it is plugged in again.
    void SilentAfterCommands(int k, std::chrono::microseconds callTime = {});
    void Unplug();
    void Plug();
    // From now on the mouse comes back `ms` after each time it goes away
    // (unplugged, or pulled by UnplugAfterCommands), on the mouse's clock, as
    // an owner plugs it in again; a negative value ends that.
    void ReplugAfterMs(std::int64_t ms);
    bool Present();
    // Time each HID call takes, to model USB timing.
    void SetLatency(std::chrono::microseconds latency);

    // The record of reports; on by default.
    void SetRecording(bool on);
    std::vector<ReportRecord> Log() const;
    void ClearLog();
    // Command frames received (final acknowledges not counted) and HID calls made.
    int CommandsReceived() const;
    long HidCalls() const;
    // HID calls made from one thread (a window's, say): counted from the
    // moment it is named.
    void CountCallsFrom(std::thread::id thread);
    long CallsFromCountedThread() const;

    bool Greeted() const;
    // Increases each time the mouse is plugged in again; handles opened
    // before are dead.
    int Generation() const;
    MouseState State() const;
    // What the mouse has stored for good: the state, with the image it took
    // when a restart or a replug is still to bring it up.
    MouseState StoredState() const;
    void SetState(const MouseState& state);
    // Called with the stored state, under the mouse's lock (it must not call
    // the mouse), at each point where a real mouse has written its flash: at
    // save-end, after each name write, after the last packet of each macro
    // block, when a firmware download starts (the old image is erased) and
    // when it has taken a good image. Not on other calls. A hook that could
    // not keep the state returns false: the mouse then answers the save-end,
    // name write or macro block that was to be kept with kDeviceStoreFailed,
    // as a mouse whose flash failed.
    using StoreHook = std::function<bool(const MouseState&)>;
    void SetStoreHook(StoreHook hook);
    void SetFirmware(FirmwareVersion version);

    // Firmware download. After a good image the mouse restarts: its interfaces
    // vanish for the restart delay (3 s unless set) on `clock` (the system
    // clock unless set) and come back with the image's version.
    void SetClock(Clock& clock);
    void SetRestartDelayMs(std::uint32_t ms);
    bool Restarting() const;
    // Ends a running restart at once.
    void CompleteRestart();
    // An old-firmware mouse (1.3.x or 1.4.x, patch 7 or more) keeps a good image
    // until it is unplugged and plugged in again, and answers "busy" until then.
    bool AwaitingReplug() const;

  private:
    struct Fault {
        FaultKind kind;
        int remaining;
        int command;
        FaultReply reply;
        int exchange = -1;  // only during this exchange; -1: any
    };

    bool TakeFault(FaultKind kind, int command, std::uint8_t replyType = 0);
    void Record(bool fromHost, const std::uint8_t* report);
    void HandleCommand(const std::uint8_t* frame);
    void QueueReply(std::uint8_t type, std::uint8_t sequence, const std::uint8_t* data);
    std::uint16_t Execute(std::uint8_t command, const std::uint8_t* payload, std::uint8_t* reply);
    // Macro commands (VirtualMouseMacros.cpp) and firmware commands
    // (VirtualMouseFirmware.cpp).
    std::uint16_t ExecuteMacro(std::uint8_t command, const std::uint8_t* payload,
                               std::uint8_t* reply);
    std::uint16_t ExecuteFirmware(std::uint8_t command, const std::uint8_t* payload);
    std::uint16_t FinishFirmwareDownload();
    bool RestartingLocked() const;
    void BeginRestartLocked();
    void Wait();
    std::uint64_t NowMsLocked() const;
    void UnplugLocked();
    void PlugLocked();
    // Brings the mouse back once its replug time has come.
    void ReplugIfDueLocked();
    // The host sent a command beyond the first silentAfter_: nothing is
    // answered any more (until the mouse is plugged in again).
    bool SilentLocked() const { return silent_; }
    MouseState StoredStateLocked() const;
    // False when the hook could not keep the state.
    bool StoreLocked();

    mutable std::mutex mutex_;
    // Holds the grid of call deadlines (due_); taken before mutex_, never inside it.
    std::mutex waitMutex_;
    MouseState state_;
    bool present_ = true;
    int generation_ = 0;
    bool greeted_ = false;
    bool inSave_ = false;
    int unplugAfter_ = -1;
    int silentAfter_ = -1;  // commands_ after which the mouse answers no more; -1: answers
    bool silent_ = false;
    std::chrono::microseconds silentCallTime_{0};
    int commands_ = 0;
    // Exchanges begun (a command frame unlike the one before) and the last
    // command frame's command byte and sequence number.
    int exchanges_ = 0;
    int lastCommandKey_ = -1;
    long hidCalls_ = 0;
    std::thread::id countedThread_;
    long countedThreadCalls_ = 0;
    std::uint8_t currentCommand_ = 0;
    std::chrono::microseconds latency_{0};
    // When the call in progress is due to finish (under waitMutex_); calls are timed against
    // deadlines so that oversleeping does not add up over many calls.
    std::chrono::steady_clock::time_point due_{};
    std::vector<Fault> faults_;
    int failureError_ = EIO;
    std::int64_t replugAfterMs_ = -1;
    std::uint64_t unpluggedAtMs_ = 0;
    StoreHook storeHook_;

    // Replies waiting to be read, and the last one read (repeated when the host
    // reads more than there is).
    std::array<std::array<std::uint8_t, kReportSize>, 2> pending_{};
    int pendingCount_ = 0;
    std::array<std::uint8_t, kReportSize> last_{};

    bool recording_ = true;
    std::vector<ReportRecord> log_;

    // Macro block being uploaded and macro block being read, as (profile, slot,
    // block); block 0: none (VirtualMouseMacros.cpp).
    std::tuple<int, int, int> macroWriteKey_{0, 0, 0};
    std::tuple<int, int, int> macroReadKey_{0, 0, 0};
    int nextMacroPacket_ = 0;  // the data packet the block being uploaded waits for

    // Firmware download state (VirtualMouseFirmware.cpp).
    std::vector<std::uint8_t> firmwareImage_;
    std::uint16_t firmwareImageCrc_ = 0;
    int nextFirmwarePacket_ = -1;  // -1: no download running
    FirmwareVersion downloadedFirmware_;
    bool restartPending_ = false;  // begins once the last acknowledge has been read
    std::uint64_t restartUntilMs_ = 0;
    bool restarting_ = false;
    bool awaitingReplug_ = false;
    std::uint32_t restartDelayMs_ = 3000;
    Clock* clock_ = nullptr;
};

}  // namespace zul::sim
