#pragma once

#include "platform/win32/handles.h"

/// The owning types that only the system helper library needs.
namespace ZURARADir {

using UniqueKey = platform::Owned<HKEY, &RegCloseKey>;
using UniqueSid = platform::Owned<PSID, &FreeSid>;
using UniqueModule = platform::Owned<HMODULE, &FreeLibrary>;
using UniqueFont = platform::Owned<HFONT, &DeleteObject>;

}  // namespace ZURARADir
