// SPDX-License-Identifier: GPL-2.0-or-later
// The real mouse, through hidapi's hidraw flavour.
#pragma once

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "device/HidBackend.h"

// Forward declaration of hidapi's device type, so this header need not include hidapi.h.
struct hid_device_;

namespace zul::platform {

class HidapiBackend final : public HidBackend {
  public:
    HidapiBackend();
    ~HidapiBackend() override;
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;

    int Enumerate(std::vector<HidDeviceInfo>& out) override;
    int Open(const std::string& path, HidOpenFlags flags, HidHandle& handle) override;
    int GetInfo(HidHandle handle, HidAttributes& attributes, HidCapabilities& caps) override;
    int WriteFeature(HidHandle handle, const std::uint8_t* report, std::size_t size) override;
    int ReadFeature(HidHandle handle, std::uint8_t* report, std::size_t size) override;
    void Close(HidHandle handle) override;
    std::string LastError() const override;

  private:
    // One open handle; the slot's index in slots_ is the handle's value.
    struct Slot {
        bool used = false;
        hid_device_* device = nullptr;  // none for a handle opened only for querying
        std::string node;
        HidAttributes attributes;
        HidCapabilities capabilities;
    };

    Slot* Find(HidHandle handle);
    int Fail(int error, const std::string& what);

    // Guards every member below; it is mutable so that LastError, a const method, can lock it.
    mutable std::mutex mutex_;
    std::array<Slot, 64> slots_{};
    // The result of the last Enumerate, where Open looks up attributes by node.
    std::vector<HidDeviceInfo> known_;
    // Message of the most recent failure, kept until a later failure replaces it.
    std::string lastError_;
};

}  // namespace zul::platform
