#pragma once

#include <cstdint>
#include <string>

#include "core/identity.h"
#include "qorrvarc/codes.h"
#include "qorrvarc/result.h"

namespace ZURARADir {

/// The newest format that this code handles, and the one that it writes.
inline constexpr wchar_t kFormatVersion[] = L"2.0.0.0";

class CRVBaseObject2 {
public:
    virtual ~CRVBaseObject2() = default;
};

class IRVObject2 {
public:
    virtual void SetMachineSid(const std::wstring& sid) = 0;
    virtual std::wstring GetMachineSid() const = 0;

protected:
    ~IRVObject2() = default;
};

/// The base of archives, stores and data sets. It starts with the calling thread's identity.
class CRVObject2 : public CRVBaseObject2, public IRVObject2 {
public:
    /// Setting a SID also looks up its name.
    void SetMachineSid(const std::wstring& sid) override;
    std::wstring GetMachineSid() const override { return identity_.machineSid; }
    virtual void SetMachineName(const std::wstring& name) { identity_.machineName = name; }
    virtual std::wstring GetMachineName() const { return identity_.machineName; }
    virtual void SetUserSid(const std::wstring& sid);
    virtual std::wstring GetUserSid() const { return identity_.userSid; }
    virtual void SetUserName(const std::wstring& name) { identity_.userName = name; }
    virtual std::wstring GetUserName() const { return identity_.userName; }
    virtual void SetVersion(const std::wstring& version) { version_ = version; }
    virtual std::wstring GetVersion() const { return version_; }
    virtual ARC_RESULT SetOpAttribs(std::uint32_t flags, std::uint32_t desiredAccess,
                                    std::uint32_t creationDisposition);
    virtual ARC_RESULT GetOpAttribs(std::uint32_t& flags, std::uint32_t& desiredAccess,
                                    std::uint32_t& creationDisposition) const;

    std::wstring GetMaxVersion() const { return kFormatVersion; }

    /// All four strings at once, with no look-up.
    const Identity& GetIdentity() const { return identity_; }
    void SetIdentity(Identity identity) { identity_ = std::move(identity); }

protected:
    /// Whether the first two parts of a version are within what this code handles.
    bool Supports(const std::wstring& version) const;

    std::wstring version_ = L"1.0.0.0";
    Identity identity_ = Identity::Current();
    std::uint32_t creationDisposition_ = ARC_OPEN_EXISTING;
    std::uint32_t desiredAccess_ = ARC_ACCESS_READ;
    std::uint32_t flags_ = 0;
};

}  // namespace ZURARADir
