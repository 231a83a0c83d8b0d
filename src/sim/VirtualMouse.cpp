// SPDX-License-Identifier: GPL-2.0-or-later
#include "sim/VirtualMouse.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <thread>

#include "device/BuildConfig.h"
#include "device/CommandBytes.h"
#include "device/FrameCheck.h"
#include "device/SendCommand.h"
#include "device/WireBytes.h"

namespace zul::sim {

namespace {

// The payload must hold the access code followed at once by a zero byte. A longer code that merely
// starts with the right bytes is refused.
bool AccessCodeMatches(const std::uint8_t* payload) {
    const auto code = config::kDeviceAccessCode;
    return std::memcmp(payload, code.data(), code.size()) == 0 && payload[code.size()] == 0;
}

}  // namespace

VirtualMouse::VirtualMouse() : VirtualMouse(MouseState::Defaults()) {}

VirtualMouse::VirtualMouse(const MouseState& state) : state_(state) {
    log_.reserve(4096);
}

// Example with a latency of 1 ms and `due_` at 10 ms. A call arriving at 10.4 ms has next = 11 ms;
// now - next is negative, below 20 ms, so it sleeps until 11 ms. A call arriving at 40 ms has now
// - next = 29 ms, which is at least 20 ms, so the grid restarts at 41 ms. `waitMutex_` makes
// callers take turns, so `due_` is only touched by one thread at a time.
void VirtualMouse::Wait() {
    // The call's time passes outside the mouse's lock, so that a look at the
    // mouse from another thread (a test, the device watcher's enumeration)
    // does not queue behind a stream of slow calls.
    std::unique_lock waitLock(waitMutex_);
    std::chrono::microseconds latency;
    {
        std::lock_guard lock(mutex_);
        latency = SilentLocked() ? silentCallTime_ : latency_;
    }
    if (latency.count() <= 0) {
        return;
    }
    // Calls follow each other on a grid of deadlines, as USB frames do, so
    // that the system waking us late is made up by the next calls instead of
    // adding up; after a real pause (20 calls' time) the grid starts afresh.
    const auto now = std::chrono::steady_clock::now();
    const auto next = due_ + latency;
    due_ = now - next < latency * 20 ? next : now + latency;
    std::this_thread::sleep_until(due_);
}

// The first matching fault in the order the faults were injected wins. An exchange below 0 matches
// any exchange. Each hit lowers `remaining`, and the fault is erased at 0 or below, so a fault
// injected with a count of 0 still fires once.
bool VirtualMouse::TakeFault(FaultKind kind, int command, std::uint8_t replyType) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        const bool replyMatches =
            it->reply == FaultReply::kAny ||
            (it->reply == FaultReply::kAcknowledge && replyType == CMD_ACKNOWLEDGE) ||
            (it->reply == FaultReply::kData && replyType == CMD_DATA);
        const bool exchangeMatches = it->exchange < 0 || it->exchange == exchanges_;
        if (it->kind == kind && replyMatches && exchangeMatches &&
            (it->command == kAnyCommand || it->command == command)) {
            if (--it->remaining <= 0) {
                faults_.erase(it);
            }
            return true;
        }
    }
    return false;
}

// A full kReportSize frame is copied. With recording off, nothing is kept.
void VirtualMouse::Record(bool fromHost, const std::uint8_t* report) {
    if (!recording_) {
        return;
    }
    ReportRecord record;
    record.fromHost = fromHost;
    std::memcpy(record.bytes.data(), report, kReportSize);
    log_.push_back(record);
}

// The order matters. Wait runs outside the lock, then the call is counted, then a replug that is
// due happens, and only then are presence, interface and size checked. Once `commands_` reaches
// `silentAfter_` on a non-acknowledge, the mouse stays silent until it is plugged in again or
// ClearFaults runs. A silent mouse still records what the host wrote.
int VirtualMouse::SetFeature(int interfaceNumber, const std::uint8_t* report, std::size_t size) {
    Wait();
    std::lock_guard lock(mutex_);
    ++hidCalls_;
    if (std::this_thread::get_id() == countedThread_) {
        ++countedThreadCalls_;
    }
    ReplugIfDueLocked();
    if (!present_) {
        return ENODEV;
    }
    if (interfaceNumber != kConfigInterface) {
        return EPIPE;  // the other interfaces carry no feature reports
    }
    if (size != kReportSize) {
        return EINVAL;
    }
    const std::uint8_t type = report[2];
    if (type != CMD_ACKNOWLEDGE && silentAfter_ >= 0 && commands_ >= silentAfter_) {
        silent_ = true;
    }
    if (silent_) {
        Record(true, report);
        return 0;  // taken, and never answered
    }
    if (type != CMD_ACKNOWLEDGE) {
        // A command is keyed by type and sequence byte. A resend of the same frame keeps the same
        // key and does not start a new exchange, so exchange-bound faults survive retries.
        const int key = type << 8 | report[3];
        if (key != lastCommandKey_) {
            lastCommandKey_ = key;
            ++exchanges_;
        }
        // This is checked before `commands_` grows. Example: with `commands_` at 10,
        // UnplugAfterCommands(2) sets the limit to 12. The next two commands are answered, and the
        // third pulls the mouse out.
        if (unplugAfter_ >= 0 && commands_ >= unplugAfter_) {
            UnplugLocked();
            return ENODEV;
        }
    }
    // A failed write is neither recorded nor counted.
    if (TakeFault(FaultKind::kFailWrite, type)) {
        return failureError_;
    }
    Record(true, report);
    if (type == CMD_ACKNOWLEDGE) {
        // The host's final acknowledge closes the exchange.
        pendingCount_ = 0;
        return 0;
    }
    ++commands_;
    HandleCommand(report);
    return 0;
}

int VirtualMouse::GetFeature(int interfaceNumber, std::uint8_t* report, std::size_t size) {
    Wait();
    std::lock_guard lock(mutex_);
    ++hidCalls_;
    if (std::this_thread::get_id() == countedThread_) {
        ++countedThreadCalls_;
    }
    ReplugIfDueLocked();
    if (!present_) {
        return ENODEV;
    }
    if (interfaceNumber != kConfigInterface) {
        return EPIPE;
    }
    if (size != kReportSize) {
        return EINVAL;
    }
    if (SilentLocked()) {
        std::memset(report, 0, kReportSize);
        Record(false, report);
        return 0;
    }
    // Faulty reads return a spoiled copy and leave the reply waiting.
    std::array<std::uint8_t, kReportSize> reply = pendingCount_ > 0 ? pending_[0] : last_;
    const std::uint8_t type = reply[2];
    // A failed read consumes nothing, so the same reply waits for the next read.
    if (TakeFault(FaultKind::kFailRead, currentCommand_, type)) {
        return failureError_;
    }
    bool consume = pendingCount_ > 0;
    if (TakeFault(FaultKind::kSilence, currentCommand_, type)) {
        reply.fill(0);
        consume = false;
    } else if (TakeFault(FaultKind::kWrongType, currentCommand_, type)) {
        reply[2] = reply[2] == CMD_ACKNOWLEDGE ? CMD_DATA : CMD_ACKNOWLEDGE;
        SealFrame(reply.data());
        consume = false;
    } else if (TakeFault(FaultKind::kWrongSequence, currentCommand_, type)) {
        // Adding 7 to the sequence byte, then resealing, makes a frame whose check value is good
        // but whose sequence is wrong.
        reply[3] = static_cast<std::uint8_t>(reply[3] + 7);
        SealFrame(reply.data());
        consume = false;
    } else if (TakeFault(FaultKind::kWrongCheck, currentCommand_, type)) {
        // The reply goes out with a bad check value; read again, it comes
        // back intact.
        reply[63] ^= 0xFF;
        consume = false;
    }
    // The queue holds at most two replies: the acknowledge and one data packet. Taking the front
    // one moves the second forward.
    if (consume) {
        last_ = pending_[0];
        pending_[0] = pending_[1];
        --pendingCount_;
        if (pendingCount_ == 0 && restartPending_) {
            BeginRestartLocked();  // the host has the last packet's acknowledge
        }
    }
    std::memcpy(report, reply.data(), kReportSize);
    Record(false, report);
    return 0;
}

// Precondition: fewer than two replies are queued, which holds because HandleCommand empties the
// queue before queuing at most two. The frame is zeroed first so no byte of an earlier reply
// survives. The payload starts at byte 4, and SealFrame is called last, after type and sequence
// are set.
void VirtualMouse::QueueReply(std::uint8_t type, std::uint8_t sequence, const std::uint8_t* data) {
    auto& frame = pending_[pendingCount_++];
    frame.fill(0);
    std::memcpy(frame.data() + 4, data, kPayloadSize);
    frame[2] = type;
    frame[3] = sequence;
    SealFrame(frame.data());
}

// Every command gets an acknowledge carrying a status. A read that succeeds also gets a data
// packet. The precedence is an injected status fault first, then a firmware waiting for a replug,
// then the greeting. Before a good handshake, only the handshake and the firmware version are
// executed.
void VirtualMouse::HandleCommand(const std::uint8_t* frame) {
    const std::uint8_t command = frame[2];
    const std::uint8_t sequence = frame[3];
    currentCommand_ = command;
    pendingCount_ = 0;

    std::array<std::uint8_t, kPayloadSize> reply{};
    std::uint16_t status = kDeviceOk;
    if (TakeFault(FaultKind::kDeviceStatus, command)) {
        status = kDeviceBusy;
    } else if (awaitingReplug_) {
        status = kDeviceBusy;  // the new image waits for the mouse to be plugged in again
    } else if (!greeted_ && command != CMD_HANDSHAKE && command != CMD_GET_FIRMWARE_VERSION) {
        status = kDeviceNotGreeted;
    } else {
        status = Execute(command, frame + 4, reply.data());
    }

    std::array<std::uint8_t, kPayloadSize> ack{};
    // The status is little-endian in the first two payload bytes.
    PutLe16(&ack[0], status);
    QueueReply(CMD_ACKNOWLEDGE, sequence, ack.data());
    if (status == kDeviceOk && ClassifyCommand(command) == CommandKind::kRead) {
        // The data packet's sequence is one past the command's and wraps at 255. For example, 254
        // gives 0.
        QueueReply(CMD_DATA, static_cast<std::uint8_t>((sequence + 1) % 255), reply.data());
    }
}

namespace {

// What the mouse keeps in its profile store, the active profile included, is
// written only between save-begin and save-end.
bool WritesProfileStore(std::uint8_t command) {
    return command == CMD_WRITE_PROFILE_BLOCK || command == CMD_WRITE_PROFILE_NAME ||
           command == CMD_WRITE_MACRO_HEADER || command == CMD_WRITE_MACRO_DATA ||
           command == CMD_SET_ACTIVE_PROFILE;
}

}  // namespace

// Writes to the profile store outside a save-begin/save-end pair are refused before anything
// changes.
std::uint16_t VirtualMouse::Execute(std::uint8_t command, const std::uint8_t* payload,
                                    std::uint8_t* reply) {
    if (WritesProfileStore(command) && !inSave_) {
        return kDeviceNotInSave;
    }
    switch (command) {
        case CMD_HANDSHAKE:
            // A wrong access code also clears an earlier greeting.
            greeted_ = AccessCodeMatches(payload);
            return greeted_ ? kDeviceOk : kDeviceBadAccessCode;
        case CMD_UPGRADE_HANDSHAKE:
            // Refused without the code; a refusal leaves the greeting as it was.
            return AccessCodeMatches(payload) ? kDeviceOk : kDeviceBadAccessCode;
        case CMD_GET_FIRMWARE_VERSION:
            reply[0] = state_.firmware.major;
            reply[1] = state_.firmware.minor;
            reply[2] = state_.firmware.patch;
            return kDeviceOk;
        case CMD_GET_ACTIVE_PROFILE:
            reply[0] = state_.activeProfile;
            return kDeviceOk;
        case CMD_SET_ACTIVE_PROFILE:
            if (payload[0] >= kProfileCount) {
                return kDeviceBadArgument;
            }
            state_.activeProfile = payload[0];  // kept for good at save-end
            return kDeviceOk;
        case CMD_SAVE_BEGIN:
            inSave_ = true;
            return kDeviceOk;
        case CMD_SAVE_END:
            // The save ends even when storing fails, so a failed save-end still needs a new
            // save-begin before any further write.
            inSave_ = false;
            return StoreLocked() ? kDeviceOk : kDeviceStoreFailed;
        case CMD_WRITE_PROFILE_BLOCK:
        case CMD_READ_PROFILE_BLOCK: {
            // The block is taken as 1 to 3 and stored at index 0 to 2. The profile comes from a
            // byte, so it cannot be negative and only its top bound is checked.
            const int block = payload[0];
            const int profile = payload[1];
            if (block < 1 || block > kBlockCount || profile >= kProfileCount) {
                return kDeviceBadArgument;
            }
            auto& stored = state_.blocks[profile][block - 1];
            if (command == CMD_WRITE_PROFILE_BLOCK) {
                std::memcpy(stored.data(), payload + 2, stored.size());
            } else {
                reply[0] = static_cast<std::uint8_t>(block);
                reply[1] = static_cast<std::uint8_t>(profile);
                std::memcpy(reply + 2, stored.data(), stored.size());
            }
            return kDeviceOk;
        }
        case CMD_WRITE_PROFILE_NAME: {
            const int profile = payload[1];
            const std::size_t offset = GetLe16(payload + 3);
            const std::size_t length = GetLe16(payload + 5);
            // For example, an offset of 60 with a length of 10 fails when kMaxProfileNameLength is
            // 64. A name write is stored at once, not held until save-end.
            if (profile >= kProfileCount || length > kNamePieceBytes ||
                offset + length > kMaxProfileNameLength) {
                return kDeviceBadArgument;
            }
            // Exactly the bytes given; the rest of the area stays as it was.
            std::memcpy(state_.names[profile].data() + offset, payload + 7, length);
            return StoreLocked() ? kDeviceOk : kDeviceStoreFailed;
        }
        case CMD_READ_PROFILE_NAME: {
            const int profile = payload[1];
            if (profile >= kProfileCount) {
                return kDeviceBadArgument;
            }
            // The host asks with twice the byte position it has reached.
            const std::size_t from = static_cast<std::size_t>(GetLe16(payload + 3)) / 2;
            reply[1] = static_cast<std::uint8_t>(profile);
            const auto& name = state_.names[profile];
            for (std::size_t i = 0; i < 56 && from + i < name.size(); ++i) {
                reply[3 + i] = name[from + i];
            }
            return kDeviceOk;
        }
        case CMD_WRITE_MACRO_HEADER:
        case CMD_WRITE_MACRO_DATA:
        case CMD_READ_MACRO_HEADER:
        case CMD_READ_MACRO_DATA:
            return ExecuteMacro(command, payload, reply);
        case CMD_FIRMWARE_START:
        case CMD_FIRMWARE_DATA:
            return ExecuteFirmware(command, payload);
        default:
            return kDeviceUnknownCommand;
    }
}

// `count` becomes the fault's `remaining`.
void VirtualMouse::InjectFault(FaultKind kind, int count, int command, FaultReply reply) {
    std::lock_guard lock(mutex_);
    faults_.push_back({kind, count, command, reply});
}

void VirtualMouse::InjectFaultAtExchange(FaultKind kind, int exchange, FaultReply reply) {
    std::lock_guard lock(mutex_);
    Fault fault{kind, std::numeric_limits<int>::max(), kAnyCommand, reply};
    // An exchange of 0 means the next exchange. Example: with `exchanges_` at 5 and exchange 2,
    // the target is 8. The maximum count keeps the fault firing for every matching call within
    // that exchange.
    fault.exchange = exchanges_ + 1 + exchange;
    faults_.push_back(fault);
}

void VirtualMouse::SetFailureError(int error) {
    std::lock_guard lock(mutex_);
    failureError_ = error;
}

// This clears injected faults, unplug and silence. It leaves the replug timer, latency and failure
// error unchanged.
void VirtualMouse::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    unplugAfter_ = -1;
    silentAfter_ = -1;
    silent_ = false;
}

// The limit counts from the commands taken so far, not from zero.
void VirtualMouse::UnplugAfterCommands(int k) {
    std::lock_guard lock(mutex_);
    unplugAfter_ = commands_ + k;
}

void VirtualMouse::SilentAfterCommands(int k, std::chrono::microseconds callTime) {
    std::lock_guard lock(mutex_);
    silentAfter_ = commands_ + k;
    silentCallTime_ = callTime;
}

void VirtualMouse::Unplug() {
    std::lock_guard lock(mutex_);
    UnplugLocked();
}

void VirtualMouse::Plug() {
    std::lock_guard lock(mutex_);
    PlugLocked();
}

// Uses the clock that was set, or the default clock when none was.
std::uint64_t VirtualMouse::NowMsLocked() const {
    return (clock_ != nullptr ? *clock_ : DefaultClock()).NowMs();
}

// The unplug time is taken only when the mouse goes from present to absent, so a repeated unplug
// does not restart the replug timer.
void VirtualMouse::UnplugLocked() {
    if (present_) {
        present_ = false;
        unpluggedAtMs_ = NowMsLocked();
    }
}

// If the mouse is already out, the wait counts from now. A negative value turns the replug off.
void VirtualMouse::ReplugAfterMs(std::int64_t ms) {
    std::lock_guard lock(mutex_);
    replugAfterMs_ = ms;
    if (!present_) {
        unpluggedAtMs_ = NowMsLocked();
    }
}

// Example: unplugged at 1000 ms with a replug after 500 ms, the mouse comes back at the first call
// or Present() at or after 1500 ms. Nothing plugs it in between calls.
void VirtualMouse::ReplugIfDueLocked() {
    if (!present_ && replugAfterMs_ >= 0 &&
        NowMsLocked() >= unpluggedAtMs_ + static_cast<std::uint64_t>(replugAfterMs_)) {
        PlugLocked();
    }
}

// The generation rises only on a real replug, which invalidates open backend handles, and a
// downloaded image takes effect only then. Plugging in a mouse that is already present still
// resets the greeting, the save, the queued replies, the unplug and the silence.
void VirtualMouse::PlugLocked() {
    if (!present_) {
        ++generation_;
        if (awaitingReplug_) {
            state_.firmware = downloadedFirmware_;
            awaitingReplug_ = false;
        }
    }
    present_ = true;
    greeted_ = false;
    inSave_ = false;
    pendingCount_ = 0;
    unplugAfter_ = -1;
    silentAfter_ = -1;
    silent_ = false;
}

// A restarting mouse counts as absent.
bool VirtualMouse::Present() {
    std::lock_guard lock(mutex_);
    ReplugIfDueLocked();
    return present_ && !RestartingLocked();
}

void VirtualMouse::SetLatency(std::chrono::microseconds latency) {
    std::lock_guard lock(mutex_);
    latency_ = latency;
}

void VirtualMouse::SetRecording(bool on) {
    std::lock_guard lock(mutex_);
    recording_ = on;
}

std::vector<ReportRecord> VirtualMouse::Log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void VirtualMouse::ClearLog() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

int VirtualMouse::CommandsReceived() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

void VirtualMouse::CountCallsFrom(std::thread::id thread) {
    std::lock_guard lock(mutex_);
    countedThread_ = thread;
    countedThreadCalls_ = 0;
}

long VirtualMouse::CallsFromCountedThread() const {
    std::lock_guard lock(mutex_);
    return countedThreadCalls_;
}

long VirtualMouse::HidCalls() const {
    std::lock_guard lock(mutex_);
    return hidCalls_;
}

bool VirtualMouse::Greeted() const {
    std::lock_guard lock(mutex_);
    return greeted_;
}

int VirtualMouse::Generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

MouseState VirtualMouse::State() const {
    std::lock_guard lock(mutex_);
    return state_;
}

MouseState VirtualMouse::StoredState() const {
    std::lock_guard lock(mutex_);
    return StoredStateLocked();
}

// This differs from State() only in the firmware field.
MouseState VirtualMouse::StoredStateLocked() const {
    MouseState stored = state_;
    if (restartPending_ || awaitingReplug_) {
        stored.firmware = downloadedFirmware_;  // the flash holds the new image already
    }
    return stored;
}

// Without a hook, storing always succeeds.
bool VirtualMouse::StoreLocked() {
    return !storeHook_ || storeHook_(StoredStateLocked());
}

void VirtualMouse::SetStoreHook(StoreHook hook) {
    std::lock_guard lock(mutex_);
    storeHook_ = std::move(hook);
}

void VirtualMouse::SetState(const MouseState& state) {
    std::lock_guard lock(mutex_);
    state_ = state;
}

void VirtualMouse::SetFirmware(FirmwareVersion version) {
    std::lock_guard lock(mutex_);
    state_.firmware = version;
}

}  // namespace zul::sim
