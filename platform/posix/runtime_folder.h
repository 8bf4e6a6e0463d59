#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/posix/descriptor.h"

/// The folder that holds the files behind the named objects: $QORRVARC_RUNTIME_DIR, else /run/lock
/// where every account may write to it, else /dev/shm. The files are never removed, since only
/// their owner could do that; it is the locks on them that say whether an object lives.
namespace ZURARADir::platform {

/// A number for an object's name, of any length, that is also a valid offset in a file.
off_t NumberOfName(std::wstring_view name);

/// The absolute path of a file in the folder as it is set now.
std::string RuntimePath(const std::string& name);

/// Opens a file for reading and writing, after creating it for every account if it is missing.
/// Anybody may have put something else in its place: a link of either kind, or a FIFO, is refused.
Descriptor OpenRuntimeFile(const std::string& path);

}  // namespace ZURARADir::platform
