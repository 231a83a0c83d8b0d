// SPDX-License-Identifier: GPL-2.0-or-later
// Configuration fixed at build time: which mouse we talk to, the code it
// expects in the handshake, the firmware this build carries, and the web pages.
#pragma once

#include <cstdint>
#include <string_view>

namespace zul::config {

inline constexpr std::uint16_t kVendorId = 0x1209;
inline constexpr std::uint16_t kProductId = 0x3170;
inline constexpr int kInterfaceNumber = 2;

// Hardware-id match text of the configuration interface ("vid_1209&pid_3170&mi_02").
inline constexpr std::string_view kHardwareIdMatch = "vid_1209&pid_3170&mi_02";

// The mouse expects these 32 characters and a 0 byte as the handshake payload.
inline constexpr std::string_view kDeviceAccessCode = "QZ7M4TK2R9WXV3HD8NB6PL5JC1YF0SGA";

// Software version; the firmware this build carries has the same number.
inline constexpr int kSoftwareMajor = 1;
inline constexpr int kSoftwareMinor = 4;
inline constexpr int kSoftwarePatch = 2;
inline constexpr std::uint8_t kExpectedFirmwareMajor = 1;
inline constexpr std::uint8_t kExpectedFirmwareMinor = 4;
inline constexpr std::uint8_t kExpectedFirmwarePatch = 2;

inline constexpr std::string_view kProductName = "Quorvane Zul";

inline constexpr std::string_view kHomePageUrl = "https://www.quorvane.example/";
inline constexpr std::string_view kProductPageUrl = "https://www.quorvane.example/zul/";
inline constexpr std::string_view kDownloadPageUrl = "https://www.quorvane.example/zul/downloads/";
inline constexpr std::string_view kSupportPageUrl = "https://www.quorvane.example/support/";
inline constexpr std::string_view kMoreProfilesUrl = "https://www.quorvane.example/zul/profiles/";
inline constexpr std::string_view kAdviceUrl = "https://www.quorvane.example/zul/advice/";

}  // namespace zul::config
