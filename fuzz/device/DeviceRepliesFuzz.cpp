// SPDX-License-Identifier: GPL-2.0-or-later
// Whatever the mouse answers, the host stays inside its buffers: the
// connection, the whole-profile load with its macro download, the version
// check and the upgrade flow read their replies from the input. The input's
// first byte holds switches: bit 0 patches each reply's type, sequence
// number, device status (acknowledges) and check value to what the host
// awaits, so that the rest of the reply reaches the code behind the framing;
// bit 1 runs the upgrade flow.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "device/BuildConfig.h"
#include "device/Clock.h"
#include "device/Connection.h"
#include "device/FrameCheck.h"
#include "device/HidBackend.h"
#include "device/ProcessFlags.h"
#include "device/ProfileSequences.h"
#include "device/SendCommand.h"
#include "upgrade/DeviceWatch.h"
#include "upgrade/FirmwareImage.h"
#include "upgrade/FirmwareTransfer.h"
#include "upgrade/UpgradeFlow.h"
#include "upgrade/VersionCheck.h"

namespace {

using namespace zul;

constexpr std::uint8_t kAck = 0x14;
constexpr std::uint8_t kData = 0x15;

class FuzzBackend final : public HidBackend {
  public:
    FuzzBackend(const std::uint8_t* data, std::size_t size, bool patch)
        : data_(data), size_(size), patch_(patch) {}

    int Enumerate(std::vector<HidDeviceInfo>& out) override {
        out.clear();
        HidDeviceInfo info;
        info.path = MakeDevicePath(config::kVendorId, config::kProductId, config::kInterfaceNumber,
                                   "/dev/hidraw0");
        info.attributes = {config::kVendorId, config::kProductId, 0x0142};
        info.interfaceNumber = config::kInterfaceNumber;
        out.push_back(info);
        return 0;
    }
    int Open(const std::string&, HidOpenFlags, HidHandle& handle) override {
        handle = 1;
        return 0;
    }
    int GetInfo(HidHandle, HidAttributes& attributes, HidCapabilities& caps) override {
        attributes = {config::kVendorId, config::kProductId, 0x0142};
        caps.featureReportLength = kReportSize;
        return 0;
    }
    int WriteFeature(HidHandle, const std::uint8_t* report, std::size_t size) override {
        if (size != kReportSize) {
            std::abort();
        }
        if (report[2] != kAck) {
            command_ = report[2];
            sequence_ = report[3];
            reads_ = 0;
        }
        return 0;
    }
    int ReadFeature(HidHandle, std::uint8_t* report, std::size_t size) override {
        if (size != kReportSize) {
            std::abort();
        }
        if (pos_ + kReportSize <= size_) {
            std::memcpy(report, data_ + pos_, kReportSize);
            pos_ += kReportSize;
        } else if (patch_) {
            std::memset(report, 0, kReportSize);  // the input is used up: plain answers
        } else {
            return ENODEV;  // the input is used up: the mouse is gone
        }
        if (patch_) {
            const bool data = reads_ > 0 && ClassifyCommand(command_) == CommandKind::kRead;
            report[2] = data ? kData : kAck;
            report[3] = data ? static_cast<std::uint8_t>((sequence_ + 1) % 255) : sequence_;
            if (!data) {
                report[4] = 0;
                report[5] = 0;
            }
            SealFrame(report);
        }
        ++reads_;
        return 0;
    }
    void Close(HidHandle) override {}
    std::string LastError() const override { return "fuzz"; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    bool patch_;
    std::size_t pos_ = 0;
    std::uint8_t command_ = 0;
    std::uint8_t sequence_ = 0;
    int reads_ = 0;
};

class NullHost final : public VersionCheckHost {
  public:
    void PublishVersionTexts(const VersionTexts&) override {}
    void NavigateBrowsers(std::string_view, std::string_view) override {}
    void RepaintTitle() override {}
    int RunUpgradeDialog(const UpgradePromptSetup&, HidDeviceLink&) override { return 0; }
    void PostQuit() override {}
};

void NoMessage(const UiText&, const char*) {}

// Counts and texts stay within their fields, and nothing is filled past a
// count. (An active profile index out of range is a value the load reports,
// not a field filled past its size; the zulctl tests see to it.)
void CheckSet(const DeviceProfileSet& set) {
    for (const ProfileRecord& record : set.profiles) {
        if (record.name.back() != 0 || record.buttons.cpiLevelCount > kCpiLevelCount) {
            std::abort();
        }
        for (const ButtonSlot& slot : record.buttons.slots) {
            if (slot.eventCount > kMaxMacroEvents) {
                std::abort();
            }
            for (std::size_t i = slot.eventCount; i < kMaxMacroEvents; ++i) {
                if (slot.events[i] != 0 || slot.offsets[i] != 0) {
                    std::abort();
                }
            }
        }
    }
}

void RunUpgrade(DeviceConnection& connection, FakeClock& clock, HidBackend& backend,
                const FirmwareVersionState& versions) {
    ResetImageMarker();
    FirmwareTransfer transfer(clock);
    DeviceWatch watch(backend);
    UpgradeFlow flow(connection, transfer, versions, MakeUpgradePrompt());
    flow.Accept();
    for (int step = 0; step < 40 && flow.State() != UpgradeState::kFinished; ++step) {
        if (flow.DownloadRunning()) {
            flow.WaitForDownload();
        }
        clock.Advance(kDeviceWatchIntervalMs);
        std::vector<DeviceChange> changes;
        watch.Poll(changes);
        for (const DeviceChange& change : changes) {
            flow.Deliver(change);
        }
        flow.FireDueTimers();
    }
    if (flow.DownloadRunning()) {
        flow.WaitForDownload();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t switches = data[0];
    Flags().Reset();
    FakeClock clock;
    FuzzBackend backend(data + 1, size - 1, (switches & 1) != 0);
    DeviceConnection connection(backend, clock);
    if (!connection.ConnectAndLoad(false, true, 0)) {
        return 0;
    }
    auto set = std::make_unique<DeviceProfileSet>();
    LoadAllProfiles(connection.Link(), clock, kStateLoadingProfiles, *set, NoMessage);
    CheckSet(*set);

    FirmwareVersionState versions;
    NullHost host;
    QueryFirmwareVersion(connection.Link(), versions, host);
    if ((switches & 2) != 0) {
        RunUpgrade(connection, clock, backend, versions);
    }
    Flags().Reset();
    return 0;
}
