// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/ProfileSequences.h"

#include "device/Commands.h"
#include "device/DeviceError.h"
#include "device/ProfileBlocks.h"

namespace zul {

std::error_code LoadAllProfiles(HidDeviceLink& link, Clock& clock, std::uint8_t stateByte,
                                DeviceProfileSet& set, const MessageCallback& message) {
    if (link.open == 0 || stateByte != kStateLoadingProfiles) {
        return DeviceErrc::kLinkNotOpen;
    }
    std::error_code firstFailure;
    std::uint8_t active = 0;
    const std::error_code activeResult = ReadActiveProfile(link, active);
    KeepFirstFailure(firstFailure, activeResult);
    // A mouse that is gone ends the sequence at once; a busy one is retried
    // inside each exchange and the sequence goes on.
    if (IsDeviceGone(activeResult)) {
        return activeResult;
    }
    if (!activeResult) {
        set.activeProfile = active;
    }

    ProfileBlockBytes bytes{};
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        for (std::uint8_t block = 1; block <= kProfileBlockCount; ++block) {
            const std::error_code result =
                ReadProfileBlock(link, block, static_cast<std::uint8_t>(p), bytes);
            KeepFirstFailure(firstFailure, result);
            if (IsDeviceGone(result)) {
                return result;
            }
            if (!result) {
                DecodeProfileBlock(block, bytes, set.profiles[p]);
            }
        }
    }

    for (std::size_t p = 0; p < kProfileCount; ++p) {
        ProfileNameRead name;
        const std::error_code result = ReadProfileName(link, static_cast<std::uint8_t>(p), name);
        KeepFirstFailure(firstFailure, result);
        if (IsDeviceGone(result)) {
            return result;
        }
        if (!result) {
            SetFieldText(set.profiles[p].name, name.name);
            set.profiles[p].hasName = name.hasName ? 1 : 0;
        }
    }

    std::array<ProfileMacroSlots, kMacroProfileCount> macroSlots{};
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        macroSlots[p] = {&set.profiles[p].buttons.slots, &set.profiles[p].codeCopies};
    }
    KeepFirstFailure(firstFailure, DownloadButtonMacros(link, clock, macroSlots, message));
    return link.goneError ? link.goneError : firstFailure;
}

std::error_code SaveAllProfiles(HidDeviceLink& link, Clock& clock, const DeviceProfileSet& set,
                                const ApplyPointerCallback& applyPointer) {
    if (link.open == 0) {
        return DeviceErrc::kLinkNotOpen;
    }
    std::error_code firstFailure;
    // The mouse takes profile writes only after its save-begin: without it
    // nothing can be saved, and every write would be refused and retried.
    if (const std::error_code begin = SendSaveBegin(link)) {
        return begin;
    }
    // The mouse needs this long to prepare its flash for the profiles.
    clock.SleepMs(kSaveBeginPauseMs);

    ProfileBlockBytes bytes{};
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        const ProfileRecord& record = set.profiles[p];
        const auto index = static_cast<std::uint8_t>(p);
        // WriteProfileName sends nothing for an empty name.
        KeepFirstFailure(firstFailure, WriteProfileName(link, index, FieldText(record.name)));
        for (std::uint8_t block = 1; block <= kProfileBlockCount; ++block) {
            EncodeProfileBlock(block, record, bytes);
            KeepFirstFailure(firstFailure, WriteProfileBlock(link, block, index, bytes));
        }
        KeepFirstFailure(firstFailure, UploadButtonMacros(link, index, record.buttons.slots));
        if (link.goneError) {
            return link.goneError;
        }
    }

    const int active = set.activeProfile >= 0 && set.activeProfile < static_cast<int>(kProfileCount)
                           ? set.activeProfile
                           : 0;
    // The profiles as the mouse holds them now decide about the desktop:
    // after a failed profile write the mouse may not hold what the desktop
    // would be set to. The active-profile command's own result does not.
    const bool profilesWritten = !firstFailure;
    KeepFirstFailure(firstFailure, WriteActiveProfile(link, static_cast<std::uint8_t>(active)));
    if (link.goneError) {
        return link.goneError;  // the desktop keeps its settings: nothing was saved
    }
    if (profilesWritten && link.open != 0 && applyPointer) {
        applyPointer(set, active);
    }
    KeepFirstFailure(firstFailure, SendSaveEnd(link));
    return firstFailure;
}

std::error_code SaveActiveProfile(HidDeviceLink& link, Clock& clock, const DeviceProfileSet& set,
                                  const ApplyPointerCallback& applyPointer) {
    if (link.open == 0) {
        return DeviceErrc::kLinkNotOpen;
    }
    if (set.activeProfile < 0 || set.activeProfile >= static_cast<int>(kProfileCount)) {
        return DeviceErrc::kValueOutOfRange;
    }
    // The mouse takes the active profile only inside the save bracket, as
    // the last command of a save.
    if (const std::error_code begin = SendSaveBegin(link)) {
        return begin;
    }
    clock.SleepMs(kSaveBeginPauseMs);
    std::error_code firstFailure;
    KeepFirstFailure(firstFailure,
                     WriteActiveProfile(link, static_cast<std::uint8_t>(set.activeProfile)));
    if (link.goneError) {
        return link.goneError;
    }
    // No profile was written: as in the full save, the active-profile
    // command's own result does not keep the desktop from following.
    if (link.open != 0 && applyPointer) {
        applyPointer(set, set.activeProfile);
    }
    KeepFirstFailure(firstFailure, SendSaveEnd(link));
    return link.goneError ? link.goneError : firstFailure;
}

std::error_code ReadProfileSettings(HidDeviceLink& link, std::uint8_t profileIndex,
                                    ProfileRecord& record) {
    ProfileBlockBytes bytes{};
    const std::error_code result =
        ReadProfileBlock(link, kSettingsBlockNumber, profileIndex, bytes);
    if (!result) {
        DecodeProfileBlock(kSettingsBlockNumber, bytes, record);
    }
    return result;
}

}  // namespace zul
