#include "platform/posix/permissions.h"

#include <linux/limits.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/posix/errors.h"

namespace ZURARADir::platform {
namespace {

constexpr char kPosixAcl[] = "system.posix_acl_access";

/// False when the call was refused; it throws when the call went wrong.
bool Allowed(bool succeeded) {
    Check(succeeded || errno == EPERM || errno == EACCES || errno == EINVAL || errno == EOPNOTSUPP);
    return succeeded;
}

struct stat StatusOf(int file) {
    struct stat status = {};
    Check(fstat(file, &status) == 0);
    return status;
}

bool CopyOwner(const struct statx& original, int file) {
    const struct stat status = StatusOf(file);
    return (status.st_uid == original.stx_uid && status.st_gid == original.stx_gid) ||
           Allowed(fchown(file, original.stx_uid, original.stx_gid) == 0);
}

bool CopyMode(const struct statx& original, int file) {
    return StatusOf(file).st_mode == original.stx_mode ||
           Allowed(fchmod(file, original.stx_mode & ALLPERMS) == 0);
}

/// A new file inherits the default ACL of its folder, which the original need not have.
bool DropAcl(int file) {
    return fremovexattr(file, kPosixAcl) == 0 || errno == ENODATA || errno == EOPNOTSUPP ||
           Allowed(false);
}

std::vector<std::string> AttributeNames(const std::string& path) {
    std::string list(XATTR_LIST_MAX, '\0');
    const ssize_t size = listxattr(path.c_str(), list.data(), list.size());
    Check(size >= 0 || errno == EOPNOTSUPP);
    list.resize(std::max<ssize_t>(size, 0));

    std::vector<std::string> names;
    std::istringstream stream(list);
    for (std::string name; std::getline(stream, name, '\0');) {
        names.push_back(name);
    }
    return names;
}

bool CopyAttribute(const std::string& original, const std::string& name, int file) {
    std::vector<char> value(XATTR_SIZE_MAX);
    const ssize_t size = getxattr(original.c_str(), name.c_str(), value.data(), value.size());
    return Allowed(size >= 0 && fsetxattr(file, name.c_str(), value.data(), size, 0) == 0);
}

/// Every kind of ACL, that of NFS too, is kept under this prefix.
bool IsAcl(const std::string& name) {
    return name.starts_with("system.");
}

bool VouchesForOldContent(const std::string& name) {
    return name == "security.ima" || name == "security.evm";
}

bool CopyAttributes(const std::string& original, int file) {
    const std::vector<std::string> names = AttributeNames(original);
    // A security label must be in place before the ACL lets anybody in.
    for (const std::string& name : names) {
        if (!IsAcl(name) && !VouchesForOldContent(name)) {
            CopyAttribute(original, name, file);
        }
    }
    return DropAcl(file) && std::ranges::all_of(names, [&](const std::string& name) {
               return !IsAcl(name) || CopyAttribute(original, name, file);
           });
}

}  // namespace

bool CopyPermissions(const std::string& original, const struct statx& status, int file) {
    return CopyOwner(status, file) && CopyAttributes(original, file) && CopyMode(status, file);
}

}  // namespace ZURARADir::platform
