// The disk sync of the file store: fsync of the written file and of its
// folder, so that a replaced file survives a crash or a power cut.
#pragma once

namespace zul::platform {

// Installs the process's disk sync (zul::InstallDiskSync); call once at start.
void InstallDiskSync();

}  // namespace zul::platform
