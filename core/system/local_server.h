#pragma once

#include <windows.h>

namespace ZURARADir {

/// Creates an object in a local COM server, whose calls are then encrypted and made in the name of
/// the calling thread's user. When only that second step fails, the object has been stored all the
/// same: the caller releases whatever is not null.
HRESULT CreateLocalServerInstance(const CLSID& classId, const IID& interfaceId, void** object);

}  // namespace ZURARADir
