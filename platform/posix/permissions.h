#pragma once

#include <sys/stat.h>

#include <string>

namespace ZURARADir::platform {

/// Gives a new, private file the owner, group, ACL and mode of an original, and those of its other
/// extended attributes that may be set, in an order that never lets more accounts in than the
/// original does. False when the system does not allow it; other failures throw FileError.
[[nodiscard]] bool CopyPermissions(const std::string& original, const struct statx& status,
                                   int file);

}  // namespace ZURARADir::platform
