// SPDX-License-Identifier: GPL-2.0-or-later
// The HID backend of the virtual mouse: it presents the mouse's three
// interfaces (mi_00 a keyboard, mi_01, and mi_02 the configuration interface)
// and any interfaces of other devices that a test adds.
#pragma once

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "device/HidBackend.h"
#include "sim/VirtualMouse.h"

namespace zul::sim {

class VirtualBackend final : public HidBackend {
  public:
    explicit VirtualBackend(VirtualMouse& mouse);

    // An interface of another device, listed after the mouse's own.
    void AddForeignInterface(std::uint16_t vendorId, std::uint16_t productId, int interfaceNumber);
    // Lists the given interface numbers of the mouse instead of 0, 1, 2.
    void SetMouseInterfaces(std::vector<int> interfaceNumbers);
    // Opening fails with EACCES, as for a hidraw node the user may not open.
    void DenyAccess(bool deny);

    int Enumerate(std::vector<HidDeviceInfo>& out) override;
    int Open(const std::string& path, HidOpenFlags flags, HidHandle& handle) override;
    int GetInfo(HidHandle handle, HidAttributes& attributes, HidCapabilities& caps) override;
    int WriteFeature(HidHandle handle, const std::uint8_t* report, std::size_t size) override;
    int ReadFeature(HidHandle handle, std::uint8_t* report, std::size_t size) override;
    void Close(HidHandle handle) override;
    std::string LastError() const override;

    static std::string MouseNode(int interfaceNumber);

  private:
    struct Slot {
        bool used = false;
        bool mouse = false;
        bool queryOnly = false;  // opened with neither read nor write access
        int interfaceNumber = -1;
        int generation = 0;
        HidAttributes attributes;
    };
    struct Foreign {
        HidAttributes attributes;
        int interfaceNumber;
    };

    int Fail(int error, const char* what);
    // The mouse interface behind a handle, or the error a feature call gets.
    int MouseInterfaceOf(HidHandle handle, const char* call, int& interfaceNumber);
    Slot* Find(HidHandle handle);

    VirtualMouse& mouse_;
    mutable std::mutex mutex_;
    std::vector<Foreign> foreign_;
    std::vector<int> mouseInterfaces_{0, 1, 2};
    bool denyAccess_ = false;
    std::array<Slot, 64> slots_{};
    std::string lastError_;
};

}  // namespace zul::sim
