#include "platform/posix/folders.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/posix/descriptor.h"
#include "platform/posix/errors.h"
#include "platform/posix/paths.h"
#include "platform/posix/user_database.h"
#include "platform/special_folders.h"
#include "platform/text.h"

namespace ZURARADir::platform {
namespace {

namespace fs = std::filesystem;

constexpr NewModes kPublicModes = {.file = 0644, .folder = 0755};
constexpr NewModes kPrivateModes = {.file = 0600, .folder = 0700};

fs::path FromEnvironment(const char* name) {
    const char* value = secure_getenv(name);
    return value ? value : "";
}

fs::path CommonFolder() {
    const fs::path moved = FromEnvironment("QORRVARC_COMMON_APPDATA");
    return moved.empty() ? "/var/lib" : moved;
}

fs::path HomeFolder() {
    // While the thread acts for another user, $HOME is still that of the one who started us.
    if (fs::path home = FromEnvironment("HOME"); home.is_absolute() && geteuid() == getuid()) {
        return home;
    }
    const auto user = FindUser(geteuid());
    return user ? user->home : "";
}

/// Empty for a user without a home.
fs::path UserFolder() {
    if (fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data;
    }
    const fs::path home = HomeFolder();
    return home.is_absolute() ? home / ".local/share" : "";
}

/// How many names a folder's path has if the resolved path lies in that folder, else 0.
std::ptrdiff_t DepthIfAround(const fs::path& folder, const fs::path& resolved) {
    try {
        const fs::path around = Resolve(folder);
        const bool inside = std::ranges::mismatch(around, resolved).in1 == around.end();
        return inside ? std::ranges::distance(around) : 0;
    } catch (const FileError&) {
        return 0;
    }
}

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void MakeMissingFolders(const fs::path& resolved, mode_t mode) {
    const fs::path parent = resolved.parent_path();
    if (!LookUp(parent)) {
        MakeMissingFolders(parent, mode);
    }
    if (mkdir(resolved.c_str(), mode) == 0) {
        SyncFolder(parent);
    } else if (const int error = errno; !IsFolder(resolved)) {
        ThrowFileError(error);
    }
}

}  // namespace

NewModes NewModesAt(const fs::path& path) {
    // The home of a service often lies in /var/lib, and its keys are no less private for that.
    const fs::path resolved = Resolve(path);
    const std::ptrdiff_t common = DepthIfAround(CommonFolder(), resolved);
    const bool isPublic = common > 0 && common >= DepthIfAround(UserFolder(), resolved);
    return isPublic ? kPublicModes : kPrivateModes;
}

void MakeFolders(const fs::path& path) {
    if (!IsFolder(path)) {
        MakeMissingFolders(Resolve(path), NewModesAt(path).folder);
    }
}

void SyncFolder(const fs::path& path) {
    const Descriptor folder = Descriptor::Open(path, O_RDONLY | O_DIRECTORY);
    if (!folder || Uninterrupted([&] { return fsync(folder.Get()); }) != 0) {
        // A folder that may not be listed cannot be flushed, nor can one on some file systems.
        Check(errno == EACCES || errno == EINVAL || errno == EOPNOTSUPP);
    }
}

std::optional<std::wstring> GetSpecialFolder(SpecialFolder folder) {
    try {
        const fs::path path =
            Resolve(folder == SpecialFolder::UserAppData ? UserFolder() : CommonFolder());
        MakeFolders(path);
        return FromUtf8(path.native());
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace ZURARADir::platform
