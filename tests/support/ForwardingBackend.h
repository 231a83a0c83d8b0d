// SPDX-License-Identifier: GPL-2.0-or-later
// A HID backend that hands every call to another one: tests derive from it
// and override only the call whose behaviour they change (an enumeration
// held or slowed, a command held), everything else as the mouse answers.
#pragma once

#include "device/HidBackend.h"

namespace zul::test {

class ForwardingBackend : public HidBackend {
  public:
    explicit ForwardingBackend(HidBackend& base) : base_(base) {}

    int Enumerate(std::vector<HidDeviceInfo>& out) override { return base_.Enumerate(out); }
    int Open(const std::string& path, HidOpenFlags flags, HidHandle& handle) override {
        return base_.Open(path, flags, handle);
    }
    int GetInfo(HidHandle handle, HidAttributes& attributes, HidCapabilities& caps) override {
        return base_.GetInfo(handle, attributes, caps);
    }
    int WriteFeature(HidHandle handle, const std::uint8_t* report, std::size_t size) override {
        return base_.WriteFeature(handle, report, size);
    }
    int ReadFeature(HidHandle handle, std::uint8_t* report, std::size_t size) override {
        return base_.ReadFeature(handle, report, size);
    }
    void Close(HidHandle handle) override { base_.Close(handle); }
    std::string LastError() const override { return base_.LastError(); }

  protected:
    HidBackend& base_;
};

}  // namespace zul::test
