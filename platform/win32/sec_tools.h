#pragma once

#include <windows.h>

namespace ZURARADir {

/// Supplies the security attributes of the library's named objects: a null DACL, so that every
/// account has full access, and an inheritable handle.
class CRvSecTools {
public:
    CRvSecTools() { Init(); }
    virtual ~CRvSecTools() = default;
    CRvSecTools(const CRvSecTools&) = delete;
    CRvSecTools& operator=(const CRvSecTools&) = delete;

    /// The attributes live as long as this object.
    SECURITY_ATTRIBUTES* GetSecurityAttributes();

private:
    void Init();

    bool initialised_;
    SECURITY_DESCRIPTOR descriptor_;
    SECURITY_ATTRIBUTES attributes_;
};

}  // namespace ZURARADir
