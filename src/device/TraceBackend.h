// SPDX-License-Identifier: GPL-2.0-or-later
// A backend that writes every feature-report call of another backend to a
// stream, one line each: "set " or "get " and the 65 bytes as 130 lower-case
// hex digits; a failed call as "set! " or "get! " and the error code. Only
// put in place when tracing is asked for, so it costs nothing otherwise.
#pragma once

#include <cstdio>

#include "device/HidBackend.h"

namespace zul {

class TraceBackend final : public HidBackend {
  public:
    TraceBackend(HidBackend& inner, std::FILE* out) : inner_(inner), out_(out) {}

    int Enumerate(std::vector<HidDeviceInfo>& out) override { return inner_.Enumerate(out); }
    int Open(const std::string& path, HidOpenFlags flags, HidHandle& handle) override {
        return inner_.Open(path, flags, handle);
    }
    int GetInfo(HidHandle handle, HidAttributes& attributes, HidCapabilities& caps) override {
        return inner_.GetInfo(handle, attributes, caps);
    }
    int WriteFeature(HidHandle handle, const std::uint8_t* report, std::size_t size) override;
    int ReadFeature(HidHandle handle, std::uint8_t* report, std::size_t size) override;
    void Close(HidHandle handle) override { inner_.Close(handle); }
    std::string LastError() const override { return inner_.LastError(); }

  private:
    void Line(const char* verb, int error, const std::uint8_t* report, std::size_t size);

    HidBackend& inner_;
    std::FILE* out_;
};

}  // namespace zul
