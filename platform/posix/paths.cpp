#include "platform/posix/paths.h"

#include <unistd.h>

#include <deque>

#include "platform/posix/errors.h"
#include "platform/text.h"

namespace ZURARADir::platform {
namespace {

namespace fs = std::filesystem;

constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstRawByte = 0xDC80;
constexpr char32_t kLastRawByte = 0xDCFF;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// As many as the kernel follows.
constexpr int kMaxLinks = 40;

/// The rule of fs.protected_symlinks, which the kernel cannot apply to a link that we follow for
/// it: in a folder such as /tmp, a link that another account has planted is not to be trusted.
bool MayFollow(const struct stat& link, const fs::path& folder) {
    constexpr mode_t kOpenToAll = S_ISVTX | S_IWOTH;
    struct stat status = {};
    Check(stat(folder.c_str(), &status) == 0);
    return (status.st_mode & kOpenToAll) != kOpenToAll || link.st_uid == geteuid() ||
           link.st_uid == status.st_uid;
}

fs::path Checked(fs::path path, const std::error_code& error) {
    if (error) {
        ThrowFileError(error.value());
    }
    return path;
}

}  // namespace

std::string NativePath(std::wstring_view path) {
    std::string bytes;
    while (!path.empty()) {
        const char32_t unit = TakeCharacter(path);
        if (unit >= kFirstRawByte && unit <= kLastRawByte) {
            bytes += static_cast<char>(unit & 0xFF);
        } else if (unit == 0 || unit > kLastCharacter ||
                   (unit >= kFirstSurrogate && unit <= kLastSurrogate)) {
            ThrowFileError(EILSEQ);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

std::optional<struct stat> LookUp(const std::string& path) {
    struct stat status = {};
    if (lstat(path.c_str(), &status) == 0) {
        return status;
    }
    // A disk that fails must not pass for a missing file, which the caller might create anew.
    Check(errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == ENAMETOOLONG);
    return std::nullopt;
}

fs::path Resolve(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = Checked(fs::absolute(path, error), error);
    std::deque<fs::path> ahead(absolute.begin(), absolute.end());
    fs::path resolved;
    for (int links = 0; !ahead.empty();) {
        const fs::path name = std::move(ahead.front());
        ahead.pop_front();
        if (name.has_root_directory()) {
            resolved = "/";
        } else if (name == "..") {
            resolved = resolved.parent_path();
        } else if (!name.empty() && name != ".") {
            const auto status = LookUp(resolved / name);
            if (!status || !S_ISLNK(status->st_mode)) {
                resolved /= name;
            } else if (++links > kMaxLinks) {
                ThrowFileError(ELOOP);
            } else if (!MayFollow(*status, resolved)) {
                ThrowFileError(EACCES);
            } else {
                const fs::path target = Checked(fs::read_symlink(resolved / name, error), error);
                ahead.insert(ahead.begin(), target.begin(), target.end());
            }
        }
    }
    return resolved;
}

}  // namespace ZURARADir::platform
