#pragma once

#include <sys/types.h>

#include <filesystem>

/// These functions throw FileError.
namespace ZURARADir::platform {

/// The modes of new files and folders, before the umask.
struct NewModes {
    mode_t file;
    mode_t folder;
};

/// Readable by every account under the common folder, and private elsewhere.
NewModes NewModesAt(const std::filesystem::path& path);

/// Creates a folder and every missing one above it, so that they outlast a power failure.
void MakeFolders(const std::filesystem::path& path);

void SyncFolder(const std::filesystem::path& path);

}  // namespace ZURARADir::platform
