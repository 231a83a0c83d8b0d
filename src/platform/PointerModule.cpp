// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/PointerModule.h"

#include <dlfcn.h>

#include "platform/ResourceLibrary.h"

namespace zul::platform {

// Passes ResourceLibraryFolders through unchanged.
std::vector<std::filesystem::path> PointerModuleFolders() {
    return ResourceLibraryFolders();
}

// The steps are: find the file, dlopen it, look up the entry, then check the table's version and
// size. Each failure fills `why` and leaves `module` null.
PointerModuleLoad LoadPointerModule(const std::vector<std::filesystem::path>& folders) {
    PointerModuleLoad load;
    const std::filesystem::path path = FindResourceLibrary(ZUL_POINTER_MODULE_FILE, folders);
    if (path.empty()) {
        load.why = std::string(ZUL_POINTER_MODULE_FILE) + " is in none of the folders";
        for (const auto& folder : folders) {
            // Comparing addresses picks out the first folder. For example {"/a", "/b"} adds "
            // '/a', '/b'"; with no folders the text ends at "folders".
            load.why += (&folder == &folders.front() ? " '" : ", '") + folder.string() + "'";
        }
        return load;
    }
    // RTLD_NOW: a GIO that lacks a function is found here, not at the first call.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror() names the file that failed: the module itself or a library it needs.
        const char* error = dlerror();
        load.why = std::string("cannot load ") + ZUL_POINTER_MODULE_FILE + ": " +
                   (error != nullptr ? error : path.string());
        return load;
    }
    auto entry = reinterpret_cast<ZulPointerModuleEntry>(dlsym(library, ZUL_POINTER_MODULE_ENTRY));
    // A missing entry symbol and an entry that returns null are reported the same way.
    const ZulPointerModule* module = entry != nullptr ? entry() : nullptr;
    if (module == nullptr) {
        load.why = path.string() + " has no " + ZUL_POINTER_MODULE_ENTRY +
                   "; it belongs to another version of this program";
    } else if (module->version != ZUL_POINTER_MODULE_VERSION ||
               module->size != sizeof(ZulPointerModule)) {
        // A matching version with another size still means a different table layout, so it is
        // refused as well.
        load.why = path.string() + " has table version " + std::to_string(module->version) + " (" +
                   std::to_string(module->size) + " bytes); this program needs version " +
                   std::to_string(ZUL_POINTER_MODULE_VERSION) + " (" +
                   std::to_string(sizeof(ZulPointerModule)) + " bytes)";
    } else {
        // The handle is neither stored nor closed, so the library stays loaded and the returned
        // table stays valid.
        load.module = module;
        return load;
    }
    // Reached only after a refusal: no pointer into the library is handed out, so it is closed.
    dlclose(library);
    return load;
}

}  // namespace zul::platform
