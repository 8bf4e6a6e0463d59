#pragma once

#include <windows.h>

#include <string>

namespace ZURARADir {

/// Attributes for an inheritable handle to an object that everyone may use in every way. They point
/// at the descriptor, which must outlive them.
bool InitNullDaclSecurityAttributes(SECURITY_DESCRIPTOR& descriptor,
                                    SECURITY_ATTRIBUTES& attributes);

/// Attributes that deny guests all access and grant it to LocalSystem and to that SID, for an
/// object and its children. The caller releases their descriptor with LocalFree; it is null after a
/// failure. A text that is not one SID fails with ERROR_INVALID_SID as the last error.
bool CreateSddlSecurityAttributes(SECURITY_ATTRIBUTES& attributes, const std::wstring& sid,
                                  bool inheritHandle);

}  // namespace ZURARADir
