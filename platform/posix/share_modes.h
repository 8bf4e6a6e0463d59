#pragma once

#include "platform/files.h"

namespace ZURARADir::platform {

/// Announces to the other users of the library what this opening of a file does and shares, until
/// it is closed. False when that conflicts with what one of them has announced. The descriptor must
/// be open for reading. On a file system without locks there is never a conflict.
[[nodiscard]] bool ClaimUse(int file, FileUse use, FileUse shared);

}  // namespace ZURARADir::platform
