#include "platform/posix/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/posix/fingerprint.h"
#include "platform/text.h"

namespace ZURARADir::platform {
namespace {

constexpr char kLockFolder[] = "/run/lock";
constexpr char kMemoryFolder[] = "/dev/shm";
constexpr mode_t kFolderForEverybody = S_ISVTX | 0777;
constexpr mode_t kFileForEverybody = 0666;

const char* RuntimeFolder() {
    if (const char* moved = secure_getenv("QORRVARC_RUNTIME_DIR"); moved && *moved) {
        return moved;
    }
    // /dev/shm comes second because systemd clears an account's files out of it at log-off, even
    // while other accounts use them.
    struct stat status = {};
    if (stat(kLockFolder, &status) != 0 ||
        (status.st_mode & kFolderForEverybody) != kFolderForEverybody) {
        return kMemoryFolder;
    }
    return kLockFolder;
}

/// The file gets its mode before its name, so that no other account ever finds it closed.
void CreateForEverybody(const std::string& path) {
    std::string draft = path + ".XXXXXX";
    const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    if (!file) {
        return;
    }
    if (fchmod(file.Get(), kFileForEverybody) != 0 ||
        renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        unlink(draft.c_str());
    }
}

}  // namespace

off_t NumberOfName(std::wstring_view name) {
    const auto words = Fingerprint(ToUtf8(name));
    return static_cast<off_t>((std::uint64_t{words[0]} << 32 | words[1]) >> 1);
}

std::string RuntimePath(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::absolute(RuntimeFolder() + ("/qorrvarc." + name), ignored);
}

Descriptor OpenRuntimeFile(const std::string& path) {
    // With O_CREAT, fs.protected_regular would refuse the file that another account has made.
    constexpr int kFlags = O_RDWR | O_NOFOLLOW;
    Descriptor file = Descriptor::Open(path, kFlags);
    if (!file && errno == ENOENT && !path.empty()) {
        CreateForEverybody(path);
        file = Descriptor::Open(path, kFlags);
    }
    struct stat status = {};
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
        return Descriptor();
    }
    return file;
}

}  // namespace ZURARADir::platform
