// SPDX-License-Identifier: GPL-2.0-or-later
#include "sim/StateFile.h"

#include <filesystem>

#include "device/FileStore.h"

namespace zul::sim {

// A missing file counts as no error. The defaults are written at once so the next run finds them,
// and the result of that write is what this returns. An exists check that fails with an error code
// is treated as missing. When FromJson refuses the text, `state` is left alone and the path is put
// in front of its message.
bool LoadStateFile(const std::string& path, MouseState& state, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        state = MouseState::Defaults();
        return SaveStateFile(path, state, error);
    }
    std::string text;
    if (const FileRead read = ReadWholeFile(path, kMaxStateFileBytes, text);
        read != FileRead::kOk) {
        error = path + " " + DescribeFileRead(read, kMaxStateFileBytes);
        return false;
    }
    if (!FromJson(text, state, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

void KeepStateFile(VirtualMouse& mouse, const std::string& path,
                   std::function<void(const std::string&)> onError) {
    // The hook's bool becomes StoreLocked's answer, so a failed save turns the command into
    // kDeviceStoreFailed. The hook runs from within the mouse's SetFeature while the mouse holds
    // its lock, and so does `onError`.
    mouse.SetStoreHook([path, onError = std::move(onError)](const MouseState& state) {
        std::string error;
        if (SaveStateFile(path, state, error)) {
            return true;
        }
        if (onError) {
            onError(error);
        }
        return false;
    });
}

bool SaveStateFile(const std::string& path, const MouseState& state, std::string& error) {
    return ReplaceFile(path, ToJson(state), error);
}

}  // namespace zul::sim
